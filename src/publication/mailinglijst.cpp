/*
 * Reads mailing-list lines, pairs each player with at most one line by comparing normalised names,
 * and sends to each player with a valid address through a caller-given function. Lines whose
 * address is not valid are collected as unusable and reported separately. After the first failed
 * send, the rest are only listed as not sent. The remaining functions build the texts for the
 * dialogs from these results.
 */
#include "publication/mailinglijst.h"

#include "frame/bas_zemlo.h"
#include "publication/mailbericht.h"

#include <QRegularExpression>

namespace publication {

namespace {
QStringList woorden(const QString &naam) {
  static const QRegularExpression wit(QStringLiteral("\\s+"));
  return naam.split(wit, Qt::SkipEmptyParts);
}

// A player as the boxes name them: the words of the name, one blank apart.
QString getoondeNaam(const QString &naam) { return woorden(naam).join(u' '); }

QString onbruikbaarRegel(const Ontvanger &o) {
  return getoondeNaam(o.speler) + QStringLiteral(" <") + o.onbruikbaar + u'>';
}
} // namespace

QVector<MailRegel> LeesMailingLijst(const QStringList &regels) {
  QVector<MailRegel> lijst;
  for (const QString &regel : regels) {
    if (regel.trimmed().isEmpty())
      continue;
    const QStringList velden = regel.split(u'|');
    if (velden.size() < 3)
      continue;
    QString namen;
    for (qsizetype i = 1; i < velden.size() - 1; ++i)
      namen += velden[i] + u' ';
    if (namen.trimmed().isEmpty())
      continue;
    lijst.append({namen, velden.last()});
  }
  return lijst;
}

bool ZelfdeNaam(const QString &a, const QString &b) {
  const QStringList wa = woorden(a);
  // Names match when their blank-separated words are equal; a name without words never matches.
  return !wa.isEmpty() && wa == woorden(b);
}

QVector<Ontvanger> KoppelSpelers(const QStringList &spelers, const QVector<MailRegel> &regels) {
  // Each line serves one player only, so two players with the same name take successive matching
  // lines.
  QVector<bool> genomen(regels.size(), false);
  QVector<Ontvanger> uit;
  for (const QString &speler : spelers) {
    Ontvanger o{speler, {}, {}, {}};
    for (qsizetype i = 0; i < regels.size(); ++i) {
      if (genomen[i] || !ZelfdeNaam(speler, regels[i].namen))
        continue;
      genomen[i] = true;
      o.namen = regels[i].namen;
      const QString adres = regels[i].adres.trimmed();
      // An invalid non-empty address is kept apart as unusable; an empty one leaves the player
      // with neither.
      if (IsGeldigAdres(adres))
        o.adres = adres;
      else if (!adres.isEmpty())
        o.onbruikbaar = adres;
      break;
    }
    uit.append(o);
  }
  return uit;
}

MailingUitkomst VerstuurMailing(const QVector<Ontvanger> &ontvangers,
                                const std::function<bool(const Ontvanger &)> &verstuur) {
  MailingUitkomst u;
  u.onbruikbaar = OnbruikbareAdressen(ontvangers);
  for (const Ontvanger &o : ontvangers) {
    if (!o.onbruikbaar.isEmpty())
      continue;
    // After a failure, players who still have an address are listed as not sent and never tried.
    if (!o.heeftAdres() || u.mislukt) {
      u.nietVerstuurd.append(o.speler);
      continue;
    }
    if (verstuur(o)) {
      ++u.verstuurd;
    } else {
      u.mislukt = true;
      u.nietVerstuurd.append(o.speler);
    }
  }
  return u;
}

QString AdresKopie(const QVector<Ontvanger> &ontvangers) {
  QString lijst;
  for (const Ontvanger &o : ontvangers)
    if (o.heeftAdres())
      lijst += o.adres + QStringLiteral("; ");
  return lijst;
}

QStringList OnbruikbareAdressen(const QVector<Ontvanger> &ontvangers) {
  QStringList uit;
  for (const Ontvanger &o : ontvangers)
    if (!o.onbruikbaar.isEmpty())
      uit.append(onbruikbaarRegel(o));
  return uit;
}

QString AdresKopieMelding(const QVector<Ontvanger> &ontvangers) {
  const QStringList onbruikbaar = OnbruikbareAdressen(ontvangers);
  if (onbruikbaar.isEmpty())
    return {};
  return BAS_Zemlo::TekstMet(222) + u'\n' + onbruikbaar.join(u'\n');
}

VerstuurKnop VerstuurKnopStaat(bool mailBestand, const QString &eigenAdres, const QString &naam,
                               bool mailTxtFout) {
  VerstuurKnop k;
  // The button shows only with a mail file, an own address and a name; a MAIL.TXT error leaves it
  // visible but disabled.
  k.zichtbaar = mailBestand && !eigenAdres.trimmed().isEmpty() && !naam.trimmed().isEmpty();
  k.ingeschakeld = k.zichtbaar && !mailTxtFout;
  return k;
}

QString UitslagTitel(const QString &caption) { return caption.trimmed().remove(u'(').remove(u')'); }

QString UitslagMailTekst(const QString &tekst155, const QString &versie, const QString &titel,
                         const QString &naam, const QString &namen) {
  return BAS_Zemlo::VulIn(
      tekst155,
      {{u'*', versie}, {u'$', titel}, {u'%', naam}, {u'|', QStringLiteral("\n")}, {u'#', namen}});
}

QString MailingMelding(bool mislukt, int verstuurd, int spelers, const QStringList &onbruikbaar,
                       const QStringList &nietVerstuurd) {
  using BAS_Zemlo::TekstMet;
  QStringList delen;
  // A failure outranks the success text; when nothing was sent and nothing failed, neither text
  // appears.
  if (mislukt)
    delen << TekstMet(156);
  else if (verstuurd > 0)
    delen << TekstMet(157);
  delen << TekstMet(182, {{u'#', QString::number(verstuurd)}, {u'$', QString::number(spelers)}});
  if (!onbruikbaar.isEmpty())
    delen << TekstMet(221) + u'\n' + onbruikbaar.join(u'\n');
  if (!nietVerstuurd.isEmpty()) {
    QStringList namen;
    for (const QString &naam : nietVerstuurd)
      namen << getoondeNaam(naam);
    delen << TekstMet(183) + u'\n' + namen.join(u'\n');
  }
  return delen.join(QStringLiteral("\n\n"));
}

} // namespace publication
