/*
 * Records every kind of undo element against a small scene the way its editing command would,
 * through CDocumentEdit's fill and change callbacks, and checks that undo and redo bring a
 * canonical text description of the whole model exactly back to its before and after forms. Scene
 * builds the configuration, Describe turns folders, widgets, links, pictures and system properties
 * into comparable text, and the Undo fixture supplies the scripted prompt, the application context
 * and the image files. Further tests cover step names, the fifty-step limit, discarded redo steps,
 * view notifications, the question before removing linked objects, links given back on undo, group
 * order, which owner destroys held objects (seen through counting subclasses), failing elements
 * that are traced and dropped, and the bare lists.
 */
#include "ActionAlias.h"
#include "AppContext.h"
#include "BmpWriter.h"
#include "CarriedLinks.h"
#include "CeBitmap.h"
#include "DocVorn.h"
#include "DocumentEdit.h"
#include "Hardkey.h"
#include "LinkAudit.h"
#include "ModelBuilder.h"
#include "ModelText.h"
#include "NoFileDocumentIO.h"
#include "PageRelocation.h"
#include "ScriptedPrompt.h"
#include "TraceLog.h"
#include "UndoApplier.h"
#include "UndoRedo.h"
#include "UndoRedoElement.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using E = CUndoRedoElement;

// A button that counts its destructions, so that a test sees who destroys it and how often.
class CCountedButton : public CWidgetButton {
public:
    // Sets the widget type, user-button kind and label itself, as NewButton does, so it can take a
    // user button's place in any test.
    explicit CCountedButton(int& destroyed, const std::string& label) : m_destroyed(destroyed) {
        SetWidgetType(TypeButton);
        SetButtonType(UserButton);
        SetLabel(label);
    }
    // Counting each destruction lets a test tell zero, one and two deletions apart.
    ~CCountedButton() override { ++m_destroyed; }

private:
    // The counter belongs to the test and must outlive the button, because the destructor writes
    // to it; tests declare it outside the document's scope.
    int& m_destroyed;
};

// Bitmap files of one colour, written once into a temporary folder.
class CImageFiles {
public:
    // Writes a 24-bit BMP of height rows by width pixels, all of one colour, named after name in
    // the temporary folder, and answers its path; a repeated call writes the same file again.
    std::string Path(const std::string& name, CBmpWriter::Rgb colour, int width, int height) {
        const std::string path =
            m_dir.filePath(QString::fromStdString(name + ".bmp")).toStdString();
        CBmpWriter::Grid grid(
            static_cast<std::size_t>(height),
            std::vector<CBmpWriter::Rgb>(static_cast<std::size_t>(width), colour));
        CBmpWriter::WriteFile(path, grid, 24);
        return path;
    }
    // Red and blue are both 4 by 3, green 8 by 2 and yellow 6 by 5, so a picture swap that takes
    // the picture's size visibly changes the widget.
    std::string Red() { return Path("red", {200, 0, 0}, 4, 3); }
    std::string Blue() { return Path("blue", {0, 0, 200}, 4, 3); }
    std::string Green() { return Path("green", {0, 200, 0}, 8, 2); }
    std::string Yellow() { return Path("yellow", {200, 200, 0}, 6, 5); }

private:
    // Removed with its files when the fixture goes, as QTemporaryDir does by default.
    QTemporaryDir m_dir;
};

// A free 20 by 30 user button at the given model position, not yet on any page.
CWidgetButton* NewButton(const std::string& label, CPoint position) {
    auto* button = new CWidgetButton;
    button->SetWidgetType(CWidget::TypeButton);
    button->SetButtonType(CWidgetButton::UserButton);
    button->SetLabel(label);
    button->SetPosition(position.x, position.y);
    button->SetDimension(CDimension(20, 30));
    return button;
}

// A free 10 by 60 panel.
CWidgetPanel* NewPanel(const std::string& label, CPoint position) {
    auto* panel = new CWidgetPanel;
    panel->SetWidgetType(CWidget::TypePanel);
    panel->SetLabel(label);
    panel->SetPosition(position.x, position.y);
    panel->SetDimension(CDimension(10, 60));
    return panel;
}

CWidgetFrame* NewFrame() {
    auto* frame = new CWidgetFrame;
    frame->SetWidgetType(CWidget::TypeFrame);
    return frame;
}

// Members enter the frame and are marked as group members; the frame is then added to the page and
// its rectangle recalculated last, since it is derived from the members' geometry.
void Group(CFolderPage& page, CWidgetFrame* frame, const std::vector<CWidget*>& members) {
    for (CWidget* member : members) {
        frame->AddWidget(member);
        member->SetGrouped(CWidget::GroupMember);
    }
    page.AddWidgetFrame(frame);
    frame->RecalculateFrameCoord();
}

// Setting each dimension to itself and reapplying each widget's geometry recomputes the zoomed
// display values, frames after their members, recursing through subfolders.
void ZoomEverything(CFolder& folder) {
    folder.SetDimension(folder.GetDimension());
    if (auto* page = dynamic_cast<CFolderPage*>(&folder)) {
        for (int w = 0; w < page->GetNrOfWidgets(); ++w)
            page->GetWidget(w)->ReapplyGeometry();
        for (int f = 0; f < page->GetNrOfWidgetFrames(); ++f)
            page->GetWidgetFrame(f)->RecalculateFrameCoord();
    }
    for (int f = 0; f < folder.GetNrOfFolders(); ++f)
        ZoomEverything(*folder.GetFolder(f));
}

// A small configuration. TV has the pages Main and Extra, Radio has Tuner and Presets, DVD
// has Disc. Main holds, back to front: Play (two bitmaps), Menu (jumps to Extra), Clock,
// Stop (links to the Radio device) and Logo as a group, and the Banner panel (a bitmap).
// Tuner's Link button links to Play; Disc's Eject jumps to Extra.
struct Scene {
    Scene(CDocVorn& document, CImageFiles& files) : doc(document), images(files) {
        CModelBuilder build(doc);
        tv = build.AddDevice("TV");
        main = build.AddPage(tv, "Main");
        extra = build.AddPage(tv, "Extra");
        radio = build.AddDevice("Radio");
        tuner = build.AddPage(radio, "Tuner");
        presets = build.AddPage(radio, "Presets");
        dvd = build.AddDevice("DVD");
        disc = build.AddPage(dvd, "Disc");
        // All five pages get the same 320 by 240 size.
        for (CFolderPage* page : {main, extra, tuner, presets, disc})
            page->SetDimension(CDimension(320, 240));

        play = build.AddButton(main, "Play");
        play->SetPosition(10, 20);
        play->SetFontSize(8);
        play->SetColor(0, MakeColor(170, 170, 170));
        play->SetColorText(1, MakeColor(255, 255, 255));
        // The dimension passed with each picture is 40 by 50, not the 4 by 3 of the files, and
        // Play takes it.
        play->SetBitmap(0, doc.SetBitmap(images.Red()), CDimension(40, 50));
        play->SetBitmap(1, doc.SetBitmap(images.Blue()), CDimension(40, 50));
        menu = build.AddButton(main, "Menu");
        menu->SetPosition(70, 20);
        // Menu's jump gives Extra an incoming link, on which the page-deletion cases depend.
        menu->AddAction(CModelBuilder::Jump(tv, extra));
        // Play and Menu are selected, as before grouping them.
        play->SetGrouped(CWidget::GroupSingle);
        menu->SetGrouped(CWidget::GroupSingle);

        clock = new CWidgetStatusField;
        clock->SetWidgetType(CWidget::TypeStatusField);
        clock->SetStatusFieldType(CWidgetStatusField::Time);
        clock->SetPosition(0, 300);
        main->AddWidget(clock);
        stop = build.AddButton(main, "Stop");
        stop->SetPosition(10, 100);
        stop->SetDimension(CDimension(20, 30));
        // Stop's device link makes Radio linked, on which the device-deletion cases depend.
        stop->AddAction(CModelBuilder::DeviceLink(radio));
        logo = NewPanel("Logo", {50, 100});
        main->AddWidget(logo);
        group = NewFrame();
        // Stop and Logo form Main's only frame, so frame index 0 is group.
        Group(*main, group, {stop, logo});
        banner = NewPanel("Banner", {0, 200});
        banner->SetFontSize(10);
        main->AddWidget(banner);
        const int green = doc.SetBitmap(images.Green());
        // The banner takes the green picture's own size, 8 by 2.
        banner->SetBitmap(green, doc.GetBitmapDimension(green));

        link = build.AddButton(tuner, "Link");
        // Link's alias gives Play one link and Main one more, which the Tuner deletion takes away.
        link->AddAction(CModelBuilder::ButtonLink(tv, main, play));
        eject = build.AddButton(disc, "Eject");
        eject->AddAction(CModelBuilder::Jump(tv, extra));
    }

    CDocVorn& doc;
    CImageFiles& images;
    CFolderDevice* tv;
    CFolderPage* main;
    CFolderPage* extra;
    CFolderDevice* radio;
    CFolderPage* tuner;
    CFolderPage* presets;
    CFolderDevice* dvd;
    CFolderPage* disc;
    CWidgetButton* play;
    CWidgetButton* menu;
    CWidgetStatusField* clock;
    CWidgetButton* stop;
    CWidgetPanel* logo;
    CWidgetFrame* group;
    CWidgetPanel* banner;
    CWidgetButton* link;
    CWidgetButton* eject;
};

// ---- A canonical description of everything undo may touch ----

void DescribeActions(std::ostream& out, const CActionSet& actions) {
    for (int a = 0; a < actions.GetNrOfActions(); ++a) {
        const CAction* action = actions.GetAction(a);
        out << " [action " << action->GetActionType();
        if (auto* alias = dynamic_cast<const CActionAlias*>(action)) {
            out << " alias " << alias->GetAliasType() << " "
                << CModelText::Name(alias->GetFolderDevice()) << "/"
                << CModelText::Name(alias->GetFolderPage()) << "/"
                << (alias->GetWidgetButton() ? alias->GetWidgetButton()->GetLabel() : "-")
                << (alias->GetDocument() ? " counted" : " suspended");
        }
        out << "]";
    }
}

