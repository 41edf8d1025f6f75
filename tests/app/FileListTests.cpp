/*
 * Runs one table of add and remove cases over both the recent-file list and the imported-file
 * list, each behind a common face of std::function members and each on a settings group of its
 * own. Further tests read back the raw settings the lists write, plant stored gaps and doubles,
 * link one file to another, and use a registry that was never installed. Lists builds a CRegistry
 * for a group, hands it to both lists and then installs it. Store opens the native user settings
 * directly, so tests can read or plant raw values apart from the lists.
 */
#include "ImportedFileList.h"
#include "RecentFileList.h"
#include "TempSettingsFixture.h"

#include <QFile>
#include <QSettings>
#include <functional>

namespace {

using Paths = std::vector<std::string>;

// The two lists behind one face, so that one table of cases runs over both.
struct ListFace {
    // Only used to label failures through SCOPED_TRACE.
    const char* name;
    std::function<void(const std::string&)> add;
    // Returns whether an entry was actually taken out, compared with Case::removed.
    std::function<bool(const std::string&)> remove;
    std::function<Paths()> get;
    // Position 0 is the newest entry; a position with no entry gives an empty string.
    std::function<std::string(int)> at;
};

struct Case {
    const char* what;
    Paths before; // newest first
    enum class Op { Add, Remove } op;
    std::string path;
    Paths after;
    // Expected result of the removal; ignored for Op::Add cases.
    bool removed = false;
};

// The "fifth file" case shows a limit of four entries: a,b,c,d plus e gives e,a,b,c and drops d.
const Case cases[] = {
    {"a new file into an empty list", {}, Case::Op::Add, "/cfg/a.zcf", {"/cfg/a.zcf"}},
    {"a new file goes on top",
     {"/cfg/a.zcf", "/cfg/b.zcf"},
     Case::Op::Add,
     "/cfg/c.zcf",
     {"/cfg/c.zcf", "/cfg/a.zcf", "/cfg/b.zcf"}},
    {"a listed file moves up, the ones above it shift down",
     {"/cfg/a.zcf", "/cfg/b.zcf", "/cfg/c.zcf", "/cfg/d.zcf"},
     Case::Op::Add,
     "/cfg/c.zcf",
     {"/cfg/c.zcf", "/cfg/a.zcf", "/cfg/b.zcf", "/cfg/d.zcf"}},
    {"the top file stays where it is",
     {"/cfg/a.zcf", "/cfg/b.zcf"},
     Case::Op::Add,
     "/cfg/a.zcf",
     {"/cfg/a.zcf", "/cfg/b.zcf"}},
    {"a fifth file pushes the oldest out",
     {"/cfg/a.zcf", "/cfg/b.zcf", "/cfg/c.zcf", "/cfg/d.zcf"},
     Case::Op::Add,
     "/cfg/e.zcf",
     {"/cfg/e.zcf", "/cfg/a.zcf", "/cfg/b.zcf", "/cfg/c.zcf"}},
    {"another spelling of a listed file is the same file",
     {"/cfg/a.zcf", "/cfg/b.zcf"},
     Case::Op::Add,
     "/cfg/sub/..//b.zcf",
     {"/cfg/b.zcf", "/cfg/a.zcf"}},
    {"an empty path is ignored", {"/cfg/a.zcf"}, Case::Op::Add, "", {"/cfg/a.zcf"}},
    {"removing closes the gap",
     {"/cfg/a.zcf", "/cfg/b.zcf", "/cfg/c.zcf"},
     Case::Op::Remove,
     "/cfg/b.zcf",
     {"/cfg/a.zcf", "/cfg/c.zcf"},
     true},
    {"removing the last entry empties the list",
     {"/cfg/a.zcf"},
     Case::Op::Remove,
     "/cfg/a.zcf",
     {},
     true},
    {"removing an unlisted file changes nothing",
     {"/cfg/a.zcf", "/cfg/b.zcf"},
     Case::Op::Remove,
     "/cfg/x.zcf",
     {"/cfg/a.zcf", "/cfg/b.zcf"},
     false},
};

// Each list over a settings group of its own, so that cases do not meet.
struct Lists {
    explicit Lists(const std::string& group)
        : registry(group), recent(registry), imported(registry) {
        registry.Install();
    }
    // The lambdas capture this, so a face stays usable only while its Lists lives; the test keeps
    // both in the same scope.
    ListFace Face(bool ofImported) {
        if (!ofImported)
            return {"recent", [this](const std::string& p) { recent.AddToRecentFileList(p); },
                    [this](const std::string& p) { return recent.RemoveFromRecentFileList(p); },
                    [this] { return recent.GetRecentFiles(); },
                    [this](int i) { return recent.GetRecentFile(i); }};
        return {"imported", [this](const std::string& p) { imported.AddImportedFile(p); },
                [this](const std::string& p) { return imported.RemoveImportedFile(p); },
                [this] { return imported.GetImportedFiles(); },
                [this](int i) { return imported.GetImportedFile(i); }};
    }

    // Declared before the lists, so it is constructed first and both lists receive a registry that
    // already exists.
    CRegistry registry;
    CRecentFileList recent;
    CImportedFileList imported;
};

// Organization and application names must match those the registry writes under, or the raw reads
// below find nothing.
QSettings Store() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Halvex", "Halvex Tessaro");
}

using FileListTest = CTempSettingsFixture;

} // namespace

