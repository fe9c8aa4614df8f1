#pragma once
// A lock file that the system holds for the process that took it.
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace platform {

// The lock is the system's (flock), first on the folder the file stands in
// and then on the open file: held for as long as both stay open, and let go
// by the system when the process ends, however it ends, so that no lock of
// this computer is ever left behind. The folder's lock keeps out a second
// holder also where the file cannot be made (a folder read-only at its top)
// or opened. The file is never removed or replaced: every start opens the
// same file, and a start that finds it there cannot take it from one that has
// only just made it. What the file holds is for the caller (other computers
// that share the folder cannot see the system's lock).
class LockFile {
public:
  enum class State {
    Held,          // this process holds the lock
    NoLock,        // no lock file can be made there (a read-only folder, a full
                   // disk): this process holds the folder's lock alone
    HeldElsewhere, // another process holds the folder's lock or the file's
    Unusable       // what stands there is no lock file to use: a link (also a
                   // hard one), a pipe, a device, a folder, a file that cannot
                   // be opened
  };

  explicit LockFile(QString path);
  // Lets go of the lock; what the file holds stays as it is.
  ~LockFile();
  LockFile(const LockFile &) = delete;
  LockFile &operator=(const LockFile &) = delete;

  // Takes the folder's lock, then opens the file, made when it is missing and
  // readable for every account whatever the umask, and takes its lock, all
  // without waiting. An empty folder in its place is removed first; nothing
  // else is. A file that cannot be written is locked as it reads; one that
  // cannot be read is left alone.
  State take();
  void release();

  // While held: the first bytes the file holds, and when it was last written.
  QByteArray contents() const;
  QDateTime lastWritten() const;
  // While held: the bytes written in place of what the file holds; false
  // when they could not be.
  bool write(const QByteArray &bytes);

  QString path() const { return m_path; }

private:
  QString m_path;
  int m_folderFd = -1;
  int m_fd = -1;
};

} // namespace platform
