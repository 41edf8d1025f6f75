#pragma once

#include "Prompt.h"

#include <QByteArray>
#include <QFileDialog>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <string>

class CRegistry;
class QMessageBox;

// The one place where a program with windows (the editor, the emulator, the installer) turns a
// prompt into a window: questions and messages become message boxes with the caller's caption
// (the program's name when it gives none), buttons and icon; file dialogs become the desktop's
// file dialogs with the caller's filter.
//
// Background jobs ask from their worker threads; the question is then shown on the window's
// thread while the worker waits for the answer.
class CMessageBoxPrompt : public QObject, public CPrompt {
    Q_OBJECT

public:
    static constexpr const char* DefaultCaption = "Halvex Tessaro";

    explicit CMessageBoxPrompt(QObject* parent = nullptr);

    // The caption of a box whose caller gives none, and the boxes' object name (tests find
    // them by it); the editor's by default.
    void SetProgram(const std::string& caption, const QString& boxName);

    // The window the dialogs are centred on; may be null.
    void SetParentWindow(QWidget* window) { m_window = window; }
    // Where the file dialogs' size and place are kept from one run to the next; may be null
    // (they are then kept for the run only).
    void SetRegistry(const CRegistry* registry) { m_registry = registry; }
    static constexpr const char* FileDialogPlaceSetting = "File Dialog Place";

    Answer Ask(const std::string& text, const std::string& caption, Buttons buttons,
               Icon icon) override;
    std::optional<std::string> AskOpenFile(const FileDialog& dialog) override;
    std::vector<std::string> AskOpenFiles(const FileDialog& dialog) override;
    std::optional<std::string> AskSaveFile(const FileDialog& dialog) override;
    void ShowStatus(const std::string& text) override;

    // "Name (*.zcf)|*.zcf|Other|*.x|" as a file dialog's filter list: each name with its
    // pattern in brackets at its end, where the name does not already end with it.
    static QString ToDialogFilter(const std::string& filter);
    // The box a question is shown in, before it is shown (tests find it by its object name).
    static QMessageBox* MakeBox(const std::string& text, const std::string& caption,
                                Buttons buttons, Icon icon, QWidget* parent);
    static Answer ToAnswer(int standardButton);

signals:
    void StatusChanged(const QString& text);

private:
    template <typename Result, typename Function> Result OnWindowThread(Function function);
    Answer AskHere(const std::string& text, const std::string& caption, Buttons buttons, Icon icon);
    std::optional<std::string> AskFileHere(const FileDialog& dialog, bool save);
    std::vector<std::string> AskFilesHere(const FileDialog& dialog, QFileDialog::FileMode mode);

    void RestorePlace(QWidget& dialog) const;
    void KeepPlace(const QWidget& dialog);

    QPointer<QWidget> m_window;
    const CRegistry* m_registry = nullptr;
    QByteArray m_place;
    std::string m_caption = DefaultCaption;
    QString m_boxName = QStringLiteral("promptMessageBox");
};
