// The working state of the preparation and download windows, without widgets:
// pairs of a group, the spinners, choosing a schema and when Start may run.
#include "common/testsupport.h"
#include "frame/bas_zemlo.h"
#include "platform/files.h"
#include "preparation/schemalijst.h"
#include "preparation/voorbereiding.h"

#include <QtTest>

using namespace preparation;

namespace {
// Schema text used only where no header is passed, so its row checks just that the file reads,
// with no match against pairs or rounds.
const QByteArray kSchema = "T\r\n1\t1- 2 (1-4)\r\n";
}

// Each slot with a _data partner is data-driven: QTest runs the _data slot to build a table, then
// runs the test once per row, and QFETCH reads each column by the name given to addColumn.
class TestVoorbereiding : public QObject {
  Q_OBJECT
private slots:
  void pairsOfGroup_data();
  void pairsOfGroup();
  void groupFileRead();
  void groupForStart_data();
  void groupForStart();
  void spinnerWraps_data();
  void spinnerWraps();
  void spinnerSteps_data();
  void spinnerSteps();
  void choosingSchema();
  void headerOfNewEvening();
  void earlierEvening();
  void earlierEveningChoices_data();
  void earlierEveningChoices();
  void deletions_data();
  void deletions();
  void schemaMessages_data();
  void schemaMessages();
  void downloadChoice();
};

// Each row gives the lines of a group file, the pair count and the sit-out position. The count is
// rounded up to even, and stilzit is the 1-based place of the sit-out line among counted lines, or
// 0 for none.
void TestVoorbereiding::pairsOfGroup_data() {
  QTest::addColumn<QStringList>("regels");
  QTest::addColumn<int>("paren");
  QTest::addColumn<int>("stilzit");
  const QString s = QStringLiteral("***** Stilzit *****");
  // Seven lines round up to 8, and the added eighth pair is the one that sits out.
  QTest::newRow("seven, no sit-out line")
      << QStringList{"a", "b", "c", "d", "e", "f", "g"} << 8 << 8;
  // The sit-out line is the fifth of eight lines, so 5.
  QTest::newRow("eight, fifth sits out")
      << QStringList{"a", "b", "c", "d", s, "f", "g", "h"} << 8 << 5;
  // The sit-out line is told as the groups window tells it: blanks at its
  // ends aside, in either language; no other line with "**" sits out.
  QTest::newRow("sit-out line with a blank after it")
      << QStringList{"a", "b", "c", "d", s + u' ', "f", "g", "h"} << 8 << 5;
  QTest::newRow("sit-out line with blanks before it")
      << QStringList{"a", "b", "  " + s, "d"} << 4 << 3;
  QTest::newRow("English sit-out line")
      << QStringList{"a", "***** Pair don't play *****\t", "c", "d"} << 4 << 2;
  QTest::newRow("other stars") << QStringList{"a", "** Stilzit **", "c", "d"} << 4 << 0;
  // Seven lines with the sit-out line second still give 8 and 8: an odd count makes the added pair
  // sit out, not the marked line.
  QTest::newRow("odd with a sit-out line: the extra pair sits out")
      << QStringList{"a", s, "c", "d", "e", "f", "g"} << 8 << 8;
  // The empty and blank lines are skipped, leaving a, b, the sit-out line and d, so the sit-out
  // line is third and there are 4 pairs.
  QTest::newRow("blank lines are not counted") << QStringList{"a", "", "  ", "b", s, "d"} << 4 << 3;
  // An empty group gives 0 and 0; zero is even, so nothing is added.
  QTest::newRow("no lines") << QStringList{} << 0 << 0;
}

void TestVoorbereiding::pairsOfGroup() {
  QFETCH(QStringList, regels);
  QFETCH(int, paren);
  QFETCH(int, stilzit);
  // TelParen works on lines already in memory; LeesGroepParen in the next test does the same from
  // a file.
  const GroepParen telling = TelParen(regels);
  QCOMPARE(telling.paren, paren);
  QCOMPARE(telling.stilzit, stilzit);
}

