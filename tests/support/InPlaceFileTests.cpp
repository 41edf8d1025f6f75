/*
 * Checks CInPlaceFile::Write: whatever the old file held, the file must afterwards hold exactly
 * the new bytes. A symbolic link or a path under missing folders is refused.
 */
#include "InPlaceFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace {

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

// Each row writes over a file holding the old bytes; the file must then hold exactly the new.
TEST(InPlaceFile, LeavesExactlyTheNewBytes) {
    struct Case {
        const char* name;
        std::string old; // "<none>": no file yet
        std::string written;
    };
    // The shorter, empty and prefix rows catch a write that leaves the old tail in place; the
    // longer row catches one cut short at the old length.
    const Case cases[] = {
        {"new file", "<none>", "BM picture"},
        {"same bytes", "BM picture", "BM picture"},
        {"same length", "BM picture", "BM PICTURE"},
        {"shorter", "BM a longer picture", "BM short"},
        {"longer", "BM short", "BM a longer picture"},
        {"empty", "BM old", ""},
        {"old is a prefix", "BM pic", "BM picture"},
        {"new is a prefix", "BM picture", "BM pic"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        // Each row gets a file of its own, named after the row.
        const QString path = dir.filePath(c.name);
        if (c.old != "<none>") {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.old.data(), static_cast<qint64>(c.old.size()));
        }
        EXPECT_TRUE(CInPlaceFile::Write(path.toStdString(), c.written.data(), c.written.size()))
            << c.name;
        EXPECT_EQ(Read(path).toStdString(), c.written) << c.name;
    }
}

TEST(InPlaceFile, NeitherFollowsLinksNorWritesIntoMissingFolders) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString outside = dir.filePath("outside.bmp");
    {
        QFile file(outside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("outside");
    }
    ASSERT_TRUE(QFile::link(outside, dir.filePath("link.bmp")));
    EXPECT_FALSE(CInPlaceFile::Write(dir.filePath("link.bmp").toStdString(), "new", 3));
    // The refused write through the link must leave the file it points to untouched.
    EXPECT_EQ(Read(outside), "outside");
    // A path whose folders do not exist fails instead of having them made.
    EXPECT_FALSE(CInPlaceFile::Write(dir.filePath("no/such/folder.bmp").toStdString(), "x", 1));
}
