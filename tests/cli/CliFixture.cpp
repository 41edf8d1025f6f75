#include "CliFixture.h"

#include "AppContext.h"
#include "CliDispatcher.h"
#include "DocVorn.h"
#include "ScriptedPrompt.h"
#include "ZcfDocumentIO.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <sstream>

namespace {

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

} // namespace

void CCliFixture::SetUp() {
    ASSERT_TRUE(dir.isValid());
    qunsetenv("TESSARO_HOME");
}

void CCliFixture::TearDown() {
    qunsetenv("TESSARO_HOME");
}

CCliResult CCliFixture::Run(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    CCliResult result;
    result.exitCode = CCliDispatcher().Run(args, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

std::string CCliFixture::Save(const QString& name, const std::function<void(CDocVorn&)>& fill,
                              bool advanced) {
    // The writer's work folder, only while saving.
    QDir(dir.path()).mkpath("editor-home");
    qputenv("TESSARO_HOME", dir.filePath("editor-home").toLocal8Bit());
    CScriptedPrompt prompt;
    CAppContext app(prompt, nullptr);
    app.SetAdvancedMode(advanced);
    const std::string path = Path(name);
    {
        CDocVorn document(app);
        fill(document);
        EXPECT_TRUE(CZcfDocumentIO().Save(document, path)) << path;
    }
    qunsetenv("TESSARO_HOME");
    return path;
}

std::string CCliFixture::SaveGenerated(const QString& name,
                                       CConfigurationGenerator::Options options, bool advanced) {
    QDir(dir.path()).mkpath("pictures");
    options.bitmapFolder = Path("pictures");
    return Save(
        name, [&options](CDocVorn& document) { CConfigurationGenerator::Fill(document, options); },
        advanced);
}

QJsonObject CCliFixture::DumpObject(const std::string& path) {
    const CCliResult dump = Run({"dump", path});
    EXPECT_EQ(dump.exitCode, 0) << dump.err;
    return QJsonDocument::fromJson(QByteArray::fromStdString(dump.out)).object();
}

std::string CCliFixture::WriteFile(const QString& name, const QByteArray& bytes) const {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return Path(name);
}

QByteArray CCliFixture::ReadFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonValue CCliFixture::Edit(const QJsonValue& json, const QString& path,
                             const std::function<QJsonValue(const QJsonValue&)>& change) {
    return EditPart(json, path.split('/', Qt::SkipEmptyParts), change);
}

QJsonValue CCliFixture::Set(const QJsonValue& json, const QString& path, const QJsonValue& value) {
    return Edit(json, path, [&value](const QJsonValue&) { return value; });
}
