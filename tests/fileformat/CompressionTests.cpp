/*
 * Tests for archive packing and unpacking. CCompression packs a folder, or entries held in memory,
 * into a zip archive whose comment carries a header, and it extracts or reads the entries back.
 * CFactory writes that header and parses it. The fixture gives each test a fresh temporary folder,
 * helpers that write and read files in it, and a way to build archives directly with libzip, the
 * way another tool would. The tests cover round trips, header parsing, refusal of non-archives,
 * escaping names, size limits and damaged checksums, whole-or-nothing replacement of the target,
 * clearing of leftover temporaries and a full disk.
 */
#include "Compression.h"
#include "Factory.h"
#include "SmallFileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <zip.h>

namespace {

class Container : public testing::Test {
protected:
    // Every helper resolves paths inside this folder, so a test must stop here if it could not be
    // created; QTemporaryDir deletes it and its contents when the fixture is destroyed.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // The result is a std::string because CCompression and CFactory take paths of that type.
    std::string Path(const QString& relative) const { return dir.filePath(relative).toStdString(); }

    void WriteText(const QString& relative, const QByteArray& content) {
        const QString path = dir.filePath(relative);
        // mkpath creates any missing parent folders, so nested names such as
        // "work/Bitmaps/deeper/too_deep.txt" can be written in one call.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // A fatal failure here returns from WriteText only, not from the calling test.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    static QByteArray ReadText(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // An archive written by another tool, with the given entry names and contents.
    std::string ForeignArchive(const std::vector<std::pair<std::string, std::string>>& entries) {
        const std::string path = Path("foreign.zip");
        int error = 0;
        // ZIP_TRUNCATE lets the loop in EntriesLeavingTheFolderRefuseTheWholeArchive rebuild
        // foreign.zip on each pass.
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        EXPECT_NE(archive, nullptr);
        for (const auto& [name, content] : entries) {
            // With freep 0, libzip neither copies nor frees the buffer and reads it when the
            // archive is closed, so the caller's entries must stay alive until zip_close.
            zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
            // ZIP_FL_ENC_RAW stores the name bytes as given, so a backslash stays in the stored
            // name.
            zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_RAW);
        }
        EXPECT_EQ(zip_close(archive), 0);
        return path;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(Container, PacksTheFolderAndOneLevelBelowWithTheHeader) {
    WriteText("work/ZazadaZudi.xml", "<ConfigurationFile/>");
    WriteText("work/Bitmaps/Bitmap_id1.bmp", "BM-not-really");
    WriteText("work/Bitmaps/deeper/too_deep.txt", "x");
    const std::string archive = Path("work/inside.zcf"); // lies in the packed folder
    const std::string header = CFactory::MakeTypeHeader(9, 1, 0);
    // The three numbers are zero-padded to three digits: type 9, version 1.0 gives "Type:009" and
    // "Version:001.000".
    EXPECT_EQ(header, "Type:009\nVersion:001.000\n");
    ASSERT_TRUE(CCompression::Compress(Path("work"), archive, header));
    // The second pass must succeed even though the folder now holds the archive from the first
    // pass.
    ASSERT_TRUE(CCompression::Compress(Path("work"), archive, header)); // again, over itself

    std::string comment;
    ASSERT_TRUE(CCompression::Extract(archive, Path("out"), &comment));
    EXPECT_EQ(comment, header);
    EXPECT_EQ(ReadText(dir.filePath("out/ZazadaZudi.xml")), "<ConfigurationFile/>");
    EXPECT_EQ(ReadText(dir.filePath("out/Bitmaps/Bitmap_id1.bmp")), "BM-not-really");
    // Only the folder and one level below it are packed, so a file two levels down is left out.
    EXPECT_FALSE(QFile::exists(dir.filePath("out/Bitmaps/deeper/too_deep.txt")));
    EXPECT_FALSE(QFile::exists(dir.filePath("out/inside.zcf")));
    // All three readings come from the archive comment, which holds the header.
    EXPECT_EQ(CFactory::GetDocumentType(archive), 9);
    EXPECT_EQ(CFactory::GetDocumentVersionMajor(archive), 1);
    EXPECT_EQ(CFactory::GetDocumentVersionMinor(archive), 0);
}

TEST_F(Container, HeaderReadings) {
    EXPECT_EQ(CFactory::TypeFromHeader("Type:009\nVersion:002.000\n"), 9);
    EXPECT_EQ(CFactory::MajorFromHeader("Type:009\nVersion:002.000\n"), 2);
    EXPECT_EQ(CFactory::MinorFromHeader("Type:009\nVersion:001.003\n"), 3);
    // Empty text, a version with no minor part and text with no header all read as -1.
    EXPECT_EQ(CFactory::TypeFromHeader(""), -1);
    EXPECT_EQ(CFactory::MinorFromHeader("Type:009\nVersion:001"), -1);
    EXPECT_EQ(CFactory::TypeFromHeader("no header here"), -1);
}

TEST_F(Container, FilesThatAreNoArchiveHaveNoType) {
    WriteText("plain.zcf", "just text");
    // A file that is not a zip archive and a path that does not exist both give -1.
    EXPECT_EQ(CFactory::GetDocumentType(Path("plain.zcf")), -1);
    EXPECT_EQ(CFactory::GetDocumentType(Path("missing.zcf")), -1);
    EXPECT_FALSE(CCompression::Extract(Path("plain.zcf"), Path("out"), nullptr));
    const std::string bare = ForeignArchive({{"ZazadaZudi.xml", "x"}});
    // A valid archive with no comment has no header, so it also gives -1.
    EXPECT_EQ(CFactory::GetDocumentType(bare), -1); // no comment
}

TEST_F(Container, BackslashNamesOfOtherToolsAreRead) {
    // A stored name with a backslash is extracted into a subfolder, as if it had a forward slash.
    const std::string archive = ForeignArchive({{"Bitmaps\\Bitmap_id2.bmp", "pixels"}});
    ASSERT_TRUE(CCompression::Extract(archive, Path("out"), nullptr));
    EXPECT_EQ(ReadText(dir.filePath("out/Bitmaps/Bitmap_id2.bmp")), "pixels");
}

TEST_F(Container, EntriesAreReadIntoMemoryWithTheirStoredNames) {
    const std::string archive = ForeignArchive(
        {{"ZazadaZudi.xml", "<doc/>"}, {"Bitmaps\\Bitmap_id2.bmp", "pixels"}, {"Empty/", ""}});
    std::vector<CCompression::File> files;
    ASSERT_TRUE(CCompression::Read(archive, files));
    // Three entries are stored, but "Empty/" is a folder entry, so two files remain.
    ASSERT_EQ(files.size(), 2u); // folder entries are left out
    EXPECT_EQ(files[0].name, "ZazadaZudi.xml");
    EXPECT_EQ(files[0].bytes, "<doc/>");
    // The stored backslash comes back as a forward slash.
    EXPECT_EQ(files[1].name, "Bitmaps/Bitmap_id2.bmp");
    EXPECT_EQ(files[1].bytes, "pixels");
    // Only the entries asked for are inflated.
    ASSERT_TRUE(CCompression::Read(
        archive, files, [](const std::string& name) { return name.starts_with("Bitmaps/"); }));
    // The filter sees the normalised name. The vector is replaced rather than appended to, so only
    // the matching entry remains.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].bytes, "pixels");
    EXPECT_FALSE(CCompression::Read(Path("missing.zcf"), files));
    // A failed read leaves the vector empty, not holding the previous result.
    EXPECT_TRUE(files.empty());
}

TEST_F(Container, EntriesWhoseBytesDoNotMatchTheirChecksumAreRefused) {
    const std::string path = Path("damaged.zcf");
    const std::string content = "pixels of a picture";
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    const zip_int64_t index = zip_file_add(archive, "Bitmaps/a.bmp", source, ZIP_FL_ENC_UTF_8);
    // A stored, uncompressed entry keeps its bytes verbatim in the file, so indexOf can find them.
    ASSERT_EQ(zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0),
              0);
    ASSERT_EQ(zip_close(archive), 0);
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const qsizetype at = bytes.indexOf("pixels of");
    ASSERT_GE(at, 0);
    // Changing one byte leaves the entry's stored CRC unmatched, while its size and header stay as
    // they were.
    bytes[at] = 'P';
    file.seek(0);
    file.write(bytes);
    file.close();

    std::vector<CCompression::File> files;
    EXPECT_FALSE(CCompression::Read(path, files));
    EXPECT_FALSE(CCompression::Extract(path, Path("out"), nullptr));
}

TEST_F(Container, EntriesLeavingTheFolderRefuseTheWholeArchive) {
    // The names cover a parent step, an absolute path, a nested escape, a backslash parent step, a
    // drive letter, a bare ".." and a leading colon.
    for (const std::string name : {"../evil.txt", "/etc/evil.txt", "Bitmaps/../../evil.txt",
                                   "..\\evil.txt", "C:\\evil.txt", "..", ":evil.txt"}) {
        // A valid entry comes first, so the checks below show that nothing is written before the
        // bad name refuses the whole archive.
        const std::string archive = ForeignArchive({{"ZazadaZudi.xml", "x"}, {name, "evil"}});
        std::vector<CCompression::File> files;
        EXPECT_FALSE(CCompression::Read(archive, files)) << name;
        EXPECT_TRUE(files.empty()) << name;
        EXPECT_FALSE(CCompression::Extract(archive, Path("box/out"), nullptr)) << name;
        EXPECT_FALSE(QFile::exists(dir.filePath("box/out/ZazadaZudi.xml"))) << name;
        // "box/evil.txt" and "evil.txt" are where one or two parent steps from "box/out" would
        // land.
        EXPECT_FALSE(QFile::exists(dir.filePath("box/evil.txt"))) << name;
        EXPECT_FALSE(QFile::exists(dir.filePath("evil.txt"))) << name;
        // This relative path is resolved against the process's current folder, not the temporary
        // one.
        EXPECT_FALSE(std::filesystem::exists(":evil.txt")) << name; // the current folder
    }
}

TEST_F(Container, OversizedArchivesAreRefused) {
    const std::string archive =
        ForeignArchive({{"a.bin", std::string(4000, 'a')}, {"b.bin", std::string(4000, 'b')}});
    // The two entries total 8000 uncompressed bytes. A limit of 6000 refuses the archive before
    // any file is written, even though a.bin alone would fit, and a limit equal to the total is
    // accepted.
    EXPECT_FALSE(CCompression::Extract(archive, Path("out"), nullptr, 6000));
    EXPECT_FALSE(QFile::exists(dir.filePath("out/a.bin")));
    EXPECT_TRUE(CCompression::Extract(archive, Path("out"), nullptr, 8000));
    std::vector<CCompression::File> files;
    // An empty filter reads every entry.
    EXPECT_FALSE(CCompression::Read(archive, files, {}, 6000));
    EXPECT_TRUE(CCompression::Read(archive, files, {}, 8000));
}

TEST_F(Container, PackReplacesAnOldFileWholeOrNotAtAll) {
    WriteText("work/ZazadaZudi.xml", "new");
    WriteText("target.zcf", "the old file");
    // The archive is built beside its target: a missing folder fails before anything.
    EXPECT_FALSE(CCompression::Compress(Path("work"), Path("no/such/folder/target.zcf"), "h"));
    // A target that cannot be replaced (a folder) keeps its place; no temporary is left.
    QDir().mkpath(dir.filePath("busy.zcf/inner"));
    EXPECT_FALSE(CCompression::Compress(Path("work"), Path("busy.zcf"), "h"));
    EXPECT_TRUE(QFileInfo(dir.filePath("busy.zcf")).isDir());
    // Temporaries are hidden files named "." plus the target's file name and a suffix, beside the
    // target.
    EXPECT_EQ(QDir(dir.path()).entryList({".busy.zcf*"}, QDir::Files | QDir::Hidden).size(), 0);

    ASSERT_TRUE(CCompression::Compress(Path("work"), Path("target.zcf"), "h"));
    std::string comment;
    ASSERT_TRUE(CCompression::Extract(Path("target.zcf"), Path("out"), &comment));
    EXPECT_EQ(comment, "h");
    EXPECT_EQ(ReadText(dir.filePath("out/ZazadaZudi.xml")), "new");
}

// An entry from memory is its pieces one after the other; an entry of no pieces is empty.
TEST_F(Container, EntriesFromMemoryPackLikeTheFolder) {
    const std::string prolog = "<?xml version=\"1.0\"?>\n";
    const std::string root = "<ConfigurationFile/>";
    const std::string picture(300, '\x7f');
    // The first entry's pieces are joined in order, with the empty piece adding nothing; an entry
    // with no pieces becomes an empty file.
    ASSERT_TRUE(CCompression::Compress({{"ZazadaZudi.xml", {prolog, "", root}},
                                        {"Bitmaps/Bitmap_id1.bmp", {picture}},
                                        {"Bitmaps/Bitmap_id2.bmp", {}}},
                                       Path("memory.zcf"), "Type:009\nVersion:001.000\n"));
    std::string comment;
    ASSERT_TRUE(CCompression::Extract(Path("memory.zcf"), Path("out"), &comment));
    EXPECT_EQ(comment, "Type:009\nVersion:001.000\n");
    EXPECT_EQ(ReadText(dir.filePath("out/ZazadaZudi.xml")).toStdString(), prolog + root);
    EXPECT_EQ(ReadText(dir.filePath("out/Bitmaps/Bitmap_id1.bmp")).toStdString(), picture);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("out/Bitmaps/Bitmap_id2.bmp")));
    EXPECT_EQ(ReadText(dir.filePath("out/Bitmaps/Bitmap_id2.bmp")), "");
    EXPECT_EQ(QDir(dir.path()).entryList({".memory.zcf*"}, QDir::Files | QDir::Hidden).size(), 0);
}

