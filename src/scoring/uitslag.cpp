/*
 * Turns an evening's scored boards into a results table and a ranking, and fills grid models with
 * them. PaarCellen spreads each board's rows into one matchpoint cell per pair and board.
 * ParenVolgorde lists the pairs by number with their cells. MaakUitslag totals each pair in
 * hundredths, works out a percentage over the boards played, sorts by that percentage and gives
 * places, with ties in brackets. LeesPaarLabels builds the labels from group lines, and the two
 * Vul functions lay out an Uitslag as the full grid or the short list.
 */
#include "scoring/uitslag.h"

#include "groups/groepbestand.h"
#include "platform/grid.h"
#include "platform/numbers.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace scoring {

namespace {

bool HeeftGetal(const QString &s) {
  // A text counts as a number when a digit follows leading blanks, an optional sign and an
  // optional point. "-3", ".5" and "+.5" count; "-" and "%" do not.
  static const QRegularExpression re(QStringLiteral("^\\s*[-+]?\\.?[0-9]"));
  return re.match(s).hasMatch();
}

// The value that places are given by; a text without a number is lowest.
double RangWaarde(const QString &s) {
  // Minus infinity puts a "-" percentage below every real one, and all such percentages tie with
  // each other.
  return HeeftGetal(s) ? platform::val(s) : -std::numeric_limits<double>::infinity();
}

// A board cell that holds matchpoints (not "n", not empty).
bool IsPuntenCel(const QString &s) { return !s.isEmpty() && s != u"n"; }

// Totals are summed as whole hundredths in integers, so repeated additions do not drift; "12.35"
// gives 1235.
long long Honderdsten(const QString &s) { return std::llround(platform::val(s) * 100); }

// The cells of every pair (index p - 1) for every board (index b - 1).
QVector<QStringList> PaarCellen(const AvondStand &stand) {
  // Negative counts are clamped to zero so that no vector gets a negative size.
  const int paren = std::max(stand.intAantalParen, 0);
  const int spellen = std::max(stand.iSpellen, 0);
  QVector<QStringList> cellen(paren, QStringList(QVector<QString>(spellen)));
  QVector<QVector<bool>> gezet(paren, QVector<bool>(spellen, false));
  const auto zet = [&](int paar, int spel, const QString &mp) {
    // Pair numbers outside 1 to paren are dropped.
    if (paar < 1 || paar > paren || gezet[paar - 1][spel])
      return;
    cellen[paar - 1][spel] = mp;
    gezet[paar - 1][spel] = true; // a pair twice on a board keeps its first row
  };
  // Boards past iSpellen or past the stored boards are ignored; boards not stored leave empty
  // cells.
  for (int b = 0; b < std::min<int>(spellen, static_cast<int>(stand.spellen.size())); ++b) {
    for (const GescoordeRij &rij : stand.spellen.at(b)) {
      zet(rij.nz, b, rij.mpNZ);
      zet(rij.ow, b, rij.mpOW);
    }
  }
  return cellen;
}

QString Label(const AvondStand &stand, int paar) {
  // A pair without a label gets an empty text.
  return paar - 1 < stand.labels.size() ? stand.labels.at(paar - 1) : QString();
}

} // namespace

PaarLabels LeesPaarLabels(const QStringList &groepRegels) {
  PaarLabels uit;
  int r = 0;
  for (const QString &regel : groepRegels) {
    // Blank lines do not count, so r is the pair number of the r-th non-blank line.
    if (regel.trimmed().isEmpty())
      continue;
    ++r;
    // The sit-out line gives its number alone, whatever it holds.
    if (groups::isStilzitRegel(regel)) {
      uit.labels.append(QString::number(r) + QStringLiteral(". "));
      continue;
    }
    const QStringList helften = regel.split(u'+');
    // Both halves around "+" must hold a "|" before anything is added to voorMail; each half adds
    // its text after its first "|".
    if (helften.at(0).contains(u'|')) {
      const QString eerste = helften.at(0).mid(helften.at(0).indexOf(u'|') + 1).trimmed();
      if (helften.size() > 1 && helften.at(1).contains(u'|')) {
        uit.voorMail.append(eerste);
        uit.voorMail.append(helften.at(1).mid(helften.at(1).indexOf(u'|') + 1).trimmed());
      }
    }
    QString namen;
    // Each "+" becomes " -|", which starts a new field. Every field after the first "|" that val
    // reads as 0 is added with a trailing space, and numeric fields are left out.
    const QStringList velden = QString(regel).replace(u'+', QStringLiteral(" -|")).split(u'|');
    for (int i = 1; i < velden.size(); ++i) {
      if (platform::val(velden.at(i)) == 0)
        namen += velden.at(i) + u' ';
    }
    uit.labels.append(QString::number(r) + QStringLiteral(". ") + namen);
  }
  return uit;
}

