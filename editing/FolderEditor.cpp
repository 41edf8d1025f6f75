/*
 * Carries out the configuration tree's device and page commands on one document. Each changing
 * command first checks its guard, which rests on CFolderRules, then goes through
 * CDocumentEdit::Record, either via RecordPlace or directly. The undo element gets the folder's
 * place or old flag value, computed before the change lambda runs, and that lambda also selects
 * the new or moved folder. Cut asks the link question, copies, then deletes with partOfCut set, so
 * the question comes only once. Paste works from the application's clipboard. Moving up, down and
 * by drag all end in Relocate, and CopyTo reuses Copy and Paste on an editor of the target
 * document.
 */
#include "FolderEditor.h"

#include "AppContext.h"
#include "Clipboard.h"
#include "DocVorn.h"
#include "DocumentEdit.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "FolderRules.h"
#include "LinkLossQuestion.h"
#include "PageLimits.h"
#include "PageRelocation.h"
#include "UndoRedoElement.h"

namespace {

using Element = CUndoRedoElement;

// A page on the remote's screen, with its widget limit.
void MakeScreenPage(CFolderPage& page) {
    page.SetPosition(CPoint{0, 0});
    page.SetDimension(CPageLimits::Screen());
    page.SetMaxNrOfWidgets(CPageLimits::MaxWidgetsPerPage);
}

// A page pasted or dropped into another kind of device becomes a page of that kind.
void FitPageType(CFolderPage& page, const CFolder& device) {
    // TypeHomePage2 counts as a home page and is kept under the Home device. For example, a
    // TypePage dropped on the Home device becomes TypeHomePage, and a TypeHomePage pasted into a
    // user device becomes TypePage.
    const int type = page.GetFolderType();
    const bool homePage = type == CFolder::TypeHomePage || type == CFolder::TypeHomePage2;
    if (device.GetFolderType() == CFolder::TypeHomeDevice && !homePage)
        page.SetFolderType(CFolder::TypeHomePage);
    else if (device.GetFolderType() != CFolder::TypeHomeDevice && homePage)
        page.SetFolderType(CFolder::TypePage);
}

// Hiding gives the name the hidden marker, showing takes it away.
template <typename Folder> void ToggleHiddenFlag(Folder& folder) {
    // hidden is the state after the toggle; the name is rewritten from it first, then the flag is
    // set.
    const bool hidden = !folder.IsHidden();
    folder.SetFolderName(hidden ? folder.SetHiddenFolderName() : folder.RemoveHiddenFolderName());
    folder.SetHidden(hidden);
}

} // namespace

void CFolderEditor::RecordPlace(int type, CFolderPage* page, CFolderDevice* device, int index,
                                const std::function<void()>& change) {
    // The element is filled only from the arguments, so callers must work out page, device and
    // index before the change moves the folder.
    CDocumentEdit(m_document)
        .Record(
            type,
            [&](Element& e) {
                e.SetFolderPage(page);
                e.SetFolderDevice(device);
                e.SetFolderIndex(index);
            },
            change);
}

void CFolderEditor::Select(CFolder* folder) const {
    // For a page, both the page and its device are passed; for a device, the page slot is null.
    m_document.GetApp().GetSelection().Set(CFolderRules::TreeKindOf(folder), &m_document,
                                           dynamic_cast<CFolderPage*>(folder), nullptr,
                                           CFolderRules::DeviceOf(folder));
}

CFolderDevice* CFolderEditor::InsertDevice() {
    auto* device = new CFolderDevice;
    device->SetFolderType(CFolder::TypeDevice);
    device->SetFolderName("New Device");
    // The geometry is derived with the document's zoom factor.
    device->SetDocument(&m_document);
    device->SetDimension(CPageLimits::Screen());
    // The current count is the index one past the last top-level folder, so the device goes at the
    // end.
    const int index = m_document.GetNrOfFolders();
    RecordPlace(301, nullptr, device, index, [&] {
        m_document.AddFolder(device);
        Select(device);
    });
    return device;
}

bool CFolderEditor::CanInsertPage(const CFolder* folder) {
    return CFolderRules::TakesPages(CFolderRules::DeviceOf(folder));
}

