// The preparation window driven as the director uses it.
#include "common/testsupport.h"
#include "common/vensters.h"
#include "frame/bas_zemlo.h"
#include "frame/frmzemlo01.h"
#include "frame/windows.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "preparation/frmzemlo04.h"
#include "preparation/windows.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

using platform::BoxKind;

namespace {

// A stand-in for an entry window: it only hands back to its opener.
class NepInvoer : public ZemloWindow {
public:
  // Adds nothing to ZemloWindow but its name, so a test that registers it under frmZemlo06 or
  // frmZemlo07 can tell from findWindow which entry window the preparation window opened, and can
  // hand back with closeWindow.
  explicit NepInvoer(const QString &name) : ZemloWindow(name) {}
};

// Seven lines of two '+'-joined entries each, every line ending in CRLF. The tests expect it to
// show 8 pairs with pair 8 sitting out: an odd count of lines is rounded up to an even count, and
// the pair that is not listed sits out.
const QByteArray kZevenParen = "1| a+2| b\r\n3| c+4| d\r\n5| e+6| f\r\n7| g+8| h\r\n"
                               "9| i+10| j\r\n11| k+12| l\r\n13| m+14| n\r\n";

// A mouse click on a spinner's up arrow (at its top) or down arrow.
void klikPijl(QScrollBar *spinner, bool omhoog) {
  // Points 3 pixels below the top or 4 above the bottom, at mid-width, where a vertical scroll
  // bar's arrow buttons lie. Unlike triggerAction this goes through real mouse events, so a
  // disabled spinner ignores it, which spinnersStandBesideAResultsFile relies on.
  QTest::mouseClick(spinner, Qt::LeftButton, {},
                    QPoint(spinner->width() / 2, omhoog ? 3 : spinner->height() - 4));
}

} // namespace

// Each test reaches frmZemlo04 through the main window's button, with a fresh program folder and a
// fresh recording answerer. It reads the window's state through the controls' object names and the
// globals in BAS_Zemlo.
class TestFrmZemlo04 : public QObject {
  Q_OBJECT
private slots:
  // Qt Test runs initTestCase once, init and cleanup around each test, and each *_data slot first,
  // to fill the rows its test is then run once for.
  void initTestCase();
  void init();
  void cleanup();
  void groupShowsPairs_data();
  void groupShowsPairs();
  void spinnersWrapAndListSchemas();
  void makerSchemasReadWhole_data();
  void makerSchemasReadWhole();
  void startWritesBothFiles_data();
  void startWritesBothFiles();
  void earlierResultsFileLocksChoices();
  void spinnersStandBesideAResultsFile();
  void refusals_data();
  void refusals();
  void damagedResultsFileCanBeDeleted_data();
  void damagedResultsFileCanBeDeleted();
  void refusedGroupKeepsNames();
  void unreadableFileIsNamed_data();
  void unreadableFileIsNamed();
  void aFailedDeletionIsSaid_data();
  void aFailedDeletionIsSaid();
  void deleteGroupAsksFirst();
  void deleteResultsFileClearsChoices();
  void escapeOpensEntryOnlyWhenStartCould();
  void escapeNeedsReadableSchema_data();
  void escapeNeedsReadableSchema();
  void closeBoxActsAsEscape();
  void startFileChoosesWayOfEntry();
  void unusableSchemaAtStart_data();
  void unusableSchemaAtStart();
  void groupCheckedAtStart_data();
  void groupCheckedAtStart();
  void startThatCannotWriteStays();
  void startOnAFullDisk();
  void aTitleThatCannotTakeTheNewDate();
  void fileNamesInAnyCase();
  void startKeepsResultsFileInAnyCase();
  void schemaInAnyCase();

private:
  void setUpFolder(int taal);
  frmZemlo04 *open();
  void click(QListWidget *list, const QString &text);
  // Looks a control up by object name in the open preparation window. A missing control, or no
  // open window, stops the whole run with qFatal instead of handing back a null that the next call
  // would dereference.
  template <typename T> T *get(const char *name) {
    T *w = m_prep ? m_prep->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    if (!w)
      qFatal("no control %s", name);
    return w;
  }
  QStringList items(QListWidget *list);

  // Made once in initTestCase and kept for the whole run; tests that leave the preparation window
  // check that it is enabled again.
  frmZemlo01 *m_main = nullptr;
  // New in init, and dropped in cleanup only after the windows have been deleted, so no window
  // outlives the folder it was opened on.
  std::unique_ptr<testing::ProgramFolder> m_folder;
  // Records each message box with its kind, title and text. Tests fill answers beforehand, true
  // for yes, to reply to a Question box. It is new for each test, so the box count starts from
  // zero.
  std::unique_ptr<platform::RecordingAnswerer> m_boxes;
  // A QPointer, so it turns null once the window is deleted; after flushDeletes, !m_prep tells the
  // test that the window closed.
  QPointer<frmZemlo04> m_prep;
};

void TestFrmZemlo04::initTestCase() {
  registerFrameWindows();
  registerPreparationWindows();
  // Lives only while the main window is made and shown, and goes when initTestCase returns; each
  // test gets its own folder in init.
  testing::ProgramFolder folder;
  // qobject_cast gives null when the window shown is not a frmZemlo01, and the QVERIFY then stops
  // the run before any test uses m_main.
  m_main = qobject_cast<frmZemlo01 *>(showWindow(QStringLiteral("frmZemlo01")));
  QVERIFY(m_main);
}

void TestFrmZemlo04::init() {
  m_folder = std::make_unique<testing::ProgramFolder>();
  m_boxes = std::make_unique<platform::RecordingAnswerer>();
  // Tests that go back to the main window assert that it is enabled; setting it here starts every
  // test from the same state, whatever the last test left.
  m_main->setEnabled(true);
}

void TestFrmZemlo04::cleanup() {
  // Any entry window a test left open is deleted and its factory cleared, so a registration from
  // one test cannot open a window in the next.
  for (const char *name : {"frmZemlo06", "frmZemlo07"}) {
    if (ZemloWindow *w = findWindow(QString::fromLatin1(name)))
      delete w;
    registerWindow(QString::fromLatin1(name), nullptr);
  }
  // A preparation window that a test left open is deleted here; one that closed itself has already
  // nulled m_prep.
  if (m_prep)
    delete m_prep.data();
  // Deferred deletions run before the answerer and the folder go, so no window that is scheduled
  // for deletion outlives them.
  testing::flushDeletes();
  m_boxes.reset();
  m_folder.reset();
}

void TestFrmZemlo04::setUpFolder(int taal) {
  // A global. 10 gives the Dutch texts and the schema/10 folder, 11 the English texts and
  // schema/11, as the tests' expected texts show.
  BAS_Zemlo::iTaal = taal;
  // Every folder that either language needs, so a test only writes files; the result of mkpath is
  // not checked here.
  for (const char *f : {"groepen", "invoer", "schema/10", "schema/11"})
    QDir().mkpath(m_folder->path(QString::fromLatin1(f)));
}

frmZemlo04 *TestFrmZemlo04::open() {
  // The window is opened as the director would open it, by clicking the main window's button, and
  // is then looked up by its registered name.
  m_main->cmdInVoerScores->click();
  m_prep = qobject_cast<frmZemlo04 *>(findWindow(QStringLiteral("frmZemlo04")));
  // Waits until the window is on screen, because mouse clicks on its controls land only then; the
  // helper gives null when the window never opened or never showed.
  if (m_prep && !QTest::qWaitForWindowExposed(m_prep))
    return nullptr;
  return m_prep;
}

void TestFrmZemlo04::click(QListWidget *list, const QString &text) {
  // Exact match only: the lists show names without their extension, so the text must be given that
  // way.
  const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
  // A missing item fails the test, with the text as its message, and leaves the helper without
  // clicking.
  QVERIFY2(!found.isEmpty(), qPrintable(text));
  // visualItemRect gives a usable point only for a row in view, so long lists, such as the twelve
  // groups of makerSchemasReadWhole, are scrolled first.
  list->scrollToItem(found.first());
  // A real click in the viewport goes through the list's own selection handling, as the director's
  // click would; clicking a chosen schema again unchooses it.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(found.first()).center());
}

QStringList TestFrmZemlo04::items(QListWidget *list) {
  QStringList out;
  // Keeps the texts in the list's own order, so comparisons also check the sorting.
  for (int i = 0; i < list->count(); ++i)
    out.append(list->item(i)->text());
  return out;
}

void TestFrmZemlo04::groupShowsPairs_data() {
  QTest::addColumn<QByteArray>("groep");
  QTest::addColumn<QString>("paren");
  QTest::addColumn<QString>("stilzit");
  // Seven lines and no sit-out line: rounded up to 8 pairs, and the eighth, which is not listed,
  // sits out.
  QTest::newRow("seven, no sit-out line") << kZevenParen << "8"
                                          << "8";
  // Pair lines a to h, and the sit-out line.
  const auto groep = [](const QStringList &regels) {
    QByteArray uit;
    for (const QString &r : regels)
      uit += (r.size() == 1 ? QStringLiteral("1| %1+2| %1").arg(r) : r).toLatin1() + "\r\n";
    return uit;
  };
  const QString s = QStringLiteral("***** Stilzit *****");
  // Eight lines with the sit-out line in fifth place: 8 pairs, and pair 5 sits out.
  QTest::newRow("eight, fifth sits out") << groep({"a", "b", "c", "d", s, "f", "g", "h"}) << "8"
                                         << "5";
  // The sit-out line, blanks at its ends aside, in either language.
  QTest::newRow("sit-out line with a blank after it")
      << groep({"a", "b", "c", "d", s + u' ', "f", "g", "h"}) << "8"
      << "5";
  // The English sit-out line, with a blank before it, is recognised in a Dutch setup: four lines,
  // and the third sits out.
  QTest::newRow("English sit-out line")
      << groep({"a", "b", " ***** Pair don't play *****", "d"}) << "4"
      << "3";
  // Seven lines of which one is the sit-out line still count as seven: 8 pairs, and pair 8 sits
  // out, not the pair of the second line.
  QTest::newRow("seven with a sit-out line") << groep({"a", s, "c", "d", "e", "f", "g"}) << "8"
                                             << "8";
  // Of six lines, the empty one and the all-blank one drop out. That leaves four, with the sit-out
  // line third: 4 pairs, and pair 3 sits out.
  QTest::newRow("blank lines not counted") << groep({"a", "", "  ", "b", s, "d"}) << "4"
                                           << "3";
  // No lines at all: 0 pairs, and the word for no sit-out.
  QTest::newRow("empty file") << QByteArray() << "0"
                              << "Geen";
}

