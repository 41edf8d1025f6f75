#pragma once

#include "HardkeysLogic.h"
#include "PropertyPage.h"

#include <vector>

class CActionDialogs;
class CPrompt;
class CPropPgeButtonActions;
class CRegistry;
class CTypingNotice;
class CRemotePicture;
class QLabel;
class QLineEdit;
class QPushButton;

// The hard keys page of the properties sheet (its tab "Hard Buttons"): the remote with one
// push button over each key, the current key's label field (firm keys only) and its action
// list and GID, edited by the action list page's own controls with the key as owner. The
// page only shows CHardkeysLogic's state and forwards input; every change goes through the
// document's one road, which tells the sheet, which calls UpdatePage. changed() follows
// every change the page made.
class CPropPgeVornHardkeys : public CPropertyPage {
    Q_OBJECT
public:
    CPropPgeVornHardkeys(CActionDialogs& dialogs, CPrompt& prompt, CRegistry* registry,
                         QWidget* parent = nullptr);

    // A device, the system folder or the system page; anything else leaves the page empty.
    void ShowTarget(const CPropertyTarget& target) override;
    void UpdatePage() override;

    CHardkeysLogic& Logic() { return m_logic; }
    CPropPgeButtonActions& Actions() { return *m_actions; }
    // The key button of a slot of CHardkeyLayout::Slots().
    QPushButton* KeyButton(int slot) const { return m_keys[static_cast<std::size_t>(slot)]; }
    // Opens the label dialog for the current firm key ("Label ..." or a double click on the
    // key); OK stores its label.
    void EditLabel();

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls(CActionDialogs& dialogs, CPrompt& prompt, CRegistry* registry);
    QWidget* BuildPicture();
    void Press(int slot);
    // Shows the logic's state: the pressed key, the tool tips, the label and the actions.
    void Show();
    void ShowLabel();

    CPrompt& m_prompt;
    CHardkeysLogic m_logic;

    CRemotePicture* m_picture = nullptr;
    std::vector<QPushButton*> m_keys;
    QLabel* m_currentKey = nullptr;
    QLineEdit* m_label = nullptr;
    CTypingNotice* m_notice = nullptr;
    QPushButton* m_labelButton = nullptr;
    CPropPgeButtonActions* m_actions = nullptr;
};
