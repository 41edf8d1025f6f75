/*
 * Sets up a model and a live canvas window for the view tests. The model is one device with three
 * 240 x 320 pages: Main holds Play, Stop and the Logo panel; the long-named Tuner page holds Up
 * and Down inside a frame; Status holds a time field. SetUp builds the model, shows the canvas,
 * waits until its window is exposed and fixes the viewport at 900 x 600 without scroll bars.
 * UseSettings replaces the canvas's settings store at any point in a test. The remaining helpers
 * convert canvas rectangles to window points and read page rectangles and redraw counts in folder
 * order.
 */
#include "CanvasFixture.h"

#include "FolderDevice.h"
#include "FolderPage.h"
#include "ModelBuilder.h"
#include "TemporaryConfigHome.h"
#include "ViewPage.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

#include <QTest>
#include <atomic>

namespace {

// Each UseSettings call increments this counter to build its group name ("views-test-1",
// "views-test-2", and so on), so every registry created in the process gets a group no earlier one
// has used.
std::atomic<int> groupCounter{0};

} // namespace

void CCanvasFixture::SetUp() {
    device = CModelBuilder(doc).AddDevice("Living Room");
    CFolderPage* main = AddPage("Main");
    // Play is the only button kept in a member, because most tests select, drag and measure it.
    // Stop is reached later through index 1 of Main.
    play = AddButton(main, "Play", 10, 20, 50, 30);
    AddButton(main, "Stop", 70, 20, 50, 30);
    logo = new CWidgetPanel;
    logo->SetWidgetType(CWidget::TypePanel);
    logo->SetLabel("Logo");
    logo->SetFontSize(10);
    logo->SetColor(MakeColor(0x33, 0x33, 0x33));
    logo->SetColorText(MakeColor(0xFF, 0xFF, 0xFF));
    logo->SetPosition(10, 200, false);
    logo->SetDimension(220, 40, false);
    main->AddWidget(logo);

    // The name is too long to fit in the caption, so drawing and clicking are exercised with a
    // clipped title.
    CFolderPage* tuner = AddPage("Tuner with a very long page name that cannot fit");
    CWidgetButton* up = AddButton(tuner, "Up", 90, 60, 60, 40);
    CWidgetButton* down = AddButton(tuner, "Down", 90, 110, 60, 40);
    group = new CWidgetFrame;
    group->SetWidgetType(CWidget::TypeFrame);
    for (CWidgetButton* member : {up, down}) {
        member->SetGrouped(CWidget::GroupMember);
        group->AddWidget(member);
    }
    // The frame is added to the page only after it holds both members, and then its coordinates
    // are recalculated so it covers them. The tests then expect it to span (90, 60) to (150, 150)
    // on the page.
    tuner->AddWidgetFrame(group);
    group->RecalculateFrameCoord();

    CFolderPage* status = AddPage("Status");
    auto* time = new CWidgetStatusField;
    time->SetWidgetType(CWidget::TypeStatusField);
    time->SetStatusFieldType(CWidgetStatusField::Time);
    time->SetLabel("12:00pm");
    time->SetFontSize(10);
    time->SetColor(0, MakeColor(0xCC, 0xCC, 0xCC));
    time->SetPosition(160, 4, false);
    time->SetDimension(76, 16, false);
    status->AddWidget(time);

    canvas = std::make_unique<CScrollViewVorn>(doc);
    canvas->show();
    // The canvas must be exposed before ResizeClient and the tests' painting and grabs can work on
    // it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas.get()));
    ResizeClient(900, 600);
}

void CCanvasFixture::TearDown() {
    // The canvas goes first, while the registry it reads is still installed; the registry pointer
    // is then cleared from the application.
    canvas.reset();
    app.SetRegistry(nullptr);
}

void CCanvasFixture::UseSettings(const std::vector<CRegistry::Default>& values) {
    // The store lives under a temporary configuration folder. ReloadSettings makes the canvas read
    // the new values at once instead of at its next start.
    CTemporaryConfigHome::Use();
    registry = std::make_unique<CRegistry>("views-test-" + std::to_string(++groupCounter));
    registry->Install(values);
    app.SetRegistry(registry.get());
    canvas->ReloadSettings();
}

CFolderPage* CCanvasFixture::AddPage(const std::string& name) {
    CFolderPage* page = CModelBuilder(doc).AddPage(device, name);
    page->SetDimension(240, 320);
    pages.push_back(page);
    return page;
}

CWidgetButton* CCanvasFixture::AddButton(CFolderPage* page, const std::string& label, int x, int y,
                                         int width, int height) {
    CWidgetButton* button = CModelBuilder(doc).AddButton(page, label);
    button->SetPosition(x, y, false);
    button->SetDimension(width, height, false);
    button->SetFontSize(12);
    button->SetColor(0, MakeColor(0xAA, 0xAA, 0xAA));
    button->SetColorText(0, MakeColor(0, 0, 0));
    return button;
}

void CCanvasFixture::ResizeClient(int width, int height) {
    // With both scroll bars always off, the viewport takes the whole widget, so a resize to (w, h)
    // gives a viewport of exactly (w, h). sendPostedEvents delivers the pending resize before that
    // is asserted.
    canvas->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    canvas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    canvas->resize(width, height);
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(canvas->viewport()->size(), QSize(width, height));
}

QPoint CCanvasFixture::WindowCentre(const CRect& rect) const {
    const CRect window = canvas->RecalculateRect(rect);
    // Integer halves of the window rectangle: Play's view (30, 70, 80, 100), unscrolled, gives
    // (55, 85).
    return QPoint((window.left + window.right) / 2, (window.top + window.bottom) / 2);
}

void CCanvasFixture::Click(const QPoint& window) {
    QTest::mouseClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier, window);
}

std::vector<CRect> CCanvasFixture::ScreenRects() const {
    std::vector<CRect> rects;
    for (int p = 0; p < canvas->GetNrOfFolders(); ++p)
        rects.push_back(canvas->GetFolder(p)->GetScreenRect());
    return rects;
}

std::vector<int> CCanvasFixture::Redraws() const {
    std::vector<int> redraws;
    for (int p = 0; p < canvas->GetNrOfFolders(); ++p)
        redraws.push_back(canvas->GetFolder(p)->GetNrOfRedraws());
    return redraws;
}
