// What a user of the canvas waits for, against Qt's own canvas (QGraphicsScene and
// QGraphicsView holding the same rectangles) and a plain scan, in the same run:
// registering a file's controls, clicks on controls and on empty space, a drag step of
// many selected controls on a shown window, and a full repaint. Frames are in file
// order: as a file lists its controls, not sorted by position.
#include "ZPBenchmarkDisplay.h"
#include "ZPBenchmarkFrames.h"
#include "ZPBenchmarkRatios.h"
#include "ZPBenchmarkScene.h"
#include "ZPBenchmarkWidgets.h"
#include "ZPLayoutView.h"
#include "ZPLayoutViewDelegate.h"

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

namespace {

constexpr int canvasWidth = ZPBenchmarkCanvasWidth;
constexpr int canvasHeight = ZPBenchmarkCanvasHeight;
constexpr int64_t mostControls = ZPBenchmarkMostControls;
constexpr size_t pointCount = 1024;

const QColor fill(200, 200, 220);
const QColor edge(90, 90, 110);

class FrameStore : public ZPLayoutViewDelegate {
public:
    std::unordered_map<ZPObject*, ZPRect> frames;

    ZPRect frameForObject(ZPObject* object) override { return frames[object]; }
    // What QGraphicsRectItem draws: a filled rectangle with a one-unit outline.
    void drawObjectClipRect(ZPObject* object, const ZPRect&, QPainter& painter) override {
        painter.setPen(edge);
        painter.setBrush(fill);
        painter.drawRect(ZPQRectFromRect(frames[object]));
    }
    bool respondsToSetFrameForObject() const override { return true; }
    void setFrameForObject(const ZPRect& frame, ZPObject* object) override {
        frames[object] = frame;
    }
};

// The layout view holding the frames.
struct Canvas {
    FrameStore delegate;
    ZPLayoutView view;
    std::vector<std::shared_ptr<ZPObject>> objects;

    Canvas(const std::vector<ZPRect>& frames, int width, int height) {
        view.setDelegate(&delegate);
        view.resize(width, height);
        for (const ZPRect& frame : frames) {
            objects.push_back(std::make_shared<ZPObject>());
            delegate.frames[objects.back().get()] = frame;
        }
        view.addObjects(objects);
    }
};

using SceneCanvas = ZPBenchmarkScene;

// Clicks on controls (each at a control's centre) and on empty space.
struct Clicks {
    std::vector<ZPPoint> onControls;
    std::vector<ZPPoint> onEmptySpace;

    explicit Clicks(const std::vector<ZPRect>& frames) {
        std::mt19937 random(3);
        std::uniform_int_distribution<size_t> pick(0, frames.size() - 1);
        while (onControls.size() < pointCount) {
            const ZPRect& r = frames[pick(random)];
            onControls.push_back(
                ZPMakePoint(std::floor(r.x + r.width * 0.5f), std::floor(r.y + r.height * 0.5f)));
        }
        std::uniform_int_distribution<int> x(0, canvasWidth - 1);
        std::uniform_int_distribution<int> y(0, canvasHeight - 1);
        while (onEmptySpace.size() < pointCount) {
            const ZPPoint p = ZPMakePoint(float(x(random)), float(y(random)));
            if (std::none_of(frames.begin(), frames.end(),
                             [&](const ZPRect& r) { return ZPPointInRect(p, r); }))
                onEmptySpace.push_back(p);
        }
    }
};

// One set-up per size, shared by the benchmarks that only read it.
struct HitSetUp {
    std::vector<ZPRect> frames;
    Clicks clicks;
    Canvas canvas;
    SceneCanvas scene;

    explicit HitSetUp(size_t count)
        : frames(ZPBenchmarkFrames(count)), clicks(frames),
          canvas(frames, canvasWidth, canvasHeight), scene(frames, canvasWidth, canvasHeight) {
        scene.scene.items(QPointF(0, 0)); // Qt builds its index at the first query
    }
};

HitSetUp& hitSetUp(int64_t count) {
    static std::unordered_map<int64_t, std::unique_ptr<HitSetUp>> setUps;
    auto& setUp = setUps[count];
    if (!setUp)
        setUp = std::make_unique<HitSetUp>(size_t(count));
    return *setUp;
}

const std::vector<ZPPoint>& clicksFor(HitSetUp& setUp, bool onControls) {
    return onControls ? setUp.clicks.onControls : setUp.clicks.onEmptySpace;
}

void BM_ViewHit(benchmark::State& state, bool onControls) {
    HitSetUp& setUp = hitSetUp(state.range(0));
    const std::vector<ZPPoint>& points = clicksFor(setUp, onControls);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(setUp.canvas.view.objectAtPoint(points[i]));
        i = (i + 1) % points.size();
    }
}

// The topmost frame by looking at every one, from the top down.
void BM_ScanHit(benchmark::State& state, bool onControls) {
    HitSetUp& setUp = hitSetUp(state.range(0));
    const std::vector<ZPPoint>& points = clicksFor(setUp, onControls);
    const std::vector<ZPRect>& frames = setUp.frames;
    size_t i = 0;
    for (auto _ : state) {
        const ZPPoint p = points[i];
        const auto hit = std::find_if(frames.rbegin(), frames.rend(),
                                      [&](const ZPRect& r) { return ZPPointInRect(p, r); });
        benchmark::DoNotOptimize(hit);
        i = (i + 1) % points.size();
    }
}

