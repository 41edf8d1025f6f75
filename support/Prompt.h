#pragma once

#include <optional>
#include <string>
#include <vector>

// Every question, message and file dialog the program shows goes through one prompt, so the
// same code runs in the editor (message boxes and file dialogs), on the command line and in
// tests (scripted answers).
class CPrompt {
public:
    // MergeReplaceCancel shows the buttons "Merge" (answering Yes), "Replace" (No) and Cancel.
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, MergeReplaceCancel };
    enum class Icon { None, Information, Warning, Question, Stop };
    enum class Answer { Ok, Cancel, Yes, No, Retry };

    // What a file dialog shows: its title, the filter ("Name (*.zcf)|*.zcf|...|"), the folder
    // it starts in, the proposed file name and the extension appended to a bare name.
    struct FileDialog {
        std::string title;
        std::string filter;
        std::string startFolder;
        std::string proposedName;
        std::string defaultExtension;
    };

    virtual ~CPrompt() = default;

    virtual Answer Ask(const std::string& text, const std::string& caption, Buttons buttons,
                       Icon icon) = 0;
    // The chosen file, or nothing when the user cancels.
    virtual std::optional<std::string> AskOpenFile(const FileDialog& dialog) = 0;
    virtual std::optional<std::string> AskSaveFile(const FileDialog& dialog) = 0;
    // The chosen files, several at once where the prompt offers it (else the one chosen); none
    // when the user cancels.
    virtual std::vector<std::string> AskOpenFiles(const FileDialog& dialog) {
        std::optional<std::string> file = AskOpenFile(dialog);
        return file ? std::vector<std::string>{*file} : std::vector<std::string>{};
    }
    // The status bar text; empty resets it.
    virtual void ShowStatus(const std::string& text) { (void)text; }

    // A message with only an OK button.
    void Tell(const std::string& text, const std::string& caption = {}, Icon icon = Icon::None) {
        Ask(text, caption, Buttons::Ok, icon);
    }
};
