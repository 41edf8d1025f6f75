/*
 * Turns a device binary into a configuration document on disk. Decode runs the decoder, then the
 * validator, then the builder into the document, and empties the document if any step refuses.
 * Read loads the file within a size bound and decodes it into a document built with a scripted
 * prompt. It refuses chains of links that lead back to their start, then hands off to
 * WriteDocument. WriteDocument stages the output inside the target folder and renames it into
 * place. Each failure goes through Fail, which keeps the reason in m_error and logs it; a
 * successful Decode clears m_error.
 */
#include "DeviceBinaryReader.h"

#include "AppContext.h"
#include "DeviceBinaryBuilder.h"
#include "DeviceBinaryDecoder.h"
#include "DeviceBinaryError.h"
#include "DeviceBinaryValidator.h"
#include "DocVorn.h"
#include "FactoryVorn.h"
#include "LinkLoopCheck.h"
#include "PathNoCase.h"
#include "ScriptedPrompt.h"
#include "TraceLog.h"
#include "ZcfDocumentIO.h"

#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// This name is matched ignoring case, so a folder called "bitmaps" is replaced as well.
constexpr const char* BitmapFolder = "Bitmaps";

// Puts back what was moved aside, best effort: used only when the replacement failed.
void Restore(const std::vector<std::pair<fs::path, fs::path>>& moved) {
    // Errors are collected and ignored so that every remaining folder still gets a chance to move
    // back.
    std::error_code error;
    for (const auto& [original, aside] : moved)
        fs::rename(aside, original, error);
}

} // namespace

bool CDeviceBinaryReader::Decode(const std::uint8_t* data, std::size_t size, CDocVorn& document,
                                 bool* advancedMode) {
    // The document is emptied before the build and again after a refusal, so a partly built
    // document never survives.
    document.RemoveAllFolders();
    try {
        const CDeviceBinaryContent content = CDeviceBinaryDecoder::Decode(data, size);
        // The builder needs the layout the validator computes, so the validator must run between
        // the decoder and the builder.
        const CDeviceBinaryLayout layout = CDeviceBinaryValidator::Validate(content);
        CDeviceBinaryBuilder(content, layout, document).Build();
        if (advancedMode)
            *advancedMode = content.settings.advancedMode;
    } catch (const CDeviceBinaryError& error) {
        document.RemoveAllFolders();
        return Fail(std::string("the device binary is refused: ") + error.what());
    }
    m_error.clear();
    return true;
}

bool CDeviceBinaryReader::Read(const std::string& binaryPath, const std::string& xmlPath) {
    QFile file(QString::fromStdString(binaryPath));
    if (!file.open(QIODevice::ReadOnly))
        return Fail("the device binary \"" + binaryPath + "\" cannot be opened");
    // Read with a bound: a device or a pipe has no size to test first.
    const QByteArray bytes = file.read(MaxFileSize + 1);
    // One byte more than the limit is requested, so reading MaxFileSize + 1 bytes shows the file
    // is too large.
    if (bytes.size() > MaxFileSize)
        return Fail("the device binary \"" + binaryPath + "\" is larger than " +
                    std::to_string(MaxFileSize >> 20) + " MiB, more than any the remote holds");
    CScriptedPrompt prompt;
    CZcfDocumentIO io;
    CAppContext app(prompt, m_pLog, io);
    CDocVorn document(app);
    document.SetTraceLog(m_pLog);
    bool advanced = false;
    if (!Decode(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                static_cast<std::size_t>(bytes.size()), document, &advanced))
        return false;
    // A chain of links back to its start would make the remote run forever.
    if (const std::string loop = CLinkLoopCheck(document).FindLoop(); !loop.empty())
        return Fail(loop);
    // The document's first line says which mode it was made in.
    app.SetAdvancedMode(advanced);
    return WriteDocument(document, xmlPath);
}

// The document and its pictures are written into a staging folder inside the target folder,
// then renamed into place: the old Bitmaps folder first moves aside, the document replaces
// the old one last.
bool CDeviceBinaryReader::WriteDocument(CDocVorn& document, const std::string& xmlPath) {
    const fs::path target(xmlPath);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        return Fail("the configuration document cannot be written in \"" + folder.string() +
                    "\" (" + error.message() + ")");
    // The staging folder sits inside the target folder, so the renames below stay on one file
    // system. QTemporaryDir deletes it on return, along with any old pictures moved into it.
    QTemporaryDir staging(QString::fromStdString((folder / ".translation-XXXXXX").string()));
    if (!staging.isValid())
        return Fail("the configuration document cannot be written in \"" + folder.string() +
                    "\" (" + staging.errorString().toStdString() + ")");
    const fs::path stage = staging.path().toStdString();
    CFactoryVorn factory;
    factory.SetWorkFolder(stage.string());
    if (!factory.SaveArchitecture(&document, 0, std::string(), false))
        return Fail("the configuration document cannot be written in \"" + folder.string() +
                    "\" (" + factory.GetWorkFolderError() + ")");

    std::vector<fs::path> old;
    // Every entry whose name matches Bitmaps ignoring case is collected, so several differently
    // cased folders are all moved aside.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (CPathNoCase::SameIgnoringCase(it->path().filename().string(), BitmapFolder))
            old.push_back(it->path());
    }
    std::vector<std::pair<fs::path, fs::path>> moved;
    for (const fs::path& previous : old) {
        const fs::path aside = stage / ("previous-" + previous.filename().string());
        fs::rename(previous, aside, error);
        if (error) {
            Restore(moved);
            return Fail("the old pictures in \"" + previous.string() + "\" cannot be replaced");
        }
        moved.emplace_back(previous, aside);
    }
    const fs::path pictures = folder / BitmapFolder;
    // New pictures go in first and the document last. If either rename fails, the new pictures
    // return to the stage and the old folders are restored; the old document was never moved, so
    // it stays.
    fs::rename(stage / BitmapFolder, pictures, error);
    if (!error)
        fs::rename(stage / CFactoryVorn::DocumentFileName, target, error);
    if (error) {
        std::error_code ignored;
        fs::rename(pictures, stage / BitmapFolder, ignored);
        Restore(moved);
        return Fail("the configuration document \"" + xmlPath + "\" cannot be written");
    }
    return true;
}

// Always returns false, so callers can return its result directly.
bool CDeviceBinaryReader::Fail(const std::string& reason) {
    m_error = reason;
    if (m_pLog)
        m_pLog->WriteError("CDeviceBinaryReader: " + reason);
    return false;
}
