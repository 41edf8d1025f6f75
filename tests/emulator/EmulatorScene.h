#pragma once

#include "AppContext.h"
#include "DocVorn.h"
#include "NoFileDocumentIO.h"
#include "ScriptedPrompt.h"

#include <QPoint>
#include <string>

class CFolderDevice;
class CFolderPage;
class CHardkey;
class CWidgetButton;

// A small configuration as the remote runs it: the system device with its bars, the Home
// device ("Home": a button that jumps to the TV's second page, one that links to the TV's
// power button, one that beeps, waits and sends), and the device "TV" with two pages, an IR
// code on its power button and on its Volume + key; the system device's Mute key sends too.
class CEmulatorScene {
public:
    CEmulatorScene();

    // The middle of a button, in screen pixels.
    static QPoint Centre(const CWidgetButton* button);
    static CHardkey* Key(CFolderDevice* device, int keyId);

    CScriptedPrompt prompt;
    CNoFileDocumentIO io;
    CAppContext app{prompt, nullptr, io};
    CDocVorn document{app};
    CFolderDevice* system = nullptr;
    CFolderDevice* home = nullptr;
    CFolderDevice* tv = nullptr;
    CFolderPage* homePage = nullptr;
    CFolderPage* tvMain = nullptr;
    CFolderPage* tvSecond = nullptr;
    CWidgetButton* jump = nullptr;
    CWidgetButton* link = nullptr;
    CWidgetButton* sequence = nullptr;
    CWidgetButton* power = nullptr;
};
