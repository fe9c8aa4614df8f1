// The e-mail settings window driven like a person, opened from a result window.
#include "common/echteboxen.h"
#include "common/testsupport.h"
#include "common/vensters.h"
#include "frame/bas_zemlo.h"
#include "frame/frmzemlo01.h"
#include "frame/windows.h"
#include "platform/messagebox.h"
#include "platform/profile.h"
#include "publication/frmzemlo08.h"
#include "publication/frmzemlo09.h"
#include "publication/windows.h"
#include "publication_fixture.h"
#include "scoring/uitslagvenster.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace BAS_Zemlo;

// Drives frmZemlo09 with real keys, mouse clicks and the clipboard, reaching it from frmZemlo08
// through its cmdInstelling button.
class TestSettingsWindow : public QObject {
  Q_OBJECT
private slots:
  // The windows are registered once, and frmZemlo01 is opened here to be the parent of every
  // frmZemlo06 that open() shows later. The folder and the box recorder live only during this
  // start.
  void initTestCase() {
    registerFrameWindows();
    registerPublicationWindows();
    venstertest::registreerInvoer();
    testing::ProgramFolder folder;
    platform::RecordingAnswerer boxes;
    m_main = qobject_cast<frmZemlo01 *>(showWindow(QStringLiteral("frmZemlo01")));
    QVERIFY(m_main);
  }

  // The main window is deleted last, after each test's cleanup has removed the windows opened
  // under it.
  void cleanupTestCase() {
    delete m_main;
    testing::flushDeletes();
  }

  // Each test gets a fresh program folder, a fresh box recorder and Dutch texts.
  void init() {
    m_folder = std::make_unique<testing::ProgramFolder>();
    m_boxes = std::make_unique<platform::RecordingAnswerer>();
    iTaal = 10;
  }

  void cleanup() {
    // Any window a test left open is deleted, the settings window before the result window and the
    // input window.
    for (const char *naam : {"frmZemlo10", "frmZemlo09", "frmZemlo08", "frmZemlo06"})
      if (ZemloWindow *w = findWindow(QString::fromLatin1(naam)))
        delete w;
    // The deferred deletes run before the recorder and the folder are dropped.
    testing::flushDeletes();
    m_boxes.reset();
    m_folder.reset();
  }

  void firstSettingsAreSaved() {
    // An empty byte array means the test writes no standaard.ini.
    frmZemlo09 *w = open(QByteArray());
    QCOMPARE(w->windowTitle(), QStringLiteral("Instellingen e-mail versturen"));
    QCOMPARE(w->txtEMailAdres->text(), QString());
    QCOMPARE(w->txtNaam->text(), QString());
    // With no stored provider, the first server is selected.
    QVERIFY(w->optProvider[0]->isChecked());
    QCOMPARE(w->optProvider[0]->text(), QStringLiteral("Server 1"));
    // OK stays disabled until both the address and the name are filled.
    QVERIFY(!w->cmdOK->isEnabled());
    QTest::keyClicks(w->txtEMailAdres, QStringLiteral("j.jansen@club.nl"));
    QVERIFY(!w->cmdOK->isEnabled());
    QTest::keyClicks(w->txtNaam, QStringLiteral("Jan Jansen "));
    QVERIFY(w->cmdOK->isEnabled());
    // Typing a valid address and name shows no box.
    QVERIFY(m_boxes->boxes.isEmpty());
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    // The closed window is deleted later, so the deferred deletes are run before checking that it
    // is gone.
    testing::flushDeletes();

    QVERIFY(!findWindow(QStringLiteral("frmZemlo09")));
    // The result window is enabled again once the settings window has closed.
    QVERIFY(m_uitslag->isEnabled());
    // The name is stored untrimmed, with its trailing space, and each line ends in CRLF.
    QCOMPARE(m_folder->read(QStringLiteral("standaard.ini")),
             QByteArray("[standaard]\r\neigen e-mail adres=j.jansen@club.nl\r\nNaam voor "
                        "e-mail=Jan Jansen \r\nprovider=0\r\n"));
    // The result window reads the name back trimmed when it becomes active.
    QCOMPARE(sNaamVoorEmail, QStringLiteral("Jan Jansen"));
    // The own address is read back as it was saved.
    QCOMPARE(sEigenEmailAdres, QStringLiteral("j.jansen@club.nl"));
  }

