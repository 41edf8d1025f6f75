#include "AppPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void Touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

} // namespace

// The programs run from the build tree (shipped files and the manual beside them) and from an
// installed prefix, where a Debian package keeps shipped files in share/halvex-tessaro and the
// manual with the package's documentation in share/doc/halvex-tessaro. A file is found in the
// folder of its kind only.
TEST(AppPathsTest, FindsShippedFilesAndTheManualInTheBuildTreeAndWhenInstalled) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString build = root.filePath("build/bin");
    const QString prefix = root.filePath("usr");
    Touch(build + "/SystemPage.cfg");
    Touch(build + "/manual/index.html");
    Touch(prefix + "/share/halvex-tessaro/SystemPage.cfg");
    Touch(prefix + "/share/halvex-tessaro/schema/gallery.sql");
    Touch(prefix + "/share/doc/halvex-tessaro/manual/index.html");
    QDir().mkpath(prefix + "/bin");

    const auto under = [&](const QString& path) {
        return QFileInfo(path).absoluteFilePath().toStdString();
    };
    const struct {
        QString programFolder;
        std::string name;
        bool documentation;
        std::string expected;
    } cases[] = {
        {build, "SystemPage.cfg", false, under(build + "/SystemPage.cfg")},
        {build, "manual/index.html", true, under(build + "/manual/index.html")},
        {prefix + "/bin", "SystemPage.cfg", false,
         under(prefix + "/share/halvex-tessaro/SystemPage.cfg")},
        {prefix + "/bin", "schema/gallery.sql", false,
         under(prefix + "/share/halvex-tessaro/schema/gallery.sql")},
        {prefix + "/bin", "manual/index.html", true,
         under(prefix + "/share/doc/halvex-tessaro/manual/index.html")},
        // Each kind in its own folder: the manual is not a shipped data file, nor the reverse.
        {prefix + "/bin", "manual/index.html", false, ""},
        {prefix + "/bin", "SystemPage.cfg", true, ""},
        {prefix + "/bin", "ZT4700/default.bin", false, ""},
    };
    for (const auto& c : cases) {
        const std::string folder = c.programFolder.toStdString();
        const std::string found = c.documentation ? CAppPaths::FindDocumentation(c.name, folder)
                                                  : CAppPaths::FindShippedFile(c.name, folder);
        EXPECT_EQ(found, c.expected) << folder << " " << c.name;
    }
}
