/*
 * The document of the remote model. Its constructor fills the colour, palette, font and GID
 * tables. Its methods build the system device and Home device of a new configuration, insert,
 * find, remove and group the system items on the system page, merge a loaded configuration in, and
 * forward the file commands to CDocFileCommands. System items are copied from the application's
 * template document through a clipboard local to the call, and recorded edits go through
 * CDocumentEdit so that undo and the views follow. ForgetReferencesTo clears the remembered last
 * jump folder and last link when their objects leave the tree.
 */
#include "DocVorn.h"

#include "AppContext.h"
#include "CarriedLinks.h"
#include "CeBitmap.h"
#include "Clipboard.h"
#include "DocFileCommands.h"
#include "DocumentEdit.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "PageLimits.h"
#include "TreeLineage.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

#include <algorithm>
#include <map>

namespace {

// The remote's 16 grey levels, black first.
constexpr int NrOfGreys = 16;

// The GIDs the remote knows, in the order of the table.
const std::pair<const char*, std::int32_t> KnownGIDs[] = {
    {"Browse Backward", 0x409},
    {"Browse Forward", 0x410},
    {"Device Left", 0x416},
    {"Device Right", 0x415},
    {"Page Up", 0x403},
    {"Page Down", 0x404},
    {"Device Overview", 0x418},
    {"Page Overview", 0x419},
    {"Backlight", 0x405},
    {"Home", 0x401},
    {"Navigate Screen", 0x417},
    {"Mode Menu", 0x400},
    {"Setup Page", 0x502},
    {"Battery Low Indication", 0x883},
    {"Jump Information Page", 0x510},
    {"No IR", 0x6286},
};

// GroupActivityIcons uses these GIDs to find the set-up page button and the action-play status
// field.
constexpr std::int32_t SetupPageGID = 0x502;
constexpr std::int32_t ActionPlayGID = 0x107;

// The type by which a system item is known: a button's button type, a panel's panel type,
// a status field's status field type; -1 for anything else.
int KindType(const CWidget* widget) {
    // Each cast of a null widget fails, so a null widget also gives -1.
    if (auto* button = dynamic_cast<const CWidgetButton*>(widget))
        return button->GetButtonType();
    if (auto* panel = dynamic_cast<const CWidgetPanel*>(widget))
        return panel->GetPanelType();
    if (auto* field = dynamic_cast<const CWidgetStatusField*>(widget))
        return field->GetStatusFieldType();
    return -1;
}

// Gives a folder moved in from another document this document, with every widget, frame,
// hard key and action below it, and rewrites the widgets' bitmap indices through the map
// from the other pool's indices to this one's.
void AdoptFolder(CFolder* folder, CDocVorn* document, const std::map<int, int>& newIndex) {
    // Indices missing from the map become -1, the value the loops below treat as having no bitmap.
    auto mapped = [&newIndex](int index) {
        auto found = newIndex.find(index);
        return found == newIndex.end() ? -1 : found->second;
    };
    folder->SetDocument(document);
    for (int k = 0; k < folder->GetNrOfHardkeys(); ++k)
        folder->GetHardkey(k)->SetDocument(document);
    CCarriedLinks::ForEachActionList(folder, [document](CActionSet& actions) {
        for (int a = 0; a < actions.GetNrOfActions(); ++a) {
            if (CAction* action = actions.GetAction(a))
                action->SetDocument(document);
        }
    });
    if (auto* page = dynamic_cast<CFolderPage*>(folder)) {
        for (int w = 0; w < page->GetNrOfWidgets(); ++w) {
            CWidget* widget = page->GetWidget(w);
            widget->SetDocument(document);
            // Every state up to the status field's state count is visited, whatever the widget's
            // type. A state holding -1 has no bitmap and is left as it is.
            for (int state = 0; state < CWidgetStatusField::NrOfStates; ++state) {
                if (widget->GetBitmap(state) != -1)
                    widget->SetBitmap(state, mapped(widget->GetBitmap(state)),
                                      widget->GetDimension());
            }
            if (auto* panel = dynamic_cast<CWidgetPanel*>(widget);
                panel && panel->GetBitmap() != -1)
                panel->SetBitmap(mapped(panel->GetBitmap()), panel->GetDimension());
            widget->ReapplyGeometry();
        }
        for (int f = 0; f < page->GetNrOfWidgetFrames(); ++f)
            page->GetWidgetFrame(f)->SetDocument(document);
    }
    // Sub-folders are adopted recursively with the same index map.
    for (int f = 0; f < folder->GetNrOfFolders(); ++f)
        AdoptFolder(folder->GetFolder(f), document, newIndex);
}

// Returns null when there is no document, no folder at the system device index, or when the folder
// at the system page index is not a page.
CFolderPage* SystemPageOf(const CModelDocument* document) {
    CFolder* system = document ? document->GetFolder(CDocVorn::SystemDeviceIndex) : nullptr;
    return system ? dynamic_cast<CFolderPage*>(system->GetFolder(CDocVorn::SystemPageIndex))
                  : nullptr;
}

} // namespace

