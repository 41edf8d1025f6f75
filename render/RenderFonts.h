#pragma once

#include <QFont>
#include <QString>

// The fonts of labels and captions. Every label and caption names one face, "LumioNuva", the
// remote's own; it is mapped to DejaVu Sans, built into the library, so that a text measures
// the same on every machine whatever fonts it has installed.
//
// Sizes follow the editor's table: a widget's font size (8 to 20) gives a point size in tenths
// of a point, multiplied by the zoom and truncated. Points become pixels at 96 dots per inch,
// rounded, and fonts are made with that pixel size, so the painted size does not depend on
// the resolution a painting surface claims.
class CRenderFonts {
public:
    static constexpr const char* FaceName = "LumioNuva";

    // Loads the built-in font and maps the face name to it, once per process. Needs a
    // QGuiApplication; false when the font could not be loaded (labels then fall back to the
    // platform's default face).
    static bool Install();

    // The editor's size in tenths of a point for a widget's font size (8 to 20); 0 for any
    // other size.
    static int EditorTenths(int fontSize);
    // The label font of a button or panel at a zoom. A font size the table lacks (0 aside,
    // which draws no label) gets the smallest size, so that the label stays visible.
    static QFont LabelFont(int fontSize, double zoom);
    // The sample-text font of a status field: font size x 10 x zoom tenths, at zoom 0.5 a
    // font 7 pixels high.
    static QFont StatusFieldFont(int fontSize, double zoom);
    // The caption font: 80 x zoom tenths.
    static QFont CaptionFont(double zoom);

    // Pixels at 96 dots per inch for tenths of a point, rounded; at least 1.
    static int PixelsForTenths(int tenths);

private:
    static QFont Font(int pixelSize);
};