  void ordinaryAddressesAreAccepted_data() {
    QTest::addColumn<QString>("adres");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("melding");
    QTest::newRow("dots in name and domain") << "j.jansen@club.nl" << true << "";
    QTest::newRow("sub domains") << "x@mail.club.co.uk" << true << "";
    QTest::newRow("hyphen and underscore") << "a-b_c@d-e.nl" << true << "";
    QTest::newRow("two dots in a row")
        << "j..jansen@club.nl" << false << "Geen geldig emailadres.\nVerwijder \u00e9\u00e9n <.>";
    QTest::newRow("second @") << "j@jansen@club.nl" << false
                              << "Geen geldig emailadres.\nVerwijder \u00e9\u00e9n <@>";
    // No box is shown, but OK stays disabled until a dot follows the @.
    QTest::newRow("no dot after @") << "jansen@club" << false << "";
    // The refused keys (space, "#", "<", ";") are dropped as they are typed, which leaves a valid
    // address; this is checked below.
    QTest::newRow("refused keys dropped") << "j #<;.jansen@club.nl" << true << "";
  }
  void ordinaryAddressesAreAccepted() {
    QFETCH(QString, adres);
    QFETCH(bool, ok);
    QFETCH(QString, melding);
    frmZemlo09 *w = open(QByteArray());
    QTest::keyClicks(w->txtNaam, QStringLiteral("Jan"));
    QTest::keyClicks(w->txtEMailAdres, adres);
    QCOMPARE(w->cmdOK->isEnabled(), ok);
    // An empty melding in a row means no box may appear.
    if (melding.isEmpty()) {
      QVERIFY(m_boxes->boxes.isEmpty());
    } else {
      QVERIFY(!m_boxes->boxes.isEmpty());
      QCOMPARE(m_boxes->boxes.last().text, melding);
    }
    if (adres.contains(u'#'))
      QCOMPARE(w->txtEMailAdres->text(), QStringLiteral("j.jansen@club.nl"));
  }

  // A letter beyond ASCII before the "@" is refused; a domain beyond ASCII
  // is kept, in its ASCII form where Windows-1252 cannot write it.
  void addressesBeyondAscii_data() {
    QTest::addColumn<QString>("adres");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("bewaard");
    // A letter beyond ASCII before the @ is refused, with a box.
    QTest::newRow("letter beyond ASCII before @") << "\u0142ukasz@club.pl" << false << QByteArray();
    QTest::newRow("accent before @") << "zo\u00eb@caf\u00e9.nl" << false << QByteArray();
    QTest::newRow("domain in Windows-1252")
        << "jan@caf\u00e9.nl" << true << QByteArray("jan@caf\xe9.nl");
    QTest::newRow("domain beyond Windows-1252")
        << "jan@\u0142\u00f3d\u017a.pl" << true << QByteArray("jan@xn--d-uga0v4h.pl");
  }
  void addressesBeyondAscii() {
    QFETCH(QString, adres);
    QFETCH(bool, ok);
    QFETCH(QByteArray, bewaard);
    frmZemlo09 *w = open(QByteArray());
    QTest::keyClicks(w->txtNaam, QStringLiteral("Jan"));
    venstertest::typ(w->txtEMailAdres, adres);
    QCOMPARE(w->cmdOK->isEnabled(), ok);
    if (!ok) {
      // Once, not again at every key typed after the letter.
      QCOMPARE(m_boxes->boxes.size(), 1);
      QCOMPARE(
          m_boxes->boxes.last().text,
          QStringLiteral("Geen geldig emailadres.\nV\u00f3\u00f3r de @ kan een e-mailadres "
                         "alleen letters zonder accent, cijfers en tekens als . - _ bevatten."));
      // OK is disabled, so Return leaves the file with only its bare section line.
      QTest::keyClick(w->txtEMailAdres, Qt::Key_Return); // saves nothing
      QCOMPARE(m_folder->read(QStringLiteral("standaard.ini")), QByteArray("[standaard]\r\n"));
      return;
    }
    QVERIFY(m_boxes->boxes.isEmpty());
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    // Only the address line is checked, so the row's expected bytes must match exactly between
    // CRLFs.
    QVERIFY(m_folder->read(QStringLiteral("standaard.ini"))
                .contains("\r\neigen e-mail adres=" + bewaard + "\r\n"));
  }

