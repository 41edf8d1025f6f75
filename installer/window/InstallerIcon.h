#pragma once

#include <QPixmap>

// The installer's icon, drawn: the remote with an arrow going down into its screen.
class CInstallerIcon {
public:
    static QPixmap Draw(int size);
};
