// The schema download window against a loopback HTTPS server.
#include "common/httpsserver.h"
#include "common/testsupport.h"
#include "common/vensters.h"
#include "frame/bas_zemlo.h"
#include "frame/frmzemlo01.h"
#include "frame/windows.h"
#include "platform/download.h"
#include "platform/messagebox.h"
#include "preparation/frmzemlo12.h"
#include "preparation/schema.h"
#include "preparation/schemalijst.h"
#include "preparation/windows.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using platform::BoxKind;

namespace {

// Runs the schema download window end to end against a loopback HTTPS server. Each test serves a
// list file and schema files, opens the window by clicking the main window's schema button, then
// works the spinner, the list, the select-all box and the download button the way a user would.
// The assertions check three things: the requests the server saw, counted from m_seen by
// newRequests; the files written under schema/10 or schema/11 of a fresh program folder; and the
// message boxes recorded by m_boxes. init must run before open, because it makes both language
// folders and skips earlier requests.
const QString kLijst = QStringLiteral("/ZEMLO/Lijst met speelschemas.txt");
// A well-formed two-round schema with CR LF line ends, served as a good download and chopped to
// make a cut-short one.
const QByteArray kSchema = "Howell\r\n1\t1- 2 (1-4)\t3- 4 (5-8)\r\n2\t1- 3 (5-8)\t2- 4 (1-4)\r\n";

// For example, "S1" gives "/ZEMLO/Schema/S1.txt"; makerSchemasFetched undoes this with mid(14) and
// chopped(4).
QString schemaPad(const QString &name) {
  return QStringLiteral("/ZEMLO/Schema/") + name + QStringLiteral(".txt");
}

} // namespace

class TestFrmZemlo12 : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void cleanupTestCase();
  void init();
  void cleanup();
  void listAndSpinner();
  void selectionEnablesDownload();
  void threeOfFiveFetched();
  void unusableDownloadsKeepOldFile();
  void listNotFetched_data();
  void listNotFetched();
  void makerSchemasFetched_data();
  void makerSchemasFetched();

private:
  frmZemlo12 *open(int taal = 10);
  QStringList items() const;
  QStringList newRequests();

  // Built once in initTestCase and shared by every test. init re-enables it because an open
  // download window disables it.
  frmZemlo01 *m_main = nullptr;
  std::unique_ptr<testing::HttpsServer> m_server;
  std::unique_ptr<testing::ProgramFolder> m_folder;
  std::unique_ptr<platform::RecordingAnswerer> m_boxes;
  // A QPointer, so it reads null once the window has been deleted after closing; tests check this
  // after flushDeletes.
  QPointer<frmZemlo12> m_win;
  // The count of server requests already looked at; newRequests returns only the ones after it.
  qsizetype m_seen = 0;
};

void TestFrmZemlo12::initTestCase() {
  registerFrameWindows();
  registerPreparationWindows();
  {
    // This folder exists only while the main window is created; each test gets its own folder in
    // init.
    testing::ProgramFolder folder;
    m_main = qobject_cast<frmZemlo01 *>(showWindow(QStringLiteral("frmZemlo01")));
  }
  QVERIFY(m_main);
  m_server = std::make_unique<testing::HttpsServer>();
  QVERIFY(m_server->isRunning());
}

// Only the server lives across tests, so it is the only thing released here.
void TestFrmZemlo12::cleanupTestCase() { m_server.reset(); }

void TestFrmZemlo12::init() {
  m_folder = std::make_unique<testing::ProgramFolder>();
  m_boxes = std::make_unique<platform::RecordingAnswerer>();
  m_main->setEnabled(true);
  // Both language folders exist before each test, so a test can check that the folder of the other
  // language stays empty.
  QDir().mkpath(m_folder->path("schema/10"));
  QDir().mkpath(m_folder->path("schema/11"));
  // Requests made by earlier tests are skipped, so newRequests sees only this test's requests.
  m_seen = m_server->requests().size();
}

