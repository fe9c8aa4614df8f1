/*
 * Keeps one table's slip open for entry. The constructor copies the stored cells twice: as the
 * fixed reference m_bewaard and as the editable rows. Each ENTER or leave step runs the shared
 * scoring steps on the rows and writes their outcome back through ZetRij. Verlaat and Herzie both
 * go through MoetStap, so a row left as the store holds it, entered, is not stepped again. A
 * default-constructed slip reports MagKlaar and IsGewijzigd as false.
 */
#include "rounds/openslip.h"

#include "scoring/scoretabellen.h"

namespace rounds {

// m_rijen is built from m_bewaard, so m_bewaard must be initialised first; the member order in the
// header gives that order.
OpenSlip::OpenSlip(const SlipOpslag &opslag, const TafelPlek &plek)
    : m_open(true), m_plek(plek), m_eersteSpel(opslag.Schema().Tafel(plek).eersteSpel),
      m_bewaard(opslag.Cellen(plek)), m_rijen(SlipRijen(m_bewaard)) {}

void OpenSlip::ZetRij(int i, const QString &sScoreNZ, const QString &sScoreOW) {
  if (i < 0 || i >= m_rijen.size())
    return;
  m_rijen[i].scoreNZ = sScoreNZ;
  m_rijen[i].scoreOW = sScoreOW;
}

scoring::StapUitkomst OpenSlip::EnterNZ(int i) {
  // The row's board is m_eersteSpel + i (first board 9, row 2 gives board 11), and its
  // vulnerability is taken from that board.
  const scoring::StapUitkomst stap =
      scoring::InvoerStapNZ(m_rijen, i, scoring::Kwetsbaarheid(Spel(i)), scoring::Kopie::Beide);
  ZetRij(i, stap.scoreNZ, stap.scoreOW);
  return stap;
}

scoring::StapUitkomst OpenSlip::EnterOW(int i) {
  const scoring::StapUitkomst stap = scoring::InvoerStapOW(m_rijen, i);
  ZetRij(i, stap.scoreNZ, stap.scoreOW);
  return stap;
}

std::optional<scoring::StapUitkomst> OpenSlip::Verlaat(int i, bool bNZ) {
  if (i < 0 || i >= m_rijen.size())
    return std::nullopt;
  // Leaving the East-West box of an adjusted score whose East-West box is still empty gives no
  // step, so nothing is copied into it from there.
  if (!MoetStap(m_rijen.at(i), i, m_eersteSpel, m_bewaard) ||
      (!bNZ && scoring::IsHalfAangepast(m_rijen.at(i))))
    return std::nullopt;
  return EnterNZ(i);
}

Herziening OpenSlip::Herzie() {
  Herziening herzien = HerzieSlip(m_rijen, m_eersteSpel, m_bewaard);
  m_rijen = herzien.rijen;
  return herzien;
}

bool OpenSlip::AlleRijenGevuld() const { return rounds::AlleRijenGevuld(m_rijen); }

bool OpenSlip::IetsIngevuld() const { return rounds::IetsIngevuld(m_rijen); }

int OpenSlip::EersteOnvolledigeRij(bool &ow) const {
  for (int i = 0; i < m_rijen.size(); ++i) {
    // ow is set for each row tested, so on return it tells which box of the returned row is
    // missing.
    ow = scoring::IsHalfAangepast(m_rijen.at(i));
    if (ow || m_rijen.at(i).scoreNZ.trimmed().isEmpty())
      return i;
  }
  ow = false;
  return -1;
}

bool OpenSlip::IsGewijzigd(const SlipOpslag &opslag) const {
  return m_open && rounds::IsGewijzigd(m_rijen, opslag.Cellen(m_plek));
}

bool OpenSlip::MagKlaar() const {
  bool ow = false;
  return m_open && !m_rijen.isEmpty() && EersteOnvolledigeRij(ow) < 0;
}

QVector<QPair<QString, QString>> OpenSlip::TeBewaren() const { return rounds::TeBewaren(m_rijen); }

} // namespace rounds
