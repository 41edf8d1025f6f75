// libFuzzer target: arbitrary bytes as the configuration document of a ZCF file, read into a
// fresh document. Whatever the reader builds must be a consistent tree: every alias target
// is an object of the tree, every link count equals the number of aliases naming the
// object, every frame member stands on the frame's page, every pooled bitmap is counted
// exactly by the widgets that use it. Leaks and stale pointers are the sanitizers' part.

#include "ActionAlias.h"
#include "AppContext.h"
#include "CarriedLinks.h"
#include "CeBitmap.h"
#include "DocVorn.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "ScriptedPrompt.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"
#include "ZcfReader.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace {

// The work folder, with two bitmaps the documents may name.
const std::string& WorkFolder() {
    static QTemporaryDir dir;
    static const std::string folder = [] {
        QDir(dir.path()).mkpath("Bitmaps");
        QImage one(3, 2, QImage::Format_RGB888);
        one.fill(Qt::gray);
        QImage two(2, 4, QImage::Format_RGB888);
        two.fill(Qt::darkGray);
        if (!one.save(dir.filePath("Bitmaps/Bitmap_id1.bmp"), "BMP") ||
            !two.save(dir.filePath("Bitmaps/Bitmap_id2.bmp"), "BMP"))
            std::abort();
        return dir.path().toStdString();
    }();
    return folder;
}

std::string WriteInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = WorkFolder() + "/ZazadaZudi.xml";
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!file)
        std::abort();
    return path;
}

void Check(bool condition) {
    if (!condition)
        std::abort();
}

// What the tree holds, and how often aliases name each object.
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

void TakePage(const CFolderPage& page, const CFolderDevice& device, CDocVorn& document,
              Census& census) {
    Check(page.GetParentFolder() == static_cast<const CFolder*>(&device) &&
          page.GetDocument() == &document);
    census.objects.insert(&page);
    for (int w = 0; w < page.GetNrOfWidgets(); ++w) {
        const CWidget* widget = page.GetWidget(w);
        Check(widget && widget->GetParentFolder() == &page && widget->GetDocument() == &document);
        Check(census.objects.insert(widget).second);
        CountBitmaps(*widget, census);
    }
    for (int f = 0; f < page.GetNrOfWidgetFrames(); ++f) {
        const CWidgetFrame* frame = page.GetWidgetFrame(f);
        Check(frame && frame->GetNrOfWidgets() > 0);
        for (int m = 0; m < frame->GetNrOfWidgets(); ++m) {
            const CWidget* member = frame->GetWidget(m);
            Check(member && member->GetParentFolder() == &page &&
                  member->IsGrouped() == CWidget::GroupMember);
            Check(page.FindIndex(member) == frame);
        }
    }
}

void TakeTree(CDocVorn& document, Census& census) {
    for (int f = 0; f < document.GetNrOfFolders(); ++f) {
        auto* device = dynamic_cast<CFolderDevice*>(document.GetFolder(f));
        Check(device && device->GetDocument() == &document);
        Check(census.objects.insert(device).second);
        for (int k = 0; k < device->GetNrOfHardkeys(); ++k)
            Check(census.objects.insert(device->GetHardkey(k)).second);
        for (int p = 0; p < device->GetNrOfFolders(); ++p) {
            auto* page = dynamic_cast<CFolderPage*>(device->GetFolder(p));
            Check(page != nullptr);
            TakePage(*page, *device, document, census);
        }
    }
}

void CountAlias(const CActionAlias& alias, const CDocVorn& document, Census& census) {
    Check(alias.GetDocument() == &document);
    const void* targets[] = {alias.GetFolderDevice(), alias.GetFolderPage(),
                             alias.GetWidgetButton(), alias.GetHardkey()};
    if (!alias.HasRequiredTargets()) {
        // Targets come all together or not at all.
        for (const void* target : targets)
            Check(target == nullptr);
        return;
    }
    for (const void* target : targets) {
        if (!target)
            continue;
        Check(census.objects.contains(target));
        ++census.links[target];
    }
}

void CheckLinks(CDocVorn& document, Census& census) {
    for (int f = 0; f < document.GetNrOfFolders(); ++f) {
        CCarriedLinks::ForEachActionList(document.GetFolder(f), [&](CActionSet& actions) {
            for (int a = 0; a < actions.GetNrOfActions(); ++a) {
                Check(actions.GetAction(a) && actions.GetAction(a)->GetDocument() == &document);
                if (auto* alias = dynamic_cast<const CActionAlias*>(actions.GetAction(a)))
                    CountAlias(*alias, document, census);
            }
        });
    }
    for (int f = 0; f < document.GetNrOfFolders(); ++f) {
        auto* device = dynamic_cast<CFolderDevice*>(document.GetFolder(f));
        Check(device->IsLinked() == census.links[device]);
        for (int k = 0; k < device->GetNrOfHardkeys(); ++k)
            Check(device->GetHardkey(k)->IsLinked() == census.links[device->GetHardkey(k)]);
        for (int p = 0; p < device->GetNrOfFolders(); ++p) {
            auto* page = dynamic_cast<CFolderPage*>(device->GetFolder(p));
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = WriteInput(data, size);
    CScriptedPrompt prompt;
    CAppContext app{prompt, nullptr};
    CDocVorn document{app};
    if (!CZcfReader().Read(path, WorkFolder(), document)) {
        Check(document.GetNrOfFolders() == 0);
        return 0;
    }
    Census census;
    TakeTree(document, census);
    CheckLinks(document, census);
    CheckBitmaps(document, census);
    return 0;
}
