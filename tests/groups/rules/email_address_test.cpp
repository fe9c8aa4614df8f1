// The rule for an e-mail address that mail can go to, and which part of an
// address it refuses: the names window names the part before the "@" and
// the domain with texts of their own.
#include "common/testsupport.h"
#include "groups/emailadres.h"

#include <QTest>

using namespace groups;

// Registering AdresFout as a metatype is what lets it be a QTest column type and be fetched with
// QFETCH; addColumn<AdresFout> needs it.
Q_DECLARE_METATYPE(groups::AdresFout)

class EmailAddressTest : public QObject {
  Q_OBJECT
private slots:
  // Each row pairs an address with the part the rule refuses: Geen when the address is accepted,
  // LokaalDeel for the part before the "@", Domein for the domain. Together the rows show that
  // letters beyond ASCII are accepted only after the "@".
  void addresses_data() {
    QTest::addColumn<QString>("adres");
    QTest::addColumn<AdresFout>("fout");
    const AdresFout geen = AdresFout::Geen;
    const AdresFout lokaal = AdresFout::LokaalDeel;
    const AdresFout domein = AdresFout::Domein;
    QTest::newRow("dots in name and domain") << "j.jansen@club.nl" << geen;
    QTest::newRow("sub domains") << "x@mail.club.co.uk" << geen;
    QTest::newRow("plus and hyphen") << "a-b_c+d@e-f.nl" << geen;
    QTest::newRow("domain beyond ASCII") << "jan@caf\u00e9.nl" << geen;
    QTest::newRow("domain beyond Windows-1252") << "jan@\u0142\u00f3d\u017a.pl" << geen;
    QTest::newRow("accent before @") << "jos\u00e9@club.test" << lokaal;
    QTest::newRow("letters beyond ASCII before @") << "\u0142ukasz@club.pl" << lokaal;
    QTest::newRow("nothing before @") << "@b.nl" << lokaal;
    QTest::newRow("two dots before @") << "a..b@c.nl" << lokaal;
    QTest::newRow("blank before @") << "a b@c.nl" << lokaal;
    QTest::newRow("leading blank") << " a@b.nl" << lokaal;
    QTest::newRow("angle bracket before @") << "a<b@c.nl" << lokaal;
    // A blank counts against the part before the "@" even when there is no "@" at all, whereas
    // "kees.bos" in the next block, with no "@" and no blank, counts against the domain.
    QTest::newRow("blank without @") << "kees bos" << lokaal;
    QTest::newRow("no dot in domain") << "kees.bos@clubtest" << domein;
    QTest::newRow("no @") << "kees.bos" << domein;
    // Empty text is a domain fault, unlike "@b.nl", whose empty part before the "@" is reported as
    // such.
    QTest::newRow("empty") << "" << domein;
    QTest::newRow("two @") << "a@b@c.nl" << domein;
    QTest::newRow("nothing after @") << "a@" << domein;
    QTest::newRow("two dots in domain") << "a@b..nl" << domein;
    QTest::newRow("domain starts with a dot") << "a@.b.nl" << domein;
    QTest::newRow("domain ends with a dot") << "a@b.nl." << domein;
    QTest::newRow("line break") << "a@b.nl\r\n" << domein;
    QTest::newRow("comma") << "a@b.nl,c@d.nl" << domein;
    QTest::newRow("parenthesis in domain") << "a@(b).nl" << domein;
    // Row "domain beyond ASCII" accepts "café.nl", so it is the "!" that leaves this domain
    // without an ASCII form.
    QTest::newRow("domain with no ASCII form") << "jan@caf\u00e9!.nl" << domein;
  }
  // Both functions are checked on every row: IsGeldigAdres must be true exactly when FoutInAdres
  // reports Geen, so a change to one must keep the other in step.
  void addresses() {
    QFETCH(QString, adres);
    QFETCH(AdresFout, fout);
    QCOMPARE(FoutInAdres(adres), fout);
    QCOMPARE(IsGeldigAdres(adres), fout == AdresFout::Geen);
  }
};

#include "email_address_test.moc"
ZEMLO_TEST_CLASS(EmailAddressTest)