void TestFrmZemlo12::cleanup() {
  // Tests that leave the window open (the download tests) have it deleted here, before its folder
  // goes.
  if (m_win)
    delete m_win.data();
  // Runs the pending deferred deletions before the folder and the recorder are released.
  testing::flushDeletes();
  m_boxes.reset();
  m_folder.reset();
}

// The language goes into BAS_Zemlo::iTaal before the click, so the window is built with it; 10
// gives the Dutch texts and 11 the English ones, as the titles show. It returns null when no such
// window is found, which QVERIFY(open()) catches.
frmZemlo12 *TestFrmZemlo12::open(int taal) {
  BAS_Zemlo::iTaal = taal;
  m_main->cmdSchema->click();
  m_win = qobject_cast<frmZemlo12 *>(findWindow(QStringLiteral("frmZemlo12")));
  return m_win;
}

QStringList TestFrmZemlo12::items() const {
  QStringList out;
  for (int i = 0; i < m_win->lstOpInternet->count(); ++i)
    out.append(m_win->lstOpInternet->item(i)->text());
  return out;
}

// For example, with five requests in all and m_seen at 2, it returns the last three and sets
// m_seen to 5.
QStringList TestFrmZemlo12::newRequests() {
  const QStringList all = m_server->requests();
  const QStringList fresh = all.mid(m_seen);
  m_seen = all.size();
  return fresh;
}

void TestFrmZemlo12::listAndSpinner() {
  // Lines before the first "======" header, blank lines and the "../../../taal" line are not
  // listed. Headers with extra spaces, such as "======   06    paren", still form a group shown as
  // "06".
  m_server->put(kLijst, "08 before any group\r\n"
                        "====== 08  paren\r\n"
                        "08 paren 06 ronden Howell\r\n"
                        "\r\n"
                        "../../../taal\r\n"
                        "08 paren 07 ronden Mitchell\r\n"
                        "====== 10 paren\r\n"
                        "10 paren 09 ronden Howell\r\n"
                        "======   06    paren\r\n"
                        "06 paren 05 ronden Howell\r\n");
  // The old local copy is replaced by the fetched list, as the check on its first bytes shows.
  m_folder->write("Lijst met speelschemas.txt", "old copy\r\n");
  QVERIFY(open());
  QCOMPARE(newRequests(), QStringList({kLijst}));
  // The main window is disabled while the download window is open, and enabled again once it
  // closes.
  QVERIFY(m_main->isEnabled() == false);
  QVERIFY(m_win->isEnabled());
  QCOMPARE(m_win->windowTitle(), QStringLiteral("Download speelschema's"));
  QCOMPARE(m_win->lblInfo[0]->text(), QStringLiteral("Download speelschema's van: "));
  QCOMPARE(m_win->lblInfo[1]->text(), QStringLiteral("paren"));
  QVERIFY(m_folder->read("Lijst met speelschemas.txt").startsWith("08 before"));
  // The smallest pair count first; the up arrow goes to the next larger one.
  QCOMPARE(m_win->txtSchema->text(), QStringLiteral("06"));
  QCOMPARE(items(), QStringList({"06 paren 05 ronden Howell"}));
  QCOMPARE(m_win->fraSchema->title(), QStringLiteral("Speelschema's"));
  QCOMPARE(m_win->chkSelecteer->text(), QStringLiteral("Selecteer alles"));
  QVERIFY(!m_win->cmdDownLoad->isEnabled());
  // A Sub step goes to the next larger count and wraps from 10 back to 06; an Add step goes the
  // other way, from 06 to 10.
  m_win->vscrSchema->triggerAction(QAbstractSlider::SliderSingleStepSub);
  QCOMPARE(m_win->txtSchema->text(), QStringLiteral("08"));
  QCOMPARE(items(), QStringList({"08 paren 06 ronden Howell", "08 paren 07 ronden Mitchell"}));
  // Once the spinner has moved, the frame title carries the item count, e.g. "(2)" for the two 08
  // schemas.
  QCOMPARE(m_win->fraSchema->title(), QStringLiteral("Speelschema's (2)"));
  m_win->vscrSchema->triggerAction(QAbstractSlider::SliderSingleStepSub);
  QCOMPARE(m_win->txtSchema->text(), QStringLiteral("10"));
  m_win->vscrSchema->triggerAction(QAbstractSlider::SliderSingleStepSub);
  QCOMPARE(m_win->txtSchema->text(), QStringLiteral("06"));
  m_win->vscrSchema->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  QCOMPARE(m_win->txtSchema->text(), QStringLiteral("10"));
  QCOMPARE(m_win->fraSchema->title(), QStringLiteral("Speelschema's (1)"));
  // Escape closes the window and the main window takes over again.
  QTest::keyClick(m_win->lstOpInternet, Qt::Key_Escape);
  testing::flushDeletes();
  QVERIFY(!m_win);
  QVERIFY(m_main->isEnabled());
}

