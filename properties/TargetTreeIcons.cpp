#include "TargetTreeIcons.h"

#include "CtrlTreeItem.h"
#include "IconPalette.h"
#include "JumpTargetTree.h"
#include "LinkTargetTree.h"
#include "TreeImages.h"

#include <QPainter>
#include <QPainterPath>

namespace {

using Image = CCtrlTreeItem::Image;
using Link = CLinkTargetTree::Icon;
using Palette = CIconPalette;

// A touch button: a rounded key with a label line.
void Button(QPainter& p) {
    p.setPen(Palette::Stroke(Palette::Outline()));
    p.setBrush(Palette::Light());
    p.drawRoundedRect(QRectF(1.5, 3.5, 13, 9), 3, 3);
    p.setPen(Palette::Stroke(Palette::Mid(), 1.5));
    p.drawLine(QPointF(5, 8), QPointF(11, 8));
}

// A hard key: a round key cap standing on its base.
void Hardkey(QPainter& p) {
    p.setPen(Palette::Stroke(Palette::Outline()));
    p.setBrush(Palette::Mid());
    p.drawEllipse(QRectF(2.5, 4.5, 11, 10));
    p.setBrush(Palette::Light());
    p.drawEllipse(QRectF(2.5, 2.5, 11, 9));
}

// The marker of the edited object's line: an accent dot at the top left.
void Current(QPainter& p) {
    p.setPen(Palette::Stroke(Palette::Paper(), 1.5));
    p.setBrush(Palette::Accent());
    p.drawEllipse(QPointF(4, 4), 3.5, 3.5);
}

// The configuration tree's image for a device or page icon; -1 for the others.
int TreeImage(int icon) {
    switch (icon) {
    case CTargetTree::IconDevice:
    case Link::IconCurrentDevice:
        return Image::ImageDevice;
    case CTargetTree::IconHiddenDevice:
    case Link::IconCurrentHiddenDevice:
        return Image::ImageHiddenDevice;
    case CTargetTree::IconTemplateDevice:
    case Link::IconCurrentTemplateDevice:
        return Image::ImageTemplateDevice;
    case CTargetTree::IconPage:
        return Image::ImagePage;
    case CTargetTree::IconHiddenPage:
        return Image::ImageHiddenPage;
    case Link::IconSystemFolder:
    case Link::IconCurrentSystemFolder:
        return Image::ImageHome;
    default:
        return -1;
    }
}

bool IsCurrent(int icon) {
    return icon == Link::IconCurrentButton || icon == Link::IconCurrentHardkey ||
           icon >= Link::IconCurrentDevice;
}

QIcon Both(int icon) {
    QIcon both;
    both.addPixmap(CTargetTreeIcons::DrawLink(icon, 16));
    both.addPixmap(CTargetTreeIcons::DrawLink(icon, 32));
    return both;
}

} // namespace

QPixmap CTargetTreeIcons::DrawLink(int icon, int size) {
    const int image = TreeImage(icon);
    QPixmap pixmap = image >= 0 ? CTreeImages::Draw(image, size) : QPixmap(size, size);
    if (image < 0)
        pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 16.0, size / 16.0);
    if (icon == Link::IconButton || icon == Link::IconCurrentButton)
        Button(p);
    else if (icon == Link::IconHardkey || icon == Link::IconCurrentHardkey)
        Hardkey(p);
    if (IsCurrent(icon))
        Current(p);
    return pixmap;
}

QIcon CTargetTreeIcons::Link(int icon) {
    return Both(icon);
}

// The jump tree shares the link tree's pictures but for its system folder's number.
QIcon CTargetTreeIcons::Jump(int icon) {
    return Both(icon == CJumpTargetTree::IconSystemFolder ? int(Link::IconSystemFolder) : icon);
}