void BM_SceneHit(benchmark::State& state, bool onControls) {
    HitSetUp& setUp = hitSetUp(state.range(0));
    const std::vector<ZPPoint>& points = clicksFor(setUp, onControls);
    size_t i = 0;
    for (auto _ : state) {
        const QList<QGraphicsItem*> items =
            setUp.scene.scene.items(QPointF(points[i].x, points[i].y));
        benchmark::DoNotOptimize(items.isEmpty() ? nullptr : items.first());
        i = (i + 1) % points.size();
    }
}

// Registering a file's controls in file order, from an empty canvas.
void BM_ViewRegister(benchmark::State& state) {
    const std::vector<ZPRect> frames = ZPBenchmarkFrames(size_t(state.range(0)));
    for (auto _ : state) {
        auto delegate = std::make_unique<FrameStore>();
        auto view = std::make_unique<ZPLayoutView>();
        view->setDelegate(delegate.get());
        view->resize(canvasWidth, canvasHeight);
        std::vector<std::shared_ptr<ZPObject>> objects;
        for (const ZPRect& frame : frames) {
            objects.push_back(std::make_shared<ZPObject>());
            delegate->frames[objects.back().get()] = frame;
        }
        const double start = ZPBenchmarkRatios::cpuSeconds();
        view->addObjects(objects);
        state.SetIterationTime(ZPBenchmarkRatios::cpuSeconds() - start);
    }
}

// The same items added to a QGraphicsScene, with the first query that builds its index.
void BM_SceneRegister(benchmark::State& state) {
    const std::vector<ZPRect> frames = ZPBenchmarkFrames(size_t(state.range(0)));
    for (auto _ : state) {
        auto scene = std::make_unique<QGraphicsScene>(0, 0, canvasWidth, canvasHeight);
        std::vector<QGraphicsRectItem*> items;
        for (const ZPRect& frame : frames)
            items.push_back(new QGraphicsRectItem(ZPQRectFromRect(frame)));
        const double start = ZPBenchmarkRatios::cpuSeconds();
        for (QGraphicsRectItem* item : items)
            scene->addItem(item);
        benchmark::DoNotOptimize(scene->items(QPointF(1, 1)));
        state.SetIterationTime(ZPBenchmarkRatios::cpuSeconds() - start);
    }
}

// The drag set-ups: (0) 1 000 controls on a 1024 x 768 window, all selected; (1) the
// largest file on its full canvas with a cluster of about 1 000 selected, as a box
// drags them; (2) the largest file with every control selected.
struct DragSetUp {
    std::vector<ZPRect> frames;
    std::vector<size_t> selected; // indexes into frames
    QPointF grip;                 // a point on a selected control, topmost there

    explicit DragSetUp(int64_t kind, int& width, int& height) {
        if (kind == 0) {
            width = 1024;
            height = 768;
            frames = ZPBenchmarkFrames(1000, width, height, 11);
            for (size_t i = 0; i < frames.size(); ++i)
                selected.push_back(i);
        } else {
            width = canvasWidth;
            height = canvasHeight;
            frames = ZPBenchmarkFrames(size_t(mostControls));
            const ZPRect box = kind == 1 ? ZPMakeRect(1700, 1700, 700, 700)
                                         : ZPMakeRect(0, 0, float(width), float(height));
            for (size_t i = 0; i < frames.size(); ++i)
                if (ZPIntersectsRect(frames[i], box))
                    selected.push_back(i);
        }
        // The centre of the selected control that is topmost there.
        for (size_t s = selected.size(); s-- > 0;) {
            const ZPRect& f = frames[selected[s]];
            const ZPPoint p =
                ZPMakePoint(std::floor(f.x + f.width * 0.5f), std::floor(f.y + f.height * 0.5f));
            bool coveredByUnselected = false;
            for (size_t i = selected[s] + 1; i < frames.size() && !coveredByUnselected; ++i)
                coveredByUnselected = ZPPointInRect(p, frames[i]) &&
                                      !std::binary_search(selected.begin(), selected.end(), i);
            if (!coveredByUnselected) {
                grip = QPointF(p.x, p.y);
                break;
            }
        }
    }
};

// Drag steps after a press that started a drag: back and forth by one unit, so the
// layout stays the same, each step until the window has painted.
void dragSteps(benchmark::State& state, QWidget* widget, QPointF grip, size_t selected) {
    ZPSettle();
    ZPPaintCounter counter;
    widget->installEventFilter(&counter);
    int64_t steps = 0;
    for (auto _ : state) {
        const QPointF at = grip + QPointF(steps++ % 2 == 0 ? 1 : 0, 0);
        ZPSendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        ZPSettle();
    }
    widget->removeEventFilter(&counter);
    state.counters["selected"] = double(selected);
    state.counters["paints/step"] = double(counter.paints) / double(std::max<int64_t>(steps, 1));
}

