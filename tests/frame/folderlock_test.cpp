// One Zemlo a program folder, the program run as a process of its own: a
// second start on a folder that a running Zemlo holds, starts at one instant,
// and what may stand in the lock file's place.
#include "common/testsupport.h"
#include "frame/bas_zemlo.h"
#include "zemloproces.h"

#include <QElapsedTimer>
#include <QSysInfo>
#include <QTest>

#include <sys/stat.h>

using namespace proef;

namespace {

QString slotPad(const Map &map) { return map.path(QLatin1String(BAS_Zemlo::kSlotBestand)); }

// Waits until the running Zemlo has written its name in the lock file.
bool wachtOpHouder(const Map &map) {
  QDeadlineTimer deadline(kHangMs);
  while (QFileInfo(slotPad(map)).size() == 0 && !deadline.hasExpired())
    QThread::msleep(20);
  return QFileInfo(slotPad(map)).size() > 0;
}

// Starts the test form (or a program that runs it) in the folder, held back
// before the program starts (--wacht); false when it did not get that far.
bool houdTegen(Proces &p, const Map &map, const QString &programma, const QStringList &args) {
  p.setWorkingDirectory(map.path());
  p.start(programma, args);
  QDeadlineTimer deadline(kHangMs);
  while (!p.canReadLine() && !deadline.hasExpired() && p.state() != QProcess::NotRunning)
    p.waitForReadyRead(50);
  return p.canReadLine() && p.readLine() == "wacht\n";
}

// Follows a start until it runs (the first box of its main window shown, its
// event loop going on) or ends: true when it runs. Its boxes, one a line.
bool draaitNaStart(Proces &p, QStringList &boxen) {
  QDeadlineTimer deadline(kHangMs);
  for (;;) {
    const bool geeindigd = p.state() == QProcess::NotRunning;
    while (p.canReadLine()) {
      const QString regel = QString::fromUtf8(p.readLine()).chopped(1);
      boxen.append(regel);
      if (regel.startsWith(kGeenMailTxt))
        return true;
    }
    if (geeindigd || deadline.hasExpired())
      return false;
    p.waitForReadyRead(50);
  }
}

// A start that did not run has ended as it should.
bool geeindigd(const Proces &p) {
  return p.state() == QProcess::NotRunning && p.exitStatus() == QProcess::NormalExit &&
         p.exitCode() == 0;
}

const QString kInGebruikNl = QStringLiteral(
    "0\tZemlo\tZemlo werkt al met de map %.|Gebruik het Zemlo venster dat al open is; deze "
    "tweede Zemlo wordt gesloten.");
const QString kInGebruikEn = QStringLiteral(
    "0\tZemlo\tZemlo is already working with the folder %.|Use the Zemlo window that is open "
    "already; this second Zemlo will be closed.");

// What stands where the lock file goes, for the table of locks.
enum class Slot { Bestand, Map, MapMetBestand, Link, HardeLink, Pijp };

// A lock that a Zemlo of another computer wrote.
QByteArray vreemdSlot(const QByteArray &computer, const QByteArray &machine) {
  return "4242\nzemlo\n" + computer + '\n' + machine + "\n6f0e1c5a-3b7d-4f59-a2c4-7d1e2b9c8a01\n";
}

} // namespace

Q_DECLARE_METATYPE(Slot)