// Checks what choosing a group fills in: its labels, the default rounds and boards, the global
// file name, and the schemas that match its pairs and rounds.
void TestFrmZemlo04::groupShowsPairs() {
  QFETCH(QByteArray, groep);
  QFETCH(QString, paren);
  QFETCH(QString, stilzit);
  setUpFolder(10);
  m_folder->write("groepen/08-11-2023 Groep A.txt", groep);
  // Two 6-round schemas for 8 pairs whose names differ in case, and one for 7 rounds that the
  // default of 6 rounds leaves out.
  m_folder->write("schema/10/08 Paren 06 Ronden Howell.txt",
                  testing::passendSchema("schema/10/08 Paren 06 Ronden Howell.txt"));
  m_folder->write("schema/10/08 paren 06 ronden kort.txt",
                  testing::passendSchema("schema/10/08 paren 06 ronden kort.txt"));
  m_folder->write("schema/10/08 Paren 07 Ronden X.txt",
                  testing::passendSchema("schema/10/08 Paren 07 Ronden X.txt"));
  QVERIFY(open());
  // The information frame stays off until a group is chosen.
  QVERIFY(!get<QGroupBox>("fraInfo")->isEnabled());
  click(get<QListWidget>("lstGroepBestand"), "08-11-2023 Groep A");
  QCOMPARE(get<QLabel>("lblGroep")->text(), QStringLiteral("08-11-2023 Groep A"));
  QCOMPARE(get<QLabel>("lblParen")->text(), paren);
  QCOMPARE(get<QLabel>("lblStilzit")->text(), stilzit);
  // A newly chosen group starts at 6 rounds and 4 boards.
  QCOMPARE(get<QLineEdit>("txtRonden")->text(), QStringLiteral("6"));
  QCOMPARE(get<QLineEdit>("txtSpellen")->text(), QStringLiteral("4"));
  // The global keeps the file name with its extension, unlike the label.
  QCOMPARE(BAS_Zemlo::sGroepBestand, QStringLiteral("08-11-2023 Groep A.txt"));
  QVERIFY(get<QGroupBox>("fraInfo")->isEnabled());
  // Start also waits for a schema to be chosen.
  QVERIFY(!get<QPushButton>("cmdStart")->isEnabled());
  // Only the rows with 8 pairs see the two 8-pair, 6-round schemas; 4 or 0 pairs match none of the
  // files.
  const QStringList expected =
      paren == "8" ? QStringList{"08 Paren 06 Ronden Howell", "08 paren 06 ronden kort"}
                   : QStringList{};
  QCOMPARE(items(get<QListWidget>("lstSchema")), expected);
  // A readable group raises no box.
  QVERIFY(m_boxes->boxes.isEmpty());
}

// Rounds run from 3 to 12 and boards from 1 to 9, each wrapping at both ends; only schemas for the
// group's pairs and the rounds shown are listed.
void TestFrmZemlo04::spinnersWrapAndListSchemas() {
  setUpFolder(10);
  m_folder->write("groepen/08-11-2023 Groep A.txt", kZevenParen);
  // Two files for 3 rounds whose names differ in case, and one for 12 rounds; at 3 rounds only the
  // Ander file is expected.
  m_folder->write("schema/10/08 paren 03 ronden Mitchell.txt",
                  testing::passendSchema("schema/10/08 paren 03 ronden Mitchell.txt"));
  m_folder->write("schema/10/08 PAREN 03 RONDEN Ander.txt",
                  testing::passendSchema("schema/10/08 PAREN 03 RONDEN Ander.txt"));
  m_folder->write("schema/10/08 Paren 12 Ronden Lang.txt",
                  testing::passendSchema("schema/10/08 Paren 12 Ronden Lang.txt"));
  QVERIFY(open());
  click(get<QListWidget>("lstGroepBestand"), "08-11-2023 Groep A");
  auto *rondenOp = get<QScrollBar>("vscrRonden");
  auto *txtRonden = get<QLineEdit>("txtRonden");
  auto *lstSchema = get<QListWidget>("lstSchema");
  // The up arrow lowers the spinner's value and raises the number.
  for (int i = 0; i < 6; ++i)
    rondenOp->triggerAction(QAbstractSlider::SliderSingleStepSub);
  // Six steps from the default of 6 give 12, one round per step.
  QCOMPARE(txtRonden->text(), QStringLiteral("12"));
  QCOMPARE(items(lstSchema), QStringList({"08 Paren 12 Ronden Lang"}));
  // One step past 12 wraps to 3, and one step back gives 12 again.
  rondenOp->triggerAction(QAbstractSlider::SliderSingleStepSub);
  QCOMPARE(txtRonden->text(), QStringLiteral("3"));
  QCOMPARE(items(lstSchema), QStringList({"08 PAREN 03 RONDEN Ander"}));
  rondenOp->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  QCOMPARE(txtRonden->text(), QStringLiteral("12"));

  auto *spellen = get<QScrollBar>("vscrSpellen");
  auto *txtSpellen = get<QLineEdit>("txtSpellen");
  // Five steps from the default of 4 give 9; the sixth wraps to 1.
  for (int i = 0; i < 5; ++i)
    spellen->triggerAction(QAbstractSlider::SliderSingleStepSub);
  QCOMPARE(txtSpellen->text(), QStringLiteral("9"));
  spellen->triggerAction(QAbstractSlider::SliderSingleStepSub);
  QCOMPARE(txtSpellen->text(), QStringLiteral("1"));
  spellen->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  QCOMPARE(txtSpellen->text(), QStringLiteral("9"));

  // Choosing a schema opens Start; moving the rounds closes it again, the
  // boards spinner does not.
  rondenOp->triggerAction(QAbstractSlider::SliderSingleStepSub);
  click(lstSchema, "08 PAREN 03 RONDEN Ander");
  QVERIFY(get<QPushButton>("cmdStart")->isEnabled());
  spellen->triggerAction(QAbstractSlider::SliderSingleStepSub);
  QVERIFY(get<QPushButton>("cmdStart")->isEnabled());
  click(lstSchema, "08 PAREN 03 RONDEN Ander"); // a second click unchooses it
  QVERIFY(!get<QPushButton>("cmdStart")->isEnabled());
  click(lstSchema, "08 PAREN 03 RONDEN Ander");
  // Going from 3 rounds to 12 drops the chosen schema, so Start turns off again.
  rondenOp->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  QVERIFY(!get<QPushButton>("cmdStart")->isEnabled());
  // The display boxes cannot keep the focus.
  txtRonden->setFocus();
  // setFocus is expected to leave the box without focus.
  QVERIFY(!txtRonden->hasFocus());
}

void TestFrmZemlo04::makerSchemasReadWhole_data() {
  QTest::addColumn<int>("taal");
  QTest::addColumn<QString>("groep");
  // The language number, and the group name up to its letter, with the date in each language's own
  // order.
  QTest::newRow("nl") << 10 << "08-11-2023 Groep ";
  QTest::newRow("en") << 11 << "2023-11-08 Group ";
}

// The maker's schemas where scripts/install-schemas puts them: for every
// number of pairs and rounds the schema list shows each name whole, the
// words that tell a movement from the plain one included.
void TestFrmZemlo04::makerSchemasReadWhole() {
  QFETCH(int, taal);
  QFETCH(QString, groep);
  setUpFolder(taal);
  QProcess install;
  // The install script is run with bash and given the program folder of this test.
  install.start(QStringLiteral("bash"),
                {QStringLiteral(ZEMLO_SCRIPTS "/install-schemas"), m_folder->path()});
  // Waits up to 60 seconds, and only a zero exit code passes.
  QVERIFY(install.waitForFinished(60000) && install.exitCode() == 0);
  const QStringList schemas =
      QDir(m_folder->path(QStringLiteral("schema/%1").arg(taal))).entryList(QDir::Files);
  // An install that left few or no schemas fails here instead of passing with nothing to show.
  QVERIFY(schemas.size() > 50);
  // One letter per pair count: 4 pairs give A (4/2-2 = 0), 6 pairs give B, and so on up to L for
  // 26 pairs.
  auto groepNaam = [&groep](int paren) { return groep + QChar(u'A' + paren / 2 - 2); };
  for (int paren = 4; paren <= 26; paren += 2) {
    QByteArray lijst;
    // As many lines as pairs, each with two entries; for p = 3 the line is "5| Paar+6| 3". With an
    // even count, no pair sits out.
    for (int p = 1; p <= paren; ++p)
      lijst += QByteArray::number(2 * p - 1) + "| Paar+" + QByteArray::number(2 * p) + "| " +
               QByteArray::number(p) + "\r\n";
    m_folder->write(QStringLiteral("groepen/") + groepNaam(paren) + QStringLiteral(".txt"), lijst);
  }
  QVERIFY(open());
  auto *lstSchema = get<QListWidget>("lstSchema");
  auto *rondenOp = get<QScrollBar>("vscrRonden");
  int getoond = 0;
  for (int paren = 4; paren <= 26; paren += 2) {
    click(get<QListWidget>("lstGroepBestand"), groepNaam(paren));
    // Ten steps walk the rounds from 3 to 12 once each, whatever they start at, because the
    // spinner wraps.
    for (int stap = 0; stap < 10; ++stap) { // every number of rounds once
      getoond += lstSchema->count();
      // A name wider than the list's view fails the test, with the listed names as the message.
      QVERIFY2(lstSchema->sizeHintForColumn(0) <= lstSchema->viewport()->width(),
               qPrintable(items(lstSchema).join(QStringLiteral(", "))));
      rondenOp->triggerAction(QAbstractSlider::SliderSingleStepSub);
    }
  }
  // The schemas shown across all twelve groups and all ten round counts must add up to the number
  // of files installed.
  QCOMPARE(getoond, schemas.size());
}

