// A save into the work folder (for a download or the emulator) rewrites the bitmap files an
// earlier save left there in place; the folder must still end up holding exactly the files
// of this save, and no link lying in it may lead a write out of it. A save into a
// configuration file packs the same files from memory and leaves the folder alone.
#include "AppContext.h"
#include "BmpWriter.h"
#include "Compression.h"
#include "DocVorn.h"
#include "FactoryVorn.h"
#include "ModelBuilder.h"
#include "ScriptedPrompt.h"
#include "WidgetButton.h"
#include "ZcfDocumentIO.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

class SaveWorkFolder : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        CFolderDevice* device = build.AddDevice("TV");
        page = build.AddPage(device, "Main");
        for (int b = 0; b < 3; ++b)
            AddButton(b);
    }

    // A button showing a picture of its own.
    void AddButton(int n) {
        const std::string path = Path("pic" + QString::number(n) + ".bmp");
        const auto level = static_cast<std::uint8_t>(0x20 * (n + 1));
        ASSERT_TRUE(CBmpWriter::WriteFile(path, {{{level, level, level}}}, 24));
        CWidgetButton* button = build.AddButton(page, "b" + std::to_string(n));
        const int index = document.SetBitmap(path);
        button->SetBitmap(0, index, document.GetBitmapDimension(index));
    }

    std::string Path(const QString& relative) const { return dir.filePath(relative).toStdString(); }

    // Writes the configuration into a work folder, as a download does.
    bool Save(const QString& work) {
        CFactoryVorn factory;
        factory.SetWorkFolder(Path(work));
        return factory.SaveArchitecture(&document, 0, "", false);
    }
    // Packs the configuration into a file; the work folder is named but not used.
    bool Pack(const QString& work, const QString& target) {
        CFactoryVorn factory;
        factory.SetWorkFolder(Path(work));
        return factory.SaveArchitecture(&document, 1, Path(target), false);
    }

    static void Write(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Every file below the folder (links as they are) with its content.
    static std::map<QString, QByteArray> Files(const QString& folder) {
        std::map<QString, QByteArray> files;
        QDirIterator it(folder,
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo entry(it.next());
            if (entry.isSymLink() || !entry.isDir())
                files[QDir(folder).relativeFilePath(entry.filePath())] =
                    entry.isSymLink() ? QByteArray("link") : Read(entry.filePath());
        }
        return files;
    }

    QTemporaryDir dir;
    CScriptedPrompt prompt;
    CZcfDocumentIO io;
    CAppContext app{prompt, nullptr, io};
    CDocVorn document{app};
    CModelBuilder build{document};
    CFolderPage* page = nullptr;
};

} // namespace

TEST_F(SaveWorkFolder, SavingAgainLeavesExactlyTheFilesOfThisSave) {
    ASSERT_TRUE(Save("DATA"));
    ASSERT_EQ(Files(dir.filePath("DATA/Bitmaps")).size(), 3u);
    // The next save writes two pictures; the folder meanwhile gained stray files.
    page->RemoveWidget(2);
    Write(dir.filePath("DATA/Bitmaps/Bitmap_id1.bmp"), "old and longer than any picture here");
    ASSERT_TRUE(
        QFile::setPermissions(dir.filePath("DATA/Bitmaps/Bitmap_id2.bmp"), QFileDevice::ReadOwner));
    Write(dir.filePath("DATA/Bitmaps/Bitmap_id9.bmp"), "stale");
    Write(dir.filePath("DATA/Bitmaps/Nested/Bitmap_id1.bmp"), "stale");
    Write(dir.filePath("DATA/notes.txt"), "stale");
    Write(dir.filePath("DATA/Other/file.txt"), "stale");

    ASSERT_TRUE(Save("DATA"));
    ASSERT_TRUE(Save("FRESH"));
    const auto files = Files(dir.filePath("DATA"));
    EXPECT_EQ(files, Files(dir.filePath("FRESH")));
    EXPECT_EQ(files.size(), 3u); // the document and two pictures

    // The archive packs the same files, and the folder stays as it was.
    Write(dir.filePath("DATA/notes.txt"), "kept");
    ASSERT_TRUE(Pack("DATA", "packed.zcf"));
    ASSERT_TRUE(CCompression::Extract(Path("packed.zcf"), Path("unpacked"), nullptr));
    EXPECT_EQ(Files(dir.filePath("unpacked")), files);
    auto kept = files;
    kept["notes.txt"] = "kept";
    EXPECT_EQ(Files(dir.filePath("DATA")), kept);
    ASSERT_TRUE(Pack("NEVER", "again.zcf"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("NEVER")));
}

TEST_F(SaveWorkFolder, LinksInTheWorkFolderAreRemovedNotFollowed) {
    const QString outside = dir.filePath("outside");
    const struct {
        const char* name;
        std::function<void()> plant;
    } cases[] = {
        {"bitmap folder is a link",
         [&] {
             QDir().mkpath(dir.filePath("DATA"));
             ASSERT_TRUE(QFile::link(outside, dir.filePath("DATA/Bitmaps")));
         }},
        {"bitmap file is a link",
         [&] {
             QDir().mkpath(dir.filePath("DATA/Bitmaps"));
             ASSERT_TRUE(QFile::link(outside + "/Bitmap_id1.bmp",
                                     dir.filePath("DATA/Bitmaps/Bitmap_id1.bmp")));
         }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        QDir(dir.filePath("DATA")).removeRecursively();
        QDir(outside).removeRecursively();
        Write(outside + "/Bitmap_id1.bmp", "outside");
        testCase.plant();

        ASSERT_TRUE(Save("DATA"));
        EXPECT_EQ(Files(outside), (std::map<QString, QByteArray>{{"Bitmap_id1.bmp", "outside"}}));
        const QFileInfo bitmaps(dir.filePath("DATA/Bitmaps"));
        EXPECT_TRUE(bitmaps.isDir() && !bitmaps.isSymLink());
        const auto files = Files(dir.filePath("DATA"));
        EXPECT_EQ(files.size(), 4u);
        const auto picture = files.find("Bitmaps/Bitmap_id1.bmp");
        ASSERT_NE(picture, files.end());
        EXPECT_NE(picture->second, "link");
    }
}