// Reads a group file from disk, then checks how a zero sit-out is shown in English.
void TestVoorbereiding::groupFileRead() {
  testing::ProgramFolder folder;
  // iTaal 11 gives English texts, so a sit-out of 0 is shown as "No"; the header test gets "Geen"
  // with 10.
  BAS_Zemlo::iTaal = 11;
  folder.write("groepen/a.txt", "1| a+2| b\r\n***** Pair don't play *****\r\n3| c+4| d\r\n");
  folder.write("groepen/leeg.txt", "");
  // Pair line, English sit-out line, pair line: three counted lines, which round up to 4, and the
  // added fourth pair sits out.
  const auto telling = LeesGroepParen(folder.path("groepen/a.txt"));
  QVERIFY(telling);
  QCOMPARE(telling->paren, 4);
  QCOMPARE(telling->stilzit, 4); // odd: the extra pair sits out
  // An empty file and a missing one both give no count at all, not a count of 0.
  QVERIFY(!LeesGroepParen(folder.path("groepen/leeg.txt")));
  QVERIFY(!LeesGroepParen(folder.path("groepen/weg.txt")));
  Voorbereiding staat;
  staat.kiesGroep(QStringLiteral("2023-11-08 Group A"), {8, 0});
  QCOMPARE(staat.stilzit, QStringLiteral("No"));
}

// What Start checks of the group before anything is written.
void TestVoorbereiding::groupForStart_data() {
  // For a new evening an empty expected text means Start may go on; any other text is the refusal.
  QTest::addColumn<QByteArray>("inhoud"); // "-" no file, "?" a file that cannot be read
  QTest::addColumn<bool>("nieuw");
  QTest::addColumn<QString>("tekst");
  const QByteArray goed = "1| Aa+2| Bb\r\n***** Stilzit ***** \r\n3| Cc+4| Dd\r\n";
  // The second pair line holds extra plus signs inside the names, so it does not split into
  // exactly two pairs.
  const QByteArray plus = "1| Aa+2| Bb\r\n\r\n1| Dhr. Jan+Piet Aa+2| Mevr. Els Bakker\r\n";
  const QString weg = "Bestand <08-11-2023 Groep A> niet gevonden.";
  QTest::newRow("readable") << goed << true << QString();
  QTest::newRow("gone") << QByteArray("-") << true << weg;
  QTest::newRow("gone, earlier evening") << QByteArray("-") << false << weg;
  // An empty file gets the same not-found text as a missing one.
  QTest::newRow("empty") << QByteArray() << true << weg;
  QTest::newRow("cannot be read")
      << QByteArray("?") << true
      << "Het bestand groepen/08-11-2023 Groep A.txt kan niet worden gelezen.\nControleer de "
         "rechten van het bestand en probeer het opnieuw.";
  QTest::newRow("a plus in a name")
      << plus << true
      << "Regel 3 van het groep bestand groepen/08-11-2023 Groep A.txt is geen paar en geen "
         "stilzit:\n1| Dhr. Jan+Piet Aa+2| Mevr. Els Bakker\n\nHet groep bestand kan niet "
         "worden gebruikt.";
  // Only a new evening checks each line; for an earlier evening the same file is accepted.
  QTest::newRow("a plus in a name, earlier evening") << plus << false << QString();
  QTest::newRow("stars that are no sit-out line")
      << QByteArray("1| Aa+2| Bb\r\n** Stilzit **\r\n") << true
      << "Regel 2 van het groep bestand groepen/08-11-2023 Groep A.txt is geen paar en geen "
         "stilzit:\n** Stilzit **\n\nHet groep bestand kan niet worden gebruikt.";
}

// Writes the group file as the row asks and then asks GroepFoutTekst for the refusal text.
void TestVoorbereiding::groupForStart() {
  QFETCH(QByteArray, inhoud);
  QFETCH(bool, nieuw);
  QFETCH(QString, tekst);
  testing::ProgramFolder folder;
  BAS_Zemlo::iTaal = 10;
  const QString groep = QStringLiteral("08-11-2023 Groep A");
  // For "?" a valid single pair is written, so the only fault left is that the file cannot be
  // read.
  if (inhoud != "-")
    folder.write("groepen/" + groep + ".txt",
                 inhoud == "?" ? QByteArray("1| Aa+2| Bb\r\n") : inhoud);
  if (inhoud == "?")
    platform::setUnreadableFiles({folder.path("groepen/" + groep + ".txt")});
  QCOMPARE(GroepFoutTekst(groep, nieuw), tekst);
  // Clears the unreadable list so the files of later rows and tests read normally.
  platform::setUnreadableFiles({});
}

