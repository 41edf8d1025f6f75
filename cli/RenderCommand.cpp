/*
 * Implements the render command. Run parses the arguments into a Request, opens a session, loads
 * the configuration into a document and hands it to RenderOne or RenderAll, which find the pages
 * and pass each one with the options to Write. Parse walks the arguments through TakeArgument and
 * TakeValue, then checks the zoom and the combination of options. Options reads the grid and
 * border settings from the registry store when it is installed. Usage mistakes return UsageError;
 * load and write problems return Failure.
 */
#include "RenderCommand.h"

#include "CliSession.h"
#include "ConfigurationLoader.h"
#include "DocVorn.h"
#include "FolderPage.h"
#include "PageGeometry.h"
#include "PageLookup.h"
#include "PageRenderer.h"
#include "Registry.h"
#include "Version.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <cctype>

namespace {

// The longest part of a device or page name that is kept in a --all file name, cut before SafeName
// replaces any characters.
constexpr std::size_t MaxNameInFile = 40;

} // namespace

int CRenderCommand::Run(const std::vector<std::string>& args, std::ostream& out,
                        std::ostream& err) {
    // Parsing comes first, so wrong usage is reported before any session is created.
    const std::optional<Request> request = Parse(args, err);
    if (!request)
        return UsageError;
    CCliSession session(err);
    if (!session.IsValid())
        return Failure;
    CDocVorn document(session.App());
    CConfigurationLoader loader(session);
    if (!loader.Load(request->file, document))
        return Failure;
    CPageRenderer renderer(document);
    return request->all ? RenderAll(*request, document, renderer, out, err)
                        : RenderOne(*request, document, renderer, out, err);
}

std::optional<CRenderCommand::Request> CRenderCommand::Parse(const std::vector<std::string>& args,
                                                             std::ostream& err) const {
    Request request;
    std::string zoom;
    std::vector<std::string> files;
    // TakeArgument may move i past an option's value, so this loop's index is shared with it.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!TakeArgument(args, i, request, zoom, files, err))
            return std::nullopt;
    }
    // There must be exactly one non-option argument, the configuration file; none, or two or more,
    // give the usage line.
    if (files.size() != 1) {
        err << "usage: tessaro-cli " << Name() << " " << Arguments() << "\n";
        return std::nullopt;
    }
    request.file = files.front();
    // The zoom stays 1.0 unless --zoom was given, and it is checked after the loop, so its place
    // among the arguments does not matter.
    if (!zoom.empty()) {
        const std::optional<double> value = ParseZoom(zoom);
        if (!value) {
            Error(err, "the zoom is one of 0.5, 1, 2, 3 and 4, not \"" + zoom + "\"");
            return std::nullopt;
        }
        request.zoom = *value;
    }
    if (!CheckRequest(request, err))
        return std::nullopt;
    return request;
}

bool CRenderCommand::TakeArgument(const std::vector<std::string>& args, std::size_t& i,
                                  Request& request, std::string& zoom,
                                  std::vector<std::string>& files, std::ostream& err) const {
    const std::string& arg = args[i];
    if (arg == "--device")
        return TakeValue(args, i, request.device, err);
    if (arg == "--page")
        return TakeValue(args, i, request.page, err);
    if (arg == "--zoom")
        return TakeValue(args, i, zoom, err);
    if (arg == "-o")
        return TakeValue(args, i, request.output, err);
    if (arg == "--grid")
        request.grid = true;
    else if (arg == "--border")
        request.border = true;
    else if (arg == "--all")
        request.all = true;
    else if (arg.size() > 1 && arg.front() == '-') {
        // Only arguments longer than one character count as options, so a lone "-" falls through
        // to the file list.
        Error(err, "unknown option " + arg);
        return false;
    } else
        files.push_back(arg);
    return true;
}

bool CRenderCommand::TakeValue(const std::vector<std::string>& args, std::size_t& i,
                               std::string& value, std::ostream& err) const {
    // An option after an option is a value left out, not a value.
    if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0) {
        Error(err, args[i] + " needs a value");
        return false;
    }
    // The pre-increment moves i onto the value, and the caller's loop increment then steps past
    // it. For args {"-o","a.png"} with i at 0, i is left at 1, so the next pass starts at 2.
    value = args[++i];
    return true;
}

// Reports one message at most, for the first rule broken. -o is always required; --all excludes
// --device and --page, and without --all both are required.
bool CRenderCommand::CheckRequest(const Request& request, std::ostream& err) const {
    if (request.output.empty())
        Error(err, "-o names the image (or with --all the folder) to write");
    else if (request.all && (!request.device.empty() || !request.page.empty()))
        Error(err, "--all renders every page: it takes no --device or --page");
    else if (!request.all && (request.device.empty() || request.page.empty()))
        Error(err, "--device and --page name the page to render (or --all renders every page)");
    else
        return true;
    return false;
}

std::optional<double> CRenderCommand::ParseZoom(const std::string& text) {
    bool ok = false;
    const double zoom = QString::fromStdString(text).toDouble(&ok);
    if (!ok || !CPageGeometry::IsZoomStep(zoom))
        return std::nullopt;
    return zoom;
}