TEST_F(FileListTest, BothListsKeepTheNewestFirstAndEachFileOnce) {
    // Every case runs twice, so 10 cases give groups version-1 to version-20 and no run sees
    // another's entries.
    int group = 0;
    for (const Case& c : cases) {
        for (const bool ofImported : {false, true}) {
            Lists lists(version + "-" + std::to_string(++group));
            const ListFace face = lists.Face(ofImported);
            SCOPED_TRACE(std::string(face.name) + ": " + c.what);
            // Each add goes on top, so before is fed oldest first: for {a,b}, adding b then a
            // leaves {a,b}.
            for (auto it = c.before.rbegin(); it != c.before.rend(); ++it)
                face.add(*it);
            // Guards the starting state; without it a failure in add would be blamed on the
            // operation under test.
            ASSERT_EQ(face.get(), c.before);
            if (c.op == Case::Op::Add)
                face.add(c.path);
            else
                EXPECT_EQ(face.remove(c.path), c.removed);
            EXPECT_EQ(face.get(), c.after);
            // Five positions, one past the four-entry limit, so the check also covers the first
            // slot beyond the list.
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(face.at(i), i < static_cast<int>(c.after.size()) ? c.after[i] : "");
            // A negative index yields an empty string rather than an entry.
            EXPECT_EQ(face.at(-1), "");
        }
    }
}

// The lists are kept where the rest of the product finds them: the imported files as
// "Import File1".. in the Settings group, the recent files as "File1".. in the group
// "Recent File List" beside it.
TEST_F(FileListTest, EntriesAreStoredUnderTheirSettingNames) {
    CRecentFileList recent(*registry);
    CImportedFileList imported(*registry);
    for (const char* path : {"/cfg/a.zcf", "/cfg/b.zcf", "/cfg/c.zcf"}) {
        recent.AddToRecentFileList(path);
        imported.AddImportedFile(std::string(path) + ".ccf");
    }
    // After three adds the list is c,b,a; removing a must also delete the File3 setting rather
    // than leave it stale.
    recent.RemoveFromRecentFileList("/cfg/a.zcf");
    imported.RemoveImportedFile("/cfg/a.zcf.ccf");

    QSettings settings = Store();
    const QString group = QString::fromStdString(version);
    EXPECT_EQ(settings.value(group + "/Recent File List/File1").toString(), "/cfg/c.zcf");
    EXPECT_EQ(settings.value(group + "/Recent File List/File2").toString(), "/cfg/b.zcf");
    EXPECT_FALSE(settings.contains(group + "/Recent File List/File3"));
    EXPECT_EQ(registry->GetRegistryText("Import File1"), "/cfg/c.zcf.ccf");
    EXPECT_EQ(registry->GetRegistryText("Import File2"), "/cfg/b.zcf.ccf");
    // A missing value reads as empty text, so HasRegistryValue is needed to tell absent from
    // empty.
    EXPECT_EQ(registry->GetRegistryText("Import File3"), "");
    EXPECT_FALSE(registry->HasRegistryValue("Import File3"));
}

// Hand-edited or older settings may hold gaps and doubles; the lists read past them.
TEST_F(FileListTest, GapsAndDoublesInTheStoredListAreSkipped) {
    QSettings settings = Store();
    const QString group = QString::fromStdString(version) + "/Recent File List/";
    // File1 is empty and File3 spells File2's path differently, so only a and b survive, in stored
    // order.
    settings.setValue(group + "File1", "");
    settings.setValue(group + "File2", "/cfg/a.zcf");
    settings.setValue(group + "File3", "/cfg/./a.zcf");
    settings.setValue(group + "File4", "/cfg/b.zcf");
    settings.sync();
    // Import File1 and Import File3 are absent and File4 repeats File2, leaving one entry.
    registry->SaveRegistryText("Import File2", "/cfg/x.ccf");
    registry->SaveRegistryText("Import File4", "/cfg/x.ccf");

    EXPECT_EQ(CRecentFileList(*registry).GetRecentFiles(), (Paths{"/cfg/a.zcf", "/cfg/b.zcf"}));
    EXPECT_EQ(CImportedFileList(*registry).GetImportedFiles(), (Paths{"/cfg/x.ccf"}));
}

// A link and the file it points at are one file.
TEST_F(FileListTest, ALinkToAListedFileIsTheSameFile) {
    const std::string file = MakeFile("configs/real.zcf");
    const std::string link = PathOf("link.zcf");
    ASSERT_TRUE(QFile::link(QString::fromStdString(file), QString::fromStdString(link)));
    CRecentFileList recent(*registry);
    recent.AddToRecentFileList(file);
    recent.AddToRecentFileList(PathOf("other.zcf"));
    // Adding the link moves the already listed file back on top under its own spelling, giving
    // {file, other} and not {link, other}.
    recent.AddToRecentFileList(link);
    EXPECT_EQ(recent.GetRecentFiles(), (Paths{file, PathOf("other.zcf")}));
}

// Without the Settings group both lists are empty and stay so: the program never creates the
// group, and the recent files' group beside it is missing with it.
TEST_F(FileListTest, WithoutSettingsBothListsStayEmpty) {
    // Never installed, so adds are dropped, reads give nothing and removal reports false.
    const CRegistry missing(version + "-not-installed");
    CImportedFileList imported(missing);
    imported.AddImportedFile("/cfg/a.ccf");
    EXPECT_TRUE(imported.GetImportedFiles().empty());
    EXPECT_EQ(imported.GetImportedFile(0), "");
    EXPECT_FALSE(imported.RemoveImportedFile("/cfg/a.ccf"));
    CRecentFileList recent(missing);
    recent.AddToRecentFileList("/cfg/a.zcf");
    EXPECT_TRUE(recent.GetRecentFiles().empty());
    EXPECT_FALSE(recent.RemoveFromRecentFileList("/cfg/a.zcf"));
    EXPECT_FALSE(missing.IsInstalled());
}
