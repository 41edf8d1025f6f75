#pragma once

#include "CliCommand.h"

#include <optional>

class CFolder;
class CFolderPage;
class CModelDocument;
class CPageRenderer;
struct CRenderOptions;

// `tessaro-cli render FILE --device NAME|INDEX --page NAME|INDEX [--zoom Z] [--grid]
// [--border] -o OUT.png` paints one page of a configuration as the remote shows it into a PNG
// image (the page area alone, 240 x 320 pixels at zoom 1); with `--all -o FOLDER` every page of
// every device, one file each, named after the device and page indexes and names. The grid
// and the border use the settings "Grid Columns", "Grid Rows", "Grid on top" and "Border
// Margin" when the settings store holds them, otherwise those of a new installation.
//
// A wrong option, device, page or zoom is wrong usage (exit 2); a file that cannot be read or
// an image that cannot be written is a failure (exit 1).
class CRenderCommand : public CCliCommand {
public:
    std::string Name() const override { return "render"; }
    std::string Arguments() const override {
        return "FILE.zcf (--device NAME|INDEX --page NAME|INDEX -o OUT.png | --all -o FOLDER) "
               "[--zoom Z] [--grid] [--border]";
    }
    std::string Summary() const override {
        return "paint a page (or every page) of a configuration into PNG images";
    }
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) override;
    bool NeedsGraphics() const override { return true; }

    // The file name --all gives a page: "<device index>-<device>-<page index>-<page>.png",
    // names cut to 40 characters of letters, digits, '-' and '_' (any other character becomes
    // '_'), so that it never leaves the folder.
    static std::string FileName(int deviceIndex, const CFolder& device, int pageIndex,
                                const CFolder& page);

private:
    struct Request {
        std::string file;
        std::string device;
        std::string page;
        std::string output;
        double zoom = 1.0;
        bool grid = false;
        bool border = false;
        bool all = false;
    };

    std::optional<Request> Parse(const std::vector<std::string>& args, std::ostream& err) const;
    // Takes the argument at i (and an option's value after it); false on a wrong one.
    bool TakeArgument(const std::vector<std::string>& args, std::size_t& i, Request& request,
                      std::string& zoom, std::vector<std::string>& files, std::ostream& err) const;
    bool TakeValue(const std::vector<std::string>& args, std::size_t& i, std::string& value,
                   std::ostream& err) const;
    bool CheckRequest(const Request& request, std::ostream& err) const;
    static std::optional<double> ParseZoom(const std::string& text);
    static CRenderOptions Options(const Request& request);

    int RenderOne(const Request& request, const CModelDocument& document, CPageRenderer& renderer,
                  std::ostream& out, std::ostream& err) const;
    int RenderAll(const Request& request, const CModelDocument& document, CPageRenderer& renderer,
                  std::ostream& out, std::ostream& err) const;
    bool Write(CPageRenderer& renderer, const CFolderPage& page, const CRenderOptions& options,
               const std::string& path, std::ostream& err) const;
    static std::string SafeName(const std::string& name);
};
