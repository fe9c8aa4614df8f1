/*
 * Makes one entry row out of two line edits and routes their keys and focus to the row and to the
 * row set that owns it. Each ScoreVak hands its key presses to ScoreRij::toets first. toets turns
 * arrows, ENTER and the clear letter into signals and refuses characters outside the box's set.
 * Focus changes go to ScoreRijen, which remembers the one box that is current and emits verlaten
 * when the focus moves elsewhere in the window. The row keeps its RijInvoer in step with both
 * boxes through the text signals.
 */
#include "scoring/scorerij.h"

#include "frame/bas_vensters.h"
#include "frame/bas_zemlo.h"
#include "frame/toetsen.h"
#include "frame/vensterhulp.h"
#include "platform/messagebox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace scoring {

ScoreVak::ScoreVak(QWidget *parent, ScoreRij *rij, bool ow)
    : QLineEdit(parent), m_rij(rij), m_ow(ow) {}

void ScoreVak::keyPressEvent(QKeyEvent *event) {
  // The row gets the key first; only keys it does not consume reach the line edit.
  if (m_rij->toets(m_ow, event))
    return;
  QLineEdit::keyPressEvent(event);
}

void ScoreVak::focusInEvent(QFocusEvent *event) {
  QLineEdit::focusInEvent(event);
  // The row set records this box as current and first lets go of any other box it held.
  m_rij->m_rijen->binnen(m_rij, m_ow);
}

void ScoreVak::focusOutEvent(QFocusEvent *event) {
  QLineEdit::focusOutEvent(event);
  // Switching to another program or opening a message box does not leave the
  // box: where the focus comes back decides.
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
    m_rij->m_rijen->verlaten(m_rij, m_ow);
}

// The row is a child of the row set while its boxes are children of the window's widget. The
// object names carry the index, as in txtScoreNZ3.
ScoreRij::ScoreRij(ScoreRijen *rijen, QWidget *parent, int index, const ScoreRijOpmaak &opmaak)
    : QObject(rijen), txtScoreNZ(new ScoreVak(parent, this, false)),
      txtScoreOW(new ScoreVak(parent, this, true)), m_rijen(rijen), m_index(index),
      m_opmaak(opmaak) {
  for (const bool ow : {false, true}) {
    ScoreVak *vak = ow ? txtScoreOW : txtScoreNZ;
    vak->setObjectName((ow ? QStringLiteral("txtScoreOW") : QStringLiteral("txtScoreNZ")) +
                       QString::number(index));
    if (opmaak.maxLengte > 0)
      vak->setMaxLength(opmaak.maxLengte);
    // What the keys refuse cannot come in another way either; the window's
    // own texts (setText) are not checked.
    const QString tekens = ow ? opmaak.tekensOW : opmaak.tekensNZ;
    // The characters are escaped, so signs such as "-" count literally inside the bracket class.
    vak->setValidator(new QRegularExpressionValidator(
        QRegularExpression(u'[' + QRegularExpression::escape(tekens) + QStringLiteral("]*")), vak));
    // The model follows every change of the text, the window's own too;
    // what the director typed is told apart.
    connect(vak, &QLineEdit::textChanged, this, [this, ow](const QString &tekst) {
      (ow ? m_invoer.scoreOW : m_invoer.scoreNZ) = tekst;
      emit veranderd(ow);
    });
    // textEdited fires only for the director's own edits, not for setText. Both handlers write
    // m_invoer, so the model is current whichever signal a listener takes.
    connect(vak, &QLineEdit::textEdited, this, [this, ow](const QString &tekst) {
      (ow ? m_invoer.scoreOW : m_invoer.scoreNZ) = tekst;
      emit gewijzigd(ow);
    });
  }
}

void ScoreRij::kleurMee(QWidget *w) { m_labels.push_back(w); }

bool ScoreRij::toets(bool ow, QKeyEvent *event) {
  const int key = event->key();
  // Arrows are handled before voorToets, so a window hook cannot stop moves between rows. ENTER
  // comes after it, so the hook may take ENTER itself.
  if (key == Qt::Key_Up || key == Qt::Key_Down) {
    emit pijl(ow, key == Qt::Key_Down);
    return true;
  }
  if (voorToets && voorToets(ow, event))
    return true;
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    emit enter(ow);
    return true;
  }
  // Only keys that type a character are filtered (AltGr typing comes as
  // Ctrl+Alt); Ctrl shortcuts go on. Alt letters never reach the box: the
  // window clicks the button that owns one and swallows the others.
  const Qt::KeyboardModifiers toetsen =
      event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  const QString tekst = event->text();
  // Keys that type nothing printable, such as Backspace or Home, go to the line edit untouched.
  if (tekst.size() != 1 || !tekst.at(0).isPrint())
    return false;
  if (toetsen != Qt::NoModifier && toetsen != (Qt::ControlModifier | Qt::AltModifier))
    return false;
  const QChar c = tekst.at(0);
  // In the North-South box "c" or "C" asks for the row to be cleared instead of typing. In
  // East-West it is filtered like any other character.
  if (!ow && (c == u'c' || c == u'C')) {
    emit wisRij();
    return true;
  }
  // A character outside the box's set is swallowed, so it is never typed.
  return !(ow ? m_opmaak.tekensOW : m_opmaak.tekensNZ).contains(c);
}