void TestFrmZemlo04::startWritesBothFiles_data() {
  QTest::addColumn<int>("taal");
  QTest::addColumn<QByteArray>("groep");
  QTest::addColumn<QString>("groepNaam");
  QTest::addColumn<QString>("schema");
  QTest::addColumn<QString>("invoerNaam");
  QTest::addColumn<QByteArray>("kop");
  // Seven lines give 8 pairs with pair 8 out. The header ends with way of entry 1 because
  // optInvoer1 is clicked. The header lines are the name with Uitslag, then pairs, sit-out,
  // rounds, boards, schema name and way of entry.
  QTest::newRow("nl, seven pairs, per round")
      << 10 << kZevenParen << "08-11-2023 Groep A"
      << "08 Paren 06 Ronden Howell"
      << "invoer/08-11-2023 Groep A Uitslag.txt"
      << QByteArray("08-11-2023 Groep A Uitslag\r\n8\r\n8\r\n6\r\n4\r\n08 Paren 06 Ronden "
                    "Howell\r\n1\r\n");
  // An eighth line makes 8 pairs with no sit-out, written as "No" in English, and the name takes
  // Result instead of Uitslag.
  QTest::newRow("en, eight pairs, per round")
      << 11 << QByteArray(kZevenParen + "15| o+16| p\r\n") << "2023-11-08 Group A"
      << "08 Pairs 06 Rounds Howell"
      << "invoer/2023-11-08 Group A Result.txt"
      << QByteArray("2023-11-08 Group A Result\r\n8\r\nNo\r\n6\r\n4\r\n08 Pairs 06 Rounds "
                    "Howell\r\n1\r\n");
}

// Choosing a group, a schema and a way of entry, then Start, writes start.txt and a new results
// file that holds only the header.
void TestFrmZemlo04::startWritesBothFiles() {
  QFETCH(int, taal);
  QFETCH(QByteArray, groep);
  QFETCH(QString, groepNaam);
  QFETCH(QString, schema);
  QFETCH(QString, invoerNaam);
  QFETCH(QByteArray, kop);
  setUpFolder(taal);
  m_folder->write("groepen/" + groepNaam + ".txt", groep);
  m_folder->write(QStringLiteral("schema/%1/%2.txt").arg(taal).arg(schema),
                  testing::passendSchema(schema));
  QVERIFY(open());
  click(get<QListWidget>("lstGroepBestand"), groepNaam);
  click(get<QListWidget>("lstSchema"), schema);
  // The choice shows in iInvoerWijze at once, before Start.
  QTest::mouseClick(get<QRadioButton>("optInvoer1"), Qt::LeftButton, {}, QPoint(8, 12));
  QCOMPARE(m_prep->iInvoerWijze, 1);
  QTest::mouseClick(get<QPushButton>("cmdStart"), Qt::LeftButton);
  // start.txt keeps the way of entry with a blank on each side; startFileChoosesWayOfEntry reads
  // it back.
  QCOMPARE(m_folder->read("start.txt"), QByteArray(" 1 \r\n"));
  QCOMPARE(m_folder->read(invoerNaam), kop);
  // No entry window yet: back to the main window.
  testing::flushDeletes();
  QVERIFY(!m_prep);
  QVERIFY(m_main->isEnabled());
}

void TestFrmZemlo04::earlierResultsFileLocksChoices() {
  setUpFolder(10);
  // The header names 10 pairs, no sit-out, 9 rounds, 3 boards, a schema in lower case and way of
  // entry 1, followed by a body line. The group file itself would give 8 pairs.
  const QByteArray old =
      "08-11-2023 Groep A Uitslag\r\n10\r\nGeen\r\n9\r\n3\r\n10 paren 09 ronden Howell\r\n1\r\n"
      "body line\r\n";
  m_folder->write("groepen/08-11-2023 Groep A.txt", kZevenParen);
  m_folder->write("invoer/08-11-2023 Groep A Uitslag.txt", old);
  m_folder->write("schema/10/10 Paren 09 Ronden Howell.txt",
                  testing::passendSchema("schema/10/10 Paren 09 Ronden Howell.txt"));
  m_folder->write("schema/10/10 Paren 09 Ronden Ander.txt",
                  testing::passendSchema("schema/10/10 Paren 09 Ronden Ander.txt"));
  QVERIFY(open());
  // With no start.txt, the way of entry starts at 0.
  QCOMPARE(m_prep->iInvoerWijze, 0);
  click(get<QListWidget>("lstInvoer"), "08-11-2023 Groep A Uitslag");
  QCOMPARE(BAS_Zemlo::sGroepBestand, QStringLiteral("08-11-2023 Groep A.txt"));
  QCOMPARE(BAS_Zemlo::sInvoerBestand, QStringLiteral("08-11-2023 Groep A Uitslag.txt"));
  // The labels and spinners follow the header, not the seven lines of the group file.
  QCOMPARE(get<QLabel>("lblParen")->text(), QStringLiteral("10"));
  QCOMPARE(get<QLabel>("lblStilzit")->text(), QStringLiteral("Geen"));
  QCOMPARE(get<QLineEdit>("txtRonden")->text(), QStringLiteral("9"));
  QCOMPARE(get<QLineEdit>("txtSpellen")->text(), QStringLiteral("3"));
  auto *lstSchema = get<QListWidget>("lstSchema");
  // Both 10-pair, 9-round schemas are listed, and the Howell one is chosen even though the header
  // writes its name in lower case.
  QCOMPARE(items(lstSchema),
           QStringList({"10 Paren 09 Ronden Ander", "10 Paren 09 Ronden Howell"}));
  QVERIFY(lstSchema->item(1)->isSelected());
  // The schema frame and the other way of entry are locked to what the header says.
  QVERIFY(!get<QGroupBox>("fraSchema")->isEnabled());
  QVERIFY(!get<QRadioButton>("optInvoer0")->isEnabled());
  QVERIFY(get<QRadioButton>("optInvoer1")->isChecked());
  QCOMPARE(m_prep->iInvoerWijze, 1);
  QVERIFY(get<QPushButton>("cmdStart")->isEnabled());
  QVERIFY(get<QPushButton>("cmdWisInvoer")->isEnabled());
  // Start leaves the file byte for byte.
  QTest::mouseClick(get<QPushButton>("cmdStart"), Qt::LeftButton);
  // The file stays byte for byte the same, body line included.
  QCOMPARE(m_folder->read("invoer/08-11-2023 Groep A Uitslag.txt"), old);
  QCOMPARE(m_folder->read("start.txt"), QByteArray(" 1 \r\n"));
}

// Beside a chosen results file the evening's rounds and boards stand: the
// spinners do not turn, whatever is clicked, and Start opens the evening as
// its header has it; a group chosen frees them again.
void TestFrmZemlo04::spinnersStandBesideAResultsFile() {
  setUpFolder(10);
  m_folder->write("groepen/08-11-2023 Groep A.txt", kZevenParen);
  m_folder->write("groepen/09-11-2023 Groep B.txt", kZevenParen);
  const QByteArray avond =
      "09-11-2023 Groep B Uitslag\r\n8\r\n8\r\n5\r\n2\r\n08 Paren 05 Ronden Vijf\r\n1\r\n";
  m_folder->write("invoer/09-11-2023 Groep B Uitslag.txt", avond);
  m_folder->write("schema/10/08 Paren 06 Ronden Howell.txt",
                  testing::passendSchema("schema/10/08 Paren 06 Ronden Howell.txt"));
  m_folder->write("schema/10/08 Paren 05 Ronden Vijf.txt",
                  testing::passendSchema("schema/10/08 Paren 05 Ronden Vijf.txt"));
  // Way of entry 1 in the header opens frmZemlo07, registered here so that the window exists to be
  // found.
  registerWindow(QStringLiteral("frmZemlo07"),
                 [] { return new NepInvoer(QStringLiteral("frmZemlo07")); });
  QVERIFY(open());
  auto *ronden = get<QScrollBar>("vscrRonden");
  auto *spellen = get<QScrollBar>("vscrSpellen");
  auto *txtRonden = get<QLineEdit>("txtRonden");
  auto *txtSpellen = get<QLineEdit>("txtSpellen");
  auto *lstSchema = get<QListWidget>("lstSchema");
  auto *cmdStart = get<QPushButton>("cmdStart");
  // A group chosen first: the spinners turn.
  click(get<QListWidget>("lstGroepBestand"), "08-11-2023 Groep A");
  QVERIFY(ronden->isEnabled() && spellen->isEnabled());
  // The down arrow turns 4 boards into 3.
  klikPijl(spellen, false);
  QCOMPARE(txtSpellen->text(), QStringLiteral("3"));

  // Two passes: a results file chosen after a group, then again after a group has freed the
  // spinners. The second pass breaks before a group is chosen, so Start runs with the results file
  // chosen.
  for (int keer = 0; keer < 2; ++keer) {
    click(get<QListWidget>("lstInvoer"), "09-11-2023 Groep B Uitslag");
    // The header's 5 and 2 replace the 3 boards set before.
    QCOMPARE(txtRonden->text(), QStringLiteral("5"));
    QCOMPARE(txtSpellen->text(), QStringLiteral("2"));
    QVERIFY(!ronden->isEnabled() && !spellen->isEnabled());
    QVERIFY(get<QGroupBox>("fraInfo")->isEnabled());
    QVERIFY(get<QLabel>("lblRonden")->isEnabled() && get<QLabel>("lblSpellen")->isEnabled());
    QVERIFY(cmdStart->isEnabled());
    // All four arrows are clicked while disabled, and nothing may change.
    for (QScrollBar *spinner : {ronden, spellen})
      for (bool omhoog : {true, false})
        klikPijl(spinner, omhoog);
    QCOMPARE(txtRonden->text(), QStringLiteral("5"));
    QCOMPARE(txtSpellen->text(), QStringLiteral("2"));
    QCOMPARE(items(lstSchema), QStringList({"08 Paren 05 Ronden Vijf"}));
    QVERIFY(lstSchema->item(0)->isSelected());
    QVERIFY(cmdStart->isEnabled());
    if (keer == 1)
      break;
    // The group frees them, on a new evening's rounds and boards.
    click(get<QListWidget>("lstGroepBestand"), "08-11-2023 Groep A");
    QVERIFY(ronden->isEnabled() && spellen->isEnabled());
    // Once freed, the spinners start from the defaults, not from the header's values or the
    // earlier 3 boards.
    QCOMPARE(txtRonden->text(), QStringLiteral("6"));
    QCOMPARE(txtSpellen->text(), QStringLiteral("4"));
    // The up arrow turns 6 rounds into 7, a value that the next pass's results file overrides
    // again.
    klikPijl(ronden, true);
    QCOMPARE(txtRonden->text(), QStringLiteral("7"));
  }
  QTest::mouseClick(cmdStart, Qt::LeftButton);
  QVERIFY(findWindow(QStringLiteral("frmZemlo07")));
  // Opening the evening left its file untouched.
  QCOMPARE(m_folder->read("invoer/09-11-2023 Groep B Uitslag.txt"), avond);
  QVERIFY(m_boxes->boxes.isEmpty());
}