  // The box about a letter beyond ASCII, really shown and closed with Enter,
  // leaves the focus in the address, which can then be mended.
  void aLetterBeyondAsciiInARealBox() {
    frmZemlo09 *w = open(QByteArray());
    QTest::keyClicks(w->txtNaam, QStringLiteral("Jan"));
    // The window must really be active for the focus checks on the real box.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->txtEMailAdres->setFocus();
    QCOMPARE(QApplication::focusWidget(), w->txtEMailAdres);
    // The recorder is dropped so that EchteBoxen handles the box that comes up.
    m_boxes.reset();
    QString tekst;
    {
      const testing::EchteBoxen boxen;
      venstertest::typ(w->txtEMailAdres, QStringLiteral("\u0142"));
      // value(0) gives an empty string if no box came, and then the startsWith check below fails.
      tekst = boxen.teksten.value(0);
    }
    QVERIFY(tekst.startsWith(QStringLiteral("Geen geldig emailadres.\n")));
    // The box was closed and left no modal widget behind.
    QVERIFY(!QApplication::activeModalWidget());
    // The window gets its focus back in the address when it is active again.
    QCOMPARE(w->focusWidget(), w->txtEMailAdres);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(QApplication::focusWidget(), w->txtEMailAdres);
    QVERIFY(findWindow(QStringLiteral("frmZemlo09")));
    QVERIFY(!w->cmdOK->isEnabled());
    // A new recorder shows that mending the address brings no further box.
    m_boxes = std::make_unique<platform::RecordingAnswerer>();
    // Backspace removes the "Ł"; the ASCII name typed after it makes the address valid.
    QTest::keyClick(w->txtEMailAdres, Qt::Key_Backspace);
    QTest::keyClicks(w->txtEMailAdres, QStringLiteral("lukasz@club.pl"));
    QVERIFY(m_boxes->boxes.isEmpty());
    QVERIFY(w->cmdOK->isEnabled());
  }

  // A name that standaard.ini cannot keep is refused; none is kept as "?".
  void aNameThatCannotBeKept() {
    frmZemlo09 *w = open(QByteArray());
    QTest::keyClicks(w->txtEMailAdres, QStringLiteral("j@club.nl"));
    venstertest::typ(w->txtNaam, QStringLiteral("\u0141ukasz"));
    QVERIFY(!w->cmdOK->isEnabled());
    QVERIFY(!m_boxes->boxes.isEmpty());
    // The box names the character that cannot be kept.
    QCOMPARE(m_boxes->boxes.last().text,
             QStringLiteral("Het teken <\u0141> kan niet in de instellingen worden "
                            "bewaard.\nGebruik een ander teken."));
    // After the box the name is cleared and typed again with ë, which Windows-1252 can hold.
    w->txtNaam->clear();
    venstertest::typ(w->txtNaam, QStringLiteral("Zo\u00eb"));
    QVERIFY(w->cmdOK->isEnabled());
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    // ë is written as one Windows-1252 byte.
    QVERIFY(m_folder->read(QStringLiteral("standaard.ini"))
                .contains("\r\nNaam voor e-mail=Zo\xeb\r\n"));
  }

