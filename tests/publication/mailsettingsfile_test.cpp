// The mail-settings-file window driven like a person: fetching MAIL.TXT from
// a loopback HTTPS server and sending the test mail to a loopback SMTP server.
#include "common/httpsserver.h"
#include "common/testsupport.h"
#include "common/vensters.h"
#include "frame/bas_zemlo.h"
#include "frame/frmzemlo01.h"
#include "frame/windows.h"
#include "mailfixture.h"
#include "platform/mail.h"
#include "platform/messagebox.h"
#include "platform/profile.h"
#include "publication/frmzemlo10.h"
#include "publication/mailtxt.h"
#include "publication/windows.h"
#include "publication_fixture.h"
#include "smtpserver.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace BAS_Zemlo;

namespace {
const QString kPad = QStringLiteral("/zem/MAIL.TXT");
}

class TestMailSettingsFile : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() {
    // Both window sets are registered before showWindow looks up frmZemlo01 by name; frmZemlo10 is
    // found the same way later through findWindow.
    registerFrameWindows();
    registerPublicationWindows();
    {
      // The folder and recorder exist only while the main window is first shown, so its start-up
      // reads a temporary folder and any box it raises is recorded; both end before the first slot
      // runs.
      testing::ProgramFolder folder;
      platform::RecordingAnswerer boxes;
      m_main = qobject_cast<frmZemlo01 *>(showWindow(QStringLiteral("frmZemlo01")));
    }
    QVERIFY(m_main);
    // One HTTPS server serves every slot; each slot puts or fails the path it needs before it
    // downloads.
    m_https = std::make_unique<testing::HttpsServer>();
    QVERIFY(m_https->isRunning());
  }
  void cleanupTestCase() {
    m_https.reset();
    delete m_main;
    testing::flushDeletes();
  }

  void init() {
    // A fresh program folder per slot keeps files written by one slot, such as MAIL.TXT or
    // standaard.ini, out of the next.
    m_folder = std::make_unique<testing::ProgramFolder>();
    m_boxes = std::make_unique<platform::RecordingAnswerer>();
    // 10 selects the Dutch texts the slots compare; englishWindow sets 11 for the English ones.
    iTaal = 10;
    // Settings reads and writes, including provider() below, go to this slot's standaard.ini.
    sIniPad = m_folder->path(QStringLiteral("standaard.ini"));
    // Opening frmZemlo10 disables the main window; it is enabled again here so every slot starts
    // from the same state.
    m_main->setEnabled(true);
  }

  void cleanup() {
    // A window a slot left open is deleted before the folder it used goes away.
    if (ZemloWindow *w = findWindow(QStringLiteral("frmZemlo10")))
      delete w;
    testing::flushDeletes();
    m_boxes.reset();
    m_folder.reset();
    // Slots that lower the mail time limit to 1 get 120 back here even when they end before
    // restoring it.
    platform::setMailTimeLimit(120);
  }

  void opensFromTheMainWindow() {
    // The own address and provider=1 written here should show in the window as it opens.
    m_folder->write(QStringLiteral("standaard.ini"),
                    "[Standaard]\r\neigen e-mail adres=j.jansen@club.nl\r\nprovider=1\r\n");
    frmZemlo10 *w = open();
    // iVanForm 1 marks the main window as the opener, and the main window stays disabled while the
    // file window is open.
    QCOMPARE(iVanForm, 1);
    QVERIFY(!m_main->isEnabled());
    QCOMPARE(w->windowTitle(), QStringLiteral("Download MAIL.TXT"));
    QCOMPARE(w->txtEMailAdres->text(), QStringLiteral("j.jansen@club.nl"));
    // OK stays off until MAIL.TXT has been fetched.
    QVERIFY(!w->cmdOK->isEnabled());
    QVERIFY(w->optProvider[1]->isChecked());
    QCOMPARE(w->fraMailadres->title(), QStringLiteral("Hier een e-maal naar sturen"));
    QCOMPARE(w->lblAdres->text(), QStringLiteral("E-mailadres:"));

    // A provider clicked holds while the window is open.
    QTest::mouseClick(w->optProvider[0], Qt::LeftButton);
    // The click is written to standaard.ini at once, before the window closes.
    QCOMPARE(provider(), QStringLiteral("0"));
    QTest::keyClick(w, Qt::Key_Escape);
    testing::flushDeletes();
    QVERIFY(!findWindow(QStringLiteral("frmZemlo10")));
    QVERIFY(m_main->isEnabled());
    // Closing with Escape puts back the provider value found at opening: 1, not the clicked 0.
    QCOMPARE(provider(), QStringLiteral("1"));
  }

  // On a full disk a provider clicked cannot be kept: text 181, the file as
  // it was; closing, which has nothing to put back, says nothing more.
  void aProviderThatCannotBeKept() {
    // The file holds provider=1 only; after the failed save it must read back byte for byte the
    // same.
    const QByteArray old("[Standaard]\r\nprovider=1\r\n");
    m_folder->write(QStringLiteral("standaard.ini"), old);
    frmZemlo10 *w = open();
    QVERIFY(w);
    {
      testing::FullDisk full;
      QVERIFY(full.isActive());
      QTest::mouseClick(w->optProvider[0], Qt::LeftButton);
      QTest::keyClick(w, Qt::Key_Escape);
      testing::flushDeletes();
    }
    // One box only: the save error at the click; the close, having no change on disk to undo,
    // raises none.
    QCOMPARE(m_boxes->boxes.size(), 1);
    QCOMPARE(m_boxes->boxes[0].text,
             QStringLiteral("Het bestand standaard.ini kan niet worden opgeslagen.\nControleer de "
                            "schijf en probeer het opnieuw."));
    QVERIFY(!findWindow(QStringLiteral("frmZemlo10")));
    QVERIFY(m_main->isEnabled());
    QCOMPARE(m_folder->read(QStringLiteral("standaard.ini")), old);
  }

  void fetchAndTestMail() {
    // A plain SMTP server with no refused recipient; failedTestMailOffersTheOtherProvider puts an
    // address in the fourth field to have it refused.
    testing::SmtpServer smtp({QStringLiteral("plain"), {}, {}, {}, true});
    QVERIFY(smtp.isRunning());
    fixture::Provider p;
    // MAIL.TXT for one provider whose port is this server's, so the test mail reaches it.
    p.port = smtp.port();
    m_https->put(kPad, fixture::mailTxtVoor({p}));
    frmZemlo10 *w = open();
    QTest::keyClicks(w->txtEMailAdres, QStringLiteral("j.jansen@club.nl"));
    QVERIFY(!w->cmdOK->isEnabled()); // nothing fetched yet

    // The download's only box is the success message, after which the download button is off and
    // OK on.
    QTest::mouseClick(w->cmdDownLoad, Qt::LeftButton);
    QCOMPARE(m_boxes->boxes.size(), 1);
    QCOMPARE(m_boxes->boxes[0].text, QStringLiteral("Download van MAIL.TXT gelukt."));
    QVERIFY(!w->cmdDownLoad->isEnabled());
    QVERIFY(w->cmdOK->isEnabled());
    // The fetched bytes are stored unchanged and read in at once: bMailTxtFout is 0 and the first
    // provider's column 2 holds the port.
    QCOMPARE(m_folder->read(QStringLiteral("MAIL.TXT")), fixture::mailTxtVoor({p}));
    QCOMPARE(bMailTxtFout, 0);
    QCOMPARE(lstProvider[0].value(2), QString::number(smtp.port()));

    // Sending adds the second box, and OK goes off again after the sent test mail.
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    QCOMPARE(m_boxes->boxes.size(), 2);
    QCOMPARE(m_boxes->boxes[1].text, QStringLiteral("De test mail is met succes verstuurd."));
    QVERIFY(!w->cmdOK->isEnabled());
    const QList<QJsonObject> berichten = smtp.messages();
    QCOMPARE(berichten.size(), 1);
    QCOMPARE(berichten[0][QStringLiteral("subject")].toString(),
             QStringLiteral("Test mail met nieuwe MAIL.TXT"));
    QCOMPARE(berichten[0][QStringLiteral("text")].toString(),
             QStringLiteral("Hallo,\n\nDit is de testmail na het downloaden van MAIL.TXT\n"));
    QCOMPARE(berichten[0][QStringLiteral("rcpt_tos")][0].toString(),
             QStringLiteral("j.jansen@club.nl"));
    // LeesIni leaves its result in sIniWaarde; the tested address was stored as the own address.
    LeesIni(QStringLiteral("standaard"), QStringLiteral("eigen e-mail adres"), sIniPad);
    QCOMPARE(sIniWaarde, QStringLiteral("j.jansen@club.nl"));
    // A change of the address makes a new test possible.
    QTest::keyClick(w->txtEMailAdres, Qt::Key_Backspace);
    QTest::keyClicks(w->txtEMailAdres, QStringLiteral("l"));
    QVERIFY(w->cmdOK->isEnabled());
  }

  // A test mail that the server took counts as sent, however the server
  // then behaves, and the window keeps painting while it goes out. The
  // address goes out in its ASCII form and is kept without a "?".
  void testMailTakenThenSilence_data() {
    QTest::addColumn<QString>("adres");
    QTest::addColumn<QString>("ontvanger");
    QTest::addColumn<QByteArray>("bewaard");
    QTest::newRow("domain in Windows-1252")
        << "kees@caf\u00e9.nl"
        << "kees@xn--caf-dma.nl" << QByteArray("kees@caf\xe9.nl");
    QTest::newRow("domain beyond Windows-1252")
        << "jan@\u0142\u00f3d\u017a.pl"
        << "jan@xn--d-uga0v4h.pl" << QByteArray("jan@xn--d-uga0v4h.pl");
  }
  void testMailTakenThenSilence() {
    QFETCH(QString, adres);
    QFETCH(QString, ontvanger);
    QFETCH(QByteArray, bewaard);
    testing::SmtpServer::Options options;
    // The server takes the message and then stalls; with the time limit at 1 the send ends soon
    // rather than waiting out 120.
    options.onData = QStringLiteral("accept-stall");
    testing::SmtpServer smtp(options);
    QVERIFY(smtp.isRunning());
    fixture::Provider p;
    p.port = smtp.port();
    m_https->put(kPad, fixture::mailTxtVoor({p}));
    platform::setMailTimeLimit(1);
    // QPointer turns null if the window is deleted, which the checks after the send rely on.
    QPointer<frmZemlo10> w = open();
    venstertest::typ(w->txtEMailAdres, adres);
    QTest::mouseClick(w->cmdDownLoad, Qt::LeftButton);
    QVERIFY(w->cmdOK->isEnabled());

    bool zandloper = false;
    QTimer tijdens;
    tijdens.setSingleShot(true);
    // The timer fires while the click on OK is still sending; it records whether an override
    // cursor is set and, only then, presses Escape, which the window must not act on.
    connect(&tijdens, &QTimer::timeout, this, [&] {
      zandloper = QGuiApplication::overrideCursor() != nullptr;
      if (w && zandloper)
        QTest::keyClick(w, Qt::Key_Escape); // dropped while the mail goes out
    });
    tijdens.start(300);
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    // Restored as soon as the send is over; cleanup restores it as well in case the slot ends
    // early.
    platform::setMailTimeLimit(120);
    QVERIFY(zandloper);
    testing::flushDeletes();
    // The window survived the Escape, and the stalled server still counts as a sent mail: the
    // second box is the success text.
    QVERIFY(w);
    QCOMPARE(m_boxes->boxes.size(), 2);
    QCOMPARE(m_boxes->boxes[1].text, QStringLiteral("De test mail is met succes verstuurd."));
    QCOMPARE(smtp.messages().size(), 1);
    QCOMPARE(smtp.messages()[0][QStringLiteral("rcpt_tos")][0].toString(), ontvanger);
    // The stored own address sits between CRLFs, in the byte form given by bewaard.
    QVERIFY(m_folder->read(QStringLiteral("standaard.ini"))
                .contains("\r\neigen e-mail adres=" + bewaard + "\r\n"));
  }

  void failedTestMailOffersTheOtherProvider() {
    testing::SmtpServer smtp(
        {QStringLiteral("plain"), {}, {}, {QStringLiteral("j.jansen@club.nl")}, true});
    fixture::Provider p;
    p.port = smtp.port();
    m_https->put(kPad, fixture::mailTxtVoor({p}));
    frmZemlo10 *w = open();
    QTest::keyClicks(w->txtEMailAdres, QStringLiteral("j.jansen@club.nl"));
    QTest::mouseClick(w->cmdDownLoad, Qt::LeftButton);
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    // Boxes: the download success, an error naming its number, then the advice to try the other
    // provider; OK stays on for another try.
    QCOMPARE(m_boxes->boxes.size(), 3);
    QVERIFY(m_boxes->boxes[1].text.startsWith(QStringLiteral("Foutnummer: ")));
    QCOMPARE(
        m_boxes->boxes[2].text,
        QStringLiteral("De test mail is NIET met succes verstuurd.\n\nProbeer de andere provider"));
    QVERIFY(w->cmdOK->isEnabled());

    // The second provider is not in the file: the refusal is no success either.
    QTest::mouseClick(w->optProvider[1], Qt::LeftButton);
    // The error code from the first attempt is cleared so the second attempt's outcome is its own.
    lMailFout = 0;
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    // With no second provider in the file a box titled Mail comes before the same failure text,
    // and the server never received a message.
    QCOMPARE(m_boxes->boxes.size(), 5);
    QCOMPARE(m_boxes->boxes[3].title, QStringLiteral("Mail"));
    QCOMPARE(
        m_boxes->boxes[4].text,
        QStringLiteral("De test mail is NIET met succes verstuurd.\n\nProbeer de andere provider"));
    QVERIFY(smtp.messages().isEmpty());
  }

  // Three ways a fetch can fail: a 404, a body that is not a valid MAIL.TXT, and an empty body.
  void aFailedFetchKeepsTheOldFile_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("not found") << 404 << QByteArray();
    QTest::newRow("damaged file") << 200 << QByteArray("123456789\r\n");
    QTest::newRow("empty file") << 200 << QByteArray();
  }
  void aFailedFetchKeepsTheOldFile() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    // A good MAIL.TXT is already in place and read in, so the slot can see it survive the failed
    // fetch.
    const QByteArray oud = fixture::mailTxtVoor({fixture::Provider()});
    m_folder->write(QStringLiteral("MAIL.TXT"), oud);
    QCOMPARE(LeesMailTxtBestand(), 0);
    // A 200 row serves the body; other rows make the server answer with that status.
    if (status == 200)
      m_https->put(kPad, body);
    else
      m_https->fail(kPad, status);
    frmZemlo10 *w = open();
    QTest::keyClicks(w->txtEMailAdres, QStringLiteral("j@club.nl"));
    QTest::mouseClick(w->cmdDownLoad, Qt::LeftButton);
    QCOMPARE(m_boxes->boxes.size(), 1);
    QCOMPARE(
        m_boxes->boxes[0].text,
        QStringLiteral("Heb MAIL.TXT niet kunnen downloaden.\nprobeer het later nog een keer."));
    // The download button stays on for another try and OK stays off.
    QVERIFY(w->cmdDownLoad->isEnabled());
    QVERIFY(!w->cmdOK->isEnabled());
    QCOMPARE(m_folder->read(QStringLiteral("MAIL.TXT")), oud);
    QCOMPARE(bMailTxtFout, 0);
    // No partial download is left under this name beside the kept file.
    QVERIFY(!m_folder->exists(QStringLiteral(".MAIL.TXT.download")));
  }

  // Each row types an address one key at a time and gives whether OK ends on, the last box
  // expected, and how many boxes the typing raised.
  void addressRules_data() {
    QTest::addColumn<QString>("adres");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("melding");
    QTest::addColumn<int>("keren"); // boxes while the address is typed
    QTest::newRow("dot before @") << "j.jansen@club.nl" << true << "" << 0;
    // These come again at every change while the fault stands.
    QTest::newRow("second @") << "a@b@c.nl" << false
                              << "Geen geldig emailadres.\nVerwijder \u00e9\u00e9n < @ >" << 5;
    QTest::newRow("two dots") << "a..b@c.nl" << false
                              << "Geen geldig emailadres.\nVerwijder \u00e9\u00e9n < . >" << 7;
    // The characters < > # % ; raise no box, and the address ends with OK on.
    QTest::newRow("refused keys") << "a<>#%;@c.nl" << true << "" << 0;
    // This one once, not again at every key typed after the letter.
    QTest::newRow("accent before @")
        << "zo\u00eb@c.nl" << false
        << "Geen geldig emailadres.\nV\u00f3\u00f3r de @ kan een e-mailadres alleen letters "
           "zonder accent, cijfers en tekens als . - _ bevatten."
        << 1;
  }
  void addressRules() {
    QFETCH(QString, adres);
    QFETCH(bool, ok);
    QFETCH(QString, melding);
    QFETCH(int, keren);
    // MAIL.TXT must be fetched first, since OK is never on before that; its success box is cleared
    // so only the typing's boxes count.
    m_https->put(kPad, fixture::mailTxtVoor({fixture::Provider()}));
    frmZemlo10 *w = open();
    QTest::mouseClick(w->cmdDownLoad, Qt::LeftButton);
    m_boxes->boxes.clear();
    venstertest::typ(w->txtEMailAdres, adres);
    QCOMPARE(m_boxes->boxes.size(), keren);
    // When no box is expected the list must stay empty after Return, which a send would break.
    QTest::keyClick(w->txtEMailAdres, Qt::Key_Return); // never sends
    QCOMPARE(w->cmdOK->isEnabled(), ok);
    if (melding.isEmpty()) {
      QVERIFY(m_boxes->boxes.isEmpty());
    } else {
      QVERIFY(!m_boxes->boxes.isEmpty());
      QCOMPARE(m_boxes->boxes.last().text, melding);
    }
  }

  // A control character pasted in is named once, as a refused key would be,
  // and OK stays off until it is gone.
  void aControlCharacterPasted() {
    m_https->put(kPad, fixture::mailTxtVoor({fixture::Provider()}));
    frmZemlo10 *w = open();
    QTest::mouseClick(w->cmdDownLoad, Qt::LeftButton);
    m_boxes->boxes.clear();
    w->txtEMailAdres->setFocus();
    // The clipboard text ends in a tab and is pasted with Ctrl+V into the focused field.
    QApplication::clipboard()->setText(QStringLiteral("j@club.nl\t"));
    QTest::keyClick(w->txtEMailAdres, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_boxes->boxes.size(), 1);
    QCOMPARE(m_boxes->boxes[0].text,
             QStringLiteral("Geen geldig emailadres.\nVerwijder \u00e9\u00e9n < U+0009 >"));
    QVERIFY(!w->cmdOK->isEnabled());
    // Typing x at the start while the tab remains raises no further box and OK stays off.
    QTest::keyClick(w->txtEMailAdres, Qt::Key_Home);
    QTest::keyClick(w->txtEMailAdres, Qt::Key_X);
    QCOMPARE(m_boxes->boxes.size(), 1);
    QVERIFY(!w->cmdOK->isEnabled());
    QTest::keyClick(w->txtEMailAdres, Qt::Key_End);
    QTest::keyClick(w->txtEMailAdres, Qt::Key_Backspace);
    QCOMPARE(w->txtEMailAdres->text(), QStringLiteral("xj@club.nl"));
    QVERIFY(w->cmdOK->isEnabled());
    QCOMPARE(m_boxes->boxes.size(), 1);
  }

  void englishWindow() {
    // iTaal 11 gives the English captions.
    iTaal = 11;
    frmZemlo10 *w = open();
    QCOMPARE(w->cmdOK->text(), QStringLiteral("Send"));
    QCOMPARE(w->fraMailadres->title(), QStringLiteral("Send an e-mail to it"));
    QCOMPARE(w->optProvider[1]->text(), QStringLiteral("Provider 2"));
  }

private:
  // Opens the window as a person would, through the main window's MAIL.TXT button, and finds it by
  // name; a window that did not open yields null.
  frmZemlo10 *open() {
    QTest::mouseClick(m_main->cmdMAILTXT, Qt::LeftButton);
    return qobject_cast<frmZemlo10 *>(findWindow(QStringLiteral("frmZemlo10")));
  }

  // Reads the provider key from the Standaard section of this slot's standaard.ini.
  QString provider() const {
    return platform::readProfileString(QStringLiteral("Standaard"), QStringLiteral("provider"),
                                       sIniPad);
  }

  // Lives for the whole class; init enables it again before each slot.
  frmZemlo01 *m_main = nullptr;
  std::unique_ptr<testing::HttpsServer> m_https;
  std::unique_ptr<testing::ProgramFolder> m_folder;
  std::unique_ptr<platform::RecordingAnswerer> m_boxes;
};

#include "mailsettingsfile_test.moc"
ZEMLO_TEST_CLASS(TestMailSettingsFile)
