#pragma once

#include "Color.h"

#include <QColor>
#include <QWidget>
#include <vector>

class QToolButton;

// A choice among the remote's greys: one square swatch button per colour, in two rows, each
// with its name as tool tip, the chosen one framed. Buttons are named prefix + index.
class CGreySwatchGrid : public QWidget {
    Q_OBJECT
public:
    CGreySwatchGrid(const QString& prefix, QWidget* parent = nullptr);

    // The colours offered (in order) with their tool tips; none chosen. No colours disable
    // the grid.
    void SetColours(const std::vector<ColorRef>& colours, const std::vector<QString>& names);
    // Frames the swatch of the index; -1 frames none.
    void SetChoice(int index);
    int Choice() const { return m_choice; }
    // A model colour as the screen shows it.
    static QColor ToQColor(ColorRef colour);

signals:
    // The user clicked the swatch of the index.
    void chosen(int index);

private:
    static QIcon SwatchIcon(ColorRef colour);

    QString m_prefix;
    std::vector<ColorRef> m_colours;
    std::vector<QToolButton*> m_swatches;
    int m_choice = -1;
};
