/*
 * Checks that CAtomicFile::Write replaces a file in one step. The target ends with either the old
 * or the new bytes, an existing file keeps its mode, and no temporary stays in the folder. Links,
 * FIFOs, folders and devices are refused with a reason that names their kind.
 */
#include "AtomicFile.h"
#include "SmallFileSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Read(const std::string& path) {
    QFile file(QString::fromStdString(path));
    // A file that cannot be opened reads as "<missing>", which no test expects, so a missing
    // target fails the comparison instead of matching empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

mode_t Mode(const std::string& path) {
    struct stat info {};
    ::lstat(path.c_str(), &info);
    // Only the permission and special bits are kept, so the file-type bits do not spoil
    // comparisons with plain modes such as 0640.
    return info.st_mode & 07777;
}

// Only the given names are left in a folder: no temporary survives a write.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(AtomicFile, WritesWithTheUsualOrTheKeptPermissions) {
    QTemporaryDir dir;
    // umask is process-wide, so the old mask is kept and put back before the listing check. Under
    // 027, a file made as 0666 comes out 0640, the mode expected for the new file.
    const mode_t mask = ::umask(027);
    const std::string fresh = dir.filePath("fresh.cf").toStdString();
    std::string error;
    EXPECT_TRUE(CAtomicFile::Write(fresh, "new bytes", error)) << error;
    EXPECT_EQ(Read(fresh), "new bytes");
    EXPECT_EQ(Mode(fresh), mode_t(0640));

    const std::string kept = dir.filePath("kept.cf").toStdString();
    ASSERT_TRUE(CAtomicFile::Write(kept, "old", error));
    // 0604 keeps read for others, which umask 027 would strip, so a 0604 after the rewrite can
    // only come from the old file.
    ASSERT_EQ(::chmod(kept.c_str(), 0604), 0);
    EXPECT_TRUE(CAtomicFile::Write(kept, "replaced", error)) << error;
    EXPECT_EQ(Read(kept), "replaced");
    EXPECT_EQ(Mode(kept), mode_t(0604));
    ::umask(mask);
    EXPECT_EQ(Entries(dir.path()), QStringList({"fresh.cf", "kept.cf"}));
}

TEST(AtomicFile, RefusesToReplaceWhatIsNotAPlainFile) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("file").toStdString();
    std::string error;
    ASSERT_TRUE(CAtomicFile::Write(file, "keep", error));
    const std::string link = dir.filePath("link").toStdString();
    ASSERT_EQ(::symlink(file.c_str(), link.c_str()), 0);
    const std::string fifo = dir.filePath("fifo").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = dir.filePath("folder").toStdString();
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(folder)));

    const struct {
        std::string path;
        const char* kind;
    } cases[] = {{link, "a symbolic link"},
                 {fifo, "a FIFO"},
                 {folder, "a folder"},
                 {"/dev/null", "a device"}};
    for (const auto& c : cases) {
        error.clear();
        EXPECT_FALSE(CAtomicFile::Write(c.path, "x", error)) << c.kind;
        EXPECT_NE(error.find(c.kind), std::string::npos) << error;
    }
    // The refusals must leave every object as it was: the linked file keeps its bytes, lstat shows
    // the link is still a link and not a replaced plain file, and /dev/null is still a character
    // device.
    EXPECT_EQ(Read(file), "keep");
    struct stat info {};
    ASSERT_EQ(::lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    ASSERT_EQ(::lstat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

// A write that does not fit leaves the old file whole and no temporary behind.
TEST(AtomicFile, AFullDiskKeepsTheOldFile) {
    CSmallFileSystem disk(64 * 1024);
    if (!disk.IsMounted())
        GTEST_SKIP() << "mounting a small file system needs privileges this run lacks";
    const std::string target = disk.Path("remote.cf");
    std::string error;
    // The 8000 bytes fit, then Fill takes space so the 40000-byte rewrite cannot. The old bytes
    // must survive, and only the filler may stay beside the target.
    ASSERT_TRUE(CAtomicFile::Write(target, std::string(8000, 'o'), error)) << error;
    disk.Fill(4096);

    EXPECT_FALSE(CAtomicFile::Write(target, std::string(40000, 'n'), error));
    EXPECT_NE(error.find("No space left"), std::string::npos) << error;
    EXPECT_EQ(Read(target), QByteArray(8000, 'o'));
    EXPECT_EQ(Entries(QString::fromStdString(disk.Path(""))),
              QStringList({".filler", "remote.cf"}));
}

} // namespace
