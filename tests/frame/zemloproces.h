#pragma once
// The program run as a process of its own, in a program folder of its own.
#include "frame/programmamap.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

namespace proef {

// Only a process that hangs runs this long.
inline constexpr int kHangMs = 60000;

// The first box of a start that runs: there is no MAIL.TXT.
inline const QString kGeenMailTxt = QStringLiteral("2\tfrmZemlo01\t");

// What a folder holds: every entry with its size, time and contents.
inline QStringList inhoud(const QString &folder) {
  QStringList lijst;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo info(it.next());
    QString regel = QDir(folder).relativeFilePath(info.filePath()) + u' ' +
                    QString::number(info.size()) + u' ' +
                    info.lastModified().toString(Qt::ISODateWithMs);
    if (info.isFile()) {
      QFile f(info.filePath());
      if (f.open(QIODevice::ReadOnly))
        regel +=
            u' ' + QString::fromLatin1(
                       QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex());
    }
    lijst.append(regel);
  }
  lijst.sort();
  return lijst;
}

// A program folder with copies of the program and of its test form.
struct Map {
  QTemporaryDir dir;
  QString path(const QString &relative = QString()) const {
    return relative.isEmpty() ? dir.path() : dir.path() + u'/' + relative;
  }
  bool klaar() {
    return dir.isValid() && zet(QStringLiteral(ZEMLO_PROGRAMMA), path("zemlo")) &&
           zet(QStringLiteral(ZEMLO_PROEF), path("zemlo_proef"));
  }
  // A hard link where the file system allows one (the programs are large),
  // else a copy.
  static bool zet(const QString &program, const QString &doel) {
    return ::link(QFile::encodeName(program).constData(), QFile::encodeName(doel).constData()) ==
               0 ||
           QFile::copy(program, doel);
  }
  void schrijf(const QString &relative, const QByteArray &bytes) const {
    QDir().mkpath(QFileInfo(path(relative)).absolutePath());
    QFile f(path(relative));
    if (f.open(QIODevice::WriteOnly))
      f.write(bytes);
  }
  QByteArray lees(const QString &relative) const {
    QFile f(path(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

// A process that is ended when the test ends, however it ends.
struct Proces : QProcess {
  ~Proces() override {
    if (state() != QProcess::NotRunning) {
      kill();
      waitForFinished(kHangMs);
    }
  }
};

// Runs the test form of the program in the folder to its end; its boxes,
// one a line. Empty with a failure when it does not end.
inline bool draai(Proces &p, const Map &map, const QStringList &args, QStringList &boxen) {
  p.setWorkingDirectory(map.path());
  p.start(map.path("zemlo_proef"), args);
  if (!p.waitForFinished(kHangMs))
    return false;
  boxen = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  return p.exitStatus() == QProcess::NormalExit;
}

inline bool wachtOp(const QString &path) {
  QDeadlineTimer deadline(kHangMs);
  while (!QFileInfo::exists(path) && !deadline.hasExpired())
    QThread::msleep(20);
  return QFileInfo::exists(path);
}

// The lock file as a clean end leaves it: still there, and empty.
inline bool slotLeeg(const Map &map) {
  const QFileInfo info(map.path(QLatin1String(BAS_Zemlo::kSlotBestand)));
  return info.isFile() && info.size() == 0;
}

// Sets the time a file or folder was last written.
inline bool zetTijd(const QString &path, const QDateTime &tijd) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) && f.setFileTime(tijd, QFileDevice::FileModificationTime);
}

} // namespace proef
