/*
 * Opens files for reading and removes them, refusing any path named in lists that can be set while
 * the program runs. Each list is a function-local static, empty at start, and holds absolute
 * paths. A relative and an absolute spelling of one file therefore match.
 */
#include "platform/files.h"

#include <QFile>
#include <QFileInfo>

namespace platform {

namespace {

QStringList &onleesbaar() {
  static QStringList paths;
  return paths;
}

QStringList &onwisbaar() {
  static QStringList paths;
  return paths;
}

QStringList &alleenLezen() {
  static QStringList folders;
  return folders;
}

QString absolute(const QString &path) { return QFileInfo(path).absoluteFilePath(); }

bool staatIn(const QStringList &paths, const QString &path) {
  // An empty list answers at once, before the path is made absolute.
  return !paths.isEmpty() && paths.contains(absolute(path));
}

QStringList absolutes(const QStringList &paths) {
  QStringList out;
  for (const QString &path : paths)
    out.append(absolute(path));
  return out;
}

} // namespace

bool openForReading(QFile &file) {
  if (file.fileName().isEmpty() || staatIn(onleesbaar(), file.fileName()))
    return false;
  return file.open(QIODevice::ReadOnly);
}

bool isUnreadable(const QString &path) {
  if (path.isEmpty())
    return false;
  const QFileInfo info(path);
  // A dangling link counts as present: opening it fails, so it is reported unreadable.
  if (!info.exists() && !info.isSymLink())
    return false;
  QFile file(path);
  return !openForReading(file);
}

bool removeFile(const QString &path) {
  if (path.isEmpty())
    return true;
  const QFileInfo info(path);
  // A dangling link is still removed rather than reported as gone.
  if (!info.exists() && !info.isSymLink())
    return true;
  if (staatIn(onwisbaar(), path))
    return false;
  return QFile::remove(path);
}

void setUnreadableFiles(const QStringList &paths) { onleesbaar() = absolutes(paths); }

void setUndeletableFiles(const QStringList &paths) { onwisbaar() = absolutes(paths); }

bool readingRefused(const QString &path) { return staatIn(onleesbaar(), path); }

void setReadOnlyFolders(const QStringList &folders) { alleenLezen() = absolutes(folders); }

bool makingRefused(const QString &path) {
  // The folder is taken from the absolute path, so a bare file name is checked against the current
  // folder.
  return staatIn(alleenLezen(), QFileInfo(absolute(path)).path());
}

} // namespace platform
