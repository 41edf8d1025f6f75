#pragma once

#include <QDialog>
#include <QImage>

// Shows a loaded picture as the remote will show it, in its 16 greys, before it is given to
// the button or panel: at 1:1 and fitted to half the screen. OK applies it, Cancel drops it.
class CDlgBitmapPreview : public QDialog {
    Q_OBJECT
public:
    CDlgBitmapPreview(const QImage& picture, const QString& fileName, QWidget* parent = nullptr);
};
