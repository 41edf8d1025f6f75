#pragma once

#include "PageLimits.h"

#include <QImage>
#include <string>

// Reads a picture for a button, a panel or the gallery from a BMP or PNG file and reduces it to the
// remote's 16 greys exactly as the device binary stores it (each pixel taken to its grey
// level and back), so that the picture the editor pools and shows is the one the remote
// will show.
//
// The remote cannot use every picture: one larger than its screen, one whose file
// is damaged or cut short, and one with see-through pixels (the remote's pictures are opaque;
// a transparent colour is chosen on the bitmap page instead) are refused with a message
// naming the file and the problem. The size a file declares is checked before its pixels
// are unpacked, so that a small file that declares a huge picture costs no memory.
class CBitmapImport {
public:
    // The file dialog's filter: Windows bitmaps first, then PNG pictures.
    static constexpr const char* FileFilter =
        "Bitmaps (*.bmp)|*.bmp|PNG pictures (*.png)|*.png|All pictures (*.bmp *.png)|*.bmp "
        "*.png||";
    static constexpr const char* DefaultExtension = ".bmp";
    // The setting that keeps the folder a picture was last loaded from, where the next dialog
    // that loads one starts.
    static constexpr const char* LoadFolderSetting = "Bitmap Load Path";
    // The remote's screen: no picture on it can be larger.
    static constexpr int MaxWidth = CPageLimits::ScreenWidth;
    static constexpr int MaxHeight = CPageLimits::ScreenHeight;

    enum class Problem { None, Unreadable, NotAPicture, Damaged, TooLarge, SeeThrough };

    struct Result {
        Problem problem = Problem::None;
        // The picture in 16 greys (24-bit RGB); null when refused.
        QImage picture;
        // Why the picture was refused, for the user; empty when it was read.
        std::string message;
        // The file's format by its content: "bmp" or "png"; empty when it is neither.
        std::string format;
        bool IsRead() const { return problem == Problem::None; }
    };

    static Result ReadFile(const std::string& path);
    // The picture as the device binary carries it: every pixel at its grey level.
    static QImage ToGreys(const QImage& image);
    // Whether any pixel of the image is not fully opaque.
    static bool HasSeeThroughPixels(const QImage& image);

private:
    static QImage Decode(const std::string& path, const QByteArray& format);
    static Result Refuse(Problem problem, const std::string& path, const QSize& size = {});
};
