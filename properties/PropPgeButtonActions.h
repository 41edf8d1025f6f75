#pragma once

#include "ButtonActionsLogic.h"
#include "PropertyPage.h"

class CActionListView;
class QComboBox;
class QPushButton;
class QRadioButton;
class QToolButton;

// The action list page of the properties sheet (its tab "Actions"): the action list of the
// selected button or device with its icons, the "Features:" GID list and the two modes,
// and the buttons that add, delete, move and edit actions. The page only shows the state of
// CButtonActionsLogic and forwards input to it; the logic records every change on the
// document's one road, which tells the views (and so the sheet, which then calls
// UpdatePage). changed() follows every change the page made.
class CPropPgeButtonActions : public CPropertyPage {
    Q_OBJECT
public:
    CPropPgeButtonActions(CActionDialogs& dialogs, CPrompt& prompt, CRegistry* registry,
                          QWidget* parent = nullptr);

    void SetOwner(CDocVorn* document, CWidgetButton* button);
    void SetOwner(CDocVorn* document, CFolderDevice* device);
    // A hard key with the device (or system folder) holding it.
    void SetOwner(CDocVorn* document, CHardkey* key, CFolder* keyFolder);
    void Clear();
    // The sheet's target: a button or a device; anything else leaves the page empty.
    void ShowTarget(const CPropertyTarget& target) override;
    // Rebuilds the page from the model (the sheet's refresh of the action list page), keeping
    // the selected line where it still exists.
    void UpdatePage() override;

    CButtonActionsLogic& Logic() { return m_logic; }

signals:
    void changed();

private:
    void BuildControls();
    void Connect();
    QPushButton* AddButton(const char* name, const QString& text);
    // Shows the logic's state.
    void Show();
    void ShowLines();
    void ShowGIDs();
    void Enable();
    // After a command: show the result and tell of a change.
    void Done(bool modelChanged);
    bool BeforeKey(int key);
    void AfterKey();

    CButtonActionsLogic m_logic;
    bool m_showing = false;

    QRadioButton* m_radioActions = nullptr;
    QRadioButton* m_radioGids = nullptr;
    QComboBox* m_comboGids = nullptr;
    CActionListView* m_list = nullptr;
    QPushButton* m_addBeep = nullptr;
    QPushButton* m_addDelay = nullptr;
    QPushButton* m_addIRCode = nullptr;
    QPushButton* m_createJump = nullptr;
    QPushButton* m_createLink = nullptr;
    QPushButton* m_delete = nullptr;
    QToolButton* m_moveUp = nullptr;
    QToolButton* m_moveDown = nullptr;
};