  // A control character pasted into the name or the address is refused and
  // named so that it can be seen: the name as a letter that standaard.ini
  // cannot keep, the address as one no address may hold.
  void aControlCharacterPasted_data() {
    QTest::addColumn<bool>("inAdres");
    QTest::addColumn<QString>("geplakt");
    QTest::addColumn<QString>("getoond");
    QTest::newRow("name: tab") << false << QStringLiteral("Jan\tJansen") << "U+0009";
    QTest::newRow("name: U+0001") << false << QStringLiteral("Jan\u0001") << "U+0001";
    QTest::newRow("name: DEL") << false << QStringLiteral("Jan\u007f") << "U+007F";
    QTest::newRow("name: U+0081") << false << QStringLiteral("Jan\u0081") << "U+0081";
    QTest::newRow("address: tab") << true << QStringLiteral("j\t@club.nl") << "U+0009";
    QTest::newRow("address: line feed") << true << QStringLiteral("j@club.nl\n") << "U+000A";
    QTest::newRow("address: DEL") << true << QStringLiteral("j@cl\u007fub.nl") << "U+007F";
    QTest::newRow("address: U+0085") << true << QStringLiteral("j@club.nl\u0085") << "U+0085";
  }
  void aControlCharacterPasted() {
    QFETCH(bool, inAdres);
    QFETCH(QString, geplakt);
    QFETCH(QString, getoond);
    frmZemlo09 *w = open(QByteArray());
    if (inAdres) {
      QTest::keyClicks(w->txtNaam, QStringLiteral("Jan"));
      // The name is filled first so that only the pasted address can be at fault.
      plak(w->txtEMailAdres, geplakt);
    } else {
      QTest::keyClicks(w->txtEMailAdres, QStringLiteral("j@club.nl"));
      plak(w->txtNaam, geplakt);
    }
    QVERIFY(!w->cmdOK->isEnabled());
    QCOMPARE(m_boxes->boxes.size(), 1);
    // Control characters are shown as "U+" with four hex digits so they can be seen in the box.
    QCOMPARE(m_boxes->boxes[0].text,
             QStringLiteral("Het teken <%1> kan niet in de instellingen worden "
                            "bewaard.\nGebruik een ander teken.")
                 .arg(getoond));
    // Named once: a key typed after it says nothing again.
    QTest::keyClick(inAdres ? w->txtEMailAdres : w->txtNaam, Qt::Key_Home);
    // Home then X inserts a letter before the control character, which stays in the box.
    QTest::keyClick(inAdres ? w->txtEMailAdres : w->txtNaam, Qt::Key_X);
    QCOMPARE(m_boxes->boxes.size(), 1);
    QVERIFY(!w->cmdOK->isEnabled());
    // Return with OK disabled neither closes the window nor writes anything.
    QTest::keyClick(w->txtEMailAdres, Qt::Key_Return);
    QVERIFY(findWindow(QStringLiteral("frmZemlo09")));
    QCOMPARE(m_folder->read(QStringLiteral("standaard.ini")), QByteArray("[standaard]\r\n"));
  }

  // The boxes take no more than standaard.ini gives back: a name of 300
  // characters pasted is one of 254, saved and read back whole.
  void aLongNameReadsBackWhole() {
    frmZemlo09 *w = open(QByteArray());
    // The address box likewise: an address of 255 characters cannot be typed.
    plak(w->txtEMailAdres, QString(247, u'a') + QStringLiteral("@club.nl"));
    QCOMPARE(w->txtEMailAdres->text().size(), 254);
    // plak selects all first, so this paste replaces the long address.
    plak(w->txtEMailAdres, QStringLiteral("j@club.nl"));
    const QString lang = QString(150, u'J') + QString(150, u'K');
    plak(w->txtNaam, lang);
    // 150 "J" plus 150 "K" is 300 characters; the box keeps the first 254.
    QCOMPARE(w->txtNaam->text(), lang.left(254));
    QVERIFY(w->cmdOK->isEnabled());
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    testing::flushDeletes();
    QVERIFY(!findWindow(QStringLiteral("frmZemlo09")));
    // What the result window reads back is the name as the box held it.
    QCOMPARE(sNaamVoorEmail, lang.left(254));
    // LeesIni puts the value it reads in sIniWaarde.
    LeesIni(QStringLiteral("Standaard"), QStringLiteral("Naam voor e-mail"), sIniPad);
    QCOMPARE(sIniWaarde, lang.left(254));
  }

