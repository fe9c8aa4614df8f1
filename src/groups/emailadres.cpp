/*
 * Checks an e-mail address against one rule. FoutInAdres splits the text at its first "@" and
 * tests the local part for refused characters, "..", and letters beyond ASCII. It then tests the
 * domain after AsciiDomein has turned it into its ASCII form.
 */
#include "groups/emailadres.h"

#include <QUrl>

namespace groups {

namespace {
// Only printable ASCII (32 to 126) passes, so a control character fails too; an empty text passes.
bool isAscii(const QString &s) {
  for (QChar c : s)
    if (c.unicode() < 32 || c.unicode() > 126)
      return false;
  return true;
}

// A character that no part of an address may hold.
bool isVerboden(QChar c) {
  static const QString kVerboden = QStringLiteral("<>()[]\\,;:\"");
  return c.isSpace() || c.unicode() < 32 || c.unicode() == 127 || kVerboden.contains(c);
}

bool heeftVerboden(const QString &deel) {
  for (QChar c : deel)
    if (isVerboden(c))
      return true;
  // A ".." counts as refused in either part.
  return deel.contains(QStringLiteral(".."));
}
} // namespace

AdresFout FoutInAdres(const QString &adres) {
  const qsizetype at = adres.indexOf(u'@');
  const QString lokaal = at < 0 ? adres : adres.left(at);
  // An "@" at position 0 leaves an empty local part.
  if (at == 0 || heeftVerboden(lokaal) || LokaalDeelBuitenAscii(lokaal))
    return AdresFout::LokaalDeel;
  if (at < 0)
    return AdresFout::Domein;
  const QString rest = adres.mid(at + 1);
  if (rest.isEmpty() || rest.contains(u'@') || heeftVerboden(rest))
    return AdresFout::Domein;
  // A dot between the ends, and no ".." in the ASCII form either.
  const QString domein = AsciiDomein(rest);
  if (!domein.contains(u'.') || domein.startsWith(u'.') || domein.endsWith(u'.') ||
      domein.contains(QStringLiteral("..")))
    return AdresFout::Domein;
  return AdresFout::Geen;
}

bool LokaalDeelBuitenAscii(const QString &adres) {
  const qsizetype at = adres.indexOf(u'@');
  for (QChar c : adres.left(at < 0 ? adres.size() : at))
    if (c.unicode() > 126)
      return true;
  return false;
}

QString AsciiDomein(const QString &domein) {
  if (isAscii(domein))
    return domein;
  // An empty result has no dot, so FoutInAdres then reports Domein.
  const QString ace = QString::fromLatin1(QUrl::toAce(domein));
  return isAscii(ace) ? ace : QString();
}

} // namespace groups
