/*
 * Copies widgets by kind. Each copier sets the base fields first, then the fields of its kind,
 * then the pictures pooled in the target, and the geometry last, because a state-0 picture resets
 * the size. Buttons also copy their actions, using the target device when pasting or the source
 * page's device when copying in. Frames are built by NewFrame over member copies that already
 * exist, or by CopyGroup over fresh copies.
 */
#include "ClipboardWidgetCopier.h"

#include "ClipboardActionCopier.h"
#include "ClipboardCopyContext.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "ModelDocument.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

namespace {

// The device of the widget's page: the one a copied-in button's actions came from.
const CFolderDevice* DeviceOf(const CWidget& widget) {
    // Null for a widget not on a page, or on a page whose parent is not a device; database codes
    // then note an empty identity.
    const CFolderPage* page = widget.GetParentFolder();
    return page ? dynamic_cast<const CFolderDevice*>(page->GetParentFolder()) : nullptr;
}

// The picture at index of the source's pool, pooled in the target's; -1 when there is none.
std::int32_t CopyBitmap(std::int32_t index, const CClipboardCopyContext& context) {
    // An index of -1, or no source pool, gives no picture. Otherwise the picture is added to the
    // target's pool, and the index it has there is answered.
    const CCeBitmap* bitmap =
        index != -1 && context.from ? context.from->GetBitmap(index) : nullptr;
    return bitmap ? context.to->SetBitmap(bitmap) : -1;
}

void CopyStateBitmaps(const CWidget& source, CWidget& copy, int nrOfStates,
                      const CClipboardCopyContext& context) {
    for (int state = 0; state < nrOfStates; ++state) {
        const std::int32_t index = CopyBitmap(source.GetBitmap(state), context);
        // A state without a picture takes the source widget's size; a state with one takes the
        // size the target pool gives for that picture.
        copy.SetBitmap(state, index,
                       index == -1 ? source.GetDimension() : context.to->GetBitmapDimension(index));
    }
}

// Only colour index 0 is copied here; buttons copy the colours of every state afterwards. The
// grouping is copied as it is, and the frame and page copiers adjust it later.
void CopyWidgetFields(const CWidget& source, CWidget& copy, const CClipboardCopyContext& context) {
    copy.SetDocument(context.to);
    copy.SetWidgetType(source.GetWidgetType());
    copy.SetFontSize(source.GetFontSize());
    copy.SetGID(source.GetGID());
    copy.SetTransparentColorIndex(source.GetTransparentColorIndex());
    copy.SetTransparency(source.GetTransparency());
    copy.SetGrouped(source.IsGrouped());
    copy.SetColor(0, source.GetColor(0));
    copy.SetColorText(0, source.GetColorText(0));
}

// Applied after the bitmaps: a state-0 bitmap sets the size, and the copy keeps the source's.
void CopyGeometry(const CWidget& source, CWidget& copy) {
    // Dimension is set before position, and both are set after the pictures so that they win over
    // any size a picture set.
    copy.SetDimension(source.GetDimension());
    const CPoint position = source.GetPosition();
    copy.SetPosition(position.x, position.y);
}

// Any other kind of widget: created from its class record, with the base fields. A frame
// met here is copied without members: the members of a page's frames are its widgets.
CWidget* CopyOtherWidget(const CWidget& source, const CClipboardCopyContext& context) {
    // Made through the class record, so the copy has the source's kind. An object that is not a
    // widget is deleted, and null is answered.
    CModelObject* object = source.GetClassRecord()->CreateObject();
    auto* copy = dynamic_cast<CWidget*>(object);
    if (!copy) {
        delete object;
        return nullptr;
    }
    CopyWidgetFields(source, *copy, context);
    // Only the state-0 picture is carried for these widgets.
    CopyStateBitmaps(source, *copy, 1, context);
    CopyGeometry(source, *copy);
    return copy;
}

} // namespace

