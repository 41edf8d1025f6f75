/*
 * Paints one page canvas in this order: a caption with the page name and a close box, a white page
 * area, the grid if it lies below, every widget as a picture or fill with a centred label, the
 * selection marks, the border, and the grid if it lies on top. All geometry is derived from the
 * options' size, caption height and zoom. Everything after the caption is clipped to the page
 * area.
 */
#include "SimplePagePainter.h"

#include "CanvasZoom.h"
#include "CeBitmap.h"
#include "FolderPage.h"
#include "ModelDocument.h"
#include "PageDecoration.h"
#include "PageGrid.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

// The caption of the current page uses ActiveCaption; every other page uses InactiveCaption.
const QColor ActiveCaption(0, 84, 147);
const QColor InactiveCaption(150, 150, 150);
const QColor CaptionText(255, 255, 255);
const QColor MarkGrey(125, 125, 125);

QRect ToQRect(const CRect& rect) {
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

QColor ToQColor(ColorRef color) {
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

// Tenths of a point of a label font size at zoom 1; 0 for sizes the remote does not have.
int LabelTenths(int fontSize) {
    switch (fontSize) {
    case 8:
        return 80;
    case 10:
        return 100;
    case 12:
        return 120;
    case 14:
        return 130;
    case 16:
        return 150;
    case 18:
        return 175;
    case 20:
        return 190;
    default:
        return 0;
    }
}

QFont FontOfTenths(int tenths) {
    QFont font("LumioNuva");
    // Tenths become points: 130 gives a 13-point font.
    font.setPointSizeF(tenths / 10.0);
    return font;
}

std::string LabelOf(const CWidget& widget) {
    // The first matching widget type gives the label; any other widget gets an empty label.
    if (auto* button = dynamic_cast<const CWidgetButton*>(&widget))
        return button->GetLabel();
    if (auto* panel = dynamic_cast<const CWidgetPanel*>(&widget))
        return panel->GetLabel();
    if (auto* field = dynamic_cast<const CWidgetStatusField*>(&widget))
        return field->GetLabel();
    return {};
}

// A status field's font follows its size directly; at zoom 0.5 it is 7 pixels high.
QFont LabelFont(const CWidget& widget, float zoom) {
    if (dynamic_cast<const CWidgetStatusField*>(&widget)) {
        // The exact compare works because 0.5 is one of the direct zoom steps.
        if (zoom == 0.5f) {
            QFont font("LumioNuva");
            font.setPixelSize(7);
            return font;
        }
        // For example, font size 9 at zoom 2 gives 9 * 10 * 2 = 180 tenths, an 18-point font.
        return FontOfTenths(CCanvasZoom::Truncate(widget.GetFontSize() * 10 * double(zoom)));
    }
    // Other widgets go through the size table: size 14 at zoom 2 gives 130 * 2 = 260 tenths. A
    // size outside the table gives 0 tenths.
    return FontOfTenths(CCanvasZoom::Truncate(LabelTenths(widget.GetFontSize()) * double(zoom)));
}

// The released state's picture, fill and text colour; a panel keeps its own.
struct Released {
    int bitmap;
    ColorRef fill;
    ColorRef text;
};

Released ReleasedOf(const CWidget& widget) {
    if (auto* panel = dynamic_cast<const CWidgetPanel*>(&widget))
        return {panel->GetBitmap(), panel->GetColor(), panel->GetColorText()};
    // A battery level field shows its state 4.
    auto* field = dynamic_cast<const CWidgetStatusField*>(&widget);
    const bool battery = field && field->GetStatusFieldType() == CWidgetStatusField::BatteryLevel;
    // Index 4 is the battery field's picture; every other widget uses state 0, the released state.
    return {widget.GetBitmap(battery ? 4 : 0), widget.GetColor(0), widget.GetColorText(0)};
}

const QImage* PictureOf(const CWidget& widget, int index) {
    const CModelDocument* document = widget.GetDocument();
    // A negative picture index or a widget without a document gives no picture, so the widget is
    // filled with its colour instead.
    if (index < 0 || !document)
        return nullptr;
    const CCeBitmap* bitmap = document->GetBitmap(index);
    const QImage* image = bitmap ? bitmap->GetBitmap() : nullptr;
    return image && !image->isNull() ? image : nullptr;
}

void PaintMark(QPainter& painter, const CRect& rect) {
    QPen pen(MarkGrey, 1, Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The dotted outline is drawn one pixel up and to the left of the widget's rect.
    painter.drawRect(QRect(rect.left - 1, rect.top - 1, rect.Width(), rect.Height()));
}

} // namespace

QRect CSimplePagePainter::AreaOf(const CPagePaintOptions& options) {
    // A negative size is clamped to 0, giving an empty area.
    return QRect(0, 0, std::max(0, options.size.GetWidth()), std::max(0, options.size.GetHeight()));
}

CRect CSimplePagePainter::CloseBox(const CFolderPage&, const CPagePaintOptions& options) const {
    const QRect area = AreaOf(options);
    return CPageDecoration::CloseRect(CRect{0, 0, area.width(), area.height()},
                                      options.captionHeight, options.zoom);
}

void CSimplePagePainter::Paint(QPainter& painter, const CFolderPage& page,
                               const CPagePaintOptions& options) const {
    const QRect area = AreaOf(options);
    // The caption is painted before the clip below is set, so it is not limited to the page area.
    PaintCaption(painter, page, options);
    painter.fillRect(area, Qt::white);
    painter.save();
    painter.setClipRect(area);
    // Unless gridOnTop is set, the grid is painted here, beneath the widgets.
    if (options.settings.showGrid && !options.settings.gridOnTop)
        PaintGrid(painter, area, options);
    // Widgets are painted in list order, so a later widget covers an earlier one.
    for (int w = 0; w < page.GetNrOfWidgets(); ++w) {
        if (const CWidget* widget = page.GetWidget(w))
            PaintWidget(painter, *widget, options);
    }
    // While dragging, no selection marks are painted.
    if (!options.dragging)
        PaintMarks(painter, page, options);
    if (options.settings.showBorder) {
        // The pen width follows the zoom (3 pixels at zoom 3) but is never below 1.
        const int width = std::max(1, CCanvasZoom::Truncate(options.zoom));
        const CRect border = CPageGrid::BorderRect(CRect{0, 0, area.width(), area.height()},
                                                   options.settings.borderMargin, options.zoom);
        painter.setPen(QPen(QColor(0, 0, 255), width));
        painter.setBrush(Qt::NoBrush);
        // With a 1-pixel pen, a QRect shrunk by one keeps the outline within the border rect's
        // width and height.
        painter.drawRect(QRect(border.left, border.top, border.Width() - 1, border.Height() - 1));
    }
    if (options.settings.showGrid && options.settings.gridOnTop)
        PaintGrid(painter, area, options);
    painter.restore();
}

void CSimplePagePainter::PaintCaption(QPainter& painter, const CFolderPage& page,
                                      const CPagePaintOptions& options) const {
    const QRect area = AreaOf(options);
    const QRect caption = ToQRect(CPageDecoration::CaptionRect(
        CRect{0, 0, area.width(), area.height()}, options.captionHeight));
    painter.fillRect(caption, options.current ? ActiveCaption : InactiveCaption);

    const QRect close = ToQRect(CloseBox(page, options));
    painter.fillRect(close, QColor(212, 208, 200));
    painter.setPen(QColor(64, 64, 64));
    painter.drawRect(close.adjusted(0, 0, -1, -1));
    // The cross is inset by a quarter of the box on each side. In a 16-pixel box it runs from 4,4
    // to 10,10.
    const QRect cross = close.adjusted(close.width() / 4, close.height() / 4,
                                       -close.width() / 4 - 1, -close.height() / 4 - 1);
    painter.setPen(QPen(Qt::black, std::max(1, CCanvasZoom::Truncate(options.zoom))));
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());

    // A hidden page shows the name that RemoveHiddenFolderName answers.
    const std::string name = page.IsHidden() ? page.RemoveHiddenFolderName() : page.GetFolderName();
    // The caption font is 8 points at zoom 1 and 16 points at zoom 2.
    const QFont font = FontOfTenths(CCanvasZoom::Truncate(80 * double(options.zoom)));
    // The text starts 4 pixels inside the caption and ends 2 pixels before the close box.
    const QRect text(caption.left() + 4, caption.top(), close.left() - caption.left() - 6,
                     caption.height());
    painter.setFont(font);
    painter.setPen(CaptionText);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QFontMetrics(font).elidedText(QString::fromLatin1(name), Qt::ElideRight,
                                                   std::max(0, text.width())));
}

