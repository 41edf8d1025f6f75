#include "InstallableCommands.h"

#include "AppContext.h"
#include "DlgInstallerTexts.h"
#include "DocVorn.h"
#include "Prompt.h"
#include "Registry.h"

#include <QApplication>
#include <QFileInfo>

namespace {

std::string FolderOf(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).absolutePath().toStdString();
}

} // namespace

bool CInstallableCommands::MakeExe(QWidget* parent) {
    CPrompt& prompt = m_app.GetPrompt();
    const CPrompt::FileDialog open{"", ZcfFilter, Setting("File Open Path"), "", "zcf"};
    const std::optional<std::string> source = prompt.AskOpenFile(open);
    if (!source || source->empty())
        return false;
    SaveSetting("File Open Path", *source);
    // A file that cannot make an installer is refused before anything else is asked.
    if (const std::string refusal = CInstallableBuilder::Check(*source); !refusal.empty()) {
        prompt.Tell(refusal, "", CPrompt::Icon::Stop);
        return false;
    }
    return AskTextsAndBuild(parent, *source, SaveCaption, "Make Exe Path");
}

bool CInstallableCommands::PackAndGo(QWidget* parent, const CDocVorn& document) {
    return AskTextsAndBuild(parent, document.GetFileName(), PackAndGoCaption, "Pack and Go Path");
}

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
    const CPrompt::FileDialog save{caption, ExeFilter, Setting(folderSetting), proposed, ""};
    const std::optional<std::string> target = m_app.GetPrompt().AskSaveFile(save);
    if (!target || target->empty())
        return false;
    SaveSetting(folderSetting, *target);
    return Build(builder, source, *target);
}

bool CInstallableCommands::Build(const CInstallableBuilder& builder, const std::string& source,
                                 const std::string& target) const {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::string error;
    const bool built = builder.Build(m_app, source, target, error);
    QApplication::restoreOverrideCursor();
    if (!built)
        m_app.GetPrompt().Tell(error, "", CPrompt::Icon::Stop);
    return built;
}

std::string CInstallableCommands::Setting(const char* name) const {
    CRegistry* registry = m_app.GetRegistry();
    return registry ? registry->GetRegistryText(name) : std::string();
}

void CInstallableCommands::SaveSetting(const char* name, const std::string& path) const {
    if (CRegistry* registry = m_app.GetRegistry())
        registry->SaveRegistryText(name, FolderOf(path));
}
