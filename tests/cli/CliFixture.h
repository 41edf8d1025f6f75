#pragma once

#include "ConfigurationGenerator.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class CDocVorn;

// What a command answered: its exit code and what it wrote.
struct CCliResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs tessaro-cli's commands in-process, in a temporary folder of the test's own. Commands
// run without TESSARO_HOME, as from a shell, so they work in private folders; the user's data
// folder (XDG_DATA_HOME) is the test's "user-data". The settings store is a temporary one of
// the test program, without settings unless a test installs them (and removes them again).
class CCliFixture : public testing::Test {
public:
    static CCliResult Run(const std::vector<std::string>& args);

    // A copy of the JSON with the value at a path ("devices/2/pages/0/name") replaced by what
    // change answers for it; change gets undefined for a missing key.
    static QJsonValue Edit(const QJsonValue& json, const QString& path,
                           const std::function<QJsonValue(const QJsonValue&)>& change);
    // A copy with the value at a path set, or removed when value is undefined.
    static QJsonValue Set(const QJsonValue& json, const QString& path, const QJsonValue& value);

protected:
    void SetUp() override;
    void TearDown() override;

    std::string Path(const QString& name) const { return dir.filePath(name).toStdString(); }
    // Fills a document and saves it as a ZCF file in the test's folder.
    std::string Save(const QString& name, const std::function<void(CDocVorn&)>& fill,
                     bool advanced = false);
    // A generated configuration with every element kind, saved as a ZCF file.
    std::string SaveGenerated(const QString& name, CConfigurationGenerator::Options options,
                              bool advanced = false);
    // The dump text a configuration has after the way through the remote's device binary:
    // every picture taken to the 16 greys by the documented rule, under its new key.
    static QByteArray InRemoteGreys(const QJsonObject& dump);
    // The file's dump as an object (the test fails when the dump does).
    QJsonObject DumpObject(const std::string& path);
    std::string WriteFile(const QString& name, const QByteArray& bytes) const;
    static QByteArray ReadFile(const std::string& path);

    QTemporaryDir dir;
};