void DescribeWidget(std::ostream& out, const CDocBase& doc, const CWidget& widget) {
    // Model and zoomed (true) position and size, group state, link count and transparency; any of
    // them left unrestored by undo makes the descriptions differ.
    out << "    " << widget.GetClassName() << " font " << widget.GetFontSize() << " at "
        << CModelText::Of(widget.GetPosition()) << "/" << CModelText::Of(widget.GetPosition(true))
        << " size " << CModelText::Of(widget.GetDimension()) << "/"
        << CModelText::Of(widget.GetDimension(true)) << " group " << widget.IsGrouped() << " links "
        << widget.IsLinked() << " transparency " << widget.GetTransparency() << "/"
        << widget.GetTransparentColorIndex();
    // Buttons add label, both states' text and background colours and pictures, and their actions;
    // panels their label, colours and picture; status fields their type.
    if (auto* button = dynamic_cast<const CWidgetButton*>(&widget)) {
        out << " '" << button->GetLabel() << "'";
        for (int state = 0; state < 2; ++state)
            out << " state " << state << " " << button->GetColorText(state) << "/"
                << button->GetColor(state) << " "
                << CModelText::Bitmap(doc, button->GetBitmap(state));
        DescribeActions(out, button->GetActionSet());
    } else if (auto* panel = dynamic_cast<const CWidgetPanel*>(&widget)) {
        out << " '" << panel->GetLabel() << "' " << panel->GetColorText() << "/"
            << panel->GetColor() << " " << CModelText::Bitmap(doc, panel->GetBitmap());
    } else if (auto* field = dynamic_cast<const CWidgetStatusField*>(&widget)) {
        out << " type " << field->GetStatusFieldType();
    }
    out << "\n";
}

void DescribeFolder(std::ostream& out, const CDocBase& doc, const CFolder& folder) {
    out << "  " << folder.GetClassName() << " '" << folder.GetFolderName() << "' type "
        << folder.GetFolderType() << " links " << folder.IsLinked() << " size "
        << CModelText::Of(folder.GetDimension()) << "/"
        << CModelText::Of(folder.GetDimension(true));
    if (auto* device = dynamic_cast<const CFolderDevice*>(&folder)) {
        const CExtendedData data = device->GetExtendedData();
        // Devices add the hidden and template flags, the RF channel and extender ids, the hard key
        // count and their own actions.
        out << " hidden " << device->IsHidden() << " template " << device->IsDeviceTemplate()
            << " rf " << data.GetChannelId().GetChannelID() << "/"
            << data.GetExtenderId().GetExtenderID() << " keys " << folder.GetNrOfHardkeys();
        DescribeActions(out, device->GetActionSet());
    }
    // Only linked hard keys are written, with their index, so a key that lost a link shows.
    for (int k = 0; k < folder.GetNrOfHardkeys(); ++k) {
        if (folder.GetHardkey(k)->IsLinked() != 0)
            out << " key " << k << " links " << folder.GetHardkey(k)->IsLinked();
    }
    out << "\n";
    if (auto* page = dynamic_cast<const CFolderPage*>(&folder)) {
        out << "   hidden " << page->IsHidden() << "\n";
        // Widgets are written in page order, so a changed z-order or a widget back at another
        // index changes the text; frames list their members by page index.
        for (int w = 0; w < page->GetNrOfWidgets(); ++w)
            DescribeWidget(out, doc, *page->GetWidget(w));
        for (int f = 0; f < page->GetNrOfWidgetFrames(); ++f) {
            const CWidgetFrame* frame = page->GetWidgetFrame(f);
            out << "    frame " << CModelText::Of(frame->GetFrameRect()) << " members";
            for (int m = 0; m < frame->GetNrOfWidgets(); ++m)
                out << " " << page->GetWidget(frame->GetWidget(m));
            out << "\n";
        }
    }
    // Subfolders follow in order, so a folder moved within its parent shows too.
    for (int f = 0; f < folder.GetNrOfFolders(); ++f)
        DescribeFolder(out, doc, *folder.GetFolder(f));
}

std::string Describe(CDocBase& doc) {
    std::ostringstream out;
    const CSysPropsQM140& properties = doc.GetSystemProperties();
    // System values head the text: zoom, header version and the two timeouts.
    out << "zoom " << doc.GetZoomFactor() << " version '"
        << properties.GetCCFSegHeader().GetVersionString() << "' lcd "
        << properties.GetCCFSettings().GetLCDTimeOut() << " backlight "
        << properties.GetCCFSettings().GetBackLightTimeOut() << "\n";
    // Bitmaps are written by content with their reference counts and then sorted, so a picture
    // that comes back to another pool slot still matches, while a wrong reference count does not.
    std::vector<std::string> pool;
    for (int b = 0; b < doc.GetNrOfBitmaps(); ++b) {
        if (const CCeBitmap* bitmap = doc.GetBitmap(b))
            pool.push_back(CModelText::Bitmap(doc, b) + " used " +
                           std::to_string(bitmap->GetRef()));
    }
    std::sort(pool.begin(), pool.end());
    for (const std::string& entry : pool)
        out << " pool " << entry << "\n";
    for (int f = 0; f < doc.GetNrOfFolders(); ++f)
        DescribeFolder(out, doc, *doc.GetFolder(f));
    return out.str();
}

// ---- Every element type, recorded as its editing command records it ----

struct UndoCase {
    // Element type under test, also used to tell which case failed.
    int type;
    // Records one element through the recorder and makes its edit on the scene.
    std::function<void(Scene&, CDocumentEdit&)> record;
    // The protection option changes nothing in the model.
    bool changesModel = true;
};

// Page indices read before the change, so that undo can put each widget back where it was; -1 for
// a widget not on the page.
std::vector<int> IndicesOf(const CFolderPage& page, const std::vector<CWidget*>& widgets) {
    std::vector<int> indices;
    for (const CWidget* widget : widgets)
        indices.push_back(page.GetWidget(widget));
    return indices;
}

// Model positions read before the change, for the move elements.
std::vector<CPoint> PositionsOf(const std::vector<CWidget*>& widgets) {
    std::vector<CPoint> positions;
    for (const CWidget* widget : widgets)
        positions.push_back(widget->GetPosition());
    return positions;
}

// Records the change of one bitmap and what the element keeps with it.
void KeepButtonBitmap(E& e, Scene& s, bool bPressed) {
    e.SetWidgetButton(s.play);
    e.SetButtonBitmap(s.doc.GetBitmap(s.play->GetBitmap(bPressed ? 1 : 0)), bPressed);
    e.SetButtonDimension(s.play->GetDimension());
    e.SetTransparency(s.play->GetTransparency());
    e.SetTransparentIndex(s.play->GetTransparentColorIndex());
}

// Thirteen button and status field elements; each fill reads its values before the matching change
// alters them.
std::vector<UndoCase> ButtonCases() {
    return {
        {101,
         [](Scene& s, CDocumentEdit& r) {
             // Created before Record and put on Main only by the change, so undo takes out exactly
             // this button.
             CWidgetButton* button = NewButton("New", {120, 0});
             r.Record(
                 101,
                 [&](E& e) {
                     e.SetWidgetButton(button);
                     e.SetFolderPage(s.main);
                 },
                 [&] { s.main->AddWidget(button); });
         }},
        {102,
         [](Scene& s, CDocumentEdit& r) {
             auto* field = new CWidgetStatusField;
             field->SetWidgetType(CWidget::TypeStatusField);
             field->SetStatusFieldType(CWidgetStatusField::PageNumber);
             r.Record(
                 102,
                 [&](E& e) {
                     e.SetWidgetStatusField(field);
                     e.SetFolderPage(s.main);
                 },
                 [&] { s.main->AddWidget(field); });
         }},
        {103,
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 103,
                 [&](E& e) {
                     e.SetWidgetButton(s.menu);
                     e.SetFolderPage(s.main);
                     // Index read in fill, before TakeOut, so undo reinserts Menu at its old page
                     // position.
                     e.SetWidgetIndex(s.main->GetWidget(s.menu));
                 },
                 [&] { r.TakeOut(*s.main, s.menu); });
         }},
        {104,
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 104,
                 [&](E& e) {
                     e.SetWidgetStatusField(s.clock);
                     e.SetFolderPage(s.main);
                     e.SetWidgetIndex(s.main->GetWidget(s.clock));
                 },
                 [&] { r.TakeOut(*s.main, s.clock); });
         }},
        {105,
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 105,
                 [&](E& e) {
                     e.SetWidgetButton(s.play);
                     e.SetButtonLabel(s.play->GetLabel());
                 },
                 [&] { s.play->SetLabel("Start"); });
         }},
        {106,
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 106,
                 [&](E& e) {
                     e.SetWidgetButton(s.play);
                     e.SetButtonFontSize(s.play->GetFontSize());
                 },
                 [&] { s.play->SetFontSize(14); });
         }},
        {107,
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 107,
                 [&](E& e) {
                     e.SetWidgetButton(s.play);
                     e.SetButtonPosition(s.play->GetPosition());
                 },
                 [&] { s.play->SetPosition(100, 120); });
         }},
        {108,
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 108,
                 [&](E& e) {
                     e.SetWidgetStatusField(s.clock);
                     e.SetStatusFieldPosition(s.clock->GetPosition());
                 },
                 [&] { s.clock->SetPosition(100, 280); });
         }},
        {109,
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 109,
                 [&](E& e) {
                     e.SetWidgetButton(s.play);
                     e.SetButtonDimension(s.play->GetDimension());
                 },
                 [&] { s.play->SetDimension(CDimension(70, 60)); });
         }},
        {110,
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 110,
                 [&](E& e) {
                     e.SetWidgetButton(s.play);
                     e.SetButtonColors(s.play->GetColorText(1), s.play->GetColor(1), true);
                 },
                 [&] {
                     s.play->SetColorText(1, MakeColor(255, 0, 0));
                     s.play->SetColor(1, MakeColor(0, 0, 255));
                 });
         }},
        {111, // removing the pressed bitmap, whose image then leaves the pool
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 111, [&](E& e) { KeepButtonBitmap(e, s, true); },
                 [&] {
                     // The old index is read before SetBitmap clears state 1 with -1; the pool
                     // entry is removed afterwards.
                     const int old = s.play->GetBitmap(1);
                     s.play->SetBitmap(1, -1, s.play->GetDimension());
                     s.doc.RemoveBitmap(old);
                 });
         }},
        {112, // a larger released bitmap: the button takes its size
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 112, [&](E& e) { KeepButtonBitmap(e, s, false); },
                 [&] {
                     const int old = s.play->GetBitmap(0);
                     const int yellow = s.doc.SetBitmap(s.images.Yellow());
                     // The dimension passed is yellow's own 6 by 5, so undo must restore both the
                     // red picture and the previous size.
                     s.play->SetBitmap(0, yellow, s.doc.GetBitmapDimension(yellow));
                     s.doc.RemoveBitmap(old);
                 });
         }},
        {113,
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 113,
                 [&](E& e) {
                     e.SetWidgetButton(s.play);
                     e.SetTransparency(s.play->GetTransparency());
                     e.SetTransparentIndex(s.play->GetTransparentColorIndex());
                 },
                 [&] {
                     s.play->SetTransparency(1);
                     s.play->SetTransparentColorIndex(3);
                 });
         }},
    };
}