void BM_ViewDragStep(benchmark::State& state) {
    int width = 0;
    int height = 0;
    const DragSetUp setUp(state.range(0), width, height);
    Canvas canvas(setUp.frames, width, height);
    std::vector<ZPObject*> selection;
    for (size_t i : setUp.selected)
        selection.push_back(canvas.objects[i].get());
    canvas.view.setSelectedObjects(selection);
    canvas.view.show();
    ZPSettle();
    ZPSendMouse(&canvas.view, QEvent::MouseButtonPress, setUp.grip, Qt::LeftButton, Qt::LeftButton);
    if (canvas.view.dragOperation() != ZPDragMove) {
        state.SkipWithError("the press did not start a move drag");
        return;
    }
    dragSteps(state, &canvas.view, setUp.grip, selection.size());
}

void BM_SceneDragStep(benchmark::State& state) {
    int width = 0;
    int height = 0;
    const DragSetUp setUp(state.range(0), width, height);
    SceneCanvas canvas(setUp.frames, width, height);
    for (size_t i : setUp.selected)
        canvas.items[i]->setSelected(true);
    canvas.view.show();
    ZPSettle();
    QWidget* viewport = canvas.view.viewport();
    ZPSendMouse(viewport, QEvent::MouseButtonPress, setUp.grip, Qt::LeftButton, Qt::LeftButton);
    if (canvas.scene.selectedItems().size() != qsizetype(setUp.selected.size())) {
        state.SkipWithError("the press changed the selection");
        return;
    }
    dragSteps(state, viewport, setUp.grip, setUp.selected.size());
}

// A full repaint of a shown window: 1 000 controls on 1024 x 768 (0), the largest file
// on its full canvas (1).
void BM_ViewFullRepaint(benchmark::State& state) {
    int width = 0;
    int height = 0;
    const DragSetUp setUp(state.range(0), width, height);
    Canvas canvas(setUp.frames, width, height);
    canvas.view.show();
    ZPSettle();
    for (auto _ : state)
        canvas.view.repaint();
}

void BM_SceneFullRepaint(benchmark::State& state) {
    int width = 0;
    int height = 0;
    const DragSetUp setUp(state.range(0), width, height);
    SceneCanvas canvas(setUp.frames, width, height);
    canvas.view.show();
    ZPSettle();
    for (auto _ : state)
        canvas.view.viewport()->repaint();
}

} // namespace

BENCHMARK_CAPTURE(BM_ViewHit, OnControl, true)->Arg(1000)->Arg(mostControls);
BENCHMARK_CAPTURE(BM_ScanHit, OnControl, true)->Arg(1000)->Arg(mostControls);
BENCHMARK_CAPTURE(BM_SceneHit, OnControl, true)->Arg(1000)->Arg(mostControls);
BENCHMARK_CAPTURE(BM_ViewHit, OnEmptySpace, false)->Arg(1000)->Arg(mostControls);
BENCHMARK_CAPTURE(BM_ScanHit, OnEmptySpace, false)->Arg(1000)->Arg(mostControls);
BENCHMARK_CAPTURE(BM_SceneHit, OnEmptySpace, false)->Arg(1000)->Arg(mostControls);
BENCHMARK(BM_ViewRegister)
    ->Arg(1000)
    ->Arg(mostControls)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneRegister)
    ->Arg(1000)
    ->Arg(mostControls)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewDragStep)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneDragStep)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewFullRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneFullRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    const ZPBenchmarkDisplay display;
    QApplication application(argc, argv);
    const std::string most = "/" + std::to_string(mostControls);
    std::vector<ZPBenchmarkRatio> ratios;
    for (const char* what : {"Hit/OnControl", "Hit/OnEmptySpace"}) {
        for (const std::string& size : {std::string("/1000"), most}) {
            const std::string view = std::string("BM_View") + what + size;
            ratios.push_back({view, std::string("BM_Scan") + what + size});
            ratios.push_back({view, std::string("BM_Scene") + what + size, 2.0});
        }
    }
    ratios.push_back({"BM_ViewRegister/1000", "BM_SceneRegister/1000"});
    ratios.push_back({"BM_ViewRegister" + most, "BM_SceneRegister" + most});
    // Growth from 1 000 to 32 767 (linear: 32.8 times), beside Qt's own: beyond the
    // processor's caches every pointer followed costs more.
    ratios.push_back({"BM_ViewRegister" + most, "BM_ViewRegister/1000"});
    ratios.push_back({"BM_SceneRegister" + most, "BM_SceneRegister/1000"});
    ratios.push_back({"BM_ViewDragStep/0", "BM_SceneDragStep/0", 2.0});
    ratios.push_back({"BM_ViewDragStep/1", "BM_SceneDragStep/1", 2.0});
    ratios.push_back({"BM_ViewDragStep/2", "BM_SceneDragStep/2", 0.5});
    ratios.push_back({"BM_ViewFullRepaint/0", "BM_SceneFullRepaint/0"});
    ratios.push_back({"BM_ViewFullRepaint/1", "BM_SceneFullRepaint/1"});
    return ZPBenchmarkRatios::run(argc, argv, ratios);
}