CFolderPage* CFolderEditor::InsertPage(CFolderDevice& device) {
    if (!CanInsertPage(&device))
        return nullptr;
    // The Home device gets home pages; every other device gets plain pages.
    const bool home = device.GetFolderType() == CFolder::TypeHomeDevice;
    auto* page = new CFolderPage;
    page->SetFolderType(home ? CFolder::TypeHomePage : CFolder::TypePage);
    page->SetFolderName(home ? "Home Page" : "New Page");
    page->SetDocument(&m_document);
    MakeScreenPage(*page);
    // The page is appended after the device's existing pages.
    const int index = device.GetNrOfFolders();
    RecordPlace(201, page, &device, index, [&] {
        device.AddFolder(page);
        Select(page);
    });
    return page;
}

bool CFolderEditor::CanDelete(const CFolder* folder) {
    return CFolderRules::IsEditable(folder);
}

bool CFolderEditor::Delete(CFolder* folder, bool partOfCut) {
    if (!CanDelete(folder))
        return false;
    // A cut has already asked ConfirmRemoval, so a delete that is part of a cut skips it.
    if (!partOfCut && !CDocumentEdit(m_document).ConfirmRemoval(folder))
        return false;
    // CanDelete admits only user devices and editable pages, so a folder that is not a page is a
    // device here.
    if (auto* page = dynamic_cast<CFolderPage*>(folder))
        return DeletePage(page);
    return DeleteDevice(static_cast<CFolderDevice*>(folder));
}

bool CFolderEditor::DeleteDevice(CFolderDevice* device) {
    CDocumentEdit edit(m_document);
    // The index is taken before TakeOutTopLevel, while the device still stands in the list.
    const int index = CFolderRules::IndexOf(device);
    RecordPlace(302, nullptr, device, index, [&] { edit.TakeOutTopLevel(device); });
    return true;
}

bool CFolderEditor::DeletePage(CFolderPage* page) {
    CDocumentEdit edit(m_document);
    CFolderDevice* device = CFolderRules::DeviceOf(page);
    const int index = CFolderRules::IndexOf(page);
    RecordPlace(202, page, device, index, [&] { edit.TakeOut(*device, page); });
    return true;
}

// The link question comes before the copy, and declining leaves the clipboard as it was.
bool CFolderEditor::Cut(CFolder* folder) {
    // ConfirmRemoval comes before Copy, so declining leaves the clipboard untouched; Delete then
    // runs with partOfCut true.
    if (!CanDelete(folder) || !CDocumentEdit(m_document).ConfirmRemoval(folder))
        return false;
    Copy(folder);
    return Delete(folder, true);
}

void CFolderEditor::Copy(CFolder* folder) {
    CClipboard* clipboard = m_document.GetApp().GetClipboard();
    // CanCopy is CanDelete, so the System and Home devices and their locked pages are never
    // copied.
    if (!clipboard || !CanCopy(folder))
        return;
    if (auto* page = dynamic_cast<CFolderPage*>(folder)) {
        clipboard->SetFolderPage(page);
        clipboard->SetClipboardType(CClipboard::Page);
    } else {
        clipboard->SetFolderDevice(static_cast<CFolderDevice*>(folder));
        clipboard->SetClipboardType(CClipboard::Device);
    }
}

bool CFolderEditor::CanPaste(const CFolder* selected) const {
    const CClipboard* clipboard = m_document.GetApp().GetClipboard();
    if (!clipboard)
        return false;
    // A copied device can be pasted with anything or nothing selected; a page needs a selection
    // whose device takes pages.
    switch (clipboard->GetClipboardType()) {
    case CClipboard::Device:
        return true;
    case CClipboard::Page:
        return CanInsertPage(selected);
    default:
        return false;
    }
}

CFolder* CFolderEditor::Paste(CFolder* selected) {
    // The link-loss question is asked only after CanPaste passes; declining records nothing and
    // answers null.
    if (!CanPaste(selected) ||
        !CLinkLossQuestion::Agrees(*m_document.GetApp().GetClipboard(), m_document))
        return nullptr;
    if (m_document.GetApp().GetClipboard()->GetClipboardType() == CClipboard::Device)
        return PasteDevice(selected);
    return PastePage(selected);
}

