#pragma once

#include <QFileIconProvider>

// Icons and type names for the file dialogs from a file's kind and name alone. The toolkit's
// own provider looks into each file to guess its type, on the window's thread: a pseudo file
// (/proc/kmsg) or a named pipe then blocks the whole editor for good.
class CPlainFileIconProvider : public QFileIconProvider {
public:
    QIcon icon(IconType type) const override;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};