// Wikkel takes a spinner index that may have stepped one past either end and brings it back inside
// 0 to aantal-1.
void TestVoorbereiding::spinnerWraps_data() {
  QTest::addColumn<int>("waarde");
  QTest::addColumn<int>("aantal");
  QTest::addColumn<int>("uit");
  // Any value below zero goes to the last index: -1 with 10 gives 9, and -2 with 3 gives 2, not 1.
  QTest::newRow("below the first") << -1 << 10 << 9;
  QTest::newRow("past the last") << 10 << 10 << 0;
  QTest::newRow("inside") << 4 << 10 << 4;
  QTest::newRow("download spinner's own minimum") << -2 << 3 << 2;
}

void TestVoorbereiding::spinnerWraps() {
  QFETCH(int, waarde);
  QFETCH(int, aantal);
  QFETCH(int, uit);
  QCOMPARE(Wikkel(waarde, aantal), uit);
  // Both spinner lists run from high to low: rounds from 12 down to 3 in ten entries, boards from
  // 9 down to 1. Index 0 is therefore the largest value.
  QCOMPARE(Voorbereiding::RondeNummers().first(), QStringLiteral("12"));
  QCOMPARE(Voorbereiding::RondeNummers().size(), 10);
  QCOMPARE(Voorbereiding::SpelNummers(),
           QStringList({"9", "8", "7", "6", "5", "4", "3", "2", "1"}));
}

// Stepping up from the top entry asks for index -1, which wraps to the last entry. Stepping down
// from the bottom asks for one past the end, which wraps to 0. The schemas column is the list
// expected after the step.
void TestVoorbereiding::spinnerSteps_data() {
  QTest::addColumn<bool>("rondenSpinner"); // false: the boards spinner
  QTest::addColumn<int>("waarde");
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("getoond");
  QTest::addColumn<QStringList>("schemas");
  QTest::addColumn<bool>("blijftGekozen");
  // Rounds: -1 wraps to index 9, which shows "3", so only the 3-round schema fits and none is
  // chosen.
  QTest::newRow("rounds up from 12 wrap to 3")
      << true << -1 << 9 << "3" << QStringList{"08 Paren 03 Ronden Kort"} << false;
  QTest::newRow("rounds down from 3 wrap to 12")
      << true << 10 << 0 << "12" << QStringList{"08 Paren 12 Ronden Lang"} << false;
  // Index 7 is 5 rounds, and no schema of 5 rounds exists, so the list is empty.
  QTest::newRow("rounds one down") << true << 7 << 7 << "5" << QStringList{} << false;
  // Boards: -1 wraps to index 8, which shows "1". The schema list and the choice stay as they
  // were.
  QTest::newRow("boards up from 9 wrap to 1")
      << false << -1 << 8 << "1" << QStringList{"08 Paren 06 Ronden Howell"} << true;
  QTest::newRow("boards down from 1 wrap to 9")
      << false << 9 << 0 << "9" << QStringList{"08 Paren 06 Ronden Howell"} << true;
}

void TestVoorbereiding::spinnerSteps() {
  QFETCH(bool, rondenSpinner);
  QFETCH(int, waarde);
  QFETCH(int, index);
  QFETCH(QString, getoond);
  QFETCH(QStringList, schemas);
  QFETCH(bool, blijftGekozen);
  testing::ProgramFolder folder;
  BAS_Zemlo::iTaal = 10;
  // Three 8-pair schemas of 3, 6 and 12 rounds, written under schema/10 because iTaal is 10.
  for (const char *naam :
       {"08 Paren 03 Ronden Kort", "08 Paren 06 Ronden Howell", "08 Paren 12 Ronden Lang"})
    folder.write(QStringLiteral("schema/10/%1.txt").arg(QLatin1String(naam)),
                 testing::passendSchema(QLatin1String(naam)));
  // A fresh state starts on rounds index 6 ("6") and boards index 5 ("4").
  Voorbereiding staat;
  // A new evening begins with 6 rounds of 4 boards.
  QCOMPARE(staat.ronden, QStringLiteral("6"));
  QCOMPARE(staat.rondeIndex, 6);
  QCOMPARE(staat.spellen, QStringLiteral("4"));
  QCOMPARE(staat.spelIndex, 5);
  // kiesGroep lists the fitting schemas itself; for 8 pairs and 6 rounds that is only Howell,
  // which index 0 then chooses.
  staat.kiesGroep(QStringLiteral("08-11-2023 Groep A"), {8, 0});
  staat.kiesSchema(0, true);
  if (rondenSpinner) {
    staat.stapRonden(waarde);
    QCOMPARE(staat.rondeIndex, index);
    QCOMPARE(staat.ronden, getoond);
  } else {
    staat.stapSpellen(waarde);
    QCOMPARE(staat.spelIndex, index);
    QCOMPARE(staat.spellen, getoond);
  }
  // Other rounds list other schemas, none chosen; the boards touch neither.
  QCOMPARE(staat.schemas, schemas);
  // Start needs a chosen schema, so the check follows whether the step kept the choice.
  QCOMPARE(staat.magStarten(), blijftGekozen);
  // Another group begins again at 6 rounds of 4 boards.
  staat.kiesGroep(QStringLiteral("08-11-2023 Groep B"), {8, 0});
  QCOMPARE(staat.ronden, QStringLiteral("6"));
  QCOMPARE(staat.rondeIndex, 6);
  QCOMPARE(staat.spellen, QStringLiteral("4"));
  QCOMPARE(staat.spelIndex, 5);
  QCOMPARE(staat.schemas, QStringList({"08 Paren 06 Ronden Howell"}));
  QVERIFY(!staat.magStarten());
}

