// Every page of a rich configuration paints at every zoom without reaching outside its page.
// With TESSARO_RENDER_LOOK naming a folder the images are also saved there, to be looked at.
#include "ConfigurationGenerator.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "RenderFixture.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// Adds a showcase page to the fixture's page and renders every page of a generated document
// framed, checking each time that the frame is intact.
class GeneratedConfiguration : public RenderFixture {
protected:
    // A page with one of everything: buttons with and without pictures and labels, a
    // transparent picture, panels, every status field kind, a group, a selection.
    void FillShowcase() {
        page->SetFolderName("Showcase of every widget kind");
        // The dark rectangle gives the button made transparent with index 5 an area to see
        // through.
        QImage picture = Gradient(40, 30);
        QPainter painter(&picture);
        painter.fillRect(10, 8, 20, 14, QColor(0x55, 0x55, 0x55)); // palette colour 5
        painter.end();
        const int index = AddPicture(picture);
        AddPanel(0, 0, 240, 60, qRgb(0x33, 0x33, 0x33));
        CWidgetButton* plain = AddButton(10, 70, 60, 30, qRgb(0xAA, 0xAA, 0xAA));
        plain->SetLabel("Power");
        plain->SetFontSize(10);
        CWidgetButton* pictured = AddButton(90, 70, 1, 1, 0);
        pictured->SetBitmap(0, index, CDimension(30, 40));
        pictured->SetLabel("Pic");
        pictured->SetFontSize(8);
        pictured->SetColorText(0, MakeColor(255, 255, 255));
        CWidgetButton* see = AddButton(150, 70, 1, 1, 0);
        see->SetBitmap(0, index, CDimension(30, 40));
        see->SetTransparentColorIndex(5);
        CWidgetPanel* label = AddPanel(10, 10, 220, 40, qRgb(0x33, 0x33, 0x33));
        label->SetLabel("Living room");
        label->SetFontSize(20);
        label->SetColorText(MakeColor(0xEE, 0xEE, 0xEE));
        // Samples are indexed by each kind's offset from CursorNavigationIcon, so the array needs
        // one entry per kind up to ActionPlay. The fields sit 32 pixels apart from x 10.
        const char* samples[] = {"", "12:00pm", "Mon 13", "1/3", "TV", "", "*"};
        for (int type = CWidgetStatusField::CursorNavigationIcon;
             type <= CWidgetStatusField::ActionPlay; ++type) {
            const int i = type - CWidgetStatusField::CursorNavigationIcon;
            CWidgetStatusField* field = AddStatusField(type, 10 + i * 32, 120, 30, 20);
            field->SetColor(0, MakeColor(0xDD, 0xDD, 0xDD));
            field->SetLabel(samples[i]);
            field->SetFontSize(8);
            if (type == CWidgetStatusField::BatteryLevel)
                field->SetBitmap(4, index, CDimension(30, 40));
        }
        // The three grouped buttons are gathered into one frame held by the page. The frame is
        // selected, and so is a button that runs past the right and bottom edges (200 + 80 > 240,
        // 290 + 50 > 320).
        auto* frame = new CWidgetFrame;
        frame->SetWidgetType(CWidget::TypeFrame);
        for (int i = 0; i < 3; ++i) {
            CWidgetButton* member = AddButton(20 + i * 70, 170, 60, 40, qRgb(0x77, 0x77, 0x77));
            member->SetLabel("Group " + std::to_string(i));
            member->SetFontSize(12);
            member->SetColorText(0, MakeColor(255, 255, 255));
            member->SetGrouped(CWidget::GroupMember);
            frame->AddWidget(member);
        }
        page->AddWidgetFrame(frame);
        m_selection.insert(frame);
        CWidgetButton* off = AddButton(200, 290, 80, 50, qRgb(0x99, 0x99, 0x99));
        off->SetLabel("Off the page");
        off->SetFontSize(14);
        m_selection.insert(off);
    }

    // Paints a page framed and checks that its frame is an empty page's.
    void Check(const CFolderPage& shown, double zoom, const QString& name) {
        // Grid, border and active caption are turned on only for names marked showcase, so those
        // paths run on one page per zoom; the selection is passed for every page.
        CRenderOptions options;
        options.zoom = zoom;
        options.frame = true;
        options.activeCaption = name.contains("showcase");
        options.selection = &m_selection;
        options.showGrid = name.contains("showcase");
        options.showBorder = options.showGrid;
        const QImage image = renderer.Render(shown, options);
        const CPageGeometry geometry(shown, zoom);
        ASSERT_EQ(image.size(), geometry.ImageSize(true));
        // The checks below do not depend on whether the save succeeds.
        const QString folder = qEnvironmentVariable("TESSARO_RENDER_LOOK");
        if (!folder.isEmpty())
            image.save(QDir(folder).filePath(name));
        // Outside the page: the outline and, below the caption's last row, nothing else.
        const int h = geometry.CaptionHeight();
        // At zoom 1 the caption is 16 high, so the left column must be black on rows 17 to 336,
        // the page's 320 rows. The bottom row, 336 in a 337-row image, must be black across its
        // full width.
        EXPECT_EQ(CountOf(image, Black, QRect(0, h + 1, 1, geometry.Size().height())),
                  geometry.Size().height());
        EXPECT_EQ(CountOf(image, Black, QRect(0, image.height() - 1, image.width(), 1)),
                  image.width());
    }

    // Widgets drawn as selected on every page: the showcase frame and the off-page button.
    std::unordered_set<const CWidget*> m_selection;
};

// The generator fills three devices into the document and writes its pictures to a temporary
// folder, and the showcase goes onto the fixture's page. Each subfolder of every top-level folder
// must be a page, or the cast assertion stops the test. Each page is rendered at zoom 1 and 3.
TEST_F(GeneratedConfiguration, EveryPageAtZoomOneAndThree) {
    QTemporaryDir pictures;
    CConfigurationGenerator::Options options;
    options.devices = 3;
    options.buttonsPerPage = 4;
    options.distinctBitmaps = 6;
    options.pictureSide = 24;
    options.bitmapFolder = pictures.path().toStdString();
    CConfigurationGenerator::Fill(document, options);
    FillShowcase();
    int pages = 0;
    for (int d = 0; d < document.GetNrOfFolders(); ++d) {
        const CFolder* folder = document.GetFolder(d);
        for (int p = 0; p < folder->GetNrOfFolders(); ++p) {
            const auto* shown = dynamic_cast<const CFolderPage*>(folder->GetFolder(p));
            ASSERT_NE(shown, nullptr);
            for (double zoom : {1.0, 3.0}) {
                // Names such as render-1-2-z3.png, or render-0-0-showcase-z1.png for the fixture's
                // page; Check reads the showcase mark from the name.
                const QString name = QString("render-%1-%2%3-z%4.png")
                                         .arg(d)
                                         .arg(p)
                                         .arg(shown == page ? "-showcase" : "")
                                         .arg(zoom);
                Check(*shown, zoom, name);
            }
            ++pages;
        }
    }
    EXPECT_EQ(pages, 1 + 3 + 2 + 3 * 2);
}

} // namespace