  void enterSavesOnlyWhatOkMay() {
    frmZemlo09 *w = open(QByteArray());
    // With both boxes empty, Return does not close the window.
    QTest::keyClick(w->txtEMailAdres, Qt::Key_Return);
    QVERIFY(findWindow(QStringLiteral("frmZemlo09")));
    QCOMPARE(m_folder->read(QStringLiteral("standaard.ini")), QByteArray("[standaard]\r\n"));
    QTest::keyClicks(w->txtNaam, QStringLiteral("Jan"));
    QTest::keyClicks(w->txtEMailAdres, QStringLiteral("j@club.nl"));
    QTest::keyClick(w->txtEMailAdres, Qt::Key_Return);
    testing::flushDeletes();
    // Return with a valid address and name saves and closes, like OK.
    QVERIFY(!findWindow(QStringLiteral("frmZemlo09")));
    LeesIni(QStringLiteral("Standaard"), QStringLiteral("eigen e-mail adres"), sIniPad);
    QCOMPARE(sIniWaarde, QStringLiteral("j@club.nl"));
  }

  void storedSettingsAndTheSecondServer() {
    // provider=1 selects the second server; the stored address has two @.
    frmZemlo09 *w = open("[Standaard]\r\neigen e-mail adres=a@b@c.nl\r\nNaam voor e-mail=Jan\r\n"
                         "provider=1\r\n");
    // A stored address that is not valid is named once and cannot be saved.
    QCOMPARE(m_boxes->boxes.size(), 1);
    QCOMPARE(m_boxes->boxes[0].text,
             QStringLiteral("Geen geldig emailadres.\nVerwijder \u00e9\u00e9n <@>"));
    QVERIFY(!w->cmdOK->isEnabled());
    // The second server is selected from the stored provider value.
    QVERIFY(w->optProvider[1]->isChecked());
    QCOMPARE(w->txtNaam->text(), QStringLiteral("Jan"));
    // Clearing the box and typing a valid address enables OK again.
    w->txtEMailAdres->clear();
    QTest::keyClicks(w->txtEMailAdres, QStringLiteral("a@c.nl"));
    QVERIFY(w->cmdOK->isEnabled());
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    // The provider read back is still "1" after saving.
    QCOMPARE(platform::readProfileString(QStringLiteral("Standaard"), QStringLiteral("provider"),
                                         sIniPad),
             QStringLiteral("1"));
  }

  void closingSavesNothing_data() {
    QTest::addColumn<int>("toets");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("sluit");
    // Escape and Ctrl+F4 close the window; Ctrl+Shift+F4 does not.
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << true;
    QTest::newRow("Ctrl+F4") << int(Qt::Key_F4) << int(Qt::ControlModifier) << true;
    QTest::newRow("Ctrl+Shift+F4")
        << int(Qt::Key_F4) << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
  }
  void closingSavesNothing() {
    QFETCH(int, toets);
    QFETCH(int, modifiers);
    QFETCH(bool, sluit);
    frmZemlo09 *w = open(QByteArray());
    QTest::keyClicks(w->txtEMailAdres, QStringLiteral("j@club.nl"));
    QTest::keyClicks(w->txtNaam, QStringLiteral("Jan"));
    QTest::keyClick(w->txtNaam, Qt::Key(toets), Qt::KeyboardModifiers(modifiers));
    testing::flushDeletes();
    // When the window closes the result window is enabled again; when it stays open the result
    // window stays disabled.
    QCOMPARE(findWindow(QStringLiteral("frmZemlo09")) == nullptr, sluit);
    QCOMPARE(m_uitslag->isEnabled(), sluit);
    // In each case nothing is saved and the own address stays empty.
    QCOMPARE(m_folder->read(QStringLiteral("standaard.ini")), QByteArray("[standaard]\r\n"));
    QCOMPARE(sEigenEmailAdres, QString());
  }

