/*
 * Implements the base widget: its state-0 appearance, its geometry, and the release of its pooled
 * bitmap. Setting either the model or the display side of the position or dimension recomputes the
 * other side through CZoomGeometry. It uses the document's zoom factor, or 1.0 when there is no
 * document. A position change also resets the parent page's cached bounding rectangle.
 */
#include "Widget.h"

#include "FolderPage.h"
#include "ModelDocument.h"
#include "ZoomGeometry.h"

IMPLEMENT_MODEL_CLASS(CWidget, CModelObject)

CWidget::~CWidget() {
    ReleaseBitmap(m_nBitmap);
}

std::int32_t CWidget::GetBitmap(int state) const {
    // In the base class, every state but 0 reads as -1, meaning no bitmap.
    return state == 0 ? m_nBitmap : -1;
}

bool CWidget::SetBitmap(int state, std::int32_t bitmap, const CDimension& dimension) {
    if (state != 0)
        return false;
    m_nBitmap = bitmap;
    TakeBitmapDimension(state, dimension, false);
    return true;
}

ColorRef CWidget::GetColorText(int state) const {
    return state == 0 ? m_colorText : 0;
}

bool CWidget::SetColorText(int state, ColorRef color) {
    if (state != 0)
        return false;
    m_colorText = color;
    return true;
}

ColorRef CWidget::GetColor(int state) const {
    return state == 0 ? m_color : 0;
}

bool CWidget::SetColor(int state, ColorRef color) {
    if (state != 0)
        return false;
    m_color = color;
    return true;
}

bool CWidget::SetWidgetType(std::int32_t type) {
    if (type < TypeButton || type > TypeFrame)
        return false;
    m_nWidgetType = type;
    return true;
}

CDimension CWidget::GetDimension(bool bDisplay) const {
    return bDisplay ? m_displayDimension : m_dimension;
}

void CWidget::SetDimension(const CDimension& dimension, bool bDisplay) {
    if (bDisplay) {
        m_displayDimension = dimension;
        // With bDisplay, the given value is taken as display pixels and the model side is derived
        // from it; without it, the reverse happens.
        m_dimension = CZoomGeometry::ToModel(dimension, ZoomFactor());
    } else {
        m_dimension = dimension;
        m_displayDimension = CZoomGeometry::ToDisplay(dimension, ZoomFactor());
    }
}

void CWidget::SetDimension(std::int32_t width, std::int32_t height, bool bDisplay) {
    // The arguments come width first, but CDimension is built height first.
    SetDimension(CDimension(height, width), bDisplay);
}

CPoint CWidget::GetPosition(bool bDisplay) const {
    return bDisplay ? m_displayPosition : m_position;
}

void CWidget::SetPosition(std::int32_t x, std::int32_t y, bool bDisplay) {
    if (bDisplay) {
        m_displayPosition = {x, y};
        m_position = CZoomGeometry::ToModel(m_displayPosition, ZoomFactor());
    } else {
        m_position = {x, y};
        m_displayPosition = CZoomGeometry::ToDisplay(m_position, ZoomFactor());
    }
    if (m_pParentFolder)
        m_pParentFolder->ResetBoundingRect();
}

CRect CWidget::GetDisplayRect() const {
    return {m_displayPosition.x, m_displayPosition.y,
            m_displayPosition.x + m_displayDimension.GetWidth(),
            m_displayPosition.y + m_displayDimension.GetHeight()};
}

void CWidget::ReapplyGeometry() {
    // Passing the model values back through the setters recomputes the display side, for example
    // after the zoom factor has changed; the position setter also resets the page's bounding
    // rectangle.
    SetPosition(m_position.x, m_position.y, false);
    SetDimension(m_dimension, false);
}

bool CWidget::SetFontSize(std::int32_t size) {
    if (size < 0)
        return false;
    m_nFontSize = size;
    return true;
}

void CWidget::RemoveBitmaps() {
    ReleaseBitmap(m_nBitmap);
}

float CWidget::ZoomFactor() const {
    return m_pDocument ? m_pDocument->GetZoomFactor() : 1.0f;
}

void CWidget::ReleaseBitmap(std::int32_t& bitmap) {
    // Without a document there is no pool, so the index is only forgotten; after either path it is
    // -1, and a second release removes nothing.
    if (bitmap != -1 && m_pDocument)
        m_pDocument->RemoveBitmap(bitmap);
    bitmap = -1;
}

void CWidget::TakeBitmapDimension(int state, const CDimension& dimension, bool reapply) {
    // Only state 0 defines the widget's size; reapply then recomputes the display geometry
    // whatever the state.
    if (state == 0)
        SetDimension(dimension, false);
    if (reapply)
        ReapplyGeometry();
}