void TestFrmZemlo04::refusals_data() {
  QTest::addColumn<QString>("lijst");
  QTest::addColumn<QString>("naam");
  QTest::addColumn<QString>("tekst");
  // The group already has a results file, so it is refused, with the advice to delete that file.
  QTest::newRow("102 results file exists") << "lstGroepBestand"
                                           << "08-11-2023 Groep A"
                                           << "Er is al een uitslag van 08-11-2023 Groep A\n\nWis "
                                              "het bestand 08-11-2023 Groep A,of kies een "
                                              "ander groep bestand";
  // In the Dutch setup, a group name with the word in lower case counts as a name in another
  // language.
  QTest::newRow("126 group word in lower case") << "lstGroepBestand"
                                                << "08-11-2023 groep B"
                                                << "Het gekozen groep bestand is opgeslagen in een "
                                                   "andere taal.\nStel de juiste taal in of kies "
                                                   "een ander groep bestand met in de naam Groep";
  // The group file's second line has one '+' too many; the message gives the line's number and
  // quotes it.
  QTest::newRow("216 a line it cannot read")
      << "lstGroepBestand"
      << "08-11-2023 Groep E"
      << "Regel 2 van het groep bestand groepen/08-11-2023 Groep E.txt is geen paar en geen "
         "stilzit:\n1| Dhr. Jan+Piet Aa+2| Mevr. Els Bakker\n\nHet groep bestand kan niet worden "
         "gebruikt.";
  // A results file named with the English word is refused in the Dutch setup.
  QTest::newRow("124 results file of the other language")
      << "lstInvoer"
      << "08-11-2023 Groep C Result"
      << "Resultaten of uitslag is opgeslagen in een andere taal.\nStel de juiste taal in of kies "
         "een "
         "ander bestand met in de naam Uitslag";
}

// Each refused pick raises exactly one box, and leaves the list, the globals, the label and Start
// as if nothing had been clicked.
void TestFrmZemlo04::refusals() {
  QFETCH(QString, lijst);
  QFETCH(QString, naam);
  QFETCH(QString, tekst);
  setUpFolder(10);
  m_folder->write("groepen/08-11-2023 Groep A.txt", kZevenParen);
  // Its existence is what blocks group A.
  m_folder->write("invoer/08-11-2023 Groep A Uitslag.txt",
                  "x Uitslag\r\n8\r\n8\r\n6\r\n4\r\nS\r\n0\r\n");
  m_folder->write("groepen/08-11-2023 groep B.txt", kZevenParen);
  // Named with the English word, so it is refused whatever it holds.
  m_folder->write("invoer/08-11-2023 Groep C Result.txt", "x\r\n8\r\n8\r\n6\r\n4\r\nS\r\n0\r\n");
  // A good first line, then a line made of three '+'-joined parts.
  m_folder->write("groepen/08-11-2023 Groep E.txt",
                  "1| Aa+2| Bb\r\n1| Dhr. Jan+Piet Aa+2| Mevr. Els Bakker\r\n");
  QVERIFY(open());
  auto *list = get<QListWidget>(qPrintable(lijst));
  click(list, naam);
  // One box per refusal: an Information box whose title is the window's Dutch name.
  QCOMPARE(m_boxes->boxes.size(), 1);
  QCOMPARE(m_boxes->boxes[0].kind, BoxKind::Information);
  QCOMPARE(m_boxes->boxes[0].title, QStringLiteral("Voorbereiding"));
  QCOMPARE(m_boxes->boxes[0].text, tekst);
  QVERIFY(list->selectedItems().isEmpty());
  QVERIFY(BAS_Zemlo::sGroepBestand.isEmpty());
  QVERIFY(BAS_Zemlo::sInvoerBestand.isEmpty());
  QCOMPARE(get<QLabel>("lblGroep")->text(), QString());
  QVERIFY(!get<QPushButton>("cmdStart")->isEnabled());
}

void TestFrmZemlo04::damagedResultsFileCanBeDeleted_data() {
  QTest::addColumn<QByteArray>("inhoud");
  // Four header lines where seven are needed.
  QTest::newRow("cut short") << QByteArray("x\r\n8\r\n8\r\n6\r\n");
  // 13 rounds, one past the spinner's highest value of 12.
  QTest::newRow("rounds out of range") << QByteArray("x\r\n8\r\n8\r\n13\r\n4\r\nS\r\n0\r\n");
}

// A results file that cannot be used still blocks its group, but it can be chosen and deleted,
// which frees the group again.
void TestFrmZemlo04::damagedResultsFileCanBeDeleted() {
  QFETCH(QByteArray, inhoud);
  setUpFolder(10);
  m_folder->write("groepen/08-11-2023 Groep D.txt", kZevenParen);
  m_folder->write("invoer/08-11-2023 Groep D Uitslag.txt", inhoud);
  QVERIFY(open());
  // The damaged evening blocks its group...
  click(get<QListWidget>("lstGroepBestand"), "08-11-2023 Groep D");
  // Even a damaged results file blocks its group.
  QVERIFY(m_boxes->boxes.last().text.startsWith(QStringLiteral("Er is al een uitslag van")));
  // ...is not used, but stays chosen so that it can be deleted.
  auto *lstInvoer = get<QListWidget>("lstInvoer");
  click(lstInvoer, "08-11-2023 Groep D Uitslag");
  QCOMPARE(m_boxes->boxes.last().kind, BoxKind::Information);
  QCOMPARE(
      m_boxes->boxes.last().text,
      QStringLiteral("Het bestand 08-11-2023 Groep D Uitslag.txt is onvolledig of beschadigd.\n"
                     "Het kan niet worden gebruikt."));
  // It stays selected even though it is not used, so that cmdWisInvoer can delete it.
  QCOMPARE(lstInvoer->selectedItems().size(), 1);
  QVERIFY(BAS_Zemlo::sGroepBestand.isEmpty());
  QVERIFY(BAS_Zemlo::sInvoerBestand.isEmpty());
  QCOMPARE(get<QLabel>("lblGroep")->text(), QString());
  QCOMPARE(get<QListWidget>("lstSchema")->count(), 0);
  QVERIFY(!get<QPushButton>("cmdStart")->isEnabled());
  auto *wis = get<QPushButton>("cmdWisInvoer");
  QVERIFY(wis->isEnabled());
  // One yes, for the question that the deletion raises.
  m_boxes->answers = {true};
  QTest::mouseClick(wis, Qt::LeftButton);
  QCOMPARE(m_boxes->boxes.last().kind, BoxKind::Question);
  QCOMPARE(m_boxes->boxes.last().text,
           QStringLiteral(
               "U gaat het ingevoerde/uitslag bestand (08-11-2023 Groep D Uitslag) wissen!\n\n"
               "Zeker weten?"));
  QVERIFY(!m_folder->exists("invoer/08-11-2023 Groep D Uitslag.txt"));
  QCOMPARE(lstInvoer->count(), 0);
  // The group is free again.
  const qsizetype before = m_boxes->boxes.size();
  click(get<QListWidget>("lstGroepBestand"), "08-11-2023 Groep D");
  QCOMPARE(m_boxes->boxes.size(), before);
  QCOMPARE(get<QLabel>("lblParen")->text(), QStringLiteral("8"));
}

// A refused group does not undo the group chosen before it, only clears the label; Start then goes
// on with the earlier group.
void TestFrmZemlo04::refusedGroupKeepsNames() {
  setUpFolder(10);
  m_folder->write("groepen/08-11-2023 Groep A.txt", kZevenParen);
  m_folder->write("groepen/09-11-2023 Groep B.txt", kZevenParen);
  // The results file for group B, the group that gets refused.
  m_folder->write("invoer/09-11-2023 Groep B Uitslag.txt", "x\r\n8\r\n8\r\n6\r\n4\r\nS\r\n0\r\n");
  m_folder->write("schema/10/08 Paren 06 Ronden Howell.txt",
                  testing::passendSchema("schema/10/08 Paren 06 Ronden Howell.txt"));
  QVERIFY(open());
  click(get<QListWidget>("lstGroepBestand"), "08-11-2023 Groep A");
  // Group A and a schema are chosen before the refusal.
  click(get<QListWidget>("lstSchema"), "08 Paren 06 Ronden Howell");
  click(get<QListWidget>("lstGroepBestand"), "09-11-2023 Groep B");
  QCOMPARE(m_boxes->boxes.size(), 1);
  // The refusal clears the label but keeps group A as the chosen file.
  QCOMPARE(BAS_Zemlo::sGroepBestand, QStringLiteral("08-11-2023 Groep A.txt"));
  QCOMPARE(get<QLabel>("lblGroep")->text(), QString());
  // Start goes on for the chosen group: its name heads the results file.
  QTest::mouseClick(get<QPushButton>("cmdStart"), Qt::LeftButton);
  // The header ends with way of entry 0, because no start.txt was read.
  QCOMPARE(m_folder->read("invoer/08-11-2023 Groep A Uitslag.txt"),
           QByteArray("08-11-2023 Groep A Uitslag\r\n8\r\n8\r\n6\r\n4\r\n08 Paren 06 Ronden "
                      "Howell\r\n0\r\n"));
}