CFolder* CFolderEditor::PasteDevice(const CFolder* selected) {
    CClipboard* clipboard = m_document.GetApp().GetClipboard();
    CFolderDevice* device = clipboard->GetFolderDevice(&m_document);
    if (!device)
        return nullptr;
    const CFolderDevice* after = CFolderRules::DeviceOf(selected);
    // If the selected folder is a user device in this document at index 3, the paste goes to index
    // 4. A page of the Home device gives the Home device, which is not a user device, so the paste
    // goes to the end.
    const int index = CFolderRules::IsUserDevice(after) && after->GetDocument() == &m_document
                          ? CFolderRules::IndexOf(after) + 1
                          : m_document.GetNrOfFolders();
    RecordPlace(301, nullptr, device, index, [&] {
        // The standard keys first, then the copied keys' labels and actions onto them.
        m_document.InserFolderAt(index, device);
        clipboard->PasteHardkeys(device, &m_document);
        Select(device);
    });
    return device;
}

CFolder* CFolderEditor::PastePage(CFolder* selected) {
    CFolderDevice* device = CFolderRules::DeviceOf(selected);
    // CanPaste has already required that this device takes pages, so device is not null here.
    CFolderPage* page = m_document.GetApp().GetClipboard()->GetFolderPage(&m_document, device);
    if (!page)
        return nullptr;
    FitPageType(*page, *device);
    // With the page at index 1 selected, the paste goes to index 2; with the device itself
    // selected, it goes after the device's last page.
    const int index = dynamic_cast<CFolderPage*>(selected) ? CFolderRules::IndexOf(selected) + 1
                                                           : device->GetNrOfFolders();
    RecordPlace(201, page, device, index, [&] {
        device->InserFolderAt(index, page, true);
        Select(page);
    });
    return page;
}

bool CFolderEditor::CanMoveUp(const CFolder* folder) {
    return CFolderRules::CanSwap(folder, -1);
}

bool CFolderEditor::CanMoveDown(const CFolder* folder) {
    return CFolderRules::CanSwap(folder, +1);
}

bool CFolderEditor::MoveUp(CFolder* folder) {
    return CanMoveUp(folder) && SwapWithNeighbour(folder, -1);
}

bool CFolderEditor::MoveDown(CFolder* folder) {
    return CanMoveDown(folder) && SwapWithNeighbour(folder, +1);
}

// The folder is taken out and put in again one place further; the element keeps where it
// was, on the same device.
bool CFolderEditor::SwapWithNeighbour(CFolder* folder, int step) {
    // The target index is the neighbour's, on the same device, so Relocate swaps the two by taking
    // the folder out and reinserting it.
    return Relocate(step < 0 ? 551 : 552, folder, CFolderRules::DeviceOf(folder),
                    CFolderRules::IndexOf(folder) + step);
}

// Takes the folder out and puts it in at the index (of the target device, for a page). The
// element keeps where the folder was, so that undo puts it back there.
bool CFolderEditor::Relocate(int type, CFolder* folder, CFolderDevice* target, int index) {
    auto* page = dynamic_cast<CFolderPage*>(folder);
    CFolderDevice* device = CFolderRules::DeviceOf(folder);
    const int from = CFolderRules::IndexOf(folder);
    // Refused when the folder stands nowhere or there is no target. A device, or a page staying on
    // its own device, moved to its own index is also refused, but a page moved to another device
    // at the same index is a real move.
    if (from < 0 || !target || ((!page || target == device) && index == from))
        return false;
    RecordPlace(type, page, device, from, [&] {
        if (page) {
            // The folder is removed before it is inserted, so index refers to the list without it.
            // Retarget then runs with both the old and the new device.
            device->RemoveFolder(from);
            target->InserFolderAt(index, page, true);
            CPageRelocation::Retarget(m_document, *page, device, target);
        } else {
            m_document.RemoveFolder(from, RemoveMode::Detach);
            m_document.InserFolderAt(index, folder, true);
        }
        Select(folder);
    });
    return true;
}

