/*
 * Finds the text a firm key label button shows. IsLabelButton picks out the two firm key button
 * types, and Label falls back from the button's own label to the matching hard key's label on the
 * current device, then on the device that holds the button's page.
 */
#include "FirmKeyLabels.h"

#include "FolderPage.h"
#include "Hardkey.h"
#include "WidgetButton.h"

bool CFirmKeyLabels::IsLabelButton(const CWidget& widget) {
    const auto* button = dynamic_cast<const CWidgetButton*>(&widget);
    return button && (button->GetButtonType() == CWidgetButton::FirmKey1 ||
                      button->GetButtonType() == CWidgetButton::FirmKey2);
}

bool CFirmKeyLabels::ShowsLabels(const CFolderPage& page) {
    for (int w = 0; w < page.GetNrOfWidgets(); ++w) {
        if (const CWidget* widget = page.GetWidget(w); widget && IsLabelButton(*widget))
            return true;
    }
    return false;
}

std::string CFirmKeyLabels::Label(const CWidgetButton& button, const CFolder* currentDevice) {
    if (!button.GetLabel().empty() || !IsLabelButton(button))
        return button.GetLabel();
    const int keyId =
        button.GetButtonType() == CWidgetButton::FirmKey1 ? CHardkey::Firm1Id : CHardkey::Firm2Id;
    // An empty label on the current device counts as none, so the own device's label shows
    // instead; that one is returned even when empty.
    if (const std::string* label = KeyLabel(currentDevice, keyId); label && !label->empty())
        return *label;
    const CFolderPage* page = button.GetParentFolder();
    const std::string* own = KeyLabel(page ? page->GetParentFolder() : nullptr, keyId);
    return own ? *own : std::string();
}

const std::string* CFirmKeyLabels::KeyLabel(const CFolder* device, int keyId) {
    // A null device ends the loop at once and gives null.
    for (int k = 0; device && k < device->GetNrOfHardkeys(); ++k) {
        const CHardkey* key = device->GetHardkey(k);
        if (key && key->GetHardkeyID() == keyId)
            return &key->GetHardkeyLabel();
    }
    return nullptr;
}
