#pragma once

#include "PagePainter.h"

class QColor;
class QRect;
class CWidget;

// A plain stand-in painter for the canvas: the caption bar with the page's name and a close
// box, the white page, each widget as its released picture or a rectangle of its released
// colour with its label, selection marks, border and grid dots.
class CSimplePagePainter : public CPagePainter {
public:
    void Paint(QPainter& painter, const CFolderPage& page,
               const CPagePaintOptions& options) const override;
    CRect CloseBox(const CFolderPage& page, const CPagePaintOptions& options) const override;

    static QRect AreaOf(const CPagePaintOptions& options);

private:
    void PaintCaption(QPainter& painter, const CFolderPage& page,
                      const CPagePaintOptions& options) const;
    static void PaintWidget(QPainter& painter, const CWidget& widget,
                            const CPagePaintOptions& options);
    static void PaintMarks(QPainter& painter, const CFolderPage& page,
                           const CPagePaintOptions& options);
    static void PaintGrid(QPainter& painter, const QRect& area, const CPagePaintOptions& options);
};
