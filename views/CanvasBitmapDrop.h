#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>

class CDocVorn;
class CWidget;
class QMimeData;

// A picture of the gallery dragged onto a canvas or a bitmap page: the drag names the
// picture's file. Dropped on a button it becomes the button's released picture, on a panel
// the panel's picture, each as one undo step.
class CCanvasBitmapDrop {
public:
    static const QString MimeType;

    // The drag data of a picture file.
    static std::unique_ptr<QMimeData> MakeData(const std::string& path);
    // The picture file a drag carries, or none for any other drag.
    static std::optional<std::string> PathOf(const QMimeData* data);

    // Whether a picture can be dropped on the widget (a button or a panel).
    static bool Accepts(const CWidget* widget);
    // Gives the widget the picture of the file; a file that is not a picture the remote can
    // show is explained through the prompt. True when the widget changed.
    static bool Apply(CDocVorn& document, CWidget& widget, const std::string& path);
};
