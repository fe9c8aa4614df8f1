/*
 * Keeps the state of a group being composed and turns it into the lines of a group file and its
 * companion. Players move between the names list, the two slots and the entries. kiesSpeler takes
 * a player from the list into a slot, voegPaarToe turns both filled slots into a pair entry, and
 * geefSlotTerug and neemUit hand players back with zetTerug. herlaad rebuilds the entries from a
 * group read, matching each player to the list and otherwise to a companion line. groepRegels and
 * mailRegels both use schrijfNummers, so a pair's players get the same number in both files.
 */
#include "groups/samenstelling.h"

#include "frame/bas_zemlo.h"
#include "groups/rasterrij.h"
#include "platform/grid.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

using BAS_Zemlo::Tekst;
using BAS_Zemlo::TekstMet;

namespace groups {

// Counts down, so index 0 is "Z" and index kLetterA (25) is "A", 26 letters in all.
QStringList groepLetters() {
  QStringList letters;
  for (char16_t c = u'Z'; c >= u'A'; --c)
    letters.append(QString(QChar(c)));
  return letters;
}

QString aantalParenTekst(int n) {
  if (n == 1)
    return QStringLiteral("1 ") + Tekst(41) + u' ' + Tekst(42);
  return QString::number(n) + u' ' + Tekst(32) + u' ' + Tekst(42);
}

namespace {
// Drops one leading blank, the one a pair line's name carries, so the grid shows "A - B"; a second
// blank stays.
QString zonderBlank(const QString &naam) { return naam.startsWith(u' ') ? naam.mid(1) : naam; }
} // namespace

int vindSpeler(const NamenLijst &namen, const GroepSpeler &speler) {
  const auto draagtNaam = [&](int nummer) {
    return spelerNaam(namen.speler(nummer)).compare(speler.naam, Qt::CaseInsensitive) == 0;
  };
  // A player still free at their own number and bearing the name is kept there, even when another
  // player bears the same name.
  if (namen.vrij(speler.nummer) && draagtNaam(speler.nummer))
    return speler.nummer;
  // A names file renumbers its players when one is added or taken out: the
  // name alone finds the player, when no other bears it.
  int gevonden = -1;
  // Counts every bearer of the name, taken or free, so a name borne twice gives -1 even when only
  // one bearer is free: bearers at 3 and 7 make the loop return at 7.
  for (int nummer = 1; nummer <= namen.aantal(); ++nummer) {
    if (!draagtNaam(nummer))
      continue;
    if (gevonden != -1)
      return -1;
    gevonden = nummer;
  }
  // A single bearer who is already taken, by a slot or an earlier entry, also gives -1.
  return gevonden != -1 && namen.vrij(gevonden) ? gevonden : -1;
}

int vindMailRegel(const QStringList &regels, const GroepSpeler &speler) {
  if (speler.nummer <= 0)
    return -1;
  for (qsizetype i = 0; i < regels.size(); ++i) {
    const QStringList v = namenVelden(regels[i]);
    bool ok = false;
    // A number field that does not parse is skipped; trimming lets " 12" read as 12, and a player
    // numbered 0 or below returned -1 above.
    if (v[0].trimmed().toInt(&ok) != speler.nummer || !ok)
      continue;
    // The name is rebuilt from the four fields as spelerNaam builds it for a list player, so both
    // sides compare in the same form.
    if (spelerNaam({v[1], v[2], v[3], v[4]}).compare(speler.naam, Qt::CaseInsensitive) == 0)
      return static_cast<int>(i);
  }
  return -1;
}

void Samenstelling::leesNamen(const NamenBestand &bestand) {
  // Nothing is handed back here: zet replaces the list, and no player of the new list is taken.
  leegGroep();
  namenLijst.zet(bestand);
  m_namenGelezen = true;
  m_geweigerd.clear();
  // Every player whose name naamPastInGroep refuses is recorded here, and kiesSpeler will not pick
  // them.
  for (int nummer = 1; nummer <= namenLijst.aantal(); ++nummer)
    if (!naamPastInGroep(spelerNaam(namenLijst.speler(nummer))))
      m_geweigerd.append(nummer);
}

QString Samenstelling::geweigerdTekst(const QString &namenBestand) const {
  if (m_geweigerd.isEmpty())
    return {};
  QStringList spelers;
  for (const int nummer : m_geweigerd)
    spelers.append(QString::number(nummer) + u':' + spelerNaam(namenLijst.speler(nummer)));
  return TekstMet(
      217, {{u'#', QStringLiteral("+ | **")}, {u'~', namenBestand}, {u'$', spelers.join(u'\n')}});
}

void Samenstelling::vergeetNamen(const QStringList &kop) {
  leegGroep();
  namenLijst.zet({kop, {}});
  // With no names read, stilzitMag stays false.
  m_namenGelezen = false;
  m_geweigerd.clear();
}

void Samenstelling::leegGroep() {
  // Players held by slots or entries are not handed back to namenLijst here; leesNamen and
  // vergeetNamen follow this with zet.
  entries.clear();
  vakken = {};
  // With m_bewaard empty, any entry added afterwards makes onbewaard true.
  m_bewaard.clear();
}

int Samenstelling::kiesSpeler(int nummer) {
  if (!namenLijst.vrij(nummer) || slotsVol() || m_geweigerd.contains(nummer))
    return -1;
  // Slot 0 fills first. Slot 1 is used only while slot 0 holds a player; both full was refused
  // above.
  const int slot = vakken[0].vrij() ? 0 : 1;
  Slot &s = vakken[slot];
  s.nummer = nummer;
  s.naam = spelerNaam(namenLijst.speler(nummer));
  // The player's line is kept so voegPaarToe can pass it on as the member's companion line.
  s.terug = spelerRegel(nummer, namenLijst.speler(nummer));
  namenLijst.neem(nummer);
  return slot;
}

bool Samenstelling::geefSlotTerug(int slot) {
  if (slot < 0 || slot > 1 || vakken[slot].vrij())
    return false;
  namenLijst.zetTerug(vakken[slot].nummer);
  // Resetting empties naam, which is what makes vrij() true.
  vakken[slot] = {};
  return true;
}

void Samenstelling::leegSlots() {
  geefSlotTerug(0);
  geefSlotTerug(1);
}

QString Samenstelling::slotVraag() const {
  if (slotsVol())
    return TekstMet(213,
                    vakken[0].naam.trimmed() + QStringLiteral(" - ") + vakken[1].naam.trimmed());
  for (const Slot &slot : vakken)
    if (!slot.vrij())
      return TekstMet(214, slot.naam.trimmed());
  return {};
}

bool Samenstelling::voegPaarToe() {
  if (!slotsVol())
    return false;
  Entry e;
  e.regel = paarRegel({vakken[0].nummer, vakken[0].naam}, {vakken[1].nummer, vakken[1].naam});
  e.tekst = vakken[0].naam + QStringLiteral(" - ") + vakken[1].naam;
  for (int i = 0; i < 2; ++i)
    e.leden[i] = {vakken[i].nummer, vakken[i].naam, vakken[i].terug, true};
  e.paar = true;
  entries.append(e);
  // The slots are emptied without zetTerug: their players stay taken, now by the entry.
  vakken = {};
  return true;
}

bool Samenstelling::voegStilzitToe() {
  if (heeftStilzit())
    return false;
  Entry e;
  e.regel = StilzitRegel();
  e.tekst = e.regel;
  e.stilzit = true;
  entries.append(e);
  return true;
}

bool Samenstelling::neemUit(int index) {
  if (index < 0 || index >= entries.size())
    return false;
  // The entry is copied out before removal, so its members can still be handed back.
  const Entry e = entries.takeAt(index);
  if (e.stilzit)
    return true;
  // Only members taken from the list go back; a player of a reloaded line who was not found was
  // never taken.
  for (const Lid &lid : e.leden)
    if (lid.uitNamen)
      namenLijst.zetTerug(lid.nummer);
  return true;
}

QStringList Samenstelling::herlaad(const QVector<GroepRegel> &regels,
                                   const QStringList &companion) {
  leegGroep();
  QStringList over = companion; // lines not yet given to a player
  QStringList nietGevonden;
  auto lid = [&](const GroepSpeler &speler) {
    Lid l{speler.nummer, speler.naam, QString(), false};
    // A found player is taken at once, so a later line naming the same player no longer finds them
    // free and falls back to the companion.
    if (const int nummer = vindSpeler(namenLijst, speler); nummer >= 0) {
      l.nummer = nummer;
      l.mail = spelerRegel(nummer, namenLijst.speler(nummer));
      l.uitNamen = true;
      namenLijst.neem(nummer);
    } else if (const int i = vindMailRegel(over, speler); i >= 0) {
      // takeAt uses up the companion line, so each line serves at most one player.
      l.mail = over.takeAt(i);
    }
    return l;
  };
  for (const GroepRegel &regel : regels) {
    Entry e;
    e.regel = regel.regel;
    e.stilzit = regel.stilzit;
    if (regel.stilzit) {
      e.tekst = regel.regel;
    } else {
      e.leden = {lid(regel.a), lid(regel.b)};
      // With leesbaar false, groepRegels writes regel.regel unchanged and mailRegels skips the
      // entry.
      e.paar = regel.leesbaar;
      e.tekst = zonderBlank(regel.a.naam) + QStringLiteral(" - ") + zonderBlank(regel.b.naam);
      // A line is listed once, even when both its players are missing.
      if (!e.leden[0].uitNamen || !e.leden[1].uitNamen)
        nietGevonden.append(regel.regel);
    }
    entries.append(e);
  }
  // Set after every entry exists, so onbewaard is false right after a reload, even where numbers
  // were rewritten.
  m_bewaard = groepRegels();
  return nietGevonden;
}

bool Samenstelling::heeftStilzit() const {
  return std::any_of(entries.begin(), entries.end(), [](const Entry &e) { return e.stilzit; });
}

// Three entries, one of them the sit-out, give true; four entries with a sit-out, or three without
// one, give false.
bool Samenstelling::kanNiet() const { return aantal() % 2 != 0 && heeftStilzit(); }

// Wraps: -1 becomes 25 ("A") and 26 becomes 0 ("Z").
int Samenstelling::zetLetter(int waarde) {
  if (waarde < 0)
    waarde = kLetterA;
  else if (waarde > kLetterA)
    waarde = 0;
  letter = waarde;
  return waarde;
}

QVector<std::array<int, 2>> Samenstelling::schrijfNummers() const {
  // Entries that are not pairs keep {0, 0}; groepRegels and mailRegels never read those.
  QVector<std::array<int, 2>> uit(entries.size(), {0, 0});
  // The numbers of the names list stand for its players; every number read
  // is kept out of the way of a new one.
  QSet<int> bezet, gelezen;
  for (const Entry &e : entries)
    for (const Lid &l : e.leden) {
      // gelezen collects every number read, while bezet starts with only the list players of
      // pairs, who always keep their number.
      gelezen.insert(l.nummer);
      if (e.paar && l.uitNamen)
        bezet.insert(l.nummer);
    }
  // New numbers start above the list's count, so they never name a list player. With a list of 10,
  // a pair (list 4, list 7) and a pair (not found 4, not found 12): 4 is bezet, so it becomes 11.
  // Then 12 is not bezet and is kept.
  int vrij = namenLijst.aantal();
  for (qsizetype i = 0; i < entries.size(); ++i) {
    const Entry &e = entries[i];
    if (!e.paar)
      continue;
    for (int k = 0; k < 2; ++k) {
      int nummer = e.leden[k].nummer;
      if (!e.leden[k].uitNamen) {
        if (bezet.contains(nummer)) {
          do
            ++vrij;
          while (bezet.contains(vrij) || gelezen.contains(vrij));
          nummer = vrij;
        }
        bezet.insert(nummer);
      }
      uit[i][k] = nummer;
    }
  }
  return uit;
}

QStringList Samenstelling::groepRegels() const {
  const auto nummers = schrijfNummers();
  QStringList out;
  for (qsizetype i = 0; i < entries.size(); ++i) {
    const Entry &e = entries[i];
    // Pair lines are rebuilt with the numbers of schrijfNummers; the sit-out and other lines are
    // written as read.
    out.append(e.paar
                   ? paarRegel({nummers[i][0], e.leden[0].naam}, {nummers[i][1], e.leden[1].naam})
                   : e.regel);
  }
  return out;
}

QStringList Samenstelling::mailRegels() const {
  const auto nummers = schrijfNummers();
  QStringList out;
  for (qsizetype i = 0; i < entries.size(); ++i) {
    const Entry &e = entries[i];
    if (!e.paar)
      continue;
    for (int k = 0; k < 2; ++k) {
      const Lid &l = e.leden[k];
      if (l.mail.isEmpty())
        continue;
      // A companion line of the group's own takes the number its player is
      // written with now.
      out.append(nummers[i][k] == l.nummer
                     ? l.mail
                     : QString::number(nummers[i][k]) + l.mail.mid(l.mail.indexOf(u'|')));
    }
  }
  return out;
}

QString Samenstelling::zonderAdresTekst(const QString &mailBestand) const {
  QStringList spelers;
  for (const Entry &e : entries)
    if (e.paar)
      for (const Lid &l : e.leden)
        if (l.mail.isEmpty())
          spelers.append(l.naam.trimmed());
  if (spelers.isEmpty())
    return {};
  return TekstMet(218, {{u'~', mailBestand}, {u'#', spelers.join(u'\n')}});
}

void Samenstelling::vulGroepRaster(platform::GridModel &groepen) const {
  // Row 0 holds the heading, entries take rows 1 to aantal(), and the last row stays empty: 3
  // entries give 5 rows.
  groepen.setRows(2 + aantal());
  for (int i = 0; i < aantal(); ++i)
    groepen.setTextMatrix(i + 1, 1, entries[i].tekst);
  nummerRijen(groepen, aantal());
  leegRij(groepen, groepen.rows() - 1, 0);
}

QString groepVastTekst(const QString &naam) {
  return TekstMet(
      176,
      {{u'[', QStringLiteral("\"")}, {u']', QStringLiteral("\"")}, {u'#', u'<' + naam + u'>'}});
}

GroepOpslaan opslaanStap(const Samenstelling &s) {
  GroepOpslaan uit;
  // Checks run in order, and the first match decides. kanNiet needs at least one entry, so an
  // empty group reaches Niets.
  if (s.kanNiet()) {
    uit.stap = GroepOpslaan::Melden;
    uit.tekst = TekstMet(46);
    return uit;
  }
  if (s.aantal() < 1)
    return uit;
  if (s.datum.trimmed().isEmpty()) {
    uit.stap = GroepOpslaan::Melden;
    uit.tekst = TekstMet(203);
    return uit;
  }
  // chopped(4) drops the ".txt" that groepBestandNaam ends with.
  uit.naam = groepBestandNaam(s.datum, s.letterTekst()).chopped(4);
  // File names are told apart without regard to case: the group saved over
  // keeps the name it has.
  uit.bestand = QFileInfo(groepPad(uit.naam)).fileName();
  // A group whose scores are entered keeps its players: its results file
  // points at them by number.
  if (BAS_Zemlo::BestandBestaat(uitslagPad(uit.naam)) == 1) {
    uit.stap = GroepOpslaan::Melden;
    uit.tekst = groepVastTekst(uit.bestand.chopped(4));
    return uit;
  }
  if (BAS_Zemlo::BestandBestaat(groepPad(uit.naam)) == 1) {
    uit.stap = GroepOpslaan::Vragen;
    uit.tekst = TekstMet(26, uit.bestand);
    return uit;
  }
  uit.stap = GroepOpslaan::Schrijven;
  return uit;
}

GroepWissen wisGroepStap(const QString &naam) {
  GroepWissen uit;
  // The companion and the results file are found before the group goes.
  uit.paden = {groepPad(naam), groepMailPad(naam)};
  if (BAS_Zemlo::BestandBestaat(uitslagPad(naam)) == 1) {
    uit.vraag = TekstMet(177, {{u'#', QStringLiteral("< ") + naam + u'>'}});
    uit.paden.append(uitslagPad(naam));
  } else {
    uit.vraag = TekstMet(47, naam);
  }
  return uit;
}

} // namespace groups