  // The settings file cannot be written, once because a folder stands in its
  // place, once because the disk is full: then it stays as it was.
  void aSaveThatFailsKeepsTheWindow_data() {
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("a folder in its place") << false;
    QTest::newRow("full disk") << true;
  }
  void aSaveThatFailsKeepsTheWindow() {
    QFETCH(bool, fullDisk);
    const QByteArray old("[Standaard]\r\nprovider=1\r\n");
    // old is written first so the full-disk case can show that the file is kept unchanged.
    frmZemlo09 *w = open(old);
    QTest::keyClicks(w->txtEMailAdres, QStringLiteral("j@club.nl"));
    QTest::keyClicks(w->txtNaam, QStringLiteral("Jan"));
    std::unique_ptr<testing::FullDisk> full;
    if (fullDisk) {
      full = std::make_unique<testing::FullDisk>();
    } else {
      // Replacing the file with a folder of the same path makes the write fail.
      QFile::remove(sIniPad);
      QDir().mkpath(sIniPad);
    }
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    // The full disk is lifted before the file is read back.
    full.reset();
    // Only the full-disk case still has a file to compare; in the other case a folder stands at
    // that path.
    if (fullDisk)
      QCOMPARE(m_folder->read(QStringLiteral("standaard.ini")), old);
    testing::flushDeletes();
    QVERIFY(findWindow(QStringLiteral("frmZemlo09")));
    // One box is shown, naming the file that could not be saved.
    QCOMPARE(m_boxes->boxes.size(), 1);
    QCOMPARE(m_boxes->boxes[0].text,
             QStringLiteral("Het bestand standaard.ini kan niet worden opgeslagen.\nControleer de "
                            "schijf en probeer het opnieuw."));
    // A failed save sets no own address, and the typed text stays in the box.
    QCOMPARE(sEigenEmailAdres, QString());
    QCOMPARE(w->txtEMailAdres->text(), QStringLiteral("j@club.nl"));
  }

  void englishWindow() {
    // iTaal is set before the window opens, so it builds its texts in English.
    iTaal = 11;
    frmZemlo09 *w = open(QByteArray());
    QCOMPARE(w->windowTitle(), QStringLiteral("Send email settings"));
    QCOMPARE(w->lblInfo->text(), QStringLiteral("Your e-mail address:"));
    QCOMPARE(w->cmdTerug->text(), QStringLiteral("&Back"));
  }

private:
  // Pastes a text into a box as a person does: the clipboard and Ctrl+V.
  static void plak(QLineEdit *box, const QString &tekst) {
    // The box gets focus and all of its text is selected, so Ctrl+V replaces the whole text.
    box->setFocus();
    box->selectAll();
    QApplication::clipboard()->setText(tekst);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // The pending events from the paste run before the caller checks the box.
    QApplication::processEvents();
  }

  frmZemlo09 *open(const QByteArray &ini) {
    // The evening is written first because the input window and the result window need it.
    venstertest::schrijfAvond(*m_folder);
    if (!ini.isEmpty())
      m_folder->write(QStringLiteral("standaard.ini"), ini);
    auto *invoer =
        qobject_cast<venstertest::Invoer *>(showWindow(QStringLiteral("frmZemlo06"), m_main));
    // The result window is opened from the input window; its settings button opens frmZemlo09.
    m_uitslag = qobject_cast<frmZemlo08 *>(
        scoring::OpenUitslagVenster(invoer, 6, venstertest::uitslag(3), invoer->lstVoorMail));
    QTest::mouseClick(m_uitslag->cmdInstelling, Qt::LeftButton);
    // The result is null if the click opened no settings window.
    return qobject_cast<frmZemlo09 *>(findWindow(QStringLiteral("frmZemlo09")));
  }

  frmZemlo01 *m_main = nullptr;
  // Being a QPointer, it becomes null once cleanup deletes the result window.
  QPointer<frmZemlo08> m_uitslag;
  std::unique_ptr<testing::ProgramFolder> m_folder;
  // The recorder is replaced in init and reset in cleanup, so the boxes seen are those of the
  // current test.
  std::unique_ptr<platform::RecordingAnswerer> m_boxes;
};

#include "settings_test.moc"
ZEMLO_TEST_CLASS(TestSettingsWindow)
