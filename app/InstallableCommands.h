#pragma once

#include "InstallableBuilder.h"

#include <string>

class CAppContext;
class CDocVorn;
class QWidget;

// File > Make EXE and Pack-and-Go: an installer for a configuration file of the user's choice
// or for the active configuration. The questions come in order (the configuration, the
// installer's texts, the output) and any of them cancels; a failure shows its message and
// leaves no output.
class CInstallableCommands {
public:
    static constexpr const char* SaveCaption = "Save Halvex Tessaro CF as .EXE file";
    static constexpr const char* PackAndGoCaption = "Pack-and-Go";
    static constexpr const char* ExeFilter = "Executable Files (*.exe)|*.exe||";
    static constexpr const char* ZcfFilter = "Configuration Files (*.zcf)|*.zcf|";

    explicit CInstallableCommands(CAppContext& app) : m_app(app) {}

    // True when an installer was written.
    bool MakeExe(QWidget* parent);
    // The document must have been saved to its file before (the caller saves it).
    bool PackAndGo(QWidget* parent, const CDocVorn& document);

private:
    bool AskTextsAndBuild(QWidget* parent, const std::string& source, const char* caption,
                          const char* folderSetting);
    bool Build(QWidget* parent, const CInstallableBuilder& builder, const std::string& source,
               const std::string& target) const;

    CAppContext& m_app;
};
