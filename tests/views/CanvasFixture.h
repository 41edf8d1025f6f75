#pragma once

#include "AppContext.h"
#include "DocVorn.h"
#include "NoFileDocumentIO.h"
#include "Registry.h"
#include "ScriptedPrompt.h"
#include "ScrollViewVorn.h"

#include <QPoint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class CFolderDevice;
class CFolderPage;
class CWidgetButton;
class CWidgetFrame;
class CWidgetPanel;

// A configuration of three pages on one device, each with a few widgets, shown on a real
// canvas window on the offscreen platform.
class CCanvasFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    CFolderPage* AddPage(const std::string& name);
    CWidgetButton* AddButton(CFolderPage* page, const std::string& label, int x, int y, int width,
                             int height);
    // Gives the canvas a client area (viewport) of this size.
    void ResizeClient(int width, int height);
    // The centre of a canvas rectangle in window (viewport) coordinates.
    QPoint WindowCentre(const CRect& canvas) const;
    void Click(const QPoint& window);
    std::vector<CRect> ScreenRects() const;
    std::vector<int> Redraws() const;
    // Settings of the canvas in a store of the test's own (under a temporary configuration
    // folder), read by the canvas.
    void UseSettings(const std::vector<CRegistry::Default>& values);

    CScriptedPrompt prompt;
    CNoFileDocumentIO io;
    CAppContext app{prompt, nullptr, io};
    CDocVorn doc{app};
    CFolderDevice* device = nullptr;
    std::vector<CFolderPage*> pages;
    CWidgetButton* play = nullptr;
    CWidgetPanel* logo = nullptr;
    CWidgetFrame* group = nullptr;
    std::unique_ptr<CRegistry> registry;
    std::unique_ptr<CScrollViewVorn> canvas;
};
