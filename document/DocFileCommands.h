#pragma once

#include <optional>
#include <string>

class CDocVorn;

// The file commands of a configuration: save, save as, the recovery copy and merging
// another configuration in. Questions and messages go through the document's prompt, files
// through the document layer's file interface.
class CDocFileCommands {
public:
    static constexpr const char* SaveFailedText = "Could not save the configuration file.";

    explicit CDocFileCommands(CDocVorn& document) : m_document(document) {}

    // Saves a modified configuration (in place, or under a new name when it was never saved,
    // was recovered or came from a read-only file).
    bool OnFileSave();
    // Saves under a name the user chooses, modified or not.
    bool OnFileSaveas();
    bool SaveFile(bool bSaveAs);
    // Packs a folder the configuration was written into as its recovery copy.
    bool CreateRecoveryFile(const std::string& folder);
    // Asks for a configuration file and merges its devices into this one.
    bool OnFileMerge();

private:
    bool SaveAndReport(bool bSaveAs);
    std::optional<std::string> AskSaveName();
    bool SaveTo(const std::string& path);
    bool CheckMergeFile(const std::string& path);

    CDocVorn& m_document;
};
