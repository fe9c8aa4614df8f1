// The players of an evening matched to the lines of the group's .mail file,
// the address list, and the texts of the result mail.
#include "common/testsupport.h"
#include "frame/bas_zemlo.h"
#include "publication/mailinglijst.h"

#include <QTest>

using namespace publication;

class TestMailingLijst : public QObject {
  Q_OBJECT
private slots:
  // Several slots set BAS_Zemlo::iTaal and other shared values, so these are reset after every
  // slot to keep one slot's language or state out of the next.
  void cleanup() { testing::resetSharedState(); }

  void usableLines() {
    const QVector<MailRegel> lijst = LeesMailingLijst({
        QStringLiteral("1|Dhr.|Jan|Bakker|jan@bakker.nl"),
        QStringLiteral("   "),
        QStringLiteral("2|x@y.nl"),         // too few fields
        QStringLiteral("3| | |z@y.nl"),     // blank names
        QStringLiteral("2||Piet|de Jong|"), // no address
        QStringLiteral("9 Groep|  Anna  |a@b.nl"),
    });
    // Of the six lines, the blank one, the one with too few fields and the one with blank names
    // are dropped, which leaves three.
    QCOMPARE(lijst.size(), 3);
    // namen is each name field followed by one space: "Dhr.", "Jan" and "Bakker" give "Dhr. Jan
    // Bakker ".
    QCOMPARE(lijst[0].namen, QStringLiteral("Dhr. Jan Bakker "));
    QCOMPARE(lijst[0].adres, QStringLiteral("jan@bakker.nl"));
    // The empty first name field still adds its space: "" + " " + "Piet " + "de Jong " gives "
    // Piet de Jong ".
    QCOMPARE(lijst[1].namen, QStringLiteral(" Piet de Jong "));
    // An empty last field gives an empty adres, but the line is kept because it has a name.
    QCOMPARE(lijst[1].adres, QString());
    // With three fields the one name field is kept untrimmed and gets one space: "  Anna  "
    // becomes "  Anna   ".
    QCOMPARE(lijst[2].namen, QStringLiteral("  Anna   "));
  }

