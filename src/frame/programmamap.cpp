#include "frame/programmamap.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSysInfo>

#include <optional>

namespace BAS_Zemlo {

namespace {

// What a lock file says of its holder, line by line: the process id, the
// program's file name, the computer's host name, its machine id and the id of
// the computer's current boot (the last two may be missing).
struct Houder {
  qint64 pid = 0;
  QString computer;
  QByteArray machine;
};

// Nothing when the file names no holder: empty, or a first line that is no
// process id.
std::optional<Houder> LeesHouder(const QByteArray &inhoud) {
  QList<QByteArray> regels = inhoud.split('\n');
  for (QByteArray &regel : regels)
    if (regel.endsWith('\r'))
      regel.chop(1);
  bool ok = false;
  Houder houder;
  houder.pid = regels.value(0).toLongLong(&ok);
  if (!ok || houder.pid <= 0)
    return std::nullopt;
  houder.computer = QString::fromUtf8(regels.value(2));
  houder.machine = regels.value(3);
  return houder;
}

// Told apart by the machine id where both are known, else by the host name
// (a lock without one is of this computer).
bool VanDezeComputer(const Houder &houder) {
  const QByteArray machine = QSysInfo::machineUniqueId();
  if (!houder.machine.isEmpty() && !machine.isEmpty())
    return houder.machine == machine;
  return houder.computer.isEmpty() || houder.computer == QSysInfo::machineHostName();
}

// This copy, in the lines a lock file names its holder with.
QByteArray DezeHouder() {
  return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
         QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n' +
         QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
         QSysInfo::bootUniqueId() + '\n';
}

} // namespace

ProgrammaMapSlot::ProgrammaMapSlot(const QString &programmaMap)
    : m_lock(programmaMap + u'/' + QLatin1String(kSlotBestand)) {}

ProgrammaMapSlot::~ProgrammaMapSlot() {
  if (m_eigen)
    m_lock.write({});
}

ProgrammaMapSlot::Uitkomst ProgrammaMapSlot::neem() {
  switch (m_lock.take()) {
  case platform::LockFile::State::Held:
    break;
  case platform::LockFile::State::NoLock:
    return Uitkomst::Genomen;
  case platform::LockFile::State::HeldElsewhere:
    return Uitkomst::InGebruik;
  case platform::LockFile::State::Unusable:
    return Uitkomst::Onbruikbaar;
  }
  // No other process holds it: only another computer's name in it keeps
  // the folder from this copy.
  const std::optional<Houder> houder = LeesHouder(m_lock.contents());
  if (houder && !VanDezeComputer(*houder)) {
    m_computer = houder->computer;
    m_sinds = m_lock.lastWritten();
    return Uitkomst::AndereComputer;
  }
  return neemOver();
}

ProgrammaMapSlot::Uitkomst ProgrammaMapSlot::neemOver() {
  // A file that cannot be written still holds the lock.
  m_eigen = m_lock.write(DezeHouder());
  return Uitkomst::Genomen;
}

} // namespace BAS_Zemlo
