#pragma once

#include "ActionListRecord.h"
#include "BitmapSet.h"
#include "CFSegHeader.h"
#include "CFSettings.h"
#include "ChannelID.h"
#include "Color.h"
#include "Dimension.h"
#include "ExtenderID.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "KeptAliases.h"
#include "Point.h"
#include "WidgetButton.h"
#include "WidgetPanel.h"
#include "WidgetSet.h"
#include "WidgetStatusField.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CCeBitmap;
class CDocBase;
class CModelObject;
class CWidget;
class CWidgetFrame;

// One recorded edit: which objects it concerns and the state that applying it puts back.
// The element type says which fields are meaningful (101 to 606; -1 while unset).
//
// Saved values live in value holders of the model's own classes (a button, a panel, a status
// field, a page, a device, a segment header, a settings record), which never join a document,
// so destroying them releases nothing. Bitmaps are copied into the element's own pool, because
// the document's pool destroys an image as soon as its last widget lets go of it.
//
// Ownership: an element of a removal type (103, 104, 152, 202, 302, 404, 408, and 401 for the
// frame an ungroup took out) holds the removed objects while it waits in a list. They are
// destroyed with the element only when it is dropped as the oldest of a full undo list or
// destroyed while the document's window closes, never when the keep-objects flag is set, and
// never while they stand in the document's tree again or another waiting element holds them.
//
// A removal also keeps the aliases of other objects that pointed at what it removed (their
// links and jumps): applying the element puts them back into their owners' lists once the
// object is back. They are never part of the model while the element keeps them, so the
// element always destroys those it still keeps.
class CUndoRedoElement {
public:
    CUndoRedoElement() = default;
    ~CUndoRedoElement();
    CUndoRedoElement(const CUndoRedoElement&) = delete;
    CUndoRedoElement& operator=(const CUndoRedoElement&) = delete;

    int GetElementType() const { return m_nType; }
    void SetElementType(int type) { m_nType = type; }
    CDocBase* GetDocBase() const { return m_pDocBase; }
    void SetDocBase(CDocBase* document) { m_pDocBase = document; }

    // The objects the edit concerns (not owned unless the type holds them, see above).
    CWidgetButton* GetWidgetButton() const { return m_pButton; }
    void SetWidgetButton(CWidgetButton* button) { m_pButton = button; }
    CWidgetStatusField* GetWidgetStatusField() const { return m_pStatusField; }
    void SetWidgetStatusField(CWidgetStatusField* field) { m_pStatusField = field; }
    CWidgetPanel* GetWidgetPanel() const { return m_pPanel; }
    void SetWidgetPanel(CWidgetPanel* panel) { m_pPanel = panel; }
    CFolderPage* GetFolderPage() const { return m_pPage; }
    void SetFolderPage(CFolderPage* page) { m_pPage = page; }
    CFolderDevice* GetFolderDevice() const { return m_pDevice; }
    void SetFolderDevice(CFolderDevice* device) { m_pDevice = device; }
    CWidgetFrame* GetWidgetFrame() const { return m_pFrame; }
    void SetWidgetFrame(CWidgetFrame* frame) { m_pFrame = frame; }

    // Positions in the model: a widget in its page, a page in its device or a device among
    // the top-level folders, the tree position, and the transparent colour index.
    int GetWidgetIndex() const { return m_nWidgetIndex; }
    void SetWidgetIndex(int index) { m_nWidgetIndex = index; }
    int GetFolderIndex() const { return m_nFolderIndex; }
    void SetFolderIndex(int index) { m_nFolderIndex = index; }
    int GetIndex() const { return m_nIndex; }
    void SetIndex(int index) { m_nIndex = index; }
    std::int32_t GetTransparentIndex() const { return m_nTransparentIndex; }
    void SetTransparentIndex(std::int32_t index) { m_nTransparentIndex = index; }
    std::int32_t GetTransparency() const { return m_nTransparency; }
    void SetTransparency(std::int32_t transparency) { m_nTransparency = transparency; }

    // Button values. Colours and bitmaps are kept per state: pressed (state 1) or released
    // (state 0); the last state given is remembered for the colour edit.
    const std::string& GetButtonLabel() const { return m_button.GetLabel(); }
    void SetButtonLabel(const std::string& label) { m_button.SetLabel(label); }
    std::int32_t GetButtonFontSize() const { return m_button.GetFontSize(); }
    void SetButtonFontSize(std::int32_t size);
    CPoint GetButtonPosition() const { return m_button.GetPosition(); }
    void SetButtonPosition(const CPoint& position);
    CDimension GetButtonDimension() const { return m_button.GetDimension(); }
    void SetButtonDimension(const CDimension& dimension) { m_button.SetDimension(dimension); }
    void SetButtonColors(ColorRef text, ColorRef background, bool bPressed);
    ColorRef GetButtonTextColor(bool bPressed) const;
    ColorRef GetButtonColor(bool bPressed) const;
    // Copies the image (null: no bitmap) into the element's own pool.
    void SetButtonBitmap(const CCeBitmap* bitmap, bool bPressed);
    // The saved image, or null when the state had no bitmap.
    const CCeBitmap* GetButtonBitmap(bool bPressed) const;
    bool IsPressedState() const { return m_bPressed; }

