#pragma once

#include "AppContext.h"
#include "Clipboard.h"
#include "DocVorn.h"
#include "NoFileDocumentIO.h"
#include "ScriptedPrompt.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class CFolderDevice;
class CFolderPage;
class CWidget;
class CWidgetButton;
class CWidgetFrame;
class CWidgetPanel;
class CWidgetStatusField;

// Two configurations of one application (prompt, selection, clipboard), each with a device
// of two 240 x 320 pages, and the means to fill pages with labelled widgets and to check
// that an edit undoes back to its starting document and redoes forward again.
class CArrangeFixture : public testing::Test {
public:
    struct Pages {
        CFolderDevice* device = nullptr;
        CFolderPage* first = nullptr;
        CFolderPage* second = nullptr;
    };

protected:
    CArrangeFixture();

    // Widgets appended to a page (the front), at model positions.
    CWidgetButton* AddButton(CFolderPage* page, const std::string& label, int x, int y,
                             int width = 30, int height = 20);
    CWidgetPanel* AddPanel(CFolderPage* page, const std::string& label, int x, int y,
                           int width = 40, int height = 10);
    CWidgetStatusField* AddField(CFolderPage* page, int x, int y);
    // A group over widgets already on the page.
    CWidgetFrame* AddGroup(CFolderPage* page, const std::vector<CWidget*>& members);
    // Buttons "0" to "n-1" from the left, 10 apart.
    std::vector<CWidget*> AddRow(CFolderPage* page, int count);

    // The labels of the page's widgets, back to front.
    static std::string Order(const CFolderPage& page);
    // Sets the zoom of the document and its folders' and widgets' display geometry.
    static void Zoom(CDocVorn& document, float zoom);

    // Undoes the newest edit and lets the redo list go with what it holds, as when the
    // window closes: a new edit would only discard it and leave those objects behind.
    static void UndoAndForget(CDocVorn& document);

    // The type of the newest undo element (-1 when none) and the number of undo elements.
    static int NewestUndoType(CDocVorn& document);
    static int UndoCount(CDocVorn& document);

    // Undoes steps edits of each document in turn (the last named first), expecting the
    // starting dumps, then redoes them all, expecting the changed dumps, twice round.
    struct Step {
        CDocVorn* document;
        int edits;
    };
    void ExpectUndoRedo(const std::vector<Step>& steps, const std::vector<std::string>& before,
                        const std::vector<std::string>& after);
    // The same for edits of one document.
    void ExpectUndoRedo(CDocVorn& document, int edits, const std::string& before,
                        const std::string& after);

    CScriptedPrompt prompt;
    CNoFileDocumentIO io;
    CAppContext app{prompt, nullptr, io};
    CClipboard clipboard;
    std::unique_ptr<CDocVorn> doc;
    std::unique_ptr<CDocVorn> other;
    Pages pages;
    Pages otherPages;
};
