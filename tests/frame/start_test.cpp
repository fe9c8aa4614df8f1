// The program run as a process of its own: Yes to the update question while
// it starts.
#include "common/httpsserver.h"
#include "common/testsupport.h"
#include "frame/bas_zemlo.h"
#include "zemloproces.h"

#include <QTest>

using namespace proef;

class TestStart : public QObject {
  Q_OBJECT
private slots:
  // Yes to the update question while the program starts: the box says that
  // Zemlo closes, the update is marked, the setup program starts with the
  // program folder, and the process ends, with its event loop never begun.
  void yesToTheUpdateWhileStartingEndsTheProcess() {
    testing::HttpsServer server;
    QVERIFY(server.isRunning());
    server.put(QStringLiteral("/ZEMLO/zemlo.txt"), "02-03-2024\r\n");
    server.put(QStringLiteral("/ZEMLO/zemloupdate.exe"), "#!/bin/sh\n"
                                                         "printf '%s\\n' \"$@\" > started.tmp\n"
                                                         "mv started.tmp started.txt\n");
    Map map;
    QVERIFY(map.klaar());
    map.schrijf("laatsteupdate.txt", "01-03-2024\r\n");

    Proces zemlo;
    QStringList boxen;
    QVERIFY2(draai(zemlo, map,
                   {QStringLiteral("--server"), server.baseUrl(), QStringLiteral("--ca"),
                    server.certificateFile(), QStringLiteral("--online"), QStringLiteral("--yes"),
                    QStringLiteral("1")},
                   boxen),
             "the program did not end");
    QCOMPARE(zemlo.exitCode(), 0);
    QCOMPARE(boxen.size(), 3);
    QVERIFY(boxen[0].startsWith(kGeenMailTxt));
    QCOMPARE(boxen[1], QStringLiteral("1\tZemlo - Zemlo\tEr is een nieuwe versie van Zemlo.|Wilt u "
                                      "de nieuwe versie downloaden en installeren?"));
    QCOMPARE(boxen[2], QStringLiteral("0\tZemlo - Zemlo\tZemlo wordt nu afgesloten en de "
                                      "installatie van de nieuwe versie zal zo starten."));
    const QByteArray marker = map.lees("laatsteupdate.txt");
    QVERIFY2(marker != "01-03-2024\r\n" && marker.endsWith("\r\n") &&
                 BAS_Zemlo::LeesDatum(QString::fromLatin1(marker.trimmed())),
             marker.constData());
    QVERIFY(wachtOp(map.path("started.txt")));
    QCOMPARE(map.lees("started.txt"), (QStringLiteral("/p=") + map.path() + u'\n').toUtf8());
    QVERIFY(slotLeeg(map));
  }
};

#include "start_test.moc"
ZEMLO_TEST_CLASS(TestStart)
