#pragma once

#include "AppContext.h"
#include "Clipboard.h"
#include "DocVorn.h"
#include "NoFileDocumentIO.h"
#include "ScriptedPrompt.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

class CFolderDevice;
class CFolderPage;
class CWidget;
class CWidgetButton;
class CWidgetFrame;
class CWidgetPanel;
class CWidgetStatusField;

// A small configuration for the page editing commands. TV has the pages Main, Extra, an
// overview page of each kind (folder types 11 and 12) and Empty; Radio has Tuner. Main holds,
// back to front: Play (a beep and a jump to Extra), Menu, the Clock status field, Stop and
// the Logo panel as a group, and the Banner panel. Tuner's Link button links to Menu. Every
// page is 240 x 320 and holds at most 255 widgets.
struct CPageEditScene {
    explicit CPageEditScene(CDocVorn& document);

    CDocVorn& doc;
    CFolderDevice* tv;
    CFolderPage* main;
    CFolderPage* extra;
    CFolderPage* deviceOverview;
    CFolderPage* pageOverview;
    CFolderPage* empty;
    CFolderDevice* radio;
    CFolderPage* tuner;
    CWidgetButton* play;
    CWidgetButton* menu;
    CWidgetStatusField* clock;
    CWidgetButton* stop;
    CWidgetPanel* logo;
    CWidgetFrame* group;
    CWidgetPanel* banner;
    CWidgetButton* link;
};

// The application a test's documents live in, with its clipboard and scripted prompt.
class CPageEditTest : public ::testing::Test {
protected:
    CPageEditTest() { app.SetClipboard(&clipboard); }

    // Selects as a click on the canvas would: one widget, a group (by its frame) or several.
    void Select(CFolderPage& page, CWidget* widget);
    void SelectGroup(CFolderPage& page, CWidgetFrame* frame);
    void SelectSeveral(CFolderPage& page, const std::vector<CWidget*>& widgets);
    void SelectPage(CFolderPage& page);

    int UndoCount(CDocVorn& document) const;
    // The type of the newest undo element, left in place; -1 when there is none.
    int NewestUndoType(CDocVorn& document) const;

    CScriptedPrompt prompt;
    CNoFileDocumentIO io;
    CAppContext app{prompt, nullptr, io};
    CClipboard clipboard;
    CDocVorn doc{app};
    CPageEditScene s{doc};
};
