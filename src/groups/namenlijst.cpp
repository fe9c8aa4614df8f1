/*
 * Holds the players of a names file as rows, each a player plus flags for taken and empty, sorts
 * them and shows them in a grid. voegToe, neemWeg and zetGenomen each log a Wijziging. schrijfIn
 * first lets werkBij replay that log on the grid written last time. It falls back to schrijfAlles
 * when the list was reset, the grid or numbering differs, or the log overflowed. Column sorts
 * compare keys folded by AlfabetSleutel before the exact text. gewijzigd compares a sorted
 * snapshot of the contents, so a change of order alone is no edit.
 */
#include "groups/namenlijst.h"

#include "groups/emailadres.h"
#include "groups/rasterrij.h"
#include "platform/grid.h"

#include <algorithm>
#include <array>
#include <climits>
#include <numeric>

namespace groups {

namespace {
// The list keeps account of a few changes; after more it writes the grid whole.
constexpr int kMeesteWijzigingen = 64;

const QString &veld(const Speler &s, int kolom) {
  switch (kolom) {
  case kTitel:
    return s.titel;
  case kVoornaam:
    return s.voornaam;
  case kEmail:
    return s.email;
  // kAchternaam and any column not named above both give the last name.
  default:
    return s.achternaam;
  }
}

// The fields compared, in order: the column sorted on, then the tie-breakers.
std::array<int, 5> volgordeVelden(int kolom) {
  // For kVoornaam this gives voornaam, achternaam, then voornaam again, titel and email; the
  // column sorted on is compared a second time in its usual place.
  return {kolom, kAchternaam, kVoornaam, kTitel, kEmail};
}

// A player's keys for a sort on a column, folded once.
struct Sleutels {
  std::array<QString, 5> gevouwen;
  // These pointers point into the Speler, so a Sleutels holds only while the rows it was made from
  // stay unchanged.
  std::array<const QString *, 5> tekst;
};

Sleutels sleutels(const Speler &s, int kolom) {
  Sleutels k;
  const auto velden = volgordeVelden(kolom);
  for (std::size_t i = 0; i < velden.size(); ++i) {
    k.tekst[i] = &veld(s, velden[i]);
    k.gevouwen[i] = AlfabetSleutel(*k.tekst[i]);
  }
  return k;
}

bool voor(const Sleutels &a, const Sleutels &b) {
  // All folded keys come before any exact text, so "Émile" and "Emile" tie on their keys and the
  // exact comparison orders them. The result is false only when every field is equal, which gives
  // the strict order that sorting needs.
  for (std::size_t i = 0; i < a.gevouwen.size(); ++i)
    if (const int c = a.gevouwen[i].compare(b.gevouwen[i]); c != 0)
      return c < 0;
  for (std::size_t i = 0; i < a.tekst.size(); ++i)
    if (const int c = a.tekst[i]->compare(*b.tekst[i]); c != 0)
      return c < 0;
  return false;
}

// Letters of Windows-1252 that have no decomposition, as their base letters.
QString zonderStreepOfLigatuur(QChar c) {
  switch (c.unicode()) {
  case u'\u00C6': // Æ
    return QStringLiteral("AE");
  case u'\u00E6': // æ
    return QStringLiteral("ae");
  case u'\u0152': // Œ
    return QStringLiteral("OE");
  case u'\u0153': // œ
    return QStringLiteral("oe");
  case u'\u00D8': // Ø
    return QStringLiteral("O");
  case u'\u00F8': // ø
    return QStringLiteral("o");
  case u'\u00D0': // Ð
    return QStringLiteral("D");
  case u'\u00F0': // ð
    return QStringLiteral("d");
  case u'\u00DF': // ß
    return QStringLiteral("ss");
  default:
    return QString(c);
  }
}
} // namespace

QString AlfabetSleutel(const QString &tekst) {
  // NFKD splits accents from their letters, and the marks are dropped: "Émile" becomes "Emile",
  // then "emile" once case-folded. A letter such as Ø has no decomposition and is mapped by hand
  // to "o".
  const QString ontleed = tekst.normalized(QString::NormalizationForm_KD);
  QString uit;
  uit.reserve(ontleed.size());
  for (const QChar c : ontleed) {
    const QChar::Category soort = c.category();
    if (soort == QChar::Mark_NonSpacing || soort == QChar::Mark_SpacingCombining ||
        soort == QChar::Mark_Enclosing)
      continue;
    uit += zonderStreepOfLigatuur(c);
  }
  return uit.toCaseFolded();
}

void NamenLijst::zet(const NamenBestand &bestand) {
  kop = bestand.kop;
  m_rijen.clear();
  m_rijen.reserve(bestand.spelers.size());
  for (const Speler &s : bestand.spelers)
    m_rijen.append({s, false, s.leeg()});
  // Only an empty list counts as sorted by last name; a file's own order is not taken as sorted.
  m_opAchternaam = aantal() == 0; // file order
  m_bewaard = inhoud();
  // Marks the grid for a full rewrite on the next schrijfIn.
  allesGewijzigd();
}

void NamenLijst::leeg() {
  m_rijen.clear();
  m_bewaard.clear();
  m_opAchternaam = true;
  allesGewijzigd();
}

QStringList NamenLijst::inhoud() const {
  QStringList uit;
  uit.reserve(aantal());
  for (const Rij &r : m_rijen)
    uit.append(r.speler.velden().join(u'\n')); // no field holds a line break
  // The snapshot is sorted so that reordering the rows leaves gewijzigd false.
  uit.sort();
  return uit;
}

bool NamenLijst::gewijzigd() const { return inhoud() != m_bewaard; }

QString NamenLijst::nummerTekst(int nummer) const {
  // nummer counts from 1; an empty row shows no number.
  return m_rijen[nummer - 1].leeg ? QString() : nummerVoor(nummer, ElkNummer);
}

QStringList NamenLijst::rij(int nummer) const {
  return QStringList{nummerTekst(nummer)} + speler(nummer).velden();
}

QString NamenLijst::beschrijving(int nummer) const { return rij(nummer).join(u' ').trimmed(); }

void NamenLijst::sorteer(int kolom) {
  if (kolom < kNummer || kolom >= kNamenKolommen)
    return;
  QVector<int> volgorde;
  if (kolom == kNummer) {
    QStringList nummers;
    nummers.reserve(aantal());
    for (int n = 1; n <= aantal(); ++n)
      nummers.append(nummerTekst(n));
    volgorde = platform::sortedOrder(nummers, platform::SortGenericAscending);
  } else {
    QVector<Sleutels> k;
    k.reserve(aantal());
    for (const Rij &r : m_rijen)
      k.append(sleutels(r.speler, kolom));
    volgorde.resize(aantal());
    // The sort is stable, so players whose keys are all equal keep their relative order.
    std::iota(volgorde.begin(), volgorde.end(), 0);
    std::stable_sort(volgorde.begin(), volgorde.end(),
                     [&](int a, int b) { return voor(k[a], k[b]); });
  }
  bool zelfde = true;
  // When the order is unchanged, the rows are not copied and no full rewrite is forced.
  for (int i = 0; i < volgorde.size() && zelfde; ++i)
    zelfde = volgorde[i] == i;
  if (!zelfde) {
    QVector<Rij> gesorteerd;
    gesorteerd.reserve(aantal());
    for (int i : volgorde)
      gesorteerd.append(m_rijen[i]);
    m_rijen = gesorteerd;
    allesGewijzigd();
  }
  // A last-name sort always marks the list as sorted that way; a sort on another column clears the
  // mark only when the order moved.
  if (kolom == kAchternaam)
    m_opAchternaam = true;
  else if (!zelfde)
    m_opAchternaam = false;
}

void NamenLijst::voegToe(const Speler &speler) {
  if (m_opAchternaam) {
    // After the last player who sorts at or before them, where the stable
    // sort of the list with the player at the end puts them.
    const Sleutels nieuw = sleutels(speler, kAchternaam);
    // upper_bound needs the rows sorted on last-name keys, as m_opAchternaam says they are. With
    // keys "bos", "smit", "smit" and a new "smit", the index is 3. The change is logged as number
    // index+1, which is also the grid row, since row 0 holds the header.
    const auto plek = std::upper_bound(
        m_rijen.begin(), m_rijen.end(), nieuw,
        [](const Sleutels &k, const Rij &r) { return voor(k, sleutels(r.speler, kAchternaam)); });
    const int index = static_cast<int>(plek - m_rijen.begin());
    m_rijen.insert(index, {speler, false, speler.leeg()});
    wijzig(Wijziging::Nieuw, index + 1);
    return;
  }
  // In an unsorted list the player is appended and the whole list sorted, which also sets
  // m_opAchternaam.
  m_rijen.append({speler, false, speler.leeg()});
  wijzig(Wijziging::Nieuw, aantal());
  sorteer(kAchternaam);
}

Speler NamenLijst::neemWeg(int nummer) {
  // A number out of range returns an empty Speler and logs nothing.
  if (!bestaat(nummer))
    return {};
  const Speler speler = m_rijen.takeAt(nummer - 1).speler;
  wijzig(Wijziging::Weg, nummer);
  return speler;
}

bool NamenLijst::vrij(int nummer) const {
  if (!bestaat(nummer) || m_rijen[nummer - 1].genomen)
    return false;
  // Unlike Speler::leeg, this test counts a field holding only blanks as filled.
  return !speler(nummer).velden().join(QString()).isEmpty();
}

void NamenLijst::zetGenomen(int nummer, bool genomen) {
  // Setting the flag to the value it already has logs nothing.
  if (!bestaat(nummer) || m_rijen[nummer - 1].genomen == genomen)
    return;
  m_rijen[nummer - 1].genomen = genomen;
  wijzig(Wijziging::Anders, nummer);
}

QStringList NamenLijst::regels() const {
  QStringList out{kop.join(u'|')};
  for (int n = 1; n <= aantal(); ++n)
    out.append(rij(n).join(u'|'));
  return out;
}

QStringList NamenLijst::onbruikbareAdressen() const {
  QStringList uit;
  for (const Rij &r : m_rijen) {
    const QString adres = r.speler.email.trimmed();
    if (!adres.isEmpty() && !IsGeldigAdres(adres))
      uit.append(QStringList{r.speler.voornaam.trimmed(), r.speler.achternaam.trimmed()}
                     .join(u' ')
                     .trimmed() +
                 QStringLiteral(" <") + adres + u'>');
  }
  return uit;
}

void NamenLijst::wijzig(Wijziging::Soort soort, int nummer) {
  if (m_alles)
    return;
  // Once 64 changes are logged, the next one turns the log into a full rewrite.
  if (m_wijzigingen.size() >= kMeesteWijzigingen)
    allesGewijzigd();
  else
    m_wijzigingen.append({soort, nummer});
}

void NamenLijst::allesGewijzigd() {
  m_alles = true;
  m_wijzigingen.clear();
}

QString NamenLijst::nummerVoor(int nummer, Nummering nummering) const {
  if (nummering == NummerMetTekst)
    return nummerTekst(nummer);
  // The cache grows as needed: asking for 5 with 2 cached appends "3", "4" and "5".
  while (m_nummerTeksten.size() < nummer)
    m_nummerTeksten.append(QString::number(m_nummerTeksten.size() + 1));
  return m_nummerTeksten[nummer - 1];
}

void NamenLijst::schrijfRij(platform::GridModel &grid, int nummer, Nummering nummering) const {
  const QString getal = nummerVoor(nummer, nummering);
  zetRij(grid, nummer,
         m_rijen[nummer - 1].genomen ? QStringList{getal}
                                     : QStringList{getal} + speler(nummer).velden());
}

void NamenLijst::schrijfAlles(platform::GridModel &grid, Nummering nummering) const {
  const platform::GridChanges samen(grid);
  // The grid has a header row, one row per player and one empty row at the end, so aantal()+2
  // rows.
  grid.setRows(aantal() + 2);
  zetRij(grid, 0, kop);
  for (int n = 1; n <= aantal(); ++n)
    schrijfRij(grid, n, nummering);
  zetRij(grid, aantal() + 1, {});
}

// Brings the grid from the list as it was last written into it to the list
// as it is; false when the grid is not as the list left it, and the caller
// writes it whole.
bool NamenLijst::werkBij(platform::GridModel &grid, Nummering nummering) const {
  // The log can be replayed only on the same grid, with the row count and numbering it was left
  // with.
  if (m_alles || m_raster.grid != &grid || grid.rows() != m_rasterRijen || nummering != m_nummering)
    return false;
  QVector<int> rijen;      // rows to write whole, by their numbers now
  int hernummer = INT_MAX; // the first row whose number changed
  for (const Wijziging &w : m_wijzigingen) {
    switch (w.soort) {
    case Wijziging::Nieuw:
      // An inserted row moves the rows logged at or after it down by one. The new row is written
      // whole, so renumbering starts just below it: rijen {4} with Nieuw 2 becomes {5, 2}, and
      // hernummer becomes 3.
      if (!grid.insertRows(w.nummer))
        return false;
      for (int &r : rijen)
        if (r >= w.nummer)
          ++r;
      rijen.append(w.nummer);
      hernummer = std::min(hernummer, w.nummer + 1);
      break;
    case Wijziging::Weg:
      // A removed row leaves the log, rows after it move up by one, and renumbering starts at the
      // row that took its place.
      if (!grid.removeRows(w.nummer))
        return false;
      rijen.removeAll(w.nummer);
      for (int &r : rijen)
        if (r > w.nummer)
          --r;
      hernummer = std::min(hernummer, w.nummer);
      break;
    case Wijziging::Anders:
      rijen.append(w.nummer);
      break;
    }
  }
  // If the replay left a row count other than the list needs, the caller writes the grid whole.
  if (grid.rows() != aantal() + 2)
    return false;
  zetRij(grid, 0, kop);
  for (int n : rijen) {
    const platform::GridChanges samen(grid);
    schrijfRij(grid, n, nummering);
  }
  const platform::GridChanges samen(grid);
  // When nothing was inserted or removed, hernummer stays INT_MAX and no number is rewritten.
  for (int n = hernummer; n <= aantal(); ++n)
    grid.setTextMatrix(n, kNummer, nummerVoor(n, nummering));
  return true;
}

void NamenLijst::schrijfIn(platform::GridModel &grid, Nummering nummering) {
  if (!werkBij(grid, nummering))
    schrijfAlles(grid, nummering);
  // The grid, its row count and the numbering are kept so that the next werkBij can tell whether a
  // replay fits. The log is then cleared.
  m_raster.grid = &grid;
  m_rasterRijen = grid.rows();
  m_nummering = nummering;
  m_alles = false;
  m_wijzigingen.clear();
}

} // namespace groups