// Colours come before the palette, because the palette is built from the colour table.
CDocVorn::CDocVorn(CAppContext& app, QObject* parent) : CDocBase(app, parent) {
    InitializeColors();
    InitializePalette();
    InitializeFonts();
    InitializeGIDs();
}

CDocVorn::~CDocVorn() = default;

void CDocVorn::InitializeColors() {
    RemoveAllColors();
    for (int level = 0; level < NrOfGreys; ++level) {
        // Levels step by 0x11: level 0 is black (0,0,0), level 8 is 0x88 in each channel and level
        // 15 is 0xFF in each channel.
        const auto grey = static_cast<std::uint8_t>(level * 0x11);
        AddColor(MakeColor(grey, grey, grey));
    }
}

void CDocVorn::InitializePalette() {
    Palette().clear();
    for (int i = 0; i < GetNrOfColors(); ++i) {
        const ColorRef color = GetColor(i);
        // Palette entries keep the colour table's order, so palette index n holds colour n.
        Palette().push_back(qRgb(RedOf(color), GreenOf(color), BlueOf(color)));
    }
}

void CDocVorn::InitializeFonts() {
    RemoveAllFonts();
    // Index 0 holds size 0, the same value GetFontSize answers out of range.
    for (std::int32_t size : {0, 8, 10, 12, 14, 16})
        AddFont(size);
}

void CDocVorn::InitializeGIDs() {
    RemoveAllGIDs();
    // Entries keep the order of the known list.
    for (const auto& [name, gid] : KnownGIDs)
        AddGID(CGID(gid, name));
}

bool CDocVorn::SetViewPointers() {
    return true;
}

bool CDocVorn::OnNewDocument() {
    Trace("CDocVorn::OnNewDocument");
    // The base names the document first; a failure there stops before any setting changes.
    if (!CDocBase::OnNewDocument() || !SetViewPointers())
        return false;
    CSysPropsQM140& properties = GetSystemProperties();
    CCFSettings settings = properties.GetCCFSettings();
    // The timeouts are set on a copy of the settings, which is then written back as a whole.
    settings.SetBackLightTimeOut(4);
    settings.SetLCDTimeOut(10);
    properties.SetCCFSettings(settings);

    CAppContext& app = GetApp();
    // Only a requested new configuration gets the system device and the Home device. The set-up
    // flag is raised during the copy; InsertFromTemplate and RemoveSystemItem check it to skip
    // selection and confirmation.
    if (app.IsNewConfigurationRequested()) {
        app.SetSystemSetUp(true);
        CopySystemDeviceFromTemplate();
        app.SetSystemSetUp(false);
        AddNewHomeDevice();
        // Untouched, a new configuration holds nothing the user made: it is not modified.
        app.RequestNewConfiguration(false);
    }
    // The document type comes from the model record matching the application's document name.
    // Without a match, the type stays as it was.
    if (const CProductRecord* record = app.GetDocTypeTable().FindByModelName(app.GetDocumentName()))
        SetDocType(record->docType);
    return true;
}

// System objects come from the template through a clipboard of their own: what the user
// copied stays on the application's clipboard.
bool CDocVorn::CopySystemDeviceFromTemplate() {
    CDocVorn* templateDocument = GetApp().GetTemplateDocument();
    auto* system =
        templateDocument
            ? dynamic_cast<CFolderDevice*>(templateDocument->GetFolder(SystemDeviceIndex))
            : nullptr;
    // Without a template document, or without a device at its system index, nothing is added.
    if (!system)
        return false;
    CClipboard clipboard;
    clipboard.SetFolderDevice(system);
    CFolderDevice* copy = clipboard.GetFolderDevice(this);
    if (!copy)
        return false;
    // Hard keys are copied in a separate step, after the copied device is in the tree.
    AddFolder(copy);
    clipboard.CopyHardkeys(system);
    clipboard.PasteHardkeys(copy, this);
    return true;
}

