#include "platform/lockfile.h"

#include "platform/files.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Opens the file without following a link and without waiting on a pipe or
// a device; -1 with errno set when it cannot be opened. A file the stand-in
// refuses to read cannot be opened at all, as one without permission, and
// one the stand-in's read-only folder lacks cannot be made.
int openLock(const QString &path, const QByteArray &name, int flags) {
  struct stat st {};
  const bool exists = ::lstat(name.constData(), &st) == 0;
  if ((readingRefused(path) && exists) || ((flags & O_CREAT) && makingRefused(path) && !exists)) {
    errno = EACCES;
    return -1;
  }
  return ::open(name.constData(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0666);
}

} // namespace

LockFile::LockFile(QString path) : m_path(std::move(path)) {}

LockFile::~LockFile() { release(); }

void LockFile::release() {
  if (m_fd >= 0)
    ::close(m_fd);
  if (m_folderFd >= 0)
    ::close(m_folderFd);
  m_fd = -1;
  m_folderFd = -1;
}

LockFile::State LockFile::take() {
  release();
  const QByteArray name = QFile::encodeName(m_path);
  // The folder's lock comes first: whoever holds it holds the folder, with or
  // without a file. A folder that cannot be opened, or a file system that
  // keeps no such locks, leaves the file's lock alone to tell.
  const QByteArray folder = QFile::encodeName(QFileInfo(m_path).path());
  m_folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (m_folderFd >= 0 && ::flock(m_folderFd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    release();
    return State::HeldElsewhere;
  }
  // Twice at most: once more after an empty folder in the lock's place is
  // removed.
  for (int round = 0; round < 2; ++round) {
    bool made = true;
    int fd = openLock(m_path, name, O_RDWR | O_CREAT);
    if (fd < 0 && errno != EISDIR && errno != ELOOP && errno != ENXIO) {
      // Not to be written or made: a file that reads is locked as it is.
      made = false;
      fd = openLock(m_path, name, O_RDONLY);
      if (fd < 0 && errno == ENOENT)
        return State::NoLock;
    }
    if (fd < 0) {
      // rmdir removes nothing but an empty folder, so never a lock file that
      // another start has just made in its place.
      if (errno == EISDIR && (::rmdir(name.constData()) == 0 || errno == ENOENT))
        continue;
      // A file that cannot be opened while no Zemlo holds the folder is no
      // sign of one that runs: a running one leaves its file readable.
      release();
      return State::Unusable;
    }
    struct stat st {};
    // A second link makes the file another's as well, which writing and
    // emptying it would change.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink > 1) {
      ::close(fd);
      release();
      return State::Unusable;
    }
    // Readable for every account, so that another user of the folder can
    // open it once this process has ended, whatever this user's umask.
    if (made && st.st_uid == ::geteuid() && (st.st_mode & 07777) != 0644)
      ::fchmod(fd, 0644);
    // A file system that keeps no such locks has no holder to find: the
    // file is used as it is.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      ::close(fd);
      release();
      return State::HeldElsewhere;
    }
    m_fd = fd;
    return State::Held;
  }
  release();
  return State::Unusable;
}

QByteArray LockFile::contents() const {
  if (m_fd < 0)
    return {};
  QByteArray bytes(4096, '\0');
  const ssize_t n = ::pread(m_fd, bytes.data(), bytes.size(), 0);
  bytes.resize(n > 0 ? n : 0);
  return bytes;
}

QDateTime LockFile::lastWritten() const {
  struct stat st {};
  if (m_fd < 0 || ::fstat(m_fd, &st) != 0)
    return {};
  return QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 +
                                        st.st_mtim.tv_nsec / 1000000);
}

bool LockFile::write(const QByteArray &bytes) {
  if (m_fd < 0)
    return false;
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(m_fd, bytes.constData() + done, bytes.size() - done, done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    done += n;
  }
  return ::ftruncate(m_fd, bytes.size()) == 0;
}

} // namespace platform
