/*
 * Reads, writes and lists names files and checks the characters their boxes refuse.
 * leesNamenBestand opens a file and lets namenTekst choose UTF-8 or Windows-1252. leesNamenRegels
 * then takes the first non-blank line as the header and sorts the rest into players or lines not
 * taken, which nietGenomenTekst words for a box. Saving goes through schrijfTweeling: the .txt
 * first, then the .mail twin that tweelingPad finds. txtBestanden lists a folder's .txt files and
 * folds names that differ only in letter case into one entry.
 */
#include "groups/namenbestand.h"

#include "frame/bas_zemlo.h"
#include "platform/files.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

using BAS_Zemlo::Tekst;

namespace groups {

// Blank-only fields count as empty, so a player typed as spaces alone counts as empty.
bool Speler::leeg() const {
  // Every character a blank, as (titel + voornaam + achternaam + email).trimmed()
  // would find, without joining them.
  for (const QString *veld : {&titel, &voornaam, &achternaam, &email})
    for (const QChar c : *veld)
      if (!c.isSpace())
        return false;
  return true;
}

QStringList standaardKop() {
  QString titel = Tekst(20);
  // Each '.' in text 20 becomes " / ", and the '.' is dropped from text 21 before the two are
  // joined into the second heading.
  titel.replace(u'.', QStringLiteral(" / "));
  QString mevr = Tekst(21);
  mevr.remove(u'.');
  return {Tekst(16), titel + mevr, Tekst(14), Tekst(15), Tekst(137)};
}

QString regelsVoorMelding(const QStringList &regels) {
  constexpr int kMeeste = 12;
  // With 15 lines the box shows the first 12, then "… +3".
  if (regels.size() <= kMeeste)
    return regels.join(u'\n');
  return regels.mid(0, kMeeste).join(u'\n') + QStringLiteral("\n\u2026 +") +
         QString::number(regels.size() - kMeeste);
}

QString nietGenomenTekst(const QString &naam, const NamenBestand &bestand) {
  QStringList delen;
  if (!bestand.zonderVelden.isEmpty())
    delen << BAS_Zemlo::TekstMet(224, {{u'~', naam}, {u'#', QStringLiteral("|")}}) + u'\n' +
                 regelsVoorMelding(bestand.zonderVelden);
  if (!bestand.nietTeBewaren.isEmpty())
    delen << BAS_Zemlo::TekstMet(225, naam) + u'\n' + regelsVoorMelding(bestand.nietTeBewaren);
  return delen.join(QStringLiteral("\n\n"));
}

QString spelerRegel(int nummer, const Speler &speler) {
  return QString::number(nummer) + u'|' + speler.velden().join(u'|');
}

QStringList namenVelden(const QString &regel) {
  QString r = regel;
  if (r.endsWith(u'|'))
    r.chop(1);
  QStringList velden = r.split(u'|');
  while (velden.size() < 5)
    velden.append(QString());
  return velden.mid(0, 5);
}

NamenBestand leesNamenRegels(const QStringList &regels) {
  NamenBestand bestand;
  bool kopGelezen = false;
  for (const QString &regel : regels) {
    if (regel.trimmed().isEmpty())
      continue;
    const QStringList v = namenVelden(regel);
    // The first non-blank line is the header even when it holds no '|'.
    if (!kopGelezen) {
      // Headings that Windows-1252 cannot hold would be saved as "?": a
      // fresh list's headings stand in for them.
      bestand.kop = platform::firstNonAnsi(v.join(QString())) ? standaardKop() : v;
      kopGelezen = true;
      continue;
    }
    if (!regel.contains(u'|')) {
      bestand.zonderVelden.append(regel);
      continue;
    }
    // The check runs over the joined fields, so a letter beyond Windows-1252 in any field,
    // including the ignored number, rejects the line.
    if (platform::firstNonAnsi(v.join(QString()))) {
      bestand.nietTeBewaren.append(regel);
      continue;
    }
    // v[0], the written number, is skipped; a player's number is their place in spelers.
    bestand.spelers.append(Speler{v[1], v[2], v[3], v[4]});
  }
  // A file with no non-blank line gets the default headings and no players.
  if (!kopGelezen)
    bestand.kop = standaardKop();
  return bestand;
}

QString namenTekst(const QByteArray &bytes) {
  static const QByteArray kMerk("\xEF\xBB\xBF");
  if (bytes.startsWith(kMerk))
    return QString::fromUtf8(bytes.mid(kMerk.size()));
  // Bytes that are all 127 or lower read the same either way, so they go straight to the
  // Windows-1252 decoder.
  const bool hoog =
      std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<uchar>(c) > 127; });
  if (hoog) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString tekst = utf8(bytes);
    // hasError is set when any byte sequence was invalid UTF-8; such bytes fall back to
    // Windows-1252.
    if (!utf8.hasError())
      return tekst;
  }
  return platform::decodeAnsi(bytes);
}

