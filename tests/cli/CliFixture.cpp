/*
 * Implements the command-line test fixture. It points the settings store and the user data folder
 * at temporary folders, runs the command dispatcher in-process with captured output and error
 * streams, and saves generated configurations through the editor's document writer. Save and
 * SaveGenerated produce a configuration file, DumpObject turns it into JSON with the dump command,
 * and Set or Edit change that JSON before a test feeds it back to the tool. InRemoteGreys computes
 * what a dump should show after its pictures pass through 16 grey levels.
 */
#include "CliFixture.h"

#include "AppContext.h"
#include "CeBitmap.h"
#include "CliDispatcher.h"
#include "ConfigurationJson.h"
#include "DocVorn.h"
#include "ScriptedPrompt.h"
#include "ZcfDocumentIO.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <cstdlib>
#include <sstream>

namespace {

// Walks the path one element at a time and rebuilds each array or object on the way back up,
// because QJsonValue holds values rather than references into the tree. An element is an index
// when the node is an array and a key otherwise, and a change returning Undefined removes the key.
// For example, "devices/2/name" edits key devices, then index 2 of that array, then key name.
QJsonValue EditPart(const QJsonValue& node, QStringList path,
                    const std::function<QJsonValue(const QJsonValue&)>& change) {
    if (path.isEmpty())
        return change(node);
    const QString key = path.takeFirst();
    if (node.isArray()) {
        QJsonArray array = node.toArray();
        const int index = key.toInt();
        array[index] = EditPart(array.at(index), path, change);
        return array;
    }
    QJsonObject object = node.toObject();
    const QJsonValue changed = EditPart(object.value(key), path, change);
    if (changed.isUndefined())
        object.remove(key);
    else
        object[key] = changed;
    return object;
}

// The grey level of a colour, by the rule the device binary's format document states (not by
// the code that implements it).
int DocumentedLevel(QRgb colour) {
    const int brightness =
        (299 * qRed(colour) + 587 * qGreen(colour) + 114 * qBlue(colour) + 500) / 1000;
    int best = 0;
    for (int level = 1; level < 16; ++level) {
        if (std::abs(level * 17 - brightness) < std::abs(best * 17 - brightness))
            best = level;
    }
    return best;
}

// The settings store lives in one temporary folder per test program: the store finds its
// folder once, at its first use, and every command reads the settings.
void UseTestSettingsStore() {
    // Both statics are initialised once per program, so the variable is set before the first
    // QSettings is made and the folder lives until the program exits.
    static QTemporaryDir config;
    static const bool set = [] {
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        // Creating a QSettings here fixes the store's location while XDG_CONFIG_HOME points at the
        // temporary folder.
        QSettings pinned(QSettings::NativeFormat, QSettings::UserScope, "Halvex", "Halvex Tessaro");
        return pinned.status() == QSettings::NoError;
    }();
    (void)set;
}

} // namespace

// Builds the JSON a dump is expected to show once every picture is reduced to grey levels. Each
// bitmap is decoded, each pixel is set to its level times 0x11 (so level 15 becomes 255), and the
// picture is re-keyed. Keys are replaced as quoted text throughout the document, so references to
// a picture follow its new key.
QByteArray CCliFixture::InRemoteGreys(const QJsonObject& dump) {
    QByteArray text = QJsonDocument(dump).toJson();
    QJsonObject bitmaps;
    const QJsonObject original = dump["bitmaps"].toObject();
    for (auto entry = original.begin(); entry != original.end(); ++entry) {
        const QImage image = QImage::fromData(
            QByteArray::fromBase64(entry.value().toObject()["bmp"].toString().toLatin1()));
        // A picture of the remote comes back with no resolution of its own.
        QImage greys(image.size(), QImage::Format_RGB888);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int grey = DocumentedLevel(image.pixel(x, y)) * 0x11;
                greys.setPixel(x, y, qRgb(grey, grey, grey));
            }
        }
        CCeBitmap grey;
        EXPECT_TRUE(grey.SetBitmap(greys));
        const QString key = CConfigurationJson::BitmapKey(grey);
        bitmaps[key] = QJsonObject{{"bmp", CConfigurationJson::BitmapData(grey)}};
        text.replace("\"" + entry.key().toLatin1() + "\"", "\"" + key.toLatin1() + "\"");
    }
    // The text replacement also renamed the old entries in "bitmaps" while keeping their old data,
    // so the whole object is swapped for the grey one.
    QJsonObject expected = QJsonDocument::fromJson(text).object();
    expected["bitmaps"] = bitmaps;
    return QJsonDocument(expected).toJson();
}