// A group or results file that cannot be read (no read permission, which
// root does not feel: the stand-in refuses it) is named as such, is not
// chosen, and nothing offers to delete it.
void TestFrmZemlo04::unreadableFileIsNamed_data() {
  QTest::addColumn<QString>("lijst");
  QTest::addColumn<QString>("naam");
  QTest::addColumn<QString>("bestand");
  // The button that would delete a file of that list.
  QTest::addColumn<QString>("wis");
  QTest::newRow("group file") << "lstGroepBestand"
                              << "08-11-2023 Groep A"
                              << "groepen/08-11-2023 Groep A.txt"
                              << "cmdWisGroepen";
  QTest::newRow("results file") << "lstInvoer"
                                << "09-11-2023 Groep B Uitslag"
                                << "invoer/09-11-2023 Groep B Uitslag.txt"
                                << "cmdWisInvoer";
}

void TestFrmZemlo04::unreadableFileIsNamed() {
  QFETCH(QString, lijst);
  QFETCH(QString, naam);
  QFETCH(QString, bestand);
  QFETCH(QString, wis);
  setUpFolder(10);
  const QByteArray kop = "09-11-2023 Groep B Uitslag\r\n8\r\n8\r\n6\r\n4\r\n08 Paren 06 "
                         "Ronden Howell\r\n0\r\n";
  m_folder->write("groepen/08-11-2023 Groep A.txt", kZevenParen);
  m_folder->write("groepen/08-11-2023 Groep C.txt", kZevenParen);
  m_folder->write("groepen/09-11-2023 Groep B.txt", kZevenParen);
  m_folder->write("invoer/09-11-2023 Groep B Uitslag.txt", kop);
  // A second, readable results file whose header names group D in place of B.
  m_folder->write("invoer/10-11-2023 Groep D Uitslag.txt", QByteArray(kop).replace("B", "D"));
  m_folder->write("schema/10/08 Paren 06 Ronden Howell.txt",
                  testing::passendSchema("schema/10/08 Paren 06 Ronden Howell.txt"));
  // Given as a full path, the form the file layer uses.
  platform::setUnreadableFiles({m_folder->path(bestand)});
  QVERIFY(open());
  auto *list = get<QListWidget>(qPrintable(lijst));
  // A file of the same list chosen before offers its deletion.
  click(list, lijst == u"lstInvoer" ? QStringLiteral("10-11-2023 Groep D Uitslag")
                                    : QStringLiteral("08-11-2023 Groep C"));
  QVERIFY(get<QPushButton>(qPrintable(wis))->isEnabled());
  QVERIFY(m_boxes->boxes.isEmpty());
  click(list, naam);
  // One Information box, naming the file with its folder.
  QCOMPARE(m_boxes->boxes.size(), 1);
  QCOMPARE(m_boxes->boxes[0].kind, BoxKind::Information);
  QCOMPARE(m_boxes->boxes[0].text, QStringLiteral("Het bestand %1 kan niet worden gelezen.\n"
                                                  "Controleer de rechten van het bestand en "
                                                  "probeer het opnieuw.")
                                       .arg(bestand));
  QVERIFY(list->selectedItems().isEmpty());
  // The unreadable pick turns off the delete button that the earlier pick turned on.
  QVERIFY(!get<QPushButton>(qPrintable(wis))->isEnabled());
  QVERIFY(BAS_Zemlo::sInvoerBestand.isEmpty());
  QCOMPARE(get<QLabel>("lblGroep")->text(), QString());
  QVERIFY(!get<QPushButton>("cmdStart")->isEnabled());
  // Nothing is deleted.
  QVERIFY(m_folder->exists(bestand));
}

// A deletion that leaves the file says so; the file stays listed and
// chosen, with the choices made.
// The same files as above.
void TestFrmZemlo04::aFailedDeletionIsSaid_data() { unreadableFileIsNamed_data(); }

void TestFrmZemlo04::aFailedDeletionIsSaid() {
  QFETCH(QString, lijst);
  QFETCH(QString, naam);
  QFETCH(QString, bestand);
  QFETCH(QString, wis);
  setUpFolder(10);
  m_folder->write("groepen/08-11-2023 Groep A.txt", kZevenParen);
  m_folder->write("groepen/09-11-2023 Groep B.txt", kZevenParen);
  m_folder->write("invoer/09-11-2023 Groep B Uitslag.txt",
                  "09-11-2023 Groep B Uitslag\r\n8\r\n8\r\n6\r\n4\r\n08 Paren 06 Ronden "
                  "Howell\r\n0\r\n");
  m_folder->write("schema/10/08 Paren 06 Ronden Howell.txt",
                  testing::passendSchema("schema/10/08 Paren 06 Ronden Howell.txt"));
  // The file stays on disk when the window tries to remove it.
  platform::setUndeletableFiles({m_folder->path(bestand)});
  QVERIFY(open());
  auto *list = get<QListWidget>(qPrintable(lijst));
  click(list, naam);
  // A group needs a schema before Start turns on; a results file brings its own schema.
  if (lijst == u"lstGroepBestand")
    click(get<QListWidget>("lstSchema"), "08 Paren 06 Ronden Howell");
  QVERIFY(get<QPushButton>("cmdStart")->isEnabled());
  m_boxes->answers = {true};
  QTest::mouseClick(get<QPushButton>(qPrintable(wis)), Qt::LeftButton);
  // First the confirming question, then the box saying that the file stayed.
  QCOMPARE(m_boxes->boxes.size(), 2);
  QCOMPARE(m_boxes->boxes[0].kind, BoxKind::Question);
  QCOMPARE(m_boxes->boxes[1].kind, BoxKind::Information);
  QCOMPARE(m_boxes->boxes[1].text,
           QStringLiteral("Dit kon niet worden gewist:\n%1\n\nControleer de rechten van de map "
                          "en probeer het opnieuw.")
               .arg(bestand));
  QVERIFY(m_folder->exists(bestand));
  QVERIFY(items(list).contains(naam));
  QCOMPARE(list->selectedItems().size(), 1);
  QVERIFY(get<QPushButton>(qPrintable(wis))->isEnabled());
  QVERIFY(get<QPushButton>("cmdStart")->isEnabled());
  // A group stays chosen in both rows, since a chosen results file sets its group as well.
  QVERIFY(!BAS_Zemlo::sGroepBestand.isEmpty());
  // Once the file can go, it goes.
  platform::setUndeletableFiles({});
  m_boxes->answers = {true};
  QTest::mouseClick(get<QPushButton>(qPrintable(wis)), Qt::LeftButton);
  QVERIFY(!m_folder->exists(bestand));
  QVERIFY(!items(list).contains(naam));
}

// Deleting a group asks first: no keeps everything, yes removes only the group's .txt file and
// clears the choice.
void TestFrmZemlo04::deleteGroupAsksFirst() {
  setUpFolder(10);
  m_folder->write("groepen/08-11-2023 Groep A.txt", kZevenParen);
  // A file with the same name and another extension.
  m_folder->write("groepen/08-11-2023 Groep A.mail", "1|x\r\n");
  m_folder->write("schema/10/08 Paren 06 Ronden Howell.txt",
                  testing::passendSchema("schema/10/08 Paren 06 Ronden Howell.txt"));
  QVERIFY(open());
  auto *wis = get<QPushButton>("cmdWisGroepen");
  QVERIFY(!wis->isEnabled());
  click(get<QListWidget>("lstGroepBestand"), "08-11-2023 Groep A");
  click(get<QListWidget>("lstSchema"), "08 Paren 06 Ronden Howell");
  // The question is answered no: nothing is deleted and the button stays on.
  m_boxes->answers = {false};
  QTest::mouseClick(wis, Qt::LeftButton);
  QCOMPARE(m_boxes->boxes.last().kind, BoxKind::Question);
  QCOMPARE(m_boxes->boxes.last().text,
           QStringLiteral("U gaat het groep bestand (08-11-2023 Groep A) wissen!\n\nZeker weten?"));
  QVERIFY(m_folder->exists("groepen/08-11-2023 Groep A.txt"));
  QVERIFY(wis->isEnabled());
  m_boxes->answers = {true};
  QTest::mouseClick(wis, Qt::LeftButton);
  QVERIFY(!m_folder->exists("groepen/08-11-2023 Groep A.txt"));
  // Only the .txt file goes.
  QVERIFY(m_folder->exists("groepen/08-11-2023 Groep A.mail"));
  QCOMPARE(get<QListWidget>("lstGroepBestand")->count(), 0);
  QVERIFY(!wis->isEnabled());
  // The group is gone, so nothing may start an evening for it.
  QVERIFY(BAS_Zemlo::sGroepBestand.isEmpty());
  QVERIFY(!get<QPushButton>("cmdStart")->isEnabled());
}

