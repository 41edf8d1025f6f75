/*
 * Converts a CCF file into a configuration document plus icon bitmaps in steps. Convert resets the
 * shared progress and the error. Run looks up the model's product record and reads the file, and
 * Write builds the XML text before writing the icons and then the document. Each icon path is
 * recorded before its file is saved, so a failure after the folder is made removes the icons
 * written so far, and a CCcfError thrown inside Write becomes the error text. s_progress is
 * static, so every converter shares it.
 */
#include "CcfConverter.h"

#include "AtomicFile.h"
#include "CcfError.h"
#include "CcfIconImage.h"
#include "CcfReader.h"
#include "CcfXmlWriter.h"
#include "DocTypeTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Static and atomic: one value for all converters, which a polling thread reads while a worker
// writes it.
std::atomic<int> CCcfConverter::s_progress{0};

namespace {

// The progress reached after reading and checking, before the icons, and after the icons.
constexpr int ReadProgress = 40;
constexpr int IconsProgress = 80;
constexpr int DocumentProgress = 90;

} // namespace

bool CCcfConverter::Convert(const std::string& ccfPath, const std::string& xmlPath,
                            const std::string& modelName) {
    // Set back to 0 before the run, so a reader polling after the last run's 100 sees the new
    // conversion start.
    s_progress = 0;
    m_error.clear();
    const bool converted = Run(ccfPath, xmlPath, modelName);
    // The end, successful or not: the progress dialog learns the result from the worker.
    s_progress = 100;
    return converted;
}

bool CCcfConverter::Run(const std::string& ccfPath, const std::string& xmlPath,
                        const std::string& modelName) {
    const CDocTypeTable models;
    const CProductRecord* record = models.FindByModelName(modelName);
    if (!record) {
        m_error = "unknown model \"" + modelName + "\"";
        return false;
    }
    CCcfReader reader;
    const std::optional<CCcfContent> content = reader.ReadFile(ccfPath);
    if (!content) {
        m_error = reader.GetError();
        return false;
    }
    s_progress = ReadProgress;
    // The progress stands at 40 once the file is read and checked.
    return Write(*content, xmlPath, *record);
}

bool CCcfConverter::Write(const CCcfContent& content, const std::string& xmlPath,
                          const CProductRecord& record) {
    const std::string folder =
        QFileInfo(QString::fromStdString(xmlPath)).absolutePath().toStdString();
    std::vector<std::string> written;
    bool done = false;
    try {
        // The whole text is made before any file is written, so a CCcfError here leaves no icon or
        // document behind.
        const std::string text = CCcfXmlWriter(content, record.oemText, record.modelName).Write();
        // && stops at the first failure: the document is written only once every icon was saved.
        done = WriteIcons(content, folder, written) && WriteDocument(xmlPath, text);
    } catch (const CCcfError& error) {
        m_error = error.what();
    }
    if (!done)
        RemoveFiles(written);
    return done;
}

bool CCcfConverter::WriteIcons(const CCcfContent& content, const std::string& folder,
                               std::vector<std::string>& written) {
    // Made also without icons: it makes the document's folder too, as the editor's own
    // writer does.
    if (!QDir().mkpath(QString::fromStdString(folder + "/Bitmaps"))) {
        m_error = "cannot make the folder " + folder + "/Bitmaps";
        return false;
    }
    for (std::size_t i = 0; i < content.icons.size(); ++i) {
        const std::string path = folder + "/" + CCcfXmlWriter::BitmapFileName(i);
        // Recorded before Save, so a file left half written by a failed Save is removed as well.
        written.push_back(path);
        if (!CCcfIconImage::Save(content.icons[i], path)) {
            m_error = "cannot write " + path;
            return false;
        }
        // Example: with 4 icons, the first gives 40 + 40 x 1 / 4 = 50 and the last gives 80. The
        // loop runs only when there are icons, so the divisor is never zero.
        s_progress = ReadProgress + static_cast<int>((IconsProgress - ReadProgress) * (i + 1) /
                                                     content.icons.size());
    }
    return true;
}

bool CCcfConverter::WriteDocument(const std::string& xmlPath, const std::string& text) {
    // On failure CAtomicFile::Write puts its reason into m_error.
    if (!CAtomicFile::Write(xmlPath, text, m_error))
        return false;
    // The progress reaches 90 here; Convert sets 100 once Run returns.
    s_progress = DocumentProgress;
    return true;
}

void CCcfConverter::RemoveFiles(const std::vector<std::string>& paths) {
    // Failures to remove are not reported.
    for (const std::string& path : paths)
        QFile::remove(QString::fromStdString(path));
}