void TestFrmZemlo12::selectionEnablesDownload() {
  // A single group holds three items; language 11 gives the English texts checked below.
  m_server->put(kLijst, "====== 8 paren\r\nA\r\nB\r\nC\r\n");
  QVERIFY(open(11));
  QCOMPARE(m_win->windowTitle(), QStringLiteral("Download play schemes"));
  QCOMPARE(items(), QStringList({"A", "B", "C"}));
  auto *list = m_win->lstOpInternet;
  auto clickRow = [list](int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  };
  clickRow(1);
  QVERIFY(m_win->cmdDownLoad->isEnabled());
  QCOMPARE(m_win->chkSelecteer->text(), QStringLiteral("De-select all"));
  // A second click on the same row deselects it, and with nothing selected the download button
  // turns off.
  clickRow(1);
  QVERIFY(!m_win->cmdDownLoad->isEnabled());
  // The check box still offers to deselect; that leaves nothing selected.
  QTest::mouseClick(m_win->chkSelecteer, Qt::LeftButton, {}, QPoint(8, 12));
  QCOMPARE(m_win->chkSelecteer->text(), QStringLiteral("Select all"));
  QVERIFY(!m_win->cmdDownLoad->isEnabled());
  QTest::mouseClick(m_win->chkSelecteer, Qt::LeftButton, {}, QPoint(8, 12));
  // Select all selects every row, here three, and that enables the download button.
  QCOMPARE(list->selectedItems().size(), 3);
  QVERIFY(m_win->cmdDownLoad->isEnabled());
  QCOMPARE(m_win->chkSelecteer->text(), QStringLiteral("De-select all"));
  QTest::mouseClick(m_win->chkSelecteer, Qt::LeftButton, {}, QPoint(8, 12));
  QCOMPARE(list->selectedItems().size(), 0);
  QVERIFY(!m_win->cmdDownLoad->isEnabled());
  QCOMPARE(m_win->chkSelecteer->text(), QStringLiteral("Select all"));
  QTest::mouseClick(m_win->cmdTerug, Qt::LeftButton);
  testing::flushDeletes();
  QVERIFY(!m_win);
}

