#include "EmulatorCommand.h"

#include "AppContext.h"
#include "DlgProgress.h"
#include "EmulatorStarter.h"
#include "ProgressThread.h"

bool CEmulatorCommand::Run(QWidget* parent, CDocVorn& document) const {
    CEmulatorStarter starter(m_app.GetPrompt(), m_app.GetRegistry(), m_process);
    if (m_program)
        starter.SetProgram(m_program);
    starter.Prepare();
    auto worker = std::make_unique<CProgressThread>(CProgressThread::JobSimulate);
    worker->SetDocument(&document);
    const CDlgProgress::Result result =
        CDlgProgress::Run(parent, CProgressType::PROG_SIMULATE, std::move(worker));
    if (result.cancelled)
        return false;
    return starter.Launch(result.ok);
}
