#pragma once

#include "CliCommand.h"

#include <QJsonObject>
#include <QString>
#include <optional>

class CCliSession;
class CDocVorn;

// `tessaro-cli build JSON OUT.zcf`: builds a configuration from its JSON (the form `dump`
// writes) and saves it as a configuration file.
//
// A JSON is refused, and OUT.zcf left as it was, when it is malformed, breaks a limit, names
// something that does not exist, or holds a value a configuration file cannot keep as given:
// before OUT.zcf is written the configuration is saved to a scratch file, read back and
// dumped, and that dump must equal the JSON. So `dump` of a file `build` made gives back the
// JSON it was made from.
class CBuildCommand : public CCliCommand {
public:
    std::string Name() const override { return "build"; }
    std::string Arguments() const override { return "JSON OUT.zcf"; }
    std::string Summary() const override {
        return "a configuration file from the JSON that dump writes";
    }
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) override;

private:
    std::optional<QJsonObject> ReadJson(const std::string& path, std::ostream& err) const;
    // The first value of the JSON that a file would give back otherwise; nothing when the
    // whole configuration comes back as given.
    // The JSON with each picture's file as the stored configuration gives it back: a picture
    // given at another depth is the same picture when its key, made of its pixels, matches.
    static QJsonObject WithStoredPictures(const QJsonObject& json, const QJsonObject& stored);
    static std::optional<QString> Verify(CDocVorn& built, const QJsonObject& json,
                                         CCliSession& session);
};
