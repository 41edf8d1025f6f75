/*
 * Builds view hints: the constructor derives from the object its subject kind and the folder it
 * stands in, and FromCode turns refresh codes and the border and grid broadcasts into hints. The
 * accessors cast the stored object back to a widget, page or device.
 */
#include "ViewHint.h"

#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

namespace {

CViewHint::Subject SubjectOf(const CModelObject* object) {
    using Subject = CViewHint::Subject;
    // Tests go from specific classes to general ones and the first match wins; any folder that is
    // not a page counts as a device, and a null object gives None.
    if (dynamic_cast<const CWidgetButton*>(object))
        return Subject::Button;
    if (dynamic_cast<const CWidgetPanel*>(object))
        return Subject::Panel;
    if (dynamic_cast<const CWidgetStatusField*>(object))
        return Subject::StatusField;
    if (dynamic_cast<const CWidgetFrame*>(object))
        return Subject::Group;
    if (dynamic_cast<const CWidget*>(object))
        return Subject::Widget;
    if (dynamic_cast<const CFolderPage*>(object))
        return Subject::Page;
    if (dynamic_cast<const CFolder*>(object))
        return Subject::Device;
    if (dynamic_cast<const CHardkey*>(object))
        return Subject::Hardkey;
    return Subject::None;
}

// A widget's container is its parent folder, a folder's is its parent; anything else, null
// included, has none.
CFolder* ContainerOf(const CModelObject* object) {
    if (auto* widget = dynamic_cast<const CWidget*>(object))
        return widget->GetParentFolder();
    if (auto* folder = dynamic_cast<const CFolder*>(object))
        return folder->GetParentFolder();
    return nullptr;
}

} // namespace

CViewHint::CViewHint(Change change, CModelObject* object)
    : m_change(change), m_subject(SubjectOf(object)), m_object(object),
      m_container(ContainerOf(object)) {}

CViewHint CViewHint::FromCode(int code, CModelObject* object) {
    // Example: code 104 with a page gives Changed for that page; border and grid hints carry no
    // object, and an unknown code gives Everything without one.
    switch (code) {
    case DisplayCode:
        return CViewHint(Change::Display, object);
    case SelectedObjectCode:
    case PageCode:
    case DeviceCode:
        return CViewHint(Change::Changed, object);
    case SettingsCode:
        return CViewHint(Change::Settings, object);
    case BorderCode:
        return CViewHint(Change::Border);
    case GridCode:
        return CViewHint(Change::Grid);
    default:
        return CViewHint(Change::Everything);
    }
}

CWidget* CViewHint::GetWidget() const {
    return dynamic_cast<CWidget*>(m_object);
}

CFolderPage* CViewHint::GetPage() const {
    return dynamic_cast<CFolderPage*>(m_object);
}

CFolderDevice* CViewHint::GetDevice() const {
    return dynamic_cast<CFolderDevice*>(m_object);
}
