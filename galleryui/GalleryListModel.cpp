/*
 * Adapts one tab of the sheet's model to Qt's list-view interface. The view asks for each row's
 * text, decoration and tooltip, and each request is passed to the sheet for that row, so a
 * thumbnail is read only when the view asks for its row. A drag gets a payload that the sheet
 * builds from the first selected row: a picture file on the Bitmaps tab, a button copy on the
 * Buttons tab. A drop is taken only on the Buttons tab. The model resets around the sheet's
 * insertion, then emits ButtonTaken with the new row. Refresh must follow any change to the
 * sheet's rows; RefreshLook only repaints.
 */
#include "GalleryListModel.h"

#include "CanvasBitmapDrop.h"
#include "CanvasDragData.h"
#include "Latin1Text.h"

#include <QMimeData>
#include <QPainter>

CGalleryListModel::CGalleryListModel(CGallerySheetModel& sheet, CGallerySheetModel::Tab tab,
                                     QObject* parent)
    : QAbstractListModel(parent), m_sheet(sheet), m_tab(tab) {}

void CGalleryListModel::Refresh() {
    // An empty reset pair makes the view forget every row and ask rowCount and data again. The
    // sheet's rows have already changed by the time this is called.
    beginResetModel();
    endResetModel();
}

void CGalleryListModel::RefreshLook() {
    // With no rows, index(0) would be invalid, so no signal is sent. Otherwise every row is marked
    // changed, so the default button's mark is redrawn wherever it moved.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));
}

int CGalleryListModel::rowCount(const QModelIndex& parent) const {
    // A flat list has rows only under the invalid root index; any valid parent has none.
    return parent.isValid() ? 0 : m_sheet.GetRowCount(m_tab);
}

QVariant CGalleryListModel::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
        // A button's caption is its label: the remote's bytes.
        return CLatin1Text::ToString(m_sheet.GetRowText(m_tab, row));
    case Qt::DecorationRole:
        // The mark is asked for only on the Buttons tab, so a picture never gets it, even if its
        // identifier equals the default button's.
        return Cell(m_sheet.GetThumbnail(m_tab, row),
                    m_tab == CGallerySheetModel::ButtonTab && m_sheet.IsDefaultButton(row));
    case Qt::ToolTipRole:
        return CLatin1Text::ToString(m_sheet.GetRowToolTip(m_tab, row));
    default:
        return {};
    }
}

// The default button carries a check mark in a filled circle at the cell's lower right.
QImage CGalleryListModel::Cell(const QImage& thumbnail, bool marked) {
    const int side = CGallerySheetModel::ThumbnailSide;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The thumbnail is centred in the square: a 64 by 40 thumbnail is drawn at (0, 12). A null
    // thumbnail has no size and leaves the square transparent.
    painter.drawImage((side - thumbnail.width()) / 2, (side - thumbnail.height()) / 2, thumbnail);
    if (!marked)
        return image;
    // With a side of 64, the badge fills the 17-pixel square at (46, 46), one pixel in from the
    // cell's lower right corner.
    const QRectF badge(side - 18, side - 18, 17, 17);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(QColor(0, 120, 60));
    painter.drawEllipse(badge);
    painter.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The three points are placed relative to the badge's corner: the stroke goes down and right
    // to the tick's bottom, then up and right.
    const QPointF tick[] = {badge.topLeft() + QPointF(4.5, 9), badge.topLeft() + QPointF(7.5, 12),
                            badge.topLeft() + QPointF(12.5, 5.5)};
    painter.drawPolyline(tick, 3);
    return image;
}

Qt::ItemFlags CGalleryListModel::flags(const QModelIndex& index) const {
    // The invalid index stands for the list's empty area. Enabling drops there on the Buttons tab
    // lets a button be dropped below the last row or onto an empty list.
    if (!index.isValid())
        return m_tab == CGallerySheetModel::ButtonTab ? Qt::ItemIsDropEnabled : Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QStringList CGalleryListModel::mimeTypes() const {
    // Each tab offers one payload type, matching what mimeData builds for it.
    return {m_tab == CGallerySheetModel::BitmapTab ? CCanvasBitmapDrop::MimeType
                                                   : CCanvasDragData::MimeType};
}

QMimeData* CGalleryListModel::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty())
        return nullptr;
    // Only the first index is dragged; any other selected rows are ignored.
    const int row = indexes.first().row();
    if (m_tab == CGallerySheetModel::BitmapTab)
        return m_sheet.MakeBitmapDrag(row).release();
    return m_sheet.MakeButtonDrag(row).release();
}

Qt::DropActions CGalleryListModel::supportedDropActions() const {
    return m_tab == CGallerySheetModel::ButtonTab ? Qt::CopyAction : Qt::IgnoreAction;
}

// Only the Buttons tab takes drops: a button dragged from a canvas.
bool CGalleryListModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int,
                                        const QModelIndex&) const {
    // Both the tab and the payload are checked, so a gallery drag or a selection that is not one
    // button is refused before a drop indicator shows.
    return m_tab == CGallerySheetModel::ButtonTab &&
           CGallerySheetModel::ButtonOfDrop(data) != nullptr;
}

bool CGalleryListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                     int column, const QModelIndex& parent) {
    // The check is repeated because the view can call dropMimeData without asking canDropMimeData
    // first.
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    // The reset wraps TakeDroppedButton because that call rereads the sheet's rows and may change
    // the chosen category, and the view must not read rows in between.
    beginResetModel();
    const int taken = m_sheet.TakeDroppedButton(data);
    endResetModel();
    // A negative row means the button was not stored or is not among the chosen category's rows;
    // the model has been reset either way.
    if (taken < 0)
        return false;
    emit ButtonTaken(taken);
    return true;
}
