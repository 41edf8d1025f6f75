#pragma once

#include "DocTypeTable.h"
#include "Selection.h"

#include <functional>
#include <string>

class CClipboard;
class CDocVorn;
class CDocumentIO;
class CRegistry;
class CPrompt;
class CTraceLog;
class CWidgetButton;

// The application-wide services and state a document works with, handed to every document
// when it is created: the prompt, the trace log, the file interface, the table of remote
// models, the internal clipboard, the selection, the system page template and a few flags of
// the shell.
//
// The file interface is handed in when the context is made, so a document can always save,
// merge and write its recovery copy: the document layer knows no file format, and whoever
// makes the context (a program, a test) chooses the one it works with.
class CAppContext {
public:
    CAppContext(CPrompt& prompt, CTraceLog* log, CDocumentIO& io);
    CAppContext(const CAppContext&) = delete;
    CAppContext& operator=(const CAppContext&) = delete;

    CPrompt& GetPrompt() const { return m_prompt; }
    CTraceLog* GetTraceLog() const { return m_log; }
    const CDocTypeTable& GetDocTypeTable() const { return m_docTypes; }
    CCeSelection& GetSelection() { return m_selection; }
    const CCeSelection& GetSelection() const { return m_selection; }

    CClipboard* GetClipboard() const { return m_clipboard; }
    void SetClipboard(CClipboard* clipboard) { m_clipboard = clipboard; }
    // Reading and writing configuration files.
    CDocumentIO& GetDocumentIO() const { return m_io; }
    // The settings store; may be null (settings then read as 0 or empty).
    CRegistry* GetRegistry() const { return m_registry; }
    void SetRegistry(CRegistry* registry) { m_registry = registry; }

    // The gallery's default button, the model of every newly inserted button; may be null
    // (new buttons then get the built-in look). Not owned. A loader set beforehand runs once,
    // when the button is first asked for: reading it opens the gallery, which a start need
    // not wait for.
    const CWidgetButton* GetDefaultButton() const;
    void SetDefaultButton(const CWidgetButton* button) { m_defaultButton = button; }
    void SetDefaultButtonLoader(std::function<void()> loader);
    // Whether the button is the default one, without loading it.
    bool IsDefaultButton(const CWidgetButton* button) const { return m_defaultButton == button; }

    // The hidden document loaded from the system page template; may be null.
    CDocVorn* GetTemplateDocument() const { return m_template; }
    void SetTemplateDocument(CDocVorn* document) { m_template = document; }

    // The document name of the configuration document template.
    const std::string& GetDocumentName() const { return m_documentName; }

    // The number the next unsaved configuration is named with (Untitled0, Untitled1, ...).
    int NextUntitledNumber() { return m_untitledCounter++; }
    void ResetUntitledCounter() { m_untitledCounter = 0; }

    // Set by the welcome dialog: the next new document is a full new configuration.
    bool IsNewConfigurationRequested() const { return m_newRequested; }
    void RequestNewConfiguration(bool requested) { m_newRequested = requested; }
    // Raised while system items are copied in without their interactive steps.
    bool IsSystemSetUp() const { return m_systemSetUp; }
    void SetSystemSetUp(bool raised) { m_systemSetUp = raised; }
    bool IsAdvancedMode() const { return m_advancedMode; }
    void SetAdvancedMode(bool advanced) { m_advancedMode = advanced; }

private:
    CPrompt& m_prompt;
    CTraceLog* m_log;
    CDocumentIO& m_io;
    CDocTypeTable m_docTypes;
    CCeSelection m_selection;
    CClipboard* m_clipboard = nullptr;
    CRegistry* m_registry = nullptr;
    CDocVorn* m_template = nullptr;
    const CWidgetButton* m_defaultButton = nullptr;
    mutable std::function<void()> m_defaultButtonLoader;
    std::string m_documentName = "ZT4700";
    int m_untitledCounter = 0;
    bool m_newRequested = false;
    bool m_systemSetUp = false;
    bool m_advancedMode = false;
};