void CDocVorn::AddNewHomeDevice() {
    // The Home device takes the screen's dimension and is appended after the folders already
    // present.
    auto* home = new CFolderDevice;
    home->SetFolderType(CFolder::TypeHomeDevice);
    home->SetFolderName("Home");
    home->SetDocument(this);
    home->SetDimension(CPageLimits::Screen());
    AddFolder(home);
}

CFolderPage* CDocVorn::GetSystemPage() const {
    return SystemPageOf(this);
}

bool CDocVorn::InsertSystemItems(int statusFieldType, bool bInteractive) {
    Trace("CDocVorn::InsertSystemItems");
    return InsertFromTemplate(CWidget::TypeStatusField, statusFieldType, bInteractive);
}

bool CDocVorn::InsertSystemButtons(int buttonType, bool bInteractive) {
    Trace("CDocVorn::InsertSystemButtons");
    return InsertFromTemplate(CWidget::TypeButton, buttonType, bInteractive);
}

bool CDocVorn::InsertSystemNavigation(int kindType, bool bInteractive) {
    Trace("CDocVorn::InsertSystemNavigation");
    // Both inserts are attempted, since each is evaluated before the results are combined. The
    // result is true when either one added a widget.
    const bool panel = InsertFromTemplate(CWidget::TypePanel, kindType, bInteractive);
    const bool field = InsertFromTemplate(CWidget::TypeStatusField, kindType, bInteractive);
    return panel || field;
}

// Copies the first template widget of the widget type and kind type onto the system page,
// through a clipboard of its own (see CopySystemDeviceFromTemplate).
bool CDocVorn::InsertFromTemplate(int widgetType, int kindType, bool bInteractive) {
    CFolderPage* page = GetSystemPage();
    CDocVorn* templateDocument = GetApp().GetTemplateDocument();
    CFolderPage* source = SystemPageOf(templateDocument);
    // A missing page, a missing template page, or a page already holding its maximum number of
    // widgets refuses the insert before any search.
    if (!page || !source || page->GetNrOfWidgets() >= page->GetMaxNrOfWidgets())
        return false;
    CWidget* original = nullptr;
    // The first template widget in page order that matches both the widget type and the kind type
    // is the one copied.
    for (int i = 0; i < source->GetNrOfWidgets() && !original; ++i) {
        CWidget* widget = source->GetWidget(i);
        if (widget && widget->GetWidgetType() == widgetType && KindType(widget) == kindType)
            original = widget;
    }
    if (!original)
        return false;
    CWidget* copy = nullptr;
    auto* device = dynamic_cast<CFolderDevice*>(GetFolder(SystemDeviceIndex));
    CClipboard clipboard;
    // A button's copy is also given the system device; panels and status fields need only the
    // document.
    if (auto* button = dynamic_cast<CWidgetButton*>(original)) {
        clipboard.SetWidgetButton(button);
        copy = clipboard.GetWidgetButton(this, device);
    } else if (auto* panel = dynamic_cast<CWidgetPanel*>(original)) {
        clipboard.SetWidgetPanel(panel);
        copy = clipboard.GetWidgetPanel(this);
    } else if (auto* field = dynamic_cast<CWidgetStatusField*>(original)) {
        clipboard.SetWidgetStatusField(field);
        copy = clipboard.GetWidgetStatusField(this);
    }
    if (!copy)
        return false;
    // Adding the widget and applying its geometry happen inside one recorded edit, so one undo
    // step takes the widget back out, and the views receive Added.
    CDocumentEdit(*this).Apply(
        [&] {
            page->AddWidget(copy);
            copy->ReapplyGeometry();
        },
        CViewHint(CViewHint::Change::Added, copy));
    // Selection happens only for an interactive insert outside system set-up.
    if (bInteractive && !GetApp().IsSystemSetUp())
        SelectInsertedItem(copy);
    return true;
}

