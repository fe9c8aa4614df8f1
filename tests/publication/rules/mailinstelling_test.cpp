// The rules of the two settings windows: what may be typed and saved.
#include "common/testsupport.h"
#include "publication/mailinstelling.h"

#include <QTest>

using namespace publication;

// Tests the free rule functions of the two settings windows, with no window opened.
class TestMailInstelling : public QObject {
  Q_OBJECT
private slots:
  void providerIndex_data() {
    QTest::addColumn<QString>("waarde");
    QTest::addColumn<int>("index");
    // Anything but a value that rounds to 1 gives index 0, including a missing value.
    QTest::newRow("missing") << "" << 0;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("1") << "1" << 1;
    // 1.4 rounds to 1 and selects the second server.
    QTest::newRow("1.4") << "1.4" << 1;
    // 1.5 rounds half to even, giving 2, which is out of range and falls back to 0.
    QTest::newRow("half to even") << "1.5" << 0;
    QTest::newRow("2") << "2" << 0;
    // Negative values and text also fall back to 0.
    QTest::newRow("-1") << "-1" << 0;
    QTest::newRow("text") << "twee" << 0;
  }
  void providerIndex() {
    QFETCH(QString, waarde);
    QFETCH(int, index);
    QCOMPARE(ProviderIndex(waarde), index);
  }

  // AdresFout gives the character to remove, or nothing if there is no such fault.
  void addressFaults_data() {
    QTest::addColumn<QString>("adres");
    QTest::addColumn<QString>("fout");
    QTest::newRow("ordinary") << "j.jansen@club.nl"
                              << "";
    QTest::newRow("dots on both sides") << "x.y@mail.club.co.uk"
                                        << "";
    // A second @ is reported as "@".
    QTest::newRow("second @") << "a@b@"
                              << "@";
    // Two dots in a row are reported as ".".
    QTest::newRow("two dots") << "a..b"
                              << ".";
    // An address still being typed, such as "j.jansen@", has no fault yet.
    QTest::newRow("being typed") << "j.jansen@"
                                 << "";
  }
  void addressFaults() {
    QFETCH(QString, adres);
    QFETCH(QString, fout);
    const auto f = AdresFout(adres);
    // No fault compares as an empty string.
    QCOMPARE(f ? QString(*f) : QString(), fout);
  }

  // magOpslaan needs a non-blank name with no line break that Windows-1252 can hold. The address
  // needs one @, a dot after it, and only ASCII before it.
  void mayBeSaved_data() {
    QTest::addColumn<QString>("adres");
    QTest::addColumn<QString>("naam");
    QTest::addColumn<bool>("mag");
    QTest::newRow("ordinary") << "j.jansen@club.nl"
                              << "Jan" << true;
    QTest::newRow("sub domains") << "x@mail.club.co.uk"
                                 << "Jan" << true;
    QTest::newRow("no name") << "j.jansen@club.nl"
                             << "" << false;
    QTest::newRow("blank name") << "j.jansen@club.nl"
                                << "   " << false;
    // A line break in the name is refused.
    QTest::newRow("name with line break") << "j.jansen@club.nl"
                                          << "Jan\nBcc" << false;
    QTest::newRow("empty address") << ""
                                   << "Jan" << false;
    QTest::newRow("two @") << "a@b@c.nl"
                           << "Jan" << false;
    // The dot in "a.b@c" is before the @, so it does not count.
    QTest::newRow("no dot after @") << "a.b@c"
                                    << "Jan" << false;
    // An accent before the @ is refused.
    QTest::newRow("accent before @") << "zo\u00eb@club.nl"
                                     << "Jan" << false;
    // A domain beyond ASCII is allowed.
    QTest::newRow("domain beyond ASCII") << "jan@caf\u00e9.nl"
                                         << "Jan" << true;
    // The first letter of "Łukasz" is not in Windows-1252, so the name cannot be saved.
    QTest::newRow("name beyond Windows-1252") << "j.jansen@club.nl"
                                              << "\u0141ukasz" << false;
    // ë and € are both in Windows-1252, so this name can be saved.
    QTest::newRow("name with accents") << "j.jansen@club.nl"
                                       << "Zo\u00eb \u20ac" << true;
  }
  void mayBeSaved() {
    QFETCH(QString, adres);
    QFETCH(QString, naam);
    QFETCH(bool, mag);
    // The third value is the provider index; it does not matter for this rule.
    QCOMPARE((MailInstelling{adres, naam, 0}.magOpslaan()), mag);
  }

  // What standaard.ini (Windows-1252) keeps of an own address: never a "?".
  void storedAddresses_data() {
    QTest::addColumn<QString>("adres");
    QTest::addColumn<QString>("bewaard");
    QTest::newRow("ASCII") << "j.jansen@club.nl"
                           << "j.jansen@club.nl";
    // é is in Windows-1252, so the domain is stored as typed.
    QTest::newRow("domain Windows-1252 can write") << "jan@caf\u00e9.nl"
                                                   << "jan@caf\u00e9.nl";
    // This domain has letters Windows-1252 lacks, so it is stored in its ASCII form.
    QTest::newRow("domain it cannot write") << "jan@\u0142\u00f3d\u017a.pl"
                                            << "jan@xn--d-uga0v4h.pl";
  }
  void storedAddresses() {
    QFETCH(QString, adres);
    QFETCH(QString, bewaard);
    QCOMPARE(BewaarAdres(adres), bewaard);
    // For each row, what BewaarAdres gives can itself be kept by standaard.ini.
    QVERIFY(!NietTeBewaren(BewaarAdres(adres)));
  }

