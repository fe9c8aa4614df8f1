/*
 * Lets the user fetch a new MAIL.TXT and then send a test mail to an address they type, through
 * one of two providers. The constructor builds the controls, and Form_Load fills in their captions
 * and the stored address and provider. Each handler then ends by parking focus on cmdFocus, a
 * button moved just past the right edge. OK is enabled only when bGedownload is set and the
 * address passes every check in txtEMailAdres_Change. Clicking a provider writes it to
 * standaard.ini at once, and Form_QueryUnload writes back the index read at load.
 */
#include "publication/frmzemlo10.h"

#include "frame/bas_vensters.h"
#include "frame/bas_zemlo.h"
#include "frame/frmzemlo01.h"
#include "frame/vensterhulp.h"
#include "platform/download.h"
#include "platform/messagebox.h"
#include "platform/profile.h"
#include "platform/textfile.h"
#include "publication/mailbericht.h"
#include "publication/mailinstelling.h"
#include "publication/mailtxt.h"
#include "publication/verstuurmail.h"
#include "publication/windows.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstdio>

using namespace BAS_Zemlo;
using namespace publication;

namespace {

// An envelope, the window's picture.
QPixmap envelop() {
  // The 72 by 52 size matches the picVerStuurDeMail label that shows it, so the picture fills that
  // label exactly.
  QPixmap pm(72, 52);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(venster::kleur(0xAA5A00), 2));
  p.setBrush(venster::kleur(0xFCF3EB));
  p.drawRect(QRectF(4, 6, 64, 40));
  // Two lines from the top corners meet at the middle, drawing the flap.
  p.drawLine(QPointF(4, 6), QPointF(36, 30));
  p.drawLine(QPointF(68, 6), QPointF(36, 30));
  return pm;
}

// Fetches MAIL.TXT beside the file in use; the fetched file takes its place
// only when it reads cleanly, so a failed or damaged fetch keeps the old one.
bool haalMailTxt() {
  const QString doel = ZoekBestand(sProgrammaMap, QStringLiteral("MAIL.TXT"));
  // A fixed temporary name beside the program; it is removed first so that a leftover from an
  // earlier attempt is never taken for the new file.
  const QString nieuw = Pad(QStringLiteral(".MAIL.TXT.download"));
  QFile::remove(nieuw);
  // A download counts as done only when downloadFile returns 0.
  bool ok =
      platform::downloadFile(platform::serverUrl(QStringLiteral("/zem/MAIL.TXT")), nieuw, 60) == 0;
  if (ok) {
    QFile bestand(nieuw);
    // The fetched bytes must parse with status Ok before the file in use is touched.
    ok = bestand.open(QIODevice::ReadOnly) &&
         mailtxt::read(bestand.readAll()).status == mailtxt::Reading::Ok;
  }
  ok = ok &&
       std::rename(QFile::encodeName(nieuw).constData(), QFile::encodeName(doel).constData()) == 0;
  // The temporary file is removed on every path; after a successful rename it is already gone and
  // this call does nothing.
  QFile::remove(nieuw);
  return ok;
}

} // namespace

