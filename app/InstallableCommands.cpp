/*
 * Runs the two installer commands. MakeExe asks for a configuration file and checks it, while
 * PackAndGo starts from the open document's file. Both then ask for installer texts and a target,
 * and build behind the progress window. Each file dialog starts in a folder remembered under its
 * own setting, which is updated only after the step it serves has succeeded.
 */
#include "InstallableCommands.h"

#include "AppContext.h"
#include "DlgInstallerTexts.h"
#include "DlgProgress.h"
#include "DocVorn.h"
#include "FileDialogStart.h"
#include "InstallableJob.h"
#include "Prompt.h"
#include "Registry.h"

#include <QFileInfo>

bool CInstallableCommands::MakeExe(QWidget* parent) {
    CPrompt& prompt = m_app.GetPrompt();
    const CFileDialogStart openFolder(m_app.GetRegistry(), "File Open Path");
    const CPrompt::FileDialog open{"", ZcfFilter, openFolder.Folder(), "", "zcf"};
    const std::optional<std::string> source = prompt.AskOpenFile(open);
    // A cancelled dialog or an empty choice ends the command with nothing remembered.
    if (!source || source->empty())
        return false;
    // A file that cannot make an installer is refused before anything else is asked.
    if (const std::string refusal = CInstallableBuilder::Check(*source); !refusal.empty()) {
        prompt.Tell(refusal, "", CPrompt::Icon::Stop);
        return false;
    }
    if (!AskTextsAndBuild(parent, *source, SaveCaption, "Make Exe Path"))
        return false;
    openFolder.Remember(*source);
    return true;
}

bool CInstallableCommands::PackAndGo(QWidget* parent, const CDocVorn& document) {
    // The document's file name is used as it stands, without the Check that MakeExe makes.
    return AskTextsAndBuild(parent, document.GetFileName(), PackAndGoCaption, "Pack and Go Path");
}

// The installer goes beside its configuration unless the user chooses otherwise.
bool CInstallableCommands::AskTextsAndBuild(QWidget* parent, const std::string& source,
                                            const char* caption, const char* folderSetting) {
    CDlgInstallerTexts texts(caption, parent);
    if (texts.exec() != QDialog::Accepted)
        return false;
    CInstallableBuilder builder;
    builder.distributor = texts.Distributor();
    builder.comments = texts.Comments();
    // Nothing is appended to a bare name: a program here needs no extension.
    const std::string proposed =
        QFileInfo(QString::fromStdString(source)).completeBaseName().toStdString();
    const CFileDialogStart outputFolder(m_app.GetRegistry(), folderSetting);
    const CPrompt::FileDialog save{caption, ExeFilter, outputFolder.Folder(source), proposed, ""};
    const std::optional<std::string> target = m_app.GetPrompt().AskSaveFile(save);
    if (!target || target->empty())
        return false;
    if (!Build(parent, builder, source, *target))
        return false;
    outputFolder.Remember(*target);
    return true;
}

bool CInstallableCommands::Build(QWidget* parent, const CInstallableBuilder& builder,
                                 const std::string& source, const std::string& target) const {
    // Shared with the job, which writes its error text there for the message shown after the run.
    auto error = std::make_shared<std::string>();
    // A fresh document built on the application context for the job, not the one the user has
    // open.
    CDocVorn document(m_app);
    auto job = std::make_unique<CInstallableJob>(document, builder, source, target, error);
    // The job cannot be abandoned: the work folder it writes is the editor's own.
    const CDlgProgress::SaveFile file{
        QFileInfo(QString::fromStdString(target)).fileName().toStdString(), true};
    const CDlgProgress::Result result =
        CDlgProgress::Run(parent, CProgressType::PROG_SAVE, std::move(job), nullptr, file);
    // When the job left no text, a general message is shown instead.
    if (!result.ok)
        m_app.GetPrompt().Tell(error->empty() ? "The installer could not be built." : *error, "",
                               CPrompt::Icon::Stop);
    return result.ok;
}
