/*
 * Builds the preview window. A caption gives the file name and the picture's size in pixels. Below
 * it, CBitmapPreview renders the same picture twice, side by side: once into the full-screen box
 * and once into the half-screen box. OK and Cancel sit at the bottom, and OK's handler only
 * accepts the dialog; what accepting means is left to the caller.
 */
#include "DlgBitmapPreview.h"

#include "BitmapPreview.h"
#include "DialogOkCancel.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Half the remote's screen, the size of the page's previews.
const QSize FittedBox(122, 162);
// The whole screen with its frame: every picture the remote takes shows at 1:1.
const QSize FullBox(242, 322);

// Fixes the label to the rendered pixmap's own size, so the layout can neither stretch nor squeeze
// it and each rendering shows pixel for pixel.
QLabel* Picture(const QPixmap& pixmap, const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(pixmap);
    label->setFixedSize(pixmap.size());
    return label;
}

} // namespace

CDlgBitmapPreview::CDlgBitmapPreview(const QImage& picture, const QString& fileName,
                                     QWidget* parent)
    : QDialog(parent) {
    setObjectName("DlgBitmapPreview");
    setWindowTitle(tr("Bitmap Preview"));
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(tr("%1: %2 x %3 pixels in the remote's 16 greys")
                                   .arg(fileName)
                                   .arg(picture.width())
                                   .arg(picture.height()),
                               this);
    caption->setObjectName("labelPictureSize");
    caption->setWordWrap(true);
    layout->addWidget(caption);

    auto* pictures = new QHBoxLayout;
    auto* actual = new QVBoxLayout;
    actual->addWidget(new QLabel(tr("Actual size:"), this));
    // Both pictures come from one source image; the box handed to Render is the only thing that
    // differs.
    actual->addWidget(Picture(CBitmapPreview::Render(picture, FullBox), "labelActualSize", this));
    actual->addStretch();
    auto* fitted = new QVBoxLayout;
    fitted->addWidget(new QLabel(tr("Fitted:"), this));
    fitted->addWidget(Picture(CBitmapPreview::Render(picture, FittedBox), "labelFitted", this));
    fitted->addStretch();
    pictures->addLayout(actual);
    pictures->addLayout(fitted);
    layout->addLayout(pictures);
    layout->addWidget(CDialogOkCancel::Make(*this, [this] { accept(); }));
}