void CSimplePagePainter::PaintWidget(QPainter& painter, const CWidget& widget,
                                     const CPagePaintOptions& options) {
    const QRect rect = ToQRect(widget.GetDisplayRect());
    // A widget with an empty display rect gets neither a fill nor a label.
    if (rect.isEmpty())
        return;
    const Released released = ReleasedOf(widget);
    if (const QImage* picture = PictureOf(widget, released.bitmap))
        painter.drawImage(rect, *picture);
    else
        painter.fillRect(rect, ToQColor(released.fill));
    // A font size of zero or below means no label.
    if (widget.GetFontSize() <= 0)
        return;
    // A label longer than its widget is cut at the widget's edges.
    painter.save();
    // IntersectClip keeps the page-area clip while adding the widget's edges.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setFont(LabelFont(widget, options.zoom));
    painter.setPen(ToQColor(released.text));
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine,
                     QString::fromLatin1(LabelOf(widget)));
    painter.restore();
}

// A mark around every selected widget on its own and around every group whose first member
// is selected.
void CSimplePagePainter::PaintMarks(QPainter& painter, const CFolderPage& page,
                                    const CPagePaintOptions&) {
    for (int w = 0; w < page.GetNrOfWidgets(); ++w) {
        const CWidget* widget = page.GetWidget(w);
        // Group members are skipped here; each selected group gets a single mark in the loop
        // below.
        if (widget && widget->IsSelected() && widget->IsGrouped() != CWidget::GroupMember)
            PaintMark(painter, widget->GetDisplayRect());
    }
    for (int f = 0; f < page.GetNrOfWidgetFrames(); ++f) {
        const CWidgetFrame* frame = page.GetWidgetFrame(f);
        // A group counts as selected only through its first member's flag; an empty group is
        // skipped.
        if (!frame || frame->GetNrOfWidgets() == 0 || !frame->GetWidget(0) ||
            !frame->GetWidget(0)->IsSelected())
            continue;
        CRect united;
        // The mark spans the union of every member's display rect.
        for (int m = 0; m < frame->GetNrOfWidgets(); ++m) {
            if (const CWidget* member = frame->GetWidget(m))
                united = united.United(member->GetDisplayRect());
        }
        PaintMark(painter, united);
    }
}

void CSimplePagePainter::PaintGrid(QPainter& painter, const QRect& area,
                                   const CPagePaintOptions& options) {
    const CRect grid = CPageGrid::GridRect(CRect{0, 0, area.width(), area.height()},
                                           options.settings, options.zoom);
    // Each grid dot is a square whose side follows the zoom, at least 1 pixel.
    const int size = std::max(1, CCanvasZoom::Truncate(options.zoom));
    for (const CPoint& point :
         CPageGrid::Points(grid, options.settings.gridColumns, options.settings.gridRows))
        painter.fillRect(QRect(point.x, point.y, size, size), QColor(255, 0, 0));
}
