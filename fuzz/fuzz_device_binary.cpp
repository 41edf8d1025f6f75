// libFuzzer target: arbitrary bytes as the remote's device binary, read into a fresh document.
// The first byte chooses the mode: when odd, the rest gets its length field and CRC-32 made
// right before reading, so that mutations reach the sections behind the checksum; when even,
// the rest is read as it is. A refused binary leaves no folders. An accepted one must give a
// consistent tree (every alias target in the tree and counted exactly, every pooled picture
// counted by the widgets using it), must translate back into a binary, and that binary must
// read and translate into the very same bytes again.

#include "ActionAlias.h"
#include "AppContext.h"
#include "CarriedLinks.h"
#include "CeBitmap.h"
#include "DeviceBinaryReader.h"
#include "DeviceBinaryWriter.h"
#include "DocVorn.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "ScriptedPrompt.h"
#include "WidgetButton.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>
#include <zlib.h>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

void Reseal(std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 16)
        return;
    const auto put = [&bytes](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    put(8, static_cast<std::uint32_t>(bytes.size()));
    put(bytes.size() - 4,
        static_cast<std::uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size() - 4))));
}

// The objects of the tree, how often aliases name each, how often widgets use each picture.
struct Census {
    std::set<const void*> objects;
    std::map<const void*, int> links;
    std::map<int, int> bitmapUses;
};

void CountBitmaps(const CWidget& widget, Census& census) {
    int states = 1;
    if (dynamic_cast<const CWidgetButton*>(&widget))
        states = CWidgetButton::NrOfStates;
    else if (dynamic_cast<const CWidgetStatusField*>(&widget))
        states = CWidgetStatusField::NrOfStates;
    for (int state = 0; state < states; ++state) {
        if (widget.GetBitmap(state) != -1)
            ++census.bitmapUses[widget.GetBitmap(state)];
    }
    if (auto* panel = dynamic_cast<const CWidgetPanel*>(&widget); panel && panel->GetBitmap() != -1)
        ++census.bitmapUses[panel->GetBitmap()];
}

void TakeTree(const CDocVorn& document, Census& census) {
    for (int f = 0; f < document.GetNrOfFolders(); ++f) {
        auto* device = dynamic_cast<const CFolderDevice*>(document.GetFolder(f));
        Check(device && census.objects.insert(device).second);
        for (int k = 0; k < device->GetNrOfHardkeys(); ++k)
            Check(census.objects.insert(device->GetHardkey(k)).second);
        for (int p = 0; p < device->GetNrOfFolders(); ++p) {
            auto* page = dynamic_cast<const CFolderPage*>(device->GetFolder(p));
            Check(page && page->GetParentFolder() == device && census.objects.insert(page).second);
            for (int w = 0; w < page->GetNrOfWidgets(); ++w) {
                const CWidget* widget = page->GetWidget(w);
                Check(widget && widget->GetParentFolder() == page &&
                      census.objects.insert(widget).second);
                CountBitmaps(*widget, census);
            }
        }
    }
}

void CheckLinks(CDocVorn& document, Census& census) {
    for (int f = 0; f < document.GetNrOfFolders(); ++f) {
        CCarriedLinks::ForEachActionList(document.GetFolder(f), [&](CActionSet& actions) {
            for (int a = 0; a < actions.GetNrOfActions(); ++a) {
                auto* alias = dynamic_cast<const CActionAlias*>(actions.GetAction(a));
                if (!alias)
                    continue;
                Check(alias->HasRequiredTargets());
                for (const void* target : {static_cast<const void*>(alias->GetFolderDevice()),
                                           static_cast<const void*>(alias->GetFolderPage()),
                                           static_cast<const void*>(alias->GetWidgetButton()),
                                           static_cast<const void*>(alias->GetHardkey())}) {
                    if (!target)
                        continue;
                    Check(census.objects.contains(target));
                    ++census.links[target];
                }
            }
        });
    }
    for (int f = 0; f < document.GetNrOfFolders(); ++f) {
        const CFolder* device = document.GetFolder(f);
        Check(device->IsLinked() == census.links[device]);
        for (int k = 0; k < device->GetNrOfHardkeys(); ++k)
            Check(device->GetHardkey(k)->IsLinked() == census.links[device->GetHardkey(k)]);
        for (int p = 0; p < device->GetNrOfFolders(); ++p) {
            auto* page = static_cast<const CFolderPage*>(device->GetFolder(p));
            Check(page->IsLinked() == census.links[page]);
            for (int w = 0; w < page->GetNrOfWidgets(); ++w)
                Check(page->GetWidget(w)->IsLinked() == census.links[page->GetWidget(w)]);
        }
    }
}

void CheckBitmaps(const CDocVorn& document, const Census& census) {
    for (int i = 0; i < document.GetNrOfBitmaps(); ++i) {
        const auto used = census.bitmapUses.find(i);
        const int uses = used == census.bitmapUses.end() ? 0 : used->second;
        const CCeBitmap* bitmap = document.GetBitmap(i);
        Check(uses == 0 ? bitmap == nullptr : bitmap && bitmap->GetRef() == uses);
    }
}

// Reads bytes the writer made; they must be accepted and give the same bytes once more.
void CheckFixedPoint(CAppContext& app, const std::vector<std::uint8_t>& bytes) {
    CDocVorn again(app);
    bool advanced = false;
    Check(CDeviceBinaryReader().Decode(bytes.data(), bytes.size(), again, &advanced));
    std::vector<std::uint8_t> same;
    Check(CDeviceBinaryWriter().Encode(again, advanced, same));
    Check(same == bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    std::vector<std::uint8_t> bytes(data + 1, data + size);
    if (data[0] & 1)
        Reseal(bytes);
    CScriptedPrompt prompt;
    CAppContext app{prompt, nullptr};
    CDocVorn document{app};
    bool advanced = false;
    if (!CDeviceBinaryReader().Decode(bytes.data(), bytes.size(), document, &advanced)) {
        Check(document.GetNrOfFolders() == 0);
        return 0;
    }
    Census census;
    TakeTree(document, census);
    CheckLinks(document, census);
    CheckBitmaps(document, census);
    std::vector<std::uint8_t> written;
    Check(CDeviceBinaryWriter().Encode(document, advanced, written));
    CheckFixedPoint(app, written);
    return 0;
}
