#pragma once

#include "Action.h"
#include "ActionAlias.h"
#include "ActionIRCode.h"
#include "ExtendedData.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "Widget.h"
#include "ZcfIdTable.h"
#include "ZcfLimits.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// What one read of a configuration document has collected, by the ids the document gives.
//
// Ownership: every model object the read creates starts in `owned`. Placing it in the tree
// (a module in the document, a page in a module, a widget or frame on a page, a key in a
// module, an action in an owner's list) moves it out, and `placed` records that the tree owns
// it now. Whatever is still owned when the state is destroyed was never placed and goes with
// it. Objects are placed only into objects that are themselves placed or still owned here,
// and no alias gets a target before the tree is complete, so destroying the leftovers
// touches nothing in the tree.
struct CZcfLoadState {
    template <typename T> struct Created {
        std::unique_ptr<T> owned;
        T* object = nullptr;  // valid while `owned` or the tree holds it
        bool claimed = false; // a page, frame or module has named it (first claim wins)
        bool placed = false;

        explicit Created(std::unique_ptr<T> created)
            : owned(std::move(created)), object(owned.get()) {}
        // Hands the object over to the tree.
        T* Place() {
            claimed = true;
            placed = true;
            return owned.release();
        }
    };

    enum ItemKind { KindButton = 0, KindPanel = 1, KindStatusField = 2, KindFrame = 3 };

    struct Item : Created<CWidget> {
        using Created::Created;
        int kind = KindButton;
        std::vector<std::int32_t> members; // a frame's Item ids
    };
    struct Page : Created<CFolderPage> {
        using Created::Created;
        std::vector<std::int32_t> items; // Item ids in reference order
    };
    struct Module : Created<CFolderDevice> {
        using Created::Created;
        std::vector<std::int32_t> keys; // Key ids
    };
    using Key = Created<CHardkey>;
    using Action = Created<CAction>;

    // The references of an alias, kept until the tree is complete.
    struct AliasRefs {
        std::optional<std::int32_t> module;
        std::optional<std::int32_t> page;
        std::optional<std::int32_t> button; // 0 names the device itself
        std::optional<std::int32_t> keyId;
    };

    // An ACTIONLIST: its ACTION ids, a run of `actionIds`.
    struct ActionList {
        std::size_t first = 0;
        std::size_t count = 0;
    };

    struct Bitmap {
        int index = -1; // in the document's pool
        std::int32_t transparentIndex = -1;
    };

    // Content, copied where it is referenced.
    CZcfIdTable<Bitmap> bitmaps;
    // Pool indices by the bytes of the small bitmap files read so far: a picture used with
    // several transparent colours is written once per colour, and decoding the same bytes
    // again would only find the same entry.
    std::unordered_map<std::string, int> bitmapFiles;
    CZcfIdTable<CExtendedData> extendedData;
    CZcfIdTable<ActionList> actionLists;
    std::vector<std::int32_t> actionIds; // of all lists, one after the other
    CZcfIdTable<std::string> strings;

    // Objects. Declared after the content they may refer to by index (the bitmaps).
    CZcfIdTable<Action> actions;
    // In the order read; looked up by alias when the tree is complete.
    std::vector<std::pair<const CActionAlias*, AliasRefs>> aliases;
    // IR code labels by STRING id: the Actions section stands before the Strings section, so
    // they are looked up once the whole document is read.
    std::vector<std::pair<CActionIRCode*, std::int32_t>> codeLabels;
    CZcfIdTable<Item> items;
    CZcfIdTable<Key> keys;
    CZcfIdTable<Page> pages;
    CZcfIdTable<Module> modules;

    // The Roots section; 0 names nothing.
    std::int32_t systemModule = 0;
    std::int32_t home = 0;
    std::int32_t device = 0;
    std::int32_t templateModule = 0;
    std::optional<bool> readOnly;

    // Why the read stopped: a limit the file goes over. Empty while it goes on.
    std::string refusal;
    // What is left of the pixel budget of the file's pictures.
    std::int64_t pixelsLeft = CZcfLimits::MaxPixels;
};