// Only the two 6-round files fit 8 pairs at the default 6 rounds; the 5-round one is left out.
void TestVoorbereiding::choosingSchema() {
  testing::ProgramFolder folder;
  BAS_Zemlo::iTaal = 10;
  folder.write("schema/10/08 Paren 06 Ronden A.txt",
               testing::passendSchema("schema/10/08 Paren 06 Ronden A.txt"));
  folder.write("schema/10/08 Paren 06 Ronden B.txt",
               testing::passendSchema("schema/10/08 Paren 06 Ronden B.txt"));
  folder.write("schema/10/08 Paren 05 Ronden C.txt",
               testing::passendSchema("schema/10/08 Paren 05 Ronden C.txt"));
  Voorbereiding staat;
  staat.kiesGroep(QStringLiteral("08-11-2023 Groep A"), {8, 8});
  staat.lijstSchemas();
  QCOMPARE(staat.schemas, QStringList({"08 Paren 06 Ronden A", "08 Paren 06 Ronden B"}));
  QVERIFY(!staat.magStarten());
  // One chosen at a time; unchoosing another leaves the choice alone.
  staat.kiesSchema(0, true);
  // Choosing index 1 replaces the choice of index 0.
  staat.kiesSchema(1, true);
  QCOMPARE(staat.gekozenSchema(), QStringLiteral("08 Paren 06 Ronden B"));
  staat.kiesSchema(0, false);
  QVERIFY(staat.magStarten());
  staat.kiesSchema(1, false);
  QVERIFY(!staat.magStarten());
  QCOMPARE(staat.gekozenSchema(), QString());
  // Index 5 is outside the two-entry list, so nothing gets chosen.
  staat.kiesSchema(5, true);
  QVERIFY(!staat.magStarten());
  // Other rounds: a new list, nothing chosen.
  staat.kiesSchema(0, true);
  // ronden is set as text with rondeIndex left at 6. lijstSchemas still lists the 5-round schema,
  // so the listing follows the text.
  staat.ronden = QStringLiteral("5");
  staat.lijstSchemas();
  QCOMPARE(staat.schemas, QStringList({"08 Paren 05 Ronden C"}));
  QVERIFY(!staat.magStarten());
  // wis empties the group, the pairs and the schema list together.
  staat.wis();
  QVERIFY(staat.schemas.isEmpty() && staat.groep.isEmpty() && staat.paren.isEmpty());
}

// kop builds the seven header lines of a results file: name, pairs, sit-out, rounds, boards,
// schema, and the number passed as its second argument.
void TestVoorbereiding::headerOfNewEvening() {
  testing::ProgramFolder folder;
  BAS_Zemlo::iTaal = 10;
  Voorbereiding staat;
  staat.kiesGroep(QStringLiteral("08-11-2023 Groep A"), {8, 0});
  staat.spellen = QStringLiteral("3");
  staat.schemas = {QStringLiteral("08 Paren 06 Ronden Howell")};
  staat.schema = 0;
  // The name in the first line comes from the file name argument (".txt" removed, " Uitslag"
  // added), not from groep, so emptying groep changes nothing.
  staat.groep.clear(); // a refused group empties the name shown
  QCOMPARE(staat.kop(QStringLiteral("08-11-2023 Groep A.txt"), 1).regels,
           QStringList({"08-11-2023 Groep A Uitslag", "8", "Geen", "6", "3",
                        "08 Paren 06 Ronden Howell", "1"}));
}

