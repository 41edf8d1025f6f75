/*
 * Paints the simulated remote's screen into a new image at one of the page geometry's zoom steps.
 * The system page is painted first, then the current device page, clipped to the device area
 * between the bars. A held button shows pressed in one of two ways. If it has a state 1 look,
 * CPressedLook copies that bitmap and those colours into state 0 on the document's own button for
 * the painting and restores them when it is destroyed. Otherwise PaintPressed inverts the button's
 * rectangle once both pages are drawn.
 */
#include "RemoteScreen.h"

#include "FolderDevice.h"
#include "FolderPage.h"
#include "PageGeometry.h"
#include "PageLimits.h"
#include "RemoteSimulation.h"
#include "WidgetButton.h"

#include <QPainter>

namespace {

// Each value is truncated toward zero: (10, 20, 33, 15) at 1.5 gives (15, 30, 49, 22).
QRect Scaled(const QRect& rect, double zoom) {
    return QRect(static_cast<int>(rect.x() * zoom), static_cast<int>(rect.y() * zoom),
                 static_cast<int>(rect.width() * zoom), static_cast<int>(rect.height() * zoom));
}

// The held button's pressed look in place of its released one, for one painting.
class CPressedLook {
public:
    explicit CPressedLook(CWidgetButton& button) : m_button(button) {
        m_bitmap = button.GetBitmap(0);
        m_fill = button.GetColor(0);
        m_text = button.GetColorText(0);
        // A state 1 with bitmap -1 and both colours 0 counts as having no look, and then nothing
        // is swapped.
        m_has = button.GetBitmap(1) != -1 || button.GetColor(1) != 0 || button.GetColorText(1) != 0;
        if (m_has)
            Apply(button.GetBitmap(1), button.GetColor(1), button.GetColorText(1));
    }
    ~CPressedLook() {
        if (m_has)
            Apply(m_bitmap, m_fill, m_text);
    }
    CPressedLook(const CPressedLook&) = delete;
    CPressedLook& operator=(const CPressedLook&) = delete;
    bool HasOwnLook() const { return m_has; }

private:
    void Apply(std::int32_t bitmap, ColorRef fill, ColorRef text) {
        // The size stays: only the look changes.
        m_button.SetBitmap(0, bitmap, m_button.GetDimension());
        m_button.SetColor(0, fill);
        m_button.SetColorText(0, text);
    }

    CWidgetButton& m_button;
    std::int32_t m_bitmap = -1;
    ColorRef m_fill = 0;
    ColorRef m_text = 0;
    bool m_has = false;
};

} // namespace

QImage CRemoteScreen::Render(const CRemoteSimulation& simulation, double zoom) {
    // Any zoom that is not a step gives a null image.
    if (!CPageGeometry::IsZoomStep(zoom))
        return {};
    const QSize size(static_cast<int>(CPageLimits::ScreenWidth * zoom),
                     static_cast<int>(CPageLimits::ScreenHeight * zoom));
    QImage screen(size, QImage::Format_ARGB32_Premultiplied);
    // The white background is what the XOR inversion turns dark.
    screen.fill(Qt::white);
    CRenderOptions options;
    options.zoom = zoom;
    options.firmKeyDevice = simulation.CurrentDevice();
    // The const_cast is there because the swap edits the button in place. The optional is declared
    // before the painter, so the painter is destroyed first and the look is restored after
    // painting ends.
    auto* held = const_cast<CWidgetButton*>(simulation.HeldButton());
    std::optional<CPressedLook> pressed;
    if (held)
        pressed.emplace(*held);
    QPainter painter(&screen);
    if (const CFolderPage* system = simulation.SystemPage())
        m_renderer.Paint(painter, *system, options);
    if (const CFolderPage* page = simulation.CurrentPage()) {
        painter.save();
        // The clip keeps device page widgets that lie outside the area from painting over the
        // bars.
        painter.setClipRect(Scaled(simulation.DeviceArea(), zoom));
        m_renderer.Paint(painter, *page, options);
        painter.restore();
    }
    // pressed holds a value whenever held is non-null, so the dereference only happens with a look
    // object.
    if (held && !pressed->HasOwnLook())
        PaintPressed(screen, simulation, zoom);
    return screen;
}

// A button without a pressed look of its own shows as the remote inverts it.
void CRemoteScreen::PaintPressed(QImage& screen, const CRemoteSimulation& simulation, double zoom) {
    const CWidgetButton* held = simulation.HeldButton();
    QRect rect = CPageGeometry::WidgetRect(*held, zoom);
    // Only a button on the current page is cut to the device area; a system page button is
    // inverted whole.
    if (held->GetParentFolder() == simulation.CurrentPage())
        rect &= Scaled(simulation.DeviceArea(), zoom);
    QPainter painter(&screen);
    // XOR with white inverts the pixels inside the rectangle.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(rect, Qt::white);
}
