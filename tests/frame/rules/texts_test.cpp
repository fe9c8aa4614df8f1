// The text table, Tekst and the choice of language.
#include "common/testsupport.h"
#include "frame/bas_zemlo.h"

#include <QTest>

using namespace BAS_Zemlo;

// Checks the text table lookup Tekst, the one-pass placeholder filling of VulIn and TekstMet, and
// how KiesTaal turns taal.txt into a language. Tekst and TekstMet read the shared iTaal, so each
// case that depends on it resets the shared state first and then sets 10 (Dutch) or 11 (English).
// Each data function feeds the slot of its name one row at a time.
class TestTexts : public QObject {
  Q_OBJECT
private slots:
  // Indexes below 10000 take the language in iTaal, while 10000 or 11000 plus an index forces
  // Dutch or English: with iTaal 10, index 11083 gives "Done". Every miss, from a bad index to
  // iTaal 0, gives an empty text.
  void tekst_data() {
    QTest::addColumn<int>("taal");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("Dutch 6") << 10 << 6 << "&Invoeren scores";
    QTest::newRow("English 6") << 11 << 6 << "&Entering scores";
    QTest::newRow("index 0") << 11 << 0 << "Zemlo";
    QTest::newRow("five digits, Dutch asked English") << 10 << 11083 << "Done";
    QTest::newRow("five digits, English asked Dutch") << 11 << 10083 << "Klaar";
    // 1000 is neither a table index nor a five-digit language index, so it gives nothing.
    QTest::newRow("four digits") << 10 << 1000 << "";
    QTest::newRow("negative") << 10 << -5 << "";
    QTest::newRow("no text at index") << 10 << 1 << "";
    QTest::newRow("language not chosen") << 0 << 5 << "";
    QTest::newRow("past the table") << 10 << 179 << "";
    // Blanks and tabs at a text's end belong to it and must not be trimmed.
    QTest::newRow("trailing blank kept") << 10 << 45 << " ";
    QTest::newRow("trailing tab kept") << 11 << 168 << "Download from MAIL.TXT successful.\t";
    QTest::newRow("doubled bars and typing errors")
        << 11 << 85 << "Should EW become NS again?|| Do you want to exchange the pair numbers?";
    QTest::newRow("non-ASCII") << 10 << 149 << "Geen geldig emailadres.|Verwijder één <#>";
    // Only the Dutch set has a backslash, so the two lengths are 21 and 20, as
    // everyTextInBothLanguages checks.
    QTest::newRow("Dutch refused characters") << 10 << 43 << "<>#%$*&:;\\/?.,'=+`~@^";
    QTest::newRow("English refused characters") << 11 << 43 << "<>#%$*&:;/?.,'=+`~@^";
    QTest::newRow("last text")
        << 11 << 177
        << "This group file contains a result or entered data.When you delete this group file, "
           "all associated data will be deleted as well||Delete the group file # with all its "
           "data?";
  }

  void tekst() {
    QFETCH(int, taal);
    QFETCH(int, index);
    QFETCH(QString, text);
    // Resetting first keeps the iTaal of an earlier row from reaching this one.
    testing::resetSharedState();
    iTaal = taal;
    QCOMPARE(Tekst(index), text);
  }

