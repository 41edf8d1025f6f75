#pragma once

#include "InstallableBuilder.h"
#include "TranslateCommand.h"

// `tessaro-cli make-exe IN.zcf OUT [--distributor T] [--comments T]`: an installer that
// downloads the configuration into a remote without the editor. OUT is a copy of the
// `tessaro-installer` program beside this one with the configuration, its device binary and
// the texts behind it, marked executable; nothing is appended to its name. OUT is written
// whole or not at all.
class CMakeExeCommand : public CTranslateCommand {
public:
    static constexpr const char* WrongModelText = CInstallableBuilder::WrongModelText;
    static constexpr const char* UnreadableText = CInstallableBuilder::UnreadableText;
    static constexpr const char* InstallerProgram = CInstallableBuilder::InstallerProgram;

    std::string Name() const override { return "make-exe"; }
    std::string Arguments() const override {
        return "IN.zcf OUT [--distributor TEXT] [--comments TEXT]";
    }
    std::string Summary() const override {
        return "an installer that downloads a configuration without the editor";
    }
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) override;

private:
    bool TakeTexts(std::vector<std::string>& args, std::ostream& err);

    CInstallableBuilder m_builder;
};