void CDocVorn::SelectInsertedItem(CWidget* widget) {
    CFolderPage* page = GetSystemPage();
    // Every other widget on the page is deselected first, so the new widget is the only selection.
    page->ResetAllWidgetsToUnSelectedState();
    widget->SetGrouped(CWidget::GroupSingle);
    widget->SetSelection(true);
    // The selection kind follows the widget type; anything but a button or a panel counts as a
    // status field.
    int kind = CCeSelection::StatusField;
    if (widget->GetWidgetType() == CWidget::TypeButton)
        kind = CCeSelection::Button;
    else if (widget->GetWidgetType() == CWidget::TypePanel)
        kind = CCeSelection::Panel;
    GetApp().GetSelection().Set(kind, this, page, widget);
    emit PropertiesTabRequested(TabNone);
}

bool CDocVorn::IsSystemItemPresent(int kindType) const {
    return FindSystemItem(kindType) != nullptr;
}

// Returns the first match in page order. A kind type of -1 matches the first widget that is not a
// button, panel or status field.
CWidget* CDocVorn::FindSystemItem(int kindType) const {
    const CFolderPage* page = GetSystemPage();
    for (int i = 0; page && i < page->GetNrOfWidgets(); ++i) {
        if (KindType(page->GetWidget(i)) == kindType)
            return page->GetWidget(i);
    }
    return nullptr;
}

bool CDocVorn::RemoveSystemItem(int kindType, bool bInteractive) {
    Trace("CDocVorn::RemoveSystemItem");
    CFolderPage* page = GetSystemPage();
    CWidget* widget = FindSystemItem(kindType);
    if (!widget)
        return false;
    // The page is shown and selected before the question is asked, so a declined removal still
    // leaves the system page shown and selected.
    emit ShowPageRequested(page);
    GetApp().GetSelection().Set(CCeSelection::SystemPage, this, page);
    CDocumentEdit edit(*this);
    if (bInteractive && !GetApp().IsSystemSetUp() && !edit.ConfirmRemoval(widget))
        return false;
    edit.Apply(
        [&] {
            // The widget leaves its group before it is taken out, and both steps share one
            // recorded edit and one view hint.
            ReleaseFromGroup(*page, widget);
            edit.TakeOut(*page, widget);
        },
        CViewHint(CViewHint::Change::Removed, widget));
    // Destroyed only once the views have let go of it.
    delete widget;
    return true;
}

// The widget leaves its group (the activity icons); the others stay grouped, consecutive in
// the stacking order, and the frame goes when it has no member left.
void CDocVorn::ReleaseFromGroup(CFolderPage& page, CWidget* widget) {
    // FindIndex gives the frame holding the widget; a widget in no frame needs nothing more.
    CWidgetFrame* frame = page.FindIndex(widget);
    if (!frame)
        return;
    std::vector<CWidget*> others;
    for (int m = 0; m < frame->GetNrOfWidgets(); ++m) {
        if (CWidget* member = frame->GetWidget(m); member && member != widget)
            others.push_back(member);
    }
    // The frame is emptied and refilled with the remaining members in their former order, and its
    // bounds are then recalculated from them.
    frame->RemoveAllWidgets(RemoveMode::Detach);
    widget->SetGrouped(CWidget::GroupFree);
    for (CWidget* member : others)
        frame->AddWidget(member);
    frame->RecalculateFrameCoord();
    if (!others.empty())
        return;
    // An empty frame's outside references are cleared before it is removed from the page's frame
    // list.
    ForgetReferencesTo(frame);
    for (int f = 0; f < page.GetNrOfWidgetFrames(); ++f) {
        if (page.GetWidgetFrame(f) == frame) {
            page.RemoveWidgetFrame(f);
            return;
        }
    }
}