class TestFolderLock : public QObject {
  Q_OBJECT
private slots:
  // A second start on a folder that a running Zemlo holds says so in the
  // folder's language and ends, touching nothing, also when it cannot read
  // the lock file or make one (another user's Zemlo, a folder read-only at
  // its top); once the first is killed, its lock left behind, the next start
  // runs and empties the lock file at its end. The running Zemlo names
  // itself in the lock file, readable for every account whatever its umask.
  void oneZemloAFolder_data() {
    QTest::addColumn<QByteArray>("taal");
    QTest::addColumn<QString>("melding");
    QTest::newRow("Dutch") << QByteArray("10\r\n") << kInGebruikNl;
    QTest::newRow("English") << QByteArray("11\r\n") << kInGebruikEn;
  }
  void oneZemloAFolder() {
    QFETCH(QByteArray, taal);
    QFETCH(QString, melding);
    Map map;
    QVERIFY(map.klaar());
    map.schrijf("taal.txt", taal);
    map.schrijf("namen/Club.txt", "Nr.|Dhr / Mevr|Voornaam|Achternaam|E-mailadres\r\n");
    map.schrijf("standaard.ini", "[Standaard]\r\nprovider=1\r\n");
    melding.replace(u'%', map.path());

    // The program itself, waiting at its first box (there is no MAIL.TXT),
    // started by a user whose files only he may read.
    Proces eerste;
    eerste.setWorkingDirectory(map.path());
    const mode_t umask = ::umask(077);
    eerste.start(map.path("zemlo"), {});
    ::umask(umask);
    QVERIFY(eerste.waitForStarted(kHangMs));
    QVERIFY(wachtOpHouder(map));
    QVERIFY(eerste.state() == QProcess::Running);
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(slotPad(map)).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0644));
    QCOMPARE(map.lees(QLatin1String(BAS_Zemlo::kSlotBestand)),
             QByteArray::number(eerste.processId()) + "\nzemlo\n" +
                 QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
                 QSysInfo::bootUniqueId() + '\n');
    // However old its lock, a running Zemlo keeps its folder.
    QVERIFY(zetTijd(slotPad(map), QDateTime::currentDateTime().addSecs(-3600)));
    const QStringList voor = inhoud(map.path());

    for (const QStringList &args :
         {QStringList{QStringLiteral("--quit")},
          QStringList{QStringLiteral("--quit"), QStringLiteral("--onleesbaar"), slotPad(map)},
          QStringList{QStringLiteral("--quit"), QStringLiteral("--alleenlezen"), map.path()}}) {
      Proces tweede;
      QStringList boxen;
      QVERIFY(draai(tweede, map, args, boxen));
      QCOMPARE(tweede.exitCode(), 0);
      QCOMPARE(boxen, QStringList{melding});
      QCOMPARE(inhoud(map.path()), voor);
      QVERIFY(eerste.state() == QProcess::Running);
    }

    // Killed, the first leaves its lock behind.
    eerste.kill();
    QVERIFY(eerste.waitForFinished(kHangMs));
    QVERIFY(QFileInfo(slotPad(map)).size() > 0);
    Proces derde;
    QStringList boxen;
    QVERIFY(draai(derde, map, {QStringLiteral("--quit")}, boxen));
    QCOMPARE(derde.exitCode(), 0);
    QCOMPARE(boxen.size(), 1); // no MAIL.TXT, and nothing else
    QVERIFY(boxen[0].startsWith(kGeenMailTxt));
    QVERIFY(QFileInfo(map.path("invoer")).isDir()); // it went through its start
    QVERIFY(slotLeeg(map));
    QCOMPARE(map.lees("standaard.ini"), QByteArray("[Standaard]\r\nprovider=1\r\n"));
  }

  // A folder read-only at its top takes no lock file, yet the Zemlo that
  // runs on it holds it: a second start is refused whether or not it could
  // make the lock file, and makes none.
  void aFolderReadOnlyAtItsTop() {
    Map map;
    QVERIFY(map.klaar());
    map.schrijf("taal.txt", "11\r\n");
    Proces eerste;
    eerste.setWorkingDirectory(map.path());
    eerste.start(map.path("zemlo_proef"), {QStringLiteral("--alleenlezen"), map.path()});
    QStringList boxen;
    QVERIFY(draaitNaStart(eerste, boxen));
    QVERIFY(wachtOp(map.path("invoer"))); // the last folder its start makes
    QVERIFY(!QFileInfo::exists(slotPad(map)));
    const QStringList voor = inhoud(map.path());
    for (const QStringList &args :
         {QStringList{QStringLiteral("--quit"), QStringLiteral("--alleenlezen"), map.path()},
          QStringList{QStringLiteral("--quit")}}) {
      Proces tweede;
      QVERIFY(draai(tweede, map, args, boxen));
      QCOMPARE(tweede.exitCode(), 0);
      QCOMPARE(boxen, QStringList{QString(kInGebruikEn).replace(u'%', map.path())});
      QCOMPARE(inhoud(map.path()), voor);
      QVERIFY(eerste.state() == QProcess::Running);
    }
  }

  // A lock file that no process holds blocks the folder only when it names
  // another computer. What it holds otherwise (nothing, garbage, a copy of
  // this computer that ended) counts for nothing, and an empty folder in its
  // place is removed. Another computer's lock is taken over only when the
  // director says so, and No ends without touching a file; what is no lock
  // file to use (a folder with a file, a link, a hard link, a pipe, a file
  // that cannot be read) is named, and nothing is touched.
  void aLockNoZemloHere_data() {
    QTest::addColumn<QByteArray>("taal");
    QTest::addColumn<Slot>("slot");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("onleesbaar");
    QTest::addColumn<int>("ja");
    QTest::addColumn<QStringList>("vragen"); // the boxes before it runs or ends
    QTest::addColumn<bool>("draait");
    QTest::addColumn<int>("exitCode");

    const QString vraagNl =
        QStringLiteral("1\tZemlo\tZemlo op de computer ~ werkt sinds 05-03-2024 14:30 met deze "
                       "map.|Als daar geen Zemlo met deze map meer open is, kan deze Zemlo de map "
                       "overnemen.|Wilt u de map overnemen?");
    const QString vraagEn = QStringLiteral(
        "1\tZemlo\tZemlo on the computer ~ has been working with this folder since 2024-03-05 "
        "14:30.|If no Zemlo is open with this folder there any more, this Zemlo can take the "
        "folder over.|Do you want to take the folder over?");
    const QString geenSlotNl = QStringLiteral(
        "2\tZemlo\tWat er staat op @ is geen vergrendelbestand dat Zemlo kan gebruiken; zolang "
        "het er staat, kan Zemlo niet met deze map werken.|Verplaats het uit de map en start Zemlo "
        "daarna opnieuw.");
    const QString geenSlotEn = QStringLiteral(
        "2\tZemlo\tWhat stands at @ is not a lock file Zemlo can use; while it is there, Zemlo "
        "cannot work with this folder.|Move it out of the folder, then start Zemlo again.");
    const QByteArray nl = "10\r\n";
    const QByteArray en = "11\r\n";
    const QByteArray anderMachine = "0123456789abcdef0123456789abcdef";
    const QByteArray clubpc = vreemdSlot("clubpc", anderMachine);

    QTest::newRow("empty file") << nl << Slot::Bestand << QByteArray() << false << 0
                                << QStringList() << true << 0;
    QTest::newRow("garbled file") << nl << Slot::Bestand << QByteArray("\x01\xff zemlo\r\n\0x")
                                  << false << 0 << QStringList() << true << 0;
    QTest::newRow("no process id") << en << Slot::Bestand << QByteArray("-7\nzemlo\nclubpc\n")
                                   << false << 0 << QStringList() << true << 0;
    // Its process id may be any process's by now.
    QTest::newRow("left by a Zemlo of this computer")
        << nl << Slot::Bestand
        << QByteArray::number(QCoreApplication::applicationPid()) + "\nzemlo\n" +
               QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
               QSysInfo::bootUniqueId() + '\n'
        << false << 0 << QStringList() << true << 0;
    QTest::newRow("unreadable lock of another computer")
        << nl << Slot::Bestand << clubpc << true << 0 << QStringList{geenSlotNl} << false << 1;
    QTest::newRow("unreadable empty file") << en << Slot::Bestand << QByteArray() << true << 0
                                           << QStringList{geenSlotEn} << false << 1;
    QTest::newRow("empty folder") << nl << Slot::Map << QByteArray() << false << 0 << QStringList()
                                  << true << 0;
    QTest::newRow("folder with a file, Dutch") << nl << Slot::MapMetBestand << QByteArray() << false
                                               << 0 << QStringList{geenSlotNl} << false << 1;
    QTest::newRow("folder with a file, English")
        << en << Slot::MapMetBestand << QByteArray() << false << 0 << QStringList{geenSlotEn}
        << false << 1;
    QTest::newRow("link") << nl << Slot::Link << QByteArray() << false << 0
                          << QStringList{geenSlotNl} << false << 1;
    QTest::newRow("hard link") << en << Slot::HardeLink << QByteArray() << false << 0
                               << QStringList{geenSlotEn} << false << 1;
    QTest::newRow("pipe") << en << Slot::Pijp << QByteArray() << false << 0
                          << QStringList{geenSlotEn} << false << 1;
    QTest::newRow("another computer, No, Dutch")
        << nl << Slot::Bestand << clubpc << false << 0
        << QStringList{QString(vraagNl).replace(u'~', QStringLiteral("clubpc"))} << false << 0;
    QTest::newRow("another computer, No, English")
        << en << Slot::Bestand << clubpc << false << 0
        << QStringList{QString(vraagEn).replace(u'~', QStringLiteral("clubpc"))} << false << 0;
    // A "#" in the computer's name is part of the name, not the time.
    QTest::newRow("another computer whose name holds a #")
        << nl << Slot::Bestand << vreemdSlot("club#2", anderMachine) << false << 0
        << QStringList{QString(vraagNl).replace(u'~', QStringLiteral("club#2"))} << false << 0;
    QTest::newRow("another computer, Yes")
        << en << Slot::Bestand << clubpc << false << 1
        << QStringList{QString(vraagEn).replace(u'~', QStringLiteral("clubpc"))} << true << 0;
    QTest::newRow("another computer, written before machine ids, Yes")
        << nl << Slot::Bestand << QByteArray("4242\nzemlo\nthuis\n") << false << 1
        << QStringList{QString(vraagNl).replace(u'~', QStringLiteral("thuis"))} << true << 0;
    // Two computers may bear one name; their machine ids tell them apart.
    if (!QSysInfo::machineUniqueId().isEmpty())
      QTest::newRow("another computer of this computer's name, No")
          << en << Slot::Bestand << vreemdSlot(QSysInfo::machineHostName().toUtf8(), anderMachine)
          << false << 0 << QStringList{QString(vraagEn).replace(u'~', QSysInfo::machineHostName())}
          << false << 0;
  }
  void aLockNoZemloHere() {
    QFETCH(QByteArray, taal);
    QFETCH(Slot, slot);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, onleesbaar);
    QFETCH(int, ja);
    QFETCH(QStringList, vragen);
    QFETCH(bool, draait);
    QFETCH(int, exitCode);
    Map map;
    QVERIFY(map.klaar());
    map.schrijf("taal.txt", taal);
    map.schrijf("standaard.ini", "[Standaard]\r\nprovider=1\r\n");
    map.schrijf("doel.txt", "Niet weggooien\r\n");
    const QString pad = slotPad(map);
    switch (slot) {
    case Slot::Bestand:
      map.schrijf(QLatin1String(BAS_Zemlo::kSlotBestand), bytes);
      QVERIFY(zetTijd(pad, QDateTime(QDate(2024, 3, 5), QTime(14, 30, 12))));
      break;
    case Slot::Map:
      QVERIFY(QDir().mkdir(pad));
      break;
    case Slot::MapMetBestand:
      QVERIFY(QDir().mkdir(pad));
      map.schrijf(QLatin1String(BAS_Zemlo::kSlotBestand) + QStringLiteral("/notities.txt"),
                  "Niet weggooien\r\n");
      break;
    case Slot::Link:
      QVERIFY(QFile::link(map.path("doel.txt"), pad));
      break;
    case Slot::HardeLink:
      QCOMPARE(::link(QFile::encodeName(map.path("doel.txt")).constData(),
                      QFile::encodeName(pad).constData()),
               0);
      break;
    case Slot::Pijp:
      QCOMPARE(::mkfifo(QFile::encodeName(pad).constData(), 0644), 0);
      break;
    }
    const QStringList voor = inhoud(map.path());

    Proces zemlo;
    QStringList boxen;
    QStringList args{QStringLiteral("--quit"), QStringLiteral("--yes"), QString::number(ja)};
    if (onleesbaar)
      args << QStringLiteral("--onleesbaar") << pad;
    QVERIFY(draai(zemlo, map, args, boxen));
    QCOMPARE(zemlo.exitCode(), exitCode);
    for (QString &vraag : vragen)
      vraag.replace(u'@', pad).replace(u'%', map.path());
    if (draait) {
      // Its own start runs to the end: the box of the missing MAIL.TXT, its
      // folders made, its lock file emptied as it ends.
      QCOMPARE(boxen.size(), vragen.size() + 1);
      QVERIFY(boxen.takeLast().startsWith(kGeenMailTxt));
      QCOMPARE(boxen, vragen);
      QVERIFY(QFileInfo(map.path("invoer")).isDir());
      QVERIFY(slotLeeg(map));
      QCOMPARE(map.lees("standaard.ini"), QByteArray("[Standaard]\r\nprovider=1\r\n"));
    } else {
      QCOMPARE(boxen, vragen);
      QCOMPARE(inhoud(map.path()), voor);
    }
  }
};

