#pragma once

#include <QDialog>

class CIrDatabaseChoice;
class CIrListCombo;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QVBoxLayout;

// What the two IR code database dialogs share: the lists "Type of device:", "Brand:" and
// "Code set: " with type-ahead, a line telling why the database could not be read, and OK and
// Cancel. The data source is opened when the dialog is first shown and closed by OK or
// Cancel (Escape, closing the window).
class CDlgIrDatabase : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* FailurePrefix = "The IR code database cannot be read: ";

public slots:
    void reject() override;

protected:
    CDlgIrDatabase(const QString& title, const QString& objectName, QWidget* parent);

    virtual CIrDatabaseChoice& Logic() = 0;
    // Opens the data source and loads the lists (the logic's Show).
    virtual void OpenLogic() = 0;
    // Shows every list of the logic.
    virtual void ShowLists();

    void showEvent(QShowEvent* event) override;
    // The layout below the three lists, for what a dialog adds there.
    QVBoxLayout* Body() const { return m_body; }
    void SetUpperListsEnabled(bool enabled);

private:
    CIrListCombo* m_devices;
    CIrListCombo* m_brands;
    CIrListCombo* m_codeSets;
    QLabel* m_failure;
    QVBoxLayout* m_body;
    bool m_opened = false;
};
