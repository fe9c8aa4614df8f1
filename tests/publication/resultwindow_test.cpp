// The result window driven like a person: the ranking it copies, the HTML
// page and the address list, printing, mailing every player through a real
// SMTP server, and the way back to the entry window that opened it.
#include "common/testsupport.h"
#include "common/vensters.h"
#include "frame/bas_zemlo.h"
#include "frame/frmzemlo01.h"
#include "frame/printgrid.h"
#include "frame/windows.h"
#include "platform/files.h"
#include "platform/gridview.h"
#include "platform/mail.h"
#include "platform/messagebox.h"
#include "publication/frmzemlo08.h"
#include "publication/frmzemlo09.h"
#include "publication/frmzemlo10.h"
#include "publication/mailbericht.h"
#include "publication/mailtxt.h"
#include "publication/uitslagpagina.h"
#include "publication/windows.h"
#include "publication_fixture.h"
#include "rules/mailtxtmaker.h"
#include "scoring/uitslagvenster.h"
#include "smtpserver.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace BAS_Zemlo;
using venstertest::Invoer;

// Each slot opens an entry window, frmZemlo06 or frmZemlo07, under the main window, fills its
// result and players, and opens frmZemlo08 from it through scoring::OpenUitslagVenster; the
// settings windows frmZemlo09 and frmZemlo10 are reached from there.
class TestResultWindow : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() {
    registerFrameWindows();
    registerPublicationWindows();
    // The entry windows are registered as well, so openInvoer can show frmZemlo06 or frmZemlo07 by
    // name.
    venstertest::registreerInvoer();
    // These two end with initTestCase; the main window goes on without them.
    testing::ProgramFolder folder;
    platform::RecordingAnswerer boxes; // MAIL.TXT is missing at start-up
    m_main = qobject_cast<frmZemlo01 *>(showWindow(QStringLiteral("frmZemlo01")));
    QVERIFY(m_main);
  }

  void cleanupTestCase() {
    delete m_main;
    testing::flushDeletes();
  }

  void init() {
    m_folder = std::make_unique<testing::ProgramFolder>();
    m_boxes = std::make_unique<platform::RecordingAnswerer>();
    // 10 is Dutch; slots that want English set 11.
    iTaal = 10;
    m_main->setEnabled(true);
  }

  void cleanup() {
    // Windows are deleted from the last opened back to the entry windows, the order in which they
    // open one another, before the slot's folder goes away.
    for (const char *naam : {"frmZemlo10", "frmZemlo09", "frmZemlo08", "frmZemlo06", "frmZemlo07"})
      if (ZemloWindow *w = findWindow(QString::fromLatin1(naam)))
        delete w;
    testing::flushDeletes();
    m_boxes.reset();
    m_folder.reset();
    // Slots that lower the mail time limit or the goodbye limit get 120 and 5 back here even when
    // they end early.
    platform::setMailTimeLimit(120);
    platform::setMailGoodbyeLimit(5);
  }

  void copiesTheRankingAndThePlayers_data() {
    QTest::addColumn<int>("vanForm");
    QTest::newRow("per board") << 6;
    QTest::newRow("per round") << 7;
  }
  void copiesTheRankingAndThePlayers() {
    // vanForm 6 opens the per-board entry window, 7 the per-round one; the rows differ only in
    // trimming.
    QFETCH(int, vanForm);
    venstertest::schrijfAvond(*m_folder);
    Invoer *invoer = openInvoer(vanForm, 7);
    // A padded name added after the entry's list was filled shows whether the result window trims
    // names.
    invoer->lstVoorMail.append(QStringLiteral(" Mevr. Els Jansen "));
    frmZemlo08 *w = openUitslag(invoer, vanForm);

    // The title carries the date and group of the evening schrijfAvond wrote; the entry window is
    // disabled while its result is open.
    QCOMPARE(w->windowTitle(), QStringLiteral("Uitslag (12-03-2024 Groep A)"));
    QVERIFY(!invoer->isEnabled());
    // An opener grid of 9 rows gives 8 rows of rank, pair, total and percentage.
    const platform::GridModel &g = *w->msfgResultaat->grid();
    QCOMPARE(g.rows(), 8);
    QCOMPARE(g.cols(), 4);
    QCOMPARE(g.textMatrix(0, 3), QStringLiteral("Percentage"));
    QCOMPARE(g.textMatrix(3, 1), QStringLiteral("3. Paar & <3>"));
    QCOMPARE(g.textMatrix(3, 2), QStringLiteral("7"));
    QCOMPARE(g.textMatrix(7, 3), QStringLiteral("53.00%"));
    QCOMPARE(g.cell(0, 1).alignment, 9);
    QCOMPARE(g.cell(3, 1).alignment, 1);
    // Column 0 is shaded in rows 2, 4 and 6 only: the even rows below the fixed row 0.
    for (int r = 0; r < 8; ++r)
      QCOMPARE(g.cell(r, 0).backColor.has_value(), r % 2 == 0 && r > 0);
    QCOMPARE(*g.cell(4, 3).backColor, 0xC0FFFFu);
    QVERIFY(g.colWidth(1) > g.colWidth(0));
    // Blank players are left out; the per-board window's are trimmed.
    QStringList verwacht = venstertest::spelers();
    // Index 3 of venstertest's player list is the blank one left out.
    verwacht.removeAt(3);
    // Only the per-board window trims the appended name; the per-round one passes it on with its
    // spaces.
    verwacht.append(vanForm == 6 ? QStringLiteral("Mevr. Els Jansen")
                                 : QStringLiteral(" Mevr. Els Jansen "));
    QCOMPARE(w->lstWieMailen, verwacht);
    // The mailing list has six entries, the six players of the address file, whether they have an
    // address or not.
    QCOMPARE(w->lstMailingList.size(), 6);
  }

  // With ordinary names every column shows whole, the percentage with its
  // "%": the window grows with its grid, from its least size up to the
  // screen's, and the grid scrolls only what the screen cannot hold.
  void everyColumnWhole_data() {
    // Rows pair name width with pair count: 3 short pairs, 12 ordinary ones, 70-letter names wider
    // than the screen, and 40 such pairs that are taller than it too.
    QTest::addColumn<QString>("naam");
    QTest::addColumn<int>("paren");
    QTest::addColumn<bool>("rijenPassen"); // the screen holds every row
    QTest::newRow("short names") << "Paar" << 3 << true;
    QTest::newRow("ordinary names") << "Dhr. Jan Bakker - Mevr. Els van Jansen" << 12 << true;
    QTest::newRow("wider than the screen") << QString(70, u'M') << 8 << true;
    QTest::newRow("more than the screen") << QString(70, u'M') << 40 << false;
  }
  void everyColumnWhole() {
    QFETCH(QString, naam);
    QFETCH(int, paren);
    QFETCH(bool, rijenPassen);
    venstertest::schrijfAvond(*m_folder);
    Invoer *invoer = openInvoer(6, paren);
    for (int p = 0; p < paren; ++p) {
      invoer->uitslag.rijen[p].label = QStringLiteral("%1. %2 [24]").arg(p + 1).arg(naam);
      invoer->uitslag.rijen[p].percentage = QStringLiteral("100.00%");
    }
    frmZemlo08 *w = openUitslag(invoer, 6);
    // The window is at least 700 by 560 and never larger than the screen's available area.
    QVERIFY(w->width() >= 700 && w->height() >= 560);
    const QRect scherm = w->screen()->availableGeometry();
    QVERIFY(w->width() <= scherm.width() && w->height() <= scherm.height());
    // Pending layout events run before the sizes are read.
    QApplication::processEvents();
    const platform::GridModel &g = *w->msfgResultaat->grid();
    int kolommen = 0;
    // Grid widths are divided by 15 to compare them with the viewport and screen widths.
    for (int c = 0; c < g.cols(); ++c)
      kolommen += g.colWidth(c) / 15;
    // The columns fit when their sum plus both frame edges and the 30 and 40 allowances is within
    // the screen width; only then is the horizontal bar hidden and the viewport wide enough for
    // all of them.
    const bool past = kolommen + 2 * w->msfgResultaat->frameWidth() + 30 + 40 <= scherm.width();
    QCOMPARE(w->msfgResultaat->horizontalScrollBar()->isVisible(), !past);
    if (past)
      QVERIFY(w->msfgResultaat->viewport()->width() >= kolommen);
    // Rows the screen holds all show, under the columns' scroll bar too (the
    // fixed row stands above the scrolling ones).
    int rijen = 0;
    // Summed the same way as the columns, from the first row below the fixed ones.
    for (int r = g.fixedRows(); r < g.rows(); ++r)
      rijen += g.rowHeight(r) / 15;
    QCOMPARE(w->msfgResultaat->verticalScrollBar()->isVisible(), !rijenPassen);
    if (rijenPassen)
      QVERIFY2(
          w->msfgResultaat->viewport()->height() >= rijen,
          qPrintable(
              QStringLiteral("%1 < %2").arg(w->msfgResultaat->viewport()->height()).arg(rijen)));
    // The buttons stand under the grid, inside the window.
    QVERIFY(w->cmdTerug->geometry().top() > w->msfgResultaat->geometry().bottom());
    QVERIFY(w->cmdTerug->geometry().right() < w->width());
    QVERIFY(w->cmdMaakHTML->geometry().left() >= 0);
  }

  void onePair() {
    venstertest::schrijfAvond(*m_folder);
    Invoer *invoer = openInvoer(6, 1);
    frmZemlo08 *w = openUitslag(invoer, 6);
    // One pair gives a heading row and one ranking row.
    QCOMPARE(w->msfgResultaat->grid()->rows(), 2);
    // The page written for it is exactly what UitslagPagina makes from the shown grid and title.
    QTest::mouseClick(w->cmdMaakHTML, Qt::LeftButton);
    QCOMPARE(m_folder->read(QStringLiteral("HTML/12-03-2024 Groep A.html")),
             publication::UitslagPagina(*w->msfgResultaat->grid(), w->windowTitle()));
  }

  void sendButtonFollowsTheSettings() {
    // The default evening of schrijfAvond gives no send button: the settings button shows instead,
    // and no missing-address label.
    venstertest::schrijfAvond(*m_folder);
    frmZemlo08 *w = openUitslag(openInvoer(6, 3), 6);
    QVERIFY(w->cmdInstelling->isVisible());
    QVERIFY(!w->cmdVerstuur->isVisible());
    QVERIFY(!w->lblGeenAdressen->isVisible());

    // The settings are completed in the settings window; its closing shows
    // the mail button.
    QTest::mouseClick(w->cmdInstelling, Qt::LeftButton);
    auto *instelling = qobject_cast<frmZemlo09 *>(findWindow(QStringLiteral("frmZemlo09")));
    QVERIFY(instelling);
    // The result window is disabled while the settings window is open.
    QVERIFY(!w->isEnabled());
    QTest::keyClicks(instelling->txtEMailAdres, QStringLiteral("j.jansen@club.nl"));
    QTest::keyClicks(instelling->txtNaam, QStringLiteral("Jan Jansen"));
    QTest::mouseClick(instelling->cmdOK, Qt::LeftButton);
    testing::flushDeletes();
    QVERIFY(!findWindow(QStringLiteral("frmZemlo09")));
    // Closing the settings window re-enables the result window and shows the send button, enabled,
    // with the own address now set.
    QVERIFY(w->isEnabled());
    QVERIFY(w->cmdVerstuur->isVisible());
    QVERIFY(w->cmdVerstuur->isEnabled());
    QCOMPARE(sEigenEmailAdres, QStringLiteral("j.jansen@club.nl"));

    // A missing or damaged MAIL.TXT leaves it shown but disabled.
    bMailTxtFout = -1;
    // Form_Activate is called directly so the button state is worked out again with the flag now
    // at -1.
    w->Form_Activate();
    QVERIFY(w->cmdVerstuur->isVisible());
    QVERIFY(!w->cmdVerstuur->isEnabled());
  }

  void groupWithoutAddressesOffersNoMailing() {
    // false leaves out the group's .mail file, as the label's text confirms; an own address and
    // name are given.
    venstertest::schrijfAvond(*m_folder, false, QStringLiteral("j.jansen@club.nl"),
                              QStringLiteral("Jan"));
    frmZemlo08 *w = openUitslag(openInvoer(6, 3), 6);
    QVERIFY(w->lblGeenAdressen->isVisible());
    QCOMPARE(
        w->lblGeenAdressen->text(),
        QStringLiteral("Van deze groep zijn geen e-mailadressen bekend.\nHet bestand 12-03-2024 "
                       "Groep A.mail ontbreekt."));
    QVERIFY(!w->cmdVerstuur->isVisible());
    QVERIFY(w->cmdInstelling->isVisible());
    // No companion is made from the group file.
    QVERIFY(!m_folder->exists(QStringLiteral("groepen/12-03-2024 Groep A.mail")));
    // Making the page still works, but no address list reaches the clipboard.
    QTest::mouseClick(w->cmdMaakHTML, Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), QString());
    QVERIFY(m_folder->exists(QStringLiteral("HTML/12-03-2024 Groep A.html")));
  }

  // A bar in the name of a group file named by hand stays a bar: only the
  // text's own bars break its lines.
  void aBarInTheGroupNameStays() {
    venstertest::schrijfAvond(*m_folder, false);
    // The hand-set name replaces the group file after schrijfAvond, so the label uses it, with
    // .txt turned into .mail and the bar left in place.
    BAS_Zemlo::sGroepBestand = QStringLiteral("12-03-2024 Groep A|B.txt");
    frmZemlo08 *w = openUitslag(openInvoer(6, 3), 6);
    QVERIFY(w->lblGeenAdressen->isVisible());
    QCOMPARE(w->lblGeenAdressen->text(),
             QStringLiteral("Van deze groep zijn geen e-mailadressen bekend.\nHet bestand "
                            "12-03-2024 Groep A|B.mail ontbreekt."));
  }

  // A group's addresses that cannot be read (no read permission, which root
  // does not feel: the stand-in refuses it) are not called missing.
  void unreadableAddressesAreNamed() {
    venstertest::schrijfAvond(*m_folder, true, QStringLiteral("j.jansen@club.nl"),
                              QStringLiteral("Jan"));
    // The platform layer is told to refuse reading this one path, so the file exists but cannot be
    // read.
    platform::setUnreadableFiles(
        {m_folder->path(QStringLiteral("groepen/12-03-2024 Groep A.mail"))});
    frmZemlo08 *w = openUitslag(openInvoer(6, 3), 6);
    // The label names the read failure and the file's folder-relative path, not a missing file.
    QVERIFY(w->lblGeenAdressen->isVisible());
    QCOMPARE(w->lblGeenAdressen->text(),
             QStringLiteral("Het bestand groepen/12-03-2024 Groep A.mail kan niet worden "
                            "gelezen.\nControleer de rechten van het bestand en probeer het "
                            "opnieuw."));
    QVERIFY(!w->cmdVerstuur->isVisible());
  }

  // Old pages that stay when they were to be deleted are named; the new page
  // is made all the same.
  void oldPagesThatStayAreNamed() {
    venstertest::schrijfAvond(*m_folder);
    // Two old pages: one the platform will refuse to delete, one it will delete.
    m_folder->write(QStringLiteral("HTML/05-03-2024 Groep B.html"), "oud");
    m_folder->write(QStringLiteral("HTML/06-03-2024 Groep C.html"), "oud");
    platform::setUndeletableFiles({m_folder->path(QStringLiteral("HTML/05-03-2024 Groep B.html"))});
    frmZemlo08 *w = openUitslag(openInvoer(6, 4), 6);
    // Answers yes to the clean-up question.
    m_boxes->answers = {true};
    QTest::mouseClick(w->cmdMaakHTML, Qt::LeftButton);
    // Boxes: the question, the list of what stayed, then the done message; the new page is made
    // despite the failed delete.
    QCOMPARE(m_boxes->boxes.size(), 3);
    QCOMPARE(m_boxes->boxes[1].text,
             QStringLiteral("Dit kon niet worden gewist:\nHTML/05-03-2024 Groep B.html\n\n"
                            "Controleer de rechten van de map en probeer het opnieuw."));
    QVERIFY(m_boxes->boxes[2].text.startsWith(QStringLiteral("HTML bestand klaar")));
    QVERIFY(m_folder->exists(QStringLiteral("HTML/05-03-2024 Groep B.html")));
    QVERIFY(!m_folder->exists(QStringLiteral("HTML/06-03-2024 Groep C.html")));
    QVERIFY(m_folder->exists(QStringLiteral("HTML/12-03-2024 Groep A.html")));
  }

  void htmlPageAndAddressList_data() {
    QTest::addColumn<bool>("opruimen");
    QTest::newRow("old pages kept") << false;
    QTest::newRow("old pages deleted") << true;
  }
  void htmlPageAndAddressList() {
    QFETCH(bool, opruimen);
    venstertest::schrijfAvond(*m_folder);
    // An old page with an upper-case extension counts as an old page; a .txt file in the same
    // folder is left alone in both rows.
    m_folder->write(QStringLiteral("HTML/05-03-2024 Groep B.HTML"), "oud");
    m_folder->write(QStringLiteral("HTML/notities.txt"), "blijft");
    frmZemlo08 *w = openUitslag(openInvoer(6, 4), 6);
    // The clean-up question is answered per row.
    m_boxes->answers = {opruimen};
    QTest::mouseClick(w->cmdMaakHTML, Qt::LeftButton);

    QCOMPARE(m_boxes->boxes.size(), 2);
    QCOMPARE(m_boxes->boxes[0].kind, platform::BoxKind::Question);
    QCOMPARE(m_boxes->boxes[0].text,
             QStringLiteral("Ik kan de oude HTML bestanden voor u verwijderen."));
    // The done message ends with the new page's full path in the program folder.
    QCOMPARE(m_boxes->boxes[1].text,
             QStringLiteral("HTML bestand klaar\n\n") +
                 m_folder->path(QStringLiteral("HTML/12-03-2024 Groep A.html")));
    QCOMPARE(m_folder->exists(QStringLiteral("HTML/05-03-2024 Groep B.HTML")), !opruimen);
    QVERIFY(m_folder->exists(QStringLiteral("HTML/notities.txt")));

    const QByteArray pagina = m_folder->read(QStringLiteral("HTML/12-03-2024 Groep A.html"));
    // The written page equals UitslagPagina's output; the checks after it show the title, the pair
    // name escaped for HTML behind its indent, and a shaded row.
    QCOMPARE(pagina, publication::UitslagPagina(*w->msfgResultaat->grid(), w->windowTitle()));
    QVERIFY(pagina.contains("<title>Uitslag (12-03-2024 Groep A)</title>"));
    QVERIFY(pagina.contains("&nbsp;&nbsp;2. Paar &amp; &lt;2&gt;</font>"));
    QVERIFY(pagina.contains("bgColor=\"#FFFFC0\""));
    // Both players named Jan Bakker have their own address; Piet has none.
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("jan@bakker.test; els@jansen.test; anna@vries.test; jan2@bakker.test; "
                            "kees@smit.test; "));
  }

  // A page that cannot be written is never called made; on a full disk the
  // page made before stays as it was.
  void pageThatCannotBeWritten_data() {
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("a folder in its place") << false;
    QTest::newRow("full disk") << true;
  }
  void pageThatCannotBeWritten() {
    QFETCH(bool, fullDisk);
    venstertest::schrijfAvond(*m_folder);
    const QString page = QStringLiteral("HTML/12-03-2024 Groep A.html");
    // The first row puts a file under the page's path, making that path a folder the page cannot
    // be written to; the second puts a page there that the full disk must leave as it was.
    m_folder->write(fullDisk ? page : page + QStringLiteral("/x"), "the page made before");
    frmZemlo08 *w = openUitslag(openInvoer(6, 4), 6);
    {
      // FullDisk exists only for the full-disk row and only while the button is clicked.
      std::unique_ptr<testing::FullDisk> full;
      if (fullDisk)
        full = std::make_unique<testing::FullDisk>();
      QTest::mouseClick(w->cmdMaakHTML, Qt::LeftButton);
    }
    // Box 0 is the clean-up question, box 1 the write failure; no done message follows.
    QCOMPARE(m_boxes->boxes.size(), 2);
    QCOMPARE(m_boxes->boxes[1].text,
             QStringLiteral("Het bestand HTML/12-03-2024 Groep A.html kan niet worden "
                            "opgeslagen.\nControleer de schijf en probeer het opnieuw."));
    if (fullDisk)
      QCOMPARE(m_folder->read(page), QByteArray("the page made before"));
  }

  // A page that could not be written is mailed to no one.
  void aPageNotWrittenIsNotMailed() {
    testing::SmtpServer server({QStringLiteral("plain"), {}, {}, {}, true});
    QVERIFY(server.isRunning());
    // Evening, own address and a MAIL.TXT pointing at this server, read in as at start-up.
    avondMetServer(server.port());
    const QString page = QStringLiteral("HTML/12-03-2024 Groep A.html");
    m_folder->write(page, "the page made before");
    frmZemlo08 *w = openUitslag(openInvoer(6, 4), 6);
    QVERIFY(w->cmdVerstuur->isEnabled());
    {
      testing::FullDisk full;
      QVERIFY(full.isActive());
      // Sending writes the page first; with the disk full that fails, and no mail goes out.
      QTest::mouseClick(w->cmdVerstuur, Qt::LeftButton);
    }
    QVERIFY(server.messages().isEmpty());
    // The only box is the write failure; the old page is unchanged and the sending picture is not
    // left shown.
    QCOMPARE(m_boxes->boxes.size(), 1);
    QCOMPARE(m_boxes->boxes[0].text,
             QStringLiteral("Het bestand HTML/12-03-2024 Groep A.html kan niet worden "
                            "opgeslagen.\nControleer de schijf en probeer het opnieuw."));
    QCOMPARE(m_folder->read(page), QByteArray("the page made before"));
    QVERIFY(!w->picVerStuurDeMail->isVisible());
  }

  void printing() {
    venstertest::schrijfAvond(*m_folder);
    frmZemlo08 *w = openUitslag(openInvoer(6, 4), 6);
    const QString pdf = m_folder->path(QStringLiteral("uitslag.pdf"));
    // The first print dialog is cancelled, the second accepted with output to this PDF.
    setPrintDialogAnswers({false, true}, pdf);
    QTest::mouseClick(w->cmdAfdrukken, Qt::LeftButton);
    QVERIFY(!QFile::exists(pdf));
    // After a cancelled print the window and the print button are usable again.
    QVERIFY(w->isEnabled());
    QVERIFY(w->cmdAfdrukken->isEnabled());
    QTest::mouseClick(w->cmdAfdrukken, Qt::LeftButton);
    // The answers are cleared at once so no later slot meets them.
    setPrintDialogAnswers({}, {});
    QVERIFY(QFile::exists(pdf));
    QProcess p;
    // pdftotext writes the PDF's text to standard output for the title and percentage checks.
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(30000));
    const QString tekst = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(tekst.contains(QStringLiteral("Uitslag (12-03-2024 Groep A)")), qPrintable(tekst));
    QVERIFY(tekst.contains(QStringLiteral("57.00%")));
  }

  void mailsEveryPlayerWithAnAddress_data() {
    QTest::addColumn<int>("taal");
    QTest::newRow("Dutch") << 10;
    QTest::newRow("English") << 11;
  }
  void mailsEveryPlayerWithAnAddress() {
    QFETCH(int, taal);
    testing::SmtpServer server({QStringLiteral("plain"), {}, {}, {}, true});
    QVERIFY(server.isRunning());
    // The send uses the one provider of MAIL.TXT, which points at this plain server.
    avondMetServer(server.port());
    // Set after avondMetServer but before the window opens, so the window's texts and the mails
    // follow it.
    iTaal = taal;
    frmZemlo08 *w = openUitslag(openInvoer(6, 4), 6);
    QVERIFY(w->cmdVerstuur->isEnabled());
    QTest::mouseClick(w->cmdVerstuur, Qt::LeftButton);

    const QList<QJsonObject> berichten = server.messages();
    QStringList aan;
    for (const QJsonObject &m : berichten)
      aan.append(m[QStringLiteral("rcpt_tos")][0].toString());
    // Recipients come in the order of the address file, with Piet de Jong, who has no address,
    // skipped.
    QCOMPARE(aan, (QStringList{"jan@bakker.test", "els@jansen.test", "anna@vries.test",
                               "jan2@bakker.test", "kees@smit.test"}));
    const QString titel = taal == 10 ? QStringLiteral("Uitslag 12-03-2024 Groep A")
                                     : QStringLiteral("Result 12-03-2024 Groep A");
    const QJsonObject &eerste = berichten[0];
    QCOMPARE(eerste[QStringLiteral("subject")].toString(), titel);
    QCOMPARE(eerste[QStringLiteral("reply_to")].toString(), QStringLiteral("j.jansen@club.nl"));
    const QString groet = taal == 10
                              ? QStringLiteral("Hallo Dhr. Jan Bakker ,\n\nHierbij ")
                              : QStringLiteral("Hello Dhr. Jan Bakker ,\n\nHere I send you ");
    const QString slot = taal == 10 ? QStringLiteral("Met vriendelijke groet,\nJan Jansen\n\nDeze "
                                                     "mail is verstuurd met Zemlo ")
                                    : QStringLiteral("Best regards,\nJan Jansen\n\nThis mail was "
                                                     "sent with Zemlo ");
    // The body is greeting, title, closing and the version taken from the main window's label
    // after its ": ".
    QCOMPARE(eerste[QStringLiteral("text")].toString(),
             groet + titel + QStringLiteral("\n\n") + slot +
                 m_main->lblVersie->text().section(QStringLiteral(": "), 1));
    // The second Jan Bakker gets the same greeting as the first: the greeting uses the name.
    QVERIFY(berichten[3][QStringLiteral("text")].toString().startsWith(
        taal == 10 ? QStringLiteral("Hallo Dhr. Jan Bakker ,")
                   : QStringLiteral("Hello Dhr. Jan Bakker ,")));
    const QByteArray pagina = m_folder->read(QStringLiteral("HTML/12-03-2024 Groep A.html"));
    QVERIFY(!pagina.isEmpty());
    // Every mail carries the page just written as its first attachment.
    for (int i = 0; i < berichten.size(); ++i)
      QCOMPARE(server.attachment(i, 0), pagina);

    // No question and no page message in the mailing's run; one closing message.
    QCOMPARE(m_boxes->boxes.size(), 1);
    QCOMPARE(m_boxes->boxes[0].title, titel);
    QCOMPARE(m_boxes->boxes[0].text,
             taal == 10
                 ? QStringLiteral("Uitslag met succes vestuurd.\n\nDe uitslag is naar 5 van "
                                  "de 6 spelers verstuurd.\n\nGeen e-mail verstuurd "
                                  "naar:\nPiet de Jong")
                 : QStringLiteral("Result successfully sent.\n\nThe result has been sent to "
                                  "5 of the 6 players.\n\nNo e-mail sent to:\nPiet de Jong"));
    QVERIFY(!w->picVerStuurDeMail->isVisible());
    // The address list on the clipboard ends each of the 5 addresses with a semicolon.
    QCOMPARE(QApplication::clipboard()->text().count(u';'), 5);
  }

  // A MAIL.TXT made by the maker's command, read as at start-up: the mailing
  // goes out over STARTTLS with the login, greeting and sender it names.
  void mailsWithAMailTxtMadeByTheCommand() {
    // The password holds a euro sign, a bar, a tab, angle brackets, an accented letter and a
    // trailing space; the server expects exactly this text for login kees.
    const QString wachtwoord = QStringLiteral("g\u20acheim |\t<x> \u00eb ");
    testing::SmtpServer server(
        {QStringLiteral("starttls"), QStringLiteral("kees"), wachtwoord, {}, true});
    QVERIFY(server.isRunning());
    venstertest::schrijfAvond(*m_folder, true, QStringLiteral("j.jansen@club.nl"),
                              QStringLiteral("Jan Jansen"));
    const QString naam = QStringLiteral("Bridgeclub \u00c9\u00e9n & Twee");
    // The maker command writes MAIL.TXT with the greeting name, host, port, STARTTLS, login,
    // sender and sender name for provider 1.
    const fixture::MakerRun run = fixture::makeMailTxt(
        {"--output", m_folder->path(QStringLiteral("MAIL.TXT")), "--greeting", "zemlo.club.test",
         "--host1", "127.0.0.1", "--port1", QString::number(server.port()), "--starttls1",
         "--user1", "kees", "--password1", wachtwoord, "--sender1", "uitslag@zemlo.test", "--name1",
         naam});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // Reading the file as at start-up must succeed before the result window opens.
    QCOMPARE(LeesMailTxtBestand(), 0);

    frmZemlo08 *w = openUitslag(openInvoer(6, 4), 6);
    QVERIFY(w->cmdVerstuur->isEnabled());
    QTest::mouseClick(w->cmdVerstuur, Qt::LeftButton);
    const QList<QJsonObject> berichten = server.messages();
    QCOMPARE(berichten.size(), 5);
    // Each of the five mails used the login, TLS, greeting, sender and display name the command
    // wrote.
    for (const QJsonObject &m : berichten) {
      QCOMPARE(m[QStringLiteral("login")].toString(), QStringLiteral("kees"));
      QVERIFY(m[QStringLiteral("tls")].toBool());
      QCOMPARE(m[QStringLiteral("helo")].toString(), QStringLiteral("zemlo.club.test"));
      QCOMPARE(m[QStringLiteral("mail_from")].toString(), QStringLiteral("uitslag@zemlo.test"));
      QCOMPARE(m[QStringLiteral("from_name")].toString(), naam);
    }
    QCOMPARE(m_boxes->boxes.size(), 1); // the closing message alone
  }

  // A program folder whose name holds a ";": the page's path is one
  // attachment, and every player gets the page.
  void mailsFromAFolderWithASemicolon() {
    m_folder.reset(); // its end resets the shared state
    m_folder = std::make_unique<testing::ProgramFolder>(QStringLiteral("Club;Zemlo"));
    // The folder reset cleared the shared state, so the language is set again.
    iTaal = 10;
    // The folder path itself holds a semicolon.
    QVERIFY(m_folder->path().contains(u';'));
    testing::SmtpServer server({QStringLiteral("plain"), {}, {}, {}, true});
    QVERIFY(server.isRunning());
    avondMetServer(server.port());
    frmZemlo08 *w = openUitslag(openInvoer(6, 4), 6);
    QVERIFY(w->cmdVerstuur->isEnabled());
    QTest::mouseClick(w->cmdVerstuur, Qt::LeftButton);
    const QList<QJsonObject> berichten = server.messages();
    QCOMPARE(berichten.size(), 5);
    const QByteArray pagina = m_folder->read(QStringLiteral("HTML/12-03-2024 Groep A.html"));
    QVERIFY(!pagina.isEmpty());
    for (int i = 0; i < berichten.size(); ++i) {
      // Each mail has exactly one attachment, the page, so the semicolon in its path did not split
      // it in two.
      QCOMPARE(berichten[i][QStringLiteral("attachments")].toArray().size(), 1);
      QCOMPARE(server.attachment(i, 0), pagina);
    }
    QCOMPARE(m_boxes->boxes.size(), 1); // the closing message alone
    QVERIFY(m_boxes->boxes[0].text.startsWith(QStringLiteral("Uitslag met succes vestuurd.")));
  }

  void aFailedSendStopsTheRun() {
    testing::SmtpServer server(
        {QStringLiteral("plain"), {}, {}, {QStringLiteral("anna@vries.test")}, true});
    QVERIFY(server.isRunning());
    avondMetServer(server.port());
    frmZemlo08 *w = openUitslag(openInvoer(6, 4), 6);
    QTest::mouseClick(w->cmdVerstuur, Qt::LeftButton);
    // Jan Bakker and Els Jansen got their mails before the refusal; the run stops there, so the
    // second Jan Bakker and Kees Smit are never tried.
    QCOMPARE(server.messages().size(), 2);
    QCOMPARE(m_boxes->boxes.size(), 2);
    QVERIFY(m_boxes->boxes[0].text.startsWith(QStringLiteral("Foutnummer: ")));
    QVERIFY(m_boxes->boxes[0].text.endsWith(
        QStringLiteral("\nBij het versturen naar: anna@vries.test")));
    // The closing box counts 2 of 6 and lists Piet, who has no address, and the three who were not
    // reached.
    QCOMPARE(m_boxes->boxes[1].text,
             QStringLiteral("Niet iedere speler heeft de uitslag ontvangen.\nProbeer het later "
                            "nog een keer.\n\nDe uitslag is naar 2 van de 6 spelers "
                            "verstuurd.\n\nGeen e-mail verstuurd naar:\nPiet de Jong\nMevr. Anna "
                            "de Vries\nDhr. Jan Bakker\nDhr. Kees Smit"));
    // lMailFout keeps the failed send's error code.
    QVERIFY(lMailFout != 0);
  }

  // While a mail goes out the window keeps painting under the hourglass and
  // takes no input; a server that took each message and then went silent
  // has them all counted as sent.
  void mailingKeepsPaintingAndTakesNoInput() {
    testing::SmtpServer::Options options;
    // The server takes each message and then stalls; release() is called from the second timer.
    options.onData = QStringLiteral("accept-stall");
    testing::SmtpServer server(options);
    QVERIFY(server.isRunning());
    avondMetServer(server.port());
    platform::setMailTimeLimit(1);
    QPointer<frmZemlo08> w = openUitslag(openInvoer(6, 4), 6);

    // Counts paint events on the label only while tellen is set, so paints before or after the
    // checked moment are not counted.
    struct Verf : QObject {
      bool tellen = false;
      int keren = 0;
      bool eventFilter(QObject *, QEvent *event) override {
        if (tellen && event->type() == QEvent::Paint)
          ++keren;
        return false;
      }
    } verf;
    w->lblVerstuurDeMail->installEventFilter(&verf);
    bool zichtbaar = false, zandloper = false;
    QString label;
    // Timers of this test alone: none fires once it has ended.
    QTimer tijdens, daarna;
    tijdens.setSingleShot(true);
    daarna.setSingleShot(true);
    // 300 ms into the send click it records the sending picture, its label and the wait cursor,
    // starts counting paints and asks for one.
    connect(&tijdens, &QTimer::timeout, this, [&] {
      zichtbaar = w && w->picVerStuurDeMail->isVisible();
      label = w ? w->lblVerstuurDeMail->text() : QString();
      zandloper = QGuiApplication::overrideCursor() &&
                  QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
      verf.tellen = true;
      if (w)
        w->lblVerstuurDeMail->update();
      daarna.start(200);
    });
    // 200 ms later counting stops; if the mailing still runs, every way of closing or resending is
    // tried.
    connect(&daarna, &QTimer::timeout, this, [&] {
      verf.tellen = false;
      if (!w || !w->picVerStuurDeMail->isVisible())
        return; // the mailing is over
      // Escape, Back, the close box and the send button again: all dropped.
      QTest::keyClick(w, Qt::Key_Escape);
      QTest::mouseClick(w->cmdTerug, Qt::LeftButton);
      w->close();
      QTest::mouseClick(w->cmdVerstuur, Qt::LeftButton);
      server.release(); // the mailing need not wait out its goodbyes
    });
    tijdens.start(300);
    QTest::mouseClick(w->cmdVerstuur, Qt::LeftButton);
    platform::setMailTimeLimit(120);

    QVERIFY(zichtbaar);
    // The label names the first player, the one whose mail was going out at that moment.
    QCOMPARE(label, QStringLiteral("Verstuur e-mail naar: \nDhr. Jan Bakker "));
    QVERIFY(zandloper);
    // At least one paint reached the label while the send was running.
    QVERIFY(verf.keren > 0);
    testing::flushDeletes();
    // None of the attempts closed or deleted the window; all five mails count as sent and the
    // cursor is restored.
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(!w->isClosing());
    QCOMPARE(server.messages().size(), 5);
    QCOMPARE(m_boxes->boxes.size(), 1);
    QCOMPARE(m_boxes->boxes[0].text,
             QStringLiteral("Uitslag met succes vestuurd.\n\nDe uitslag is naar 5 van de 6 spelers "
                            "verstuurd.\n\nGeen e-mail verstuurd naar:\nPiet de Jong"));
    QVERIFY(!QGuiApplication::overrideCursor());
  }

  // While the mails go out no control of the window acts, by any means: a
  // click given by code, a screen reader's press, the close. The buttons show
  // it, and every player is mailed once.
  void nothingActsWhileMailsGoOut() {
    testing::SmtpServer::Options options;
    options.onData = QStringLiteral("accept-stall");
    testing::SmtpServer server(options);
    QVERIFY(server.isRunning());
    avondMetServer(server.port());
    // The goodbye limit is lowered to 1 for this slot and put back after the send.
    platform::setMailGoodbyeLimit(1);
    setPrintDialogAnswers({false}, QString()); // a print dialog would be cancelled
    QPointer<frmZemlo08> w = openUitslag(openInvoer(6, 4), 6);
    // All five buttons of the window, each tried during the mailing.
    const QList<QPushButton *> knoppen{w->cmdMaakHTML, w->cmdAfdrukken, w->cmdVerstuur,
                                       w->cmdInstelling, w->cmdTerug};
    bool tijdensGelopen = false;
    QList<bool> ingeschakeld;
    QTimer tijdens;
    tijdens.setSingleShot(true);
    // Runs once during the send: notes each button's enabled state, then clicks each by code and
    // through its accessibility press action, and asks the window to close.
    connect(&tijdens, &QTimer::timeout, this, [&] {
      if (!w || !w->picVerStuurDeMail->isVisible())
        return; // the mailing is over
      tijdensGelopen = true;
      for (QPushButton *knop : knoppen)
        ingeschakeld.append(knop->isEnabled());
      for (QPushButton *knop : knoppen) {
        // A click that deleted the window ends the loop here rather than touching it.
        if (!w)
          return;
        knop->click();
        if (QAccessibleInterface *a = QAccessible::queryAccessibleInterface(knop))
          if (QAccessibleActionInterface *actie = a->actionInterface())
            actie->doAction(QAccessibleActionInterface::pressAction());
      }
      if (w)
        w->close();
      server.release(); // the mailing need not wait out its goodbyes
    });
    tijdens.start(300);
    QTest::mouseClick(w->cmdVerstuur, Qt::LeftButton);
    QTest::qWait(200); // a press of a screen reader would have clicked by now
    platform::setMailGoodbyeLimit(5);
    setPrintDialogAnswers({}, QString());

    QVERIFY(tijdensGelopen);
    // Every button was disabled while the mails went out.
    QCOMPARE(ingeschakeld, QList<bool>(knoppen.size(), false));
    testing::flushDeletes();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(!w->isClosing());
    // The settings button's click opened no settings window.
    QVERIFY(!findWindow(QStringLiteral("frmZemlo09")));
    QCOMPARE(server.messages().size(), 5);
    // Only the closing message: no clean-up question, no page message.
    QCOMPARE(m_boxes->boxes.size(), 1);
    QVERIFY(m_boxes->boxes[0].text.startsWith(QStringLiteral("Uitslag met succes vestuurd.")));
    // After the mailing all buttons and the window are enabled again and the cursor is restored.
    for (QPushButton *knop : knoppen)
      QVERIFY(knop->isEnabled());
    QVERIFY(w->isEnabled());
    QVERIFY(!QGuiApplication::overrideCursor());
  }

  // A page of the group's name in another letter case (copied from another
  // computer) is the one written, named and attached.
  void pageInAnotherLetterCase() {
    testing::SmtpServer server({QStringLiteral("plain"), {}, {}, {}, true});
    QVERIFY(server.isRunning());
    avondMetServer(server.port());
    // An old page that differs from the group name only in letter case.
    m_folder->write(QStringLiteral("HTML/12-03-2024 GROEP A.HTML"), "old page");
    frmZemlo08 *w = openUitslag(openInvoer(6, 4), 6);
    QTest::mouseClick(w->cmdMaakHTML, Qt::LeftButton);
    // The page made goes into that file, and no lower-case file is created beside it.
    const QByteArray pagina = m_folder->read(QStringLiteral("HTML/12-03-2024 GROEP A.HTML"));
    QCOMPARE(pagina, publication::UitslagPagina(*w->msfgResultaat->grid(), w->windowTitle()));
    QVERIFY(!m_folder->exists(QStringLiteral("HTML/12-03-2024 Groep A.html")));
    QCOMPARE(m_boxes->boxes.size(), 2);
    // The done message names the upper-case path.
    QVERIFY2(m_boxes->boxes[1].text.endsWith(QStringLiteral("/HTML/12-03-2024 GROEP A.HTML")),
             qPrintable(m_boxes->boxes[1].text));

    m_boxes->boxes.clear();
    QTest::mouseClick(w->cmdVerstuur, Qt::LeftButton);
    QCOMPARE(server.messages().size(), 5);
    for (int i = 0; i < 5; ++i)
      QCOMPARE(server.attachment(i, 0), pagina);
    // The attachment is named as the file on disk, in upper case.
    QCOMPARE(server.messages()[0][QStringLiteral("attachments")][0][QStringLiteral("filename")]
                 .toString(),
             QStringLiteral("12-03-2024 GROEP A.HTML"));
    QCOMPARE(m_boxes->boxes.size(), 1);
    QVERIFY(m_boxes->boxes[0].text.startsWith(QStringLiteral("Uitslag met succes vestuurd.")));
  }

  // An own address that cannot be sent is named as the own address before
  // any player is tried.
  void anOwnAddressThatCannotBeSent() {
    testing::SmtpServer server({QStringLiteral("plain"), {}, {}, {}, true});
    QVERIFY(server.isRunning());
    // jan@club has no dot in its domain.
    avondMetServer(server.port(), QStringLiteral("jan@club"));
    frmZemlo08 *w = openUitslag(openInvoer(6, 4), 6);
    QVERIFY(w->cmdVerstuur->isEnabled());
    QTest::mouseClick(w->cmdVerstuur, Qt::LeftButton);
    QCOMPARE(m_boxes->boxes.size(), 1);
    // The single box carries the window's title; no player was tried and lMailFout holds
    // kFoutEigenAdres.
    QCOMPARE(m_boxes->boxes[0].title, w->windowTitle());
    QCOMPARE(m_boxes->boxes[0].text,
             QStringLiteral("Uw eigen e-mailadres jan@club is geen geldig e-mailadres.\nEr is geen "
                            "e-mail verstuurd. Pas het adres aan bij Instelling e-mail."));
    QVERIFY(server.messages().isEmpty());
    QCOMPARE(lMailFout, publication::kFoutEigenAdres);
  }

  // Domains beyond ASCII go out in their ASCII form; an address with a letter
  // beyond ASCII before the "@" is no address, and the run goes on. Every
  // mail has its own Message-ID.
  void addressesBeyondAscii() {
    testing::SmtpServer server({QStringLiteral("plain"), {}, {}, {}, true});
    QVERIFY(server.isRunning());
    // The own address has a domain beyond ASCII; every mail's Reply-To shows its ASCII form.
    avondMetServer(server.port(), QStringLiteral("jan@caf\u00e9.nl"));
    // The address file gives Els Jansen an address with a letter beyond ASCII before the @ and
    // Kees Smit one whose domain alone goes beyond ASCII.
    m_folder->write(QStringLiteral("groepen/12-03-2024 Groep A.mail"),
                    "1|Dhr.|Jan|Bakker|jan@bakker.test\r\n"
                    "3|Mevr.|Els|Jansen|zo\xeb@caf\xe9.nl\r\n"
                    "2||Piet|de Jong|\r\n"
                    "5|Mevr.|Anna|de Vries|anna@vries.test\r\n"
                    "4|Dhr.|Jan|Bakker|jan2@bakker.test\r\n"
                    "6|Dhr.|Kees|Smit|kees@caf\xe9.nl\r\n");
    frmZemlo08 *w = openUitslag(openInvoer(6, 4), 6);
    QTest::mouseClick(w->cmdVerstuur, Qt::LeftButton);

    const QList<QJsonObject> berichten = server.messages();
    QStringList aan, ids;
    for (const QJsonObject &m : berichten) {
      aan.append(m[QStringLiteral("rcpt_tos")][0].toString());
      ids.append(m[QStringLiteral("message_id")].toString());
      QCOMPARE(m[QStringLiteral("reply_to")].toString(), QStringLiteral("jan@xn--caf-dma.nl"));
    }
    // Els Jansen is left out for the letter before the @; Kees Smit's domain goes out converted,
    // in the To header as well.
    QCOMPARE(aan, (QStringList{"jan@bakker.test", "anna@vries.test", "jan2@bakker.test",
                               "kees@xn--caf-dma.nl"}));
    QCOMPARE(berichten[3][QStringLiteral("to")].toString(), QStringLiteral("kees@xn--caf-dma.nl"));
    // Four mails, four distinct Message-IDs.
    ids.removeDuplicates();
    QCOMPARE(ids.size(), 4);
    QCOMPARE(m_boxes->boxes.size(), 1);
    // The closing box lists the unusable address with its name, apart from Piet, who has none.
    QCOMPARE(m_boxes->boxes[0].text,
             QStringLiteral("Uitslag met succes vestuurd.\n\nDe uitslag is naar 4 van de 6 spelers "
                            "verstuurd.\n\nGeen e-mail verstuurd naar deze adressen, want ze "
                            "kunnen niet worden gebruikt:\nMevr. Els Jansen <zo\u00eb@caf\u00e9.nl>"
                            "\n\nGeen e-mail verstuurd naar:\nPiet de Jong"));
  }

  // A stored address that cannot be used (a letter beyond ASCII before the
  // "@", a domain without a dot) is named with that address, in the
  // mailing's closing box and in the box after the address list, apart from
  // the players without one; the list and the mails leave it out.
  void addressesNotUsableAreNamed_data() {
    // Each row gives the language, the expected closing box of the mailing and the list part
    // expected after the address list is made.
    QTest::addColumn<int>("taal");
    QTest::addColumn<QString>("afsluiting");
    QTest::addColumn<QString>("lijst");
    QTest::newRow("Dutch") << 10
                           << "Uitslag met succes vestuurd.\n\nDe uitslag is naar 3 van de 6 "
                              "spelers verstuurd.\n\nGeen e-mail verstuurd naar deze adressen, "
                              "want ze kunnen niet worden gebruikt:\nMevr. Els Jansen "
                              "<jos\u00e9@club.test>\nMevr. Anna de Vries <kees.bos@clubtest>"
                              "\n\nGeen e-mail verstuurd naar:\nPiet de Jong"
                           << "Deze e-mailadressen kunnen niet worden gebruikt en staan niet in de "
                              "adressenlijst op het klembord:\nMevr. Els Jansen "
                              "<jos\u00e9@club.test>\nMevr. Anna de Vries <kees.bos@clubtest>";
    QTest::newRow("English") << 11
                             << "Result successfully sent.\n\nThe result has been sent to 3 of "
                                "the 6 players.\n\nNo e-mail sent to these addresses, as they "
                                "cannot be used:\nMevr. Els Jansen <jos\u00e9@club.test>\nMevr. "
                                "Anna de Vries <kees.bos@clubtest>\n\nNo e-mail sent to:\nPiet "
                                "de Jong"
                             << "These e-mail addresses cannot be used and are not in the list of "
                                "addresses on the clipboard:\nMevr. Els Jansen "
                                "<jos\u00e9@club.test>\nMevr. Anna de Vries <kees.bos@clubtest>";
  }
  void addressesNotUsableAreNamed() {
    QFETCH(int, taal);
    QFETCH(QString, afsluiting);
    QFETCH(QString, lijst);
    testing::SmtpServer server({QStringLiteral("plain"), {}, {}, {}, true});
    QVERIFY(server.isRunning());
    avondMetServer(server.port(), QStringLiteral("jan@club.test"));
    // Els Jansen's address has a leading space and an accented letter before the @, Piet's address
    // is only a space, and Anna de Vries's domain has no dot.
    m_folder->write(QStringLiteral("groepen/12-03-2024 Groep A.mail"),
                    "1|Dhr.|Jan|Bakker|jan@bakker.test\r\n"
                    "3|Mevr.|Els|Jansen| jos\xe9@club.test\r\n"
                    "2||Piet|de Jong| \r\n"
                    "5|Mevr.|Anna|de Vries|kees.bos@clubtest\r\n"
                    "4|Dhr.|Jan|Bakker|jan2@bakker.test\r\n"
                    "6|Dhr.|Kees|Smit|kees@smit.test\r\n");
    BAS_Zemlo::iTaal = taal;
    frmZemlo08 *w = openUitslag(openInvoer(6, 4), 6);
    QTest::mouseClick(w->cmdVerstuur, Qt::LeftButton);
    // Three mails: Jan Bakker, the second Jan Bakker and Kees Smit; the closing counts 3 of 6.
    QCOMPARE(server.messages().size(), 3);
    QCOMPARE(m_boxes->boxes.size(), 1);
    QCOMPARE(m_boxes->boxes[0].text, afsluiting);
    m_boxes->boxes.clear();
    // The clean-up question is answered no, so the page is made without deleting.
    m_boxes->answers = {false};
    QTest::mouseClick(w->cmdMaakHTML, Qt::LeftButton);
    QCOMPARE(m_boxes->boxes.size(), 2);
    // The done message is built from the same Tekst entries, then the page's path, then the list
    // of unusable addresses.
    QCOMPARE(m_boxes->boxes[1].text,
             Tekst(129).replace(u'~', Tekst(83).toLower()) + QStringLiteral("\n\n") +
                 m_folder->path(QStringLiteral("HTML/12-03-2024 Groep A.html")) +
                 QStringLiteral("\n\n") + lijst);
    // The clipboard holds only the three usable addresses.
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("jan@bakker.test; jan2@bakker.test; kees@smit.test; "));
  }

  void backToTheEntryWindowThatOpenedIt_data() {
    // Each row opens from one entry window and leaves by one way: Back for per board, Escape for
    // per round.
    QTest::addColumn<int>("vanForm");
    QTest::addColumn<bool>("escape");
    QTest::newRow("per board, Back") << 6 << false;
    QTest::newRow("per round, Escape") << 7 << true;
  }
  void backToTheEntryWindowThatOpenedIt() {
    QFETCH(int, vanForm);
    QFETCH(bool, escape);
    venstertest::schrijfAvond(*m_folder, true, QStringLiteral("j.jansen@club.nl"),
                              QStringLiteral("Jan"));
    Invoer *invoer = openInvoer(vanForm, 3);
    frmZemlo08 *w = openUitslag(invoer, vanForm);

    // The detour: the settings window opens the mail-settings-file window.
    QTest::mouseClick(w->cmdInstelling, Qt::LeftButton);
    auto *instelling = qobject_cast<frmZemlo09 *>(findWindow(QStringLiteral("frmZemlo09")));
    QVERIFY(instelling);
    // The settings window's download button opens frmZemlo10, which records 9 as its opener and
    // disables the settings window; the result window stays disabled.
    QTest::mouseClick(instelling->cmdDownLoad, Qt::LeftButton);
    auto *bestand = qobject_cast<frmZemlo10 *>(findWindow(QStringLiteral("frmZemlo10")));
    QVERIFY(bestand);
    QCOMPARE(iVanForm, 9);
    QVERIFY(!instelling->isEnabled());
    QVERIFY(!w->isEnabled());
    // Escape on frmZemlo10 enables the settings window again, not the result window.
    QTest::keyClick(bestand, Qt::Key_Escape);
    testing::flushDeletes();
    QVERIFY(!findWindow(QStringLiteral("frmZemlo10")));
    QVERIFY(instelling->isEnabled());
    QVERIFY(!w->isEnabled());
    QVERIFY(m_main->isEnabled()); // the main window was never the opener here
    // Ctrl+F4 closes the settings window; the result window comes back and iVanForm keeps 9.
    QTest::keyClick(instelling, Qt::Key_F4, Qt::ControlModifier);
    testing::flushDeletes();
    QVERIFY(!findWindow(QStringLiteral("frmZemlo09")));
    QVERIFY(w->isEnabled());
    QCOMPARE(iVanForm, 9);

    // The entry window's activation count before leaving, to see exactly one more activation.
    const int activaties = invoer->activaties;
    if (escape)
      QTest::keyClick(w, Qt::Key_Escape);
    else
      QTest::mouseClick(w->cmdTerug, Qt::LeftButton);
    testing::flushDeletes();
    QVERIFY(!findWindow(QStringLiteral("frmZemlo08")));
    QVERIFY(invoer->isEnabled());
    // Leaving the result window sets iVanForm back to the entry window's number and activates that
    // window once, with that number.
    QCOMPARE(iVanForm, vanForm);
    QCOMPARE(invoer->activaties, activaties + 1);
    QCOMPARE(invoer->vanFormBijActivatie, vanForm);
  }

