// What the canvas's accessibility costs at a dialog's most controls: walking every object
// as a screen reader does the first time (each interface made) and again (each found),
// and a change of selection with no screen reader listening against one with a reader
// listening. With none, the selection should cost what it did before accessibility: the
// listening case is the one that makes and announces.
#include "ZPBenchmarkFrames.h"
#include "ZPBenchmarkRatios.h"
#include "ZPLayoutView.h"
#include "ZPLayoutViewAccessible.h"
#include "ZPLayoutViewDelegate.h"

#include <QAccessible>
#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <unordered_map>
#include <vector>

namespace {

constexpr int64_t mostControls = ZPBenchmarkMostControls;

class FrameStore : public ZPLayoutViewDelegate {
public:
    std::unordered_map<ZPObject*, ZPRect> frames;

    ZPRect frameForObject(ZPObject* object) override { return frames[object]; }
    void drawObjectClipRect(ZPObject*, const ZPRect&, QPainter&) override {}
    QAccessible::Role accessibleRoleOfObject(ZPObject*) override { return QAccessible::PushButton; }
    QString accessibleNameOfObject(ZPObject*) override { return QStringLiteral("Button: OK"); }
};

struct Canvas {
    FrameStore delegate;
    ZPLayoutView view;
    std::vector<std::shared_ptr<ZPObject>> objects;

    explicit Canvas(size_t count) {
        view.setDelegate(&delegate);
        view.resize(ZPBenchmarkCanvasWidth, ZPBenchmarkCanvasHeight);
        for (const ZPRect& frame : ZPBenchmarkFrames(count)) {
            objects.push_back(std::make_shared<ZPObject>());
            delegate.frames[objects.back().get()] = frame;
        }
        view.addObjects(objects);
    }
};

// What a screen reader reads of every child: its role, name and place.
int64_t walk(QAccessibleInterface* canvas) {
    int64_t sum = 0;
    const int count = canvas->childCount();
    for (int i = 0; i < count; ++i) {
        QAccessibleInterface* child = canvas->child(i);
        sum += int64_t(child->role()) + child->text(QAccessible::Name).size() + child->rect().x();
    }
    return sum;
}

void dropEvent(QAccessibleEvent*) {}

void BM_AccessibleFirstWalk(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto canvas = std::make_unique<Canvas>(size_t(state.range(0)));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&canvas->view);
        state.ResumeTiming();
        benchmark::DoNotOptimize(walk(iface));
        state.PauseTiming();
        canvas.reset();
        state.ResumeTiming();
    }
}

void BM_AccessibleWalkAgain(benchmark::State& state) {
    Canvas canvas(size_t(state.range(0)));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&canvas.view);
    walk(iface);
    for (auto _ : state)
        benchmark::DoNotOptimize(walk(iface));
}

// Selection of one object and then another, as Tab does; argument 1: a reader listens.
void BM_SelectionChange(benchmark::State& state) {
    Canvas canvas{size_t(mostControls)};
    QAccessible::setActive(state.range(0) != 0);
    size_t next = 0;
    for (auto _ : state) {
        canvas.view.setSelectedObjects({canvas.objects[next].get()});
        next = (next + 1) % canvas.objects.size();
    }
    QAccessible::setActive(false);
}

} // namespace

BENCHMARK(BM_AccessibleFirstWalk)->Arg(1000)->Arg(mostControls)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccessibleWalkAgain)->Arg(1000)->Arg(mostControls)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectionChange)->Arg(0)->Arg(1);

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ZPInstallLayoutViewAccessibility();
    ZPSetAccessibilityEventSink(dropEvent);
    const std::string most = "/" + std::to_string(mostControls);
    // Growth from 1 000 to 32 767 objects: linear is 32.8 times.
    const std::vector<ZPBenchmarkRatio> ratios = {
        {"BM_AccessibleFirstWalk" + most, "BM_AccessibleFirstWalk/1000"},
        {"BM_AccessibleWalkAgain" + most, "BM_AccessibleWalkAgain/1000"},
        {"BM_SelectionChange/1", "BM_SelectionChange/0"},
    };
    return ZPBenchmarkRatios::run(argc, argv, ratios);
}
