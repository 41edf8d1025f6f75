#pragma once

#include "Color.h"
#include "Dimension.h"
#include "ModelObject.h"
#include "Point.h"
#include "Rect.h"

#include <cstdint>

class CFolderPage;
class CModelDocument;

// An object drawn on a page of the remote's screen. Geometry is kept twice: in model pixels
// (what files hold) and in display pixels (model times the document's zoom factor).
class CWidget : public CModelObject {
    DECLARE_MODEL_CLASS(CWidget)
public:
    enum WidgetType : std::int32_t {
        TypeButton = 0,
        TypePanel = 1,
        TypeStatusField = 2,
        Type2WayField = 3,
        TypeFrame = 4
    };
    enum GroupState : std::int32_t { GroupFree = 0, GroupSingle = 1, GroupMember = 2 };

    CWidget() = default;
    // Releases the state-0 bitmap from the document's pool.
    ~CWidget() override;
    CWidget(const CWidget&) = delete;
    CWidget& operator=(const CWidget&) = delete;

    // The appearance of a state; the base knows state 0 only.
    virtual std::int32_t GetBitmap(int state) const;
    // Sets the state's bitmap; state 0 also takes the bitmap's dimension as model dimension.
    virtual bool SetBitmap(int state, std::int32_t bitmap, const CDimension& dimension);
    virtual ColorRef GetColorText(int state) const;
    virtual bool SetColorText(int state, ColorRef color);
    virtual ColorRef GetColor(int state) const;
    virtual bool SetColor(int state, ColorRef color);

    std::int32_t GetWidgetType() const { return m_nWidgetType; }
    // Accepts 0 to 4.
    bool SetWidgetType(std::int32_t type);

    CDimension GetDimension(bool bDisplay = false) const;
    void SetDimension(const CDimension& dimension, bool bDisplay = false);
    void SetDimension(std::int32_t width, std::int32_t height, bool bDisplay = false);
    CPoint GetPosition(bool bDisplay = false) const;
    // Also resets the parent page's cached bounding rectangle.
    void SetPosition(std::int32_t x, std::int32_t y, bool bDisplay = false);
    // (x, y, x + width, y + height) in display pixels.
    CRect GetDisplayRect() const;
    // Sets model position and dimension again, recomputing the display side at the
    // document's current zoom.
    void ReapplyGeometry();

    std::int32_t GetFontSize() const { return m_nFontSize; }
    // Refuses negative sizes.
    bool SetFontSize(std::int32_t size);

    std::int32_t GetTransparentColorIndex() const { return m_nTransparentColorIndex; }
    void SetTransparentColorIndex(std::int32_t index) { m_nTransparentColorIndex = index; }
    std::int32_t GetTransparency() const { return m_nTransparency; }
    void SetTransparency(std::int32_t transparency) { m_nTransparency = transparency; }
    bool GetTabStop() const { return m_bTabStop; }

    bool IsSelected() const { return m_bSelected; }
    void SetSelection(bool selected) { m_bSelected = selected; }
    // 0 free, 1 handled on its own, 2 member of a frame.
    std::int32_t IsGrouped() const { return m_nGroupState; }
    void SetGrouped(std::int32_t state) { m_nGroupState = state; }

    void IncreaseLink() { ++m_nLinkCount; }
    void DecreaseLink() { --m_nLinkCount; }
    std::int32_t IsLinked() const { return m_nLinkCount; }

    std::int32_t GetGID() const { return m_nGID; }
    void SetGID(std::int32_t gid) { m_nGID = gid; }

    CModelDocument* GetDocument() const { return m_pDocument; }
    void SetDocument(CModelDocument* document) { m_pDocument = document; }
    CFolderPage* GetParentFolder() const { return m_pParentFolder; }
    void SetParentFolder(CFolderPage* page) { m_pParentFolder = page; }

    // Gives the state-0 bitmap back to the document's pool.
    virtual void RemoveBitmaps();

protected:
    float ZoomFactor() const;
    // Gives one bitmap index back to the document's pool and forgets it.
    void ReleaseBitmap(std::int32_t& bitmap);
    // Applies a bitmap change: state 0 sets the model dimension; widgets that keep their own
    // bitmaps re-apply their geometry for any state.
    void TakeBitmapDimension(int state, const CDimension& dimension, bool reapply);

private:
    std::int32_t m_nWidgetType = -1;
    CDimension m_dimension;
    CPoint m_position;
    CDimension m_displayDimension;
    CPoint m_displayPosition;
    std::int32_t m_nFontSize = -1;
    ColorRef m_colorText = 0;
    ColorRef m_color = 0;
    std::int32_t m_nTransparentColorIndex = -1;
    std::int32_t m_nTransparency = 0;
    bool m_bTabStop = true;
    bool m_bSelected = false;
    std::int32_t m_nBitmap = -1;
    std::int32_t m_nGroupState = GroupFree;
    std::int32_t m_nLinkCount = 0;
    std::int32_t m_nGID = -1;
    CModelDocument* m_pDocument = nullptr;  // not owned
    CFolderPage* m_pParentFolder = nullptr; // not owned
};
