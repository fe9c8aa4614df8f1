// A lock file that the system holds: what it takes, what it leaves alone,
// and what it writes.
#include "common/testsupport.h"
#include "platform/files.h"
#include "platform/lockfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using State = platform::LockFile::State;

enum class Staat {
  Niets,
  Bestand,
  LegeMap,
  VolleMap,
  Link,
  LosseLink,
  HardeLink,
  Pijp,
  Socket,
  Onleesbaar
};
Q_DECLARE_METATYPE(Staat)
Q_DECLARE_METATYPE(State)

namespace {

// A Unix socket bound at the path; false when it could not be made.
bool maakSocket(const QString &path) {
  const QByteArray name = QFile::encodeName(path);
  sockaddr_un adres{};
  adres.sun_family = AF_UNIX;
  if (name.size() >= qsizetype(sizeof adres.sun_path))
    return false;
  std::memcpy(adres.sun_path, name.constData(), name.size());
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  const bool ok = s >= 0 && ::bind(s, reinterpret_cast<sockaddr *>(&adres), sizeof adres) == 0;
  if (s >= 0)
    ::close(s);
  return ok;
}

// The file's inode, 0 when nothing stands there.
ino_t inode(const QString &path) {
  struct stat st {};
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

class TestLockFile : public QObject {
  Q_OBJECT
private slots:
  void cleanup() {
    platform::setUnreadableFiles({});
    platform::setReadOnlyFolders({});
  }

  // A missing file is made and an empty folder makes way for it; a file is
  // taken as it is. Nothing else is removed or waited on: a folder with a
  // file, a link, symbolic or hard (its target untouched), a pipe, a socket
  // are no lock file to use, nor is one that cannot be read while no one
  // holds the folder.
  void take_data() {
    QTest::addColumn<Staat>("staat");
    QTest::addColumn<State>("uitkomst");
    QTest::newRow("nothing there") << Staat::Niets << State::Held;
    QTest::newRow("a file") << Staat::Bestand << State::Held;
    QTest::newRow("empty folder") << Staat::LegeMap << State::Held;
    QTest::newRow("folder with a file") << Staat::VolleMap << State::Unusable;
    QTest::newRow("link") << Staat::Link << State::Unusable;
    QTest::newRow("dangling link") << Staat::LosseLink << State::Unusable;
    QTest::newRow("hard link") << Staat::HardeLink << State::Unusable;
    QTest::newRow("pipe") << Staat::Pijp << State::Unusable;
    QTest::newRow("socket") << Staat::Socket << State::Unusable;
    QTest::newRow("unreadable file") << Staat::Onleesbaar << State::Unusable;
  }
  void take() {
    QFETCH(Staat, staat);
    QFETCH(State, uitkomst);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pad = dir.filePath(QStringLiteral("zemlo.lock"));
    const QString doel = dir.filePath(QStringLiteral("doel.txt"));
    {
      QFile f(doel);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("doel\n");
    }
    switch (staat) {
    case Staat::Niets:
      break;
    case Staat::Bestand:
    case Staat::Onleesbaar: {
      QFile f(pad);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("4242\nzemlo\n");
      break;
    }
    case Staat::LegeMap:
      QVERIFY(QDir().mkdir(pad));
      break;
    case Staat::VolleMap:
      QVERIFY(QDir().mkdir(pad));
      QVERIFY(QFile(pad + QStringLiteral("/a.txt")).open(QIODevice::WriteOnly));
      break;
    case Staat::Link:
      QVERIFY(QFile::link(doel, pad));
      break;
    case Staat::LosseLink:
      QVERIFY(QFile::link(dir.filePath(QStringLiteral("weg.txt")), pad));
      break;
    case Staat::HardeLink:
      QCOMPARE(::link(QFile::encodeName(doel).constData(), QFile::encodeName(pad).constData()), 0);
      break;
    case Staat::Pijp:
      QCOMPARE(::mkfifo(QFile::encodeName(pad).constData(), 0644), 0);
      break;
    case Staat::Socket:
      QVERIFY(maakSocket(pad));
      break;
    }
    if (staat == Staat::Onleesbaar)
      platform::setUnreadableFiles({pad});
    struct stat voor {};
    const bool stondEr = ::lstat(QFile::encodeName(pad).constData(), &voor) == 0;

    platform::LockFile lock(pad);
    QCOMPARE(lock.take(), uitkomst);
    struct stat na {};
    QCOMPARE(::lstat(QFile::encodeName(pad).constData(), &na), 0);
    if (uitkomst == State::Held) {
      QVERIFY(S_ISREG(na.st_mode));
      QCOMPARE(lock.contents(), staat == Staat::Bestand ? QByteArray("4242\nzemlo\n") : "");
    } else {
      // Left as it stood.
      QVERIFY(stondEr);
      QCOMPARE(na.st_ino, voor.st_ino);
      QCOMPARE(na.st_mode, voor.st_mode);
      QCOMPARE(na.st_size, voor.st_size);
      QCOMPARE(lock.contents(), QByteArray());
    }
    if (staat == Staat::Bestand)
      QCOMPARE(na.st_ino, voor.st_ino);
    QFile f(doel);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("doel\n"));
  }

  // One holder at a time, each open of the file apart; let go, the next
  // takes it. A folder that takes no file holds no lock.
  void oneHolder() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pad = dir.filePath(QStringLiteral("zemlo.lock"));
    platform::LockFile eerste(pad);
    platform::LockFile tweede(pad);
    QCOMPARE(eerste.take(), State::Held);
    QCOMPARE(tweede.take(), State::HeldElsewhere);
    QVERIFY(!tweede.write("ander\n"));
    eerste.release();
    QCOMPARE(tweede.take(), State::Held);
    QCOMPARE(eerste.take(), State::HeldElsewhere);
    // Its file unreadable to the next, the folder is still held.
    platform::setUnreadableFiles({pad});
    QCOMPARE(eerste.take(), State::HeldElsewhere);

    platform::LockFile nergens(dir.filePath(QStringLiteral("weg/zemlo.lock")));
    QCOMPARE(nergens.take(), State::NoLock);
    QVERIFY(!nergens.write("ik\n"));
  }

