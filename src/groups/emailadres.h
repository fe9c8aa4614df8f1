#pragma once
// The one rule for an e-mail address that mail can go to: the names window
// holds its players' addresses to it, and the mailing, the mail settings and
// the sending of one mail use the same rule.
#include <QString>

namespace groups {

// Where an address fails the rule.
enum class AdresFout {
  Geen,       // the address can be used
  LokaalDeel, // the part before the "@"
  Domein,     // the "@" and the domain after it
};

// An ordinary e-mail address: one "@" with text on both sides, a dot in the
// part after it that neither begins nor ends it, no "..", no blanks, line
// breaks or other control characters, and none of the characters that mark
// the parts of an address header ("<>()[]\,;:" and '"'). The part before
// the "@" is plain ASCII; the domain may hold other letters when it has an
// ASCII (IDNA) form. A text without any "@" fails in its domain.
AdresFout FoutInAdres(const QString &adres);
inline bool IsGeldigAdres(const QString &adres) { return FoutInAdres(adres) == AdresFout::Geen; }

// True when the part before the "@" (the whole text while it has none) holds
// a character beyond ASCII: no server takes such an address.
bool LokaalDeelBuitenAscii(const QString &adres);

// A domain as it goes out: an ASCII one as it is, any other in its IDNA
// form; "" when it has none (no domain name can be made of it).
QString AsciiDomein(const QString &domein);

} // namespace groups
