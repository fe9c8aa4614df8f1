/*
 * Implements the e-mail settings rules: reading the stored provider, spotting address faults while
 * typing, finding characters standaard.ini cannot keep, choosing the saved form of the address,
 * and deciding when OK and the test mail may act. Each function stands alone; the address checks
 * come from mailbericht.
 */
#include "publication/mailinstelling.h"

#include "platform/numbers.h"
#include "platform/textfile.h"
#include "publication/mailbericht.h"

namespace publication {

int ProviderIndex(const QString &waarde) {
  // "1.4" rounds to 1 and gives 1; "1.5" rounds half to even, to 2, and gives 0.
  return platform::roundHalfEven(platform::val(waarde)) == 1 ? 1 : 0;
}

std::optional<QChar> AdresFout(const QString &adres) {
  if (adres.count(u'@') >= 2)
    return u'@';
  if (adres.contains(QStringLiteral("..")))
    return u'.';
  return std::nullopt;
}

std::optional<QString> NietTeBewaren(const QString &tekst) { return platform::firstNonAnsi(tekst); }

std::optional<QString> NaamNietTeBewaren(const QString &naam) {
  return platform::firstUnsavable(naam);
}

QString BewaarAdres(const QString &adres) {
  // Only a valid address holding a character Windows-1252 cannot write goes through VerzendAdres.
  if (!NietTeBewaren(adres) || !IsGeldigAdres(adres))
    return adres;
  return VerzendAdres(adres);
}

bool MeldLokaalDeel(const QString &vorig, const QString &nieuw) {
  return LokaalDeelBuitenAscii(nieuw) && !LokaalDeelBuitenAscii(vorig);
}

bool IsGeweigerdInInstelling(QChar c) {
  static const QString kGeweigerd = QStringLiteral("!#$%^&*()+=:;'}|{'><?/\\,[] ");
  return kGeweigerd.contains(c);
}

bool IsGeweigerdInTestAdres(QChar c) {
  static const QString kGeweigerd = QStringLiteral("<>#%$*&:;\\/?,'[]=+`~^(){}\"");
  return kGeweigerd.contains(c);
}

QString TestAdresMelding(const QString &fout) {
  return QStringLiteral("Geen geldig emailadres.\nVerwijder \u00e9\u00e9n < ") + fout +
         QStringLiteral(" >");
}

bool MailInstelling::magOpslaan() const {
  return IsGeldigAdres(adres) && !naam.trimmed().isEmpty() && IsVeiligeKopWaarde(naam) &&
         !NaamNietTeBewaren(naam);
}

bool MagTestMailSturen(bool gedownload, const QString &adres) {
  // Unlike magOpslaan, the address is trimmed before it is checked.
  return gedownload && IsGeldigAdres(adres.trimmed());
}

} // namespace publication
