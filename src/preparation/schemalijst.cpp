/*
 * Reads the server's schema list into groups by pair count, builds the spinner's counts, picks the
 * names of one count, and maps a listed name to the name it is kept under in the current language.
 * SchemaKeuze ties these together: laad parses the lines, toon picks a count and rebuilds namen
 * and getoond index for index, and titel counts them. IsHeelSchema checks a fetched schema's bytes
 * against the rounds its name gives.
 */
#include "preparation/schemalijst.h"

#include "frame/bas_zemlo.h"
#include "platform/numbers.h"
#include "platform/textfile.h"
#include "preparation/schema.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <cstdio>

#include <algorithm>

namespace preparation {

namespace {

// A group's pair count: the count of a schema's file name, two digits.
std::optional<int> paarAantal(const QString &text) { return platform::readInt(text, 0, 99); }

} // namespace

// A name of only whitespace counts as empty, so blank lines of the list are dropped.
bool IsVeiligeNaam(const QString &name) {
  if (name.trimmed().isEmpty() || name.contains(u'/') || name.contains(u'\\') ||
      name.contains(QStringLiteral("..")))
    return false;
  return std::none_of(name.begin(), name.end(), [](QChar c) {
    return c.unicode() < 32 || c.unicode() == 127 || c.category() == QChar::Other_Control;
  });
}

QList<SchemaGroep> LeesSchemaLijst(const QStringList &lines) {
  QList<SchemaGroep> groepen;
  bool inGroep = false;
  for (const QString &line : lines) {
    if (line.contains(QStringLiteral("======"))) {
      QString kop = line;
      // Two passes collapse runs of up to four spaces into one, so "======    08" becomes "======
      // 08" and the split finds the count as its second word.
      kop.replace(QStringLiteral("  "), QStringLiteral(" "));
      kop.replace(QStringLiteral("  "), QStringLiteral(" "));
      const QStringList woorden = kop.split(u' ');
      SchemaGroep groep;
      if (woorden.size() >= 2)
        groep.tag = woorden[1];
      // A count out of range is no group: it and its names are left out.
      const auto paren = paarAantal(groep.tag);
      // A rejected header also drops every name that follows it, up to the next header.
      inGroep = paren.has_value();
      if (!inGroep)
        continue;
      groep.paren = *paren;
      groepen.append(groep);
    } else if (inGroep && IsVeiligeNaam(line)) {
      groepen.last().namen.append(line);
    }
  }
  return groepen;
}

QStringList SpinnerLijst(const QList<SchemaGroep> &groepen) {
  QStringList lijst;
  for (const SchemaGroep &g : groepen)
    lijst.append(QString::number(g.paren + 100).right(2));
  std::stable_sort(lijst.begin(), lijst.end(), [](const QString &a, const QString &b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
  std::reverse(lijst.begin(), lijst.end());
  return lijst;
}

QStringList NamenVoorParen(const QList<SchemaGroep> &groepen, const QString &paren) {
  const auto waarde = paarAantal(paren);
  QStringList namen;
  for (const SchemaGroep &g : groepen)
    if (waarde && g.paren == *waarde)
      namen.append(g.namen);
  return namen;
}

std::optional<int> RondenVanNaam(const QString &name) {
  static const QRegularExpression vorm(QStringLiteral("^(\\d{2}) (\\S+) (\\d{2}) (\\S+)( |$)"));
  const QRegularExpressionMatch m = vorm.match(name);
  if (!m.hasMatch())
    return std::nullopt;
  auto woord = [](const QString &w, int tekst) {
    return w.compare(BAS_Zemlo::Tekst(10000 + tekst), Qt::CaseInsensitive) == 0 ||
           w.compare(BAS_Zemlo::Tekst(11000 + tekst), Qt::CaseInsensitive) == 0;
  };
  if (!woord(m.captured(2), 32) || !woord(m.captured(4), 50))
    return std::nullopt;
  // Only the second count is returned; the first, the pairs, is matched for its form alone.
  return m.captured(3).toInt();
}

QString SchemaNaamInTaal(const QString &name) {
  static const QRegularExpression vorm(QStringLiteral("^(\\d{2}) (\\S+) (\\d{2}) (\\S+)( .*)?$"));
  const QRegularExpressionMatch m = vorm.match(name);
  // The name changes only under language 11 and only when both words are in their text-10000 form.
  if (BAS_Zemlo::iTaal != 11 || !m.hasMatch() ||
      m.captured(2).compare(BAS_Zemlo::Tekst(10032), Qt::CaseInsensitive) != 0 ||
      m.captured(4).compare(BAS_Zemlo::Tekst(10050), Qt::CaseInsensitive) != 0)
    return name;
  // The words the maker's names add after the movement have their English
  // too, as scripts/install-schemas gives them, so that a schema downloaded
  // under English keeps the one name it has in schema/11.
  static const QHash<QString, QString> kEngels{
      {QStringLiteral("deelt"), QStringLiteral("shares")},
      {QStringLiteral("OW-sprong"), QStringLiteral("EW-jump")}};
  // Group 5 starts with its space, so the split gives a leading empty word and the join puts that
  // space back: " deelt Howell" becomes " shares Howell". With no tail, the empty capture adds
  // nothing.
  QStringList staart = m.captured(5).split(u' ');
  for (QString &woord : staart)
    woord = kEngels.value(woord, woord);
  return m.captured(1) + u' ' + BAS_Zemlo::Tekst(11032) + u' ' + m.captured(3) + u' ' +
         BAS_Zemlo::Tekst(11050) + staart.join(u' ');
}

bool IsHeelSchema(const QByteArray &bytes, const QString &name) {
  // The last line must be closed by CR LF.
  if (!bytes.endsWith("\r\n"))
    return false;
  const QStringList lines = platform::splitLines(platform::decodeAnsi(bytes));
  if (!IsSchema(lines))
    return false;
  const auto ronden = RondenVanNaam(name);
  // A name without the rounds form passes on the other checks alone; otherwise the schema lines
  // must number exactly the rounds, for example six for "08 Paren 06 Ronden Howell".
  return !ronden || SchemaRegels(lines).size() == *ronden;
}

QString SchemaLijstPad() { return BAS_Zemlo::Pad(QStringLiteral("Lijst met speelschemas.txt")); }

void SchemaKeuze::laad(const QStringList &lines) {
  // Only groepen and spinner are replaced here; paren, namen and getoond keep their values until
  // toon runs.
  groepen = LeesSchemaLijst(lines);
  spinner = SpinnerLijst(groepen);
}

void SchemaKeuze::toon(int index) {
  paren = spinner.value(index);
  namen = NamenVoorParen(groepen, paren);
  getoond.clear();
  // getoond follows namen index for index, so a listed row maps back to the server name at the
  // same index.
  for (const QString &naam : namen)
    getoond.append(SchemaNaamInTaal(naam));
}

QString SchemaKeuze::titel() const {
  return BAS_Zemlo::Tekst(55) + QStringLiteral(" (") + QString::number(namen.size()) + u')';
}

} // namespace preparation