TEST_F(Container, TemporariesOfAKilledSaveAreClearedByTheNextOne) {
    WriteText("work/ZazadaZudi.xml", "new");
    WriteText(".target.zcf.Ab12Cd", "left by a killed save");
    WriteText(".target.zcf.Ab12Cd.Ef34Gh", "left by the archive library");
    // A leftover counts as a temporary only when its suffix has six characters, like "Ab12Cd",
    // optionally followed by a further suffix of the same form.
    WriteText(".target.zcf.keep", "not a temporary name"); // too short a suffix
    WriteText(".other.zcf.Ab12Cd", "another file's save");
    ASSERT_TRUE(CCompression::Compress(Path("work"), Path("target.zcf"), "h"));
    const QStringList left = QDir(dir.path()).entryList({".*.zcf*"}, QDir::Files | QDir::Hidden);
    // Only this target's temporaries are removed. entryList sorts by name, which fixes the order
    // compared here.
    EXPECT_EQ(left, QStringList({".other.zcf.Ab12Cd", ".target.zcf.keep"}));
}

namespace {

// Unpacking onto a full disk fails with the disk's reason, never with a part of the files
// unpacked and a success.
TEST_F(Container, ExtractOntoAFullDiskFailsWithTheDisksReason) {
    CSmallFileSystem disk(128 * 1024);
    if (!disk.IsMounted())
        GTEST_SKIP() << "mounting a small file system needs privileges this run lacks";
    std::string noise(64 * 1024, '\0');
    std::uint32_t state = 1;
    for (char& c : noise) {
        // A linear congruential generator makes bytes that deflate cannot shrink much, so the
        // entry still needs about 64 KiB on disk; its high byte is used because the low bits of
        // such a generator repeat quickly.
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 24);
    }
    const std::string archive =
        ForeignArchive({{"ZazadaZudi.xml", "<a/>"}, {"Bitmaps/big.bmp", noise}});
    disk.Fill(8192);
    EXPECT_FALSE(CCompression::Extract(archive, disk.Path("out"), nullptr));
    // The error text must carry the system's own reason, so it is searched for the "No space left"
    // wording of the out-of-space error.
    EXPECT_NE(CCompression::GetReadError().find("No space left"), std::string::npos)
        << CCompression::GetReadError();
}

} // namespace
