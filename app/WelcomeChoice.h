#pragma once

#include "Prompt.h"

#include <optional>
#include <string>
#include <vector>

class CImportedFileList;
class CRecentFileList;
class CRegistry;

// What the welcome dialog offers and decides, without the dialog: create a new configuration
// of a kind, open a recent file or another one, or import a CCF file; and whether the dialog
// is shown at start. The dialog is a thin view over it; tests drive it directly.
class CWelcomeChoice {
public:
    static constexpr const char* NewText = "Create a new configuration file:";
    static constexpr const char* OpenText = "Open an existing configuration file:";
    static constexpr const char* ImportText = "Import a CCF configuration file:";
    static constexpr const char* MoreFilesText = "More Files...";
    static constexpr const char* ShowAtStartText =
        "Show this dialog at start-up of the application.";
    static constexpr const char* ShowAtStartSetting = "VornWelcome";
    static constexpr const char* WelcomeSetting = "Welcome";
    static constexpr const char* LastKindSetting = "VARO_LastDocumentType";
    static constexpr const char* OpenFolderSetting = "File Open Path";
    static constexpr const char* ImportFolderSetting = "Import Path";

    enum class Choice { New, Open, Import };
    enum class Kind { Standard = 0, Advanced = 1 };

    struct Result {
        enum class Action { Cancelled, New, Open, Import };
        Action action = Action::Cancelled;
        Kind kind = Kind::Standard; // for New
        std::string path;           // for Open and Import
    };

    CWelcomeChoice(const CRegistry& registry, const CRecentFileList& recent,
                   const CImportedFileList& imported, CPrompt& prompt);

    Choice GetChoice() const { return m_choice; }
    void SetChoice(Choice choice) { m_choice = choice; }

    // The kinds a new configuration can be, in list order.
    static std::vector<std::string> GetKindNames();
    Kind GetKind() const { return m_kind; }
    void SetKind(Kind kind) { m_kind = kind; }

    // The files of a list (the recent ones for Open, the imported ones for Import); the list
    // shows them followed by "More Files...", whose index is the number of files.
    const std::vector<std::string>& GetFiles(Choice list) const;
    int GetIndex(Choice list) const;
    // Out-of-range indexes are refused (false) and the selection is kept.
    bool SetIndex(Choice list, int index);
    bool IsMoreFiles(Choice list) const;

    bool GetShowAtStart() const { return m_showAtStart; }
    void SetShowAtStart(bool show) { m_showAtStart = show; }

    // OK: the result of the current choice, asking for the file when "More Files..." is
    // selected. Nothing when that file dialog is cancelled: the welcome dialog stays open.
    // Saves the kind of a new configuration and the show-at-start box.
    std::optional<Result> Accept();
    // Cancel: still keeps the show-at-start box, so that unticking it and closing sticks.
    Result Cancel();

    // Whether the start-up shows the dialog: "Welcome" and the dialog's own box both set.
    static bool ShowAtStart(const CRegistry& registry);
    // The file dialogs behind "More Files...", also used by the Open and Import commands:
    // the open dialog starts in the folder of the active configuration (documentFile, empty
    // when there is none), else in the folder of the last file opened; the import dialog in
    // the folder of the last file imported. The opener keeps the folder once the file opened.
    static std::optional<std::string> AskOpenPath(const CRegistry& registry, CPrompt& prompt,
                                                  const std::string& documentFile = {});
    static std::optional<std::string> AskImportPath(const CRegistry& registry, CPrompt& prompt);

private:
    static std::optional<std::string> AskPath(CPrompt& prompt, const CPrompt::FileDialog& dialog);
    std::optional<std::string> ChosenPath(Choice list);

    const CRegistry& m_registry;
    CPrompt& m_prompt;
    std::vector<std::string> m_recentFiles;
    std::vector<std::string> m_importedFiles;
    Choice m_choice = Choice::New;
    Kind m_kind = Kind::Standard;
    int m_openIndex = 0;
    int m_importIndex = 0;
    bool m_showAtStart = true;
};