bool CDocVorn::GroupActivityIcons() {
    Trace("CDocVorn::GroupActivityIcons");
    CFolderPage* page = GetSystemPage();
    if (!page)
        return false;
    // The slots hold the set-up page button, the system set-up panel and the action-play status
    // field. Each slot keeps the first widget found for it in page order.
    CWidget* members[3] = {nullptr, nullptr, nullptr};
    for (int i = 0; i < page->GetNrOfWidgets(); ++i) {
        CWidget* widget = page->GetWidget(i);
        if (!members[0] && dynamic_cast<CWidgetButton*>(widget) && widget->GetGID() == SetupPageGID)
            members[0] = widget;
        else if (!members[1] && dynamic_cast<CWidgetPanel*>(widget) &&
                 KindType(widget) == CWidgetPanel::SystemSetUp)
            members[1] = widget;
        else if (!members[2] && dynamic_cast<CWidgetStatusField*>(widget) &&
                 widget->GetGID() == ActionPlayGID)
            members[2] = widget;
    }
    auto* frame = new CWidgetFrame;
    frame->SetWidgetType(CWidget::TypeFrame);
    for (CWidget* member : members) {
        // Missing members and widgets already in a frame are left out. The group marks are set
        // here, before the recorded edit.
        if (!member || page->FindIndex(member))
            continue;
        member->SetGrouped(CWidget::GroupMember);
        frame->AddWidget(member);
    }
    // A frame with no members was never added anywhere, so it is deleted here.
    if (frame->GetNrOfWidgets() == 0) {
        delete frame;
        return false;
    }
    CDocumentEdit(*this).Apply(
        [&] {
            // The members stand together in the stacking order, right after the first one.
            CWidget* first = frame->GetWidget(0);
            // Each later member moves to just after the ones before it. With the first member at
            // index 2 and the second at 7, the second is removed and inserted at 3.
            for (int m = 1; m < frame->GetNrOfWidgets(); ++m) {
                CWidget* member = frame->GetWidget(m);
                page->RemoveElement(page->GetWidget(member));
                page->InsertElement(page->GetWidget(first) + m, member);
            }
            frame->RecalculateFrameCoord();
            page->AddWidgetFrame(frame);
        },
        CViewHint(CViewHint::Change::Restacked, page));
    return true;
}

void CDocVorn::LabelSystemPage() {
    CFolderPage* page = GetSystemPage();
    // Only a folder of the system page type is labelled.
    if (!page || page->GetFolderType() != CFolder::TypeSystemPage)
        return;
    for (int i = 0; i < page->GetNrOfWidgets(); ++i) {
        CWidget* widget = page->GetWidget(i);
        if (auto* field = dynamic_cast<CWidgetStatusField*>(widget)) {
            // Time, date and page number fields get sample texts; other field types keep their
            // labels.
            switch (field->GetStatusFieldType()) {
            case CWidgetStatusField::Time:
                field->SetLabel("12:00pm");
                break;
            case CWidgetStatusField::Date:
                field->SetLabel("Sat Jan 01");
                break;
            case CWidgetStatusField::PageNumber:
                field->SetLabel("1/1");
                break;
            default:
                break;
            }
        } else if (auto* panel = dynamic_cast<CWidgetPanel*>(widget)) {
            // A panel of exactly 39 by 29 is marked as the system set-up panel.
            if (panel->GetDimension() == CDimension(39, 29))
                panel->SetPanelType(CWidgetPanel::SystemSetUp);
        }
    }
}

void CDocVorn::PropagateChannelId(int channel) {
    // Folder 0 is skipped. Every device folder from index 1 on gets the channel, written back
    // through a copy of its extended data.
    for (int i = 1; i < GetNrOfFolders(); ++i) {
        if (auto* device = dynamic_cast<CFolderDevice*>(GetFolder(i))) {
            CExtendedData data = device->GetExtendedData();
            data.SetChannelId(CChannelID(channel));
            device->SetExtendedData(data);
        }
    }
}

int CDocVorn::PropagateChannelId() const {
    // Returns the channel of the first device from folder 1 on whose channel is not -1, or -1 when
    // no device has one.
    for (int i = 1; i < GetNrOfFolders(); ++i) {
        if (auto* device = dynamic_cast<CFolderDevice*>(GetFolder(i))) {
            const int channel = device->GetExtendedData().GetChannelId().GetChannelID();
            if (channel != -1)
                return channel;
        }
    }
    return -1;
}

// A null folder gives -1; a folder not in the list gives the folder count, one past the last
// index.
int CDocVorn::GetFolderIndex(const CFolder* folder) const {
    if (!folder)
        return -1;
    for (int i = 0; i < GetNrOfFolders(); ++i) {
        if (GetFolder(i) == folder)
            return i;
    }
    return GetNrOfFolders();
}

