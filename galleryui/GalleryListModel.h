#pragma once

#include "GallerySheetModel.h"

#include <QAbstractListModel>

// One tab's rows as a list view shows them. The view asks for the thumbnail of a row only
// when it paints it, so the sheet's model reads pictures as they scroll into view. A row is
// dragged as a picture file or as a copy of the button; the Buttons tab takes a button
// dropped from a canvas.
class CGalleryListModel : public QAbstractListModel {
    Q_OBJECT

public:
    CGalleryListModel(CGallerySheetModel& sheet, CGallerySheetModel::Tab tab, QObject* parent);

    // The sheet's rows changed (another category, an added or deleted row).
    void Refresh();
    // The rows stay; their look changed (the default button's mark).
    void RefreshLook();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDropActions() const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    // A button dropped from a canvas goes into the gallery (the sheet's model says where).
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

signals:
    // A dropped button was taken: its row.
    void ButtonTaken(int row);

private:
    // The thumbnail centred in a square of the thumbnails' size, so that every row's text
    // starts at the same place; the default button's with its mark.
    static QImage Cell(const QImage& thumbnail, bool marked);

    CGallerySheetModel& m_sheet;
    CGallerySheetModel::Tab m_tab;
};
