/*
 * Runs the emulator command: the starter prepares, a worker translates the document behind a
 * progress dialog, and the emulator process starts with the translated file and a window title.
 */
#include "EmulatorCommand.h"

#include "AppContext.h"
#include "DlgProgress.h"
#include "DocVorn.h"
#include "EmulatorProcess.h"
#include "EmulatorStarter.h"
#include "ProgressThread.h"

#include <QFileInfo>

bool CEmulatorCommand::Run(QWidget* parent, CDocVorn& document) const {
    CEmulatorStarter starter(m_app.GetPrompt(), m_app.GetRegistry(), m_process);
    // A null m_program means no test chose a program.
    const std::string program = m_program ? m_program : CEmulatorStarter::DefaultProgram();
    starter.Prepare();
    auto worker = std::make_unique<CProgressThread>(CProgressThread::JobSimulate);
    worker->SetDocument(&document);
    const CDlgProgress::Result result =
        CDlgProgress::Run(parent, CProgressType::PROG_SIMULATE, std::move(worker));
    // A cancel ends quietly, with no message.
    if (result.cancelled)
        return false;
    // The emulator's window names the configuration, not the translated file it reads.
    const std::string file =
        QFileInfo(QString::fromStdString(document.GetFileName())).fileName().toStdString();
    // An unsaved configuration has no file name, so its title names the window.
    const std::string name = file.empty() ? document.GetTitle() : file;
    // A failed translation and a failed start both fall through to Launch(false).
    if (result.ok &&
        m_process.Start(program, {CEmulatorStarter::TranslatedFile(), "--title", name}))
        return true;
    // Tells the failure.
    return starter.Launch(false);
}