// A results file can be opened and deleted on its own; deleting it clears every choice made from
// its header.
void TestFrmZemlo04::deleteResultsFileClearsChoices() {
  setUpFolder(10);
  // A results file whose group file does not exist; choosing it still turns Start on.
  m_folder->write(
      "invoer/08-11-2023 Groep A Uitslag.txt",
      "08-11-2023 Groep A Uitslag\r\n8\r\n8\r\n6\r\n4\r\n08 Paren 06 Ronden Howell\r\n0\r\n");
  m_folder->write("schema/10/08 Paren 06 Ronden Howell.txt",
                  testing::passendSchema("schema/10/08 Paren 06 Ronden Howell.txt"));
  QVERIFY(open());
  click(get<QListWidget>("lstInvoer"), "08-11-2023 Groep A Uitslag");
  QVERIFY(get<QPushButton>("cmdStart")->isEnabled());
  // No keeps both the file and the button.
  m_boxes->answers = {false};
  QTest::mouseClick(get<QPushButton>("cmdWisInvoer"), Qt::LeftButton);
  QVERIFY(m_folder->exists("invoer/08-11-2023 Groep A Uitslag.txt"));
  QVERIFY(get<QPushButton>("cmdWisInvoer")->isEnabled());
  m_boxes->answers = {true};
  QTest::mouseClick(get<QPushButton>("cmdWisInvoer"), Qt::LeftButton);
  QCOMPARE(m_boxes->boxes.last().text,
           QStringLiteral(
               "U gaat het ingevoerde/uitslag bestand (08-11-2023 Groep A Uitslag) wissen!\n\n"
               "Zeker weten?"));
  QVERIFY(!m_folder->exists("invoer/08-11-2023 Groep A Uitslag.txt"));
  QVERIFY(BAS_Zemlo::sGroepBestand.isEmpty());
  QVERIFY(BAS_Zemlo::sInvoerBestand.isEmpty());
  QVERIFY(!get<QPushButton>("cmdStart")->isEnabled());
  QCOMPARE(get<QListWidget>("lstSchema")->count(), 0);
  QCOMPARE(get<QLabel>("lblParen")->text(), QString());
  QVERIFY(!get<QPushButton>("cmdWisInvoer")->isEnabled());
  // Escape now leads back to the main window, not to an entry window.
  registerWindow(QStringLiteral("frmZemlo06"),
                 [] { return new NepInvoer(QStringLiteral("frmZemlo06")); });
  QTest::keyClick(m_prep, Qt::Key_Escape);
  testing::flushDeletes();
  QVERIFY(!m_prep);
  QVERIFY(!findWindow(QStringLiteral("frmZemlo06")));
}

// Escape opens the entry window the header names, without writing start.txt, but only when the
// chosen evening's schema can be found; otherwise it goes back.
void TestFrmZemlo04::escapeOpensEntryOnlyWhenStartCould() {
  setUpFolder(10);
  m_folder->write(
      "invoer/08-11-2023 Groep A Uitslag.txt",
      "08-11-2023 Groep A Uitslag\r\n8\r\n8\r\n6\r\n4\r\n08 Paren 06 Ronden Howell\r\n1\r\n");
  // A header naming a schema file that does not exist.
  m_folder->write(
      "invoer/08-11-2023 Groep B Uitslag.txt",
      "08-11-2023 Groep B Uitslag\r\n8\r\n8\r\n6\r\n4\r\n08 Paren 06 Ronden Weg\r\n0\r\n");
  m_folder->write("schema/10/08 Paren 06 Ronden Howell.txt",
                  testing::passendSchema("schema/10/08 Paren 06 Ronden Howell.txt"));
  // Both entry windows are registered, so the test sees which one opens.
  for (const char *name : {"frmZemlo06", "frmZemlo07"}) {
    const QString n = QString::fromLatin1(name);
    // n is captured by value, since the factory is called after the loop has moved on.
    registerWindow(n, [n] { return new NepInvoer(n); });
  }
  QVERIFY(open());
  // Line 7 of the header gives the way of entry: per round.
  click(get<QListWidget>("lstInvoer"), "08-11-2023 Groep A Uitslag");
  // With a results file chosen whose schema can be read, Escape opens the entry window that its
  // way of entry names.
  QTest::keyClick(get<QListWidget>("lstInvoer"), Qt::Key_Escape);
  ZemloWindow *entry = findWindow(QStringLiteral("frmZemlo07"));
  QVERIFY(entry);
  QVERIFY(!findWindow(QStringLiteral("frmZemlo06")));
  // The preparation window stays shown but disabled while the entry window is open.
  QVERIFY(m_prep && m_prep->isVisible() && !m_prep->isEnabled());
  QCOMPARE(m_prep->iInvoerWijze, 1);
  QVERIFY(!m_folder->exists("start.txt"));
  // The entry window hands back: the preparation window starts afresh.
  entry->closeWindow();
  testing::flushDeletes();
  QVERIFY(m_prep && m_prep->isEnabled());
  QVERIFY(BAS_Zemlo::sInvoerBestand.isEmpty());
  QVERIFY(get<QListWidget>("lstInvoer")->selectedItems().isEmpty());
  // The schema frame, locked by the header, is free again.
  QVERIFY(get<QGroupBox>("fraSchema")->isEnabled());

  // A header whose schema is gone: text 141 names it, and Escape is Back.
  click(get<QListWidget>("lstInvoer"), "08-11-2023 Groep B Uitslag");
  QCOMPARE(m_boxes->boxes.last().text,
           QStringLiteral("Bestand <schema/10/08 Paren 06 Ronden Weg.txt> niet gevonden."));
  QVERIFY(!get<QPushButton>("cmdStart")->isEnabled());
  QTest::keyClick(m_prep, Qt::Key_Escape);
  testing::flushDeletes();
  // With nothing that Start could open, Escape goes back, as cmdTerug does.
  QVERIFY(!m_prep);
  QVERIFY(!findWindow(QStringLiteral("frmZemlo06")));
  QVERIFY(!findWindow(QStringLiteral("frmZemlo07")));
  QVERIFY(m_main->isEnabled());
  QVERIFY(BAS_Zemlo::sInvoerBestand.isEmpty());
}

void TestFrmZemlo04::escapeNeedsReadableSchema_data() {
  // true means the schema file is empty from the start; false means it is readable when chosen and
  // removed before Escape.
  QTest::addColumn<bool>("leegBijKiezen");
  QTest::newRow("schema file empty when chosen") << true;
  QTest::newRow("schema file gone after choosing") << false;
}

void TestFrmZemlo04::escapeNeedsReadableSchema() {
  QFETCH(bool, leegBijKiezen);
  setUpFolder(10);
  m_folder->write(
      "invoer/08-11-2023 Groep A Uitslag.txt",
      "08-11-2023 Groep A Uitslag\r\n8\r\n8\r\n6\r\n4\r\n08 Paren 06 Ronden Howell\r\n1\r\n");
  m_folder->write("schema/10/08 Paren 06 Ronden Howell.txt",
                  leegBijKiezen ? QByteArray()
                                : testing::passendSchema("08 Paren 06 Ronden Howell"));
  registerWindow(QStringLiteral("frmZemlo07"),
                 [] { return new NepInvoer(QStringLiteral("frmZemlo07")); });
  QVERIFY(open());
  click(get<QListWidget>("lstInvoer"), "08-11-2023 Groep A Uitslag");
  if (leegBijKiezen) {
    QCOMPARE(m_boxes->boxes.size(), 1);
    QCOMPARE(m_boxes->boxes.last().text,
             QStringLiteral("Bestand <schema/10/08 Paren 06 Ronden Howell.txt> niet gevonden."));
    QVERIFY(!get<QPushButton>("cmdStart")->isEnabled());
  } else {
    QVERIFY(get<QPushButton>("cmdStart")->isEnabled());
    // Removed after Start turned on, so only a check made at Escape can notice it.
    QFile::remove(m_folder->path("schema/10/08 Paren 06 Ronden Howell.txt"));
  }
  QTest::keyClick(m_prep, Qt::Key_Escape);
  testing::flushDeletes();
  // Either way, Escape goes back and opens no entry window.
  QVERIFY(!findWindow(QStringLiteral("frmZemlo07")));
  QVERIFY(!m_prep);
  QVERIFY(m_main->isEnabled());
}

// The close box behaves as Escape: it opens the entry window for a usable evening, does nothing
// while the window is disabled, and goes back when nothing is chosen.
void TestFrmZemlo04::closeBoxActsAsEscape() {
  setUpFolder(10);
  m_folder->write(
      "invoer/08-11-2023 Groep A Uitslag.txt",
      "08-11-2023 Groep A Uitslag\r\n8\r\n8\r\n6\r\n4\r\n08 Paren 06 Ronden Howell\r\n0\r\n");
  m_folder->write("schema/10/08 Paren 06 Ronden Howell.txt",
                  testing::passendSchema("schema/10/08 Paren 06 Ronden Howell.txt"));
  registerWindow(QStringLiteral("frmZemlo06"),
                 [] { return new NepInvoer(QStringLiteral("frmZemlo06")); });
  QVERIFY(open());
  click(get<QListWidget>("lstInvoer"), "08-11-2023 Groep A Uitslag");
  // With a readable evening chosen, the close box opens the entry window and the preparation
  // window stays open.
  m_prep->close();
  ZemloWindow *entry = findWindow(QStringLiteral("frmZemlo06"));
  QVERIFY(entry);
  QVERIFY(m_prep && m_prep->isVisible());
  // Disabled meanwhile, its close box does nothing.
  m_prep->close();
  QVERIFY(m_prep && m_prep->isVisible());
  entry->closeWindow();
  testing::flushDeletes();
  // Nothing chosen now: the close box is Back.
  m_prep->close();
  testing::flushDeletes();
  QVERIFY(!m_prep);
  QVERIFY(m_main->isEnabled());
}