    // Status field values.
    CPoint GetStatusFieldPosition() const { return m_statusField.GetPosition(); }
    void SetStatusFieldPosition(const CPoint& position);

    // Panel values.
    const std::string& GetPanelLabel() const { return m_panel.GetLabel(); }
    void SetPanelLabel(const std::string& label) { m_panel.SetLabel(label); }
    std::int32_t GetPanelFontSize() const { return m_panel.GetFontSize(); }
    void SetPanelFontSize(std::int32_t size);
    CPoint GetPanelPosition() const { return m_panel.GetPosition(); }
    void SetPanelPosition(const CPoint& position);
    CDimension GetPanelDimension() const { return m_panel.GetDimension(); }
    void SetPanelDimension(const CDimension& dimension) { m_panel.SetDimension(dimension); }
    void SetPanelColors(ColorRef text, ColorRef background);
    ColorRef GetPanelTextColor() const { return m_panel.GetColorText(); }
    ColorRef GetPanelColor() const { return m_panel.GetColor(); }
    void SetPanelBitmap(const CCeBitmap* bitmap);
    const CCeBitmap* GetPanelBitmap() const { return m_bitmaps.GetBitmap(m_nPanelBitmap); }

    // Page and device values.
    const std::string& GetFolderPageName() const { return m_page.GetFolderName(); }
    void SetFolderPageName(const std::string& name) { m_page.SetFolderName(name); }
    bool GetFolderPageShowHide() const { return m_page.IsHidden(); }
    void SetFolderPageShowHide(bool hidden) { m_page.SetHidden(hidden); }
    const std::string& GetFolderDeviceName() const { return m_device.GetFolderName(); }
    void SetFolderDeviceName(const std::string& name) { m_device.SetFolderName(name); }
    bool GetFolderDeviceShowHide() const { return m_device.IsHidden(); }
    void SetFolderDeviceShowHide(bool hidden) { m_device.SetHidden(hidden); }
    bool GetDeviceTemplate() const { return m_device.GetDeviceTemplate(); }
    void SetDeviceTemplate(bool isTemplate) { m_device.SetDeviceTemplate(isTemplate); }
    void SetDeviceRF(CChannelID channel, CExtenderID extender);
    CChannelID GetDeviceRFChannel() const { return m_device.GetExtendedData().GetChannelId(); }
    CExtenderID GetDeviceRFExtender() const { return m_device.GetExtendedData().GetExtenderId(); }
    // The device's type of device, brand and code set of the IR code database (type 310).
    void SetDeviceCodeSet(const CExtendedData& data);
    CExtendedData GetDeviceCodeSet() const { return m_device.GetExtendedData(); }
    // The channels of the other devices a new channel went to (309), as they were: all
    // devices share one channel, and undo gives each its own back.
    struct DeviceChannel {
        CFolderDevice* device = nullptr;
        CChannelID channel;
    };
    const std::vector<DeviceChannel>& GetOtherChannels() const { return m_otherChannels; }
    void SetOtherChannels(const std::vector<DeviceChannel>& channels) {
        m_otherChannels = channels;
    }

    // Remote-wide values.
    const std::string& GetCFSegHeaderVersionString() const {
        return m_segHeader.GetVersionString();
    }
    void SetCFSegHeaderVersionString(const std::string& version);
    std::int32_t GetCFSettingLCDTimeout() const { return m_settings.GetLCDTimeOut(); }
    void SetCFSettingLCDTimeout(std::int32_t timeOut) { m_settings.SetLCDTimeOut(timeOut); }
    std::int32_t GetCFSettingLCDBacklightTimeout() const {
        return m_settings.GetBackLightTimeOut();
    }
    void SetCFSettingLCDBacklightTimeout(std::int32_t timeOut) {
        m_settings.SetBackLightTimeOut(timeOut);
    }
    // The configuration's protection before a change (308); unset in the records that only
    // refresh the views.
    std::optional<bool> GetConfigurationProtected() const { return m_protected; }
    void SetConfigurationProtected(bool isProtected) { m_protected = isProtected; }

    // 0 while unset, which no document accepts.
    float GetZoomFactor() const { return m_fZoomFactor; }
    void SetZoomFactor(float factor) { m_fZoomFactor = factor; }

    // A copy of a page's widget order (references only; the widgets are never destroyed
    // through it).
    const CWidgetSet& GetWidgetOrder() const { return m_widgetOrder; }
    void SetWidgetOrder(const CWidgetSet& order) { m_widgetOrder.CopyWidgets(order); }
    void ClearWidgetOrder() { m_widgetOrder.RemoveAllWidgets(RemoveMode::Detach); }