  void charactersThatCannotBeKept() {
    // ë, € and œ are all in Windows-1252, so nothing is reported.
    QCOMPARE(NietTeBewaren(QStringLiteral("Zo\u00eb \u20ac \u0153")), std::nullopt);
    // Only the first character that cannot be kept is returned: "Ł", not the rest of the name.
    QCOMPARE(NietTeBewaren(QStringLiteral("Jan \u0141ukasz")).value_or(QString()),
             QStringLiteral("\u0141"));
    // A character outside the first plane stays whole.
    QCOMPARE(NietTeBewaren(QStringLiteral("Jan \U0001F0A1")).value_or(QString()),
             QStringLiteral("\U0001F0A1"));
  }

  void testMail() {
    // A test mail needs the first flag set.
    QVERIFY(!MagTestMailSturen(false, QStringLiteral("a@b.nl")));
    // The blanks around the address do not block it.
    QVERIFY(MagTestMailSturen(true, QStringLiteral(" a.b@c.nl ")));
    // "a@b" lacks a dot after the @, so no test mail is allowed.
    QVERIFY(!MagTestMailSturen(true, QStringLiteral("a@b")));
  }

  // Text 191 comes once while a letter beyond ASCII stands before the "@".
  void localPartBeyondAsciiSaidOnce_data() {
    QTest::addColumn<QString>("vorig");
    QTest::addColumn<QString>("nieuw");
    QTest::addColumn<bool>("melden");
    // True only when the new text has a letter beyond ASCII before the @ and the previous text had
    // none there.
    QTest::newRow("the letter typed") << "zo"
                                      << "zo\u00eb" << true;
    // Typing on after the letter repeats nothing.
    QTest::newRow("typing on after it") << "zo\u00eb"
                                        << "zo\u00eb@" << false;
    QTest::newRow("typing the domain") << "zo\u00eb@club.n"
                                       << "zo\u00eb@club.nl" << false;
    // The previous text already had one such letter, so a second one is not reported again.
    QTest::newRow("a second such letter") << "zo\u00eb"
                                          << "zo\u00eb\u00ef" << false;
    QTest::newRow("the letter gone") << "zo\u00eb"
                                     << "zo" << false;
    // The letter was gone in the previous text, so typing one again is reported again.
    QTest::newRow("typed again after it was gone") << "zo"
                                                   << "zo\u00ef" << true;
    // Pasting into an empty box reports it at once.
    QTest::newRow("pasted whole into an empty box") << ""
                                                    << "zo\u00eb@club.nl" << true;
    // A letter beyond ASCII after the @ is not reported.
    QTest::newRow("a letter beyond ASCII in the domain") << "jan@caf"
                                                         << "jan@caf\u00e9" << false;
    // The previous text already had ë before the @, so nothing new is reported.
    QTest::newRow("the @ taken away before it") << "zo\u00eb@caf\u00e9"
                                                << "zo\u00ebcaf\u00e9" << false;
    // Without an @ the whole text counts as before it, so the é once in the domain now triggers
    // the message.
    QTest::newRow("the @ taken away before a domain beyond ASCII") << "jan@caf\u00e9"
                                                                   << "jancaf\u00e9" << true;
  }
  void localPartBeyondAsciiSaidOnce() {
    QFETCH(QString, vorig);
    QFETCH(QString, nieuw);
    QFETCH(bool, melden);
    QCOMPARE(MeldLokaalDeel(vorig, nieuw), melden);
  }

  void refusedKeys() {
    // The settings window refuses these keys, space and "|" among them.
    for (QChar c : QStringLiteral("!#$%^&*()+=:;'}|{><?/\\,[] "))
      QVERIFY2(IsGeweigerdInInstelling(c), qPrintable(QString(c)));
    // Letters, ".", "@", "-" and "_" are accepted.
    for (QChar c : QStringLiteral("a.@-_"))
      QVERIFY(!IsGeweigerdInInstelling(c));
    const QString test = QStringLiteral("<>#%$*&:;\\/?,'[]=+`~^(){}\"");
    // The count checks that the string still holds all 26 characters, so none drops out of the
    // loop unnoticed.
    QCOMPARE(test.size(), 26);
    for (QChar c : test)
      QVERIFY2(IsGeweigerdInTestAdres(c), qPrintable(QString(c)));
    // The test address box accepts space, "!" and "|", which the settings window refuses.
    for (QChar c : QStringLiteral("a.@-_ !|"))
      QVERIFY(!IsGeweigerdInTestAdres(c));
  }

  void testAddressMessage() {
    // This message puts spaces around the character ("< @ >"), while the settings window's message
    // shows "<@>".
    QCOMPARE(TestAdresMelding(QStringLiteral("@")),
             QStringLiteral("Geen geldig emailadres.\nVerwijder \u00e9\u00e9n < @ >"));
  }
};

#include "mailinstelling_test.moc"
ZEMLO_TEST_CLASS(TestMailInstelling)
