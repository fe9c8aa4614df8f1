/*
 * Builds, reads and finds group files. A pair line is made by paarRegel from two players whose
 * names come from spelerNaam. leesGroepBestand reads the lines, and leesGroepRegels drops blank
 * lines but keeps each entry's line number. leesGroepRegel marks each entry as the sit-out line, a
 * readable pair or an unreadable line. onleesbareRegel and onleesbareRegelTekst then find and word
 * the first bad entry. Saving goes through schrijfTweeling, which writes the .txt before its .mail
 * companion, and every path is looked up without regard to letter case.
 */
#include "groups/groepbestand.h"

#include "frame/bas_zemlo.h"
#include "platform/numbers.h"
#include "platform/textfile.h"

#include <QDir>
#include <algorithm>

using BAS_Zemlo::Tekst;

namespace groups {

namespace {
QString stilzitRegelVan(const QString &tekst34) {
  return QStringLiteral("***** ") + tekst34 + QStringLiteral(" *****");
}
} // namespace

QString StilzitRegel() { return stilzitRegelVan(Tekst(34)); }

bool isStilzitRegel(const QString &regel) {
  // QString::trimmed also strips a trailing '\r', so a line saved with CRLF endings or padded with
  // blanks still counts as the sit-out line.
  const QString kern = regel.trimmed();
  // Text 34 of either language, by its resource number.
  for (const int tekst : {10034, 11034})
    if (kern == stilzitRegelVan(Tekst(tekst)))
      return true;
  return false;
}

QString spelerNaam(const Speler &speler) {
  return u' ' + speler.titel + u' ' + speler.voornaam + u' ' + speler.achternaam;
}

// For example, {3, " Dhr Jan Smit"} and {7, " Mw An Bos"} give "3| Dhr Jan Smit+7| Mw An Bos"; the
// leading blank of each name stays after the '|'.
QString paarRegel(const GroepSpeler &a, const GroepSpeler &b) {
  return QString::number(a.nummer) + u'|' + a.naam + u'+' + QString::number(b.nummer) + u'|' +
         b.naam;
}

bool naamPastInGroep(const QString &naam) {
  return !naam.contains(u'+') && !naam.contains(u'|') && !naam.contains(QStringLiteral("**"));
}

namespace {
// A player's number is their place in a names file; no club has more players.
constexpr int kHoogsteSpeler = 99999;

// One player of a pair line, "<number>|<name>"; false when it is not one.
bool leesHelft(const QString &helft, GroepSpeler &s) {
  const qsizetype bar = helft.indexOf(u'|');
  // With no '|', the whole text is kept as the name so the line can still be shown, but this half
  // is not readable.
  if (bar < 0) {
    s.naam = helft;
    return false;
  }
  // value_or(0): a number that readDigits does not give back becomes 0, and 0 fails the check
  // below.
  s.nummer = platform::readDigits(helft.left(bar), 1, kHoogsteSpeler).value_or(0);
  s.naam = helft.mid(bar + 1);
  return s.nummer > 0 && naamPastInGroep(s.naam);
}
} // namespace

GroepRegel leesGroepRegel(const QString &regel) {
  GroepRegel g;
  g.regel = regel;
  if (isStilzitRegel(regel)) {
    g.stilzit = true;
    return g;
  }
  // The line is cut at its first '+'. Without one, the whole line is read as player a, and the
  // short-circuit leaves b at its defaults, so the line is unreadable. With "3|x+7|y+z", b's name
  // "y+z" holds a '+' and fails.
  const qsizetype plus = regel.indexOf(u'+');
  const bool a = leesHelft(plus < 0 ? regel : regel.left(plus), g.a);
  const bool b = plus >= 0 && leesHelft(regel.mid(plus + 1), g.b);
  // "**" marks the sit-out line alone.
  g.leesbaar = a && b && !regel.contains(QStringLiteral("**"));
  return g;
}

QVector<GroepRegel> leesGroepRegels(const QStringList &regels) {
  QVector<GroepRegel> out;
  for (qsizetype i = 0; i < regels.size(); ++i) {
    // Blank lines are skipped, but i still counts them, so the lines "a", "", "b" get plaats 1 and
    // 3.
    if (regels[i].trimmed().isEmpty())
      continue;
    out.append(leesGroepRegel(regels[i]));
    out.last().plaats = static_cast<int>(i + 1);
  }
  return out;
}

// The pointer points into regels and holds only while that vector lives unchanged.
const GroepRegel *onleesbareRegel(const QVector<GroepRegel> &regels) {
  for (const GroepRegel &regel : regels)
    if (!regel.leesbaar)
      return &regel;
  return nullptr;
}

QString onleesbareRegelTekst(const QString &bestand, const GroepRegel &regel) {
  // The '#' in the text is replaced by the line number, '~' by the file name and '$' by the raw
  // line.
  return BAS_Zemlo::TekstMet(
      216, {{u'#', QString::number(regel.plaats)}, {u'~', bestand}, {u'$', regel.regel}});
}

std::optional<QVector<GroepRegel>> leesGroepBestand(const QString &pad) {
  const auto regels = platform::readTextLines(pad);
  // Only an unreadable file gives nullopt; an empty file gives an empty vector.
  if (!regels)
    return std::nullopt;
  return leesGroepRegels(*regels);
}

TweelingOpslag schrijfGroepBestand(const QString &naam, const QStringList &groep,
                                   const QStringList &mail) {
  QString map = BAS_Zemlo::Pad(QStringLiteral("groepen"));
  // The folder is made before the path is looked up, so a first save has a folder to write into.
  BAS_Zemlo::MaakPad(map);
  return schrijfTweeling(groepPad(naam), groep, mail);
}

QString groepBestandNaam(const QString &datum, const QString &letter) {
  const qsizetype punt = datum.indexOf(u'.');
  // A date without '.' is used whole: "abc.def" with letter "B" gives "abc", a blank, text 125, "
  // B.txt".
  const QString d = punt < 0 ? datum : datum.left(punt);
  return d + u' ' + Tekst(125) + u' ' + letter + QStringLiteral(".txt");
}

QString groepPad(const QString &naam) {
  return BAS_Zemlo::ZoekBestand(BAS_Zemlo::Pad(QStringLiteral("groepen")),
                                naam + QStringLiteral(".txt"));
}

QString groepMailPad(const QString &naam) {
  return tweelingPad(groepPad(naam), QStringLiteral(".mail"));
}

QString invoerPad(const QString &sInvoerBestand) {
  return BAS_Zemlo::ZoekBestand(BAS_Zemlo::Pad(QStringLiteral("invoer")), sInvoerBestand);
}

QString uitslagPad(const QString &naam) {
  return invoerPad(naam + u' ' + Tekst(70) + QStringLiteral(".txt"));
}

GroepNaamDelen splitsGroepNaam(const QString &naam) {
  const QString scheiding = u' ' + Tekst(125);
  // Only the first separator counts. "d1 groep b" gives {"d1", "B"}; a name without the separator
  // gives the trimmed name as the date and an empty letter.
  const qsizetype pos = naam.indexOf(scheiding, 0, Qt::CaseInsensitive);
  if (pos < 0)
    return {naam.trimmed(), QString()};
  return {naam.left(pos).trimmed(), naam.mid(pos + scheiding.size()).trimmed().toUpper()};
}

QVector<LijstBestand> groepBestanden(bool omgekeerd) {
  return txtBestanden(BAS_Zemlo::Pad(QStringLiteral("groepen")), omgekeerd, Tekst(125));
}

} // namespace groups