private:
  // Shows the per-board or per-round entry window with the main window as parent and fills it with
  // a result of paren pairs and venstertest's players.
  Invoer *openInvoer(int vanForm, int paren) {
    auto *invoer = qobject_cast<Invoer *>(showWindow(
        vanForm == 6 ? QStringLiteral("frmZemlo06") : QStringLiteral("frmZemlo07"), m_main));
    invoer->uitslag = venstertest::uitslag(paren);
    invoer->lstVoorMail = venstertest::spelers();
    return invoer;
  }

  // Opens the result window as scoring does, from the entry window's own result and player list.
  frmZemlo08 *openUitslag(Invoer *invoer, int vanForm) {
    return qobject_cast<frmZemlo08 *>(
        scoring::OpenUitslagVenster(invoer, vanForm, invoer->uitslag, invoer->lstVoorMail));
  }

  // Writes an evening with own address and name, and a MAIL.TXT with one provider on port, then
  // reads it as at start-up so mailing is possible.
  void avondMetServer(int port, const QString &eigenAdres = QStringLiteral("j.jansen@club.nl")) {
    venstertest::schrijfAvond(*m_folder, true, eigenAdres, QStringLiteral("Jan Jansen"));
    fixture::Provider p;
    p.port = port;
    m_folder->write(QStringLiteral("MAIL.TXT"), fixture::mailTxtVoor({p}));
    QCOMPARE(LeesMailTxtBestand(), 0);
  }

  // The main window lives for the whole class; the folder and recorder are new for each slot.
  frmZemlo01 *m_main = nullptr;
  std::unique_ptr<testing::ProgramFolder> m_folder;
  std::unique_ptr<platform::RecordingAnswerer> m_boxes;
};

#include "resultwindow_test.moc"
ZEMLO_TEST_CLASS(TestResultWindow)
