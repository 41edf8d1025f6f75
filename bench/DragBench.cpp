// One step of a drag against painting the page once: a page of 255 buttons with pictures and
// labels is open on a canvas at zoom 4 while a button is dragged over it. Each step moves the
// outline to the next cursor place (the drop rules decide on the target, snapping included)
// and repaints the canvas window at once, as the window system would after the move: only
// the outline's old and new places are painted, from the page's cached image. The bare work
// is the canvas's painting of the whole page once (caches warm), which a drag would cost if
// it painted the page at each step. A step must stay within a quarter of it; the exit code
// is 1 when the CPU-time ratio is over the limit.
#include "BenchProgram.h"
#include "CanvasDragData.h"
#include "FolderPage.h"
#include "FullPage.h"
#include "PageGeometry.h"
#include "RenderedPagePainter.h"
#include "ScrollViewVorn.h"
#include "ViewPage.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr double MaxRatio = 0.25;
constexpr float Zoom = 4.0f;

// Made by main after the application object and gone before it: it holds a window.
class CDragBenchData;
CDragBenchData* g_data = nullptr;

// A page of 255 buttons with pictures and labels, open on a canvas at zoom 4.
class CDragBenchData {
public:
    static CDragBenchData& Get() { return *g_data; }

    CDocVorn& Document() { return m_page.Document(); }
    CFolderPage& Page() { return m_page.Page(); }
    CScrollViewVorn& Canvas() { return *m_canvas; }
    const CCanvasDragData& Drag() const { return *m_drag; }

    // The canvas showing the page at the zoom, with a drag's data.
    CDragBenchData() {
        m_canvas = std::make_unique<CScrollViewVorn>(Document());
        m_canvas->resize(1200, 1500);
        m_canvas->show();
        m_canvas->OpenPage(&Page());
        m_canvas->SetZoom(Zoom);
        QApplication::processEvents();
        m_drag = std::make_unique<CCanvasDragData>(
            &Document(), &Page(), std::vector<CRect>{{0, 0, 64, 72}}, CPoint{10, 10}, Zoom);
    }

private:
    CFullPage m_page{1};
    std::unique_ptr<CScrollViewVorn> m_canvas;
    std::unique_ptr<CCanvasDragData> m_drag;
};

// The cursor walks over the page, one step of 3 window pixels per iteration.
void DragStep(benchmark::State& state) {
    CDragBenchData& data = CDragBenchData::Get();
    CScrollViewVorn& canvas = data.Canvas();
    const CRect page = canvas.GetFolder(0)->GetScreenRect();
    int step = 0;
    for (auto _ : state) {
        const QPoint cursor(page.left + 40 + (step * 3) % 800, page.top + 40 + (step * 7) % 1000);
        ++step;
        benchmark::DoNotOptimize(canvas.DragOver(data.Drag(), cursor, Qt::NoModifier));
        // The window system's repaint of what the move made dirty.
        QApplication::processEvents();
    }
    canvas.DragLeave();
}

// The canvas's painting of the whole page, as a redraw of its cached image does it.
void PaintPage(benchmark::State& state) {
    CDragBenchData& data = CDragBenchData::Get();
    CRenderedPagePainter painter(data.Document());
    CPagePaintOptions options;
    options.zoom = Zoom;
    const CPageGeometry geometry(data.Page(), Zoom);
    QImage image(geometry.ImageSize(true), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter onto(&image);
        onto.translate(geometry.PageOrigin(true));
        painter.Paint(onto, data.Page(), options);
        onto.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void Configure(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(5);
}

BENCHMARK(DragStep)->Apply(Configure);
BENCHMARK(PaintPage)->Apply(Configure);

} // namespace

int main(int argc, char** argv) {
    DefaultToOffscreenPlatform();
    QApplication application(argc, argv);
    std::unique_ptr<CDragBenchData> data;
    const int code = RunRatioBenchmarks(
        argc, argv, {{"drag step/page painting", "DragStep", "PaintPage", MaxRatio}}, [&data] {
            data = std::make_unique<CDragBenchData>();
            g_data = data.get();
        });
    g_data = nullptr;
    return code;
}