// Nine panel elements on Banner and on a new panel, parallel to the button cases.
std::vector<UndoCase> PanelCases() {
    return {
        {151,
         [](Scene& s, CDocumentEdit& r) {
             CWidgetPanel* panel = NewPanel("New", {0, 0});
             r.Record(
                 151,
                 [&](E& e) {
                     e.SetWidgetPanel(panel);
                     e.SetFolderPage(s.main);
                 },
                 [&] { s.main->AddWidget(panel); });
         }},
        {152,
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 152,
                 [&](E& e) {
                     e.SetWidgetPanel(s.banner);
                     e.SetFolderPage(s.main);
                     e.SetWidgetIndex(s.main->GetWidget(s.banner));
                 },
                 [&] { r.TakeOut(*s.main, s.banner); });
         }},
        {153,
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 153,
                 [&](E& e) {
                     e.SetWidgetPanel(s.banner);
                     e.SetPanelLabel(s.banner->GetLabel());
                 },
                 [&] { s.banner->SetLabel("Welcome"); });
         }},
        {154,
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 154,
                 [&](E& e) {
                     e.SetWidgetPanel(s.banner);
                     e.SetPanelFontSize(s.banner->GetFontSize());
                 },
                 [&] { s.banner->SetFontSize(16); });
         }},
        {155,
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 155,
                 [&](E& e) {
                     e.SetWidgetPanel(s.banner);
                     e.SetPanelPosition(s.banner->GetPosition());
                 },
                 [&] { s.banner->SetPosition(30, 210); });
         }},
        {156,
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 156,
                 [&](E& e) {
                     e.SetWidgetPanel(s.banner);
                     e.SetPanelDimension(s.banner->GetDimension());
                 },
                 [&] { s.banner->SetDimension(CDimension(30, 90)); });
         }},
        {157,
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 157,
                 [&](E& e) {
                     e.SetWidgetPanel(s.banner);
                     e.SetPanelColors(s.banner->GetColorText(), s.banner->GetColor());
                 },
                 [&] {
                     s.banner->SetColorText(MakeColor(17, 17, 17));
                     s.banner->SetColor(MakeColor(238, 238, 238));
                 });
         }},
        {158,
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 158,
                 [&](E& e) {
                     e.SetWidgetPanel(s.banner);
                     // Banner's green picture is kept as an object, since the change removes it
                     // from the pool.
                     e.SetPanelBitmap(s.doc.GetBitmap(s.banner->GetBitmap()));
                     e.SetPanelDimension(s.banner->GetDimension());
                     e.SetTransparency(s.banner->GetTransparency());
                     e.SetTransparentIndex(s.banner->GetTransparentColorIndex());
                 },
                 [&] {
                     const int old = s.banner->GetBitmap();
                     const int yellow = s.doc.SetBitmap(s.images.Yellow());
                     s.banner->SetBitmap(yellow, s.doc.GetBitmapDimension(yellow));
                     s.doc.RemoveBitmap(old);
                 });
         }},
        {160,
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 160,
                 [&](E& e) {
                     e.SetWidgetPanel(s.banner);
                     e.SetTransparency(s.banner->GetTransparency());
                     e.SetTransparentIndex(s.banner->GetTransparentColorIndex());
                 },
                 [&] {
                     s.banner->SetTransparency(1);
                     s.banner->SetTransparentColorIndex(15);
                 });
         }},
    };
}

// Copies the header and the settings, changes them and writes both back, so the properties change
// only through their setters.
void SetSystemValues(CDocBase& doc, const std::string& version, int lcd, int backlight) {
    CCFSegHeader header = doc.GetSystemProperties().GetCCFSegHeader();
    header.GetVersionString(version);
    doc.GetSystemProperties().SetCCFSegHeader(header);
    CCFSettings settings = doc.GetSystemProperties().GetCCFSettings();
    settings.SetLCDTimeOut(lcd);
    settings.SetBackLightTimeOut(backlight);
    doc.GetSystemProperties().SetCCFSettings(settings);
}

// Thirteen page, device and system property elements.
std::vector<UndoCase> FolderCases() {
    return {
        {201,
         [](Scene& s, CDocumentEdit& r) {
             auto* page = new CFolderPage;
             page->SetFolderType(CFolder::TypePage);
             page->SetFolderName("New Page");
             r.Record(
                 201,
                 [&](E& e) {
                     e.SetFolderPage(page);
                     e.SetFolderDevice(s.tv);
                 },
                 [&] { s.tv->AddFolder(page); });
         }},
        {202, // Tuner carries Link's alias to Play
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 202,
                 [&](E& e) {
                     e.SetFolderPage(s.tuner);
                     e.SetFolderDevice(s.radio);
                     // Tuner is Radio's first page; its index lets undo restore the order Tuner,
                     // Presets.
                     e.SetFolderIndex(0);
                 },
                 [&] { r.TakeOut(*s.radio, s.tuner); });
         }},
        {203,
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 203,
                 [&](E& e) {
                     e.SetFolderPage(s.extra);
                     e.SetFolderPageName(s.extra->GetFolderName());
                 },
                 [&] { s.extra->SetFolderName("Numbers"); });
         }},
        {204,
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 204,
                 [&](E& e) {
                     e.SetFolderPage(s.extra);
                     e.SetFolderPageShowHide(s.extra->IsHidden());
                 },
                 [&] {
                     // Hiding renames the page to the name SetHiddenFolderName answers and sets
                     // the flag; undo must restore both.
                     s.extra->SetFolderName(s.extra->SetHiddenFolderName());
                     s.extra->SetHidden(true);
                 });
         }},
        {301,
         [](Scene& s, CDocumentEdit& r) {
             auto* device = new CFolderDevice;
             device->SetFolderType(CFolder::TypeDevice);
             device->SetFolderName("New Device");
             r.Record(
                 301, [&](E& e) { e.SetFolderDevice(device); }, [&] { s.doc.AddFolder(device); });
         }},
        {302, // DVD's Eject jumps to Extra
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 302,
                 [&](E& e) {
                     e.SetFolderDevice(s.dvd);
                     // DVD is the third top-level device.
                     e.SetFolderIndex(2);
                 },
                 [&] { r.TakeOutTopLevel(s.dvd); });
         }},
        {303,
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 303,
                 [&](E& e) {
                     e.SetFolderDevice(s.tv);
                     e.SetFolderDeviceName(s.tv->GetFolderName());
                 },
                 [&] { s.tv->SetFolderName("Television"); });
         }},
        {304,
         [](Scene& s, CDocumentEdit& r) {
             const CSysPropsQM140& properties = s.doc.GetSystemProperties();
             r.Record(
                 304,
                 [&](E& e) {
                     e.SetCFSegHeaderVersionString(properties.GetCCFSegHeader().GetVersionString());
                 },
                 [&] { SetSystemValues(s.doc, "Living room", 0, 0); });
         }},
        {305,
         [](Scene& s, CDocumentEdit& r) {
             const CCFSettings settings = s.doc.GetSystemProperties().GetCCFSettings();
             r.Record(
                 305,
                 [&](E& e) {
                     e.SetCFSettingLCDTimeout(settings.GetLCDTimeOut());
                     e.SetCFSettingLCDBacklightTimeout(settings.GetBackLightTimeOut());
                 },
                 [&] { SetSystemValues(s.doc, "", 30, 8); });
         }},
        {306,
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 306,
                 [&](E& e) {
                     e.SetFolderDevice(s.radio);
                     e.SetFolderDeviceShowHide(s.radio->IsHidden());
                 },
                 [&] {
                     s.radio->SetFolderName(s.radio->SetHiddenFolderName());
                     s.radio->SetHidden(true);
                 });
         }},
        {307,
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 307,
                 [&](E& e) {
                     e.SetFolderDevice(s.dvd);
                     e.SetDeviceTemplate(s.dvd->IsDeviceTemplate());
                 },
                 [&] { s.dvd->SetDeviceTemplate(true); });
         }},
        {308,
         [](Scene& s, CDocumentEdit& r) {
             // An empty fill: the protection element keeps nothing, and the description stays the
             // same.
             r.Record(
                 308, [](E&) {}, [&] { s.doc.SetProtected(true); });
         },
         false},
        {309,
         [](Scene& s, CDocumentEdit& r) {
             // A copy of the device's data: fill reads the old ids from it before change alters
             // the same copy and writes it back.
             CExtendedData data = s.tv->GetExtendedData();
             r.Record(
                 309,
                 [&](E& e) {
                     e.SetFolderDevice(s.tv);
                     e.SetDeviceRF(data.GetChannelId(), data.GetExtenderId());
                 },
                 [&] {
                     data.SetChannelId(CChannelID(5));
                     data.SetExtenderId(CExtenderID(2));
                     s.tv->SetExtendedData(data);
                 });
         }},
    };
}