// Two starts that race for one folder.
class TestFolderLockRace : public QObject {
  Q_OBJECT
private slots:
  // Two starts released at one instant, again and again, on a new folder and
  // on one whose Zemlo was killed: one runs, the other says that a Zemlo works
  // with the folder and ends.
  void startsAtOneInstant() {
    Map map;
    QVERIFY(map.klaar());
    map.schrijf("taal.txt", "10\r\n");
    const QString melding = QString(kInGebruikNl).replace(u'%', map.path());
    QElapsedTimer klok;
    klok.start();
    for (int ronde = 0; ronde < 10 || (ronde < 200 && klok.elapsed() < 4000); ++ronde) {
      if (ronde % 2 == 0)
        QVERIFY(!QFileInfo::exists(slotPad(map)) || QFile::remove(slotPad(map)));
      Proces starts[2];
      for (Proces &p : starts)
        QVERIFY(houdTegen(p, map, map.path("zemlo_proef"), {QStringLiteral("--wacht")}));
      for (Proces &p : starts)
        p.write("\n");
      for (Proces &p : starts)
        QVERIFY(p.waitForBytesWritten(kHangMs));
      QStringList boxen[2];
      const bool draait[2] = {draaitNaStart(starts[0], boxen[0]),
                              draaitNaStart(starts[1], boxen[1])};
      QVERIFY2(draait[0] != draait[1], qPrintable(QStringLiteral("round %1: %2 of the two run")
                                                      .arg(ronde)
                                                      .arg(int(draait[0]) + int(draait[1]))));
      const int geweigerd = draait[0] ? 1 : 0;
      QVERIFY(geeindigd(starts[geweigerd]));
      QCOMPARE(boxen[geweigerd], QStringList{melding});
    }
  }

