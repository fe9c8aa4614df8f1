// Message boxes as they show: their texts are plain texts.
#include "common/echteboxen.h"
#include "common/testsupport.h"
#include "platform/messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTextDocument>

enum class Soort { Informatie, Vraag, VraagMetAnnuleer, Fout, Gewoon };
Q_DECLARE_METATYPE(Soort)

class TestMessageBox : public QObject {
  Q_OBJECT
private slots:
  // A name that looks like markup (a computer called "<b>club</b>") is
  // shown as it is typed, a "|" it holds stays a "|", and the text's line
  // breaks stay, in every kind of box.
  void textIsPlain_data() {
    QTest::addColumn<Soort>("soort");
    QTest::newRow("information") << Soort::Informatie;
    QTest::newRow("question") << Soort::Vraag;
    QTest::newRow("question with cancel") << Soort::VraagMetAnnuleer;
    QTest::newRow("critical") << Soort::Fout;
    QTest::newRow("plain") << Soort::Gewoon;
  }
  void textIsPlain() {
    QFETCH(Soort, soort);
    const QString tekst =
        QStringLiteral("Zemlo op de computer <b>club|1</b> werkt met deze map.\nWilt "
                       "u de map overnemen?");
    testing::EchteBoxen boxen;
    bool plat = false;
    boxen.voorToets = [&plat] {
      const auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      plat = box && (box->textFormat() == Qt::PlainText ||
                     (box->textFormat() == Qt::AutoText && !Qt::mightBeRichText(box->text())));
    };
    switch (soort) {
    case Soort::Informatie:
      platform::information(nullptr, QStringLiteral("Zemlo"), tekst);
      break;
    case Soort::Vraag:
      platform::question(nullptr, QStringLiteral("Zemlo"), tekst);
      break;
    case Soort::VraagMetAnnuleer:
      platform::questionCancel(nullptr, QStringLiteral("Zemlo"), tekst);
      break;
    case Soort::Fout:
      platform::critical(nullptr, QStringLiteral("Zemlo"), tekst);
      break;
    case Soort::Gewoon:
      platform::plain(nullptr, QStringLiteral("Zemlo"), tekst);
      break;
    }
    QCOMPARE(boxen.teksten, QStringList{tekst});
    QVERIFY(plat);
  }
};

#include "messagebox_test.moc"
ZEMLO_TEST_CLASS(TestMessageBox)