// Eight group and container elements, on Main's group of Stop and Logo or on fresh widgets.
std::vector<UndoCase> GroupCases() {
    return {
        {401, // ungrouping: the element keeps the frame
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 401,
                 [&](E& e) {
                     e.SetFolderPage(s.main);
                     e.SetWidgetFrame(s.group);
                 },
                 [&] { r.TakeOutFrame(*s.main, s.group); });
         }},
        {402,
         [](Scene& s, CDocumentEdit& r) {
             CWidgetFrame* frame = NewFrame();
             r.Record(
                 402,
                 [&](E& e) {
                     e.SetFolderPage(s.main);
                     e.SetWidgetButton(s.play);
                 },
                 [&] {
                     // Play and Menu, selected as singles in the scene, become members of a new
                     // frame.
                     Group(*s.main, frame, {s.play, s.menu});
                 });
         }},
        {403,
         [](Scene& s, CDocumentEdit& r) {
             CWidgetButton* left = NewButton("Left", {0, 60});
             CWidgetPanel* right = NewPanel("Right", {40, 60});
             CWidgetFrame* frame = NewFrame();
             r.Record(
                 403,
                 [&](E& e) {
                     e.SetFolderPage(s.main);
                     e.SetWidgetFrame(frame);
                 },
                 [&] {
                     // Both widgets enter the page and the group in one change, so one undo takes
                     // all three away.
                     s.main->AddWidget(left);
                     s.main->AddWidget(right);
                     Group(*s.main, frame, {left, right});
                 });
         }},
        {404, // Stop carries an alias to the Radio device
         [](Scene& s, CDocumentEdit& r) {
             const std::vector<CWidget*> members{s.stop, s.logo};
             r.Record(
                 404,
                 [&](E& e) {
                     e.SetFolderPage(s.main);
                     e.SetWidgetFrame(s.group);
                     // The members' page indices, read before the group leaves, tell undo where to
                     // put them back.
                     e.SetObjectIndices(IndicesOf(*s.main, members));
                 },
                 [&] { r.TakeOutGroup(*s.main, s.group); });
         }},
        {405,
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 405,
                 [&](E& e) {
                     e.SetFolderPage(s.main);
                     e.SetWidgetFrame(s.group);
                     e.SetObjectPositions(PositionsOf({s.stop, s.logo}));
                 },
                 [&] {
                     s.stop->SetPosition(20, 150);
                     s.logo->SetPosition(60, 150);
                     // The frame is recalculated after its members move, so undo must restore
                     // positions and frame alike.
                     s.group->RecalculateFrameCoord();
                 });
         }},
        {406,
         [](Scene& s, CDocumentEdit& r) {
             CWidgetButton* button = NewButton("Pasted", {0, 250});
             CWidgetPanel* panel = NewPanel("Pasted", {40, 250});
             r.Record(
                 406,
                 [&](E& e) {
                     e.SetFolderPage(s.main);
                     e.AddContainerWidget(button);
                     e.AddContainerWidget(panel);
                 },
                 [&] {
                     s.main->AddWidget(button);
                     s.main->AddWidget(panel);
                 });
         }},
        {407,
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 407,
                 [&](E& e) {
                     e.SetFolderPage(s.main);
                     e.AddContainerWidget(s.play);
                     e.AddContainerWidget(s.clock);
                     // Positions are listed in the same order as the container widgets.
                     e.SetObjectPositions(PositionsOf({s.play, s.clock}));
                 },
                 [&] {
                     s.play->SetPosition(15, 25);
                     s.clock->SetPosition(5, 290);
                 });
         }},
        {408, // the status field and the whole group
         [](Scene& s, CDocumentEdit& r) {
             const std::vector<CWidget*> widgets{s.clock, s.stop, s.logo};
             r.Record(
                 408,
                 [&](E& e) {
                     e.SetFolderPage(s.main);
                     for (CWidget* widget : widgets)
                         e.AddContainerWidget(widget);
                     e.AddContainerFrame(s.group);
                     // Indices of the field and both members, in container order; the frame is
                     // kept separately.
                     e.SetObjectIndices(IndicesOf(*s.main, widgets));
                 },
                 [&] {
                     // The group leaves before the clock; both are gone after the one change.
                     r.TakeOutGroup(*s.main, s.group);
                     r.TakeOut(*s.main, s.clock);
                 });
         }},
    };
}

// Six view elements: zoom, z-order and the moves of pages and devices.
std::vector<UndoCase> ViewCases() {
    return {
        {450,
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 450,
                 [&](E& e) {
                     e.SetFolderPage(s.main);
                     // Only the old zoom is kept; the geometry is recomputed when it is applied.
                     e.SetZoomFactor(s.doc.GetZoomFactor());
                 },
                 [&] {
                     s.doc.SetZoomFactor(2.0f);
                     for (int f = 0; f < s.doc.GetNrOfFolders(); ++f)
                         ZoomEverything(*s.doc.GetFolder(f));
                 });
         }},
        {500,
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 500,
                 [&](E& e) {
                     e.SetFolderPage(s.main);
                     // The whole widget order is kept, so undo can restore it after Play is moved
                     // to the last place.
                     e.SetWidgetOrder(s.main->GetWidgetSet());
                 },
                 [&] { s.main->SetLastWidget(s.play); });
         }},
        {551, // Presets moves up before Tuner
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 551,
                 [&](E& e) {
                     e.SetFolderPage(s.presets);
                     e.SetFolderDevice(s.radio);
                     e.SetFolderIndex(1);
                 },
                 [&] {
                     // Radio's pages are Tuner 0 and Presets 1; removing 1 and inserting at 0
                     // gives Presets, Tuner.
                     s.radio->RemoveFolder(1);
                     s.radio->InserFolderAt(0, s.presets, true);
                 });
         }},
        {552, // Radio moves down after DVD
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 552,
                 [&](E& e) {
                     e.SetFolderDevice(s.radio);
                     e.SetFolderIndex(1);
                 },
                 [&] {
                     s.doc.RemoveFolder(1, RemoveMode::Detach);
                     // Top level is TV, Radio, DVD; removing Radio leaves TV, DVD, and inserting
                     // at 2 puts it last.
                     s.doc.InserFolderAt(2, s.radio, true);
                 });
         }},
        {553, // Extra is dragged from TV to the Radio, between Tuner and Presets; the jumps
              // to it go along
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 553,
                 [&](E& e) {
                     e.SetFolderPage(s.extra);
                     e.SetFolderDevice(s.tv);
                     e.SetFolderIndex(1);
                 },
                 [&] {
                     s.tv->RemoveFolder(1);
                     s.radio->InserFolderAt(1, s.extra, true);
                     // Retarget runs once Extra is in Radio; undo must put the jumps back as well
                     // as the page.
                     CPageRelocation::Retarget(s.doc, *s.extra, s.tv, s.radio);
                 });
         }},
        {554, // DVD is dragged to the top
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 554,
                 [&](E& e) {
                     e.SetFolderDevice(s.dvd);
                     e.SetFolderIndex(2);
                 },
                 [&] {
                     s.doc.RemoveFolder(2, RemoveMode::Detach);
                     // Removing index 2 and inserting at 0 gives DVD, TV, Radio.
                     s.doc.InserFolderAt(0, s.dvd, true);
                 });
         }},
    };
}

// All cases in one list: 13 + 9 + 13 + 8 + 6 = 49.
std::vector<UndoCase> AllCases() {
    std::vector<UndoCase> cases;
    for (auto part : {ButtonCases(), PanelCases(), FolderCases(), GroupCases(), ViewCases()})
        cases.insert(cases.end(), part.begin(), part.end());
    return cases;
}

// Shared by every document of a test: the scripted prompt, the file IO, the application context
// and the image folder.
class Undo : public testing::Test {
protected:
    // Records a label change of the button, as the label page does.
    static void RecordLabel(CDocumentEdit& r, CWidgetButton* button, const std::string& label) {
        r.Record(
            105,
            [&](E& e) {
                e.SetWidgetButton(button);
                e.SetButtonLabel(button->GetLabel());
            },
            [&] { button->SetLabel(label); });
    }

    // Deletes a widget from its page into an element that holds it.
    static void RecordDelete(CDocumentEdit& r, CFolderPage* page, CWidgetButton* button) {
        r.Record(
            103,
            [&](E& e) {
                e.SetWidgetButton(button);
                e.SetFolderPage(page);
                e.SetWidgetIndex(page->GetWidget(button));
            },
            [&] { r.TakeOut(*page, button); });
    }

    // Records adding the button to the page, as the insert command does.
    static void RecordInsert(CDocumentEdit& r, CFolderPage* page, CWidgetButton* button) {
        r.Record(
            101,
            [&](E& e) {
                e.SetWidgetButton(button);
                e.SetFolderPage(page);
            },
            [&] { page->AddWidget(button); });
    }

    CScriptedPrompt prompt;
    CNoFileDocumentIO io;
    // No trace log here; the failure test builds its own context with one.
    CAppContext app{prompt, nullptr, io};
    CImageFiles images;
};

} // namespace

TEST_F(Undo, EveryElementTypeIsUndoneAndRedone) {
    const std::vector<UndoCase> cases = AllCases();
    ASSERT_EQ(cases.size(), 49u);
    for (const UndoCase& c : cases) {
        SCOPED_TRACE("element type " + std::to_string(c.type));
        // A fresh document and scene per case, so cases cannot affect each other.
        CDocVorn doc(app);
        Scene scene(doc, images);
        CDocumentEdit recorder(doc);
        const std::string before = Describe(doc);
        c.record(scene, recorder);
        const std::string changed = Describe(doc);
        // Only the protection case may leave the description unchanged.
        EXPECT_EQ(before != changed, c.changesModel);

        // Twice round, so that the opposite of the opposite is checked too.
        for (int round = 0; round < 2; ++round) {
            // Clearing the flag before each undo shows that applying the step marks the document
            // modified; a zoom step must not.
            doc.SetModified(false);
            doc.OnEditUndo();
            EXPECT_EQ(Describe(doc), before);
            EXPECT_EQ(doc.GetModified(), c.type != CUndoApplier::ZoomElement);
            // With a single element, one undo empties the undo list and fills the redo list.
            EXPECT_FALSE(doc.CanUndo());
            EXPECT_TRUE(doc.CanRedo());
            doc.OnEditRedo();
            EXPECT_EQ(Describe(doc), changed);
            EXPECT_TRUE(doc.CanUndo());
            EXPECT_FALSE(doc.CanRedo());
        }
        // No case may ask the link question.
        EXPECT_TRUE(prompt.GetShown().empty());
    }
}

