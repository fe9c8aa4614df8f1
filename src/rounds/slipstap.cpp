/*
 * Stateless helpers over slip rows, shared by the open slip and by Klaar. They build rows from
 * stored cells, compare rows with the store, test how far the rows are filled, decide which rows
 * need the ENTER step again, rerun that step, and flatten the rows for storing. HerzieSlip works
 * on its own copy of the rows and returns it.
 */
#include "rounds/slipstap.h"

#include "scoring/scoretabellen.h"

#include <algorithm>

namespace rounds {

QVector<scoring::RijInvoer> SlipRijen(const QVector<SlipCel> &cellen) {
  QVector<scoring::RijInvoer> rijen;
  for (const SlipCel &cel : cellen)
    rijen.append({cel.nz, cel.ow, true});
  return rijen;
}

bool IsGewijzigd(const QVector<scoring::RijInvoer> &rijen, const QVector<SlipCel> &cellen) {
  // A different row count counts as changed without comparing any text.
  if (rijen.size() != cellen.size())
    return true;
  for (int i = 0; i < rijen.size(); ++i)
    if (rijen.at(i).scoreNZ != cellen.at(i).nz || rijen.at(i).scoreOW != cellen.at(i).ow)
      return true;
  return false;
}

bool AlleRijenGevuld(const QVector<scoring::RijInvoer> &rijen) {
  // A slip without rows is not filled; text of only spaces counts as empty, as it does in
  // IetsIngevuld.
  return !rijen.isEmpty() && std::all_of(rijen.cbegin(), rijen.cend(), [](const auto &r) {
    return !r.scoreNZ.trimmed().isEmpty();
  });
}

bool IetsIngevuld(const QVector<scoring::RijInvoer> &rijen) {
  return std::any_of(rijen.cbegin(), rijen.cend(),
                     [](const auto &r) { return !r.scoreNZ.trimmed().isEmpty(); });
}

bool MoetStap(const scoring::RijInvoer &rij, int i, int eersteSpel,
              const QVector<SlipCel> &bewaard) {
  // All four must hold: the index is within the stored cells, the cell was entered, and both texts
  // equal it; a changed East-West text alone is enough to step the row again.
  const bool alsBewaard = i >= 0 && i < bewaard.size() && bewaard.at(i).ingevoerd &&
                          rij.scoreNZ == bewaard.at(i).nz && rij.scoreOW == bewaard.at(i).ow;
  return !rij.scoreNZ.trimmed().isEmpty() &&
         !IsScorePaar(rij.scoreNZ, rij.scoreOW, eersteSpel + i) && !alsBewaard;
}

Herziening HerzieSlip(QVector<scoring::RijInvoer> rijen, int eersteSpel,
                      const QVector<SlipCel> &bewaard) {
  Herziening uit;
  for (int i = 0; i < rijen.size(); ++i) {
    const scoring::RijInvoer &rij = rijen.at(i);
    // Half-adjusted rows are skipped, so Klaar never copies into their empty East-West box.
    if (!MoetStap(rij, i, eersteSpel, bewaard) || scoring::IsHalfAangepast(rij))
      continue;
    const scoring::StapUitkomst stap = scoring::InvoerStapNZ(
        rijen, i, scoring::Kwetsbaarheid(eersteSpel + i), scoring::Kopie::Beide);
    rijen[i].scoreNZ = stap.scoreNZ;
    rijen[i].scoreOW = stap.scoreOW;
    if (stap.iTekst != 0)
      uit.meldingen.append({stap.iTekst, stap.sPlaatsvervanger, i});
    // Text 92 stops the review at that row; rows after it keep their typed text, while rows before
    // it keep their stepped outcome in the returned copy.
    if (stap.iTekst == 92) {
      uit.iFoutRij = i;
      break;
    }
  }
  uit.rijen = rijen;
  return uit;
}

QVector<QPair<QString, QString>> TeBewaren(const QVector<scoring::RijInvoer> &rijen) {
  QVector<QPair<QString, QString>> uit;
  for (const scoring::RijInvoer &rij : rijen)
    uit.append({rij.scoreNZ, rij.scoreOW});
  return uit;
}

} // namespace rounds
