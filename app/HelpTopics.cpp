/*
 * Maps window object names to a manual page and section through one fixed table, which PageFor
 * searches in order. Several names share a section; both size pages, for example, lead to
 * "manual/properties.html#size". The help key filter walks from a widget up through its parents
 * and asks PageFor for each name until one answers.
 */
#include "HelpTopics.h"

const std::vector<CHelpTopics::Entry>& CHelpTopics::Table() {
    // A function-local static, built once on the first call and shared by every later one.
    static const std::vector<Entry> table = {
        // The editor's own dialogs.
        {"welcomeDialog", "manual/starting.html#welcome"},
        {"preferencesDialog", "manual/starting.html#preferences"},
        {"aboutDialog", "manual/starting.html#help"},
        {"connectionDialog", "manual/device-link.html#connection"},
        {"gridBorderDialog", "manual/editing.html#moving"},
        {"installerTextsDialog", "manual/files.html#installers"},
        {"irImportTargetDialog", "manual/properties.html#irimport"},
        // The properties window: each page at its own section, the window itself at its start.
        {"PropPgeButtonActions", "manual/properties.html#actions"},
        {"PropPgeVornHardkeys", "manual/properties.html#hardkeys"},
        {"PropPgeButtonDimension", "manual/properties.html#size"},
        {"PropPgePanelDimension", "manual/properties.html#size"},
        {"PropPgeButtonColor", "manual/properties.html#colours"},
        {"PropPgePanelColor", "manual/properties.html#colours"},
        {"PropPgeLabel", "manual/properties.html#labels"},
        {"PropPgeButtonBitmap", "manual/properties.html#bitmaps"},
        {"PropPgePanelBitmap", "manual/properties.html#bitmaps"},
        {"PropPgeDeviceSettings", "manual/properties.html#settings"},
        {"PropPgeRF", "manual/properties.html#settings"},
        {"PropPgeQM140General", "manual/properties.html#settings"},
        {"PropShtProperties", "manual/properties.html#window"},
        // The action and IR code dialogs the pages open.
        {"DlgBitmapPreview", "manual/properties.html#bitmaps"},
        {"DlgAddBeep", "manual/properties.html#actions"},
        {"DlgAddDelay", "manual/properties.html#actions"},
        {"DlgCreateJump", "manual/properties.html#actions"},
        {"DlgCreateLink", "manual/properties.html#actions"},
        {"DlgAddIRCodeVorn", "manual/properties.html#ircodes"},
        {"DlgLearnIRCode", "manual/properties.html#ircodes"},
        {"DlgDefineRc56", "manual/properties.html#ircodes"},
        {"DlgAddIRCode", "manual/properties.html#irdatabase"},
        {"DlgSelectBrand", "manual/properties.html#irdatabase"},
        {"PropShtGallery", "manual/gallery.html#pictures"},
    };
    return table;
}

std::string CHelpTopics::PageFor(const std::string& objectName) {
    // Linear search by exact, case-sensitive match; the first entry with the name wins, so a
    // second entry with the same name would never be reached.
    for (const auto& [name, page] : Table()) {
        if (objectName == name)
            return page;
    }
    // An empty answer tells the key filter to try the next parent, or to leave F1 alone when none
    // is left.
    return {};
}