// Undo names the edit its step takes back and Redo the edit its step makes again, both from
// the one table of element types; every type has a name.
TEST_F(Undo, StepsAreNamedByTheEditTheyTakeBackOrMakeAgain) {
    using Direction = CUndoApplier::Direction;
    for (const UndoCase& c : AllCases()) {
        // Each type and its opposite must have a non-empty name; an unknown type such as -1 gets
        // an empty one.
        EXPECT_STRNE(CUndoApplier::EditName(c.type), "") << c.type;
        EXPECT_STRNE(CUndoApplier::EditName(CUndoApplier::OppositeType(c.type)), "") << c.type;
    }
    EXPECT_STREQ(CUndoApplier::EditName(-1), "");

    CDocVorn doc(app);
    Scene scene(doc, images);
    CDocumentEdit recorder(doc);
    const CUndoRedo& history = doc.GetUndoRedo();
    // Names of the next undo and redo steps, joined as "undo | redo".
    const auto names = [&] {
        return CUndoApplier::NextStepName(history, Direction::Undo) + " | " +
               CUndoApplier::NextStepName(history, Direction::Redo);
    };
    EXPECT_EQ(names(), " | ");
    RecordLabel(recorder, scene.play, "Stop");
    EXPECT_EQ(names(), "Change Label | ");
    RecordDelete(recorder, scene.main, scene.menu);
    // The newest edit names the undo step; the redo side stays empty while edits are added.
    EXPECT_EQ(names(), "Delete Button | ");
    doc.OnEditUndo();
    // After one undo, Undo names the label change and Redo the deletion it would make again.
    EXPECT_EQ(names(), "Change Label | Delete Button");
    doc.OnEditUndo();
    EXPECT_EQ(names(), " | Change Label");
    doc.OnEditRedo();
    EXPECT_EQ(names(), "Change Label | Delete Button");
    RecordInsert(recorder, scene.extra, new CWidgetButton);
    // A new edit empties the redo list, so the redo name is empty again.
    EXPECT_EQ(names(), "Add Button | ");
}

TEST_F(Undo, FiftyOneLabelChangesRestoreOnlyTheLastFifty) {
    CDocVorn doc(app);
    Scene scene(doc, images);
    CDocumentEdit recorder(doc);
    scene.play->SetLabel("L0");
    for (int i = 1; i <= 51; ++i)
        RecordLabel(recorder, scene.play, "L" + std::to_string(i));
    // Fifty-one edits, but the list keeps fifty: the first label change is dropped.
    EXPECT_EQ(doc.GetUndoRedo().GetNrOfElements(CUndoRedo::UndoList), 50);

    // The fifty-first undo finds nothing, so the label stops at L1: the step from L0 to L1 is
    // gone.
    for (int i = 0; i < 51; ++i)
        doc.OnEditUndo();
    EXPECT_EQ(scene.play->GetLabel(), "L1");
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_EQ(doc.GetUndoRedo().GetNrOfElements(CUndoRedo::RedoList), 50);

    // Fifty redos return to L51 and empty the redo list.
    for (int i = 0; i < 50; ++i)
        doc.OnEditRedo();
    EXPECT_EQ(scene.play->GetLabel(), "L51");
    EXPECT_FALSE(doc.CanRedo());
}

TEST_F(Undo, RedoKeepsLaterRedoStepsButANewEditDiscardsThem) {
    CDocVorn doc(app);
    Scene scene(doc, images);
    CDocumentEdit recorder(doc);
    RecordLabel(recorder, scene.play, "One");
    RecordLabel(recorder, scene.play, "Two");
    // Two undos return to Play and one redo to One, leaving the step to Two on the redo list.
    doc.OnEditUndo();
    doc.OnEditUndo();
    doc.OnEditRedo();
    EXPECT_EQ(scene.play->GetLabel(), "One");
    EXPECT_TRUE(doc.CanRedo());

    // The new edit discards the waiting step to Two; the following redo does nothing and the label
    // stays Three.
    RecordLabel(recorder, scene.play, "Three");
    EXPECT_FALSE(doc.CanRedo());
    doc.OnEditRedo();
    EXPECT_EQ(scene.play->GetLabel(), "Three");
}

TEST_F(Undo, ApplyingTellsTheViewsAndShowsTheTab) {
    CDocVorn doc(app);
    Scene scene(doc, images);
    CDocumentEdit recorder(doc);
    // An RF element whose change does nothing; its undo still notifies the views.
    recorder.Record(
        309,
        [&](E& e) {
            e.SetFolderDevice(scene.radio);
            e.SetDeviceRF(CChannelID(), CExtenderID());
        },
        [] {});
    RecordLabel(recorder, scene.play, "Start");
    RecordDelete(recorder, scene.main, scene.menu);

    std::vector<CViewHint> updates;
    std::vector<int> tabs;
    int commandUpdates = 0;
    // Signals are connected after recording, so only the undos are seen.
    QObject::connect(&doc, &CDocBase::ViewsUpdate,
                     [&](const CViewHint& hint) { updates.push_back(hint); });
    QObject::connect(&doc, &CDocBase::PropertiesTabRequested,
                     [&](int tab) { tabs.push_back(tab); });
    QObject::connect(&doc, &CDocBase::CommandStatesChanged, [&] { ++commandUpdates; });
    doc.OnEditUndo();
    doc.OnEditUndo();
    doc.OnEditUndo();

    using Change = CViewHint::Change;
    // Undo runs newest first: the deletion comes back as Added, with Main as container, then the
    // label and RF changes as Changed.
    const std::vector<CViewHint> expected{CViewHint(Change::Added, scene.menu),
                                          CViewHint(Change::Changed, scene.play),
                                          CViewHint(Change::Changed, scene.radio)};
    EXPECT_EQ(updates, expected);
    EXPECT_EQ(updates[0].GetContainer(), scene.main);
    // The label and RF undos each show their property tab; the deletion shows none.
    EXPECT_EQ(tabs, (std::vector<int>{CDocBase::TabLabel, CDocBase::TabRF}));
    // One command state update per undo.
    EXPECT_EQ(commandUpdates, 3);
}

struct LinkQuestionCase {
    const char* what;
    // Exact prompt text expected when the insert is undone.
    const char* text;
    // Inserts an object (recording it) that another button then links to; answers whether
    // the object is in the configuration.
    std::function<std::function<bool()>(Scene&, CDocumentEdit&)> insertLinked;
};

class UndoLinkQuestion : public Undo {
protected:
    // Each case records an insertion and then links to the new object outside the recorder, so
    // undoing the insertion would take a linked object out.
    static std::vector<LinkQuestionCase> Cases() {
        return {
            {"button",
             "There are one or more buttons linked to this button!\nThese links will be "
             "removed if you remove this button!\nDo you want to continue?",
             [](Scene& s, CDocumentEdit& r) -> std::function<bool()> {
                 CWidgetButton* button = NewButton("Fresh", {0, 60});
                 RecordInsert(r, s.main, button);
                 s.link->AddAction(CModelBuilder::ButtonLink(s.tv, s.main, button));
                 // Answers whether the button is still on Main.
                 return [&s, button] { return s.main->GetWidget(button) >= 0; };
             }},
            {"page",
             "There are one or more buttons linked to this page!\nThese links will be "
             "removed if you remove this page!\nDo you want to continue?",
             [](Scene& s, CDocumentEdit& r) -> std::function<bool()> {
                 auto* page = new CFolderPage;
                 page->SetFolderType(CFolder::TypePage);
                 r.Record(
                     201,
                     [&](E& e) {
                         e.SetFolderPage(page);
                         e.SetFolderDevice(s.tv);
                     },
                     [&] { s.tv->AddFolder(page); });
                 // Eject's jump makes the new page linked.
                 s.eject->AddAction(CModelBuilder::Jump(s.tv, page));
                 return [&s, page] { return s.tv->GetFolderSet().GetFolderIndex(page) >= 0; };
             }},
            {"device",
             "There are one or more buttons linked to this device!\nThese links will be "
             "removed if you remove this device!\nDo you want to continue?",
             [](Scene& s, CDocumentEdit& r) -> std::function<bool()> {
                 auto* device = new CFolderDevice;
                 device->SetFolderType(CFolder::TypeDevice);
                 r.Record(
                     301, [&](E& e) { e.SetFolderDevice(device); },
                     [&] { s.doc.AddFolder(device); });
                 s.play->AddAction(CModelBuilder::DeviceLink(device));
                 return [&s, device] { return s.doc.GetFolderSet().GetFolderIndex(device) >= 0; };
             }},
            {"button", // several pasted objects, one of them linked since
             "There are one or more buttons linked to this button!\nThese links will be "
             "removed if you remove this button!\nDo you want to continue?",
             [](Scene& s, CDocumentEdit& r) -> std::function<bool()> {
                 CWidgetButton* button = NewButton("Pasted", {0, 60});
                 CWidgetPanel* panel = NewPanel("Pasted", {40, 60});
                 r.Record(
                     406,
                     [&](E& e) {
                         e.SetFolderPage(s.main);
                         e.AddContainerWidget(button);
                         e.AddContainerWidget(panel);
                     },
                     [&] {
                         s.main->AddWidget(button);
                         s.main->AddWidget(panel);
                     });
                 // Only the button of the pasted pair is linked; one linked object among several
                 // is enough for the button question.
                 s.link->AddAction(CModelBuilder::ButtonLink(s.tv, s.main, button));
                 return [&s, button] { return s.main->GetWidget(button) >= 0; };
             }},
        };
    }
};

TEST_F(UndoLinkQuestion, AnsweringNoLeavesTheObjectAndKeepsTheElement) {
    for (const LinkQuestionCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        CDocVorn doc(app);
        Scene scene(doc, images);
        CDocumentEdit recorder(doc);
        const std::function<bool()> present = c.insertLinked(scene, recorder);
        // A step waiting on the redo list, which the declined undo throws away.
        RecordLabel(recorder, scene.play, "Start");
        doc.OnEditUndo();
        // Cleared once set up, so the declined undo must leave the flag false.
        doc.SetModified(false);
        const std::string before = Describe(doc);
        // Forget what was shown while setting up.
        prompt.Clear();

        // The next question is answered No.
        prompt.Reply(CPrompt::Answer::No);
        doc.OnEditUndo();
        // Exactly one question, with a warning icon and Yes and No.
        ASSERT_EQ(prompt.GetShown().size(), 1u);
        EXPECT_EQ(prompt.LastText(), c.text);
        EXPECT_EQ(prompt.GetShown()[0].buttons, CPrompt::Buttons::YesNo);
        EXPECT_EQ(prompt.GetShown()[0].icon, CPrompt::Icon::Warning);
        EXPECT_TRUE(present());
        EXPECT_EQ(Describe(doc), before);
        EXPECT_FALSE(doc.GetModified());
        // The insert element stays on the undo list, and the waiting label step is gone from the
        // redo list.
        EXPECT_EQ(doc.GetUndoRedo().GetNrOfElements(CUndoRedo::UndoList), 1);
        EXPECT_FALSE(doc.CanRedo());

        // The element is still there to be undone.
        doc.OnEditUndo();
        EXPECT_FALSE(present());
    }
}