std::optional<NamenBestand> leesNamenBestand(const QString &pad) {
  QFile bestand(pad);
  if (!platform::openForReading(bestand))
    return std::nullopt;
  return leesNamenRegels(platform::splitLines(namenTekst(bestand.readAll())));
}

QString namenPad(const QString &naam) {
  return BAS_Zemlo::ZoekBestand(BAS_Zemlo::Pad(QStringLiteral("namen")),
                                naam + QStringLiteral(".txt"));
}

QString tweelingPad(const QString &pad, const QString &extensie) {
  const qsizetype slash = pad.lastIndexOf(u'/');
  const qsizetype punt = pad.lastIndexOf(u'.');
  // The extension is cut only when the last '.' comes after the last '/': "namen/club.txt" gives
  // "namen/club.mail", and "a.b/c" gives "a.b/c.mail".
  const QString basis = punt > slash ? pad.left(punt) : pad;
  return BAS_Zemlo::ZoekBestand(basis + extensie);
}

TweelingOpslag schrijfTweeling(const QString &pad, const QStringList &regels,
                               const QStringList &mailRegels) {
  TweelingOpslag uit;
  uit.txt = platform::writeTextLines(pad, regels);
  // If the .txt fails, the twin is not tried, and mislukt names the first file that failed.
  if (!uit.txt) {
    uit.mislukt = pad;
    return uit;
  }
  const QString mail = tweelingPad(pad, QStringLiteral(".mail"));
  uit.mail = platform::writeTextLines(mail, mailRegels);
  if (!uit.mail)
    uit.mislukt = mail;
  return uit;
}

TweelingOpslag schrijfNamenBestand(const QString &naam, const QStringList &regels) {
  QString map = BAS_Zemlo::Pad(QStringLiteral("namen"));
  BAS_Zemlo::MaakPad(map);
  return schrijfTweeling(namenPad(naam), regels, regels);
}

QVector<LijstBestand> txtBestanden(const QString &map, bool omgekeerd, const QString &woord) {
  QStringList namen = QDir(map).entryList(QDir::Files | QDir::Hidden, QDir::NoSort);
  // The case-insensitive order, with exact comparison as the tie-break, puts case variants next to
  // each other in a fixed order. The duplicate check below relies on this.
  std::sort(namen.begin(), namen.end(), [](const QString &a, const QString &b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
  });
  QVector<LijstBestand> out;
  for (const QString &bestand : namen) {
    // The length test leaves out a file named just ".txt", which would list with an empty name.
    if (!bestand.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive) || bestand.size() <= 4)
      continue;
    if (!out.isEmpty() && out.last().bestand.compare(bestand, Qt::CaseInsensitive) == 0)
      continue; // the same file in other letters
    if (!woord.isEmpty() && !bestand.left(bestand.size() - 4).contains(woord, Qt::CaseInsensitive))
      continue;
    // Listed as the file that opening it finds.
    const QString gevonden = QFileInfo(BAS_Zemlo::ZoekBestand(map, bestand)).fileName();
    out.append(LijstBestand{gevonden.left(gevonden.size() - 4), gevonden});
  }
  if (omgekeerd)
    std::reverse(out.begin(), out.end());
  return out;
}

QString namenLijstNaam(const QString &tekst) {
  // Blanks at its ends would make a second file that reads as the first.
  const qsizetype txt = tekst.indexOf(QStringLiteral(".txt"));
  return (txt >= 0 ? tekst.left(txt) : tekst).trimmed();
}

QVector<LijstBestand> namenBestanden(bool omgekeerd) {
  return txtBestanden(BAS_Zemlo::Pad(QStringLiteral("namen")), omgekeerd);
}

QString verbodenInNaam() { return Tekst(43) + QStringLiteral("\"-|\r\n"); }

QString verbodenInEmail() {
  QString t = Tekst(43);
  t.remove(u'.');
  t.remove(u'@');
  return t + QStringLiteral("\"|\r\n");
}

QString verbodenInBestandsnaam() { return BAS_Zemlo::sVerbodenTekens + QStringLiteral("|\r\n"); }

QString verbodenTekst() { return Tekst(43) + QStringLiteral("\"-"); }

bool bevatVerboden(const QString &tekst, const QString &verboden) {
  return std::any_of(tekst.begin(), tekst.end(), [&](QChar c) { return verboden.contains(c); });
}

bool voegtVerbodenToe(const QString &oud, const QString &nieuw, const QString &verboden) {
  // For example, with '-' refused, going from "a-b" to "a-b-c" raises the count from 1 to 2 and is
  // refused, while "a-bc" is allowed.
  return std::any_of(verboden.begin(), verboden.end(),
                     [&](QChar c) { return nieuw.count(c) > oud.count(c); });
}

} // namespace groups
