#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

// The editor's command icons, drawn in code in one style: grey outlines and fills with one
// accent colour, on a 32-unit grid whose strokes fall on whole pixels at 16 and 32 pixels.
// Names are the commands' ("new", "open", "zoomIn", ...) plus "tessaro", the program's icon.
class CCommandIcons {
public:
    // Every name an icon is drawn for, in a stable order.
    static QStringList Names();
    static bool Has(const QString& name);
    // The icon with its 16, 24 and 32 pixel forms; a null icon for an unknown name.
    static QIcon Icon(const QString& name);
    // One size of it; a null pixmap for an unknown name.
    static QPixmap Pixmap(const QString& name, int size);
    // All icons in rows at the given sizes, names below, for looking them over.
    static QImage ContactSheet(const QList<int>& sizes = {16, 24, 32});
};
