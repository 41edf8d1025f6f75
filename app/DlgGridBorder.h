#pragma once

#include "GridBorderSettings.h"

#include <QDialog>

class QSpinBox;

// The modeless grid and border window: spin boxes for the grid columns and rows and the
// border margin, written to the settings as they change. The main window broadcasts
// SettingChanged's hint code (201 border, 202 grid) to every open document. The window
// reopens where it was last closed, kept on the available screen.
class CDlgGridBorder : public QDialog {
    Q_OBJECT

public:
    explicit CDlgGridBorder(const CRegistry& registry, QWidget* parent = nullptr);

    // Re-reads the settings (after the grid or border was changed elsewhere).
    void Reload();

signals:
    void SettingChanged(int hintCode);
    // The window was closed; the main window forgets it.
    void Closed();

protected:
    void showEvent(QShowEvent* event) override;
    // Every way of closing (the Close button, Escape, the title bar) ends here.
    void done(int result) override;

private:
    QSpinBox* AddSpinBox(class QFormLayout* form, CGridBorderSettings::Field field,
                         const char* label, const char* name);

    CGridBorderSettings m_settings;
    bool m_placed = false;
};
