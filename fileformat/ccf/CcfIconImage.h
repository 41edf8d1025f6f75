#pragma once

#include "CcfContent.h"

#include <QImage>
#include <string>

// The picture of a CCF icon: its grey levels as 24-bit RGB (level n is n x 17 in each
// colour), the form in which the editor's bitmap pool takes Windows bitmap files.
class CCcfIconImage {
public:
    static QImage ToImage(const CCcfContent::Icon& icon);
    // Writes the icon as a Windows bitmap file.
    static bool Save(const CCcfContent::Icon& icon, const std::string& path);
};
