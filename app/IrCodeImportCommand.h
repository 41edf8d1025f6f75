#pragma once

#include "IrCodeImportJob.h"

#include <QObject>
#include <string>

class CPrompt;
class CRegistry;
class QWidget;

// Tools > Import IR Codes...: the user chooses IR code files (LIRC remote definitions, kernel
// keymaps, Flipper Zero files, protocol rows, raw hex lists); they are imported into the IR
// code database behind the progress window, and one message then says what came in, under
// which device type and brand, and which files were not imported with their reasons.
class CIrCodeImportCommand : public QObject {
    Q_OBJECT

public:
    static constexpr const char* Connect = "ODBC;DSN=QM140DAT";

    CIrCodeImportCommand(QWidget& window, CPrompt& prompt, const CRegistry* settings);

    void Open();
    // Imports the files behind the progress window; the results of the files it reached.
    CIrCodeImportJob::Results Import(const std::vector<std::string>& files, bool& cancelled);
    // The message after an import.
    static std::string Summary(const CIrCodeImportJob::Results& results, bool cancelled);

private:
    QWidget& m_window;
    CPrompt& m_prompt;
    const CRegistry* m_settings;
};