  void playersTakeLinesByTheirWholeName() {
    const QVector<MailRegel> regels = LeesMailingLijst({
        QStringLiteral("1|Dhr.|Jan|Bakker|eerste@bakker.nl"),
        QStringLiteral("2|Dhr.|Jan|Bakkerman|man@bakker.nl"),
        QStringLiteral("3|Dhr.|Jan|Bakker|tweede@bakker.nl"),
        QStringLiteral("4||Piet|de Jong|"),
        QStringLiteral("5|Mevr.|Els|Jansen| els.jansen@voorbeeld.nl "),
        QStringLiteral("6|Mevr.|An|Smit|an@@smit.nl"),
        QStringLiteral("7||Jos\u00e9|Vos| jos\u00e9@club.test"),
        QStringLiteral("8||Kees|Bos|kees.bos@clubtest"),
    });
    const QStringList spelers = {
        QStringLiteral("Dhr. Jan Bakker"), QStringLiteral("Jan Bakker"),
        QStringLiteral("Dhr. Jan Bakker"), QStringLiteral("Dhr. Jan Bakker"),
        QStringLiteral("  Piet de Jong"),  QStringLiteral("Mevr. Els  Jansen"),
        QStringLiteral("Mevr. An Smit"),   QStringLiteral("Dhr. Jan Bakkerman"),
        QStringLiteral(" Jos\u00e9  Vos"), QStringLiteral("Kees Bos"),
    };
    // KoppelSpelers gives one Ontvanger per player in player order, including players for whom no
    // line was found.
    const QVector<Ontvanger> o = KoppelSpelers(spelers, regels);
    // The result has the same size as the player list, so o[i] always belongs to spelers[i].
    QCOMPARE(o.size(), spelers.size());
    // Two players of one name each take their own line, in file order; a
    // third finds none left, and a name inside a longer one takes nothing.
    QCOMPARE(o[0].adres, QStringLiteral("eerste@bakker.nl"));
    QCOMPARE(o[1].adres, QString());
    QCOMPARE(o[2].adres, QStringLiteral("tweede@bakker.nl"));
    QCOMPARE(o[3].adres, QString());
    // A player without a line also gets an empty namen, not only an empty adres.
    QCOMPARE(o[3].namen, QString());
    // A line without a valid address gives no address, blanks aside the name
    // do not count.
    QCOMPARE(o[4].namen, QStringLiteral(" Piet de Jong "));
    // Piet's line has an empty last field, so heeftAdres is false.
    QVERIFY(!o[4].heeftAdres());
    QCOMPARE(o[5].adres, QStringLiteral("els.jansen@voorbeeld.nl"));
    // namen comes from the .mail line, with its trailing space, and not from the player's
    // spelling.
    QCOMPARE(o[5].namen, QStringLiteral("Mevr. Els Jansen "));
    // "an@@smit.nl" is stored, but with two @ it is not usable, so there is no address.
    QVERIFY(!o[6].heeftAdres());
    QCOMPARE(o[7].adres, QStringLiteral("man@bakker.nl"));
    // A stored address that cannot be used is kept apart from no address.
    QCOMPARE(o[4].onbruikbaar, QString());
    // An unusable stored address goes in onbruikbaar while adres stays empty. An empty stored
    // address leaves onbruikbaar empty.
    QCOMPARE(o[6].onbruikbaar, QStringLiteral("an@@smit.nl"));
    QVERIFY(!o[8].heeftAdres() && !o[9].heeftAdres());
    // An accent before the @ makes the address unusable. onbruikbaar holds it trimmed, without the
    // leading space from the line.
    QCOMPARE(o[8].onbruikbaar, QStringLiteral("jos\u00e9@club.test"));
    // "kees.bos@clubtest" has no dot after the @, which makes it unusable.
    QCOMPARE(o[9].onbruikbaar, QStringLiteral("kees.bos@clubtest"));

    // AdresKopie joins the usable addresses in player order, each followed by "; ", so the text
    // ends in "; ". Players without a usable address add nothing.
    QCOMPARE(AdresKopie(o), QStringLiteral("eerste@bakker.nl; tweede@bakker.nl; "
                                           "els.jansen@voorbeeld.nl; man@bakker.nl; "));
    // An empty list gives an empty string and not a lone "; ".
    QCOMPARE(AdresKopie({}), QString());
    // The box after the address list names them, each with that address.
    QCOMPARE(OnbruikbareAdressen(o),
             QStringList({"Mevr. An Smit <an@@smit.nl>", "Jos\u00e9 Vos <jos\u00e9@club.test>",
                          "Kees Bos <kees.bos@clubtest>"}));
    // iTaal 10 gives the Dutch heading of the message.
    BAS_Zemlo::iTaal = 10;
    // The message is a heading line followed by each OnbruikbareAdressen entry on its own line.
    // Each entry is the trimmed namen with the address in angle brackets.
    QCOMPARE(AdresKopieMelding(o),
             QStringLiteral("Deze e-mailadressen kunnen niet worden gebruikt en staan niet in de "
                            "adressenlijst op het klembord:\nMevr. An Smit <an@@smit.nl>\n"
                            "Jos\u00e9 Vos <jos\u00e9@club.test>\nKees Bos <kees.bos@clubtest>"));
    // The first six players hold no unusable address, because An Smit is at index 6. The result is
    // an empty string, meaning there is no box text.
    QCOMPARE(AdresKopieMelding(o.mid(0, 6)), QString());
  }

  void title() {
    // The outer blanks and the parentheses are dropped: " Uitslag (12-03-2024 Groep A) " gives
    // "Uitslag 12-03-2024 Groep A".
    QCOMPARE(UitslagTitel(QStringLiteral(" Uitslag (12-03-2024 Groep A) ")),
             QStringLiteral("Uitslag 12-03-2024 Groep A"));
  }