void TestFrmZemlo12::threeOfFiveFetched() {
  const QString s3 = QStringLiteral("08 Paren 02 Ronden S3");
  const QString s4 = QStringLiteral("08 Paren 02 Ronden deelt S4");
  // The names contain "Paren", "Ronden" and "deelt" so the list can show them in English; S2 has
  // no file on the server.
  m_server->put(kLijst, "====== 08 paren\r\nS1\r\nS2\r\n" + s3.toLatin1() + "\r\n" + s4.toLatin1() +
                            "\r\nS5\r\n");
  for (const QString &name : {QStringLiteral("S1"), s3, s4, QStringLiteral("S5")})
    m_server->put(schemaPad(name), kSchema);
  // S4 is listed and served but answers 404, so its old local file must survive.
  m_server->fail(schemaPad(s4), 404);
  m_folder->write("schema/11/08 Pairs 02 Rounds shares S4.txt", "old S4\r\n1\t1- 2 (1-4)\r\n");
  // Under English downloads go to the English folder, where its windows look,
  // and the list names each schema as it is saved there.
  QVERIFY(open(11));
  // This drops the list request, so the next call returns only the schema fetches.
  newRequests();
  QCOMPARE(items(), QStringList({"S1", "S2", "08 Pairs 02 Rounds S3",
                                 "08 Pairs 02 Rounds shares S4", "S5"}));
  auto *list = m_win->lstOpInternet;
  for (int row : {0, 2, 3})
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  QTest::mouseClick(m_win->cmdDownLoad, Qt::LeftButton);
  // Fetches ask for the server (Dutch) names, in row order, even though the list shows English
  // ones.
  QCOMPARE(newRequests(), QStringList({schemaPad("S1"), schemaPad(s3), schemaPad(s4)}));
  QCOMPARE(m_folder->read("schema/11/S1.txt"), kSchema);
  QCOMPARE(m_folder->read("schema/11/08 Pairs 02 Rounds S3.txt"), kSchema);
  QCOMPARE(m_folder->read("schema/11/08 Pairs 02 Rounds shares S4.txt"),
           QByteArray("old S4\r\n1\t1- 2 (1-4)\r\n"));
  QVERIFY(!m_folder->exists("schema/10/S1.txt"));
  // Three files: S1, S3 and the untouched old S4.
  QCOMPARE(QDir(m_folder->path("schema/11")).entryList(QDir::Files | QDir::Hidden).size(), 3);
  QVERIFY(QDir(m_folder->path("schema/10")).isEmpty());
  QCOMPARE(m_boxes->boxes.size(), 1);
  QCOMPARE(m_boxes->boxes[0].kind, BoxKind::Information);
  QCOMPARE(m_boxes->boxes[0].text,
           QStringLiteral("Haven't been able to download the Play scheme 08 Pairs 02 Rounds "
                          "shares S4.\nTry again."));
  // Fetched rows are deselected and the failed one stays selected, so a second press retries only
  // that one.
  QVERIFY(!list->item(0)->isSelected());
  QVERIFY(!list->item(2)->isSelected());
  QVERIFY(list->item(3)->isSelected());
  QVERIFY(m_win->cmdDownLoad->isEnabled()); // for a second try
}

void TestFrmZemlo12::unusableDownloadsKeepOldFile() {
  // Four of the five schemas are unusable: an HTML page, an empty file, one cut short, and one
  // whose rounds do not match its name. Only Z is whole.
  m_server->put(kLijst, "====== 08 paren\r\nPagina\r\nLeeg\r\n08 paren 02 ronden Afgebroken\r\n"
                        "08 paren 03 ronden Kort\r\n08 Paren 02 Ronden Z\r\n");
  m_server->put(schemaPad("Pagina"), "<html><body>Welkom</body></html>\r\n");
  m_server->put(schemaPad("Leeg"), "");
  // Cut short: the last line has no CR LF.
  m_server->put(schemaPad("08 paren 02 ronden Afgebroken"), kSchema.chopped(2));
  // Two rounds where the name gives three.
  m_server->put(schemaPad("08 paren 03 ronden Kort"), kSchema);
  m_server->put(schemaPad("08 Paren 02 Ronden Z"), kSchema);
  // Local copies of Pagina and Afgebroken must outlive their bad downloads.
  m_folder->write("schema/10/Pagina.txt", kSchema);
  m_folder->write("schema/10/08 paren 02 ronden Afgebroken.txt", kSchema);
  // A whole schema replaces the file of its name in any case: no twin.
  m_folder->write("schema/10/08 Paren 02 Ronden Z.TXT", "old\r\n");
  QVERIFY(open());
  QTest::mouseClick(m_win->chkSelecteer, Qt::LeftButton, {}, QPoint(8, 12));
  QTest::mouseClick(m_win->cmdDownLoad, Qt::LeftButton);
  // One box for each unusable schema, in list order, so index 2 is Afgebroken.
  QCOMPARE(m_boxes->boxes.size(), 4);
  QCOMPARE(
      m_boxes->boxes[2].text,
      QStringLiteral("Heb het speelschema 08 paren 02 ronden Afgebroken niet kunnen downloaden.\n"
                     "Probeer het strakjes nog een keer."));
  QCOMPARE(m_folder->read("schema/10/Pagina.txt"), kSchema);
  QVERIFY(!m_folder->exists("schema/10/Leeg.txt"));
  QCOMPARE(m_folder->read("schema/10/08 paren 02 ronden Afgebroken.txt"), kSchema);
  QVERIFY(!m_folder->exists("schema/10/08 paren 03 ronden Kort.txt"));
  // Z's new bytes went into the existing ".TXT" file, and the sorted listing below shows no second
  // file was made.
  QCOMPARE(m_folder->read("schema/10/08 Paren 02 Ronden Z.TXT"), kSchema);
  QStringList files = QDir(m_folder->path("schema/10")).entryList(QDir::Files | QDir::Hidden);
  files.sort();
  QCOMPARE(files, QStringList({"08 Paren 02 Ronden Z.TXT", "08 paren 02 ronden Afgebroken.txt",
                               "Pagina.txt"}));
  // The four failures stay selected; only Z was deselected.
  QCOMPARE(m_win->lstOpInternet->selectedItems().size(), 4);
}

