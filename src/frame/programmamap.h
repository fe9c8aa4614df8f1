#pragma once
// One Zemlo a program folder: two copies on one folder would each write back
// what they read, and the one that closes last would undo the other's work.
#include "platform/lockfile.h"

#include <QDateTime>
#include <QString>

namespace BAS_Zemlo {

// The lock of a program folder, held while the program runs: the system's
// lock on the folder itself and on its lock file, so a copy of this computer
// that crashed or was killed leaves none behind. The file names the copy that
// holds it, for a Zemlo of another computer that shares the folder and cannot
// see that lock; at a clean end it is emptied, and it stays in the folder.
class ProgrammaMapSlot {
public:
  enum class Uitkomst {
    Genomen,        // this copy may run
    InGebruik,      // a Zemlo of this computer works with the folder
    AndereComputer, // the lock names another computer: computer() and sinds()
    Onbruikbaar     // what stands in the lock's place is no lock file to use
  };

  explicit ProgrammaMapSlot(const QString &programmaMap);
  // Empties the file when this copy wrote its name in it.
  ~ProgrammaMapSlot();
  ProgrammaMapSlot(const ProgrammaMapSlot &) = delete;
  ProgrammaMapSlot &operator=(const ProgrammaMapSlot &) = delete;

  // Genomen when no other process holds the lock and the file names no
  // other computer (it may be empty, garbled, or left by a copy of this
  // computer), and when the folder takes no lock file at all (a folder
  // read-only at its top, a full disk), the folder's own lock then held
  // alone. InGebruik when another process holds the folder or the file.
  // Onbruikbaar, nothing written, when what stands there is no file, is a
  // file of more than one link, or cannot be opened while the folder is
  // free. A file that names another computer is not changed:
  // AndereComputer, the lock held until neemOver() or the end.
  Uitkomst neem();
  // After AndereComputer: the folder is taken over, the director knowing
  // that no Zemlo works with it there any more.
  Uitkomst neemOver();

  // After AndereComputer: the name of the computer the lock names, and the
  // time its lock file was written.
  QString computer() const { return m_computer; }
  QDateTime sinds() const { return m_sinds; }
  // The full path of the lock file.
  QString bestand() const { return m_lock.path(); }

private:
  platform::LockFile m_lock;
  bool m_eigen = false; // the file names this copy
  QString m_computer;
  QDateTime m_sinds;
};

// The name of the lock file in the program folder.
inline constexpr char kSlotBestand[] = "zemlo.lock";

} // namespace BAS_Zemlo
