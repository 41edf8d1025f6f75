/*
 * Tests the translate function between the configuration document and its binary, both alone and
 * through the factory. A failed translation of any kind leaves every file as it was. A translation
 * back replaces only the document and the picture folder of the target folder. A binary copied
 * into the upload folder translates back into a document that packs, opens and saves to the same
 * text as the original, and a download translates the document in DATA. SetUp exports the
 * temporary folder as the home folder and fills a two-device document, so the factory's fixed
 * folders (DATA, SIMULATOR, DATA_UPLOAD) fall inside it.
 */
#include "AppContext.h"
#include "AppPaths.h"
#include "Compression.h"
#include "ConfigurationGenerator.h"
#include "DocVorn.h"
#include "FactoryVorn.h"
#include "ScriptedPrompt.h"
#include "Translator.h"
#include "ZcfDocumentIO.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

class Translator : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        qputenv("TESSARO_HOME", dir.path().toLocal8Bit());
        QDir().mkpath(dir.filePath("pictures"));
        CConfigurationGenerator::Options options;
        options.bitmapFolder = Path("pictures");
        options.devices = 2;
        CConfigurationGenerator::Fill(document, options);
    }
    void TearDown() override { qunsetenv("TESSARO_HOME"); }

    std::string Path(const QString& relative) const { return dir.filePath(relative).toStdString(); }

    // Creates the parent folders first, so a test can write into folders that do not exist yet.
    void Write(const QString& relative, const QByteArray& content) {
        QDir().mkpath(QFileInfo(dir.filePath(relative)).absolutePath());
        QFile file(dir.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QByteArray Read(const QString& relative) const {
        QFile file(dir.filePath(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Every file below the temporary folder with its content.
    std::map<QString, QByteArray> Snapshot() const {
        std::map<QString, QByteArray> files;
        // Folders are entered too; reading one gives empty bytes, so a folder that appears or
        // disappears still changes the map.
        QDirIterator it(dir.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files[QDir(dir.path()).relativeFilePath(path)] =
                Read(QDir(dir.path()).relativeFilePath(path));
        }
        return files;
    }

    // Writes the configuration document into a folder and translates it into a binary there.
    void MakeBinary(const QString& folder) {
        CFactoryVorn factory;
        factory.SetWorkFolder(Path(folder));
        // Format 0 with no target writes the document into the work folder; direction 1 then
        // translates that document into the binary beside it, printing the translator's last error
        // if it fails.
        ASSERT_TRUE(factory.SaveArchitecture(&document, 0, "", false));
        ASSERT_TRUE(ZT4700_Translate(Path(folder + "/zazadazudi.xml"),
                                     Path(folder + "/zazadazudi.cf"), 1, 0))
            << CTranslator::GetLastError();
    }

    QTemporaryDir dir;
    CScriptedPrompt prompt;
    CZcfDocumentIO io;
    CAppContext app{prompt, nullptr, io};
    CDocVorn document{app};
};

} // namespace

// Whatever goes wrong, the destination keeps what it held, and nothing is left behind.
TEST_F(Translator, AFailedTranslationChangesNothing) {
    MakeBinary("work");
    QByteArray damaged = Read("work/zazadazudi.cf");
    // Flips one bit of the middle byte, so the file keeps its length but its checksum no longer
    // matches, which the CRC-32 message below confirms.
    damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 0x10);
    Write("bad.bin", damaged);
    Write("up/ZazadaZudi.xml", "old document");
    Write("up/Bitmaps/Bitmap_id1.bmp", "old picture");
    // A document cut off after its opening tags, so it cannot be parsed, placed beside an older
    // binary that must survive.
    Write("broken/ZazadaZudi.xml", "<ConfigurationFile><Modules>");
    Write("broken/zazadazudi.cf", "old binary");
    // Taken after every planted file, so any file a failed call writes, changes or removes shows
    // up as a difference.
    const auto before = Snapshot();

    // Four failures: a damaged binary, a document that cannot be read, a source that does not
    // exist, and direction 2, which the call refuses.
    EXPECT_FALSE(ZT4700_Translate(Path("bad.bin"), Path("up/zazadazudi.xml"), 0, 0));
    EXPECT_NE(CTranslator::GetLastError().find("CRC-32"), std::string::npos)
        << CTranslator::GetLastError();
    EXPECT_FALSE(
        ZT4700_Translate(Path("broken/zazadazudi.xml"), Path("broken/zazadazudi.cf"), 1, 0));
    EXPECT_NE(CTranslator::GetLastError().find("cannot be read"), std::string::npos);
    EXPECT_FALSE(ZT4700_Translate(Path("missing.bin"), Path("up/zazadazudi.xml"), 0, 0));
    EXPECT_FALSE(ZT4700_Translate(Path("work/zazadazudi.cf"), Path("up/zazadazudi.xml"), 2, 0));
    EXPECT_EQ(Snapshot(), before);
}

// A translation back replaces the document (found whatever its case) and the whole picture
// folder, and writes nothing else.
TEST_F(Translator, TranslatingBackReplacesTheDocumentAndItsPictures) {
    MakeBinary("work");
    // The target is named in lower case while the existing document uses another case; afterwards
    // the folder holds a single document, in the existing spelling.
    Write("up/ZazadaZudi.xml", "old document");
    // The old picture folder is spelled in capitals, yet it is the one replaced: only Bitmaps is
    // left, and stale.bmp is gone with it.
    Write("up/BITMAPS/stale.bmp", "old picture");
    Write("up/notes.txt", "kept");
    auto before = Snapshot();

    ASSERT_TRUE(ZT4700_Translate(Path("work/zazadazudi.cf"), Path("up/zazadazudi.xml"), 0, 0))
        << CTranslator::GetLastError();
    QStringList entries =
        QDir(dir.filePath("up")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    entries.sort();
    EXPECT_EQ(entries, QStringList({"Bitmaps", "ZazadaZudi.xml", "notes.txt"}));
    EXPECT_TRUE(Read("up/ZazadaZudi.xml").startsWith("<?xml"));
    EXPECT_EQ(Read("up/notes.txt"), "kept");
    // BM is how a BMP file starts, so a real picture arrived.
    EXPECT_EQ(Read("up/Bitmaps/Bitmap_id1.bmp").left(2), "BM");
    // Outside the folder nothing changed.
    auto after = Snapshot();
    // Entries under up/ are dropped from both snapshots; whatever is left must be unchanged.
    for (auto* files : {&before, &after})
        std::erase_if(*files, [](const auto& file) { return file.first.startsWith("up/"); });
    EXPECT_EQ(after, before);
}

// The editor's round: the emulator's document to its binary, a binary received from the
// remote back into a document that is packed and opened like any configuration file.
TEST_F(Translator, UploadedBinaryOpensAsAConfiguration) {
    CFactoryVorn save;
    // Saved with its last argument true and no work folder set; TranslateToCF(true) is then
    // expected to leave the binary in SIMULATOR. The text is kept for the final comparison.
    ASSERT_TRUE(save.SaveArchitecture(&document, 0, "", true));
    const std::string text = save.GetDocumentText();
    CFactoryVorn simulator;
    ASSERT_TRUE(simulator.TranslateToCF(true)) << CTranslator::GetLastError();
    ASSERT_TRUE(QFile::exists(dir.filePath("SIMULATOR/zazadazudi.cf")));

    QDir().mkpath(dir.filePath("DATA_UPLOAD"));
    ASSERT_TRUE(QFile::copy(dir.filePath("SIMULATOR/zazadazudi.cf"),
                            dir.filePath("DATA_UPLOAD/zazadazudi.bin")));
    CFactoryVorn upload;
    ASSERT_TRUE(upload.TranslateToXML()) << CTranslator::GetLastError();
    const std::string packed = Path("DATA_UPLOAD/zazadazudi.zcf");
    // Packs the upload folder with the header the factory derives from the document, so it opens
    // like a saved configuration file.
    ASSERT_TRUE(
        CCompression::Compress(Path("DATA_UPLOAD"), packed, CFactoryVorn::TypeHeader(document)));

    CDocVorn opened(app);
    opened.SetFileName(packed);
    CFactoryVorn open;
    ASSERT_TRUE(open.LoadArchitecture(&opened));
    CFactoryVorn again;
    again.SetWorkFolder(Path("again"));
    ASSERT_TRUE(again.SaveArchitecture(&opened, 0, "", false));
    // Saving what was opened gives the same text the first save produced.
    EXPECT_TRUE(again.GetDocumentText() == text);
}

// A download translates the document of the data folder, written in the writer's spelling.
TEST_F(Translator, DownloadTranslatesTheDataFolder) {
    CFactoryVorn factory;
    ASSERT_TRUE(factory.SaveArchitecture(&document, 0, "", false));
    // The document in DATA has the mixed-case name, while the translation leaves a lower-case
    // binary beside it.
    ASSERT_TRUE(QFile::exists(dir.filePath("DATA/ZazadaZudi.xml")));
    ASSERT_TRUE(factory.TranslateToCF(false)) << CTranslator::GetLastError();
    EXPECT_TRUE(Read("DATA/zazadazudi.cf").startsWith("ZTCF"));
    // A download writes nothing into the emulator's folder.
    EXPECT_FALSE(QFile::exists(dir.filePath("SIMULATOR/zazadazudi.cf")));
}
