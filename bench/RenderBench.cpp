// Painting a full page at the largest zoom against the pictures alone: a page of 255 buttons,
// each with a picture (every fourth with a transparent colour) and a label, painted at zoom 4
// by the page renderer again, as the canvas repaints a page (the renderer's caches hold the
// page's pictures, labels and widgets), against drawing the same pictures at the same places
// with QPainter onto a cleared image of the page's size. The plain drawing gets the pictures in
// the forms the renderer paints (opaque ones as 32-bit RGB, transparent ones with their colour
// taken out), made before it runs, so both draw the same pixels; the renderer's labels, its
// stacking walk and its page must stay within 2 times the pictures alone. The ratio is printed
// after the runs, from the median of the repetitions, in real and CPU time; the exit code is 1
// when the CPU-time ratio is over its limit. The first painting (caches empty) and plain
// drawing with the labels too are printed for the record.
#include "BenchProgram.h"
#include "CeBitmap.h"
#include "DocVorn.h"
#include "FullPage.h"
#include "PageGeometry.h"
#include "PageRenderer.h"
#include "RenderFonts.h"
#include "WidgetButton.h"

#include <QGuiApplication>
#include <QPainter>
#include <QStaticText>
#include <benchmark/benchmark.h>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr double MaxRatio = 2.0;
constexpr double Zoom = 4.0;
constexpr int Pictures = 32;

// The page and, for the plain drawing, each button's picture and place at the zoom.
class CRenderBenchData {
public:
    static CRenderBenchData& Get() {
        static CRenderBenchData data;
        return data;
    }

    CDocVorn& Document() { return m_page.Document(); }
    const CFolderPage& Page() { return m_page.Page(); }
    struct Placed {
        QRect target;
        QImage picture; // in the form the renderer paints it
    };
    const std::vector<Placed>& Placements() const { return m_placed; }

private:
    CRenderBenchData() {
        for (CWidgetButton* button : m_page.Buttons()) {
            button->SetColorText(0, MakeColor(255, 255, 255));
            const int picture = button->GetBitmap(0);
            m_placed.push_back({CPageGeometry::WidgetRect(*button, Zoom),
                                Document().GetBitmap(picture)->GetBitmap()->convertToFormat(
                                    QImage::Format_ARGB32_Premultiplied)});
        }
    }

    CFullPage m_page{Pictures};
    std::vector<Placed> m_placed;
};

// Paints the page again and again; with emptyCaches as the first painting each time.
void Render(benchmark::State& state, bool emptyCaches) {
    CRenderBenchData& data = CRenderBenchData::Get();
    CPageRenderer renderer(data.Document());
    CRenderOptions options;
    options.zoom = Zoom;
    QImage cache;
    for (auto _ : state) {
        if (emptyCaches)
            renderer.ClearCache();
        if (!renderer.RenderInto(cache, data.Page(), options))
            state.SkipWithError("render failed");
        benchmark::DoNotOptimize(cache.constBits());
    }
}

void RenderPage(benchmark::State& state) {
    Render(state, false);
}

// For the record: the first painting of the page, with the renderer's caches empty (pictures
// converted, labels laid out and every widget painted anew).
void RenderPageFirst(benchmark::State& state) {
    Render(state, true);
}

void PicturesAlone(benchmark::State& state) {
    CRenderBenchData& data = CRenderBenchData::Get();
    QImage image(CPageRenderer::PageSize(data.Page(), Zoom), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        for (const CRenderBenchData::Placed& placed : data.Placements())
            painter.drawImage(placed.target, placed.picture);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// For the record: the same pictures and the same labels, laid out before, drawn with QPainter
// alone; what text costs at this size whoever draws it.
void PicturesAndLabels(benchmark::State& state) {
    CRenderBenchData& data = CRenderBenchData::Get();
    QImage image(CPageRenderer::PageSize(data.Page(), Zoom), QImage::Format_ARGB32_Premultiplied);
    const QFont font = CRenderFonts::LabelFont(8, Zoom);
    std::vector<QStaticText> labels;
    for (int i = 0; i < CFullPage::Widgets; ++i) {
        labels.emplace_back("B" + QString::number(i));
        labels.back().prepare(QTransform(), font);
    }
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::white);
        for (std::size_t i = 0; i < data.Placements().size(); ++i) {
            const CRenderBenchData::Placed& placed = data.Placements()[i];
            painter.drawImage(placed.target, placed.picture);
            painter.drawStaticText(placed.target.topLeft(), labels[i]);
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void Configure(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(5);
}

BENCHMARK(RenderPage)->Apply(Configure);
BENCHMARK(RenderPageFirst)->Apply(Configure);
BENCHMARK(PicturesAlone)->Apply(Configure);
BENCHMARK(PicturesAndLabels)->Apply(Configure);

} // namespace

int main(int argc, char** argv) {
    // Labels need a graphical application object; nothing is shown.
    DefaultToOffscreenPlatform();
    QGuiApplication application(argc, argv);
    constexpr auto Cpu = CRatioReporter::Judge::CpuTime;
    // Shown for the record: the first painting, and plain drawing with the labels too.
    return RunRatioBenchmarks(
        argc, argv,
        {{"first render/pictures", "RenderPageFirst", "PicturesAlone", MaxRatio, Cpu, false},
         {"render/pictures+labels", "RenderPage", "PicturesAndLabels", MaxRatio, Cpu, false},
         {"render/pictures", "RenderPage", "PicturesAlone", MaxRatio}});
}