void CDocVorn::MergeLoadedDocument(CDocVorn& other) {
    Trace("CDocVorn::MergeLoadedDocument");
    // Its System device goes; aliases of the merged devices that point into it go first, so
    // none is left pointing at a destroyed object.
    if (auto* system = dynamic_cast<CFolderDevice*>(other.GetFolder(SystemDeviceIndex))) {
        system->ClearLinks();
        other.ForgetReferencesTo(system);
    }
    other.RemoveFolder(SystemDeviceIndex);
    // Bitmaps first: every moved widget's indices are rewritten through the map.
    std::map<int, int> newIndex;
    // Each bitmap of the other pool is stored here, and its old index is mapped to the new one.
    for (int i = 0; i < other.GetNrOfBitmaps(); ++i) {
        if (const CCeBitmap* bitmap = other.GetBitmap(i)) {
            // SetBitmap gives the bitmap's index in this pool. The loop below adds GetRef()-1
            // references, so a bitmap with three users gains two, and a negative index gains none.
            const int index = SetBitmap(bitmap);
            newIndex[i] = index;
            // The merged configuration's users of the picture count here too.
            for (int user = 1; user < bitmap->GetRef() && index >= 0; ++user)
                GetBitmap(index)->IncreaseRef();
        }
    }
    // Folder 0 is taken repeatedly until the other document is empty. Detach takes the folder out
    // without destroying it, because it is adopted below.
    while (other.GetNrOfFolders() > 0) {
        CFolder* folder = other.GetFolder(0);
        other.RemoveFolder(0, RemoveMode::Detach);
        // The merged Home device is an ordinary device here.
        if (folder->GetFolderType() == CFolder::TypeHomeDevice) {
            folder->SetFolderType(CFolder::TypeDevice);
            // Its pages become ordinary pages too.
            for (int p = 0; p < folder->GetNrOfFolders(); ++p)
                folder->GetFolder(p)->SetFolderType(CFolder::TypePage);
        }
        AdoptFolder(folder, this, newIndex);
        AddFolder(folder, true);
    }
    // A merge is not an undo step, so the modified mark is set directly and the views redraw
    // everything.
    SetModified(true);
    UpdateAllViews(CViewHint(CViewHint::Change::Everything));
}

void CDocVorn::ForgetReferencesTo(const CModelObject* leaving) {
    // The base clears its own references first.
    CDocBase::ForgetReferencesTo(leaving);
    if (CTreeLineage::IsWithin(m_pLastJumpFolder, leaving))
        m_pLastJumpFolder = nullptr;
    const LinkTarget& link = m_lastLink;
    // The whole remembered link is dropped when any of its device, page or button lies in the
    // leaving subtree.
    if (CTreeLineage::IsWithin(link.device, leaving) ||
        CTreeLineage::IsWithin(link.page, leaving) || CTreeLineage::IsWithin(link.button, leaving))
        m_lastLink = LinkTarget();
}

bool CDocVorn::IsSystemItemCommandEnabled() const {
    const CAppContext& app = GetApp();
    // System item commands are available only in advanced mode.
    if (!app.IsAdvancedMode())
        return false;
    const CCeSelection& selection = app.GetSelection();
    const int kind = selection.GetKind();
    if (kind == CCeSelection::SystemPage || kind == CCeSelection::TreeSystemPage)
        return true;
    // Selections on a page enable the commands only when that page is of the system page type.
    static constexpr int pageKinds[] = {CCeSelection::Button,      CCeSelection::Panel,
                                        CCeSelection::StatusField, CCeSelection::Caption,
                                        CCeSelection::Group,       CCeSelection::Several};
    const bool onPage =
        std::find(std::begin(pageKinds), std::end(pageKinds), kind) != std::end(pageKinds);
    const CFolderPage* page = selection.GetPage();
    return onPage && page && page->GetFolderType() == CFolder::TypeSystemPage;
}

// Each forwarder builds a new CDocFileCommands, which holds only a reference to this document, so
// no state carries over between commands.
bool CDocVorn::OnFileSave() {
    return CDocFileCommands(*this).OnFileSave();
}

bool CDocVorn::OnFileSaveas() {
    return CDocFileCommands(*this).OnFileSaveas();
}

bool CDocVorn::SaveFile(bool bSaveAs) {
    return CDocFileCommands(*this).SaveFile(bSaveAs);
}

bool CDocVorn::CreateRecoveryFile(const std::string& folder) {
    return CDocFileCommands(*this).CreateRecoveryFile(folder);
}

bool CDocVorn::OnFileMerge() {
    return CDocFileCommands(*this).OnFileMerge();
}