  void mailBody_data() {
    QTest::addColumn<int>("taal");
    QTest::addColumn<QString>("tekst");
    // Each row pairs a language value with the whole mail body expected for it.
    QTest::newRow("Dutch") << 10
                           << "Hallo Dhr. Jan Bakker ,\n\nHierbij Uitslag 12-03-2024 Groep "
                              "A\n\nMet vriendelijke groet,\nKees\n\nDeze mail is verstuurd met "
                              "Zemlo 1.0.20";
    QTest::newRow("English") << 11
                             << "Hello Dhr. Jan Bakker ,\n\nHere I send you Uitslag 12-03-2024 "
                                "Groep A\n\nBest regards,\nKees\n\nThis mail was sent with Zemlo "
                                "1.0.20";
  }
  void mailBody() {
    QFETCH(int, taal);
    QFETCH(QString, tekst);
    // iTaal is set before BAS_Zemlo::Tekst is called, so the template comes in the row's language.
    BAS_Zemlo::iTaal = taal;
    // The recipient's namen keeps its trailing space from the .mail line, which is why "Bakker ,"
    // shows a space before the comma.
    QCOMPARE(UitslagMailTekst(BAS_Zemlo::Tekst(155), QStringLiteral("1.0.20"),
                              QStringLiteral("Uitslag 12-03-2024 Groep A"), QStringLiteral("Kees"),
                              QStringLiteral("Dhr. Jan Bakker ")),
             tekst);
  }

  // Worked example: the template "*|$|%|#" gives the version for "*", a line break for each "|",
  // the title for "$", the sender for "%" and the recipient for "#". The same signs inside the
  // filled values stay as they are.
  void placeholdersOfTheTextOnly() {
    // Only the text's own placeholders are filled: a title or a name that
    // holds "#", "%", "$", "*" or "|" (a group file named by hand, a club
    // called "Club #2") goes into the mail as it is.
    QCOMPARE(UitslagMailTekst(QStringLiteral("*|$|%|#"), QStringLiteral("1.0"),
                              QStringLiteral("Groep A#1 (%$*)"), QStringLiteral("Club #2 | %"),
                              QStringLiteral("P#")),
             QStringLiteral("1.0\nGroep A#1 (%$*)\nClub #2 | %\nP#"));
  }

