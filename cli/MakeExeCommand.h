#pragma once

#include "TranslateCommand.h"

// `tessaro-cli make-exe IN.zcf OUT [--distributor T] [--comments T]`: an installer that
// downloads the configuration into a remote without the editor. OUT is a copy of the
// `tessaro-installer` program beside this one with the configuration, its device binary and
// the texts behind it, marked executable; nothing is appended to its name. OUT is written
// whole or not at all.
class CMakeExeCommand : public CTranslateCommand {
public:
    static constexpr const char* WrongModelText =
        "The selected file is not of ZT4700 zcf file. Please select the ZT4700 zcf "
        "configuration file.";
    static constexpr const char* UnreadableText = "Unable to open ZCF file";
    static constexpr const char* InstallerProgram = "tessaro-installer";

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
    bool CheckSource(const std::string& source, std::ostream& err) const;
    bool Write(const std::string& source, const std::string& binary, const std::string& target,
               std::ostream& err) const;

    std::string m_distributor;
    std::string m_comments;
};