  // Placeholders are filled in one pass: what a value brings is never read
  // as a placeholder, nor as a line break.
  void vulIn_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("tilde");
    QTest::addColumn<QString>("hekje");
    QTest::addColumn<QString>("uit");
    QTest::newRow("each placeholder") << "Bestand ~ van #."
                                      << "a"
                                      << "b"
                                      << "Bestand a van b.";
    QTest::newRow("a placeholder twice") << "~ en ~"
                                         << "x"
                                         << ""
                                         << "x en x";
    QTest::newRow("none in the text") << "Klaar"
                                      << "x"
                                      << "y"
                                      << "Klaar";
    // Mapped to a line break, the bar still breaks the line when both values are empty: "[~|#]"
    // becomes "[", newline, "]".
    QTest::newRow("empty values") << "[~|#]"
                                  << ""
                                  << ""
                                  << "[\n]";
    // In one pass, the "#" that "Club #2" brings is copied as it stands and never filled with the
    // date.
    QTest::newRow("a value with the next placeholder") << "De map ~ werkt sinds #."
                                                       << "Club #2"
                                                       << "05-03-2024"
                                                       << "De map Club #2 werkt sinds 05-03-2024.";
    QTest::newRow("a value with an earlier placeholder") << "~ en #"
                                                         << "a"
                                                         << "b~c"
                                                         << "a en b~c";
    QTest::newRow("a value with its own placeholder") << "(~)"
                                                      << "~~"
                                                      << ""
                                                      << "(~~)";
    QTest::newRow("a bar in a value stays") << "Bestand ~|ontbreekt"
                                            << "A|B"
                                            << ""
                                            << "Bestand A|B\nontbreekt";
    QTest::newRow("letters beyond ASCII") << "één ~"
                                          << "Łódź #"
                                          << "x"
                                          << "één Łódź #";
  }

  void vulIn() {
    QFETCH(QString, tekst);
    QFETCH(QString, tilde);
    QFETCH(QString, hekje);
    QFETCH(QString, uit);
    // The bar is filled like any other placeholder, here with a line break, so a bar inside a
    // value is kept.
    QCOMPARE(VulIn(tekst, {{u'~', tilde}, {u'#', hekje}, {u'|', QStringLiteral("\n")}}), uit);
  }

  // The texts of the table filled in: "~" alone, other placeholders, and
  // the text's own bars made line breaks, never a bar that a value brought.
  void tekstMet() {
    testing::resetSharedState();
    iTaal = 11;
    // The "#" of text 111 is not the "~" it fills, and stays.
    QCOMPARE(TekstMet(111, QStringLiteral("1-2 #")),
             QStringLiteral("The pairs 1-2 # have been switched to #\n\n If you want to make the "
                            "changeover, right-click on the pairs again"));
    // With a list, each listed character is filled once: "$" takes "#4", and that "#" is not
    // filled again with "3".
    QCOMPARE(TekstMet(182, {{u'#', QStringLiteral("3")}, {u'$', QStringLiteral("#4")}}),
             QStringLiteral("The result has been sent to 3 of the #4 players."));
    // 11211 picks English text 211 whatever iTaal is; the text's own bars become line breaks, but
    // the bar in the value stays.
    QCOMPARE(TekstMet(11211, QStringLiteral("a|b")),
             QStringLiteral("This could not be deleted:\na|b\n\nCheck the permissions of the "
                            "folder and try again."));
    QCOMPARE(TekstMet(184, {{u'~', QStringLiteral("Groep A|B.mail")}}),
             QStringLiteral("No e-mail addresses are known for this group.\nThe file Groep "
                            "A|B.mail is missing."));
    // With no value, the text's bars still become line breaks.
    QCOMPARE(TekstMet(118), QStringLiteral("Click Done or\npress the letter D"));
    // An index without a text gives nothing to fill.
    QCOMPARE(TekstMet(1, QStringLiteral("x")), QString());
  }

  // Five-digit indexes name their language, so no iTaal is needed; a text that exists in only one
  // language fails here.
  void everyTextInBothLanguages() {
    // Each index has a text in both languages or in neither.
    for (int i = 0; i <= 178; ++i)
      QCOMPARE(Tekst(10000 + i).isNull(), Tekst(11000 + i).isNull());
    QCOMPARE(Tekst(10043).size(), 21);
    QCOMPARE(Tekst(11043).size(), 20);
  }

  void taalTxt_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("taal");
    QTest::newRow("11") << QByteArray("11\r\n") << true << 11;
    QTest::newRow("10") << QByteArray("10\r\n") << true << 10;
    // Leading blanks are skipped, and anything after the number is ignored.
    QTest::newRow("blank before") << QByteArray(" 11") << true << 11;
    QTest::newRow("tail") << QByteArray("11x\r\n") << true << 11;
    // Any result other than 11 falls back to 10, as 12 does.
    QTest::newRow("12") << QByteArray("12\r\n") << true << 10;
    // The number is rounded half to even: 10.5 gives 10, 10.6 gives 11.
    QTest::newRow("10.5 to even") << QByteArray("10.5\r\n") << true << 10;
    QTest::newRow("10.6") << QByteArray("10.6\r\n") << true << 11;
    // Only the first line counts, so an empty one gives the default 10 even though 11 follows.
    QTest::newRow("empty first line") << QByteArray("\r\n11\r\n") << true << 10;
    QTest::newRow("words") << QByteArray("English\r\n") << true << 10;
    QTest::newRow("empty file") << QByteArray() << true << 10;
    QTest::newRow("missing") << QByteArray() << false << 10;
    QTest::newRow("LF only, later lines ignored") << QByteArray("11\n10\n") << true << 11;
  }

  void taalTxt() {
    QFETCH(QByteArray, content);
    QFETCH(bool, present);
    QFETCH(int, taal);
    // Each row gets a fresh folder, so one row's taal.txt is gone in the next; the "missing" row
    // writes none.
    testing::ProgramFolder folder;
    if (present)
      folder.write(QStringLiteral("taal.txt"), content);
    QCOMPARE(KiesTaal(folder.path()), taal);
  }
};

#include "texts_test.moc"
// Registers the class through a static initialiser, so runTestClasses finds it.
ZEMLO_TEST_CLASS(TestTexts)