  // The run: every player with an address once, in order, the first failed
  // send ending it; who was mailed and who was not.
  void mailingRun_data() {
    // A leading "!" marks a stored address that is not usable; the mailingRun loop turns it into
    // the fourth field.
    QTest::addColumn<QStringList>("adressen");   // "" : no address; "!a": a stored a not usable
    QTest::addColumn<QStringList>("mislukkend"); // the addresses whose send fails
    QTest::addColumn<QStringList>("geprobeerd");
    QTest::addColumn<int>("verstuurd");
    QTest::addColumn<bool>("mislukt");
    QTest::addColumn<QStringList>("onbruikbaar");
    QTest::addColumn<QStringList>("niet");
    // Four usable addresses, used by the rows in which every player has one.
    const QStringList abcd{"a@x.nl", "b@x.nl", "c@x.nl", "d@x.nl"};
    const QStringList geen;
    QTest::newRow("all sent") << abcd << geen << abcd << 4 << false << geen << geen;
    QTest::newRow("an address not usable, apart from none")
        << QStringList{"a@x.nl", "!jos\u00e9@x.nl", "", "!d@x"} << geen << QStringList{"a@x.nl"}
        << 1 << false << QStringList{"P2 <jos\u00e9@x.nl>", "P4 <d@x>"} << QStringList{"P3"};
    // a fails, so b and d are never tried and go to niet with P1. P3's unusable address is still
    // listed in onbruikbaar, not in niet.
    QTest::newRow("an address not usable after a failure")
        << QStringList{"a@x.nl", "b@x.nl", "!c@x", "d@x.nl"} << QStringList{"a@x.nl"}
        << QStringList{"a@x.nl"} << 0 << true << QStringList{"P3 <c@x>"}
        << QStringList{"P1", "P2", "P4"};
    // A player without an address is passed over and named in niet, and the run goes on to c and
    // d.
    QTest::newRow("without an address, the run goes on")
        << QStringList{"a@x.nl", "", "c@x.nl", "d@x.nl"} << QStringList()
        << QStringList{"a@x.nl", "c@x.nl", "d@x.nl"} << 3 << false << geen << QStringList{"P2"};
    // c fails, so d is not tried. verstuurd counts only a and b, and niet holds the failed player
    // and everyone after.
    QTest::newRow("failure at the third ends the run")
        << abcd << QStringList{"c@x.nl"} << QStringList{"a@x.nl", "b@x.nl", "c@x.nl"} << 2 << true
        << geen << QStringList{"P3", "P4"};
    // b is also in the failing list, but it is never tried because the run stops at a.
    QTest::newRow("failure at the first")
        << abcd << QStringList{"a@x.nl", "b@x.nl"} << QStringList{"a@x.nl"} << 0 << true << geen
        << QStringList{"P1", "P2", "P3", "P4"};
    // P1 (no address) and P4 (failed) are both in niet. Only b and c count as sent.
    QTest::newRow("failure at the last, one without address before")
        << QStringList{"", "b@x.nl", "c@x.nl", "d@x.nl"} << QStringList{"d@x.nl"}
        << QStringList{"b@x.nl", "c@x.nl", "d@x.nl"} << 2 << true << geen
        << QStringList{"P1", "P4"};
    // Nobody is tried, so the run cannot fail, and every player is in niet.
    QTest::newRow("nobody has an address") << QStringList{"", ""} << QStringList() << QStringList()
                                           << 0 << false << geen << QStringList{"P1", "P2"};
    // An empty list gives an empty outcome and no failure.
    QTest::newRow("no players") << QStringList() << QStringList() << QStringList() << 0 << false
                                << geen << QStringList();
  }
  void mailingRun() {
    QFETCH(QStringList, adressen);
    QFETCH(QStringList, mislukkend);
    QFETCH(QStringList, geprobeerd);
    QFETCH(int, verstuurd);
    QFETCH(bool, mislukt);
    QFETCH(QStringList, onbruikbaar);
    QFETCH(QStringList, niet);
    QVector<Ontvanger> ontvangers;
    for (qsizetype i = 0; i < adressen.size(); ++i) {
      // For a "!" address adres stays empty and the text after the "!" becomes the unusable value.
      // Otherwise adres is set and the fourth field stays empty.
      const bool stuk = adressen[i].startsWith(u'!');
      // The outcome lists show the first field, "P1" to "Pn", and not "N ".
      ontvangers.append({QStringLiteral("P%1").arg(i + 1), QStringLiteral("N "),
                         stuk ? QString() : adressen[i], stuk ? adressen[i].mid(1) : QString()});
    }
    QStringList verstuurdAan;
    // The sender records each address handed to it and returns false for those in mislukkend.
    // VerstuurMailing calls it once per player with an address, in order, and stops at the first
    // false.
    const MailingUitkomst u = VerstuurMailing(ontvangers, [&](const Ontvanger &o) {
      verstuurdAan.append(o.adres);
      return !mislukkend.contains(o.adres);
    });
    // The recorded list shows exactly which sends were tried and in what order, including the
    // failed one.
    QCOMPARE(verstuurdAan, geprobeerd);
    QCOMPARE(u.verstuurd, verstuurd);
    QCOMPARE(u.mislukt, mislukt);
    QCOMPARE(u.onbruikbaar, onbruikbaar);
    QCOMPARE(u.nietVerstuurd, niet);
  }

