/*
 * Implements the edit path declared beside it. Record wraps a change in a new undo element, keeps
 * the clean state for zoom types, and makes that element the recording one while the change runs.
 * Take-outs inside that change then note removed aliases and frame places into it through Holder
 * and Keeper; an element given to the constructor takes priority over it. Apply edits without
 * history, and the ConfirmRemoval overloads ask the link question once, before anything is
 * recorded.
 */
#include "DocumentEdit.h"

#include "CarriedLinks.h"
#include "DocBase.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "UndoApplier.h"
#include "UndoLinkGuard.h"
#include "UndoRedo.h"
#include "UndoRedoElement.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"

namespace {

// The buttons a widget stands for: itself, or a group's members.
std::vector<CWidgetButton*> ButtonsOf(CWidget* widget) {
    // Only direct members of a frame are looked at. A widget that is neither a button nor a frame
    // gives an empty list.
    std::vector<CWidgetButton*> buttons;
    if (auto* button = dynamic_cast<CWidgetButton*>(widget)) {
        buttons.push_back(button);
    } else if (auto* frame = dynamic_cast<CWidgetFrame*>(widget)) {
        for (int m = 0; m < frame->GetNrOfWidgets(); ++m) {
            if (auto* member = dynamic_cast<CWidgetButton*>(frame->GetWidget(m)))
                buttons.push_back(member);
        }
    }
    return buttons;
}

} // namespace

CUndoRedoElement* CDocumentEdit::Record(int type, const Fill& fill, const Change& change) {
    auto* element = new CUndoRedoElement;
    element->SetElementType(type);
    fill(*element);
    element->SetDocBase(&m_document);
    CUndoRedo& history = m_document.GetUndoRedo();
    // An edit that leaves what the file keeps (zooming) takes a clean state along with it.
    const bool keepsClean = history.IsClean() && !CUndoApplier::Marks(type);
    history.AddElement(element, CUndoRedo::UndoList, false);
    if (keepsClean)
        history.SetClean();
    // The outer recording is saved and restored, so a Record nested inside another change notes
    // its take-outs into its own element and then hands recording back.
    CUndoRedoElement* const outer = history.GetRecording();
    history.SetRecording(element);
    change();
    history.SetRecording(outer);
    m_document.UpdateModified();
    // The change an element records is the one applying its opposite would make.
    m_document.UpdateAllViews(CUndoApplier::HintOf(CUndoApplier::OppositeType(type), *element));
    emit m_document.CommandStatesChanged();
    return element;
}

void CDocumentEdit::Apply(const Change& change, const CViewHint& hint) {
    change();
    // No undo step takes this change back.
    m_document.SetModified(true);
    m_document.UpdateAllViews(hint);
}

bool CDocumentEdit::ConfirmRemoval(const std::vector<CWidget*>& widgets) const {
    for (CWidget* widget : widgets) {
        for (const CWidgetButton* button : ButtonsOf(widget)) {
            // The first linked button found decides. One question covers every widget passed in.
            if (button->IsLinked() > 0)
                return CUndoLinkGuard(m_document).ConfirmLinkRemoval("button");
        }
    }
    return true;
}

bool CDocumentEdit::ConfirmRemoval(CFolder* folder) const {
    // A null or unlinked folder needs no question.
    if (!folder || folder->IsLinked() <= 0)
        return true;
    const bool page = dynamic_cast<CFolderPage*>(folder) != nullptr;
    return CUndoLinkGuard(m_document).ConfirmLinkRemoval(page ? "page" : "device");
}

CUndoRedoElement* CDocumentEdit::Holder() const {
    return m_into ? m_into : m_document.GetUndoRedo().GetRecording();
}

CKeptAliases* CDocumentEdit::Keeper() const {
    CUndoRedoElement* holder = Holder();
    return holder ? &holder->GetKeptAliases() : nullptr;
}

bool CDocumentEdit::LeaveFrameList(CFolderPage& page, CWidgetFrame* frame, bool dissolve) {
    // The loop leaves index equal to the frame count when the frame is absent, which the check
    // below catches.
    int index = 0;
    while (index < page.GetNrOfWidgetFrames() && page.GetWidgetFrame(index) != frame)
        ++index;
    if (!frame || index == page.GetNrOfWidgetFrames())
        return false;
    // The frame's index is noted before it leaves, so the undo can put it back at the same place
    // in the frame list.
    if (CUndoRedoElement* holder = Holder())
        holder->NoteFramePlace(frame, index);
    m_document.ForgetReferencesTo(frame);
    return dissolve ? page.DeleteFromGroup(frame) : page.DeleteWidgetFrame(index);
}

bool CDocumentEdit::TakeOutFrame(CFolderPage& page, CWidgetFrame* frame) {
    return LeaveFrameList(page, frame, true);
}

void CDocumentEdit::TakeOut(CFolderPage& page, CWidget* widget) {
    // A widget that is not on this page is left untouched.
    const int index = page.GetWidget(widget);
    if (index < 0)
        return;
    for (CWidgetButton* button : ButtonsOf(widget)) {
        // Links are cleared while the widget is still on the page. With no holder, Keeper is null
        // and the removed aliases are not kept.
        if (button->IsLinked() > 0)
            button->ClearLinks(CUndoLinkGuard::DeviceOf(&page), &page, Keeper());
    }
    m_document.ForgetReferencesTo(widget);
    page.RemoveWidget(index, RemoveMode::Detach);
    CCarriedLinks::Suspend(widget);
}

void CDocumentEdit::TakeOutGroup(CFolderPage& page, CWidgetFrame* frame) {
    // When the frame is not the page's, its members stay on the page too.
    if (!LeaveFrameList(page, frame, false))
        return;
    for (int m = 0; m < frame->GetNrOfWidgets(); ++m)
        TakeOut(page, frame->GetWidget(m));
}

void CDocumentEdit::TakeOut(CFolder& parent, CFolder* folder) {
    const int index = parent.GetFolderSet().GetFolderIndex(folder);
    if (index < 0)
        return;
    m_document.ForgetReferencesTo(folder);
    // Out of the tree first: the links among the folder's own buttons are no links from
    // outside, and come back with it.
    parent.RemoveFolder(index);
    auto* page = dynamic_cast<CFolderPage*>(folder);
    // Only a page's own links are cleared here. When the parent is not a device, a null device is
    // passed.
    if (page && page->IsLinked() > 0)
        page->ClearLinks(dynamic_cast<CFolderDevice*>(&parent), Keeper());
    CCarriedLinks::Suspend(folder);
}

void CDocumentEdit::TakeOutTopLevel(CFolder* folder) {
    const int index = m_document.GetFolderSet().GetFolderIndex(folder);
    if (index < 0)
        return;
    m_document.ForgetReferencesTo(folder);
    // As for a sub-folder: the links within the device stay with it.
    m_document.RemoveFolder(index, RemoveMode::Detach);
    // Only devices clear their links. Other top-level folders just leave the tree.
    if (auto* device = dynamic_cast<CFolderDevice*>(folder))
        device->ClearLinks(Keeper());
    CCarriedLinks::Suspend(folder);
}