TEST_F(Undo, AnsweringYesRemovesTheLinksAndTheButtonUntilRedo) {
    CDocVorn doc(app);
    Scene scene(doc, images);
    CDocumentEdit recorder(doc);
    CWidgetButton* fresh = NewButton("Fresh", {0, 60});
    RecordInsert(recorder, scene.main, fresh);
    scene.link->AddAction(CModelBuilder::ButtonLink(scene.tv, scene.main, fresh));
    // One link: Link's alias to the new button.
    ASSERT_EQ(fresh->IsLinked(), 1);

    // Yes lets the undo go ahead.
    prompt.Reply(CPrompt::Answer::Yes);
    doc.OnEditUndo();
    EXPECT_EQ(prompt.GetShown().size(), 1u);
    EXPECT_LT(scene.main->GetWidget(fresh), 0);
    EXPECT_EQ(fresh->IsLinked(), 0);
    // Of Link's two actions only its link to Play remains; the alias to the fresh button went with
    // the undone insert.
    ASSERT_EQ(scene.link->GetNrOfActions(), 1); // only the link to Play is left
    EXPECT_EQ(static_cast<CActionAlias*>(scene.link->GetAction(0))->GetWidgetButton(), scene.play);

    // Redoing the insert puts the link back with the button.
    doc.OnEditRedo();
    // Redo puts the button back at the end of Main and the alias back at index 1 of Link's list,
    // counted again.
    EXPECT_EQ(scene.main->GetWidget(fresh), scene.main->GetNrOfWidgets() - 1);
    ASSERT_EQ(scene.link->GetNrOfActions(), 2);
    EXPECT_EQ(static_cast<CActionAlias*>(scene.link->GetAction(1))->GetWidgetButton(), fresh);
    EXPECT_EQ(fresh->IsLinked(), 1);
    EXPECT_EQ(CLinkAudit::Mismatches(doc), std::vector<std::string>{});
}

// Redoing a delete replays what the user answered when deleting: the link question is not
// asked again, and the links go with the object as they did then.
TEST_F(Undo, RedoingTheDeleteOfALinkedObjectAsksNothing) {
    const struct {
        const char* what;
        std::function<void(Scene&, CDocumentEdit&)> remove;
    } cases[] = {
        {"button linked by Link",
         [](Scene& s, CDocumentEdit& r) { RecordDelete(r, s.main, s.play); }},
        {"page jumped to by Menu and Eject",
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 202,
                 [&](E& e) {
                     e.SetFolderPage(s.extra);
                     e.SetFolderDevice(s.tv);
                     e.SetFolderIndex(1);
                 },
                 [&] { r.TakeOut(*s.tv, s.extra); });
         }},
        {"device linked by Stop",
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 302,
                 [&](E& e) {
                     e.SetFolderDevice(s.radio);
                     e.SetFolderIndex(1);
                 },
                 [&] { r.TakeOutTopLevel(s.radio); });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDocVorn doc(app);
        Scene scene(doc, images);
        CDocumentEdit recorder(doc);
        const std::string before = Describe(doc);
        c.remove(scene, recorder);
        const std::string removed = Describe(doc);
        doc.OnEditUndo();
        // Undo must restore the scene exactly before redo is tried.
        ASSERT_EQ(Describe(doc), before);
        prompt.Clear();

        // A No is queued; had redo asked, this answer would have been used, so an empty list of
        // shown prompts plus the removed description prove that nothing was asked.
        prompt.Reply(CPrompt::Answer::No);
        doc.OnEditRedo();
        EXPECT_TRUE(prompt.GetShown().empty());
        EXPECT_EQ(Describe(doc), removed);
        EXPECT_FALSE(doc.CanRedo());
        EXPECT_EQ(CLinkAudit::Mismatches(doc), std::vector<std::string>{});
        // Undo after that redo gives the links back again.
        doc.OnEditUndo();
        EXPECT_EQ(Describe(doc), before);
        prompt.Clear();
    }
}

TEST_F(Undo, UndoingAZoomLeavesTheModifiedFlag) {
    CDocVorn doc(app);
    Scene scene(doc, images);
    CDocumentEdit recorder(doc);
    recorder.Record(
        450,
        [&](E& e) {
            e.SetFolderPage(scene.main);
            e.SetZoomFactor(doc.GetZoomFactor());
        },
        [&] { doc.SetZoomFactor(3.0f); });
    // Cleared after recording, so the test sees only what undo and redo do to the flag.
    doc.SetModified(false);

    doc.OnEditUndo();
    EXPECT_FALSE(doc.GetModified());
    EXPECT_EQ(doc.GetZoomFactor(), 1.0f);
    doc.OnEditRedo();
    EXPECT_FALSE(doc.GetModified());
    EXPECT_EQ(doc.GetZoomFactor(), 3.0f);
    // Redo applies the zoom to the geometry: Play's model (10,20) shows at (30,60) at zoom 3.
    EXPECT_EQ(scene.play->GetPosition(true), (CPoint{30, 60}));
}

TEST_F(Undo, UndoingAPageDeletionRestoresItsPlaceAndItsLinks) {
    CDocVorn doc(app);
    Scene scene(doc, images);
    CDocumentEdit recorder(doc);
    // Link's alias to Play, kept to check it counts again after undo.
    auto* alias = static_cast<CActionAlias*>(scene.link->GetAction(0));
    ASSERT_EQ(scene.play->IsLinked(), 1);
    const int mainLinks = scene.main->IsLinked();
    recorder.Record(
        202,
        [&](E& e) {
            e.SetFolderPage(scene.tuner);
            e.SetFolderDevice(scene.radio);
            e.SetFolderIndex(0);
        },
        [&] { recorder.TakeOut(*scene.radio, scene.tuner); });
    // Removing Tuner takes Link with it, so Play loses its only link and Main the one Link gave
    // it.
    EXPECT_EQ(scene.play->IsLinked(), 0);
    EXPECT_EQ(scene.main->IsLinked(), mainLinks - 1);

    doc.OnEditUndo();
    // Tuner returns to index 0, before Presets.
    EXPECT_EQ(scene.radio->GetFolder(0), scene.tuner);
    EXPECT_EQ(scene.radio->GetFolder(1), scene.presets);
    EXPECT_EQ(scene.play->IsLinked(), 1);
    EXPECT_EQ(scene.main->IsLinked(), mainLinks);
    EXPECT_EQ(alias->GetDocument(), &doc);
}

namespace {

// ---- The links of other objects to what a removal takes ----

// An alias that counts its destructions.
class CCountedAlias : public CActionAlias {
public:
    // Counts its destructions like CCountedButton, so a test sees whether a kept alias died with
    // its element.
    explicit CCountedAlias(int& destroyed) : m_destroyed(destroyed) {}
    ~CCountedAlias() override { ++m_destroyed; }

private:
    int& m_destroyed;
};

// A button alias to a button on TV's Main page; IncreaseLinks makes it count on its target.
CActionAlias* CountedButtonLink(int& destroyed, Scene& s, CWidgetButton* button) {
    auto* alias = new CCountedAlias(destroyed);
    alias->SetActionType(CAction::TypeAlias);
    alias->SetAliasType(CActionAlias::AliasButton);
    alias->SetFolderDevice(s.tv);
    alias->SetFolderPage(s.main);
    alias->SetWidgetButton(button);
    alias->IncreaseLinks();
    return alias;
}

// Links to the object from everywhere an alias can stand outside it: Eject's list between
// its jump and a jump added after, DVD's own action list and one of DVD's hard keys.
void LinkFromEverywhere(Scene& s, const std::function<CActionAlias*()>& make) {
    // Three separate aliases: make is called once for each place.
    s.eject->AddAction(make());
    // Eject's list becomes jump, alias, jump, so undo must put the alias back in the middle.
    s.eject->AddAction(CModelBuilder::Jump(s.tv, s.extra));
    s.dvd->AddAction(make());
    s.dvd->GetHardkey(2)->AddAction(make());
}

struct KeptLinksCase {
    const char* what;
    // Adds the links to the object.
    std::function<void(Scene&)> link;
    // Removes the object as its command does.
    std::function<void(Scene&, CDocumentEdit&)> remove;
    // The object the links point at, which none may point at after the removal.
    std::function<const CModelObject*(Scene&)> target;
};

// Widgets and folders keep separate link counts; anything that is not a widget is read as a
// folder.
std::int32_t LinksOf(const CModelObject* object) {
    if (auto* widget = dynamic_cast<const CWidget*>(object))
        return widget->IsLinked();
    return static_cast<const CFolder*>(object)->IsLinked();
}

std::vector<KeptLinksCase> KeptLinksCases() {
    return {
        {"button",
         [](Scene& s) {
             LinkFromEverywhere(s,
                                [&s] { return CModelBuilder::ButtonLink(s.tv, s.main, s.play); });
         },
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 103,
                 [&](E& e) {
                     e.SetWidgetButton(s.play);
                     e.SetFolderPage(s.main);
                     e.SetWidgetIndex(s.main->GetWidget(s.play));
                 },
                 [&] { r.TakeOut(*s.main, s.play); });
         },
         [](Scene& s) -> const CModelObject* { return s.play; }},
        {"group with a panel",
         [](Scene& s) {
             // Stop is linked while Logo, a panel, leaves with it.
             LinkFromEverywhere(s,
                                [&s] { return CModelBuilder::ButtonLink(s.tv, s.main, s.stop); });
         },
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 404,
                 [&](E& e) {
                     e.SetFolderPage(s.main);
                     e.SetWidgetFrame(s.group);
                     e.SetObjectIndices(IndicesOf(*s.main, {s.stop, s.logo}));
                 },
                 [&] { r.TakeOutGroup(*s.main, s.group); });
         },
         [](Scene& s) -> const CModelObject* { return s.stop; }},
        {"several objects",
         [](Scene& s) {
             LinkFromEverywhere(s,
                                [&s] { return CModelBuilder::ButtonLink(s.tv, s.main, s.menu); });
         },
         [](Scene& s, CDocumentEdit& r) {
             // Play, Menu and Banner leave together; only Menu is linked from outside.
             const std::vector<CWidget*> widgets{s.play, s.menu, s.banner};
             r.Record(
                 408,
                 [&](E& e) {
                     e.SetFolderPage(s.main);
                     for (CWidget* widget : widgets)
                         e.AddContainerWidget(widget);
                     e.SetObjectIndices(IndicesOf(*s.main, widgets));
                 },
                 [&] {
                     for (CWidget* widget : widgets)
                         r.TakeOut(*s.main, widget);
                 });
         },
         [](Scene& s) -> const CModelObject* { return s.menu; }},
        {"page",
         // Besides the jumps to Main, Link's link to Play on Main goes.
         [](Scene& s) {
             LinkFromEverywhere(s, [&s] { return CModelBuilder::Jump(s.tv, s.main); });
         },
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 202,
                 [&](E& e) {
                     e.SetFolderPage(s.main);
                     e.SetFolderDevice(s.tv);
                     e.SetFolderIndex(0);
                 },
                 [&] { r.TakeOut(*s.tv, s.main); });
         },
         [](Scene& s) -> const CModelObject* { return s.main; }},
        {"device",
         // Links to the device, to a button on one of its pages and to one of its keys;
         // besides them, Stop's device link goes.
         [](Scene& s) {
             // Each call places links in the same three spots, nine aliases in all.
             LinkFromEverywhere(s, [&s] { return CModelBuilder::DeviceLink(s.radio); });
             LinkFromEverywhere(
                 s, [&s] { return CModelBuilder::ButtonLink(s.radio, s.tuner, s.link); });
             LinkFromEverywhere(
                 s, [&s] { return CModelBuilder::KeyLink(s.radio, s.radio->GetHardkey(0)); });
         },
         [](Scene& s, CDocumentEdit& r) {
             // Radio's place at top level, read before it leaves.
             const int index = s.doc.GetFolderSet().GetFolderIndex(s.radio);
             r.Record(
                 302,
                 [&](E& e) {
                     e.SetFolderDevice(s.radio);
                     e.SetFolderIndex(index);
                 },
                 [&] { r.TakeOutTopLevel(s.radio); });
         },
         [](Scene& s) -> const CModelObject* { return s.radio; }},
    };
}

} // namespace