CRenderOptions CRenderCommand::Options(const Request& request) {
    CRenderOptions options;
    options.zoom = request.zoom;
    options.showGrid = request.grid;
    options.showBorder = request.border;
    const CRegistry settings(TESSARO_PRODUCT_VERSION);
    // Without an installed settings store, these fields keep the values CRenderOptions starts
    // with.
    if (settings.IsInstalled()) {
        options.gridColumns = settings.GetRegistryValue("Grid Columns");
        options.gridRows = settings.GetRegistryValue("Grid Rows");
        // The setting is stored as a number, and only the value 1 puts the grid on top.
        options.gridOnTop = settings.GetRegistryValue("Grid on top") == 1;
        options.borderMargin = settings.GetRegistryValue("Border Margin");
    }
    return options;
}

int CRenderCommand::RenderOne(const Request& request, const CModelDocument& document,
                              CPageRenderer& renderer, std::ostream& out, std::ostream& err) const {
    std::string reason;
    // FindDevice and FindPage write into reason when they fail. A missing device skips the page
    // lookup, so its own reason is the one reported.
    const CFolder* device = CPageLookup::FindDevice(document, request.device, reason);
    const CFolderPage* page =
        device ? CPageLookup::FindPage(*device, request.page, reason) : nullptr;
    if (!page) {
        Error(err, request.file + ": " + reason);
        return UsageError;
    }
    if (!Write(renderer, *page, Options(request), request.output, err))
        return Failure;
    out << request.output << "\n";
    return Success;
}

int CRenderCommand::RenderAll(const Request& request, const CModelDocument& document,
                              CPageRenderer& renderer, std::ostream& out, std::ostream& err) const {
    const QString folder = QString::fromStdString(request.output);
    // mkpath also succeeds when the folder already exists, so files with the same names inside it
    // are replaced.
    if (!QDir().mkpath(folder)) {
        Error(err, "cannot make the folder " + request.output);
        return Failure;
    }
    const CRenderOptions options = Options(request);
    for (int d = 0; d < document.GetNrOfFolders(); ++d) {
        const CFolder* device = document.GetFolder(d);
        // The device null check sits in the loop condition, so a null device's pages are skipped.
        // Children that are not a CFolderPage are skipped too, but they still use up a page index,
        // so the numbers in file names follow the folder positions.
        for (int p = 0; device && p < device->GetNrOfFolders(); ++p) {
            const auto* page = dynamic_cast<const CFolderPage*>(device->GetFolder(p));
            if (!page)
                continue;
            const std::string path =
                QDir(folder)
                    .filePath(QString::fromStdString(FileName(d, *device, p, *page)))
                    .toStdString();
            // The first page that fails to write ends the run; the images already written stay on
            // disk.
            if (!Write(renderer, *page, options, path, err))
                return Failure;
            out << path << "\n";
        }
    }
    return Success;
}

bool CRenderCommand::Write(CPageRenderer& renderer, const CFolderPage& page,
                           const CRenderOptions& options, const std::string& path,
                           std::ostream& err) const {
    // qobject_cast gives null unless the application object is a QGuiApplication, and in that case
    // nothing is rendered.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        Error(err, "painting needs a graphical application object");
        return false;
    }
    // The image is converted to RGB32 before saving, which drops any alpha channel the rendered
    // image has.
    const QImage image = renderer.Render(page, options).convertToFormat(QImage::Format_RGB32);
    QSaveFile file(QString::fromStdString(path));
    // QSaveFile writes to a temporary file and replaces path only on commit, so a failed save
    // leaves any earlier file at that path as it was.
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        Error(err, "cannot write " + path + ": " + file.errorString().toStdString());
        return false;
    }
    return true;
}

std::string CRenderCommand::FileName(int deviceIndex, const CFolder& device, int pageIndex,
                                     const CFolder& page) {
    // For device 0 named "Main TV" and page 2 named "Vol +", this gives "0-Main_TV-2-Vol__.png".
    return std::to_string(deviceIndex) + "-" + SafeName(device.GetShownFolderName()) + "-" +
           std::to_string(pageIndex) + "-" + SafeName(page.GetShownFolderName()) + ".png";
}

std::string CRenderCommand::SafeName(const std::string& name) {
    std::string safe;
    // The cut is by bytes and happens before replacement, so a character stored in several bytes
    // becomes one '_' per byte.
    for (char c : name.substr(0, MaxNameInFile)) {
        const auto byte = static_cast<unsigned char>(c);
        // The 0x80 test keeps isalnum away from bytes of non-ASCII characters, which a locale
        // might count as letters.
        const bool kept = (byte < 0x80 && std::isalnum(byte)) || c == '-' || c == '_';
        safe += kept ? c : '_';
    }
    // Every byte yields one character, so only an empty name gives an empty result, and that
    // becomes "unnamed".
    return safe.empty() ? "unnamed" : safe;
}