  void closingMessage_data() {
    QTest::addColumn<bool>("mislukt");
    QTest::addColumn<int>("verstuurd");
    QTest::addColumn<QStringList>("onbruikbaar");
    QTest::addColumn<QStringList>("niet");
    QTest::addColumn<QString>("melding");
    // All four sent: a success line, then the count.
    QTest::newRow("all") << false << 4 << QStringList() << QStringList()
                         << "Uitslag met succes vestuurd.\n\nDe uitslag is naar 4 van de 4 "
                            "spelers verstuurd.";
    // The name in niet is shown trimmed: "  Piet de Jong" becomes "Piet de Jong".
    QTest::newRow("one without address")
        << false << 3 << QStringList() << QStringList{QStringLiteral("  Piet de Jong")}
        << "Uitslag met succes vestuurd.\n\nDe uitslag is naar 3 van de 4 spelers "
           "verstuurd.\n\nGeen e-mail verstuurd naar:\nPiet de Jong";
    // With mislukt set, a failure line replaces the success line, and C and D are listed one per
    // line.
    QTest::newRow("failed at the third")
        << true << 2 << QStringList() << QStringList{QStringLiteral("C"), QStringLiteral("D")}
        << "Niet iedere speler heeft de uitslag ontvangen.\nProbeer het later nog een "
           "keer.\n\nDe uitslag is naar 2 van de 4 spelers verstuurd.\n\nGeen e-mail verstuurd "
           "naar:\nC\nD";
    // With nothing sent and no failure, neither a success nor a failure line opens the message.
    QTest::newRow("nobody has an address")
        << false << 0 << QStringList()
        << QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                       QStringLiteral("D")}
        << "De uitslag is naar 0 van de 4 spelers verstuurd.\n\nGeen e-mail verstuurd "
           "naar:\nA\nB\nC\nD";
    // The unusable entries come in their own paragraph before the list of players who got no mail.
    QTest::newRow("addresses not usable, apart from none")
        << false << 2 << QStringList{"Jos\u00e9 Vos <jos\u00e9@club.test>", "Kees Bos <kees@bos>"}
        << QStringList{QStringLiteral("Piet de Jong")}
        << "Uitslag met succes vestuurd.\n\nDe uitslag is naar 2 van de 4 spelers "
           "verstuurd.\n\nGeen e-mail verstuurd naar deze adressen, want ze kunnen niet worden "
           "gebruikt:\nJos\u00e9 Vos <jos\u00e9@club.test>\nKees Bos <kees@bos>\n\nGeen e-mail "
           "verstuurd naar:\nPiet de Jong";
  }
  void closingMessage() {
    QFETCH(bool, mislukt);
    QFETCH(int, verstuurd);
    QFETCH(QStringList, onbruikbaar);
    QFETCH(QStringList, niet);
    QFETCH(QString, melding);
    BAS_Zemlo::iTaal = 10;
    // The total is fixed at 4, so every expected text says "van de 4".
    QCOMPARE(MailingMelding(mislukt, verstuurd, 4, onbruikbaar, niet), melding);
  }

  // The button shows only with a .mail file, a non-blank name and an address. It is enabled only
  // if, in addition, MAIL.TXT has no fault.
  void sendButton_data() {
    QTest::addColumn<bool>("mailBestand");
    QTest::addColumn<QString>("adres");
    QTest::addColumn<QString>("naam");
    QTest::addColumn<bool>("mailTxtFout");
    QTest::addColumn<bool>("zichtbaar");
    QTest::addColumn<bool>("ingeschakeld");
    QTest::newRow("ready") << true << "a@b.nl"
                           << "Kees" << false << true << true;
    // A MAIL.TXT fault leaves the button visible but disabled.
    QTest::newRow("MAIL.TXT unusable") << true << "a@b.nl"
                                       << "Kees" << true << true << false;
    // A name of only blanks counts as no name and hides the button.
    QTest::newRow("no name") << true << "a@b.nl"
                             << "  " << false << false << false;
    QTest::newRow("no address") << true << ""
                                << "Kees" << false << false << false;
    QTest::newRow("no .mail file") << false << "a@b.nl"
                                   << "Kees" << false << false << false;
  }
  void sendButton() {
    QFETCH(bool, mailBestand);
    QFETCH(QString, adres);
    QFETCH(QString, naam);
    QFETCH(bool, mailTxtFout);
    QFETCH(bool, zichtbaar);
    QFETCH(bool, ingeschakeld);
    // VerstuurKnopStaat takes the .mail flag, the own address, the name and the MAIL.TXT fault
    // flag, in that order.
    const VerstuurKnop k = VerstuurKnopStaat(mailBestand, adres, naam, mailTxtFout);
    QCOMPARE(k.zichtbaar, zichtbaar);
    QCOMPARE(k.ingeschakeld, ingeschakeld);
  }
};

#include "mailinglijst_test.moc"
ZEMLO_TEST_CLASS(TestMailingLijst)
