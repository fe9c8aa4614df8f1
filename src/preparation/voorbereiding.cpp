/*
 * Holds the preparation window's state and the checks behind it: counting a group's pairs,
 * building the refusal texts for groups and schemas, and deciding what a delete removes.
 * Voorbereiding ties these together. kiesGroep or kiesAvond sets the pairs and rounds,
 * lijstSchemas refills the fitting schemas from those, and kiesSchema picks one by index or name.
 * magStarten and kop then read that choice. Every relisting resets schema to -1, so a chosen index
 * never outlives the list it points into.
 */
#include "preparation/voorbereiding.h"

#include "frame/bas_zemlo.h"
#include "groups/groepbestand.h"
#include "platform/numbers.h"
#include "platform/textfile.h"
#include "preparation/avond.h"
#include "preparation/schema.h"

namespace preparation {

using BAS_Zemlo::Tekst;
using BAS_Zemlo::TekstMet;

namespace {

// The number at the start of a text as shown, rounded; far out of range is 0.
int getal(const QString &text) {
  const double v = platform::val(text);
  // The range test comes before the cast, so a huge or far negative value never reaches the int
  // conversion.
  return v < -1000 || v > 1000 ? 0 : static_cast<int>(platform::roundHalfEven(v));
}

} // namespace

GroepParen TelParen(const QStringList &regels) {
  GroepParen telling;
  // A later sit-out line overwrites an earlier one, so the last such line decides which pair sits
  // out.
  for (const QString &regel : regels) {
    if (regel.trimmed().isEmpty())
      continue;
    ++telling.paren;
    if (groups::isStilzitRegel(regel))
      telling.stilzit = telling.paren;
  }
  // With 7 pair lines and the sit-out line third, the count becomes 8 and pair 8 sits out,
  // replacing pair 3.
  if (telling.paren % 2 == 1) {
    ++telling.paren;
    telling.stilzit = telling.paren;
  }
  return telling;
}

std::optional<GroepParen> LeesGroepParen(const QString &pad) {
  // Any answer but 1 from BestandBestaat counts as missing.
  if (BAS_Zemlo::BestandBestaat(pad) != 1)
    return std::nullopt;
  const auto regels = platform::readTextLines(pad);
  if (!regels)
    return std::nullopt;
  return TelParen(*regels);
}

QString GroepRegelFoutTekst(const AvondBestand &groep) {
  const auto regels = groups::leesGroepBestand(groep.pad);
  // A group file that cannot be read yields no line error here; GroepFoutTekst reports that case
  // itself.
  if (!regels)
    return {};
  const groups::GroepRegel *fout = groups::onleesbareRegel(*regels);
  return fout ? groups::onleesbareRegelTekst(groep.naam, *fout) : QString();
}

QString GroepFoutTekst(const QString &sGroep, bool bNieuw) {
  const AvondBestand groep = PadenVan({}, sGroep).groep;
  // The order matters: an unreadable file is named first, then a missing one, and the per-line
  // check runs last and only for a new evening.
  if (const QString fout = OnleesbaarTekst(groep); !fout.isEmpty())
    return fout;
  if (BAS_Zemlo::BestandBestaat(groep.pad) != 1)
    return TekstMet(141, sGroep);
  return bNieuw ? GroepRegelFoutTekst(groep) : QString();
}

// Only one step past an end wraps: with aantal 10, -1 gives 9 and 10 gives 0, while 5 stays 5.
int Wikkel(int waarde, int aantal) {
  if (waarde < 0)
    return aantal - 1;
  if (waarde > aantal - 1)
    return 0;
  return waarde;
}

QString SchemaFoutTekst(const QString &sSchema, const std::optional<InvoerKop> &kop) {
  const SchemaToets toets = ToetsSchema(sSchema, kop);
  if (toets.iFoutTekst == 0)
    return {};
  return TekstMet(toets.iFoutTekst, toets.sNaam);
}

Wissen WisGroep(const QString &naam, const QString &sGroepBestand, const QString &sInvoerBestand) {
  // keuzesWeg is set only when naam.txt is the chosen group file and no results file is chosen.
  return {PadenVan({}, naam).groep.pad,
          sGroepBestand == naam + QStringLiteral(".txt") && sInvoerBestand.isEmpty()};
}

Wissen WisInvoer(const QString &naam) {
  return {PadenVan(naam + QStringLiteral(".txt")).invoer.pad, true};
}

// Descending order: index 0 is "12" and index 9 is "3".
QStringList Voorbereiding::RondeNummers() {
  QStringList lijst;
  for (int i = 12; i >= 3; --i)
    lijst.append(QString::number(i));
  return lijst;
}

QStringList Voorbereiding::SpelNummers() {
  QStringList lijst;
  for (int i = 9; i >= 1; --i)
    lijst.append(QString::number(i));
  return lijst;
}

Voorbereiding::Voorbereiding() { standaardSpinners(); }

void Voorbereiding::standaardSpinners() {
  ronden = QStringLiteral("6");
  spellen = QStringLiteral("4");
  // "6" sits at index 6 of RondeNummers, and "4" at index 5 of SpelNummers.
  rondeIndex = static_cast<int>(RondeNummers().lastIndexOf(ronden));
  spelIndex = static_cast<int>(SpelNummers().lastIndexOf(spellen));
}

void Voorbereiding::stapRonden(int waarde) {
  const QStringList nummers = RondeNummers();
  rondeIndex = Wikkel(waarde, static_cast<int>(nummers.size()));
  ronden = nummers[rondeIndex];
  // The schemas depend on the rounds and not on the boards, so stapSpellen does not relist.
  lijstSchemas();
}

void Voorbereiding::stapSpellen(int waarde) {
  const QStringList nummers = SpelNummers();
  spelIndex = Wikkel(waarde, static_cast<int>(nummers.size()));
  spellen = nummers[spelIndex];
}

void Voorbereiding::kiesGroep(const QString &naam, const GroepParen &telling) {
  groep = naam;
  paren = QString::number(telling.paren);
  stilzit = telling.stilzit == 0 ? Tekst(54) : QString::number(telling.stilzit);
  // This has to come before lijstSchemas, which reads ronden.
  standaardSpinners();
  spinnersVast = false;
  lijstSchemas();
}

Avond Voorbereiding::kiesAvond(const QString &naam, const std::optional<InvoerKop> &kop) {
  Avond avond;
  avond.sInvoerBestand = naam + QStringLiteral(".txt");
  const auto groepNaam = GroepNaamVan(naam);
  // Nothing in the window changes on this path; only the returned Avond carries the refusal.
  if (!kop || !groepNaam) {
    // The file stays listed, so that it can be deleted.
    avond.melding = TekstMet(190, avond.sInvoerBestand);
    avond.sInvoerBestand.clear();
    return avond;
  }
  avond.bruikbaar = true;
  avond.sGroepBestand = *groepNaam + QStringLiteral(".txt");

  // Pairs and sit-out pair as the header has them, a word included.
  groep = *groepNaam;
  // value() returns an empty string when the header has too few lines.
  paren = kop->regels.value(1);
  stilzit = kop->regels.value(2);
  // The evening's rounds and boards are the header's: the spinners stand on
  // them and do not turn. The rounds are shown as the spinner's list has them,
  // the boards as the header has them.
  spinnersVast = true;
  const QStringList rondeNummers = RondeNummers();
  for (qsizetype i = 0; i < rondeNummers.size(); ++i)
    if (getal(rondeNummers[i]) == kop->ronden) {
      rondeIndex = static_cast<int>(i);
      ronden = rondeNummers[i];
      break;
    }
  spellen = kop->regels.value(4);
  if (const qsizetype i = SpelNummers().indexOf(QString::number(kop->spellen)); i >= 0)
    spelIndex = static_cast<int>(i);
  // This runs after paren and ronden are set, so the list fits the header; it also clears any
  // earlier choice.
  lijstSchemas();

  // The schema is chosen only when its file can be used: the entry windows
  // need it. The way of entry is read only then.
  const bool gevonden = kiesSchema(kop->regels.value(5));
  // When the header's schema is not listed, its own name is checked instead, so the message still
  // names that schema.
  avond.melding = SchemaFoutTekst(gevonden ? gekozenSchema() : kop->schema, *kop);
  if (!avond.melding.isEmpty())
    schema = -1;
  else if (gevonden)
    avond.invoerWijze = kop->invoerWijze;
  return avond;
}

// ronden, spellen and both indexes keep their values.
void Voorbereiding::wis() {
  spinnersVast = false;
  groep.clear();
  paren.clear();
  stilzit.clear();
  schemas.clear();
  schema = -1;
}

void Voorbereiding::lijstSchemas() {
  schemas = PassendeSchemas(getal(paren), getal(ronden));
  schema = -1;
}

void Voorbereiding::kiesSchema(int index, bool gekozen) {
  // An index outside the list is ignored; unchoosing any index other than the chosen one changes
  // nothing.
  if (index < 0 || index >= schemas.size())
    return;
  if (gekozen)
    schema = index;
  else if (schema == index)
    schema = -1;
}

bool Voorbereiding::kiesSchema(const QString &naam) {
  schema = BAS_Zemlo::ZoekInLijst(schemas, naam, 1);
  return schema != -1;
}

QString Voorbereiding::gekozenSchema() const { return magStarten() ? schemas[schema] : QString(); }

bool Voorbereiding::magStarten() const { return schema >= 0 && schema < schemas.size(); }

bool Voorbereiding::magInvoerOpenen(const QString &sInvoerBestand) const {
  // The check uses a header with an empty group name, built from the values now shown.
  return !sInvoerBestand.isEmpty() && magStarten() &&
         SchemaFoutTekst(gekozenSchema(), kop({}, 0)).isEmpty();
}

InvoerKop Voorbereiding::kop(const QString &sGroepBestand, int iInvoerWijze) const {
  // The title is the group file name up to its first dot: "club.txt" gives "club" plus text 70. A
  // name without a dot is kept whole, because left(-1) returns the entire string.
  return InvoerKop::Nieuw({sGroepBestand.left(sGroepBestand.indexOf(u'.')) + u' ' + Tekst(70),
                           paren, stilzit, ronden, spellen, gekozenSchema(),
                           QString::number(iInvoerWijze)});
}

} // namespace preparation