// Undoing a removal gives the other objects back the links they lost with it, at their
// places in their lists and with their counts; redoing takes them again without asking.
TEST_F(Undo, UndoingARemovalGivesBackTheLinksToWhatItRemoved) {
    for (const KeptLinksCase& c : KeptLinksCases()) {
        SCOPED_TRACE(c.what);
        CDocVorn doc(app);
        Scene scene(doc, images);
        CDocumentEdit recorder(doc);
        c.link(scene);
        // Key 2's action count after linking, which undo must restore.
        const int keyActions = scene.dvd->GetHardkey(2)->GetNrOfActions();
        const std::string before = Describe(doc);
        prompt.Clear();
        c.remove(scene, recorder);
        const std::string changed = Describe(doc);
        // After the removal the target has no links left.
        EXPECT_EQ(LinksOf(c.target(scene)), 0);
        // DVD's own actions and key 2's were only links to the target, so both lists are empty.
        EXPECT_EQ(scene.dvd->GetNrOfActions(), 0);
        EXPECT_EQ(scene.dvd->GetHardkey(2)->GetNrOfActions(), 0);
        EXPECT_EQ(CLinkAudit::Mismatches(doc), std::vector<std::string>{});

        // Two rounds: each undo gives the links back and each redo takes them again.
        for (int round = 0; round < 2; ++round) {
            doc.OnEditUndo();
            EXPECT_EQ(Describe(doc), before);
            EXPECT_GT(LinksOf(c.target(scene)), 0);
            EXPECT_EQ(scene.dvd->GetHardkey(2)->GetNrOfActions(), keyActions);
            EXPECT_EQ(CLinkAudit::Mismatches(doc), std::vector<std::string>{});
            doc.OnEditRedo();
            EXPECT_TRUE(prompt.GetShown().empty());
            EXPECT_EQ(Describe(doc), changed);
            EXPECT_EQ(CLinkAudit::Mismatches(doc), std::vector<std::string>{});
        }
    }
}

// The links a removal keeps are no part of the model: whenever their element goes without
// being applied they go with it, and one whose owner left the tree since is not put back.
TEST_F(Undo, KeptLinksGoWithTheirElement) {
    const std::vector<std::string> none;
    // One counter for all four blocks; each expected value includes the ones before.
    int destroyed = 0;
    {
        SCOPED_TRACE("dropped as the oldest");
        CDocVorn doc(app);
        Scene scene(doc, images);
        CDocumentEdit recorder(doc);
        scene.eject->AddAction(CountedButtonLink(destroyed, scene, scene.menu));
        RecordDelete(recorder, scene.main, scene.menu);
        // The deletion plus 49 label changes fill the fifty places; the next edit drops the
        // deletion and the alias it kept.
        for (int i = 0; i < 49; ++i)
            RecordLabel(recorder, scene.play, std::to_string(i));
        EXPECT_EQ(destroyed, 0);
        RecordLabel(recorder, scene.play, "one too many");
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(CLinkAudit::Mismatches(doc), none);
    }
    {
        SCOPED_TRACE("discarded redo step");
        CDocVorn doc(app);
        Scene scene(doc, images);
        CDocumentEdit recorder(doc);
        CWidgetButton* fresh = NewButton("Fresh", {0, 60});
        RecordInsert(recorder, scene.main, fresh);
        scene.eject->AddAction(CountedButtonLink(destroyed, scene, fresh));
        // Yes lets the undo take the button and its incoming alias into the element; the count
        // stays 1.
        prompt.Reply(CPrompt::Answer::Yes);
        doc.OnEditUndo();
        EXPECT_EQ(destroyed, 1);
        // The new edit discards the redo step that holds the alias: 2.
        RecordLabel(recorder, scene.play, "Start");
        EXPECT_EQ(destroyed, 2);
        EXPECT_EQ(CLinkAudit::Mismatches(doc), none);
    }
    {
        SCOPED_TRACE("window closed");
        CDocVorn doc(app);
        Scene scene(doc, images);
        CDocumentEdit recorder(doc);
        scene.eject->AddAction(CountedButtonLink(destroyed, scene, scene.menu));
        RecordDelete(recorder, scene.main, scene.menu);
        // Still held on the undo list until the document closes: 2 inside the block, 3 after it.
        EXPECT_EQ(destroyed, 2);
    }
    EXPECT_EQ(destroyed, 3);
    {
        SCOPED_TRACE("owner gone");
        CDocVorn doc(app);
        Scene scene(doc, images);
        CDocumentEdit recorder(doc);
        scene.eject->AddAction(CountedButtonLink(destroyed, scene, scene.menu));
        RecordDelete(recorder, scene.main, scene.menu);
        // Eject leaves Disc and is destroyed, so the alias kept with Menu's deletion has no owner
        // left.
        recorder.Apply([&] { recorder.TakeOut(*scene.disc, scene.eject); },
                       CViewHint(CViewHint::Change::Removed, scene.eject));
        delete scene.eject;
        doc.OnEditUndo();
        // Undo destroys that alias instead of putting it back: 4.
        EXPECT_EQ(destroyed, 4);
        // Menu is back at index 1 of Main, after Play, without links.
        EXPECT_EQ(scene.main->GetWidget(scene.menu), 1);
        EXPECT_EQ(scene.menu->IsLinked(), 0);
        EXPECT_EQ(CLinkAudit::Mismatches(doc), none);
    }
}

// A group that leaves the page (deleted, ungrouped, or among several objects) comes back
// to its place in the page's frame list, before a group that stayed.
TEST_F(Undo, AGroupComesBackToItsPlaceAmongThePagesGroups) {
    for (const UndoCase& c : GroupCases()) {
        // Only ungrouping, deleting the group and deleting several objects take the group off the
        // page.
        if (c.type != 401 && c.type != 404 && c.type != 408)
            continue;
        SCOPED_TRACE("element type " + std::to_string(c.type));
        CDocVorn doc(app);
        Scene scene(doc, images);
        CDocumentEdit recorder(doc);
        // A second group after it, so the taken group must come back at index 0, in front of it.
        Group(*scene.main, NewFrame(), {scene.play, scene.menu});
        ASSERT_EQ(scene.main->GetWidgetFrame(0), scene.group);
        const std::string before = Describe(doc);
        c.record(scene, recorder);
        const std::string changed = Describe(doc);
        for (int round = 0; round < 2; ++round) {
            doc.OnEditUndo();
            EXPECT_EQ(Describe(doc), before);
            EXPECT_EQ(scene.main->GetWidgetFrame(0), scene.group);
            doc.OnEditRedo();
            EXPECT_EQ(Describe(doc), changed);
        }
    }
}

// ---- Who destroys the objects that elements hold ----

TEST_F(Undo, OverflowDestroysWhatTheOldestElementHolds) {
    CDocVorn doc(app);
    Scene scene(doc, images);
    CDocumentEdit recorder(doc);
    int destroyed = 0;
    auto* doomed = new CCountedButton(destroyed, "Doomed");
    scene.main->AddWidget(doomed);
    // Doomed's jump counts a link on Extra.
    doomed->AddAction(CModelBuilder::Jump(scene.tv, scene.extra));
    const int extraLinks = scene.extra->IsLinked();
    // The deletion stops that link counting; the element now holds Doomed.
    RecordDelete(recorder, scene.main, doomed);
    for (int i = 0; i < 49; ++i)
        RecordLabel(recorder, scene.play, std::to_string(i));
    EXPECT_EQ(destroyed, 0);

    // The fifty-first step drops the deletion, destroying Doomed exactly once.
    RecordLabel(recorder, scene.play, "one too many");
    EXPECT_EQ(destroyed, 1);
    // Its alias had stopped counting when the button was deleted.
    EXPECT_EQ(scene.extra->IsLinked(), extraLinks - 1);
    EXPECT_EQ(doc.GetUndoRedo().GetNrOfElements(CUndoRedo::UndoList), 50);
}