QString TotaalTekst(long long honderdsten) {
  // The function works on the absolute value and adds the sign once. The fraction is padded to two
  // digits and one trailing zero is dropped: 1250 gives "12.5", 1205 "12.05", -5 "-0.05" and 1200
  // "12".
  const bool negatief = honderdsten < 0;
  const long long a = negatief ? -honderdsten : honderdsten;
  QString t = QString::number(a / 100);
  if (a % 100 != 0) {
    QString fractie = QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
    if (fractie.endsWith(u'0'))
      fractie.chop(1);
    t += u'.' + fractie;
  }
  return negatief ? u'-' + t : t;
}

QString PercentageTekst(double totaal, int iGespeeld, int intTop) {
  if (iGespeeld <= 0 || intTop <= 0)
    return QStringLiteral("-");
  // Adding 0.005 and then cutting to two decimals rounds half up. A total of 55 over 10 boards
  // with top 10 gives 55.005, which is cut to "55.00".
  const double p = totaal / (static_cast<double>(iGespeeld) * intTop) * 100 + 0.005;
  QString t = platform::plainDecimal(p);
  qsizetype punt = t.indexOf(u'.');
  if (punt < 0) {
    t += QStringLiteral(".00");
  } else {
    // A leading "." or "-." gets a 0, so ".5" becomes "0.5".
    if (punt == 0 || (punt == 1 && t.startsWith(u'-'))) {
      t.insert(punt, u'0');
      ++punt;
    }
    const qsizetype decimalen = t.size() - punt - 1;
    if (decimalen == 1)
      t += u'0';
    else if (decimalen > 2)
      t.truncate(punt + 3);
  }
  return t + u'%';
}

// Each place is one more than the count of strictly higher values, so ties share the best place
// and the next place skips: 60, 55, 55, 50 give 1, (2), (2), 4.
QStringList RangSorteer(const QStringList &waarden) {
  QVector<double> sleutels;
  for (const QString &w : waarden)
    sleutels.append(RangWaarde(w));
  QStringList plaatsen;
  for (const double s : sleutels) {
    const auto beter =
        std::count_if(sleutels.cbegin(), sleutels.cend(), [s](double x) { return x > s; });
    const auto gelijk = std::count(sleutels.cbegin(), sleutels.cend(), s);
    const QString plaats = QString::number(beter + 1);
    plaatsen.append(gelijk > 1 ? u'(' + plaats + u')' : plaats);
  }
  return plaatsen;
}

// Pairs stay in number order with the number as the place. The sit-out pair keeps its row, but
// with blank cells and no label. spelTotalen only sets the number of board columns.
Uitslag ParenVolgorde(const AvondStand &stand) {
  Uitslag uit;
  const QVector<QStringList> cellen = PaarCellen(stand);
  for (int p = 1; p <= stand.intAantalParen; ++p) {
    UitslagRij rij;
    rij.paar = p;
    rij.plaats = QString::number(p);
    rij.stilzit = p == stand.intStilzitPaar;
    rij.spellen = cellen.at(p - 1);
    if (rij.stilzit)
      rij.spellen.fill(QString());
    else
      rij.label = Label(stand, p);
    uit.rijen.append(rij);
  }
  uit.spelTotalen = QStringList(QVector<QString>(std::max(stand.iSpellen, 0)));
  return uit;
}

Uitslag MaakUitslag(const AvondStand &stand) {
  Uitslag uit;
  uit.gerangschikt = true;
  const QVector<QStringList> cellen = PaarCellen(stand);
  const int spellen = std::max(stand.iSpellen, 0);
  QVector<double> waarden;
  for (int p = 1; p <= stand.intAantalParen; ++p) {
    // The sit-out pair is left out of the ranking altogether.
    if (p == stand.intStilzitPaar)
      continue;
    UitslagRij rij;
    rij.paar = p;
    rij.spellen = cellen.at(p - 1);
    long long totaal = 0;
    int nietGespeeld = 0;
    // Empty and "n" cells both count as not played: 12 boards with two "n" and one empty cell give
    // 9 played.
    for (const QString &cel : rij.spellen) {
      if (IsPuntenCel(cel))
        totaal += Honderdsten(cel);
      else
        ++nietGespeeld;
    }
    const int gespeeld = spellen - nietGespeeld;
    rij.totaal = TotaalTekst(totaal);
    rij.percentage = PercentageTekst(static_cast<double>(totaal) / 100.0, gespeeld, stand.intTop);
    // The label is cut at its first "[", so an earlier count is not doubled, and then the played
    // count is added: "3. A" with 9 gives "3. A [9]".
    rij.label = Label(stand, p).section(u'[', 0, 0).trimmed() + QStringLiteral(" [") +
                QString::number(gespeeld) + u']';
    uit.rijen.append(rij);
  }
  // The sort is stable, by percentage from high to low with ties in pair order; "-" percentages go
  // last.
  std::stable_sort(uit.rijen.begin(), uit.rijen.end(),
                   [](const UitslagRij &a, const UitslagRij &b) {
                     const double wa = RangWaarde(a.percentage);
                     const double wb = RangWaarde(b.percentage);
                     if (wa != wb)
                       return wa > wb;
                     return a.paar < b.paar;
                   });
  QStringList percentages;
  for (const UitslagRij &rij : uit.rijen)
    percentages.append(rij.percentage);
  // Places are worked out on the sorted list, so they line up with the rows.
  const QStringList plaatsen = RangSorteer(percentages);
  for (int i = 0; i < uit.rijen.size(); ++i)
    uit.rijen[i].plaats = plaatsen.at(i);
  // Board totals add only the ranked rows.
  for (int b = 0; b < spellen; ++b) {
    long long som = 0;
    for (const UitslagRij &rij : uit.rijen) {
      if (IsPuntenCel(rij.spellen.at(b)))
        som += Honderdsten(rij.spellen.at(b));
    }
    uit.spelTotalen.append(TotaalTekst(som));
  }
  return uit;
}