void ScoreRij::toon(const RijInvoer &rij) {
  // m_invoer is set before setText, so the textChanged handlers write back the same texts.
  m_invoer = rij;
  for (const bool ow : {false, true}) {
    ScoreVak *vak = ow ? txtScoreOW : txtScoreNZ;
    const QString &tekst = ow ? rij.scoreOW : rij.scoreNZ;
    // Equal texts are not set again, so no textChanged is emitted and the caret stays where it
    // was.
    if (vak->text() != tekst)
      vak->setText(tekst);
    vak->setEnabled(rij.actief);
  }
  for (QWidget *w : m_labels)
    w->setEnabled(rij.actief);
  // A disabled row gets nietSpelend, the focused row huidig, and any other row normaal.
  kleur(!rij.actief ? m_opmaak.nietSpelend : heeftFocus() ? m_opmaak.huidig : m_opmaak.normaal);
}

void ScoreRij::wis() {
  // The row ends empty and not actief. Clearing the boxes afterwards writes only empty texts into
  // m_invoer.
  m_invoer = {QString(), QString(), false};
  for (ScoreVak *vak : {txtScoreNZ, txtScoreOW}) {
    vak->clear();
    vak->setEnabled(false);
  }
  for (QWidget *w : m_labels)
    w->setEnabled(false);
  kleur(m_opmaak.normaal);
}

void ScoreRij::toonHuidig(bool huidig) {
  // The colour changes only while speelt() holds.
  if (speelt())
    kleur(huidig ? m_opmaak.huidig : m_opmaak.normaal);
}

bool ScoreRij::heeftFocus() const { return txtScoreNZ->hasFocus() || txtScoreOW->hasFocus(); }

void ScoreRij::focusOp(bool ow) {
  ScoreVak *vak = ow ? txtScoreOW : txtScoreNZ;
  BAS_Zemlo::ZetFocus(vak->window(), vak);
  // If ZetFocus really gave the box the focus, {END} is sent to it. If not, end(false) moves the
  // caret without selecting.
  if (QApplication::focusWidget() == vak)
    SendKeys(QStringLiteral("{END}"));
  else
    vak->end(false);
}

void ScoreRij::kleur(std::uint32_t achter) {
  for (QWidget *w : {static_cast<QWidget *>(txtScoreNZ), static_cast<QWidget *>(txtScoreOW)})
    venster::zetKleuren(w, achter, m_opmaak.tekst);
  for (QWidget *w : m_labels)
    venster::zetKleuren(w, achter, m_opmaak.tekst);
}

bool MagVerlaten(QWidget *venster, const std::function<bool()> &neemOver) {
  // The window title is the caption; neemOver is passed on to vraagBewaren as it is.
  return venster::vraagBewaren(venster, venster->windowTitle(), BAS_Zemlo::TekstMet(186), neemOver);
}

bool SluitZonderOpslaan(QWidget *venster) {
  return platform::question(venster, venster->windowTitle(), BAS_Zemlo::TekstMet(187));
}

ScoreRijen::ScoreRijen(QWidget *venster) : QObject(venster), m_venster(venster) {
  // Every focus change in the application arrives here; focusVeranderd ignores those of other
  // windows.
  connect(qApp, &QApplication::focusChanged, this, &ScoreRijen::focusVeranderd);
}

ScoreRij *ScoreRijen::voegToe(QWidget *parent, const ScoreRijOpmaak &opmaak) {
  // The index is the count before adding, so rows are numbered 0, 1, 2 in the order of voegToe.
  auto *rij = new ScoreRij(this, parent, aantal(), opmaak);
  m_rijen.push_back(rij);
  return rij;
}

void ScoreRijen::naarBuur(int i, bool ow, bool omlaag) {
  // The texts of all rows are collected so that the wrapping search decides; the box side stays
  // the same.
  QVector<RijInvoer> invoer;
  for (const ScoreRij *rij : m_rijen)
    invoer.append(rij->invoer());
  const int doel = omlaag ? VolgendeRij(invoer, i) : VorigeRij(invoer, i);
  if (doel >= 0)
    rij(doel)->focusOp(ow);
}

void ScoreRijen::binnen(ScoreRij *rij, bool ow) {
  // A different box or side taking over first lets go of the old one, which emits its verlaten.
  if (m_huidig.rij && (m_huidig.rij != rij || m_huidig.ow != ow))
    laatGaan();
  m_huidig = {rij, ow};
  emit rij->binnen(ow);
}

void ScoreRijen::verlaten(ScoreRij *rij, bool ow) {
  // The current place is cleared only when it is this box; the row's verlaten is emitted in any
  // case.
  if (m_huidig.rij == rij && m_huidig.ow == ow)
    m_huidig = {};
  emit rij->verlaten(ow);
}

void ScoreRijen::laatGaan() {
  // The place is copied and cleared before emitting, so receivers of verlaten find no current box.
  const Plek plek = m_huidig;
  m_huidig = {};
  emit plek.rij->verlaten(plek.ow);
}

void ScoreRijen::focusVeranderd(QWidget *, QWidget *nieuw) {
  // Nothing happens when there is no current box, no new widget, or the new widget is in another
  // window.
  if (!m_huidig.rij || !nieuw || nieuw->window() != m_venster)
    return;
  // A box that takes the focus sees to the box before it itself.
  if (qobject_cast<ScoreVak *>(nieuw))
    return;
  // Any other widget of this window, such as a button, ends the current box. This also covers a
  // box whose focusOutEvent was skipped for a window switch or a popup.
  laatGaan();
}

} // namespace scoring