  // The folder itself is held, also where no lock file can be made in it:
  // a second holder is kept out whether or not it could make the file, and
  // makes none.
  void folderHeldWithoutAFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pad = dir.filePath(QStringLiteral("zemlo.lock"));
    platform::setReadOnlyFolders({dir.path()});
    platform::LockFile eerste(pad);
    QCOMPARE(eerste.take(), State::NoLock);
    QVERIFY(!QFileInfo::exists(pad));
    platform::LockFile tweede(pad);
    QCOMPARE(tweede.take(), State::HeldElsewhere);
    platform::setReadOnlyFolders({});
    QCOMPARE(tweede.take(), State::HeldElsewhere);
    QVERIFY(!QFileInfo::exists(pad));
    eerste.release();
    QCOMPARE(tweede.take(), State::Held);
    QVERIFY(QFileInfo(pad).isFile());
    QCOMPARE(eerste.take(), State::HeldElsewhere);
  }

  // A program started while the lock is held does not hold it too: once
  // this process lets go, the next start takes it (a setup program that
  // starts Zemlo again, say).
  void notHeldByAProgramStarted() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pad = dir.filePath(QStringLiteral("zemlo.lock"));
    platform::LockFile lock(pad);
    QCOMPARE(lock.take(), State::Held);
    QProcess slaapt;
    slaapt.start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
    QVERIFY(slaapt.waitForStarted());
    lock.release();
    platform::LockFile volgende(pad);
    QCOMPARE(volgende.take(), State::Held);
    slaapt.kill();
    QVERIFY(slaapt.waitForFinished());
  }

  // What is written takes the place of what the file held, in the same
  // file; it stays when the lock is let go.
  void writeInPlace() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pad = dir.filePath(QStringLiteral("zemlo.lock"));
    {
      QFile f(pad);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("4242\nzemlo\nclubpc\nlang en breed\n");
    }
    const ino_t was = inode(pad);
    platform::LockFile lock(pad);
    QCOMPARE(lock.take(), State::Held);
    QVERIFY(lock.write("7\nzemlo\n"));
    QCOMPARE(lock.contents(), QByteArray("7\nzemlo\n"));
    QCOMPARE(lock.lastWritten(), QFileInfo(pad).lastModified());
    lock.release();
    QFile f(pad);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("7\nzemlo\n"));
    QCOMPARE(inode(pad), was);
    QVERIFY(lock.take() == State::Held && lock.write({}));
    QCOMPARE(QFileInfo(pad).size(), 0);
  }
};

#include "lockfile_test.moc"
ZEMLO_TEST_CLASS(TestLockFile)
