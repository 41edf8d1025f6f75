// libFuzzer target: arbitrary bytes as a CCF file of the older remotes. The first byte picks
// how the rest is used: odd, it is taken as a file without its checksum, and length and
// checksum are made right (so that mutations reach the chunks instead of stopping at the
// checksum); even, it is the file as it stands. A refused file must leave a reason. An
// accepted one is converted, and the configuration document written from it must read back
// into exactly the tree the file describes: every device, page, item and frame in its place.
// Over-reads, leaks and undefined behaviour are the sanitizers' part.

#include "AppContext.h"
#include "CcfContent.h"
#include "CcfFormat.h"
#include "CcfIconImage.h"
#include "CcfReader.h"
#include "CcfXmlWriter.h"
#include "Crc32Mpeg2.h"
#include "DocVorn.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "FuzzStages.h"
#include "ScriptedPrompt.h"
#include "ZcfDocumentIO.h"
#include "ZcfReader.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

const std::string& WorkFolder() {
    static QTemporaryDir dir;
    static const std::string folder = [] {
        Check(dir.isValid() && QDir(dir.path()).mkpath("Bitmaps"));
        return dir.path().toStdString();
    }();
    return folder;
}

std::vector<std::uint8_t> Sealed(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> file(data, data + size);
    if (file.size() >= CCcfFormat::HeaderSize) {
        const auto length = static_cast<std::uint32_t>(file.size() + CCcfFormat::TrailerSize);
        for (int i = 0; i < 4; ++i)
            file[12 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(length >> (8 * i));
    }
    const std::uint32_t crc = CCrc32Mpeg2::Compute(file.data(), file.size());
    for (int i = 0; i < 4; ++i)
        file.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
    return file;
}

// The order in which the configuration holds the devices: system, home, the devices, the
// templates.
std::vector<std::size_t> DeviceOrder(const CCcfContent& content) {
    std::vector<std::size_t> order;
    for (std::uint8_t role : {CCcfFormat::RoleSystem, CCcfFormat::RoleHome, CCcfFormat::RoleDevice,
                              CCcfFormat::RoleTemplate}) {
        for (std::size_t d = 0; d < content.devices.size(); ++d) {
            if (content.devices[d].role == role)
                order.push_back(d);
        }
    }
    return order;
}

void CheckPage(const CFolderPage& page, std::size_t p, const CCcfContent& content) {
    std::size_t items = 0;
    std::size_t frames = 0;
    for (const CCcfContent::Item& item : content.items)
        items += item.page == p;
    for (const CCcfContent::Frame& frame : content.frames)
        frames += frame.page == p;
    Check(static_cast<std::size_t>(page.GetNrOfWidgets()) == items);
    Check(static_cast<std::size_t>(page.GetNrOfWidgetFrames()) == frames);
}

void CheckTree(const CDocVorn& document, const CCcfContent& content) {
    const std::vector<std::size_t> order = DeviceOrder(content);
    Check(static_cast<std::size_t>(document.GetNrOfFolders()) == order.size());
    for (std::size_t f = 0; f < order.size(); ++f) {
        const auto* device =
            dynamic_cast<const CFolderDevice*>(document.GetFolder(static_cast<int>(f)));
        Check(device != nullptr);
        int n = 0;
        for (std::size_t p = 0; p < content.pages.size(); ++p) {
            if (content.pages[p].device != order[f])
                continue;
            const auto* page = dynamic_cast<const CFolderPage*>(device->GetFolder(n++));
            Check(page != nullptr);
            CheckPage(*page, p, content);
        }
        Check(device->GetNrOfFolders() == n);
    }
}

void Convert(const CCcfContent& content) {
    const std::string text = CCcfXmlWriter(content, "HALVEX", "ZT4700").Write();
    const std::string xmlPath = WorkFolder() + "/ZazadaZudi.xml";
    {
        std::ofstream file(xmlPath, std::ios::binary | std::ios::trunc);
        file << text;
        Check(static_cast<bool>(file));
    }
    for (std::size_t i = 0; i < content.icons.size(); ++i)
        Check(CCcfIconImage::Save(content.icons[i],
                                  WorkFolder() + "/" + CCcfXmlWriter::BitmapFileName(i)));
    CScriptedPrompt prompt;
    CZcfDocumentIO io;
    CAppContext app{prompt, nullptr, io};
    CDocVorn document{app};
    Check(CZcfReader().Read(xmlPath, WorkFolder(), document));
    CheckTree(document, content);
}

} // namespace

// The stages its seeds must reach (scripts/fuzz-smoke.sh).
const CFuzzStages::Deepest deepest{"converted"};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const bool seal = (data[0] & 1) != 0;
    const std::vector<std::uint8_t> file =
        seal ? Sealed(data + 1, size - 1) : std::vector<std::uint8_t>(data + 1, data + size);
    CCcfReader reader;
    const std::optional<CCcfContent> content = reader.Read(file.data(), file.size());
    if (!content) {
        Check(!reader.GetError().empty());
        return 0;
    }
    Convert(*content);
    CFuzzStages::Reached("converted");
    return 0;
}