// The window opens with the way of entry that start.txt holds, in the language set.
void TestFrmZemlo04::startFileChoosesWayOfEntry() {
  setUpFolder(11);
  // Way of entry 1, as saved by an earlier Start.
  m_folder->write("start.txt", " 1 \r\n");
  QVERIFY(open());
  QVERIFY(get<QRadioButton>("optInvoer1")->isChecked());
  QCOMPARE(m_prep->iInvoerWijze, 1);
  // Language 11 gives the English texts.
  QCOMPARE(m_prep->windowTitle(), QStringLiteral("Preparation"));
  QCOMPARE(get<QPushButton>("cmdTerug")->text(), QStringLiteral("&Back"));
  QTest::mouseClick(get<QPushButton>("cmdTerug"), Qt::LeftButton);
  testing::flushDeletes();
  QVERIFY(!m_prep);
  QVERIFY(m_main->isEnabled());
}

void TestFrmZemlo04::unusableSchemaAtStart_data() {
  QTest::addColumn<QByteArray>("inhoud"); // the schema file at Start; empty: gone
  QTest::addColumn<QString>("tekst");
  QTest::newRow("gone") << QByteArray()
                        << "Bestand <schema/10/08 Paren 06 Ronden Howell.txt> niet gevonden.";
  // A file that is not a schema at all reads as incomplete or damaged.
  QTest::newRow("no schema") << QByteArray("<html><body>Not Found</body></html>\r\n")
                             << "Het bestand schema/10/08 Paren 06 Ronden Howell.txt is onvolledig "
                                "of beschadigd.\nHet kan niet worden gebruikt.";
  // Schemas that read but do not fit the evening of 8 pairs and 6 rounds.
  const QByteArray passend = testing::passendSchema("08 Paren 06 Ronden Howell");
  const QString pastNiet = "Het speelschema schema/10/08 Paren 06 Ronden Howell.txt past niet bij "
                           "de paren en ronden van deze avond.\nHet kan niet worden gebruikt.";
  // One pairing is changed to name pair 9, which an evening of 8 pairs does not have.
  QTest::newRow("pair 9") << QByteArray(passend).replace("7- 8 (1-4)", "7- 9 (1-4)") << pastNiet;
  // The content of a 5-round schema under the 6-round name.
  QTest::newRow("a round too few")
      << testing::passendSchema("08 Paren 05 Ronden Howell") << pastNiet;
}

// The schema is checked again at Start: one box, the window stays usable, and neither file is
// written.
void TestFrmZemlo04::unusableSchemaAtStart() {
  QFETCH(QByteArray, inhoud);
  QFETCH(QString, tekst);
  setUpFolder(10);
  m_folder->write("groepen/08-11-2023 Groep A.txt", kZevenParen);
  m_folder->write("schema/10/08 Paren 06 Ronden Howell.txt",
                  testing::passendSchema("schema/10/08 Paren 06 Ronden Howell.txt"));
  QVERIFY(open());
  click(get<QListWidget>("lstGroepBestand"), "08-11-2023 Groep A");
  click(get<QListWidget>("lstSchema"), "08 Paren 06 Ronden Howell");
  // Swapped after choosing, so only the check at Start catches it.
  QFile::remove(m_folder->path("schema/10/08 Paren 06 Ronden Howell.txt"));
  if (!inhoud.isEmpty())
    m_folder->write("schema/10/08 Paren 06 Ronden Howell.txt", inhoud);
  QTest::mouseClick(get<QPushButton>("cmdStart"), Qt::LeftButton);
  QCOMPARE(m_boxes->boxes.size(), 1);
  QCOMPARE(m_boxes->boxes.last().text, tekst);
  QVERIFY(m_prep && m_prep->isEnabled());
  QVERIFY(!m_folder->exists("invoer/08-11-2023 Groep A Uitslag.txt"));
  QVERIFY(!m_folder->exists("start.txt"));
}

void TestFrmZemlo04::groupCheckedAtStart_data() {
  QTest::addColumn<QByteArray>("inhoud"); // the group file at Start; "-" gone, "?" unreadable
  QTest::addColumn<bool>("nieuw");
  QTest::addColumn<QString>("tekst");
  // A group that is gone is named without its folder or extension, unlike the other texts.
  const QString weg = QStringLiteral("Bestand <08-11-2023 Groep A> niet gevonden.");
  QTest::newRow("gone") << QByteArray("-") << true << weg;
  // The same, for an evening opened from its results file.
  QTest::newRow("gone, earlier evening") << QByteArray("-") << false << weg;
  QTest::newRow("cannot be read")
      << QByteArray("?") << true
      << "Het bestand groepen/08-11-2023 Groep A.txt kan niet worden gelezen.\nControleer de "
         "rechten van het bestand en probeer het opnieuw.";
  QTest::newRow("a line it cannot read")
      << QByteArray(kZevenParen + "15| o|p+16| q\r\n") << true
      << "Regel 8 van het groep bestand groepen/08-11-2023 Groep A.txt is geen paar en geen "
         "stilzit:\n15| o|p+16| q\n\nHet groep bestand kan niet worden gebruikt.";
}

// The group is checked before anything is written, as the schema is: a group
// file that went or changed since it was chosen is named and Start writes
// neither start.txt nor a results file.
void TestFrmZemlo04::groupCheckedAtStart() {
  QFETCH(QByteArray, inhoud);
  QFETCH(bool, nieuw);
  QFETCH(QString, tekst);
  setUpFolder(10);
  const QByteArray kop = "08-11-2023 Groep A Uitslag\r\n8\r\n8\r\n6\r\n4\r\n08 Paren 06 Ronden "
                         "Howell\r\n0\r\n";
  m_folder->write("groepen/08-11-2023 Groep A.txt", kZevenParen);
  m_folder->write("schema/10/08 Paren 06 Ronden Howell.txt",
                  testing::passendSchema("schema/10/08 Paren 06 Ronden Howell.txt"));
  // For an earlier evening the results file exists beforehand and is chosen instead of a group and
  // a schema.
  if (!nieuw)
    m_folder->write("invoer/08-11-2023 Groep A Uitslag.txt", kop);
  QVERIFY(open());
  if (nieuw) {
    click(get<QListWidget>("lstGroepBestand"), "08-11-2023 Groep A");
    click(get<QListWidget>("lstSchema"), "08 Paren 06 Ronden Howell");
  } else {
    click(get<QListWidget>("lstInvoer"), "08-11-2023 Groep A Uitslag");
  }
  // Nothing is wrong at the moment of choosing.
  QVERIFY(m_boxes->boxes.isEmpty());
  const QString groep = m_folder->path("groepen/08-11-2023 Groep A.txt");
  // The group file goes; "?" and any other content put a file back.
  QFile::remove(groep);
  if (inhoud == "?") {
    m_folder->write("groepen/08-11-2023 Groep A.txt", kZevenParen);
    platform::setUnreadableFiles({groep});
  } else if (inhoud != "-") {
    m_folder->write("groepen/08-11-2023 Groep A.txt", inhoud);
  }
  QTest::mouseClick(get<QPushButton>("cmdStart"), Qt::LeftButton);
  platform::setUnreadableFiles({});
  QCOMPARE(m_boxes->boxes.size(), 1);
  QCOMPARE(m_boxes->boxes.last().text, tekst);
  QVERIFY(m_prep && m_prep->isEnabled());
  QVERIFY(!m_folder->exists("start.txt"));
  // A new evening leaves the invoer folder empty; an earlier evening keeps its file unchanged.
  QCOMPARE(QDir(m_folder->path("invoer")).entryList(QDir::Files),
           nieuw ? QStringList() : QStringList({"08-11-2023 Groep A Uitslag.txt"}));
  if (!nieuw)
    QCOMPARE(m_folder->read("invoer/08-11-2023 Groep A Uitslag.txt"), kop);
}

// When the results file cannot be written, Start opens no entry window, keeps the group chosen,
// and leaves Start on for another try.
void TestFrmZemlo04::startThatCannotWriteStays() {
  setUpFolder(10);
  m_folder->write("groepen/08-11-2023 Groep A.txt", kZevenParen);
  m_folder->write("schema/10/08 Paren 06 Ronden Howell.txt",
                  testing::passendSchema("schema/10/08 Paren 06 Ronden Howell.txt"));
  // A folder where the results file should go: it cannot be written.
  QVERIFY(QDir().mkpath(m_folder->path("invoer/08-11-2023 Groep A Uitslag.txt")));
  registerWindow(QStringLiteral("frmZemlo06"),
                 [] { return new NepInvoer(QStringLiteral("frmZemlo06")); });
  QVERIFY(open());
  click(get<QListWidget>("lstGroepBestand"), "08-11-2023 Groep A");
  click(get<QListWidget>("lstSchema"), "08 Paren 06 Ronden Howell");
  QTest::mouseClick(get<QPushButton>("cmdStart"), Qt::LeftButton);
  testing::flushDeletes();
  // No entry window follows a failed write.
  QVERIFY(!findWindow(QStringLiteral("frmZemlo06")));
  QCOMPARE(m_boxes->boxes.last().text,
           QStringLiteral("Het bestand invoer/08-11-2023 Groep A Uitslag.txt kan niet worden "
                          "opgeslagen.\nControleer de schijf en probeer het opnieuw."));
  QVERIFY(m_prep && m_prep->isVisible() && m_prep->isEnabled());
  // The results file name is cleared while the group stays chosen.
  QVERIFY(BAS_Zemlo::sInvoerBestand.isEmpty());
  QCOMPARE(BAS_Zemlo::sGroepBestand, QStringLiteral("08-11-2023 Groep A.txt"));
  QVERIFY(get<QPushButton>("cmdStart")->isEnabled());
}

