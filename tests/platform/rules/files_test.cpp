// Text files, profile files and the number rules.
#include "common/testsupport.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/profile.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cmath>
#include <limits>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Binds a Unix socket at the path: an entry that exists but that no one can
// open for reading, root included (for root, permission bits do not stop a
// read, so a file of mode 000 would not do). Returns the descriptor, or -1.
int bindSocket(const QString &path) {
  // Zero-initialising the address leaves every byte of sun_path at zero, so the copied name is
  // always followed by its terminating NUL.
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray name = QFile::encodeName(path);
  // A name that fills sun_path exactly would leave no room for that NUL, so only names shorter
  // than the field are bound; longer ones give -1 before any descriptor is opened.
  if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path))
    return -1;
  std::copy(name.begin(), name.end(), address.sun_path);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  // A descriptor that opened but could not be bound is closed here, so the caller either owns an
  // open bound socket or has nothing to close; if socket() itself failed, fd is already -1 and is
  // returned as is.
  if (fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  // The caller closes this descriptor once the test no longer needs the entry at the path.
  return fd;
}

} // namespace

// Each slot is a Qt Test case; a slot with a _data twin runs once for every row that the twin
// adds, fetching the columns by name.
class TestFiles : public QObject {
  Q_OBJECT
private slots:
  // The third line is an empty QString, so this also checks that an empty last line is written and
  // read back rather than dropped.
  void linesAreWrittenAnsiWithCrLf() {
    testing::ProgramFolder folder;
    const QString path = folder.path(QStringLiteral("a.txt"));
    QVERIFY(platform::writeTextLines(path, {QStringLiteral("één"), QStringLiteral("€ x"), {}}));
    // Each character is expected as a single byte, and every line, the empty last one too, ends in
    // CR LF.
    QCOMPARE(folder.read(QStringLiteral("a.txt")), QByteArray("\xE9\xE9n\r\n\x80 x\r\n\r\n"));
    QCOMPARE(*platform::readTextLines(path),
             QStringList({QStringLiteral("één"), QStringLiteral("€ x"), QString()}));
  }

  // CR LF, a lone LF and a lone CR each end a line, and CR LF counts as one break, not two.
  void everyLineEndIsAccepted() {
    QCOMPARE(platform::splitLines(QStringLiteral("a\r\nb\nc\rd")),
             QStringList({"a", "b", "c", "d"}));
    // A leading break gives an empty first line, but a trailing break gives no empty line after
    // it: "\r\nx\r\n" splits into "" and "x".
    QCOMPARE(platform::splitLines(QStringLiteral("\r\nx\r\n")), QStringList({"", "x"}));
    // A file that cannot be opened gives an empty optional, not an empty list.
    QVERIFY(!platform::readTextLines(QStringLiteral("/nonexistent/x.txt")));
  }

