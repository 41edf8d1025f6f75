#pragma once

#include "GeneralLogic.h"
#include "PropertyPage.h"

class CTypingNotice;
class QCheckBox;
class QPlainTextEdit;

// The general page of the system properties (its tab "General"): the configuration's
// comments and the protection option. Typing is not recorded key by key: the comments are
// stored, as one undoable change, when the text field loses the focus, on Ctrl+Return, and
// before the page shows another document. Reading the model again (after an undo) replaces
// text not yet stored. The comments are the remote's bytes like every text of the
// configuration: a character it cannot hold is left out, and the page says so.
class CPropPgeQM140General : public CPropertyPage {
    Q_OBJECT
public:
    explicit CPropPgeQM140General(QWidget* parent = nullptr);
    ~CPropPgeQM140General() override;

    void ShowTarget(const CPropertyTarget& target) override;
    void UpdatePage() override;
    // Stores the text being edited; true when that changed the model.
    bool CommitComments();

    CGeneralLogic& Logic() { return m_logic; }

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnProtectedToggled(bool checked);

    CGeneralLogic m_logic;
    QPlainTextEdit* m_comments = nullptr;
    QCheckBox* m_protected = nullptr;
    CTypingNotice* m_notice = nullptr;
    bool m_committing = false;
};
