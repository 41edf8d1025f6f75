#pragma once

#include <string>
#include <vector>

class CAppContext;
class CDocVorn;
class CDocumentWindows;
class CEditorMode;
class CMainStatusBar;
class CPrompt;
class CRecentFiles;
class CRegistry;
class CTraceLog;
class QWidget;

// Opens configurations in the main window: a path with its questions (revert to the saved
// file, the mode it was saved in), a file behind the progress dialog, a new configuration and
// an imported CCF file.
class CFileOpener {
public:
    static constexpr const char* LoadFailedText = "Could not load the configuration file.";
    static constexpr const char* AdvancedFileText =
        "The configuration file you want to open was saved in\nAdvanced Mode.Since you are "
        "currently working in Standard\nMode,the mode will automatically be reset.\n\nDo you "
        "want to continue?\n\nClick 'Yes' to open the CF in Advanced Mode.\nClick 'No' to open "
        "the CF in Standard Mode.\nClick 'Cancel' not to open the CF";

    // Where an open comes from: the Open command (and drops, the command line, a later start),
    // the recent-file list, the recovery check, a CCF import or an upload from the remote.
    enum class Origin { Command, Recent, Recovery, Import, Upload };

    // What the opener works with; all of it outlives the opener.
    struct Services {
        CDocumentWindows& documents;
        CMainStatusBar& statusBar;
        CAppContext& context;
        CPrompt& prompt;
        CRegistry& registry;
        CTraceLog& log;
        CEditorMode& mode;
        CRecentFiles& recent;
        // The window the progress dialog of a load or an import stands over.
        QWidget& window;
    };

    explicit CFileOpener(const Services& services) : m_services(services) {}

    // The Open command: a file dialog starting in the remembered folder.
    bool OnFileOpen();
    // The import command: a CCF file converted and opened as a new configuration.
    bool OnFileImport();
    // Converts the CCF file and opens the result as a new, modified configuration.
    bool ImportFile(const std::string& ccfPath);
    bool OpenNewDocument();

    // Opens a path with the questions a path may need first.
    bool OpenPath(const std::string& path, Origin origin);
    // Opens a recovery copy as the modified configuration it was made from (original: that
    // configuration's file name); its first save asks where.
    bool OpenRecovered(const std::string& copyPath, const std::string& original);
    // Opens a file: the type header check, then the load behind the progress dialog.
    // displayName: the name an imported, uploaded or recovered configuration takes.
    bool OpenFile(const std::string& path, Origin origin, const std::string& displayName = {});

    // "name: reason; reason." for a file whose load failed with these reasons.
    static std::string NamedReasons(const std::string& path,
                                    const std::vector<std::string>& reasons);

private:
    static constexpr std::size_t MaxReasons = 3;

    bool AskRevert(CDocVorn& open, const std::string& path, Origin origin);
    bool AskMode(const std::string& path);
    void Ready();

    Services m_services;
};