// An earlier evening is taken from its header: the pairs are kept as written ("08"), and the
// schema is then matched by name.
void TestVoorbereiding::earlierEvening() {
  testing::ProgramFolder folder;
  BAS_Zemlo::iTaal = 10;
  folder.write("schema/10/08 Paren 06 Ronden Howell.txt",
               testing::passendSchema("schema/10/08 Paren 06 Ronden Howell.txt"));
  InvoerKop kop;
  kop.regels = QStringList{"x Uitslag", "08", "Geen", "6", "4", "08 PAREN 06 RONDEN HOWELL", "1"};
  Voorbereiding staat;
  staat.kiesAvond(QStringLiteral("x Uitslag"), kop);
  QCOMPARE(staat.paren, QStringLiteral("08"));
  QCOMPARE(staat.stilzit, QStringLiteral("Geen"));
  staat.lijstSchemas();
  // The header's schema is found without regard to case.
  QVERIFY(staat.kiesSchema(kop.regels[5]));
  QCOMPARE(staat.gekozenSchema(), QStringLiteral("08 Paren 06 Ronden Howell"));
  // The entry window needs a results file name, so an empty one is refused.
  QVERIFY(!staat.magInvoerOpenen(QString()));
  QVERIFY(staat.magInvoerOpenen(QStringLiteral("x Uitslag.txt")));
  // A schema that is no longer whole keeps the evening from its entry window.
  folder.write("schema/10/08 Paren 06 Ronden Howell.txt", "<html>\r\n");
  QVERIFY(!staat.magInvoerOpenen(QStringLiteral("x Uitslag.txt")));
  // kiesSchema with a name not in the list returns false.
  QVERIFY(!staat.kiesSchema(QStringLiteral("08 Paren 06 Ronden Weg")));
  QVERIFY(!staat.magStarten());
}

// Each row writes a results header, with or without a Howell schema file, and checks what
// kiesAvond takes over. The expected message names the first thing that keeps the schema from use.
void TestVoorbereiding::earlierEveningChoices_data() {
  QTest::addColumn<QString>("naam");
  QTest::addColumn<QByteArray>("kop");
  QTest::addColumn<QByteArray>("howell"); // the Howell schema file; empty: none
  QTest::addColumn<bool>("bruikbaar");
  QTest::addColumn<QStringList>("getoond"); // pairs, sit-out, rounds, boards
  QTest::addColumn<int>("rondeIndex");
  QTest::addColumn<int>("spelIndex");
  QTest::addColumn<QString>("gekozen");
  QTest::addColumn<int>("invoerWijze"); // -1: line 7 not read
  QTest::addColumn<QString>("melding");
  const QString a = QStringLiteral("08-11-2023 Groep A Uitslag");
  const QByteArray howell = testing::passendSchema("08 Paren 06 Ronden Howell");
  // Rounds "06" becomes "6", the spinner's entry at index 6. Boards "04" stays as written, with
  // the spinner at index 5, the place of 4.
  QTest::newRow("schema found in any case; rounds as listed, boards as written")
      << a << QByteArray("x\r\n8\r\nGeen\r\n06\r\n04\r\n08 PAREN 06 RONDEN HOWELL\r\n1\r\n")
      << howell << true << QStringList{"8", "Geen", "6", "04"} << 6 << 5
      << "08 Paren 06 Ronden Howell" << 1 << QString();
  // 12 rounds and 9 boards are the first entries, so both indices are 0.
  QTest::newRow("twelve rounds of nine boards")
      << a << QByteArray("x\r\n08\r\n5\r\n12\r\n9\r\n08 Paren 12 Ronden Lang\r\n0\r\n") << howell
      << true << QStringList{"08", "5", "12", "9"} << 0 << 0 << "08 Paren 12 Ronden Lang" << 0
      << QString();
  // 3 rounds and 1 board are the last entries, indices 9 and 8.
  QTest::newRow("three rounds of one board")
      << a << QByteArray("x\r\n8\r\n8\r\n3\r\n1\r\n08 Paren 03 Ronden Kort\r\n1\r\n") << howell
      << true << QStringList{"8", "8", "3", "1"} << 9 << 8 << "08 Paren 03 Ronden Kort" << 1
      << QString();
  QTest::newRow("schema file gone")
      << a << QByteArray("x\r\n8\r\n8\r\n6\r\n4\r\n08 Paren 06 Ronden Howell\r\n1\r\n")
      << QByteArray() << true << QStringList{"8", "8", "6", "4"} << 6 << 5 << QString() << -1
      << "Bestand <schema/10/08 Paren 06 Ronden Howell.txt> niet gevonden.";
  QTest::newRow("schema file no schema")
      << a << QByteArray("x\r\n8\r\n8\r\n6\r\n4\r\n08 Paren 06 Ronden Howell\r\n1\r\n")
      << QByteArray("<html>\r\n") << true << QStringList{"8", "8", "6", "4"} << 6 << 5 << QString()
      << -1
      << "Het bestand schema/10/08 Paren 06 Ronden Howell.txt is onvolledig of "
         "beschadigd.\nHet kan niet worden gebruikt.";
  // A 5-round schema saved under the 6-round name is read but refused as not fitting.
  QTest::newRow("schema file of a round too few")
      << a << QByteArray("x\r\n8\r\n8\r\n6\r\n4\r\n08 Paren 06 Ronden Howell\r\n1\r\n")
      << testing::passendSchema("08 Paren 05 Ronden Howell") << true
      << QStringList{"8", "8", "6", "4"} << 6 << 5 << QString() << -1
      << "Het speelschema schema/10/08 Paren 06 Ronden Howell.txt past niet bij de paren en ronden "
         "van deze avond.\nHet kan niet worden gebruikt.";
  // With 10 pairs the 8-pair schema is not listed at all, so it is simply not chosen and no
  // message is given.
  QTest::newRow("schema of other pairs: not listed, no message")
      << a << QByteArray("x\r\n10\r\nGeen\r\n6\r\n4\r\n08 Paren 06 Ronden Howell\r\n1\r\n")
      << howell << true << QStringList{"10", "Geen", "6", "4"} << 6 << 5 << QString() << -1
      << QString();
  // Four lines are too few for a header, so the evening is refused and the message names the
  // results file.
  QTest::newRow("header cut short")
      << a << QByteArray("x\r\n8\r\n8\r\n6\r\n") << howell << false << QStringList{} << 0 << 0
      << QString() << -1
      << "Het bestand 08-11-2023 Groep A Uitslag.txt is onvolledig of beschadigd.\nHet kan niet "
         "worden gebruikt.";
  // The group name is found only by cutting off " Uitslag" with its blank. Without the blank there
  // is no group, and the evening is refused like a damaged file.
  QTest::newRow("no blank before the word: no group")
      << "08-11-2023 Groep AUitslag"
      << QByteArray("x\r\n8\r\n8\r\n6\r\n4\r\n08 Paren 06 Ronden Howell\r\n1\r\n") << howell
      << false << QStringList{} << 0 << 0 << QString() << -1
      << "Het bestand 08-11-2023 Groep AUitslag.txt is onvolledig of beschadigd.\nHet kan niet "
         "worden gebruikt.";
}