    // Several objects (406 to 408): a page-shaped container, used only as a holder, listing
    // the widgets and, for 408, the frames taken out with them. Adding keeps each object's
    // own page and document. Null until the first object is added.
    CFolderPage* GetContainer() const { return m_container.get(); }
    void AddContainerWidget(CWidget* widget);
    void AddContainerFrame(CWidgetFrame* frame);
    // Per object: its index in the page (404: the frame's members; 408: the container's
    // widgets) and its saved position (405: the frame's members; 407: the container's
    // widgets), in the same order as the objects.
    const std::vector<int>& GetObjectIndices() const { return m_objectIndices; }
    void SetObjectIndices(const std::vector<int>& indices) { m_objectIndices = indices; }
    const std::vector<CPoint>& GetObjectPositions() const { return m_objectPositions; }
    void SetObjectPositions(const std::vector<CPoint>& positions) { m_objectPositions = positions; }

    // The places frames had in their page's frame list when the edit took them out, in the
    // order they left; frames go back there in the reverse order.
    void NoteFramePlace(CWidgetFrame* frame, int index) { m_framePlaces.push_back({frame, index}); }
    // Puts the frames back into the page's frame list: those with a noted place there, the
    // others at the end, in the order given.
    void ReturnFrames(CFolderPage& page, const std::vector<CWidgetFrame*>& frames) const;

    // The aliases other objects lost when this element's edit removed their target.
    CKeptAliases& GetKeptAliases() { return m_keptAliases; }
    const CKeptAliases& GetKeptAliases() const { return m_keptAliases; }

    // An action list edit (601 to 605) and a hard key's label (606, the label kept as the
    // button label): the owner, the actions and the values it concerns.
    // The action it holds is out of the model, so the element always destroys it.
    CActionListRecord& GetActionList() { return m_actionList; }
    const CActionListRecord& GetActionList() const { return m_actionList; }

    // When set, destroying the element never destroys the model objects it refers to.
    bool GetKeepObjects() const { return m_bKeepObjects; }
    void SetKeepObjects(bool keep) { m_bKeepObjects = keep; }

    // For the undo history: the objects this element would destroy with itself.
    std::vector<CModelObject*> GetHeldObjects() const;
    bool Holds(const CModelObject* object) const;
    // The object is held by another element too: this one must leave it alone.
    void SpareObject(const CModelObject* object) { m_spared.push_back(object); }
    // The element is being dropped as the oldest of the full undo list.
    void MarkDropped() { m_bDropped = true; }

private:
    bool MayDestroyHeldObjects() const;
    void DestroyHeldObjects();
    void DestroyContainerObjects();
    void DestroyFrame(bool withMembers);
    // True when the object may go: not spared and not standing in the document's tree.
    bool IsDisposable(const CModelObject* object) const;
    bool IsInDocumentTree(const CModelObject* object) const;
    void ReleaseContainer();
    CFolderPage& Container();
    int KeepBitmap(const CCeBitmap* bitmap, int previous);

    int m_nType = -1;
    CDocBase* m_pDocBase = nullptr;

    CWidgetButton* m_pButton = nullptr;
    CWidgetStatusField* m_pStatusField = nullptr;
    CWidgetPanel* m_pPanel = nullptr;
    CFolderPage* m_pPage = nullptr;
    CFolderDevice* m_pDevice = nullptr;
    CWidgetFrame* m_pFrame = nullptr;

    int m_nWidgetIndex = -1;
    int m_nFolderIndex = -1;
    int m_nIndex = -1;
    std::int32_t m_nTransparentIndex = -1;
    std::int32_t m_nTransparency = 0;

    // Value holders.
    CWidgetButton m_button;
    CWidgetPanel m_panel;
    CWidgetStatusField m_statusField;
    CFolderPage m_page;
    CFolderDevice m_device;
    CCFSegHeader m_segHeader;
    CCFSettings m_settings;

    CBitmapSet m_bitmaps;
    std::array<int, 2> m_buttonBitmaps{-1, -1}; // released, pressed
    int m_nPanelBitmap = -1;
    bool m_bPressed = false;
    float m_fZoomFactor = 0.0f;
    std::optional<bool> m_protected;
    std::vector<DeviceChannel> m_otherChannels;

    CWidgetSet m_widgetOrder;
    std::unique_ptr<CFolderPage> m_container;
    std::vector<int> m_objectIndices;
    std::vector<CPoint> m_objectPositions;
    CKeptAliases m_keptAliases;
    CActionListRecord m_actionList;
    std::vector<std::pair<CWidgetFrame*, int>> m_framePlaces;

    bool m_bKeepObjects = false;
    bool m_bDropped = false;
    std::vector<const CModelObject*> m_spared;
};