CWidgetButton* CClipboardWidgetCopier::CopyButton(const CWidgetButton& source,
                                                  const CClipboardCopyContext& context) {
    auto* copy = new CWidgetButton;
    CopyWidgetFields(source, *copy, context);
    copy->SetButtonType(source.GetButtonType());
    copy->SetLabel(source.GetLabel());
    copy->SetFunctionID(source.GetFunctionID());
    CopyStateBitmaps(source, *copy, CWidgetButton::NrOfStates, context);
    // These colours overwrite the state-0 colours that CopyWidgetFields set.
    for (int state = 0; state < CWidgetButton::NrOfStates; ++state) {
        copy->SetColor(state, source.GetColor(state));
        copy->SetColorText(state, source.GetColorText(state));
    }
    CopyGeometry(source, *copy);
    // Pasting uses the target device. Copying in uses the device of the source's page, so a
    // database code records the device it came from.
    const CFolderDevice* device = context.paste ? context.targetDevice : DeviceOf(source);
    CClipboardActionCopier::CopyActions(source.GetActionSet(), copy->GetActionSet(), context,
                                        device, source.GetFunctionID());
    return copy;
}

CWidgetStatusField* CClipboardWidgetCopier::CopyStatusField(const CWidgetStatusField& source,
                                                            const CClipboardCopyContext& context) {
    auto* copy = new CWidgetStatusField;
    CopyWidgetFields(source, *copy, context);
    copy->SetStatusFieldType(source.GetStatusFieldType());
    copy->SetLabel(source.GetLabel());
    CopyStateBitmaps(source, *copy, CWidgetStatusField::NrOfStates, context);
    CopyGeometry(source, *copy);
    return copy;
}

CWidgetPanel* CClipboardWidgetCopier::CopyPanel(const CWidgetPanel& source,
                                                const CClipboardCopyContext& context) {
    auto* copy = new CWidgetPanel;
    CopyWidgetFields(source, *copy, context);
    copy->SetPanelType(source.GetPanelType());
    copy->SetLabel(source.GetLabel());
    copy->SetColor(source.GetColor());
    copy->SetColorText(source.GetColorText());
    CopyStateBitmaps(source, *copy, 1, context);
    // A panel has its own picture besides the state picture, pooled the same way.
    const std::int32_t index = CopyBitmap(source.GetBitmap(), context);
    copy->SetBitmap(index,
                    index == -1 ? source.GetDimension() : context.to->GetBitmapDimension(index));
    CopyGeometry(source, *copy);
    return copy;
}

CWidget* CClipboardWidgetCopier::CopyWidget(const CWidget& source,
                                            const CClipboardCopyContext& context) {
    // Checked in this order; any other kind, frames included, goes to CopyOtherWidget.
    if (auto* button = dynamic_cast<const CWidgetButton*>(&source))
        return CopyButton(*button, context);
    if (auto* field = dynamic_cast<const CWidgetStatusField*>(&source))
        return CopyStatusField(*field, context);
    if (auto* panel = dynamic_cast<const CWidgetPanel*>(&source))
        return CopyPanel(*panel, context);
    return CopyOtherWidget(source, context);
}

CWidgetFrame* CClipboardWidgetCopier::NewFrame(const CWidgetFrame& source,
                                               const std::vector<CWidget*>& members,
                                               const CClipboardCopyContext& context) {
    auto* frame = new CWidgetFrame;
    CopyWidgetFields(source, *frame, context);
    CopyGeometry(source, *frame);
    // The members are added as given, not copied.
    for (CWidget* member : members)
        frame->AddWidget(member);
    // Done after the members are in, so that the frame's coordinates follow its members rather
    // than the copied geometry.
    frame->RecalculateFrameCoord();
    return frame;
}

CWidgetFrame* CClipboardWidgetCopier::CopyGroup(const CWidgetFrame& source,
                                                const CClipboardCopyContext& context) {
    std::vector<CWidget*> members;
    for (int m = 0; m < source.GetNrOfWidgets(); ++m) {
        const CWidget* member = source.GetWidget(m);
        // Null or uncreatable members are skipped, so the frame may end up with fewer members than
        // the source, or none.
        CWidget* copy = member ? CopyWidget(*member, context) : nullptr;
        if (!copy)
            continue;
        // When pasting, each copy is marked as a group member; when copying in, the copy keeps the
        // source's grouping.
        if (context.paste)
            copy->SetGrouped(CWidget::GroupMember);
        members.push_back(copy);
    }
    return NewFrame(source, members, context);
}
