/*
 * Tallies a document's configuration by walking it from the top. Count visits each top-level
 * folder and each pooled bitmap. AddFolder counts the folder as a device and descends into its own
 * action set (device folders only), its hard keys and its page subfolders. AddPage counts frames
 * and sorts widgets by type, and AddActions sorts every action reached from devices, keys and
 * buttons by type. Null folders, keys, widgets and actions are skipped, so they count nowhere.
 */
#include "ConfigurationCounts.h"

#include "Action.h"
#include "ActionSet.h"
#include "DocVorn.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "WidgetButton.h"

CConfigurationCounts CConfigurationCounts::Count(const CDocVorn& document) {
    CConfigurationCounts counts;
    for (int f = 0; f < document.GetNrOfFolders(); ++f) {
        if (const CFolder* folder = document.GetFolder(f))
            counts.AddFolder(*folder);
    }
    for (int b = 0; b < document.GetNrOfBitmaps(); ++b) {
        if (document.GetBitmap(b))
            ++counts.bitmaps;
    }
    return counts;
}

void CConfigurationCounts::AddFolder(const CFolder& folder) {
    ++devices;
    // Only a device folder carries its own action set; any other top-level folder adds just its
    // keys and pages.
    if (auto* device = dynamic_cast<const CFolderDevice*>(&folder))
        AddActions(device->GetActionSet());
    for (int k = 0; k < folder.GetNrOfHardkeys(); ++k) {
        const CHardkey* key = folder.GetHardkey(k);
        if (!key)
            continue;
        // A key counts as programmed when it has an action or a GID other than -1; its actions are
        // tallied either way, and an empty set adds nothing.
        if (key->GetNrOfActions() > 0 || key->GetGID() != -1)
            ++programmedKeys;
        AddActions(key->GetActionSet());
    }
    for (int p = 0; p < folder.GetNrOfFolders(); ++p) {
        // Only page subfolders are visited; any other child folder is passed over without a count.
        if (auto* page = dynamic_cast<const CFolderPage*>(folder.GetFolder(p)))
            AddPage(*page);
    }
}

void CConfigurationCounts::AddPage(const CFolderPage& page) {
    ++pages;
    // Frames are added as a number only; their contents are not walked here.
    frames += page.GetNrOfWidgetFrames();
    for (int w = 0; w < page.GetNrOfWidgets(); ++w) {
        const CWidget* widget = page.GetWidget(w);
        if (!widget)
            continue;
        switch (widget->GetWidgetType()) {
        case CWidget::TypeButton:
            ++buttons;
            // A widget that reports the button type but is not a CWidgetButton is still counted as
            // a button, though no actions are added for it.
            if (auto* button = dynamic_cast<const CWidgetButton*>(widget))
                AddActions(button->GetActionSet());
            break;
        case CWidget::TypePanel:
            ++panels;
            break;
        case CWidget::TypeStatusField:
            ++statusFields;
            break;
        default:
            ++otherWidgets;
            break;
        }
    }
}

void CConfigurationCounts::AddActions(const CActionSet& actions) {
    for (int a = 0; a < actions.GetNrOfActions(); ++a) {
        const CAction* action = actions.GetAction(a);
        if (!action)
            continue;
        switch (action->GetActionType()) {
        case CAction::TypeIRCode:
            ++irCodes;
            break;
        case CAction::TypeAlias:
            ++aliases;
            break;
        case CAction::TypeBeep:
            ++beeps;
            break;
        case CAction::TypeDelay:
            ++delays;
            break;
        default:
            ++otherActions;
            break;
        }
    }
}
