// The table of every model class by name. Keeping it in one place also makes sure every
// class record is linked into each program.
#include "Action.h"
#include "ActionAlias.h"
#include "ActionBeep.h"
#include "ActionDelay.h"
#include "ActionIRCode.h"
#include "CeBitmap.h"
#include "Folder.h"
#include "FolderDevice.h"
#include "FolderHome.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "ModelObject.h"
#include "SysPropsQM140.h"
#include "SystemProperties.h"
#include "Widget.h"
#include "Widget2WayField.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

#include <array>

// Compares the name with each table entry in turn and returns the first match; an unknown name
// gives null.
const CClassRecord* CClassRecord::FromName(std::string_view name) {
    // The static table is built on the first call. Its entries point at each class's static
    // record. Adding a class needs both a new entry and a larger array size.
    static const std::array<const CClassRecord*, 20> records = {
        &CModelObject::classCModelObject,
        &CAction::classCAction,
        &CActionIRCode::classCActionIRCode,
        &CActionAlias::classCActionAlias,
        &CActionBeep::classCActionBeep,
        &CActionDelay::classCActionDelay,
        &CWidget::classCWidget,
        &CWidgetButton::classCWidgetButton,
        &CWidgetPanel::classCWidgetPanel,
        &CWidgetStatusField::classCWidgetStatusField,
        &CWidget2WayField::classCWidget2WayField,
        &CWidgetFrame::classCWidgetFrame,
        &CFolder::classCFolder,
        &CFolderDevice::classCFolderDevice,
        &CFolderHome::classCFolderHome,
        &CFolderPage::classCFolderPage,
        &CHardkey::classCHardkey,
        &CCeBitmap::classCCeBitmap,
        &CSystemProperties::classCSystemProperties,
        &CSysPropsQM140::classCSysPropsQM140,
    };
    // The record's C string is compared through string_view, so a name matches only if it is
    // exactly equal, case included.
    for (const CClassRecord* record : records) {
        if (name == record->m_name)
            return record;
    }
    return nullptr;
}
