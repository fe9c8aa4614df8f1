/*
 * Turns the texts typed in a row's two score boxes into what ENTER leaves there, and says where
 * the focus goes next. InvoerStapNZ and InvoerStapOW check the row index and hand off to Stap.
 * Stap applies Verkort for the minus and tens shorthand, tests the score with ValideerScore for
 * vulnerability v, and mirrors it with Spiegel; percentages go through Aangepast instead.
 * MoetHerzien answers the same question without building texts, and Gevolg sorts an outcome for
 * the caller. The remaining functions search the enabled rows, with wrapping, and test the keys of
 * the entry windows.
 */
#include "scoring/scoreinvoer.h"

#include "frame/bas_zemlo.h"
#include "scoring/scoretabellen.h"
#include "scoring/waarde.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace scoring {

namespace {

// The trailing minus and the tens shorthand of ENTER.
QString Verkort(QString s) {
  // The minus moves first, so "42-" becomes "-42" before the shorthand looks at its value.
  if (s.endsWith(u'-'))
    s = u'-' + s.chopped(1);
  // Not-played and blank texts stay as they are. Otherwise the absolute value decides: "42" gives
  // "420", "-9" gives "-90" and "0" gives "00", while "50" and "70" stay.
  if (!IsNietGespeeld(s) && !s.trimmed().isEmpty()) {
    const double waarde = std::fabs(Waarde(s));
    if (waarde < 70 && waarde != 50)
      s += u'0';
  }
  return s;
}

// iTekst 0 means no message. sPlaatsvervanger is the text put in place of "~" in message 91 or 92.
StapUitkomst Uitkomst(const QString &nz, const QString &ow, Focus focus, int iTekst = 0,
                      const QString &plaats = QString()) {
  StapUitkomst u;
  u.scoreNZ = nz;
  u.scoreOW = ow;
  u.focus = focus;
  u.iTekst = iTekst;
  u.sPlaatsvervanger = plaats;
  return u;
}

// An invalid North-South percentage is refused and both boxes are blanked. A valid one beside an
// East-West text without "%" overwrites that box, so "60%" beside "" gives "60%"/"60%" with the
// focus on East-West. A bad East-West percentage blanks only that box.
StapUitkomst Aangepast(const QString &nz, const QString &ow) {
  if (!IsGeldigPercentage(nz))
    return Uitkomst(QString(), QString(), Focus::Blijf, 92, nz);
  if (!ow.contains(u'%'))
    return Uitkomst(nz, nz, Focus::OWVak);
  if (!IsGeldigPercentage(ow))
    return Uitkomst(nz, QString(), Focus::OWVak, 92, ow);
  return Uitkomst(nz, ow, Focus::VolgendeRij);
}

// ENTER on a row; bKopieer: an empty box may take the score of the row above.
StapUitkomst Stap(const QVector<RijInvoer> &rijen, int iRij, int v, bool bKopieer, Kopie wat) {
  const RijInvoer &rij = rijen.at(iRij);
  // A percentage skips the shorthand and the tables entirely.
  if (rij.scoreNZ.contains(u'%'))
    return Aangepast(rij.scoreNZ, rij.scoreOW);

  const QString s = Verkort(rij.scoreNZ);
  const ScoreOordeel oordeel = ValideerScore(s, v);
  // This test comes before the verdict, so a passed-out board is accepted whatever ValideerScore
  // says of "00".
  if (s == u"00")
    return Uitkomst(QStringLiteral("0"), QStringLiteral("0"), Focus::VolgendeRij);
  if (oordeel == ScoreOordeel::BestaatNiet)
    return Uitkomst(QString(), QString(), Focus::Blijf, 92, s);
  // A score that exists only for the other vulnerability is still taken and mirrored, and the
  // focus moves on, but text 91 names it.
  if (oordeel == ScoreOordeel::VerkeerdeKwetsbaarheid)
    return Uitkomst(s, Spiegel(s), Focus::VolgendeRij, 91, s);

  // Only a truly empty box copies; a box of blanks does not. The recursive call passes bKopieer
  // false, so the copied score goes through the step once and cannot copy again.
  if (bKopieer && iRij > 0 && s.isEmpty()) {
    int bron = -1;
    if (rijen.at(iRij - 1).actief)
      bron = iRij - 1;
    else if (iRij >= 2 && rijen.at(iRij - 2).actief)
      bron = iRij - 2;
    // If the row two above is also disabled, or the source row is empty, nothing is copied.
    if (bron >= 0 && !rijen.at(bron).scoreNZ.isEmpty()) {
      // The copy leaves the caller's rows untouched.
      QVector<RijInvoer> kopie = rijen;
      kopie[iRij].scoreNZ = rijen.at(bron).scoreNZ;
      // With Kopie::AlleenNZ the East-West text is blanked, so the copied score is mirrored
      // afresh.
      kopie[iRij].scoreOW = wat == Kopie::Beide ? rijen.at(bron).scoreOW : QString();
      return Stap(kopie, iRij, v, false, wat);
    }
  }
  return Uitkomst(s, Spiegel(s), Focus::VolgendeRij);
}

} // namespace