  // What a name box refuses besides the letters beyond Windows-1252: every
  // control character, named so that it can be seen.
  void charactersThatCannotBeSaved_data() {
    // The text to check for characters that cannot be saved.
    QTest::addColumn<QString>("tekst");
    // The first such character, or an empty string when the text has none.
    QTest::addColumn<QString>("eerste"); // "" : none
    // How that character is shown to the user: a control character by its U+ code, any other
    // character as itself.
    QTest::addColumn<QString>("getoond");
    // Accented letters, the euro sign and the oe ligature all fit in Windows-1252, so nothing is
    // reported for them.
    QTest::newRow("letters of Windows-1252") << QStringLiteral("Zo\u00eb \u20ac\u0153") << ""
                                             << "";
    QTest::newRow("tab") << QStringLiteral("Jan\tPiet") << "\t"
                         << "U+0009";
    QTest::newRow("U+0001") << QStringLiteral("a\u0001") << QStringLiteral("\u0001") << "U+0001";
    QTest::newRow("DEL") << QStringLiteral("a\u007f") << QStringLiteral("\u007f") << "U+007F";
    // A C1 character that a Windows-1252 byte would keep, unseen.
    QTest::newRow("U+0081") << QStringLiteral("a\u0081") << QStringLiteral("\u0081") << "U+0081";
    QTest::newRow("line feed") << QStringLiteral("a\nb") << "\n"
                               << "U+000A";
    // The letter that does not fit comes before the tab, so it is reported first and shown as
    // itself rather than as a code.
    QTest::newRow("beyond Windows-1252")
        << QStringLiteral("\u0141\t") << QStringLiteral("\u0141") << QStringLiteral("\u0141");
    // A character outside the Basic Multilingual Plane is reported whole, both halves of its
    // surrogate pair together, not as one lone surrogate.
    QTest::newRow("a pair of surrogates")
        << QStringLiteral("x\U0001F0A1") << QStringLiteral("\U0001F0A1")
        << QStringLiteral("\U0001F0A1");
  }
  void charactersThatCannotBeSaved() {
    QFETCH(QString, tekst);
    QFETCH(QString, eerste);
    QFETCH(QString, getoond);
    // value_or turns "none found" into the empty string that the eerste column uses for it.
    QCOMPARE(platform::firstUnsavable(tekst).value_or(QString()), eerste);
    if (!eerste.isEmpty())
      QCOMPARE(platform::shownCharacter(eerste), getoond);
    // Added to a text that held it already, it is no new one.
    QCOMPARE(platform::firstUnsavableAdded(tekst, tekst + u'x'), std::nullopt);
    // Against an empty old text every character is new, so the first one added must be the same as
    // firstUnsavable's answer.
    QCOMPARE(platform::firstUnsavableAdded(QString(), tekst).value_or(QString()), eerste);
  }

