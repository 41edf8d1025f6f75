// One step of a drag against painting the page once: a page of 255 buttons with pictures and
// labels is open on a canvas at zoom 4 while a button is dragged over it. Each step moves the
// outline to the next cursor place (the drop rules decide on the target, snapping included)
// and repaints the canvas window at once, as the window system would after the move: only
// the outline's old and new places are painted, from the page's cached image. The bare work
// is the canvas's painting of the whole page once (caches warm), which a drag would cost if
// it painted the page at each step. A step must stay within a quarter of it; the exit code
// is 1 when the CPU-time ratio is over the limit.
#include "AppContext.h"
#include "CanvasDragData.h"
#include "CeBitmap.h"
#include "DocVorn.h"
#include "FolderPage.h"
#include "ModelBuilder.h"
#include "NoFileDocumentIO.h"
#include "RatioReporter.h"
#include "RenderedPagePainter.h"
#include "ScriptedPrompt.h"
#include "ScrollViewVorn.h"
#include "ViewPage.h"
#include "WidgetButton.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr double MaxRatio = 0.25;
constexpr float Zoom = 4.0f;
constexpr int Widgets = 255;
constexpr int Columns = 15;

// Made by main after the application object and gone before it: it holds a window.
class CDragBenchData;
CDragBenchData* g_data = nullptr;

// A page of 255 buttons with pictures and labels, open on a canvas at zoom 4.
class CDragBenchData {
public:
    static CDragBenchData& Get() { return *g_data; }

    CDocVorn& Document() { return m_document; }
    CFolderPage& Page() { return *m_page; }
    CScrollViewVorn& Canvas() { return *m_canvas; }
    const CCanvasDragData& Drag() const { return *m_drag; }

    // The page, and the canvas showing it at the zoom with a drag's data.
    CDragBenchData() {
        CModelBuilder build(m_document);
        m_page = build.AddPage(build.AddDevice("Bench"), "Full page");
        QImage picture(16, 18, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x * 16 % 256, y * 14 % 256, (x + y) % 2 ? 85 : 170));
        }
        CCeBitmap bitmap;
        bitmap.SetBitmap(picture);
        const int index = m_document.SetBitmap(&bitmap);
        for (int i = 0; i < Widgets; ++i) {
            CWidgetButton* button = build.AddButton(m_page, "B" + std::to_string(i));
            button->SetBitmap(0, index, CDimension(18, 16));
            button->SetPosition(i % Columns * 16, i / Columns * 18);
            button->SetFontSize(8);
        }
        m_canvas = std::make_unique<CScrollViewVorn>(m_document);
        m_canvas->resize(1200, 1500);
        m_canvas->show();
        m_canvas->OpenPage(m_page);
        m_canvas->SetZoom(Zoom);
        QApplication::processEvents();
        m_drag = std::make_unique<CCanvasDragData>(
            &m_document, m_page, std::vector<CRect>{{0, 0, 64, 72}}, CPoint{10, 10}, Zoom);
    }

private:
    CScriptedPrompt m_prompt;
    CNoFileDocumentIO m_io;
    CAppContext m_app{m_prompt, nullptr, m_io};
    CDocVorn m_document{m_app};
    CFolderPage* m_page = nullptr;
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
    options.size = CDimension(320 * 4, 240 * 4);
    options.captionHeight = 64;
    QImage image(240 * 4 + 2, 320 * 4 + 64, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter onto(&image);
        onto.translate(1, 64);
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    auto data = std::make_unique<CDragBenchData>();
    g_data = data.get();
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    g_data = nullptr;
    data.reset();
    benchmark::Shutdown();
    return reporter.PrintRatio("drag step/page painting", "DragStep", "PaintPage", MaxRatio) ? 0
                                                                                             : 1;
}
