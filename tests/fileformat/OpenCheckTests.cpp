/*
 * Exercises COpenCheck, the gate a configuration file passes before it is opened. The archive's
 * type and version header decides whether the file opens silently, opens after a Yes, or is
 * refused with a message. A file that cannot be read at all is refused with a reason naming it.
 * The fixture saves one empty configuration into a work folder in SetUp, and File packs that
 * folder again under whatever header a case needs. The last tests check that COpenCheck and
 * CZcfFileMode detect the saved mode from the archive's root XML element and agree, and how
 * read-only attributes are handled.
 */
#include "AppContext.h"
#include "Compression.h"
#include "DocVorn.h"
#include "FactoryVorn.h"
#include "OpenCheck.h"
#include "ScriptedPrompt.h"
#include "ZcfDocumentIO.h"
#include "ZcfFileMode.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class OpenCheck : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        CFactoryVorn factory;
        factory.SetWorkFolder(Path("work"));
        // The document goes out of scope here; only the work folder it was saved into is kept for
        // File to pack.
        CDocVorn document(app);
        ASSERT_TRUE(factory.SaveArchitecture(&document, 0, "", false));
    }

    std::string Path(const QString& relative) const { return dir.filePath(relative).toStdString(); }

    // The saved configuration packed with the given header.
    std::string File(const QString& name, const std::string& header) {
        // Every call compresses the same work folder, so all cases carry identical content and
        // differ only in name and header.
        EXPECT_TRUE(CCompression::Compress(Path("work"), Path(name), header));
        return Path(name);
    }

    QTemporaryDir dir;
    CScriptedPrompt prompt;
    CZcfDocumentIO io;
    CAppContext app{prompt, nullptr, io};
    CProductRecord product = CProductRecord::ZT4700();
    // product is declared before check, so it exists when check is constructed with it.
    COpenCheck check{prompt, product};
};

// opens is compared with Result::Open; an empty text means no message may be shown, and otherwise
// exactly one must be.
struct HeaderCase {
    const char* name;
    const char* header;
    CPrompt::Answer answer;
    bool opens;
    const char* text;
    const char* caption;
};

class OpenCheckHeaders : public OpenCheck, public testing::WithParamInterface<HeaderCase> {};

TEST_P(OpenCheckHeaders, DecideAndTell) {
    const HeaderCase& c = GetParam();
    // The answer is queued before Check runs, so any question Check asks receives it.
    prompt.Reply(c.answer);
    const std::string path = File("file.zcf", c.header);
    EXPECT_EQ(check.Check(path) == COpenCheck::Result::Open, c.opens);
    if (*c.text) {
        ASSERT_EQ(prompt.GetShown().size(), 1u);
        EXPECT_EQ(prompt.GetShown()[0].text, c.text);
        EXPECT_EQ(prompt.GetShown()[0].caption, c.caption);
    } else {
        EXPECT_TRUE(prompt.GetShown().empty());
    }
}

