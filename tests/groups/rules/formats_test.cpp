// The names-file and group-file formats, byte for byte.
#include "common/orakels.h"
#include "common/testsupport.h"
#include "frame/bas_zemlo.h"
#include "groups/groepbestand.h"
#include "groups/namenbestand.h"
#include "platform/textfile.h"

#include <QFile>
#include <QTest>

using namespace groups;

namespace {
// A fixture that cannot be opened gives an empty array, so the comparison fails instead of the
// test stopping.
QByteArray fixture(const QString &name) {
  QFile f(QStringLiteral(ZEMLO_TEST_FIXTURES "/groups/") + name);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class FormatsTest : public QObject {
  Q_OBJECT
private slots:
  void writesNamesFileAndIdenticalTwin_data() {
    QTest::addColumn<int>("taal");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Dutch") << 10 << QStringLiteral("namen_nl.txt");
    QTest::newRow("English") << 11 << QStringLiteral("namen_en.txt");
  }
  void writesNamesFileAndIdenticalTwin() {
    QFETCH(int, taal);
    QFETCH(QString, expected);
    testing::ProgramFolder folder;
    BAS_Zemlo::iTaal = taal;
    NamenBestand b;
    b.kop = standaardKop();
    // The Dutch set has one player with no title and no address; the English set has one with no
    // address.
    if (taal == 10)
      b.spelers = {{"Dhr.", "Jan", "Bakker", "jan@bakker.nl"},
                   {"", "Piet", "de Jong", ""},
                   {"Mevr.", "Els", "Jansen", "els.jansen@voorbeeld.nl"},
                   {"Dhr.", "Jan", "Jansen", "jan.jansen@voorbeeld.nl"},
                   {"Mevr.", "Anna", "de Vries", "anna@devries.nl"},
                   {"Dhr.", "Kees", "Smit", "kees@smit.nl"}};
    else
      b.spelers = {{"Mr.", "John", "Baker", "john@baker.example"}, {"Mrs.", "Mary", "Smith", ""}};
    // NamenRegels turns the file into its lines; saving writes the .txt and the .mail, which must
    // both match the same fixture byte for byte.
    QVERIFY(schrijfNamenBestand(QStringLiteral("Club"), NamenRegels(b)).mail);
    QCOMPARE(folder.read("namen/Club.txt"), fixture(expected));
    QCOMPARE(folder.read("namen/Club.mail"), fixture(expected));
  }

  void readsHandEditedNamesFile() {
    testing::ProgramFolder folder;
    BAS_Zemlo::iTaal = 10;
    folder.write("namen/Kapot.txt", fixture("namen_kapot.txt"));
    const auto b = leesNamenBestand(namenPad(QStringLiteral("Kapot")));
    QVERIFY(b);
    // The headings are the first line's fields, compared joined by "|".
    QCOMPARE(b->kop.join(u'|'), QStringLiteral("Nr.|Dhr / Mevr|Voornaam|Achternaam|E-mailadres"));
    // Blank lines skipped, the trailing bar dropped, short lines filled,
    // surplus fields dropped, numbers recomputed from the position.
    QCOMPARE(NamenRegels(*b),
             QStringList({"Nr.|Dhr / Mevr|Voornaam|Achternaam|E-mailadres",
                          "1|Dhr.|Jan|Bakker|jan@bakker.nl", "2|Mevr.|Els||",
                          "3|Dhr.|Kees|Smit|kees@smit.nl", "4|Mevr.|Ria|Vos|ria@vos.nl"}));
    // An empty file has the default headings and no players; a missing one is not read.
    folder.write("namen/Leeg.txt", "");
    const auto leeg = leesNamenBestand(namenPad(QStringLiteral("Leeg")));
    QVERIFY(leeg && leeg->spelers.isEmpty());
    QCOMPARE(leeg->kop, standaardKop());
    QVERIFY(!leesNamenBestand(namenPad(QStringLiteral("Weg"))));
  }

  // A names file made elsewhere (a spreadsheet's export) may be UTF-8, with
  // or without its byte-order mark; a line without "|" is no player, and a
  // player whose name holds a letter beyond Windows-1252 is not taken: both
  // are kept apart, as read.
  void readsNamesFilesMadeElsewhere_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("regels");
    QTest::addColumn<QStringList>("zonderVelden");
    QTest::addColumn<QStringList>("nietTeBewaren");
    // The headings appear both as raw bytes for the input and as the decoded line each expected
    // list starts with.
    const QByteArray kop = "Nr.|Dhr / Mevr|Voornaam|Achternaam|E-mailadres\r\n";
    const QString kopRegel = QStringLiteral("Nr.|Dhr / Mevr|Voornaam|Achternaam|E-mailadres");
    const QStringList geen;
    // The byte-order mark is dropped and the rest read as UTF-8; the empty address still ends the
    // line with a "|".
    QTest::newRow("UTF-8 with its mark")
        << "\xEF\xBB\xBF" + kop +
               "1||Ren\xC3\xA9"
               "e|\xC3\x87"
               "elik|\r\n"
        << QStringList{kopRegel, "1||Ren\u00e9e|\u00c7elik|"} << geen << geen;
    // Without a mark UTF-8 is still recognised, and lines ended by LF alone are split too.
    QTest::newRow("UTF-8 without a mark")
        << kop + "1||Ren\xC3\xA9"
                 "e|Smit|\n2|||\xE2\x82\xAC|\n"
        << QStringList{kopRegel, "1||Ren\u00e9e|Smit|", "2|||\u20ac|"} << geen << geen;
    // Bytes that are not valid UTF-8 are read as Windows-1252: 0x80 gives the euro sign, while
    // 0x81, which has no letter there, is kept as U+0081.
    QTest::newRow("Windows-1252") << kop + "1||Ren\xE9"
                                           "e|Smit|\r\n2|||\x80\x81|\r\n"
                                  << QStringList{kopRegel, "1||Ren\u00e9e|Smit|",
                                                 "2|||\u20ac\u0081|"}
                                  << geen << geen;
    QTest::newRow("ASCII alone") << kop + "1||Jan|Smit|\r\n"
                                 << QStringList{kopRegel, "1||Jan|Smit|"} << geen << geen;
    // A file holding only the mark reads as the default headings with no players.
    QTest::newRow("the mark alone") << QByteArray("\xEF\xBB\xBF")
                                    << QStringList{QStringLiteral("Nr.|Dhr / Mevr|Voornaam|"
                                                                  "Achternaam|E-mailadres")}
                                    << geen << geen;
    // The barless line lands in zonderVelden and is not counted: the player written as 3 is
    // renumbered 2 from its position.
    QTest::newRow("a line without a bar")
        << kop + "1||Jan|Aa|\r\nJansen\r\n3||Els|Bakker|\r\n"
        << QStringList{kopRegel, "1||Jan|Aa|", "2||Els|Bakker|"} << QStringList{"Jansen"} << geen;
    // The player with letters beyond Windows-1252 goes to nietTeBewaren exactly as read, and "Nr
    // 2" goes to zonderVelden, so Renée, written as 3, becomes player 1.
    QTest::newRow("a letter beyond Windows-1252")
        << "\xEF\xBB\xBF" + kop + "1|Dhr.|\xC5\x81ukasz|Wi\xC5\x9Bniewski|l@k.pl\r\nNr 2\r\n" +
               "3||Ren\xC3\xA9"
               "e|Smit|\r\n"
        << QStringList{kopRegel, "1||Ren\u00e9e|Smit|"} << QStringList{"Nr 2"}
        << QStringList{"1|Dhr.|\u0141ukasz|Wi\u015bniewski|l@k.pl"};
    // Headings with a letter beyond Windows-1252 are replaced by the default headings, while the
    // player below is kept.
    QTest::newRow("headings beyond Windows-1252")
        << QByteArray("Nr.|\xC5\x81|V|A|E\r\n1||Jan|Smit|\r\n")
        << QStringList{kopRegel, "1||Jan|Smit|"} << geen << geen;
  }
  void readsNamesFilesMadeElsewhere() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, regels);
    QFETCH(QStringList, zonderVelden);
    QFETCH(QStringList, nietTeBewaren);
    testing::ProgramFolder folder;
    BAS_Zemlo::iTaal = 10;
    folder.write("namen/Elders.txt", bytes);
    const auto b = leesNamenBestand(namenPad(QStringLiteral("Elders")));
    QVERIFY(b);
    QCOMPARE(NamenRegels(*b), regels);
    QCOMPARE(b->zonderVelden, zonderVelden);
    QCOMPARE(b->nietTeBewaren, nietTeBewaren);
    // allesGenomen must be true exactly when nothing was set aside in either list.
    QCOMPARE(b->allesGenomen(), zonderVelden.isEmpty() && nietTeBewaren.isEmpty());
  }

  void listsNamesFiles() {
    testing::ProgramFolder folder;
    BAS_Zemlo::iTaal = 10;
    // Only .txt files of any letter case are listed: Alfa.mail and notities.doc are left out, and
    // Alfa appears once; order ignores case, giving Alfa, beta, Gamma.
    for (const char *n : {"namen/beta.txt", "namen/Alfa.txt", "namen/Gamma.TXT", "namen/Alfa.mail",
                          "namen/notities.doc"})
      folder.write(QString::fromLatin1(n), "x\r\n");
    QStringList op, neer;
    for (const auto &l : namenBestanden(false))
      op << l.naam;
    for (const auto &l : namenBestanden(true))
      neer << l.naam;
    QCOMPARE(op, QStringList({"Alfa", "beta", "Gamma"}));
    QCOMPARE(neer, QStringList({"Gamma", "beta", "Alfa"}));
  }

  // Both languages refuse the same characters, except the backslash, which names refuse only with
  // iTaal 10.
  void refusedCharacters() {
    testing::ProgramFolder folder;
    for (int taal : {10, 11}) {
      BAS_Zemlo::iTaal = taal;
      // Dots, "@" and "-" are refused in names, though the address check below accepts them.
      for (const char *s : {"a|b", "a\nb", "a\rb", "Jan-Piet", "a\"b", "a.b", "a@b"})
        QVERIFY2(bevatVerboden(QString::fromLatin1(s), verbodenInNaam()), s);
      for (const char *s : {"a|b@c.nl", "a\nb", "a\"b", "a,b"})
        QVERIFY2(bevatVerboden(QString::fromLatin1(s), verbodenInEmail()), s);
      QVERIFY(!bevatVerboden(QStringLiteral("jan.de-vries@club.nl"), verbodenInEmail()));
    }
    BAS_Zemlo::iTaal = 10;
    QVERIFY(bevatVerboden(QStringLiteral("a\\b"), verbodenInNaam()));
    BAS_Zemlo::iTaal = 11;
    QVERIFY(!bevatVerboden(QStringLiteral("a\\b"), verbodenInNaam()));
  }

  void groupLinesAndSitOut_data() {
    QTest::addColumn<int>("taal");
    QTest::addColumn<QString>("naam");
    QTest::newRow("Dutch") << 10 << QStringLiteral("groep_nl");
    QTest::newRow("English") << 11 << QStringLiteral("groep_en");
  }
  void groupLinesAndSitOut() {
    QFETCH(int, taal);
    QFETCH(QString, naam);
    testing::ProgramFolder folder;
    BAS_Zemlo::iTaal = taal;
    // The names fixture is decoded as ANSI, split into lines and parsed; players are numbered by
    // position, so player n is spelers[n - 1].
    const auto namen = leesNamenRegels(platform::splitLines(
        platform::decodeAnsi(fixture(taal == 10 ? "namen_nl.txt" : "namen_en.txt"))));
    auto speler = [&](int n) { return GroepSpeler{n, spelerNaam(namen.spelers[n - 1])}; };
    QStringList groep, mail;
    // Each pair adds one line to the group file and both players' full names-file lines to the
    // companion.
    auto paar = [&](int a, int b) {
      groep << paarRegel(speler(a), speler(b));
      mail << spelerRegel(a, namen.spelers[a - 1]) << spelerRegel(b, namen.spelers[b - 1]);
    };
    if (taal == 10) {
      paar(1, 3);
      groep << StilzitRegel();
      paar(2, 5);
      paar(4, 6);
    } else {
      paar(1, 2);
      groep << StilzitRegel();
    }
    // The file name uses the language's date text: 9 December 2026 gives "09-12-2026 Groep B.txt"
    // in Dutch and "2026-12-09 Group B.txt" in English.
    const QString bestand =
        groepBestandNaam(BAS_Zemlo::DatumTekst(QDate(2026, 12, 9)), QStringLiteral("B"));
    QCOMPARE(bestand, taal == 10 ? QStringLiteral("09-12-2026 Groep B.txt")
                                 : QStringLiteral("2026-12-09 Group B.txt"));
    // Dropping the four characters of ".txt" gives the base name that both the group file and its
    // .mail share.
    const QString basis = bestand.chopped(4);
    QVERIFY(schrijfGroepBestand(basis, groep, mail).mail);
    QCOMPARE(folder.read("groepen/" + basis + ".txt"), fixture(naam + ".txt"));
    QCOMPARE(folder.read("groepen/" + basis + ".mail"), fixture(naam + ".mail"));

    // Reading back: the line position is the pair number, the sit-out line has no players.
    const auto regels = leesGroepBestand(groepPad(basis));
    QVERIFY(regels);
    // One entry comes back per line written, the sit-out line included.
    QCOMPARE(regels->size(), groep.size());
    // The sit-out line was written second in both languages, so it is entry 1.
    QVERIFY(regels->at(1).stilzit);
    QCOMPARE(regels->at(0).a.nummer, 1);
    QCOMPARE(regels->at(0).a.naam, spelerNaam(namen.spelers[0]));
    QCOMPARE(regels->at(0).b.nummer, taal == 10 ? 3 : 2);
    const auto delen = splitsGroepNaam(basis);
    QCOMPARE(delen.letter, QStringLiteral("B"));
    // Both date forms are ten characters long, so the date is the first ten of the file name.
    QCOMPARE(delen.datum, bestand.left(10));
  }

  void emptyTitleGivesTwoBlanks() {
    // spelerNaam puts a blank before the title and between the parts, so an empty title leaves two
    // leading blanks.
    QCOMPARE(spelerNaam(Speler{"", "Piet", "de Jong", ""}), QStringLiteral("  Piet de Jong"));
    // The pair line joins each "<number>|<name>" with "+", adding no blank of its own.
    QCOMPARE(paarRegel({2, "  Piet de Jong"}, {5, " Mevr. Anna de Vries"}),
             QStringLiteral("2|  Piet de Jong+5| Mevr. Anna de Vries"));
  }

  // The sit-out line, as every reader of group files tells it: the sit-out
  // line of either language once the blanks at its ends are removed.
  void sitOutLine_data() {
    QTest::addColumn<int>("taal");
    QTest::addColumn<QString>("regel");
    QTest::addColumn<bool>("stilzit");
    // A sit-out line of either language is recognised whatever iTaal is; only blanks and tabs at
    // the ends are removed, and inner blanks and letter case must match exactly.
    QTest::newRow("Dutch") << 10 << "***** Stilzit *****" << true;
    QTest::newRow("a blank after it") << 10 << "***** Stilzit ***** " << true;
    QTest::newRow("blanks and a tab around it") << 10 << "  ***** Stilzit *****\t" << true;
    QTest::newRow("English in Dutch") << 10 << "***** Pair don't play *****" << true;
    QTest::newRow("Dutch in English") << 11 << " ***** Stilzit *****" << true;
    QTest::newRow("blanks inside") << 10 << "*****  Stilzit *****" << false;
    QTest::newRow("other letter case") << 10 << "***** stilzit *****" << false;
    QTest::newRow("fewer stars") << 10 << "** Stilzit **" << false;
    QTest::newRow("stars in a pair line") << 10 << "1| A**+2| B" << false;
  }
  void sitOutLine() {
    QFETCH(int, taal);
    QFETCH(QString, regel);
    QFETCH(bool, stilzit);
    BAS_Zemlo::iTaal = taal;
    // The quick check and the full line reader must agree on every row.
    QCOMPARE(isStilzitRegel(regel), stilzit);
    const GroepRegel g = leesGroepRegel(regel);
    QCOMPARE(g.stilzit, stilzit);
    // Any other line holding "**" cannot be read.
    QCOMPARE(g.leesbaar, stilzit);
  }

  // A pair line is "<number>|<name>+<number>|<name>": whole numbers, no
  // further "+" or "|", no "**". Anything else cannot be read back.
  void pairLineFormat_data() {
    QTest::addColumn<QString>("regel");
    QTest::addColumn<bool>("leesbaar");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::newRow("as written") << "3| Dhr. Voornaam Achternaam+7| Mevr. Voornaam Achternaam"
                                << true << 3 << 7;
    // Blanks around a number are ignored and leading zeros accepted: " 002 " reads as 2.
    QTest::newRow("blanks around a number") << "1| A+ 002 | B" << true << 1 << 2;
    QTest::newRow("empty title") << "2|  Piet de Jong+5| Mevr. Anna de Vries" << true << 2 << 5;
    // The extra "+" makes the second number unparseable, so b reads 0 while a still reads 1.
    QTest::newRow("a plus in a name")
        << "1| Dhr. Jan+Piet Aa+2| Mevr. Els Bakker" << false << 1 << 0;
    QTest::newRow("a bar in a name") << "1| Dhr.|Jan+2| B" << false << 1 << 2;
    QTest::newRow("one player") << "2|" << false << 2 << 0;
    QTest::newRow("no numbers") << "garbage" << false << 0 << 0;
    // Players are numbered from 1, so 0 is unreadable and stays 0.
    QTest::newRow("number 0") << "0| A+2| B" << false << 0 << 2;
    QTest::newRow("not a number") << "x| A+2| B" << false << 0 << 2;
    // This is 2^32 + 1, which would wrap to 1 in 32 bits; it reads as 0 instead.
    QTest::newRow("beyond any names file") << "4294967297| A+2| B" << false << 0 << 2;
    QTest::newRow("stars in a name") << "1| A **+2| B" << false << 1 << 2;
  }
  void pairLineFormat() {
    QFETCH(QString, regel);
    QFETCH(bool, leesbaar);
    QFETCH(int, a);
    QFETCH(int, b);
    BAS_Zemlo::iTaal = 10;
    const GroepRegel g = leesGroepRegel(regel);
    QCOMPARE(g.leesbaar, leesbaar);
    QVERIFY(!g.stilzit);
    QCOMPARE(g.a.nummer, a);
    QCOMPARE(g.b.nummer, b);
    // The program writes no name that would make its line unreadable.
    QCOMPARE(naamPastInGroep(g.a.naam) && naamPastInGroep(g.b.naam) && a > 0 && b > 0, leesbaar);
  }

  void readsHandEditedGroup() {
    testing::ProgramFolder folder;
    BAS_Zemlo::iTaal = 10;
    // The lines are 1 blank, 2 pair, 3 blank, 4 sit-out, 5 garbage and 6 "2|"; blank lines give no
    // entry but count in plaats, so there are four entries.
    folder.write("groepen/x Groep A.txt",
                 "\n1| Dhr. Jan Bakker+3| Mevr. Els Jansen\n\n***** Stilzit *****\ngarbage\n2|");
    const auto r = leesGroepBestand(groepPad(QStringLiteral("x Groep A")));
    QVERIFY(r);
    QCOMPARE(r->size(), 4);
    QVERIFY(r->at(1).stilzit);
    // Each entry knows its line in the file, blank lines counted; the
    // first that cannot be read is named by it.
    QCOMPARE(r->at(1).plaats, 4);
    const GroepRegel *fout = onleesbareRegel(*r);
    QVERIFY(fout);
    QCOMPARE(fout->plaats, 5);
    // With iTaal 10 the message is Dutch and holds the line number, the path as passed and the
    // line's text.
    QCOMPARE(onleesbareRegelTekst(QStringLiteral("groepen/x Groep A.txt"), *fout),
             QStringLiteral("Regel 5 van het groep bestand groepen/x Groep A.txt is geen paar en "
                            "geen stilzit:\ngarbage\n\nHet groep bestand kan niet worden "
                            "gebruikt."));
    // The first two entries, a pair and the sit-out, are both readable, so no bad line is found.
    QVERIFY(!onleesbareRegel(r->mid(0, 2)));
    // "garbage" has no number, so a is 0; "2|" gives a as 2 but no second player.
    QCOMPARE(r->at(2).a.nummer, 0);
    QCOMPARE(r->at(3).a.nummer, 2);
    QCOMPARE(r->at(3).b.nummer, 0);
    // A player number beyond any names file is unreadable, not wrapped.
    QCOMPARE(leesGroepRegel(QStringLiteral("4294967297| A+2| B")).a.nummer, 0);
    QCOMPARE(leesGroepRegel(QStringLiteral("1| A+ 002 | B")).b.nummer, 2);
  }

  void listsGroupFilesOfTheLanguage() {
    testing::ProgramFolder folder;
    for (const char *n :
         {"groepen/09-12-2026 Groep A.txt", "groepen/09-12-2026 Groep A.mail",
          "groepen/2026-12-09 Group A.txt", "groepen/01-01-2027 groep C.TXT", "groepen/lijst.txt"})
      folder.write(QString::fromLatin1(n), "x\r\n");
    // Only Dutch-named group files are listed with iTaal 10: the .mail, the English name and
    // lijst.txt are left out, and ".TXT" counts; "01-01-2027" sorts before "09-12-2026", so the
    // order follows the name text, not the date.
    BAS_Zemlo::iTaal = 10;
    QStringList nl;
    for (const auto &l : groepBestanden(false))
      nl << l.naam;
    QCOMPARE(nl, QStringList({"01-01-2027 groep C", "09-12-2026 Groep A"}));
    BAS_Zemlo::iTaal = 11;
    QCOMPARE(groepBestanden(false).size(), 1);
    // In English the result file ends in " Result.txt", where the Dutch one ends in "
    // uitslag.txt".
    QCOMPARE(uitslagPad(QStringLiteral("2026-12-09 Group A")),
             folder.path("invoer/2026-12-09 Group A Result.txt"));
  }
};

#include "formats_test.moc"
ZEMLO_TEST_CLASS(FormatsTest)
