/*
 * Checks a document's object tree in three passes that share one Census. The first pass walks
 * devices, hard keys, pages and widgets, recording each object once and tallying bitmap indexes
 * per widget. The second walks every action list and counts how often aliases name each recorded
 * object, then compares those counts with each object's IsLinked. The third matches each pooled
 * bitmap's reference count to its tally. The pass order matters, because alias targets are looked
 * up in objects the first pass filled.
 */
#include "TreeCensus.h"

#include "ActionAlias.h"
#include "CarriedLinks.h"
#include "CeBitmap.h"
#include "DocVorn.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

namespace {

void ExpectAt(bool condition, int line) {
    if (!condition) {
        std::fprintf(stderr, "tree census: check failed at line %d\n", line);
        std::abort();
    }
}
// Passes the line of the check itself, not of ExpectAt, so the abort message points at the failed
// check.
#define Expect(condition) ExpectAt((condition), __LINE__)

// What the tree holds, and how often aliases name each object.
struct Census {
    // Every device, hard key, page and widget seen; inserting a pointer twice means it sits twice
    // in the tree.
    std::set<const void*> objects;
    // Per object, the number of alias targets naming it; objects never named get no entry until
    // looked up.
    std::map<const void*, int> links;
    // Bitmap pool index to the number of widget states and panels using it.
    std::map<int, int> bitmapUses;
};

// Buttons and status fields have several bitmap states and other widgets one; -1 marks a state
// without a bitmap. A button with states 0 and 1 both on index 4 adds 2 to index 4.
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
    // A panel's own bitmap counts as one more use, beside its state bitmaps.
    if (auto* panel = dynamic_cast<const CWidgetPanel*>(&widget); panel && panel->GetBitmap() != -1)
        ++census.bitmapUses[panel->GetBitmap()];
}

void TakePage(const CFolderPage& page, const CFolderDevice& device, CDocVorn& document,
              Census& census) {
    Expect(page.GetParentFolder() == static_cast<const CFolder*>(&device) &&
          page.GetDocument() == &document);
    census.objects.insert(&page);
    for (int w = 0; w < page.GetNrOfWidgets(); ++w) {
        const CWidget* widget = page.GetWidget(w);
        Expect(widget && widget->GetParentFolder() == &page && widget->GetDocument() == &document);
        // insert(...).second is false when the widget was already recorded, so a widget shared by
        // two pages fails here.
        Expect(census.objects.insert(widget).second);
        CountBitmaps(*widget, census);
    }
    for (int f = 0; f < page.GetNrOfWidgetFrames(); ++f) {
        const CWidgetFrame* frame = page.GetWidgetFrame(f);
        // A frame must have members, and each member must be a widget of the same page whose
        // FindIndex answers this very frame.
        Expect(frame && frame->GetNrOfWidgets() > 0);
        for (int m = 0; m < frame->GetNrOfWidgets(); ++m) {
            const CWidget* member = frame->GetWidget(m);
            Expect(member && member->GetParentFolder() == &page &&
                  member->IsGrouped() == CWidget::GroupMember);
            Expect(page.FindIndex(member) == frame);
        }
    }
}

void TakeTree(CDocVorn& document, Census& census) {
    for (int f = 0; f < document.GetNrOfFolders(); ++f) {
        auto* device = dynamic_cast<CFolderDevice*>(document.GetFolder(f));
        Expect(device && device->GetDocument() == &document);
        // Devices are cast and checked here; CheckLinks casts again without a null check and
        // relies on this pass having run.
        Expect(census.objects.insert(device).second);
        for (int k = 0; k < device->GetNrOfHardkeys(); ++k)
            Expect(census.objects.insert(device->GetHardkey(k)).second);
        for (int p = 0; p < device->GetNrOfFolders(); ++p) {
            auto* page = dynamic_cast<CFolderPage*>(device->GetFolder(p));
            Expect(page != nullptr);
            TakePage(*page, *device, document, census);
        }
    }
}

void CountAlias(const CActionAlias& alias, const CDocVorn& document, CTreeCensus::Aliases aliases,
                Census& census) {
    Expect(alias.GetDocument() == &document);
    const void* targets[] = {alias.GetFolderDevice(), alias.GetFolderPage(),
                             alias.GetWidgetButton(), alias.GetHardkey()};
    // An alias lacking its required targets is allowed only for MayLackTargets, and then none of
    // its targets may be set, so it adds no link.
    if (!alias.HasRequiredTargets()) {
        // Targets come all together or not at all.
        Expect(aliases == CTreeCensus::Aliases::MayLackTargets);
        for (const void* target : targets)
            Expect(target == nullptr);
        return;
    }
    for (const void* target : targets) {
        if (!target)
            continue;
        // Each target must be an object the tree walk recorded; an alias naming a removed object
        // fails here.
        Expect(census.objects.contains(target));
        ++census.links[target];
    }
}

void CheckLinks(CDocVorn& document, CTreeCensus::Aliases aliases, Census& census) {
    for (int f = 0; f < document.GetNrOfFolders(); ++f) {
        CCarriedLinks::ForEachActionList(document.GetFolder(f), [&](CActionSet& actions) {
            for (int a = 0; a < actions.GetNrOfActions(); ++a) {
                Expect(actions.GetAction(a) && actions.GetAction(a)->GetDocument() == &document);
                if (auto* alias = dynamic_cast<const CActionAlias*>(actions.GetAction(a)))
                    CountAlias(*alias, document, aliases, census);
            }
        });
    }
    for (int f = 0; f < document.GetNrOfFolders(); ++f) {
        auto* device = dynamic_cast<CFolderDevice*>(document.GetFolder(f));
        // links[...] default-inserts 0 for an object no alias named, so an unnamed object must
        // report IsLinked equal to 0.
        Expect(device->IsLinked() == census.links[device]);
        for (int k = 0; k < device->GetNrOfHardkeys(); ++k)
            Expect(device->GetHardkey(k)->IsLinked() == census.links[device->GetHardkey(k)]);
        for (int p = 0; p < device->GetNrOfFolders(); ++p) {
            auto* page = dynamic_cast<CFolderPage*>(device->GetFolder(p));
            Expect(page->IsLinked() == census.links[page]);
            for (int w = 0; w < page->GetNrOfWidgets(); ++w)
                Expect(page->GetWidget(w)->IsLinked() == census.links[page->GetWidget(w)]);
        }
    }
}

void CheckBitmaps(const CDocVorn& document, const Census& census) {
    for (int i = 0; i < document.GetNrOfBitmaps(); ++i) {
        const auto used = census.bitmapUses.find(i);
        const int uses = used == census.bitmapUses.end() ? 0 : used->second;
        const CCeBitmap* bitmap = document.GetBitmap(i);
        // A pool slot no widget uses must be empty; a used slot must hold a bitmap whose GetRef
        // equals its tally, e.g. index 2 used by three button states needs GetRef() == 3.
        Expect(uses == 0 ? bitmap == nullptr : bitmap && bitmap->GetRef() == uses);
    }
}

} // namespace

// TakeTree must run before CheckLinks and CheckBitmaps, because both read what it gathered into
// the census.
void CTreeCensus::Check(CDocVorn& document, Aliases aliases) {
    Census census;
    TakeTree(document, census);
    CheckLinks(document, aliases, census);
    CheckBitmaps(document, census);
}