// Starts from another group stepped to 5 rounds. A refused evening must leave that state alone,
// and a usable one must replace it.
void TestVoorbereiding::earlierEveningChoices() {
  QFETCH(QString, naam);
  QFETCH(QByteArray, kop);
  QFETCH(QByteArray, howell);
  QFETCH(bool, bruikbaar);
  QFETCH(QStringList, getoond);
  QFETCH(int, rondeIndex);
  QFETCH(int, spelIndex);
  QFETCH(QString, gekozen);
  QFETCH(int, invoerWijze);
  QFETCH(QString, melding);
  testing::ProgramFolder folder;
  BAS_Zemlo::iTaal = 10;
  folder.write("invoer/" + naam + ".txt", kop);
  if (!howell.isEmpty())
    folder.write("schema/10/08 Paren 06 Ronden Howell.txt", howell);
  folder.write("schema/10/08 Paren 06 Ronden Ander.txt",
               testing::passendSchema("schema/10/08 Paren 06 Ronden Ander.txt"));
  folder.write("schema/10/08 Paren 12 Ronden Lang.txt",
               testing::passendSchema("schema/10/08 Paren 12 Ronden Lang.txt"));
  folder.write("schema/10/08 Paren 03 Ronden Kort.txt",
               testing::passendSchema("schema/10/08 Paren 03 Ronden Kort.txt"));
  Voorbereiding staat;
  staat.kiesGroep(QStringLiteral("09-11-2023 Groep B"), {8, 0});
  staat.stapRonden(7); // 5 rounds: a step the evening must not keep
  // kiesAvond returns an Avond that holds the outcome, the message, the optional entry mode and
  // the file names. It sets the state only when the header is usable.
  const Avond avond = staat.kiesAvond(naam, LeesInvoerKop(folder.path("invoer/" + naam + ".txt")));
  QCOMPARE(avond.bruikbaar, bruikbaar);
  QCOMPARE(avond.melding, melding);
  QCOMPARE(avond.invoerWijze.value_or(-1), invoerWijze);
  if (!bruikbaar) {
    // Nothing of the evening is taken over.
    QCOMPARE(staat.groep, QStringLiteral("09-11-2023 Groep B"));
    QCOMPARE(staat.ronden, QStringLiteral("5"));
    QVERIFY(avond.sGroepBestand.isEmpty() && avond.sInvoerBestand.isEmpty());
    return;
  }
  // The group file is the results name with " Uitslag" replaced by ".txt".
  QCOMPARE(avond.sGroepBestand, QStringLiteral("08-11-2023 Groep A.txt"));
  QCOMPARE(avond.sInvoerBestand, QStringLiteral("08-11-2023 Groep A Uitslag.txt"));
  QCOMPARE(staat.groep, QStringLiteral("08-11-2023 Groep A"));
  QCOMPARE(QStringList({staat.paren, staat.stilzit, staat.ronden, staat.spellen}), getoond);
  QCOMPARE(staat.rondeIndex, rondeIndex);
  QCOMPARE(staat.spelIndex, spelIndex);
  QCOMPARE(staat.gekozenSchema(), gekozen);
  // Start is allowed exactly when a schema was found and chosen.
  QCOMPARE(staat.magStarten(), !gekozen.isEmpty());
}

