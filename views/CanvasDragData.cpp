/*
 * Builds the in-process widget drag payload: the constructor stores the outlines and derives the
 * drag size, and From recovers the payload from a generic mime object.
 */
#include "CanvasDragData.h"

#include "DocVorn.h"

const QString CCanvasDragData::MimeType = QStringLiteral("application/x-tessaro-canvas-widgets");

CCanvasDragData::CCanvasDragData(CDocVorn* document, CFolderPage* page, std::vector<CRect> outlines,
                                 const CPoint& hotSpot, float zoom)
    : m_document(document), m_page(page), m_outlines(std::move(outlines)), m_hotSpot(hotSpot),
      m_zoom(zoom) {
    CRect united;
    for (const CRect& outline : m_outlines)
        united = united.United(outline);
    m_size = CDimension(united.bottom, united.right);
    // An empty byte array under the private format lets targets recognise the drag by its format
    // alone.
    setData(MimeType, QByteArray());
}

const CCanvasDragData* CCanvasDragData::From(const QMimeData* data) {
    return qobject_cast<const CCanvasDragData*>(data);
}