  // A start held up in its lock calls, once it has opened the lock file (as
  // on a loaded computer or a network folder), while another start is
  // released: only one of them runs. The slowed one ends by itself when it
  // runs, since ending strace would leave it running.
  void aStartSlowedInItsLock() {
    QProcess probeer;
    probeer.start(QStringLiteral("strace"),
                  {QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("/bin/true")});
    if (!probeer.waitForStarted(kHangMs))
      QFAIL("strace is not installed (scripts/install-deps installs it)");
    QVERIFY(probeer.waitForFinished(kHangMs));
    if (probeer.exitStatus() != QProcess::NormalExit || probeer.exitCode() != 0)
      QSKIP(qPrintable(QStringLiteral("strace cannot trace here: ") +
                       QString::fromLocal8Bit(probeer.readAllStandardError()).trimmed()));

    Map map;
    QVERIFY(map.klaar());
    map.schrijf("taal.txt", "11\r\n");
    Proces vlot;
    QVERIFY(houdTegen(vlot, map, map.path("zemlo_proef"), {QStringLiteral("--wacht")}));
    // Every lock call of this start waits a second before it is made.
    Proces traag;
    traag.setWorkingDirectory(map.path());
    traag.start(QStringLiteral("strace"),
                {QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-e"),
                 QStringLiteral("trace=flock"), QStringLiteral("-e"),
                 QStringLiteral("inject=flock:delay_enter=1000000"), map.path("zemlo_proef"),
                 QStringLiteral("--quit")});
    // It has made the lock file and waits in its lock call.
    QVERIFY(wachtOp(slotPad(map)));
    vlot.write("\n");
    QVERIFY(vlot.waitForBytesWritten(kHangMs));

    QStringList boxenVlot;
    QStringList boxenTraag;
    const bool vlotDraait = draaitNaStart(vlot, boxenVlot);
    const bool traagDraait = draaitNaStart(traag, boxenTraag);
    QVERIFY2(vlotDraait != traagDraait, vlotDraait ? "both run" : "neither runs");
    QVERIFY(geeindigd(vlotDraait ? traag : vlot));
    QCOMPARE(vlotDraait ? boxenTraag : boxenVlot,
             QStringList{QString(kInGebruikEn).replace(u'%', map.path())});
  }
};

#include "folderlock_test.moc"
ZEMLO_TEST_CLASS(TestFolderLock)
ZEMLO_TEST_CLASS(TestFolderLockRace)
