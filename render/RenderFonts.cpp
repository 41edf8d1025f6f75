/*
 * Loads the bundled font once and builds label, status-field and caption fonts from a widget's
 * font size and a zoom. Every size passes through tenths of a point to a pixel size. Every font it
 * makes calls Install first, so the face name is mapped before its first use.
 */
#include "RenderFonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <mutex>

// The font lives in a resource of this static library; its initialiser must be named from
// the global namespace.
static void InitFontResource() {
    Q_INIT_RESOURCE(render_fonts);
}

namespace {

// Larger fonts cannot fit on a page at any zoom; the cap keeps a hostile size from asking the
// font engine for enormous glyphs.
constexpr int MaxPixelSize = 512;
constexpr int SmallestTableSize = 8;
constexpr int HalfZoomStatusPixels = 7;

// Clamping before the cast keeps a huge zoom or size from overflowing int; the cast then drops the
// fraction.
int Truncate(double value) {
    return static_cast<int>(std::clamp(value, -1e9, 1e9));
}

bool LoadFont() {
    InitFontResource();
    const int id = QFontDatabase::addApplicationFont(":/fonts/DejaVuSans.ttf");
    if (id < 0)
        return false;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        return false;
    QFont::insertSubstitution(CRenderFonts::FaceName, families.front());
    return true;
}

} // namespace

bool CRenderFonts::Install() {
    static std::once_flag once;
    static bool loaded = false;
    // This check comes before call_once, so a call made without a GUI application uses up nothing
    // and a later call can still load the font.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    std::call_once(once, [] { loaded = LoadFont(); });
    return loaded;
}

int CRenderFonts::EditorTenths(int fontSize) {
    switch (fontSize) {
    case 8:
        return 80;
    case 10:
        return 100;
    case 12:
        return 120;
    case 14:
        return 130;
    case 16:
        return 150;
    case 18:
        return 175;
    case 20:
        return 190;
    default:
        return 0;
    }
}

QFont CRenderFonts::LabelFont(int fontSize, double zoom) {
    // Example: size 9 is not in the table and falls back to 80 tenths; at zoom 2 that is 160
    // tenths, which is 21 pixels.
    int tenths = EditorTenths(fontSize);
    if (tenths == 0)
        tenths = EditorTenths(SmallestTableSize);
    return Font(PixelsForTenths(Truncate(tenths * zoom)));
}

QFont CRenderFonts::StatusFieldFont(int fontSize, double zoom) {
    if (zoom == 0.5)
        return Font(HalfZoomStatusPixels);
    // The cap on fontSize keeps the product within range before Truncate. Size 12 at zoom 1 is 120
    // tenths, which is 16 pixels.
    return Font(PixelsForTenths(Truncate(std::min(fontSize, 1 << 20) * 10.0 * zoom)));
}

QFont CRenderFonts::CaptionFont(double zoom) {
    return Font(PixelsForTenths(Truncate(80 * zoom)));
}

int CRenderFonts::PixelsForTenths(int tenths) {
    const long pixels = std::lround(tenths * 96.0 / 720.0);
    return static_cast<int>(std::clamp(pixels, 1L, static_cast<long>(MaxPixelSize)));
}

QFont CRenderFonts::Font(int pixelSize) {
    Install();
    QFont font(FaceName);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Normal);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}