void CCliFixture::SetUp() {
    // An invalid temporary folder stops the test before any file is written.
    ASSERT_TRUE(dir.isValid());
    UseTestSettingsStore();
    // Cleared so that no editor home set outside the test reaches the commands.
    qunsetenv("TESSARO_HOME");
    // The user's data folder, where the program's trace log goes.
    qputenv("XDG_DATA_HOME", dir.filePath("user-data").toLocal8Bit());
}

void CCliFixture::TearDown() {
    qunsetenv("TESSARO_HOME");
    qunsetenv("XDG_DATA_HOME");
}

CCliResult CCliFixture::Run(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    CCliResult result;
    // The dispatcher runs in the same process with string streams, so tests compare exact text and
    // no process is started.
    result.exitCode = CCliDispatcher().Run(args, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

std::string CCliFixture::Save(const QString& name, const std::function<void(CDocVorn&)>& fill,
                              bool advanced) {
    // The writer's work folder, only while saving.
    QDir(dir.path()).mkpath("editor-home");
    // TESSARO_HOME is set only while writing and is cleared afterwards, so commands run later do
    // not see it.
    qputenv("TESSARO_HOME", dir.filePath("editor-home").toLocal8Bit());
    CScriptedPrompt prompt;
    CZcfDocumentIO io;
    CAppContext app(prompt, nullptr, io);
    app.SetAdvancedMode(advanced);
    const std::string path = Path(name);
    {
        // The document is destroyed at the end of this scope, while TESSARO_HOME still points at
        // the work folder.
        CDocVorn document(app);
        fill(document);
        EXPECT_TRUE(app.GetDocumentIO().Save(document, path)) << path;
    }
    qunsetenv("TESSARO_HOME");
    return path;
}

std::string CCliFixture::SaveGenerated(const QString& name,
                                       CConfigurationGenerator::Options options, bool advanced) {
    QDir(dir.path()).mkpath("pictures");
    // Pictures are written inside the test's temporary folder, so they are removed with it.
    options.bitmapFolder = Path("pictures");
    return Save(
        name, [&options](CDocVorn& document) { CConfigurationGenerator::Fill(document, options); },
        advanced);
}

QJsonObject CCliFixture::DumpObject(const std::string& path) {
    const CCliResult dump = Run({"dump", path});
    EXPECT_EQ(dump.exitCode, 0) << dump.err;
    // A failed dump is reported, and its output, which is not a JSON object, yields an empty
    // object.
    return QJsonDocument::fromJson(QByteArray::fromStdString(dump.out)).object();
}

// Returns the file's full path so the result can be passed straight to Run; the file is closed
// when it goes out of scope.
std::string CCliFixture::WriteFile(const QString& name, const QByteArray& bytes) const {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return Path(name);
}

QByteArray CCliFixture::ReadFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    // A missing or unreadable file reads as empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonValue CCliFixture::Edit(const QJsonValue& json, const QString& path,
                             const std::function<QJsonValue(const QJsonValue&)>& change) {
    // Empty parts are skipped, so leading, trailing or doubled slashes add no empty keys.
    return EditPart(json, path.split('/', Qt::SkipEmptyParts), change);
}

QJsonValue CCliFixture::Set(const QJsonValue& json, const QString& path, const QJsonValue& value) {
    // Capturing value by reference holds only because Edit calls the change before it returns.
    return Edit(json, path, [&value](const QJsonValue&) { return value; });
}
