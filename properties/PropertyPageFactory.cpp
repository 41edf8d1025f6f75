/*
 * Builds the sheet's page factory: a function that makes a new page widget for each page class it
 * knows, handing each page only the services it uses. The function holds dialogs and prompt by
 * reference, so both must outlive every call of the returned factory; registry is kept as a
 * pointer. Each page is made with the parent the sheet passes in, and a class without a case gives
 * null.
 */
#include "PropertyPageFactory.h"

#include "DlgSelectBrand.h"
#include "PropPgeButtonActions.h"
#include "PropPgeButtonBitmap.h"
#include "PropPgeButtonColor.h"
#include "PropPgeButtonDimension.h"
#include "PropPgeDeviceSettings.h"
#include "PropPgeLabel.h"
#include "PropPgePanelBitmap.h"
#include "PropPgePanelColor.h"
#include "PropPgePanelDimension.h"
#include "PropPgeQM140General.h"
#include "PropPgeRF.h"
#include "PropPgeVornHardkeys.h"

namespace {

// The IR code database of every configuration.
constexpr const char* IrDatabaseConnect = "ODBC;DSN=QM140DAT";

} // namespace

CPropShtProperties::PageFactory CPropertyPageFactory::Make(CActionDialogs& dialogs, CPrompt& prompt,
                                                           CRegistry* registry) {
    // dialogs and prompt are captured by reference, not copied, which is why their owner must keep
    // them alive as long as the sheet can still make pages.
    return [&dialogs, &prompt, registry](CPropertySheetPlan::Page page,
                                         QWidget* parent) -> CPropertyPage* {
        using Page = CPropertySheetPlan::Page;
        switch (page) {
        case Page::Actions:
            return new CPropPgeButtonActions(dialogs, prompt, registry, parent);
        case Page::Label:
            return new CPropPgeLabel(prompt, registry, parent);
        case Page::ButtonBitmap:
            return new CPropPgeButtonBitmap(prompt, registry, parent);
        case Page::PanelBitmap:
            return new CPropPgePanelBitmap(prompt, registry, parent);
        case Page::ButtonDimension:
            return new CPropPgeButtonDimension(prompt, parent);
        case Page::PanelDimension:
            return new CPropPgePanelDimension(prompt, parent);
        case Page::ButtonColour:
            return new CPropPgeButtonColor(parent);
        case Page::PanelColour:
            return new CPropPgePanelColor(parent);
        // Only the device settings page gets a code-set chooser, bound to the IR database's
        // connect string and set before the page is returned, so it is ready on first show.
        case Page::DeviceSettings: {
            auto* settings = new CPropPgeDeviceSettings(parent);
            settings->SetCodeSetChooser(
                CDlgSelectBrand::MakeChooser(prompt, registry, IrDatabaseConnect));
            return settings;
        }
        case Page::RF:
            return new CPropPgeRF(parent);
        case Page::QM140General:
            return new CPropPgeQM140General(parent);
        case Page::Hardkeys:
            return new CPropPgeVornHardkeys(dialogs, prompt, registry, parent);
        // Any page class without a case gives null; the sheet then shows that page's values only.
        default:
            return nullptr;
        }
    };
}
