/*
 * Builds the System Item sub-menu from a fixed table, one action per entry in table order, and
 * inserts the chosen item into the active document by the entry's form; Update enables each action
 * from the document's state and relies on the menu's actions lining up with the table by index.
 */
#include "SystemItemActions.h"

#include "DocVorn.h"

#include <QAction>
#include <QMenu>

namespace {

enum class Form { StatusField, Button, Navigation };

struct Item {
    const char* name;
    const char* text;
    Form form;
    int kind;
};

// The status field, button or navigation type of each item on the system page.
const Item Items[] = {
    {"ActionPlayIndicator", "&Action Play Indicator", Form::StatusField, 15},
    {"BatteryLevel", "&Battery Level", Form::StatusField, 14},
    {"CursorNavigation", "&Cursor Navigation", Form::Navigation, 9},
    {"DeviceLeftButton", "Device &Left Button", Form::Button, 0},
    {"ModuleName", "&Device Name", Form::StatusField, 13},
    {"DeviceRightButton", "Device &Right Button", Form::Button, 1},
    {"PageNumber", "&Page Number", Form::StatusField, 12},
    {"FirmKey1Label", "Firm Key &1 Label", Form::Button, 3},
    {"FirmKey2Label", "Firm Key &2 Label", Form::Button, 6},
    {"Settings", "&Settings Button", Form::Button, 2},
    {"NavigationToggle", "&Navigation Toggle", Form::Button, 17},
    {"Tools", "&Tools Button", Form::Button, 16},
};

// Each form goes to its own insert method with the entry's kind; a form outside the three returns
// false.
bool Insert(CDocVorn& document, const Item& item) {
    switch (item.form) {
    case Form::StatusField:
        return document.InsertSystemItems(item.kind, true);
    case Form::Button:
        return document.InsertSystemButtons(item.kind, true);
    case Form::Navigation:
        return document.InsertSystemNavigation(item.kind, true);
    }
    return false;
}

} // namespace

CSystemItemActions::CSystemItemActions(QMenu& insertMenu, ActiveDocument active, QObject* parent)
    : QObject(parent), m_active(std::move(active)) {
    insertMenu.addSeparator();
    m_menu = insertMenu.addMenu("&System Item");
    m_menu->setObjectName("menuSystemItem");
    for (const Item& item : Items) {
        QAction* action = m_menu->addAction(item.text);
        action->setObjectName(QString("actionSystem") + item.name);
        action->setStatusTip("Put this item on the system page");
        // item refers to an element of the static table, so capturing it by reference stays valid
        // for every action's lifetime; the insert's result is not checked, and Done follows only
        // when there is an active document.
        connect(action, &QAction::triggered, this, [this, &item] {
            if (CDocVorn* document = m_active()) {
                Insert(*document, item);
                emit Done();
            }
        });
    }
}

void CSystemItemActions::Update() {
    CDocVorn* document = m_active();
    // A null document leaves enabled false, so the loop below never dereferences it.
    const bool enabled = document && document->IsSystemItemCommandEnabled();
    m_menu->setEnabled(enabled);
    const QList<QAction*> actions = m_menu->actions();
    for (int i = 0; i < actions.size() && i < static_cast<int>(std::size(Items)); ++i)
        actions[i]->setEnabled(enabled && !document->IsSystemItemPresent(Items[i].kind));
}