// WisGroep and WisInvoer return the full path of the file to delete and whether the choices on
// screen go with it.
void TestVoorbereiding::deletions_data() {
  QTest::addColumn<bool>("groep"); // false: a results file
  QTest::addColumn<QString>("naam");
  QTest::addColumn<QString>("sGroepBestand");
  QTest::addColumn<QString>("sInvoerBestand");
  QTest::addColumn<QString>("pad");
  QTest::addColumn<bool>("keuzesWeg");
  const QString a = QStringLiteral("08-11-2023 Groep A");
  // Deleting the group chosen for a new evening (no results file chosen) clears the choices.
  QTest::newRow("the group chosen for a new evening")
      << true << a << a + ".txt" << QString() << "groepen/08-11-2023 Groep A.txt" << true;
  QTest::newRow("another group") << true << a << "09-11-2023 Groep B.txt" << QString()
                                 << "groepen/08-11-2023 Groep A.txt" << false;
  // When an earlier evening is chosen, deleting its group file leaves the choices in place.
  QTest::newRow("the group of the evening chosen") << true << a << a + ".txt" << a + " Uitslag.txt"
                                                   << "groepen/08-11-2023 Groep A.txt" << false;
  // The path keeps the upper-case extension of the file on disk, so the match ignores case.
  QTest::newRow("a group file in upper case")
      << true << "08-11-2023 Groep C" << QString() << QString() << "groepen/08-11-2023 Groep C.TXT"
      << false;
  // The single results-file row expects the choices to be cleared.
  QTest::newRow("a results file in upper case")
      << false << "08-11-2023 Groep C Uitslag" << QString() << QString()
      << "invoer/08-11-2023 Groep C Uitslag.TXT" << true;
}

void TestVoorbereiding::deletions() {
  QFETCH(bool, groep);
  QFETCH(QString, naam);
  QFETCH(QString, sGroepBestand);
  QFETCH(QString, sInvoerBestand);
  QFETCH(QString, pad);
  QFETCH(bool, keuzesWeg);
  testing::ProgramFolder folder;
  BAS_Zemlo::iTaal = 10;
  for (const char *f : {"groepen/08-11-2023 Groep A.txt", "groepen/08-11-2023 Groep A.mail",
                        "groepen/08-11-2023 Groep C.TXT", "invoer/08-11-2023 Groep A Uitslag.txt",
                        "invoer/08-11-2023 Groep C Uitslag.TXT"})
    folder.write(QString::fromLatin1(f), "x\r\n");
  // Both case forms of the names exist on disk, so the returned path shows which file was matched.
  const Wissen wissen = groep ? WisGroep(naam, sGroepBestand, sInvoerBestand) : WisInvoer(naam);
  QCOMPARE(wissen.pad, folder.path(pad));
  QCOMPARE(wissen.keuzesWeg, keuzesWeg);
}

