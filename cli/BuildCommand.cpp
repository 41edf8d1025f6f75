/*
 * Turns a configuration JSON into a configuration file in stages, each of which stops at the first
 * fault. Run reads and parses the JSON, has CConfigurationBuilder fill a fresh document, looks for
 * link loops, and only then saves to the target. Verify sits between building and saving: it
 * writes the document to a scratch file, reads it into a second document, dumps that, and compares
 * the dump with the JSON. Before that comparison, WithStoredPictures puts the stored form of each
 * picture into the JSON. Every failure becomes one line on err and the exit code Failure.
 */
#include "BuildCommand.h"

#include "CliSession.h"
#include "Compression.h"
#include "ConfigurationBuilder.h"
#include "ConfigurationDump.h"
#include "ConfigurationJson.h"
#include "DocVorn.h"
#include "DocumentIO.h"
#include "JsonDifference.h"
#include "JsonErrors.h"
#include "LinkLoopCheck.h"
#include "ZcfFileMode.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

int CBuildCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    (void)out;
    if (!ExpectArguments(args, 2, err))
        return UsageError;
    // Indexing relies on ExpectArguments having confirmed exactly two arguments.
    const std::string& jsonPath = args[0];
    const std::string& target = args[1];
    // Declared before the document, which is made from its application context, so the session is
    // destroyed after the document.
    CCliSession session(err);
    if (!session.IsValid())
        return Failure;
    const std::optional<QJsonObject> json = ReadJson(jsonPath, err);
    if (!json)
        return Failure;
    CDocVorn document(session.App());
    CJsonErrors errors;
    // Pictures are decoded through the session's "pictures" folder, which ScratchFolder empties
    // before handing it out.
    CConfigurationBuilder builder(document, session.ScratchFolder("pictures"));
    if (!builder.Build(*json, errors)) {
        Error(err, jsonPath + ": " + errors.Message().toStdString());
        return Failure;
    }
    // Runs only on a document the builder accepted; a non-empty string describes the loop found
    // and refuses the JSON.
    if (const std::string loop = CLinkLoopCheck(document).FindLoop(); !loop.empty()) {
        Error(err, jsonPath + ": " + loop);
        return Failure;
    }
    // Verify answers nothing when the round trip gives the JSON back, otherwise the first
    // difference; in both failure cases the target has not been written yet.
    if (const std::optional<QString> difference = Verify(document, *json, session)) {
        Error(err, jsonPath + ": " + difference->toStdString());
        return Failure;
    }
    if (!session.App().GetDocumentIO().Save(document, target)) {
        // The compression layer may have no reason to give, and then a generic message names the
        // target.
        const std::string& reason = CCompression::GetWriteError();
        Error(err, reason.empty() ? "cannot write " + target : reason);
        return Failure;
    }
    return Success;
}

std::optional<QJsonObject> CBuildCommand::ReadJson(const std::string& path,
                                                   std::ostream& err) const {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        Error(err, "cannot read " + path + ": " + file.errorString().toStdString());
        return std::nullopt;
    }
    // Read with a bound: a device or a pipe has no size to test first.
    const QByteArray bytes = file.read(CConfigurationJson::MaxFileBytes + 1);
    if (bytes.size() > CConfigurationJson::MaxFileBytes) {
        Error(err, path + ": larger than 256 MiB");
        return std::nullopt;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        Error(err, path + ": not valid JSON: " + error.errorString().toStdString() + " at byte " +
                       std::to_string(error.offset));
        return std::nullopt;
    }
    if (!document.isObject()) {
        Error(err, path + ": the JSON document is not an object");
        return std::nullopt;
    }
    return document.object();
}

std::optional<QString> CBuildCommand::Verify(CDocVorn& built, const QJsonObject& json,
                                             CCliSession& session) {
    // The scratch file lies in the session's emptied "verify" folder, so the user's target is only
    // written once the check has passed.
    const std::string scratch = session.ScratchFolder("verify") + "/verify.zcf";
    CDocumentIO& io = session.App().GetDocumentIO();
    if (!io.Save(built, scratch))
        return QString("the configuration cannot be written (%1)")
            .arg(QString::fromStdString(CCompression::GetWriteError()));
    CDocVorn stored(session.App());
    if (!io.Load(stored, scratch))
        return QString("the configuration written cannot be read back");
    // The mode passed to the dump is read from the scratch file that was just written.
    const QString mode = CZcfFileMode::Read(scratch);
    const QJsonObject dump = CConfigurationDump::Dump(stored, mode);
    // Only the pictures are replaced by their stored forms; every other value of the JSON must
    // match the dump as given.
    return CJsonDifference::Find(WithStoredPictures(json, dump), dump);
}

QJsonObject CBuildCommand::WithStoredPictures(const QJsonObject& json, const QJsonObject& stored) {
    // toObject gives an empty object when "bitmaps" is missing, so the loop below then does
    // nothing.
    QJsonObject pictures = json.value("bitmaps").toObject();
    const QJsonObject storedPictures = stored.value("bitmaps").toObject();
    for (auto picture = pictures.begin(); picture != pictures.end(); ++picture) {
        // Only keys the stored configuration also has are replaced; a picture missing from it
        // keeps its JSON form and so shows up as a difference.
        if (storedPictures.contains(picture.key()))
            picture.value() = storedPictures.value(picture.key());
    }
    QJsonObject result = json;
    // An absent "bitmaps" member stays absent instead of becoming an empty object, so the
    // comparison still sees the JSON as given.
    if (json.contains("bitmaps"))
        result["bitmaps"] = pictures;
    return result;
}