void TestFrmZemlo12::listNotFetched_data() {
  QTest::addColumn<bool>("serverThere");
  // One row gets a 404 from the server; the other row has nothing listening on port 1.
  QTest::newRow("404") << true;
  QTest::newRow("no server") << false;
}

void TestFrmZemlo12::listNotFetched() {
  QFETCH(bool, serverThere);
  m_server->fail(kLijst, 404);
  m_folder->write("Lijst met speelschemas.txt", "====== 08 paren\r\nOud\r\n");
  if (!serverThere)
    platform::setServerBaseUrl(QStringLiteral("https://127.0.0.1:1"));
  QVERIFY(open());
  // Restored straight after open, so later rows and tests reach the loopback server again.
  platform::setServerBaseUrl(m_server->baseUrl());
  QCOMPARE(m_boxes->boxes.size(), 1);
  QCOMPARE(m_boxes->boxes[0].title, QStringLiteral("Download speelschema's"));
  QVERIFY(m_boxes->boxes[0].text.startsWith(
      QStringLiteral("Kan de update van Zemlo nu niet downloaden.\n")));
  QVERIFY(m_win->isEnabled());
  QCOMPARE(m_win->lstOpInternet->count(), 0);
  QVERIFY(!m_win->cmdDownLoad->isEnabled());
  // The window is laid out all the same: the words, the box and the spinner
  // on one line, side by side.
  QCOMPARE(m_win->lblInfo[0]->text(), QStringLiteral("Download speelschema's van: "));
  QVERIFY(m_win->lblInfo[0]->geometry().right() < m_win->txtSchema->x());
  QVERIFY(m_win->txtSchema->geometry().right() < m_win->vscrSchema->x());
  QVERIFY(m_win->vscrSchema->geometry().right() < m_win->lblInfo[1]->x());
  // Only Back does anything useful: the spinner has nothing to show.
  m_win->vscrSchema->triggerAction(QAbstractSlider::SliderSingleStepSub);
  QCOMPARE(m_win->lstOpInternet->count(), 0);
  QTest::mouseClick(m_win->cmdTerug, Qt::LeftButton);
  testing::flushDeletes();
  QVERIFY(!m_win);
  QVERIFY(m_main->isEnabled());
}

void TestFrmZemlo12::makerSchemasFetched_data() {
  QTest::addColumn<int>("taal");
  QTest::newRow("nl") << 10;
  QTest::newRow("en") << 11;
}