TEST_F(Undo, DroppedZOrderElementLeavesTheWidgets) {
    CDocVorn doc(app);
    Scene scene(doc, images);
    CDocumentEdit recorder(doc);
    int destroyed = 0;
    auto* watched = new CCountedButton(destroyed, "Watched");
    scene.main->AddWidget(watched);
    recorder.Record(
        500,
        [&](E& e) {
            e.SetFolderPage(scene.main);
            // Keeps a copy of the order, holding the same widgets as the page.
            e.SetWidgetOrder(scene.main->GetWidgetSet());
        },
        [&] { scene.main->SetFirstWidget(watched); });
    // Fifty more steps push the z-order element out.
    for (int i = 0; i < 50; ++i)
        RecordLabel(recorder, scene.play, std::to_string(i));
    // Dropping it leaves the widgets alone: Watched is neither destroyed nor changed and stays
    // first.
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(scene.main->GetWidget(0), watched);
    EXPECT_EQ(watched->GetLabel(), "Watched");
}

TEST_F(Undo, ClosingTheDocumentDestroysHeldObjectsOnce) {
    int destroyed = 0;
    {
        CDocVorn doc(app);
        Scene scene(doc, images);
        CDocumentEdit recorder(doc);
        // A deleted button, and a deleted page with a button, wait on the undo list.
        auto* deleted = new CCountedButton(destroyed, "Deleted");
        scene.main->AddWidget(deleted);
        RecordDelete(recorder, scene.main, deleted);
        auto* spare = new CFolderPage;
        spare->SetFolderType(CFolder::TypePage);
        scene.tv->AddFolder(spare);
        spare->AddWidget(new CCountedButton(destroyed, "On the spare page"));
        recorder.Record(
            202,
            [&](E& e) {
                e.SetFolderPage(spare);
                e.SetFolderDevice(scene.tv);
                // TV holds Main, Extra and the spare page, which is at index 2.
                e.SetFolderIndex(2);
            },
            [&] { recorder.TakeOut(*scene.tv, spare); });
        // An insertion undone: its button waits on the redo list.
        auto* inserted = new CCountedButton(destroyed, "Inserted");
        RecordInsert(recorder, scene.main, inserted);
        // The undone insert leaves Inserted off the page, waiting on the redo list.
        doc.OnEditUndo();
        ASSERT_TRUE(doc.CanRedo());
        EXPECT_EQ(destroyed, 0);
    }
    // Closing destroys each of the three once: the deleted button, the spare page's button and the
    // inserted one.
    EXPECT_EQ(destroyed, 3);
}

// Moving a button to another page records its removal and its insertion: after undo and
// redo steps the one button is held by elements of both lists, or held while it is back on
// a page. Closing destroys it exactly once.
TEST_F(Undo, AMovedButtonIsDestroyedOnceWhenTheDocumentCloses) {
    // Step sequences where true is undo, from none up to undo, undo, redo, redo; e.g. after two
    // undos the button is back on Extra and both elements wait on the redo list.
    const std::vector<std::vector<bool>> stepLists{
        {}, {true}, {true, true}, {true, true, false}, {true, true, false, false}};
    for (const std::vector<bool>& steps : stepLists) {
        SCOPED_TRACE(steps.size());
        int destroyed = 0;
        {
            CDocVorn doc(app);
            Scene scene(doc, images);
            CDocumentEdit recorder(doc);
            auto* moved = new CCountedButton(destroyed, "Moved");
            scene.extra->AddWidget(moved);
            // A deletion from Extra and an insertion into Main, both elements holding the same
            // button.
            RecordDelete(recorder, scene.extra, moved);
            RecordInsert(recorder, scene.main, moved);
            for (bool undo : steps) {
                if (undo)
                    doc.OnEditUndo();
                else
                    doc.OnEditRedo();
            }
        }
        // Whatever the steps, one destruction.
        EXPECT_EQ(destroyed, 1);
    }
}

// An undone insert followed by a new edit: nothing can bring the button back, so it goes
// with the discarded redo step; a button that is back in the tree stays.
TEST_F(Undo, DiscardedRedoStepsDestroyOnlyWhatNothingElseHolds) {
    CDocVorn doc(app);
    Scene scene(doc, images);
    CDocumentEdit recorder(doc);
    int destroyed = 0;
    auto* fresh = new CCountedButton(destroyed, "Fresh");
    RecordInsert(recorder, scene.main, fresh);
    doc.OnEditUndo();
    // The new edit drops the redo step; nothing else holds Fresh, so it is destroyed.
    RecordLabel(recorder, scene.play, "Start");
    EXPECT_FALSE(doc.CanRedo());
    EXPECT_EQ(destroyed, 1);

    int kept = 0;
    auto* back = new CCountedButton(kept, "Back");
    RecordInsert(recorder, scene.main, back);
    doc.OnEditUndo();
    doc.OnEditRedo(); // in the tree again; the redo list is empty
    RecordLabel(recorder, scene.play, "Stop");
    EXPECT_EQ(kept, 0);
    // Back stays on Main, at the end.
    EXPECT_EQ(scene.main->GetWidget(back), scene.main->GetNrOfWidgets() - 1);
}

// ---- Failures ----

struct FailureCase {
    // List the element is put on and applied from.
    int list;
    // Builds an element that cannot be applied to the scene.
    std::function<E*(Scene&)> make;
    // The trace line expected after an ERROR prefix.
    const char* line;
};

TEST_F(Undo, AFailingStepIsTracedAndDropped) {
    QTemporaryDir logDir;
    const std::string logPath = logDir.filePath("trace.log").toStdString();
    CTraceLog log;
    ASSERT_TRUE(log.Open(logPath));
    CNoFileDocumentIO loggedIO;
    // A context with the trace log, so failures are written to the file.
    CAppContext logged(prompt, &log, loggedIO);
    // Never on a page; the test owns it and checks that a failing element leaves its label alone.
    std::unique_ptr<CWidgetButton> stray(NewButton("Stray", {0, 0}));

    const std::vector<FailureCase> cases{
        {CUndoRedo::UndoList,
         [](Scene& s) {
             // An add with no button to take out.
             auto* e = new E;
             e->SetElementType(101);
             e->SetFolderPage(s.main);
             return e;
         },
         "CDocBase::OnEditUndo (Undo Button Add failed)"},
        {CUndoRedo::RedoList,
         [](Scene&) {
             // An RF change with no device.
             auto* e = new E;
             e->SetElementType(309);
             return e;
         },
         "CDocBase::OnEditRedo (Redo RF failed)"},
        {CUndoRedo::UndoList,
         [&stray](Scene& s) {
             auto* e = new E;
             e->SetElementType(103);
             e->SetWidgetButton(stray.get());
             e->SetFolderPage(s.main);
             // Main holds six widgets, so index 99 is far past them.
             e->SetWidgetIndex(99);
             return e;
         },
         "CDocBase::OnEditUndo (Undo Button Remove failed)"},
        {CUndoRedo::UndoList,
         [](Scene& s) {
             CWidgetSet order;
             order.CopyWidgets(s.main->GetWidgetSet());
             // The order lacks Main's first widget, so it cannot match the page.
             order.RemoveElement(0);
             auto* e = new E;
             e->SetElementType(500);
             e->SetFolderPage(s.main);
             e->SetWidgetOrder(order);
             // The local set lets go of the widgets with Detach before it is destroyed, so they
             // stay Main's.
             order.RemoveAllWidgets(RemoveMode::Detach);
             return e;
         },
         "CDocBase::OnEditUndo (Undo Z-Order failed)"},
        {CUndoRedo::RedoList,
         [](Scene&) {
             auto* e = new E;
             e->SetElementType(450);
             // A zoom of 8 the document refuses.
             e->SetZoomFactor(8.0f);
             return e;
         },
         "CDocBase::OnEditRedo (Redo Zoom failed)"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.line);
        CDocVorn doc(logged);
        Scene scene(doc, images);
        E* element = c.make(scene);
        element->SetDocBase(&doc);
        // The element goes straight on the list, with no change made.
        doc.GetUndoRedo().AddElement(element, c.list, true);
        const std::string before = Describe(doc);

        if (c.list == CUndoRedo::UndoList)
            doc.OnEditUndo();
        else
            doc.OnEditRedo();
        // The failing element is dropped, so both lists end empty.
        EXPECT_FALSE(doc.CanUndo());
        EXPECT_FALSE(doc.CanRedo());
        // The model is left as it was.
        EXPECT_EQ(Describe(doc), before);
        EXPECT_EQ(stray->GetLabel(), "Stray");
    }
    // Closed before reading, so everything written is in the file.
    log.Close();
    std::ifstream file(logPath);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    for (const FailureCase& c : cases)
        EXPECT_NE(text.find(std::string("ERROR: ") + c.line), std::string::npos) << c.line;
}

// ---- The lists themselves ----

TEST(UndoRedoLists, StartWithFiveStepsAndAnswerIndices) {
    CUndoRedo lists;
    // A null element is refused with -1.
    EXPECT_EQ(lists.AddElement(nullptr, CUndoRedo::UndoList), -1);
    auto* stray = new E;
    // List id 2 is refused too; the rejected element stays the test's to delete.
    EXPECT_EQ(lists.AddElement(stray, 2), -1);
    delete stray;
    for (int type = 1; type <= 6; ++type) {
        auto* e = new E;
        e->SetElementType(type);
        // A bare list keeps five steps: indices 0 to 4, then the sixth push drops the oldest and
        // lands at 4 again.
        EXPECT_EQ(lists.AddElement(e, CUndoRedo::UndoList), std::min(type - 1, 4));
    }
    std::vector<int> newestFirst;
    // GetElement pops newest first and hands the element to the caller, who deletes it.
    while (CUndoRedoElement* e = lists.GetElement(CUndoRedo::UndoList)) {
        newestFirst.push_back(e->GetElementType());
        delete e;
    }
    // Type 1 was dropped by the sixth push.
    EXPECT_EQ(newestFirst, (std::vector<int>{6, 5, 4, 3, 2}));
    EXPECT_EQ(lists.GetElement(CUndoRedo::RedoList), nullptr);
}
