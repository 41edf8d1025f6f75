#include "UploadCommand.h"

#include "AtomicFile.h"
#include "CliSession.h"
#include "ConfigurationCounts.h"
#include "ConfigurationLoader.h"
#include "DocVorn.h"
#include "JobState.h"
#include "UploadSequence.h"

#include <QFile>

namespace {

// The packed upload into its place, whole or not at all.
bool CopyWhole(const std::string& from, const std::string& to, std::string& error) {
    QFile source(QString::fromStdString(from));
    if (!source.open(QIODevice::ReadOnly)) {
        error = "cannot read " + from + ": " + source.errorString().toStdString();
        return false;
    }
    const QByteArray bytes = source.readAll();
    return CAtomicFile::Write(to, {bytes.constData(), std::size_t(bytes.size())}, error);
}

} // namespace

int CUploadCommand::RunOnRemote(const std::vector<std::string>& args, CCliSession& session,
                                CDeviceConnection& connection, std::ostream& out,
                                std::ostream& err) {
    const std::string& target = args[0];
    CJobState state;
    CUploadSequence upload(connection.Communicator(), connection.Remote(),
                           session.App().GetTraceLog(), CProductRecord::ZT4700(), state);
    if (!WithProgress(connection, err, [&upload] { return upload.Run(); })) {
        Error(err, "the remote's configuration could not be fetched");
        return Failure;
    }
    // Opened as the editor opens the uploaded file, before it replaces anything.
    const std::string packed = CUploadSequence::GetPackedFile();
    CDocVorn document(session.App());
    if (!CConfigurationLoader(session).Load(packed, document))
        return Failure;
    std::string reason;
    if (!CopyWhole(packed, target, reason)) {
        Error(err, target + ": the configuration file could not be written (" + reason + ")");
        return Failure;
    }
    const CConfigurationCounts counts = CConfigurationCounts::Count(document);
    out << "uploaded into " << target << " (" << counts.devices << " devices, " << counts.pages
        << " pages, " << counts.Widgets() << " widgets, " << counts.Actions() << " actions)\n";
    return Success;
}