// taal picks both the language of the text and the folder schema/<taal>. An empty kop means no
// header, so only the reading of the file is judged.
void TestVoorbereiding::schemaMessages_data() {
  QTest::addColumn<int>("taal");
  QTest::addColumn<QByteArray>("inhoud");
  QTest::addColumn<QStringList>("kop"); // pairs, sit-out, rounds, boards; empty: no header
  QTest::addColumn<QString>("tekst");
  const QStringList acht{"8", "Geen", "6", "4"};
  const QByteArray passend = testing::passendSchema("08 Paren 06 Ronden X");
  QTest::newRow("usable") << 10 << passend << acht << QString();
  // A sit-out value of 3 for 8 pairs still fits.
  QTest::newRow("usable, sit-out pair at a table")
      << 10 << passend << QStringList{"8", "3", "6", "4"} << QString();
  QTest::newRow("reads, no header to fit") << 10 << kSchema << QStringList() << QString();
  QTest::newRow("missing") << 10 << QByteArray() << acht
                           << "Bestand <schema/10/08 Paren 06 Ronden X.txt> niet gevonden.";
  QTest::newRow("no schema, en") << 11 << QByteArray("<html><body>404</body></html>\r\n") << acht
                                 << "The file schema/11/08 Paren 06 Ronden X.txt is incomplete or "
                                    "damaged.\nIt cannot be used.";
  const QString pastNiet = "Het speelschema schema/10/08 Paren 06 Ronden X.txt past niet bij de "
                           "paren en ronden van deze avond.\nHet kan niet worden gebruikt.";
  // Raising one pair number to 9 in a schema that otherwise fits puts a pair outside the 8 pairs
  // of the header.
  QTest::newRow("pair 9 in 8 pairs")
      << 10 << QByteArray(passend).replace("7- 8 (5-8)", "7- 9 (5-8)") << acht << pastNiet;
  QTest::newRow("a round too few")
      << 10 << testing::passendSchema("08 Paren 05 Ronden X") << acht << pastNiet;
  QTest::newRow("a round too few, en")
      << 11 << testing::passendSchema("08 Paren 05 Ronden X") << acht
      << "The play schema schema/11/08 Paren 06 Ronden X.txt does not fit the pairs and rounds of "
         "this evening.\nIt cannot be used.";
}

// Writes the schema unless its content is empty, then builds a header with Nieuw from name, the
// four values, schema name and entry mode "0".
void TestVoorbereiding::schemaMessages() {
  QFETCH(int, taal);
  QFETCH(QByteArray, inhoud);
  QFETCH(QStringList, kop);
  QFETCH(QString, tekst);
  testing::ProgramFolder folder;
  BAS_Zemlo::iTaal = taal;
  if (!inhoud.isEmpty())
    folder.write(QStringLiteral("schema/%1/08 Paren 06 Ronden X.txt").arg(taal), inhoud);
  std::optional<InvoerKop> header;
  if (!kop.isEmpty())
    header =
        InvoerKop::Nieuw(QStringList{"a Uitslag"} + kop + QStringList{"08 Paren 06 Ronden X", "0"});
  // SchemaFoutTekst separates lines with '|', so they are turned into line breaks before the
  // compare.
  QCOMPARE(SchemaFoutTekst(QStringLiteral("08 Paren 06 Ronden X"), header).replace(u'|', u'\n'),
           tekst);
}

// laad reads a list in which each "======" line heads the schema names under it for one pair
// count.
void TestVoorbereiding::downloadChoice() {
  testing::ProgramFolder folder;
  BAS_Zemlo::iTaal = 10;
  SchemaKeuze staat;
  staat.laad({"====== 8 paren", "A", "B", "====== 06 paren", "C", "====== 08 paren", "D"});
  // Each heading gives a spinner entry padded to two digits; here they come out as 08, 08, 06, not
  // in heading order.
  QCOMPARE(staat.spinner, QStringList({"08", "08", "06"}));
  staat.toon(2);
  QCOMPARE(staat.paren, QStringLiteral("06"));
  QCOMPARE(staat.namen, QStringList({"C"}));
  // toon gathers the names under every heading with the same count, so the "8" and "08" headings
  // merge into A, B and D.
  staat.toon(0);
  QCOMPARE(staat.namen, QStringList({"A", "B", "D"}));
  QCOMPARE(staat.titel(), QStringLiteral("Speelschema's (3)"));
}

#include "voorbereiding_test.moc"
// The .moc include above is needed because this Q_OBJECT class is declared in a .cpp file and its
// meta-object code must be built with it.
ZEMLO_TEST_CLASS(TestVoorbereiding)