// The order matters: a positive value gets a minus, a not-played text gives "n", and "0" stays.
// Any other text loses its first character, so "-420" gives "420".
QString Spiegel(const QString &sScoreNZ) {
  if (Waarde(sScoreNZ) > 0)
    return u'-' + sScoreNZ;
  if (IsNietGespeeld(sScoreNZ))
    return QStringLiteral("n");
  if (sScoreNZ == u"0")
    return sScoreNZ;
  return sScoreNZ.mid(1);
}

// Follows Stap without the table test or the copy from above, so the result can be compared with
// stored texts.
QPair<QString, QString> Herschrijf(const QString &sScoreNZ, const QString &sScoreOW) {
  if (sScoreNZ.contains(u'%'))
    return {sScoreNZ, sScoreOW.contains(u'%') ? sScoreOW : sScoreNZ};
  const QString s = Verkort(sScoreNZ);
  if (s == u"00")
    return {QStringLiteral("0"), QStringLiteral("0")};
  return {s, Spiegel(s)};
}

bool IsGeldigPercentage(const QString &sScore) {
  static const QRegularExpression re(QStringLiteral("^[0-9]{1,3}%$"));
  // The pattern allows one to three digits and a final "%"; the value test then excludes 101 to
  // 999. "100%" passes and "101%" does not.
  return re.match(sScore).hasMatch() && sScore.chopped(1).toInt() <= 100;
}

StapUitkomst InvoerStapNZ(const QVector<RijInvoer> &rijen, int iRij, int v, Kopie kopie) {
  // An index out of range gives a default outcome: empty texts, no message, and the focus stays.
  if (iRij < 0 || iRij >= rijen.size())
    return {};
  return Stap(rijen, iRij, v, true, kopie);
}

StapUitkomst InvoerStapOW(const QVector<RijInvoer> &rijen, int iRij) {
  if (iRij < 0 || iRij >= rijen.size())
    return {};
  const RijInvoer &rij = rijen.at(iRij);
  // A plain East-West text is taken as typed, without any test.
  if (!rij.scoreOW.contains(u'%'))
    return Uitkomst(rij.scoreNZ, rij.scoreOW, Focus::VolgendeRij);
  if (!IsGeldigPercentage(rij.scoreOW))
    return Uitkomst(rij.scoreNZ, QString(), Focus::Blijf, 92, rij.scoreOW);
  // A valid East-West percentage beside a non-percentage North-South text is copied back, and the
  // focus goes there for the North-South step.
  if (rij.scoreNZ.contains(u'%'))
    return Uitkomst(rij.scoreNZ, rij.scoreOW, Focus::VolgendeRij);
  return Uitkomst(rij.scoreOW, rij.scoreOW, Focus::NZVak);
}

bool MoetHerzien(const QString &sScoreNZ, const QString &sScoreOW) {
  if (sScoreNZ.trimmed().isEmpty())
    return false;
  // A malformed percentage on either side always needs the step, which would refuse it.
  if (sScoreNZ.contains(u'%') &&
      (!IsGeldigPercentage(sScoreNZ) || (sScoreOW.contains(u'%') && !IsGeldigPercentage(sScoreOW))))
    return true;
  if (sScoreNZ.contains(u'%'))
    return Herschrijf(sScoreNZ, sScoreOW) != qMakePair(sScoreNZ, sScoreOW);
  // As Herschrijf and the test against the tables, without building the
  // texts: every stored row is tested when an evening is opened.
  if (sScoreNZ == u"0")
    return sScoreOW != u"0";
  // A positive score needs East-West to be exactly "-" plus it, so "420" wants "-420".
  const double waarde = Waarde(sScoreNZ);
  if (sScoreNZ.endsWith(u'-') ||
      (!IsNietGespeeld(sScoreNZ) && std::fabs(waarde) < 70 && std::fabs(waarde) != 50))
    return true; // ENTER would still change the North-South text
  if (IsNietGespeeld(sScoreNZ))
    return sScoreOW != u"n";
  // A score in no table ("700n", "0420", "12345") is one that ENTER refuses
  // (text 92), whatever its East-West box holds.
  if (!StaatInEenTabel(waarde < 0 ? QStringView(sScoreNZ).mid(1) : QStringView(sScoreNZ)))
    return true;
  if (waarde > 0)
    return sScoreOW.size() != sScoreNZ.size() + 1 || !sScoreOW.startsWith(u'-') ||
           QStringView(sScoreOW).mid(1) != sScoreNZ;
  // A negative score needs its text without the leading minus, as Spiegel gives.
  return QStringView(sScoreOW) != QStringView(sScoreNZ).mid(1);
}

