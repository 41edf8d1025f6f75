#pragma once

#include "AppContext.h"
#include "DocVorn.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "NoFileDocumentIO.h"
#include "PageRenderer.h"
#include "ScriptedPrompt.h"

#include <QImage>
#include <QRect>
#include <gtest/gtest.h>
#include <string>

class CWidgetButton;
class CWidgetPanel;
class CWidgetStatusField;

// A document with one device and one empty page, and helpers that put widgets and pictures
// on the page and look at the painted pixels.
class CRenderScene {
public:
    CRenderScene();
    virtual ~CRenderScene() = default;

    // A button without picture or label (font size 0).
    CWidgetButton* AddButton(int x, int y, int width, int height, QRgb fill);
    CWidgetPanel* AddPanel(int x, int y, int width, int height, QRgb fill);
    CWidgetStatusField* AddStatusField(int type, int x, int y, int width, int height);
    // Pools a picture and answers its bitmap index.
    int AddPicture(const QImage& picture);
    // A picture whose every pixel has its own colour: red from x, green from y, blue 0x42.
    static QImage Gradient(int width, int height);

    QImage Render(const CRenderOptions& options = {});
    QImage RenderAt(double zoom);

    // Pixels that differ from colour, as one bounding rectangle (null when there are none).
    static QRect BoundsOfOther(const QImage& image, QRgb colour, const QRect& within = {});
    static int CountOf(const QImage& image, QRgb colour, const QRect& within = {});
    static QRgb Pixel(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000u; }

    static constexpr QRgb White = 0xFFFFFFFFu;
    static constexpr QRgb Black = 0xFF000000u;

    CScriptedPrompt prompt;
    CNoFileDocumentIO io;
    CAppContext app{prompt, nullptr, io};
    CDocVorn document{app};
    CFolderDevice* device = nullptr;
    CFolderPage* page = nullptr;
    CPageRenderer renderer{document};
};

class RenderFixture : public testing::Test, public CRenderScene {};
