#include "platform/lockfile.h"

#include "platform/files.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Opens the file without following a link and without waiting on a pipe or
// a device; -1 with errno set when it cannot be opened. A file the stand-in
// refuses to read cannot be opened at all, as one without permission.
int openLock(const QString &path, const QByteArray &name, int flags) {
  struct stat st {};
  if (readingRefused(path) && ::lstat(name.constData(), &st) == 0) {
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
  m_fd = -1;
}

LockFile::State LockFile::take() {
  release();
  const QByteArray name = QFile::encodeName(m_path);
  // Twice at most: once more after an empty folder in the lock's place is
  // removed.
  for (int round = 0; round < 2; ++round) {
    int fd = openLock(m_path, name, O_RDWR | O_CREAT);
    if (fd < 0 && errno != EISDIR && errno != ELOOP && errno != ENXIO) {
      // Not to be written or made: a file that reads is locked as it is.
      fd = openLock(m_path, name, O_RDONLY);
      if (fd < 0 && errno == ENOENT)
        return State::NoLock;
      // A file of another user, say, whose Zemlo may be running.
      if (fd < 0 && (errno == EACCES || errno == EPERM))
        return State::HeldElsewhere;
    }
    if (fd < 0) {
      // rmdir removes nothing but an empty folder, so never a lock file that
      // another start has just made in its place.
      if (errno == EISDIR && (::rmdir(name.constData()) == 0 || errno == ENOENT))
        continue;
      return State::NoFile;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      return State::NoFile;
    }
    // A file system that keeps no such locks has no holder to find: the
    // file is used as it is.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      ::close(fd);
      return State::HeldElsewhere;
    }
    m_fd = fd;
    return State::Held;
  }
  return State::NoFile;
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
