#pragma once

#include "IrCodeImportJob.h"
#include "IrImportTarget.h"

#include <QObject>
#include <QStringList>
#include <optional>
#include <string>
#include <utility>

class CPrompt;
class CRegistry;
class QWidget;

// Tools > Import IR Codes...: the user chooses IR code files (LIRC remote definitions, kernel
// keymaps, Flipper Zero files, protocol rows, raw hex lists) and the device type and brand
// they go under; they are imported into the IR code database behind the progress window, and
// one message then says what came in, under which device type and brand, and which files were
// not imported with their reasons.
class CIrCodeImportCommand : public QObject {
    Q_OBJECT

public:
    static constexpr const char* Connect = "ODBC;DSN=QM140DAT";
    // The folder the file dialog starts in: the one of the last import.
    static constexpr const char* FolderSetting = "IR Import Path";

    CIrCodeImportCommand(QWidget& window, CPrompt& prompt, const CRegistry* settings);

    void Open();
    // Imports the files behind the progress window; the results of the files it reached.
    CIrCodeImportJob::Results Import(const std::vector<std::string>& files,
                                     const CIrImportTarget& target, bool& cancelled);
    // The message after an import.
    static std::string Summary(const CIrCodeImportJob::Results& results,
                               const CIrImportTarget& target, bool cancelled);

private:
    // The device type and brand chosen in the dialog; nothing for Cancel.
    std::optional<CIrImportTarget> AskTarget();
    // The names the database offers: its device types and its brands.
    std::pair<QStringList, QStringList> OfferedNames() const;

    QWidget& m_window;
    CPrompt& m_prompt;
    const CRegistry* m_settings;
};