void VulResultaatGrid(platform::GridModel &grid, const Uitslag &uitslag, const KopTeksten &kop) {
  const int spellen = static_cast<int>(uitslag.spelTotalen.size());
  // Row 0 holds the headings, the pairs follow, and a last row holds the board totals. The columns
  // are place, label, one per board, total and percentage.
  const int kolommen = spellen + 4;
  const int laatste = static_cast<int>(uitslag.rijen.size()) + 1;
  grid.clear();
  grid.setRows(laatste + 1);
  grid.setCols(kolommen);
  grid.setCell(0, 0, kop.nr, platform::AlignCenterCenter);
  grid.setCell(0, 1, kop.paren, platform::AlignGeneral);
  for (int b = 1; b <= spellen; ++b)
    grid.setCell(0, b + 1, QString::number(b), platform::AlignCenterCenter);
  grid.setCell(0, spellen + 2, kop.mp, platform::AlignCenterCenter);
  grid.setCell(0, spellen + 3, kop.percentage, platform::AlignCenterCenter);

  for (int i = 0; i < uitslag.rijen.size(); ++i) {
    const UitslagRij &rij = uitslag.rijen.at(i);
    const int r = i + 1;
    // A sit-out row shows its place and blank cells in the sit-out colour.
    if (rij.stilzit) {
      grid.setCell(r, 0, rij.plaats, platform::AlignCenterCenter);
      for (int c = 1; c < kolommen; ++c)
        grid.setCell(r, c, QString(),
                     c == 1 ? platform::AlignLeftCenter : platform::AlignCenterCenter,
                     kKleurStilzit);
      continue;
    }
    grid.setCell(r, 0, rij.plaats, platform::AlignCenterCenter);
    grid.setCell(r, 1, rij.label, platform::AlignLeftCenter);
    for (int b = 0; b < spellen; ++b) {
      const QString &cel = rij.spellen.at(b);
      std::uint32_t kleur = kKleurWit;
      // Only a ranked result tells an empty cell from "n" by colour; in ParenVolgorde every cell
      // stays white.
      if (uitslag.gerangschikt && cel.isEmpty())
        kleur = kKleurNietAanDeBeurt;
      else if (uitslag.gerangschikt && cel == u"n")
        kleur = kKleurNietGespeeld;
      grid.setCell(r, b + 2, cel, platform::AlignCenterCenter, kleur);
    }
    grid.setCell(r, spellen + 2, rij.totaal, platform::AlignCenterCenter);
    grid.setCell(r, spellen + 3, rij.percentage, platform::AlignCenterCenter);
  }
  for (int b = 0; b < spellen; ++b)
    grid.setCell(laatste, b + 2, uitslag.spelTotalen.at(b), platform::AlignCenterCenter);
}

void VulRanglijst(platform::GridModel &grid, const Uitslag &uitslag, const KopTeksten &kop) {
  // The short list has one fixed heading row. A sit-out row shows only its place.
  const int rijen = static_cast<int>(uitslag.rijen.size()) + 1;
  grid.clear();
  grid.setCols(4);
  grid.setRows(rijen);
  grid.setFixedRows(1);
  grid.setCell(0, 0, kop.nr, platform::AlignCenterCenter);
  grid.setCell(0, 1, kop.paren, platform::AlignGeneral);
  grid.setCell(0, 2, kop.mp, platform::AlignCenterCenter);
  grid.setCell(0, 3, kop.percentage, platform::AlignCenterCenter);
  for (int i = 0; i < uitslag.rijen.size(); ++i) {
    const UitslagRij &rij = uitslag.rijen.at(i);
    grid.setCell(i + 1, 0, rij.plaats, platform::AlignCenterCenter);
    grid.setCell(i + 1, 1, rij.stilzit ? QString() : rij.label, platform::AlignLeftCenter);
    grid.setCell(i + 1, 2, rij.stilzit ? QString() : rij.totaal, platform::AlignCenterCenter);
    grid.setCell(i + 1, 3, rij.stilzit ? QString() : rij.percentage, platform::AlignCenterCenter);
  }
}

} // namespace scoring
