/*
 * Reads the mode a configuration file was saved in: it unpacks the file into a work folder, reads
 * only the root element of its document for the Mode attribute, and empties the folder again
 * either way.
 */
#include "ZcfFileMode.h"

#include "AppPaths.h"
#include "Compression.h"
#include "FactoryVorn.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

QString RootMode(const QString& documentPath) {
    QFile file(documentPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Only the root element is needed: the rest of the document is never parsed.
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            return xml.attributes().value("Mode").toString();
    }
    return {};
}

} // namespace

QString CZcfFileMode::Read(const std::string& path, const std::string& folder) {
    CAppPaths::CleanUpDir(folder);
    QString mode;
    if (CCompression::Extract(path, folder, nullptr))
        mode = RootMode(QString::fromStdString(folder + "/" + CFactoryVorn::DocumentFileName));
    CAppPaths::CleanUpDir(folder);
    // An archive that fails to unpack, or a document that cannot be opened, gives an empty mode
    // and so STANDARD.
    return mode == "ADVANCED" ? QString("ADVANCED") : QString("STANDARD");
}
