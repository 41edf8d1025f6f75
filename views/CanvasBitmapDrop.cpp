/*
 * Carries a gallery picture's file path through a drag under a private format and gives that
 * picture to the widget it lands on. MakeData and PathOf are each other's inverse, and Apply
 * checks Accepts before the bitmap logic imports the file.
 */
#include "CanvasBitmapDrop.h"

#include "AppContext.h"
#include "BitmapLogic.h"
#include "DocVorn.h"
#include "WidgetButton.h"
#include "WidgetPanel.h"

#include <QMimeData>

const QString CCanvasBitmapDrop::MimeType = QStringLiteral("application/x-tessaro-gallery-bitmap");

std::unique_ptr<QMimeData> CCanvasBitmapDrop::MakeData(const std::string& path) {
    auto data = std::make_unique<QMimeData>();
    data->setData(MimeType, QByteArray::fromStdString(path));
    return data;
}

std::optional<std::string> CCanvasBitmapDrop::PathOf(const QMimeData* data) {
    if (!data || !data->hasFormat(MimeType))
        return std::nullopt;
    const QByteArray path = data->data(MimeType);
    // An empty payload counts as no picture, so a drag made from an empty path is never accepted
    // anywhere.
    if (path.isEmpty())
        return std::nullopt;
    return path.toStdString();
}

bool CCanvasBitmapDrop::Accepts(const CWidget* widget) {
    return dynamic_cast<const CWidgetButton*>(widget) || dynamic_cast<const CWidgetPanel*>(widget);
}

bool CCanvasBitmapDrop::Apply(CDocVorn& document, CWidget& widget, const std::string& path) {
    if (!Accepts(&widget))
        return false;
    CBitmapLogic logic(document.GetApp().GetPrompt(), document.GetApp().GetRegistry());
    logic.SetTarget(&document, &widget);
    const std::optional<QImage> picture = logic.Import(path);
    // When Import yields no image, Apply returns false without changing the widget.
    return picture && logic.Apply(CBitmapLogic::State::Released, *picture);
}