bool IsHalfAangepast(const RijInvoer &rij) {
  return IsGeldigPercentage(rij.scoreNZ) && rij.scoreOW.trimmed().isEmpty();
}

StapGevolg Gevolg(const RijInvoer &voor, const StapUitkomst &na) {
  // Messages decide first. After them, any other message or a changed North-South text counts as a
  // change.
  if (na.iTekst == 92)
    return StapGevolg::Geweigerd;
  if (na.iTekst == 91)
    return StapGevolg::Gemeld;
  if (na.iTekst != 0 || na.scoreNZ != voor.scoreNZ)
    return StapGevolg::Gewijzigd;
  // An empty East-West box that only took the mirror counts as no change. A copied percentage does
  // count, so "60%"/"" becoming "60%"/"60%" is Gewijzigd.
  if (na.scoreOW == voor.scoreOW ||
      (voor.scoreOW.isEmpty() && na.scoreOW == Spiegel(na.scoreNZ) && !na.scoreNZ.contains(u'%')))
    return StapGevolg::Ongewijzigd;
  return StapGevolg::Gewijzigd;
}

int VolgendeRij(const QVector<RijInvoer> &rijen, int iRij) {
  const int n = static_cast<int>(rijen.size());
  for (int stap = 1; stap <= n; ++stap) {
    // The double modulo keeps the index in range when it would go below zero: from row 0 in 5
    // rows, going up reaches row 4. The starting row is tried last. An empty vector skips the loop
    // and gives -1.
    const int i = ((iRij + stap) % n + n) % n;
    if (rijen.at(i).actief)
      return i;
  }
  return -1;
}

int VorigeRij(const QVector<RijInvoer> &rijen, int iRij) {
  const int n = static_cast<int>(rijen.size());
  for (int stap = 1; stap <= n; ++stap) {
    const int i = ((iRij - stap) % n + n) % n;
    if (rijen.at(i).actief)
      return i;
  }
  return -1;
}

bool RijenCompleet(const QVector<RijInvoer> &rijen) {
  for (const RijInvoer &rij : rijen) {
    if (rij.actief && (rij.scoreNZ.trimmed().isEmpty() || rij.scoreOW.trimmed().isEmpty()))
      return false;
  }
  return true;
}

int EersteSpelendeRij(const QVector<RijInvoer> &rijen) {
  const auto it =
      std::find_if(rijen.cbegin(), rijen.cend(), [](const RijInvoer &r) { return r.actief; });
  return it == rijen.cend() ? -1 : static_cast<int>(it - rijen.cbegin());
}

int EersteOnvolledigeRij(const QVector<RijInvoer> &rijen) {
  for (int i = 0; i < rijen.size(); ++i) {
    // Testing one row at a time through RijenCompleet means a disabled row never counts as
    // incomplete.
    if (!RijenCompleet({rijen.at(i)}))
      return i;
  }
  return -1;
}

bool HeeftGetypteScore(const QVector<RijInvoer> &rijen) {
  return std::any_of(rijen.cbegin(), rijen.cend(), [](const RijInvoer &r) {
    // Unlike RijenCompleet, a box holding only blanks counts here.
    return !r.scoreNZ.isEmpty() || !r.scoreOW.isEmpty();
  });
}

RijInvoer NaTypen(RijInvoer rij, bool ow) {
  // Typing in East-West never clears anything. Blanking North-South drops East-West, so no stale
  // mirror is left.
  if (!ow && rij.scoreNZ.trimmed().isEmpty())
    rij.scoreOW.clear();
  return rij;
}

bool IsKlaarLetter(const QString &getypt, Qt::KeyboardModifiers toetsen) {
  constexpr Qt::KeyboardModifiers kGeenLetter =
      Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  // The letters come from text 105 at run time, not from the code.
  return !(toetsen & kGeenLetter) && getypt.size() == 1 && getypt.at(0).isPrint() &&
         BAS_Zemlo::Tekst(105).contains(getypt.at(0));
}

bool IsVulToets(int key, Qt::KeyboardModifiers toetsen) {
  constexpr Qt::KeyboardModifiers kGehouden =
      Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  // All four modifiers are masked and then compared with Shift+Ctrl exactly, so Ctrl+Shift+Alt+T
  // is refused.
  return key == Qt::Key_T && (toetsen & kGehouden) == (Qt::ShiftModifier | Qt::ControlModifier);
}

} // namespace scoring
