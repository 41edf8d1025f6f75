#pragma once

#include "IrImportTarget.h"

#include <QDialog>

class CPrompt;
class QComboBox;
class QFormLayout;

// Asked after the files of Tools > Import IR Codes... are chosen: the device type and the
// brand the codes go under, each picked from the names the IR code database already holds or
// typed anew. OK refuses a name the database cannot store, saying why through the prompt, and
// stays open for it to be corrected; Cancel imports nothing.
class CDlgIrCodeImportTarget : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* Title = "Import IR Codes";

    CDlgIrCodeImportTarget(CPrompt& prompt, const QStringList& deviceTypes,
                           const QStringList& brands, const CIrImportTarget& initial,
                           QWidget* parent = nullptr);

    // The names as typed, without spaces around them.
    CIrImportTarget Target() const;

public slots:
    void accept() override;

private:
    QComboBox* AddCombo(QFormLayout& form, const QString& label, const char* name,
                        const QStringList& names, const QString& text, const QString& tip);

    CPrompt& m_prompt;
    QComboBox* m_deviceType;
    QComboBox* m_brand;
};