// The older version 000.009 opens like the current one with no message. The newer minor 001.003 is
// named format 1.3 and asks first. The newer major 002 and another type are refused without a
// question. A missing header is refused under the Invalid Path caption.
INSTANTIATE_TEST_SUITE_P(
    Headers, OpenCheckHeaders,
    testing::Values(
        HeaderCase{"current", "Type:009\nVersion:001.000\n", CPrompt::Answer::Ok, true, "", ""},
        HeaderCase{"older", "Type:009\nVersion:000.009\n", CPrompt::Answer::Ok, true, "", ""},
        HeaderCase{"noHeader", "", CPrompt::Answer::Ok, false,
                   "Could not load the configuration file.\n\nfile.zcf: the archive has no type "
                   "header.",
                   "Invalid Path"},
        HeaderCase{"otherType", "Type:005\nVersion:001.000\n", CPrompt::Answer::Ok, false,
                   "This file type cannot be opened by this editor.", ""},
        HeaderCase{"newerMajor", "Type:009\nVersion:002.000\n", CPrompt::Answer::Ok, false,
                   "The ZCF File you are trying to open is not supported by this Editor. \n"
                   "Please install latest version of the Editor",
                   "Incorrect Version of Editor"},
        HeaderCase{"newerMinorNo", "Type:009\nVersion:001.003\n", CPrompt::Answer::No, false,
                   "Warning: You are attempting to open an ZCF format 1.3. Some features might "
                   "not be recognized by this version of Halvex Tessaro and might be lost when "
                   "saving.  Continue open?",
                   ""},
        HeaderCase{"newerMinorYes", "Type:009\nVersion:001.003\n", CPrompt::Answer::Yes, true,
                   "Warning: You are attempting to open an ZCF format 1.3. Some features might "
                   "not be recognized by this version of Halvex Tessaro and might be lost when "
                   "saving.  Continue open?",
                   ""}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

TEST_F(OpenCheck, UnreadableFileGetsTheDetailedTextAndReadyStatus) {
    QFile text(dir.filePath("notes.zcf"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not an archive");
    text.close();
    // The second argument asks for the detailed text: the invalid-path suggestions, the path in
    // parentheses, the reason last, and the status line reset to Ready.
    EXPECT_EQ(check.Check(Path("notes.zcf"), true), COpenCheck::Result::Refused);
    EXPECT_EQ(prompt.LastText(),
              "The Configuration name or path is invalid.Try these suggestions:\n* Check the file "
              "permissions for the configuration file or drive.\n* Use the Open dialog box to "
              "locate the configuration file.\n(" +
                  Path("notes.zcf") +
                  ")\n\nnotes.zcf: not a readable ZIP archive (Not a zip archive).");
    EXPECT_EQ(prompt.GetStatuses(), std::vector<std::string>{"Ready"});
}

// A refused file is named under the message, with what is wrong with it.
TEST_F(OpenCheck, ARefusedFileIsNamedWithItsReason) {
    const std::string good = File("good.zcf", "Type:009\nVersion:001.000\n");
    QFile whole(QString::fromStdString(good));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    // The QFile closes when the lambda returns, so the bytes are on disk before Check reads them.
    const auto write = [this](const QString& name, const QByteArray& content) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return Path(name);
    };
    // A folder carrying the .zcf name, to be refused as not a file.
    QDir(dir.path()).mkdir("folder.zcf");
    // Half of a valid archive keeps its start but loses the central directory that a ZIP keeps at
    // its end, hence the truncated reason. The header cases are readable archives whose comment is
    // empty or free text.
    const struct {
        const char* name;
        std::string path;
        const char* reason;
    } cases[] = {
        {"missing", Path("gone.zcf"), "gone.zcf: the file does not exist."},
        {"folder", Path("folder.zcf"), "folder.zcf: it is a folder, not a file."},
        {"empty", write("empty.zcf", {}), "empty.zcf: the file is empty."},
        {"truncated", write("cut.zcf", bytes.left(bytes.size() / 2)),
         "cut.zcf: a truncated ZIP archive (its directory is missing)."},
        {"text", write("text.zcf", "hello"), "text.zcf: not a readable ZIP archive"},
        {"noHeader", File("bare.zcf", ""), "bare.zcf: the archive has no type header."},
        {"badHeader", File("odd.zcf", "made by hand"),
         "odd.zcf: the archive's type header is not understood (\"made by hand\")."},
    };
    for (const auto& c : cases) {
        // Cleared before each case, so LastText and the prefix check see only this case's message.
        prompt.Clear();
        EXPECT_EQ(check.Check(c.path), COpenCheck::Result::Refused) << c.name;
        const std::string text = prompt.LastText();
        // The message the user knows comes first.
        EXPECT_EQ(text.rfind("Could not load the configuration file.\n\n", 0), 0u) << text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << c.name << ": " << text;
    }
}

TEST_F(OpenCheck, AReadOnlyFileWithoutHeaderLosesItsReadOnlyAttribute) {
    const std::string path = File("locked.zcf", "");
    // Only the owner may read, so the write bit checked below must have been added by Check.
    ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(path), QFileDevice::ReadOwner));
    // The result is ignored; only the permission change matters here.
    check.Check(path);
    EXPECT_TRUE(QFile::permissions(QString::fromStdString(path)) & QFileDevice::WriteOwner);
}

TEST_F(OpenCheck, ModeOfTheSavedFileIsDetected) {
    const std::string standard = File("standard.zcf", "Type:009\nVersion:001.000\n");
    app.SetAdvancedMode(true);
    CFactoryVorn factory;
    factory.SetWorkFolder(Path("advanced-work"));
    CDocVorn document(app);
    // With advanced mode on, the architecture is saved straight to advanced.zcf, which is then
    // made read-only.
    ASSERT_TRUE(factory.SaveArchitecture(&document, 1, Path("advanced.zcf"), false));
    ASSERT_TRUE(QFile::setPermissions(dir.filePath("advanced.zcf"), QFileDevice::ReadOwner));

    EXPECT_FALSE(COpenCheck::WasSavedInAdvancedMode(standard));
    EXPECT_TRUE(COpenCheck::WasSavedInAdvancedMode(Path("advanced.zcf")));
    // The read-only attribute is back afterwards.
    EXPECT_FALSE(QFile::permissions(dir.filePath("advanced.zcf")) & QFileDevice::WriteOwner);
}

// The open command and the command-line tool ask the same question of the document's root
// element, whatever the order of its attributes or the case of the document's name.
TEST_F(OpenCheck, ModeIsTheRootElementsModeAttribute) {
    // Each case packs a single XML entry. Only a Mode of ADVANCED on a ConfigurationFile root
    // counts, in either quote style and any attribute order. A commented-out root, another root
    // name or another entry name leaves the mode standard.
    const struct {
        const char* name;
        const char* entry;
        const char* root;
        bool advanced;
    } cases[] = {
        {"writers", "ZazadaZudi.xml", "<ConfigurationFile Mode=\"ADVANCED\" Version = \"2\">",
         true},
        {"otherOrder", "ZazadaZudi.xml", "<ConfigurationFile Version=\"2\" Mode=\"ADVANCED\">",
         true},
        {"singleQuotes", "ZazadaZudi.xml", "<ConfigurationFile Mode='ADVANCED'>", true},
        {"lowerCaseName", "zazadazudi.xml", "<ConfigurationFile Mode=\"ADVANCED\">", true},
        {"standard", "ZazadaZudi.xml", "<ConfigurationFile Mode=\"STANDARD\" Version = \"2\">",
         false},
        {"noMode", "ZazadaZudi.xml", "<ConfigurationFile Version=\"2\">", false},
        {"inAComment", "ZazadaZudi.xml",
         "<!-- <ConfigurationFile Mode=\"ADVANCED\"> -->\n<ConfigurationFile Mode=\"STANDARD\">",
         false},
        {"otherRoot", "ZazadaZudi.xml", "<Configuration Mode=\"ADVANCED\">", false},
        {"otherDocument", "Other.xml", "<ConfigurationFile Mode=\"ADVANCED\">", false},
    };
    for (const auto& c : cases) {
        // Only the root element counts: the rest need not even be well formed.
        const std::string text =
            std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + c.root + "\n<Roots/>\n";
        // The case name becomes the file name, so each case gets its own archive.
        const std::string path = Path(QString("%1.zcf").arg(c.name));
        // This Compress overload takes the entries themselves, name to content, instead of a
        // folder.
        ASSERT_TRUE(
            CCompression::Compress({{c.entry, {text}}}, path, "Type:009\nVersion:001.000\n"));
        EXPECT_EQ(COpenCheck::WasSavedInAdvancedMode(path), c.advanced) << c.name;
        // CZcfFileMode::Read gives the same answer as text, returning STANDARD also when no Mode
        // attribute is found.
        EXPECT_EQ(CZcfFileMode::Read(path), c.advanced ? "ADVANCED" : "STANDARD") << c.name;
    }
}

} // namespace