// On a full disk Start stops at start.txt, before anything is made: text
// 181 names it, start.txt stays as it was, and no entry window opens.
void TestFrmZemlo04::startOnAFullDisk() {
  setUpFolder(10);
  m_folder->write("groepen/08-11-2023 Groep A.txt", kZevenParen);
  m_folder->write("schema/10/08 Paren 06 Ronden Howell.txt",
                  testing::passendSchema("schema/10/08 Paren 06 Ronden Howell.txt"));
  // An existing start.txt, so the test can see that it is left as it was.
  m_folder->write("start.txt", " 1 \r\n");
  registerWindow(QStringLiteral("frmZemlo06"),
                 [] { return new NepInvoer(QStringLiteral("frmZemlo06")); });
  registerWindow(QStringLiteral("frmZemlo07"),
                 [] { return new NepInvoer(QStringLiteral("frmZemlo07")); });
  QVERIFY(open());
  click(get<QListWidget>("lstGroepBestand"), "08-11-2023 Groep A");
  click(get<QListWidget>("lstSchema"), "08 Paren 06 Ronden Howell");
  // Only the boxes raised by Start are counted.
  m_boxes->boxes.clear();
  {
    // The disk counts as full only within this block.
    testing::FullDisk full;
    QVERIFY(full.isActive());
    QTest::mouseClick(get<QPushButton>("cmdStart"), Qt::LeftButton);
    testing::flushDeletes();
  }
  QVERIFY(!findWindow(QStringLiteral("frmZemlo06")));
  QVERIFY(!findWindow(QStringLiteral("frmZemlo07")));
  QCOMPARE(m_boxes->boxes.size(), 1);
  QCOMPARE(m_boxes->boxes[0].text,
           QStringLiteral("Het bestand start.txt kan niet worden opgeslagen.\nControleer de "
                          "schijf en probeer het opnieuw."));
  QCOMPARE(m_folder->read("start.txt"), QByteArray(" 1 \r\n"));
  // The results file is never made.
  QVERIFY(!m_folder->exists("invoer/08-11-2023 Groep A Uitslag.txt"));
  QVERIFY(m_prep && m_prep->isVisible() && m_prep->isEnabled());
  QVERIFY(get<QPushButton>("cmdStart")->isEnabled());
}

// The listing writes the date of a results file in the language's form; on a
// full disk it cannot, and says so once while the window is open.
void TestFrmZemlo04::aTitleThatCannotTakeTheNewDate() {
  setUpFolder(10);
  // Year-first dates in a Dutch setup.
  m_folder->write("groepen/2023-11-08 Groep A.txt", kZevenParen);
  m_folder->write("invoer/2023-11-08 Groep A Uitslag.txt", "2023-11-08 Groep A Uitslag\r\n");
  m_boxes->boxes.clear();
  {
    // The window is opened, and the listing sorted again, while the disk is full.
    testing::FullDisk full;
    QVERIFY(full.isActive());
    QVERIFY(open());
    QTest::mouseClick(get<QCheckBox>("chkSorteerGroepen"), Qt::LeftButton);
  }
  // Two listings, yet only one box.
  QCOMPARE(m_boxes->boxes.size(), 1);
  QCOMPARE(m_boxes->boxes[0].text,
           QStringLiteral("Het bestand invoer/2023-11-08 Groep A Uitslag.txt kan niet worden "
                          "opgeslagen.\nControleer de schijf en probeer het opnieuw."));
  // The results file keeps its old title.
  QCOMPARE(m_folder->read("invoer/2023-11-08 Groep A Uitslag.txt"),
           QByteArray("2023-11-08 Groep A Uitslag\r\n"));
  // The group is shown as it is named on disk.
  QCOMPARE(get<QListWidget>("lstGroepBestand")->item(0)->text(),
           QStringLiteral("2023-11-08 Groep A"));
}

// File extensions in upper case are listed, read, and deleted like lower-case ones, and two names
// that differ only in extension case are listed once.
void TestFrmZemlo04::fileNamesInAnyCase() {
  setUpFolder(10);
  m_folder->write("groepen/08-11-2023 Groep A.TXT", kZevenParen);
  m_folder->write("groepen/08-11-2023 Groep B.txt", kZevenParen);
  m_folder->write(
      "invoer/08-11-2023 Groep B Uitslag.TXT",
      "08-11-2023 Groep B Uitslag\r\n8\r\n8\r\n6\r\n4\r\n08 Paren 06 Ronden Z\r\n0\r\n");
  m_folder->write("groepen/08-11-2023 Groep C.txt", kZevenParen);
  // Two group files that differ only in the case of their extension are listed as one group C.
  m_folder->write("groepen/08-11-2023 Groep C.TXT", kZevenParen);
  m_folder->write("schema/10/08 Paren 06 Ronden Z.TXT",
                  testing::passendSchema("schema/10/08 Paren 06 Ronden Z.TXT"));
  QVERIFY(open());
  auto *groepen = get<QListWidget>("lstGroepBestand");
  auto *invoer = get<QListWidget>("lstInvoer");
  // Three groups, each listed once.
  QCOMPARE(items(groepen),
           QStringList({"08-11-2023 Groep A", "08-11-2023 Groep B", "08-11-2023 Groep C"}));
  QCOMPARE(items(invoer), QStringList({"08-11-2023 Groep B Uitslag"}));

  // A group file in upper case is read.
  click(groepen, "08-11-2023 Groep A");
  // The upper-case group file is read: 8 pairs, pair 8 out.
  QCOMPARE(get<QLabel>("lblParen")->text(), QStringLiteral("8"));
  QCOMPARE(get<QLabel>("lblStilzit")->text(), QStringLiteral("8"));
  QVERIFY(m_boxes->boxes.isEmpty());
  // An evening in upper case blocks its group...
  click(groepen, "08-11-2023 Groep B");
  QCOMPARE(m_boxes->boxes.size(), 1);
  QVERIFY(m_boxes->boxes[0].text.startsWith(QStringLiteral("Er is al een uitslag van")));
  // ...and is read, with its schema in upper case.
  click(invoer, "08-11-2023 Groep B Uitslag");
  // Choosing the upper-case results file raises no new box.
  QCOMPARE(m_boxes->boxes.size(), 1);
  QCOMPARE(get<QLabel>("lblParen")->text(), QStringLiteral("8"));
  QVERIFY(get<QPushButton>("cmdStart")->isEnabled());

  // Both delete like their lower-case twins.
  m_boxes->answers = {true};
  QTest::mouseClick(get<QPushButton>("cmdWisInvoer"), Qt::LeftButton);
  // The .TXT file itself is removed.
  QVERIFY(!m_folder->exists("invoer/08-11-2023 Groep B Uitslag.TXT"));
  QCOMPARE(invoer->count(), 0);
  click(groepen, "08-11-2023 Groep A");
  m_boxes->answers = {true};
  QTest::mouseClick(get<QPushButton>("cmdWisGroepen"), Qt::LeftButton);
  // The .TXT group is removed, and B and C stay listed.
  QVERIFY(!m_folder->exists("groepen/08-11-2023 Groep A.TXT"));
  QCOMPARE(items(groepen), QStringList({"08-11-2023 Groep B", "08-11-2023 Groep C"}));
}

// Starting an evening from a results file with an upper-case extension makes no second, lower-case
// file and leaves the existing one intact.
void TestFrmZemlo04::startKeepsResultsFileInAnyCase() {
  setUpFolder(10);
  // The header names its schema in lower case and has a body line.
  const QByteArray kop = "08-11-2023 Groep A Uitslag\r\n8\r\n8\r\n6\r\n4\r\n08 paren 06 ronden "
                         "howell\r\n0\r\nbody\r\n";
  m_folder->write("invoer/08-11-2023 Groep A Uitslag.TXT", kop);
  m_folder->write("groepen/08-11-2023 Groep A.txt", kZevenParen);
  m_folder->write("schema/10/08 Paren 06 Ronden Howell.txt",
                  testing::passendSchema("schema/10/08 Paren 06 Ronden Howell.txt"));
  QVERIFY(open());
  click(get<QListWidget>("lstInvoer"), "08-11-2023 Groep A Uitslag");
  QVERIFY(get<QPushButton>("cmdStart")->isEnabled());
  QTest::mouseClick(get<QPushButton>("cmdStart"), Qt::LeftButton);
  QVERIFY(m_boxes->boxes.isEmpty());
  // No second results file appears, and the .TXT file keeps every byte.
  QCOMPARE(QDir(m_folder->path("invoer")).entryList(QDir::Files),
           QStringList({"08-11-2023 Groep A Uitslag.TXT"}));
  QCOMPARE(m_folder->read("invoer/08-11-2023 Groep A Uitslag.TXT"), kop);
}

// Schema names that differ only in case are listed once, and the chosen name is the one the header
// gets.
void TestFrmZemlo04::schemaInAnyCase() {
  setUpFolder(10);
  m_folder->write("groepen/08-11-2023 Groep A.txt", kZevenParen);
  m_folder->write("schema/10/08 Paren 06 Ronden Z.TXT",
                  testing::passendSchema("schema/10/08 Paren 06 Ronden Z.TXT"));
  // A case twin of the .TXT schema above.
  m_folder->write("schema/10/08 paren 06 ronden z.txt",
                  testing::passendSchema("schema/10/08 paren 06 ronden z.txt"));
  // An extension in mixed case.
  m_folder->write("schema/10/08 Paren 06 Ronden Y.Txt",
                  testing::passendSchema("schema/10/08 Paren 06 Ronden Y.Txt"));
  QVERIFY(open());
  click(get<QListWidget>("lstGroepBestand"), "08-11-2023 Groep A");
  auto *lstSchema = get<QListWidget>("lstSchema");
  // Names that differ only in case are one file to every look-up: listed once.
  QCOMPARE(items(lstSchema), QStringList({"08 Paren 06 Ronden Y", "08 Paren 06 Ronden Z"}));
  click(lstSchema, "08 Paren 06 Ronden Y");
  QTest::mouseClick(get<QPushButton>("cmdStart"), Qt::LeftButton);
  QVERIFY(m_boxes->boxes.isEmpty());
  // The header names the schema exactly as the list shows it.
  QCOMPARE(m_folder->read("invoer/08-11-2023 Groep A Uitslag.txt"),
           QByteArray(
               "08-11-2023 Groep A Uitslag\r\n8\r\n8\r\n6\r\n4\r\n08 Paren 06 Ronden Y\r\n0\r\n"));
}

#include "preparation_window_test.moc"
ZEMLO_TEST_CLASS(TestFrmZemlo04)
