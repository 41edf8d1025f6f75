#pragma once

#include <string>

class CDocVorn;

// An installer that downloads one configuration into a remote without the editor: a copy of
// the installer program with the configuration file, its device binary and two texts behind
// it (see CInstallerLayout), marked executable. The output is written whole or not at all and
// its name is taken as given.
class CInstallableBuilder {
public:
    static constexpr const char* WrongModelText =
        "The selected file is not of ZT4700 zcf file. Please select the ZT4700 zcf "
        "configuration file.";
    static constexpr const char* UnreadableText = "Unable to open ZCF file";
    static constexpr const char* InstallerProgram = "tessaro-installer";
    // The stripped copy of the installer a build tree makes, as a shipped file.
    static constexpr const char* StrippedInstaller = "installer/tessaro-installer";

    std::string distributor;
    std::string comments;
    // The program the configuration goes behind; empty: DefaultInstallerProgram().
    std::string installerProgram;

    // Empty when source is a readable configuration file of this model, else the message.
    static std::string Check(const std::string& source);
    // Loads the configuration file into document (an empty one of the caller's, made on the
    // window's thread) and translates it into binary the way a download does, through the
    // application's work folder; false with the reason.
    static bool Translate(CDocVorn& document, const std::string& source, const std::string& binary,
                          std::string& error);
    // The binary of a loaded document, written through the work folder; false with the
    // reason.
    static bool TranslateLoaded(CDocVorn& document, const std::string& binary, std::string& error);
    // The installer of source and its translated binary written to target.
    bool Write(const std::string& source, const std::string& binary, const std::string& target,
               std::string& error) const;
    // Check, translation and write; on failure the reason and no output.
    bool Build(CDocVorn& document, const std::string& source, const std::string& target,
               std::string& error) const;

    // The build tree's stripped copy when there is one, else the installed program beside the
    // running one (stripped when packaged): never a program with its debug information, which
    // would make every installer many times larger.
    static std::string DefaultInstallerProgram();
};
