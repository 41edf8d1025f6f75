/*
 * Works out a configuration file's mode by opening its archive, reading the document text and
 * looking only at the root element.
 */
#include "ZcfFileMode.h"

#include "ZcfArchiveSource.h"

#include <QByteArray>
#include <QXmlStreamReader>

bool CZcfFileMode::IsAdvancedDocument(std::string_view text) {
    // fromRawData does not copy, so `text` must outlive the reader.
    QXmlStreamReader xml(QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())));
    while (!xml.atEnd()) {
        // Only the first start element counts; the prolog and comments before it are skipped.
        if (xml.readNext() == QXmlStreamReader::StartElement)
            return xml.name() == QLatin1String("ConfigurationFile") &&
                   xml.attributes().value("Mode") == QLatin1String("ADVANCED");
    }
    return false;
}

bool CZcfFileMode::IsAdvancedFile(const std::string& path) {
    CZcfArchiveSource archive;
    std::string text;
    return archive.Open(path, true) && archive.ReadDocument(text) && IsAdvancedDocument(text);
}

QString CZcfFileMode::Read(const std::string& path) {
    return IsAdvancedFile(path) ? QString("ADVANCED") : QString("STANDARD");
}
