#pragma once

#include "Dimension.h"
#include "DocVorn.h"
#include "Point.h"
#include "Rect.h"

#include <QMimeData>
#include <QPointer>
#include <vector>

class CFolderPage;
class CWidget;

// What a drag of widgets carries between canvases of this editor: a reference to the
// selection it moves (its document and page; the objects are the document's selection) and
// the outlines to draw at the cursor. It never leaves the process: other programs see only
// an opaque format.
class CCanvasDragData : public QMimeData {
    Q_OBJECT
public:
    static const QString MimeType;

    CCanvasDragData(CDocVorn* document, CFolderPage* page, std::vector<CRect> outlines,
                    const CPoint& hotSpot, float zoom);

    // The drag data of an event, or null for anything else.
    static const CCanvasDragData* From(const QMimeData* data);

    // The source document, null once it closed.
    CDocVorn* GetDocument() const { return m_document.data(); }
    CFolderPage* GetPage() const { return m_page; }
    // The dragged objects' outlines relative to their union's top-left corner, in the source
    // canvas's zoomed pixels.
    const std::vector<CRect>& GetOutlines() const { return m_outlines; }
    // The union's size.
    CDimension GetSize() const { return m_size; }
    // The cursor's offset from the union's top-left corner when the drag started.
    const CPoint& GetHotSpot() const { return m_hotSpot; }
    float GetZoom() const { return m_zoom; }
    void SetSystemObject(bool system) { m_systemObject = system; }
    bool IsSystemObject() const { return m_systemObject; }
    void SetSystemPage(bool system) { m_systemPage = system; }
    bool IsSystemPage() const { return m_systemPage; }
    // A button of the gallery: always copied, and its source is no configuration of the user.
    void SetGallery(bool gallery) { m_gallery = gallery; }
    bool IsGallery() const { return m_gallery; }

private:
    QPointer<CDocVorn> m_document;
    CFolderPage* m_page;
    std::vector<CRect> m_outlines;
    CDimension m_size;
    CPoint m_hotSpot;
    float m_zoom;
    bool m_systemObject = false;
    bool m_systemPage = false;
    bool m_gallery = false;
};