  void profileRead_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // Three sections in all: [Standaard], [Other], then a second section whose name differs only
    // in case, with comment, blank and key-less lines mixed in.
    const QByteArray ini = "; comment\r\n\r\n[Standaard]\r\nnot a key line\r\n"
                           "provider = 1 \r\nEigen E-mail Adres=jan@club.nl\r\n"
                           "provider=0\r\n[Other]\r\nprovider=7\r\n[standaard]\r\n"
                           "Naam voor e-mail=Jan\r\nprovider=9\r\n";
    // Both the section name and the key are matched without regard to case.
    QTest::newRow("case of section and key") << ini << "STANDAARD"
                                             << "eigen e-mail adres"
                                             << "jan@club.nl";
    // "provider = 1 " comes before the later provider=0 and provider=9, so the first match is
    // returned, with the blanks around both the key and the value trimmed.
    QTest::newRow("first match wins, trimmed") << ini << "Standaard"
                                               << "provider"
                                               << "1";
    // This key appears only in the later [standaard] section, so the search goes on past the first
    // section of that name.
    QTest::newRow("second section of that name") << ini << "Standaard"
                                                 << "naam voor e-mail"
                                                 << "Jan";
    // A key or section that is not found reads as an empty string, just as an empty file does.
    QTest::newRow("missing key") << ini << "Standaard"
                                 << "nothing"
                                 << "";
    QTest::newRow("missing section") << ini << "Nope"
                                     << "provider"
                                     << "";
    QTest::newRow("empty file") << QByteArray() << "Standaard"
                                << "provider"
                                << "";
    // A 300-character value comes back cut to its first 254 characters.
    QTest::newRow("value cut to 254")
        << QByteArray("[S]\r\nk=" + QByteArray(300, 'x') + "\r\n") << "S"
        << "k" << QString(254, u'x');
  }

  void profileRead() {
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    testing::ProgramFolder folder;
    folder.write(QStringLiteral("s.ini"), file);
    // The arguments are section, key and file, in that order.
    QCOMPARE(platform::readProfileString(section, key, folder.path(QStringLiteral("s.ini"))),
             value);
  }

  void profileWriteKeepsOtherLines() {
    testing::ProgramFolder folder;
    const QString path = folder.path(QStringLiteral("s.ini"));
    // A missing file is made.
    platform::writeProfileString(QStringLiteral("Standaard"), QStringLiteral("provider"),
                                 QStringLiteral("1"), path);
    // When the file is missing, it is created holding only the new section header and the key.
    QCOMPARE(folder.read(QStringLiteral("s.ini")), QByteArray("[Standaard]\r\nprovider=1\r\n"));

    folder.write(QStringLiteral("s.ini"), "; keep\r\n[Standaard]\r\nPROVIDER=0\r\nodd line\r\n"
                                          "\r\n[B]\r\nx=1\r\n");
    // The existing PROVIDER=0 line is replaced where it stands, spelled as the key is passed; the
    // header keeps its own case, and the comment and the odd line are left untouched.
    platform::writeProfileString(QStringLiteral("standaard"), QStringLiteral("provider"),
                                 QStringLiteral("1"), path);
    // A key that is new to its section goes after that section's last non-blank line, so the blank
    // line before [B] keeps its place.
    platform::writeProfileString(QStringLiteral("Standaard"), QStringLiteral("Naam voor e-mail"),
                                 QStringLiteral("Jan"), path);
    // A section that is not in the file yet is added at the end.
    platform::writeProfileString(QStringLiteral("C"), QStringLiteral("y"), QStringLiteral("2"),
                                 path);
    QCOMPARE(
        folder.read(QStringLiteral("s.ini")),
        QByteArray("; keep\r\n[Standaard]\r\nprovider=1\r\nodd line\r\nNaam voor e-mail=Jan\r\n"
                   "\r\n[B]\r\nx=1\r\n[C]\r\ny=2\r\n"));
  }

  // Line breaks are taken out of values, keys and section names before writing: "2\r[Oud]" is
  // written as "2[Oud]" and "Jan\r\n\nx=9" as "Janx=9".
  void profileValueStaysOnOneLine() {
    testing::ProgramFolder folder;
    const QString path = folder.path(QStringLiteral("s.ini"));
    folder.write(QStringLiteral("s.ini"), "[Standaard]\r\nprovider=0\r\n[Oud]\r\nx=1\r\n");
    // A value with a line break would start a section of its own, and the
    // next key written would land in it.
    QVERIFY(platform::writeProfileString(QStringLiteral("Standaard"), QStringLiteral("provider"),
                                         QStringLiteral("2\r[Oud]"), path));
    QVERIFY(platform::writeProfileString(QStringLiteral("Standaard"),
                                         QStringLiteral("Naam voor e-mail"),
                                         QStringLiteral("Jan\r\n\nx=9"), path));
    // Names too: a key or section name cannot break the file either.
    QVERIFY(platform::writeProfileString(QStringLiteral("Oud\n"), QStringLiteral("y\r\n[Z]"),
                                         QStringLiteral("3"), path));
    QCOMPARE(folder.read(QStringLiteral("s.ini")),
             QByteArray("[Standaard]\r\nprovider=2[Oud]\r\nNaam voor e-mail=Janx=9\r\n"
                        "[Oud]\r\nx=1\r\ny[Z]=3\r\n"));
    // The x under [Oud] still reads 1, so neither stripped value opened a section of its own.
    QCOMPARE(platform::readProfileString(QStringLiteral("Oud"), QStringLiteral("x"), path),
             QStringLiteral("1"));
  }

  // Each write here is expected to fail without putting a file of its own in place of what is
  // already at the path.
  void profileFileThatCannotBeReadIsLeftAlone() {
    testing::ProgramFolder folder;
    const QString socketPath = folder.path(QStringLiteral("standaard.ini"));
    const int fd = bindSocket(socketPath);
    QVERIFY2(fd >= 0, "cannot make a Unix socket");
    QVERIFY(QFileInfo::exists(socketPath));
    // The socket exists but cannot be opened for reading, so readTextLines gives no lines.
    QVERIFY(!platform::readTextLines(socketPath));
    QVERIFY(!platform::writeProfileString(QStringLiteral("Standaard"), QStringLiteral("provider"),
                                          QStringLiteral("1"), socketPath));
    // Not replaced by a file of the one key.
    QVERIFY(!QFileInfo(socketPath).isFile());
    ::close(fd);

    // A folder of that name cannot be read either.
    QVERIFY(QDir().mkpath(folder.path(QStringLiteral("map.ini"))));
    // A folder at the profile's path makes the write fail too, and the folder stays a folder.
    QVERIFY(!platform::writeProfileString(QStringLiteral("S"), QStringLiteral("k"),
                                          QStringLiteral("1"),
                                          folder.path(QStringLiteral("map.ini"))));
    QVERIFY(QFileInfo(folder.path(QStringLiteral("map.ini"))).isDir());
  }

  // A file that is there but cannot be read is told from one that is not
  // there; a removal that leaves the file is told from one that took it.
  void unreadableAndUndeletable_data() {
    // What is at the path: missing, a file, an empty file, a folder, a socket, a file without read
    // permission, or a file on one of the two refusal lists.
    QTest::addColumn<QString>("soort");
    // The expected result of isUnreadable.
    QTest::addColumn<bool>("onleesbaar");
    // The expected result of removeFile.
    QTest::addColumn<bool>("wisbaar");
    // A missing file is not unreadable, and removing it succeeds because nothing is left
    // afterwards.
    QTest::newRow("missing") << "weg" << false << true;
    QTest::newRow("a file") << "bestand" << false << true;
    QTest::newRow("an empty file") << "leeg" << false << true;
    // A folder is unreadable, and removeFile refuses it, so the folder stays.
    QTest::newRow("a folder") << "map" << true << false;
    QTest::newRow("a socket") << "socket" << true << true;
    QTest::newRow("no read permission") << "rechten" << true << true;
    // A readable file on the setUnreadableFiles list must be treated as unreadable, and it can
    // still be removed.
    QTest::newRow("refused reading") << "niet lezen" << true << true;
    // A file on the setUndeletableFiles list reads normally, but removeFile returns false and the
    // file stays.
    QTest::newRow("refused removal") << "niet wissen" << false << false;
  }
  void unreadableAndUndeletable() {
    QFETCH(QString, soort);
    QFETCH(bool, onleesbaar);
    QFETCH(bool, wisbaar);
    testing::ProgramFolder folder;
    const QString pad = folder.path(QStringLiteral("a.txt"));
    int fd = -1;
    if (soort == u"map") {
      QVERIFY(QDir().mkpath(pad));
    } else if (soort == u"socket") {
      fd = bindSocket(pad);
      QVERIFY2(fd >= 0, "cannot make a Unix socket");
    } else if (soort != u"weg") {
      folder.write(QStringLiteral("a.txt"), soort == u"leeg" ? QByteArray() : "x\r\n");
    }
    if (soort == u"rechten") {
      // Root reads any file whatever its mode: the stand-in rows cover it.
      if (::geteuid() == 0)
        QSKIP("root reads a file without read permission");
      // With only the owner's write bit set, nobody but root can open the file for reading.
      QVERIFY(QFile::setPermissions(pad, QFileDevice::WriteOwner));
    }
    if (soort == u"niet lezen")
      platform::setUnreadableFiles({pad});
    if (soort == u"niet wissen")
      platform::setUndeletableFiles({pad});
    QCOMPARE(platform::isUnreadable(pad), onleesbaar);
    // Only a regular file that can be read gives lines, even an empty one; the undeletable row
    // reads normally.
    QCOMPARE(platform::readTextLines(pad).has_value(),
             soort == u"bestand" || soort == u"leeg" || soort == u"niet wissen");
    QCOMPARE(platform::removeFile(pad), wisbaar);
    // The file exists afterwards exactly when its removal failed.
    QCOMPARE(QFileInfo::exists(pad), !wisbaar);
    if (fd >= 0)
      ::close(fd);
    // Both lists are emptied so that later rows start with no refusals.
    platform::setUnreadableFiles({});
    platform::setUndeletableFiles({});
  }

  // A write that fails as on a full disk: false, the old file stays byte for
  // byte (or none is made), and nothing is left beside it. A short file is
  // the case Qt's buffer hides until commit(); a long one is written through.
  void aFullDiskLeavesTheOldFile_data() {
    // Empty means that no file exists before the write.
    QTest::addColumn<QByteArray>("old"); // empty: no file before
    QTest::addColumn<int>("lines");
    // When this is true, a profile key is written and the lines column is unused.
    QTest::addColumn<bool>("profile"); // written as a profile key
    QTest::newRow("short over old") << QByteArray("oud\r\n") << 1 << false;
    QTest::newRow("short, no file") << QByteArray() << 1 << false;
    // 4000 records are more than the buffer holds, so the failure shows up during the writes
    // themselves.
    QTest::newRow("long over old") << QByteArray("oud\r\n") << 4000 << false;
    QTest::newRow("profile key") << QByteArray("[Standaard]\r\nprovider=0\r\n") << 0 << true;
  }
  void aFullDiskLeavesTheOldFile() {
    QFETCH(QByteArray, old);
    QFETCH(int, lines);
    QFETCH(bool, profile);
    testing::ProgramFolder folder;
    if (!old.isEmpty())
      folder.write(QStringLiteral("a.txt"), old);
    const QString path = folder.path(QStringLiteral("a.txt"));
    // The text is the same record line repeated lines times.
    const QStringList text(lines, QStringLiteral("1|Mevr.|Ria|Vos|ria@vos.nl"));
    // This starts as true, so the check below fails unless the write in the block really returns
    // false.
    bool written = true;
    {
      // The full-disk condition lasts only for this block; the checks after it run with room
      // again.
      testing::FullDisk full;
      QVERIFY(full.isActive());
      written = profile ? platform::writeProfileString(QStringLiteral("Standaard"),
                                                       QStringLiteral("provider"),
                                                       QStringLiteral("1"), path)
                        : platform::writeTextLines(path, text);
    }
    QVERIFY(!written);
    // A failed write never creates a file where none was before.
    QCOMPARE(folder.exists(QStringLiteral("a.txt")), !old.isEmpty());
    QCOMPARE(folder.read(QStringLiteral("a.txt")), old);
    // QDir::Hidden also lists hidden files, so a temporary file left beside a.txt would show up
    // here.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             old.isEmpty() ? QStringList() : QStringList{QStringLiteral("a.txt")});
    // With room again the same write goes through.
    QVERIFY(platform::writeTextLines(path, text));
    // The write that failed before must now go through, whether the old file was there or not.
    QCOMPARE(platform::readTextLines(path)->size(), lines);
  }

  // After a save has put its file in place the folder is synced too, so that
  // a power cut right after keeps the new file; a save that failed has
  // nothing to sync.
  void aSaveSyncsItsFolder() {
    testing::ProgramFolder folder;
    // A folder named a.txt makes the second write fail.
    QDir().mkpath(folder.path(QStringLiteral("invoer/a.txt")));
    QStringList synced;
    // Each folder the save code syncs is recorded; the observer is removed again right after the
    // two writes.
    platform::setFolderSyncObserver([&synced](const QString &f) { synced.append(f); });
    const bool written = platform::writeTextLines(folder.path(QStringLiteral("invoer/b.txt")), {});
    const bool failed = !platform::writeTextLines(folder.path(QStringLiteral("invoer/a.txt")), {});
    platform::setFolderSyncObserver({});
    QVERIFY(written && failed);
    // Only the successful save syncs, once, and the folder is reported by its absolute path.
    QCOMPARE(synced, QStringList{QDir(folder.path(QStringLiteral("invoer"))).absolutePath()});
  }

  void numberRules_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "11" << 11.0;
    // Leading blanks are skipped, and the number stops at the first character that cannot continue
    // it.
    QTest::newRow("blanks and tail") << "  11x" << 11.0;
    QTest::newRow("decimal") << "10.6" << 10.6;
    QTest::newRow("sign") << "-4.5%" << -4.5;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    // Text that does not start with a number reads as 0.
    QTest::newRow("no number") << "x11" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("plus sign") << "+3.25" << 3.25;
    QTest::newRow("a comma ends it") << "3,5" << 3.0;
    // A number too large for a double reads as infinity rather than failing.
    QTest::newRow("beyond a double") << QString(400, u'9') << qInf();
    // A value far below the smallest double reads as zero.
    QTest::newRow("below a double") << QStringLiteral("-.") + QString(400, u'0') + u'1' << -0.0;
  }

  void numberRules() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(platform::val(text), value);
  }

  void roundingAndDecimalForm() {
    // Exact halves go to the even neighbour: 10.5 gives 10, 11.5 gives 12 and -2.5 gives -2, while
    // 10.6 simply rounds to 11.
    QCOMPARE(platform::roundHalfEven(10.5), 10);
    QCOMPARE(platform::roundHalfEven(11.5), 12);
    QCOMPARE(platform::roundHalfEven(-2.5), -2);
    QCOMPARE(platform::roundHalfEven(10.6), 11);
    // A zero before the decimal point is dropped, for negative values too.
    QCOMPARE(platform::plainDecimal(0.5), QStringLiteral(".5"));
    QCOMPARE(platform::plainDecimal(-0.25), QStringLiteral("-.25"));
    // At most 15 significant digits are kept.
    QCOMPARE(platform::plainDecimal(52.0833333333333333), QStringLiteral("52.0833333333333"));
    // Large and small values are written out in full, never in exponent form.
    QCOMPARE(platform::plainDecimal(1e20), QStringLiteral("100000000000000000000"));
    QCOMPARE(platform::plainDecimal(0.0000001), QStringLiteral(".0000001"));
    // vbStr puts a blank in front of a non-negative number and a minus sign in front of a negative
    // one.
    QCOMPARE(platform::vbStr(2026), QStringLiteral(" 2026"));
    QCOMPARE(platform::vbStr(-3), QStringLiteral("-3"));
  }

  void plainDecimalWhole_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0";
    // Negative zero prints as a bare "0", with no sign.
    QTest::newRow("minus zero") << -0.0 << "0";
    QTest::newRow("whole") << 2026.0 << "2026";
    // 0.1 + 0.2 is not exactly .3, but rounding to 15 significant digits gives ".3".
    QTest::newRow("fraction") << 0.1 + 0.2 << ".3";
    QTest::newRow("15 digits") << 1.0 / 3 << ".333333333333333";
    QTest::newRow("negative fraction") << -52.0833333333333333 << "-52.0833333333333";
    QTest::newRow("1e15") << 1e15 << "1000000000000000";
    // The 18 digits are rounded to 15 significant ones, and the places after them are filled with
    // zeros: 123456789012345678 becomes 123456789012346000.
    QTest::newRow("rounded, zeros after") << 123456789012345678.0 << "123456789012346000";
    // Rounding to 15 digits carries all the way up into a new leading 1 followed by 23 zeros.
    QTest::newRow("rounding carries") << 9.9999999999999999e22 << "1" + QString(23, u'0');
    QTest::newRow("1e300") << 1e300 << "1" + QString(300, u'0');
    QTest::newRow("largest") << std::numeric_limits<double>::max()
                             << "179769313486232" + QString(294, u'0');
    // Tiny values are also rounded to 15 significant digits, placed after the leading zeros.
    QTest::newRow("tiny, 15 digits rounded")
        << 1.0074543727951165e-58 << "." + QString(57, u'0') + "100745437279512";
    QTest::newRow("negative tiny") << -1e-20 << "-." + QString(19, u'0') + "1";
    // Even the smallest subnormal is written in full: 323 zeros, then its 15 rounded digits.
    QTest::newRow("smallest") << std::numeric_limits<double>::denorm_min()
                              << "." + QString(323, u'0') + "494065645841247";
  }

  void plainDecimalWhole() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(platform::plainDecimal(value), text);
  }

  void readNumbersInRange_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("hi");
    // readInt reads a leading number, tail allowed, rounds it half to even and then checks the
    // range.
    QTest::addColumn<int>("leading"); // readInt; -999 for nothing
    // readDigits accepts only digits, with blanks around them, in range; -999 marks "no value" in
    // both columns.
    QTest::addColumn<int>("digits");  // readDigits; -999 for nothing
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    QTest::newRow("in range") << " 12 " << 1 << 99 << 12 << 12;
    // The tail "x" is accepted by readInt but refused by readDigits.
    QTest::newRow("tail") << "12x" << 1 << 99 << 12 << -999;
    QTest::newRow("leading zeros") << "0000000000000000000007" << 1 << 99 << 7 << 7;
    QTest::newRow("above") << "100" << 1 << 99 << -999 << -999;
    QTest::newRow("below") << "-1" << 0 << 99 << -999 << -999;
    // readInt reads "Geen" as 0, which lies inside 0..99; readDigits refuses it.
    QTest::newRow("no number reads 0") << "Geen" << 0 << 99 << 0 << -999;
    // Empty text reads as 0 here too, but 0 is below the lower bound of 1, so both refuse it.
    QTest::newRow("empty") << "" << 1 << 99 << -999 << -999;
    // 10.5 rounds half to even to 10; readDigits refuses the decimal point.
    QTest::newRow("half to even") << "10.5" << 0 << 99 << 10 << -999;
    // 99.5 rounds to 100, which is outside 0..99.
    QTest::newRow("rounded out of range") << "99.5" << 0 << 99 << -999 << -999;
    QTest::newRow("int max") << "2147483647" << kMin << kMax << kMax << kMax;
    // One past the largest int is refused even with the whole int range allowed, rather than
    // wrapping around.
    QTest::newRow("beyond int") << "2147483648" << kMin << kMax << -999 << -999;
    QTest::newRow("below int") << "-2147483649" << kMin << kMax << -999 << -999;
    // A 301-digit number is refused by both.
    QTest::newRow("300 digits") << "1" + QString(300, u'0') << kMin << kMax << -999 << -999;
  }

  void readNumbersInRange() {
    QFETCH(QString, text);
    QFETCH(int, lo);
    QFETCH(int, hi);
    QFETCH(int, leading);
    QFETCH(int, digits);
    QCOMPARE(platform::readInt(text, lo, hi).value_or(-999), leading);
    QCOMPARE(platform::readDigits(text, lo, hi).value_or(-999), digits);
  }

  void toIntInRangeRefusesWhatIsNoNumber() {
    // NaN is refused whatever the range.
    QVERIFY(!platform::toIntInRange(std::nan(""), -10, 10));
    // Both infinities are refused even with the whole int range allowed.
    QVERIFY(!platform::toIntInRange(HUGE_VAL, std::numeric_limits<int>::min(),
                                    std::numeric_limits<int>::max()));
    QVERIFY(!platform::toIntInRange(-HUGE_VAL, std::numeric_limits<int>::min(),
                                    std::numeric_limits<int>::max()));
    // Exact halves round to the even neighbour here as well, so -2.5 gives -2.
    QCOMPARE(platform::toIntInRange(-2.5, -10, 10), -2);
  }
};

#include "files_test.moc"
ZEMLO_TEST_CLASS(TestFiles)
