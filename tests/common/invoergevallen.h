#pragma once
// What both entry windows store is what their two score boxes showed: one
// table of cases, run against the entry per board and the entry per round.
// A stored row is changed by keys typed at the end of one of its boxes and
// then stored or left in one of the ways a director does it (Klaar, Escape,
// the close box, Alt+T, another board or slip, Back); real message boxes are
// answered by keys, the row's boxes are read as each box shows, and the
// results file is read back.
#include "common/echteboxen.h"
#include "common/testsupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVector>

namespace testing {

// How the row is stored or left.
enum class Weg { Klaar, Escape, Sluitknop, AltT, Ander, Terug };

struct InvoerGeval {
  const char *naam;
  bool perSpel;       // runs against the entry per board
  bool perRonde;      // and against the entry per round
  QString opgeslagen; // "NS|EW": the row as the results file holds it
  bool inOW;          // the keys go to the end of its East-West box, else North-South
  QString getypt;     // the keys; "<" is Backspace
  Weg weg;
  QString antwoorden; // the keys that answer the boxes, in turn: J Enter, N the letter N,
                      // A Escape; Enter once they have run out
  // The boxes shown, separated by blanks: "186" the question about unsaved
  // scores, "92:<score>" a score that does not exist, "91:<score>" one that
  // does not fit the vulnerability, "onvolledig" Yes refused for a row
  // without its score.
  QString meldingen;
  QString bijVraag; // "NS|EW" as the row shows when 186 comes; "" when it does not
  bool blijft;      // the board or slip stays open, the window too
  QString getoond;  // "NS|EW" as the row then shows
  QString focus;    // "NZ" or "OW": the box that then has the focus; "" not tested
  QString bewaard;  // "NS|EW" of the row in the results file afterwards
  QString naKlaar;  // not "": Klaar clicked next stores this
};

inline QVector<InvoerGeval> InvoerGevallen() {
  return {
      // A score changed without ENTER: its step runs before the question,
      // which comes with the new mirror shown, and Yes stores that.
      {"changed, Escape, Yes", true, true, "420|-420", false, "<<50", Weg::Escape, "J", "186",
       "450|-450", false, "", "", "450|-450", ""},
      {"tens shorthand, close box, Yes", true, true, "420|-420", false, "<<3", Weg::Sluitknop, "J",
       "186", "430|-430", false, "", "", "430|-430", ""},
      {"changed, Alt+T, Yes", true, true, "420|-420", false, "<<50", Weg::AltT, "J", "186",
       "450|-450", false, "", "", "450|-450", ""},
      {"blanked and typed again, Escape, Yes", true, true, "420|-420", false, "<<<45", Weg::Escape,
       "J", "186", "450|-450", false, "", "", "450|-450", ""},
      {"changed, Escape, Cancel", true, true, "420|-420", false, "<<50", Weg::Escape, "A", "186",
       "450|-450", true, "450|-450", "NZ", "420|-420", ""},
      {"changed, Back clicked, Yes", true, true, "420|-420", false, "<<50", Weg::Terug, "J", "186",
       "450|-450", false, "", "", "450|-450", ""},
      {"a percentage over a score, Escape, Yes", true, true, "420|-420", false, "<<<60%",
       Weg::Escape, "J", "186", "60%|60%", false, "", "", "60%|60%", ""},
      // Klaar stores nothing on the click whose step changed a typed text:
      // the outcome is shown, and the next Klaar stores it.
      {"a digit added, Klaar", false, true, "400|-400", false, "0", Weg::Klaar, "", "", "", true,
       "4000|-4000", "", "400|-400", "4000|-4000"},
      // One click stays one click when the step only mirrors into an empty
      // East-West box.
      {"typed without ENTER, Klaar", false, true, "|", false, "420", Weg::Klaar, "", "", "", false,
       "", "", "420|-420", ""},
      // A score that text 91 names is first seen: Klaar stores it next time.
      {"typed without ENTER, not fitting, Klaar", false, true, "|", false, "620", Weg::Klaar, "",
       "91:620", "", true, "620|-620", "NZ", "|", "620|-620"},
      // Left another way, such a score is first seen in its box, with nothing
      // stored or asked; the next try goes on with it.
      {"not fitting, Escape", true, true, "420|-420", false, "<<<620", Weg::Escape, "", "91:620",
       "", true, "620|-620", "NZ", "420|-420", ""},
      {"not fitting, another board", true, true, "420|-420", false, "<<<620", Weg::Ander, "",
       "91:620", "", true, "620|-620", "NZ", "420|-420", ""},
      // An adjusted score: a refused East-West text stores nothing, and an
      // empty East-West box beside a percentage is never filled from it.
      {"adjusted, a digit behind East-West, Klaar", false, true, "60%|40%", true, "5", Weg::Klaar,
       "", "92:40%5", "", true, "60%|", "OW", "60%|40%", ""},
      {"adjusted, a digit behind East-West, Escape", true, true, "60%|40%", true, "5", Weg::Escape,
       "", "92:40%5", "", true, "60%|", "OW", "60%|40%", ""},
      {"adjusted, a digit behind East-West, another board", true, true, "60%|40%", true, "5",
       Weg::Ander, "", "92:40%5", "", true, "60%|", "OW", "60%|40%", ""},
      {"adjusted, East-West emptied, another board, Yes", true, true, "60%|40%", true, "<<<",
       Weg::Ander, "JJ", "186 onvolledig", "60%|", true, "60%|", "OW", "60%|40%", ""},
      {"adjusted, East-West emptied, Escape, Yes", true, true, "60%|40%", true, "<<<", Weg::Escape,
       "JJ", "186 onvolledig", "60%|", true, "60%|", "OW", "60%|40%", ""},
      {"adjusted, East-West emptied, Escape, No", true, true, "60%|40%", true, "<<<", Weg::Escape,
       "N", "186", "60%|", false, "", "", "60%|40%", ""},
  };
}

// A window under test, as the cases drive it.
class InvoerRaam {
public:
  virtual ~InvoerRaam() = default;
  // Opens the window on a results file whose row holds opgeslagen, and the
  // board or slip of that row; nullptr when it did not open.
  virtual QWidget *open(const QString &opgeslagen) = 0;
  // The row's boxes, while the window is open.
  virtual QLineEdit *vak(bool ow) const = 0;
  virtual QWidget *klaar() const = 0;
  virtual QWidget *ander() const = 0; // the button of another board or slip
  virtual QWidget *terug() const = 0;
  // The row's board or slip is the one open.
  virtual bool rijOpen() const = 0;
  // The text of a box as the case names it.
  virtual QString melding(const QString &code) const = 0;
  // "NS|EW" of the row in the results file.
  virtual QString bewaard() const = 0;
};

inline QString RijTekst(const InvoerRaam &raam) {
  return raam.vak(false)->text() + u'|' + raam.vak(true)->text();
}

// Plays one case; its checks end it at the first failure.
inline void SpeelInvoerGeval(InvoerRaam &raam, const InvoerGeval &g) {
  QPointer<QWidget> w = raam.open(g.opgeslagen);
  QVERIFY(w);
  QCOMPARE(RijTekst(raam), g.opgeslagen);
  QLineEdit *vak = raam.vak(g.inOW);
  QTest::mouseClick(vak, Qt::LeftButton);
  QTest::keyClick(vak, Qt::Key_End);
  QApplication::processEvents();
  QCOMPARE(QApplication::focusWidget(), vak);
  for (const QChar c : g.getypt) {
    if (c == u'<')
      QTest::keyClick(vak, Qt::Key_Backspace);
    else
      QTest::keyClicks(vak, QString(c));
  }
  QStringList bijVraag;
  {
    QList<Qt::Key> antwoorden;
    for (const QChar c : g.antwoorden)
      antwoorden.append(c == u'N' ? Qt::Key_N : c == u'A' ? Qt::Key_Escape : Qt::Key_Return);
    EchteBoxen boxen(antwoorden);
    boxen.voorToets = [&] {
      if (w && boxen.teksten.last() == raam.melding(QStringLiteral("186")))
        bijVraag.append(RijTekst(raam));
    };
    switch (g.weg) {
    case Weg::Klaar:
      QTest::mouseClick(raam.klaar(), Qt::LeftButton);
      break;
    case Weg::Escape:
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      break;
    case Weg::Sluitknop:
      w->close();
      break;
    case Weg::AltT:
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
      break;
    case Weg::Ander:
      QTest::mouseClick(raam.ander(), Qt::LeftButton);
      break;
    case Weg::Terug:
      QTest::mouseClick(raam.terug(), Qt::LeftButton);
      break;
    }
    QApplication::processEvents();
    QStringList verwacht;
    for (const QString &code : g.meldingen.split(u' ', Qt::SkipEmptyParts))
      verwacht.append(raam.melding(code));
    QTRY_COMPARE(boxen.teksten, verwacht);
  }
  flushDeletes();
  QCOMPARE(bijVraag, g.bijVraag.isEmpty() ? QStringList() : QStringList{g.bijVraag});
  QCOMPARE(bool(w) && raam.rijOpen(), g.blijft);
  if (g.blijft) {
    QVERIFY(activeer(w));
    QApplication::processEvents();
    QCOMPARE(RijTekst(raam), g.getoond);
    if (!g.focus.isEmpty())
      QCOMPARE(QApplication::focusWidget(), raam.vak(g.focus == u"OW"));
  }
  QCOMPARE(raam.bewaard(), g.bewaard);
  if (!g.naKlaar.isEmpty()) {
    QTest::mouseClick(raam.klaar(), Qt::LeftButton);
    QApplication::processEvents();
    QCOMPARE(raam.bewaard(), g.naKlaar);
  }
}

} // namespace testing
