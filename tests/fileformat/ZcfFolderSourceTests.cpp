#include "ZcfFolderSource.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <thread>

namespace {

std::string Bytes(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i * 31 % 251);
    return bytes;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// Regular files are read at their size, whatever it is against the block a pipe is read in;
// the text that held an earlier file is replaced, not appended to.
TEST(ZcfFolderSource, ReadsRegularFilesWhole) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.path().toStdString() + "/file";
    std::string text = "left from an earlier file";
    for (const std::size_t size : {0u, 1u, 65535u, 65536u, 65537u, 300000u}) {
        SCOPED_TRACE(size);
        WriteFile(path, Bytes(size));
        ASSERT_TRUE(CZcfFolderSource::ReadWholeFile(path, text));
        EXPECT_EQ(text, Bytes(size));
    }
}

TEST(ZcfFolderSource, AMissingFileIsNoneAndAFolderReadsAsNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::string text = "before";
    EXPECT_FALSE(CZcfFolderSource::ReadWholeFile(dir.path().toStdString() + "/missing", text));
    ASSERT_TRUE(CZcfFolderSource::ReadWholeFile(dir.path().toStdString(), text));
    EXPECT_EQ(text, "");
}

// A pipe has no size: it is read in blocks until its writer closes it.
TEST(ZcfFolderSource, APipeIsReadToItsEnd) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.path().toStdString() + "/pipe";
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    const std::string sent = Bytes(200000);
    std::thread writer([&] { WriteFile(path, sent); });
    std::string text;
    const bool read = CZcfFolderSource::ReadWholeFile(path, text);
    writer.join();
    ASSERT_TRUE(read);
    EXPECT_EQ(text, sent);
}

} // namespace
