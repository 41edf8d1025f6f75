#pragma once

#include <QColor>
#include <QImage>
#include <unordered_set>

class CFolder;
class CWidget;

// What a caller asks of one painting of a page. The renderer reads no settings of its own:
// the canvas, the command-line tool and the emulator each fill this from their settings.
struct CRenderOptions {
    // One of 0.5, 1, 2, 3 and 4; CPageRenderer refuses to paint at any other.
    double zoom = 1.0;

    // The canvas's frame around the page: the caption bar with the page name and the close box
    // above the page, and the black outline on the left, bottom and right. Without it the
    // image is the page area alone.
    bool frame = false;
    // The caption shows the active colour (the canvas's current page) or the inactive one.
    bool activeCaption = false;
    QColor activeCaptionColor = QColor(51, 94, 168);
    QColor inactiveCaptionColor = QColor(128, 128, 128);
    QColor captionTextColor = QColor(255, 255, 255);

    // The settings "Show Grid", "Grid on top", "Grid Columns", "Grid Rows", "Show Border" and
    // "Border Margin"; the defaults are those a new installation gets.
    bool showGrid = false;
    bool gridOnTop = false;
    int gridColumns = 11;
    int gridRows = 15;
    bool showBorder = false;
    int borderMargin = 5;

    // The page's background picture for this zoom, copied onto the page from its top-left
    // corner before the widgets (never on the system page); null draws nothing. Not owned.
    const QImage* background = nullptr;
    // The device the remote would be showing: the firm key label buttons (of the system page)
    // show its firm key labels. Null: the labels of the page's own device. Not owned.
    const CFolder* firmKeyDevice = nullptr;

    // Widgets (or groups, CWidgetFrame) to mark as selected; a group is also marked when its
    // first member is in the set. Not owned.
    const std::unordered_set<const CWidget*>* selection = nullptr;
    // Widgets drawn as nothing (a widget being moved by a drag); their marks stay. Not owned.
    const std::unordered_set<const CWidget*>* hidden = nullptr;
    // While a drag runs no widget of its own is marked (groups still are).
    bool dragging = false;
};