frmZemlo10::frmZemlo10() : ZemloWindow(QStringLiteral("frmZemlo10")) {
  sluitOokMetCtrlF4();
  QFont f = font();
  f.setPointSize(9);
  setFont(f);
  setFixedSize(500, 330);

  picVoorVerstuurDeMail = new QFrame(this);
  picVoorVerstuurDeMail->setObjectName(QStringLiteral("picVoorVerstuurDeMail"));
  picVoorVerstuurDeMail->setGeometry(15, 15, 96, 76);
  picVoorVerstuurDeMail->setFrameShape(QFrame::StyledPanel);
  picVerStuurDeMail = new QLabel(picVoorVerstuurDeMail);
  picVerStuurDeMail->setObjectName(QStringLiteral("picVerStuurDeMail"));
  picVerStuurDeMail->setGeometry(12, 12, 72, 52);
  picVerStuurDeMail->setPixmap(envelop());
  // The picture stays hidden until Form_Load has set the frame's colours.
  picVerStuurDeMail->hide();
  // Its caption is fixed and the window never shows it.
  lblVerstuurDeMail = new QLabel(QStringLiteral("Verstuur e-mail naar:"), this);
  lblVerstuurDeMail->setObjectName(QStringLiteral("lblVerstuurDeMail"));
  lblVerstuurDeMail->hide();

  lblInfo = venster::maakLabel(this, "lblInfo", QRect(125, 15, 360, 80));
  lblInfo->setWordWrap(true);
  lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  fraMailadres = new QGroupBox(this);
  fraMailadres->setObjectName(QStringLiteral("fraMailadres"));
  fraMailadres->setGeometry(15, 105, 470, 70);
  lblAdres = venster::maakLabel(fraMailadres, "lblAdres", QRect(12, 30, 110, 26));
  txtEMailAdres = new QLineEdit(fraMailadres);
  txtEMailAdres->setObjectName(QStringLiteral("txtEMailAdres"));
  txtEMailAdres->setGeometry(125, 30, 330, 26);
  // The address is kept in standaard.ini, which gives no more back.
  txtEMailAdres->setMaxLength(platform::kProfileValueLength);

  lblProvider = venster::maakLabel(this, "lblProvider", QRect(27, 192, 130, 24));
  auto *groep = new QButtonGroup(this);
  // The group makes the two choices exclusive, and each button's id equals its array index, which
  // is also the number stored in the settings file.
  for (int i = 0; i < 2; ++i) {
    optProvider[i] = new QRadioButton(this);
    optProvider[i]->setObjectName(QStringLiteral("optProvider%1").arg(i));
    optProvider[i]->setGeometry(140 + i * 130, 192, 120, 24);
    groep->addButton(optProvider[i], i);
  }

  cmdDownLoad = venster::maakKnop(this, "cmdDownLoad", QRect(15, 280, 120, 32));
  cmdOK = venster::maakKnop(this, "cmdOK", QRect(245, 280, 110, 32));
  // OK stays off until a download has succeeded and the address passes its checks.
  cmdOK->setEnabled(false);
  cmdTerug = venster::maakKnop(this, "cmdTerug", QRect(375, 280, 110, 32));
  // A tiny button that only receives the parked focus; Form_Load moves it out of sight.
  cmdFocus = venster::maakKnop(this, "cmdFocus", QRect(0, 0, 10, 10));

  connect(cmdDownLoad, &QPushButton::clicked, this, [this] { cmdDownLoad_Click(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdTerug, &QPushButton::clicked, this, [this] { closeWindow(); });
  // Only the user's clicks; the choice made while loading writes nothing.
  connect(groep, &QButtonGroup::idClicked, this, [this](int id) { optProvider_Click(id); });
  // setText in Form_Load also fires this, so a stored address goes through the same checks as a
  // typed one.
  connect(txtEMailAdres, &QLineEdit::textChanged, this, [this] { txtEMailAdres_Change(); });
}

frmZemlo10::~frmZemlo10() = default;

void frmZemlo10::Form_Load() {
  venster::centreer(this);
  setWindowTitle(Tekst(158));
  venster::neemIcoon(this);
  cmdTerug->setText(u'&' + Tekst(11));
  optProvider[0]->setText(Tekst(160) + QStringLiteral(" 1"));
  optProvider[1]->setText(Tekst(160) + QStringLiteral(" 2"));
  cmdDownLoad->setText(Tekst(161));
  cmdOK->setText(Tekst(170));
  lblAdres->setText(Tekst(137) + u':');
  lblProvider->setText(Tekst(163));
  // The choices stand after the caption, however long it is in the language.
  lblProvider->adjustSize();
  lblProvider->resize(lblProvider->width(), optProvider[0]->height());
  // For example, a caption ending at x = 180 puts the choices at 192 and 322; a shorter caption
  // leaves them at 140 and 270.
  const int links = std::max(140, lblProvider->x() + lblProvider->width() + 12);
  for (int i = 0; i < 2; ++i)
    optProvider[i]->move(links + i * 130, optProvider[i]->y());
  fraMailadres->setTitle(Tekst(162));
  cmdFocus->move(width() + 10, 0);
  lblInfo->setText(TekstMet(159));
  VulPictureWit();
  picVerStuurDeMail->show();

  // LeesIni leaves its result in sIniWaarde, which the next lines read.
  LeesIni(kSectieAdres, kSleutelAdres, sIniPad);
  if (!sIniWaarde.isEmpty())
    txtEMailAdres->setText(sIniWaarde);
  LeesIni(kSectie, kSleutelProvider, sIniPad);
  // iProvider indexes optProvider, so ProviderIndex must give 0 or 1; it is kept for
  // Form_QueryUnload.
  iProvider = ProviderIndex(sIniWaarde);
  optProvider[iProvider]->setChecked(true);
}

void frmZemlo10::Form_Activate() { parkeer(); }

void frmZemlo10::VulPictureWit() { venster::zetKleuren(picVoorVerstuurDeMail, 0xFFFFFF); }

void frmZemlo10::cmdDownLoad_Click() {
  bool gelukt;
  {
    // The inner scope ends the Zandloper before any message box appears.
    venster::Zandloper wacht;
    gelukt = haalMailTxt();
  }
  if (!gelukt) {
    cmdOK->setEnabled(false);
    platform::information(this, windowTitle(), TekstMet(169));
  } else {
    // After a success the download cannot be repeated from this window.
    cmdDownLoad->setEnabled(false);
    bGedownload = true;
    platform::information(this, windowTitle(), TekstMet(168));
    // OK is decided again now that bGedownload is true, since the address may already be
    // acceptable.
    cmdOK->setEnabled(MagTestMailSturen(bGedownload, txtEMailAdres->text()));
    LeesMailTxt(frmZemlo01::instance());
  }
  parkeer();
}

void frmZemlo10::cmdOK_Click() {
  // Disabled first, so a second click cannot start another send while this one runs.
  cmdOK->setEnabled(false);
  parkeer();
  const QString adres = txtEMailAdres->text().trimmed();
  {
    venster::Zandloper wacht;
    VerstuurMail(sEigenEmailAdres, Tekst(164), adres, {}, TekstMet(165), this);
  }
  // The address is stored whether or not the send succeeded.
  if (!SchrijfIni(kSectieAdres, kSleutelAdres, BewaarAdres(adres), sIniPad))
    meldIniNietBewaard();
  // A nonzero lMailFout means the send failed; OK comes back only then, and after a success it
  // stays off until the address is edited.
  if (lMailFout != 0) {
    platform::information(this, windowTitle(), TekstMet(167));
    cmdOK->setEnabled(true);
  } else {
    platform::information(this, windowTitle(), TekstMet(166));
  }
  parkeer();
}

void frmZemlo10::optProvider_Click(int index) {
  // The test mail goes through the provider the settings file names.
  if (!SchrijfIni(kSectie, kSleutelProvider, QString::number(index), sIniPad))
    meldIniNietBewaard();
  parkeer();
}

void frmZemlo10::meldIniNietBewaard() {
  platform::information(this, windowTitle(), TekstMet(181, QStringLiteral("standaard.ini")));
}

void frmZemlo10::txtEMailAdres_Change() {
  // Switched off first, so every early return below leaves OK off.
  cmdOK->setEnabled(false);
  // The previous text lets the checks below report only what this change added.
  const QString vorig = m_adres;
  m_adres = txtEMailAdres->text();
  if (const auto fout = AdresFout(m_adres)) {
    platform::information(this, windowTitle(), TestAdresMelding(*fout));
    return;
  }
  // A control character pasted in (a tab, say) is named when it comes in,
  // as a character that cannot be typed would be; OK stays off while it is
  // there.
  if (platform::firstControl(m_adres)) {
    if (const auto teken = platform::firstControlAdded(vorig, m_adres))
      platform::information(this, windowTitle(),
                            TestAdresMelding(platform::shownCharacter(*teken)));
    return;
  }
  // MeldLokaalDeel compares the previous and the current text to decide whether text 191 is shown.
  if (LokaalDeelBuitenAscii(m_adres.trimmed())) {
    if (MeldLokaalDeel(vorig.trimmed(), m_adres.trimmed()))
      platform::information(this, windowTitle(), TekstMet(191));
    return;
  }
  cmdOK->setEnabled(MagTestMailSturen(bGedownload, m_adres));
}

void frmZemlo10::Form_QueryUnload() {
  // The provider chosen here served the test only; the stored one returns.
  // A value that stands already is not written again, so that a full disk
  // is only named when the file must change; the window closes all the same.
  LeesIni(kSectie, kSleutelProvider, sIniPad);
  if (sIniWaarde != QString::number(iProvider) &&
      !SchrijfIni(kSectie, kSleutelProvider, QString::number(iProvider), sIniPad))
    meldIniNietBewaard();
  // The opener is returned to before this window unloads.
  returnToOpener();
  unload();
}

bool frmZemlo10::eventFilter(QObject *watched, QEvent *event) {
  if (watched == txtEMailAdres && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
      return true; // Enter does not send the test mail
    const QString tekst = key->text();
    // A single refused character is swallowed and focus stays in the box; every other key goes on
    // to the base filter.
    if (tekst.size() == 1 && IsGeweigerdInTestAdres(tekst[0])) {
      ZetFocus(this, txtEMailAdres);
      return true;
    }
  }
  return ZemloWindow::eventFilter(watched, event);
}

// Moves focus to the hidden cmdFocus button.
void frmZemlo10::parkeer() { ZetFocus(this, cmdFocus); }
