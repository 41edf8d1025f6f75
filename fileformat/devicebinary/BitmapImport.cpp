/*
 * Loads a BMP or PNG file for the remote and turns it into a grey-level picture, or into a refusal
 * carrying a message for the user. ReadFile reads only the headers at first to check the kind and
 * the declared size, decodes the pixels only when that size fits, then checks the decoded size and
 * the transparency before ending in ToGreys. Every refusal is built by Refuse, which writes the
 * message for its problem.
 */
#include "BitmapImport.h"

#include "CeBitmap.h"
#include "GreyLevels.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <cstdlib>

namespace {

std::string FileName(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).fileName().toStdString();
}

std::string SizeText(const QSize& size) {
    return std::to_string(size.width()) + " x " + std::to_string(size.height());
}

bool Fits(const QSize& size) {
    return size.width() > 0 && size.height() > 0 && size.width() <= CBitmapImport::MaxWidth &&
           size.height() <= CBitmapImport::MaxHeight;
}

} // namespace

CBitmapImport::Result CBitmapImport::ReadFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (path.empty() || !file.open(QIODevice::ReadOnly))
        return Refuse(Problem::Unreadable, path);
    // The kind is judged from the file's contents, not its extension, so a renamed file is taken
    // for what it holds.
    const QByteArray format = QImageReader::imageFormat(&file);
    if (format != "bmp" && format != "png")
        return Refuse(Problem::NotAPicture, path);
    // Only the headers so far: the pixels are unpacked once the size is known to fit.
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    // QImageReader::size reads only the header, so a file declaring a huge picture is refused
    // before any pixel memory is set aside.
    QSize declared = reader.size();
    declared.setHeight(std::abs(declared.height())); // top-down bitmaps declare it negative
    // An invalid or empty size, such as a width of zero, counts as damage rather than as too
    // large.
    if (!declared.isValid() || declared.isEmpty())
        return Refuse(Problem::Damaged, path);
    if (!Fits(declared))
        return Refuse(Problem::TooLarge, path, declared);
    // Decode opens the file again by its path, so this handle is no longer needed.
    file.close();

    const QImage image = Decode(path, format);
    // A decoded size different from the declared one means the headers and the pixels disagree, so
    // the file is refused as damaged.
    if (image.isNull() || image.size() != declared)
        return Refuse(Problem::Damaged, path);
    if (HasSeeThroughPixels(image))
        return Refuse(Problem::SeeThrough, path);
    Result result;
    result.picture = ToGreys(image);
    result.format = format.toStdString();
    return result;
}

// Bitmaps are read as the document reads them, which refuses files cut short.
QImage CBitmapImport::Decode(const std::string& path, const QByteArray& format) {
    if (format == "bmp") {
        CCeBitmap bitmap;
        const QImage* display = bitmap.SetBitmap(path) ? bitmap.GetBitmap() : nullptr;
        return display ? *display : QImage();
    }
    QImageReader reader(QString::fromStdString(path), format);
    reader.setAutoDetectImageFormat(false);
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}

QImage CBitmapImport::ToGreys(const QImage& image) {
    if (image.isNull())
        return {};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    // The picture goes through CGreyLevels::Pack and back through Unpack, so the result holds only
    // what the packed grey levels keep.
    return CGreyLevels::Unpack(rgb.width(), rgb.height(), CGreyLevels::Pack(rgb));
}

bool CBitmapImport::HasSeeThroughPixels(const QImage& image) {
    // A picture without an alpha channel is opaque throughout and needs no scan.
    if (!image.hasAlphaChannel())
        return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return true;
    }
    return false;
}

CBitmapImport::Result CBitmapImport::Refuse(Problem problem, const std::string& path,
                                            const QSize& size) {
    const std::string name = "\"" + FileName(path) + "\"";
    Result result;
    result.problem = problem;
    switch (problem) {
    case Problem::None:
        break;
    case Problem::Unreadable:
        result.message = "The file " + name + " could not be opened.";
        break;
    case Problem::NotAPicture:
        result.message = "The file " + name + " is not a BMP or PNG picture.";
        break;
    case Problem::Damaged:
        result.message = "The picture " + name + " is damaged or incomplete and could not be read.";
        break;
    case Problem::TooLarge:
        result.message = "The picture " + name + " is " + SizeText(size) +
                         " pixels; the remote shows pictures of at most " +
                         SizeText(QSize(MaxWidth, MaxHeight)) + " pixels.";
        break;
    case Problem::SeeThrough:
        result.message = "The picture " + name +
                         " has transparent pixels, which the remote cannot show. Load an "
                         "opaque picture and choose its transparent colour on this page.";
        break;
    }
    return result;
}
