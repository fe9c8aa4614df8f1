/*
 * Sends each public box call either to the answerer in gAnswerer or to a modal QMessageBox built
 * by run. information, question, critical and plain go through show, which turns a BoxKind into an
 * icon and buttons. questionCancel and questionNoCancel call run themselves because they return a
 * Keuze, and they ask the answerer through kies instead of answer. While a real box is open,
 * ArrowWhileShown puts the arrow over any override cursor and takes it off again when the box
 * returns. RecordingAnswerer installs itself when it is made, and on destruction it removes itself
 * only if it is still the one installed.
 */
#include "platform/messagebox.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace platform {

namespace {
// Null means real boxes. It is set by setMessageAnswerer and by RecordingAnswerer's constructor;
// nothing here owns or deletes it.
MessageAnswerer *gAnswerer = nullptr;

// A box shows the ordinary pointer, also while the program waits.
class ArrowWhileShown {
public:
  // The arrow is pushed only when some override cursor is already set, such as a wait cursor. The
  // destructor then pops exactly the one cursor this object pushed, and leaves the cursor stack as
  // it found it when none was set.
  ArrowWhileShown() : m_waiting(QGuiApplication::overrideCursor() != nullptr) {
    if (m_waiting)
      QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  ~ArrowWhileShown() {
    if (m_waiting)
      QGuiApplication::restoreOverrideCursor();
  }
  ArrowWhileShown(const ArrowWhileShown &) = delete;
  ArrowWhileShown &operator=(const ArrowWhileShown &) = delete;

private:
  bool m_waiting;
};

// Shows a box and waits for its answer. Its text is plain: a name that looks
// like markup (a host name holding "<b>") is shown as it is, and the line
// breaks stay. The default button is set as QMessageBox's own boxes set it.
QMessageBox::StandardButton run(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                const QString &text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton) {
  // exec runs a local event loop until the box closes. clickedButton is mapped back to the
  // StandardButton that the caller compares.
  QMessageBox box(icon, title, text, buttons, parent);
  box.setTextFormat(Qt::PlainText);
  if (defaultButton != QMessageBox::NoButton)
    box.setDefaultButton(defaultButton);
  box.exec();
  return box.standardButton(box.clickedButton());
}

bool show(QWidget *parent, BoxKind kind, const QString &title, const QString &text) {
  BoxRecord box{kind, title, text};
  // With an answerer installed, no box is shown and the cursor is not touched. answer decides
  // every kind of box, not only questions.
  if (gAnswerer)
    return gAnswerer->answer(box);
  // This lives until show returns, so the arrow stays for the whole modal loop.
  const ArrowWhileShown arrow;
  switch (kind) {
  case BoxKind::Information:
    run(parent, QMessageBox::Information, box.title, box.text, QMessageBox::Ok, QMessageBox::Ok);
    return true;
  case BoxKind::Critical:
    run(parent, QMessageBox::Critical, box.title, box.text, QMessageBox::Ok, QMessageBox::Ok);
    return true;
  case BoxKind::Plain:
    run(parent, QMessageBox::NoIcon, box.title, box.text, QMessageBox::Ok, QMessageBox::NoButton);
    return true;
  case BoxKind::Question:
    // Only a click on Yes gives true; any other result gives false.
    return run(parent, QMessageBox::Question, box.title, box.text,
               QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) == QMessageBox::Yes;
  case BoxKind::QuestionCancel:
  case BoxKind::QuestionNoCancel:
    break;
  }
  return false;
}
} // namespace

void setMessageAnswerer(MessageAnswerer *answerer) { gAnswerer = answerer; }
MessageAnswerer *messageAnswerer() { return gAnswerer; }

void information(QWidget *parent, const QString &title, const QString &text) {
  show(parent, BoxKind::Information, title, text);
}

bool question(QWidget *parent, const QString &title, const QString &text) {
  return show(parent, BoxKind::Question, title, text);
}

Keuze questionCancel(QWidget *parent, const QString &title, const QString &text) {
  BoxRecord box{BoxKind::QuestionCancel, title, text};
  if (gAnswerer)
    return gAnswerer->kies(box);
  const ArrowWhileShown arrow;
  // Yes is the default button, so Enter gives Ja. Every result other than Yes or No, Cancel
  // included, becomes Annuleer.
  switch (run(parent, QMessageBox::Question, box.title, box.text,
              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
  case QMessageBox::Yes:
    return Keuze::Ja;
  case QMessageBox::No:
    return Keuze::Nee;
  default:
    return Keuze::Annuleer;
  }
}

Keuze questionNoCancel(QWidget *parent, const QString &title, const QString &text) {
  BoxRecord box{BoxKind::QuestionNoCancel, title, text};
  if (gAnswerer)
    return gAnswerer->kies(box) == Keuze::Nee ? Keuze::Nee : Keuze::Annuleer;
  const ArrowWhileShown arrow;
  // Cancel is the default button, so Enter leads to Annuleer; only a click on No gives Nee.
  return run(parent, QMessageBox::Question, box.title, box.text,
             QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::No
             ? Keuze::Nee
             : Keuze::Annuleer;
}

void critical(QWidget *parent, const QString &title, const QString &text) {
  show(parent, BoxKind::Critical, title, text);
}

void plain(QWidget *parent, const QString &title, const QString &text) {
  show(parent, BoxKind::Plain, title, text);
}

RecordingAnswerer::RecordingAnswerer() { setMessageAnswerer(this); }

// A different answerer installed after this one is left in place.
RecordingAnswerer::~RecordingAnswerer() {
  if (gAnswerer == this)
    setMessageAnswerer(nullptr);
}

Keuze RecordingAnswerer::kies(const BoxRecord &box) {
  boxes.append(box);
  // Each call takes the next queued Keuze. For example, with keuzes {Nee}, the first call gives
  // Nee and the second gives Annuleer.
  return keuzes.isEmpty() ? Keuze::Annuleer : keuzes.takeFirst();
}

bool RecordingAnswerer::answer(const BoxRecord &box) {
  boxes.append(box);
  // A box that is not a question is recorded and answered true without taking from answers, so
  // that queue serves Question boxes alone.
  if (box.kind != BoxKind::Question)
    return true;
  return answers.isEmpty() ? false : answers.takeFirst();
}

} // namespace platform