bool CFolderEditor::ToggleHidden(CFolder* folder) {
    if (!CanToggleHidden(folder))
        return false;
    CDocumentEdit edit(m_document);
    // The element stores the hidden state from before the toggle, with type 204 for pages and 306
    // for devices.
    if (auto* page = dynamic_cast<CFolderPage*>(folder)) {
        edit.Record(
            204,
            [&](Element& e) {
                e.SetFolderPage(page);
                e.SetFolderPageShowHide(page->IsHidden());
            },
            [&] { ToggleHiddenFlag(*page); });
    } else {
        auto* device = static_cast<CFolderDevice*>(folder);
        edit.Record(
            306,
            [&](Element& e) {
                e.SetFolderDevice(device);
                e.SetFolderDeviceShowHide(device->IsHidden());
            },
            [&] { ToggleHiddenFlag(*device); });
    }
    return true;
}

bool CFolderEditor::CanToggleTemplate(const CFolder* folder) const {
    return m_document.GetApp().IsAdvancedMode() && CFolderRules::IsUserDevice(folder);
}

bool CFolderEditor::ToggleTemplate(CFolderDevice* device) {
    if (!CanToggleTemplate(device))
        return false;
    CDocumentEdit(m_document)
        .Record(
            307,
            [&](Element& e) {
                e.SetFolderDevice(device);
                // The element holds the template flag from before the toggle.
                e.SetDeviceTemplate(device->IsDeviceTemplate());
            },
            [&] { device->SetDeviceTemplate(!device->IsDeviceTemplate()); });
    return true;
}

void CFolderEditor::ToggleProtected() {
    // There is no guard: protection is a flag of the whole document and is recorded like the other
    // toggles.
    CDocumentEdit(m_document)
        .Record(
            308, [&](Element& e) { e.SetConfigurationProtected(m_document.IsProtected()); },
            [&] { m_document.SetProtected(!m_document.IsProtected()); });
}

bool CFolderEditor::CanDrop(const CFolder* dragged, const CFolder* target, bool sameDocument) {
    return CFolderRules::CanDrop(dragged, target, sameDocument);
}

bool CFolderEditor::MoveTo(CFolder* dragged, CFolder* target) {
    // The dragged folder, and the target if there is one, must belong to this document; drops from
    // elsewhere go through CopyTo.
    const bool inDocument = dragged && dragged->GetDocument() == &m_document &&
                            (!target || target->GetDocument() == &m_document);
    if (!inDocument || !CanDrop(dragged, target, true))
        return false;
    if (dynamic_cast<CFolderPage*>(dragged)) {
        CFolderDevice* device = CFolderRules::DeviceOf(target);
        const bool onPage = dynamic_cast<CFolderPage*>(target) != nullptr;
        // Dropping on its own device shortens the list by the dragged page. With 4 pages and page
        // 0 dropped on its device, end is 3, the last place after removal; on another device with
        // 4 pages, end is 4.
        const int end = device->GetNrOfFolders() - (device == dragged->GetParentFolder() ? 1 : 0);
        return Relocate(553, dragged, device, onPage ? CFolderRules::IndexOf(target) : end);
    }
    // The device takes the index of the target's device. With no target, it takes the last index:
    // with 5 top-level folders, index 4, which is the end once the dragged device is out.
    const int index = target ? CFolderRules::IndexOf(CFolderRules::DeviceOf(target))
                             : m_document.GetNrOfFolders() - 1;
    return Relocate(554, dragged, CFolderRules::DeviceOf(dragged), index);
}

CFolder* CFolderEditor::CopyTo(CFolder* dragged, CDocVorn& targetDocument, CFolder* target) {
    // sameDocument is true only when the dragged folder already belongs to the target document.
    if (!CanDrop(dragged, target, dragged && dragged->GetDocument() == &targetDocument))
        return nullptr;
    // This editor works on the target document, so Paste uses that document's clipboard and asks
    // its link question there.
    CFolderEditor editor(targetDocument);
    editor.Copy(dragged);
    CFolder* copy = editor.Paste(target);
    // A drop leaves nothing behind for a later paste.
    if (CClipboard* clipboard = targetDocument.GetApp().GetClipboard())
        clipboard->SetClipboardType(CClipboard::Empty);
    return copy;
}
