#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

// The images of the configuration tree (indexes of CCtrlTreeItem::Image), drawn in code in
// the editor's icon style on a 16-pixel grid: devices, pages, their hidden and template
// forms, the System device (with a padlock when the configuration is protected), its pages
// in a muted form and, in advanced mode, in an active one, the Home device and its pages, and
// the " Properties" items.
class CTreeImages {
public:
    // The image at a size in pixels; a transparent pixmap for an index without an image.
    static QPixmap Draw(int image, int size = 16);
    // The image as an icon (16 and 32 pixels), drawn once per process.
    static const QIcon& Icon(int image);
    // Every image at 16 and 32 pixels and magnified, with its index, for looking at them.
    static QImage ContactSheet();
};