// The maker's folder served as it stands: the window lists every schema under
// its number of pairs and fetches them all into the folder of the language,
// under that language's words, where the preparation window finds them.
void TestFrmZemlo12::makerSchemasFetched() {
  QFETCH(int, taal);
  // Every file under the maker folder is served at its path relative to that folder; schema files
  // are also remembered by name.
  const QString maker = QStringLiteral(ZEMLO_MAKER_SERVER);
  QDirIterator it(maker, QDir::Files, QDirIterator::Subdirectories);
  QMap<QString, QByteArray> served; // schema name: its bytes
  while (it.hasNext()) {
    const QString file = it.next();
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString path = file.mid(maker.size());
    const QByteArray bytes = f.readAll();
    m_server->put(path, bytes);
    // 14 is the length of "/ZEMLO/Schema/", and chopped(4) drops ".txt".
    if (path.startsWith(QStringLiteral("/ZEMLO/Schema/")))
      served.insert(path.mid(14).chopped(4), bytes);
  }
  // Guards against an empty or missing maker folder, which would make every later check pass
  // trivially.
  QVERIFY(served.size() > 50);
  QVERIFY(open(taal));
  QCOMPARE(m_win->txtSchema->text(), QStringLiteral("04"));
  QStringList counts;
  QStringList listed;
  // Twelve groups, 04 to 26. Each pass selects all, downloads, expects nothing left selected,
  // clicks the box once more, then steps to the next larger count; the twelfth step wraps back to
  // 04.
  for (int i = 0; i < 12; ++i) {
    counts.append(m_win->txtSchema->text());
    listed.append(items());
    QTest::mouseClick(m_win->chkSelecteer, Qt::LeftButton, {}, QPoint(8, 12));
    QTest::mouseClick(m_win->cmdDownLoad, Qt::LeftButton);
    QCOMPARE(m_win->lstOpInternet->selectedItems().size(), 0); // every one fetched
    QTest::mouseClick(m_win->chkSelecteer, Qt::LeftButton, {}, QPoint(8, 12));
    m_win->vscrSchema->triggerAction(QAbstractSlider::SliderSingleStepSub);
  }
  QCOMPARE(counts,
           QStringList({"04", "06", "08", "10", "12", "14", "16", "18", "20", "22", "24", "26"}));
  QCOMPARE(m_win->txtSchema->text(), QStringLiteral("04"));
  // No box at all means every served schema downloaded cleanly in both languages.
  QCOMPARE(m_boxes->boxes.size(), 0);
  const QString folder = taal == 10 ? QStringLiteral("schema/10") : QStringLiteral("schema/11");
  const QString other = taal == 10 ? QStringLiteral("schema/11") : QStringLiteral("schema/10");
  QCOMPARE(QDir(m_folder->path(folder)).entryList(QDir::Files | QDir::Hidden).size(),
           served.size());
  QVERIFY(QDir(m_folder->path(other)).isEmpty());
  // Listed under the names they are saved with.
  QStringList saved = QDir(m_folder->path(folder)).entryList(QDir::Files);
  for (QString &name : saved)
    name.chop(4);
  saved.sort();
  listed.sort();
  QCOMPARE(listed, saved);
  for (auto s = served.cbegin(); s != served.cend(); ++s) {
    // Under English the expected local name swaps the Dutch words the same way the window does,
    // e.g. " OW-sprong" becomes " EW-jump".
    QString local = s.key();
    if (taal == 11)
      local.replace(QStringLiteral(" Paren "), QStringLiteral(" Pairs "))
          .replace(QStringLiteral(" Ronden"), QStringLiteral(" Rounds"))
          .replace(QStringLiteral(" deelt"), QStringLiteral(" shares"))
          .replace(QStringLiteral(" OW-sprong"), QStringLiteral(" EW-jump"));
    QCOMPARE(m_folder->read(folder + u'/' + local + QStringLiteral(".txt")), s.value());
    // The pair and round counts come from the server name, e.g. "08 Paren 06 Ronden Howell" gives
    // left(2) "08" and mid(9,2) "06". The preparation side must offer the local name for those
    // counts.
    QVERIFY2(preparation::PassendeSchemas(s.key().left(2).toInt(), s.key().mid(9, 2).toInt())
                 .contains(local),
             qPrintable(local));
  }
  // Seven pairs: eight with the sit-out pair, six rounds.
  QVERIFY(preparation::PassendeSchemas(8, 6).contains(
      taal == 10 ? QStringLiteral("08 Paren 06 Ronden Howell")
                 : QStringLiteral("08 Pairs 06 Rounds Howell")));
}

#include "schema_download_test.moc"
ZEMLO_TEST_CLASS(TestFrmZemlo12)
