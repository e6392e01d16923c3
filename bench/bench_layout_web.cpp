// Filing a file's controls in the layout web, in file order: all at once (one merge per
// list) and one by one (each walk starting where the last one stopped), against sorting
// the same values, the least any index kept in order has to do.
#include "ZPBenchmarkFrames.h"
#include "ZPBenchmarkRatios.h"
#include "ZPLayoutUtilities.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

void fileWeb(benchmark::State& state, bool atOnce) {
    const std::vector<ZPRect> frames = ZPBenchmarkFrames(size_t(state.range(0)));
    for (auto _ : state) {
        ZPLayoutWeb* web = ZPLayoutWebCreate();
        std::vector<ZPLayoutNode*> nodes;
        for (const ZPRect& frame : frames) {
            nodes.push_back(ZPLayoutNodeCreate(std::make_shared<ZPObject>()));
            ZPLayoutNodeSetFrame(nodes.back(), frame);
        }
        const double start = ZPBenchmarkRatios::cpuSeconds();
        if (atOnce) {
            ZPLayoutWebInsertNodes(nodes.data(), nodes.size(), web);
        } else {
            for (ZPLayoutNode* node : nodes)
                ZPLayoutWebInsertNode(node, web);
        }
        state.SetIterationTime(ZPBenchmarkRatios::cpuSeconds() - start);
        for (ZPLayoutNode* node : nodes) {
            ZPLayoutWebRemoveNode(node, web);
            ZPLayoutNodeDestroy(node);
        }
        ZPLayoutWebDestroy(web);
    }
}

void BM_WebInsertNodes(benchmark::State& state) {
    fileWeb(state, true);
}

void BM_WebInsertNodeByNode(benchmark::State& state) {
    fileWeb(state, false);
}

// The six values of every frame, sorted per axis.
void BM_SortValues(benchmark::State& state) {
    const std::vector<ZPRect> frames = ZPBenchmarkFrames(size_t(state.range(0)));
    for (auto _ : state) {
        std::vector<float> xs;
        std::vector<float> ys;
        xs.reserve(3 * frames.size());
        ys.reserve(3 * frames.size());
        for (const ZPRect& f : frames) {
            xs.insert(xs.end(), {f.x, f.x + f.width * 0.5f, f.x + f.width});
            ys.insert(ys.end(), {f.y, f.y + f.height * 0.5f, f.y + f.height});
        }
        std::stable_sort(xs.begin(), xs.end());
        std::stable_sort(ys.begin(), ys.end());
        benchmark::DoNotOptimize(xs.data());
        benchmark::DoNotOptimize(ys.data());
    }
}

} // namespace

BENCHMARK(BM_WebInsertNodes)
    ->Arg(1000)
    ->Arg(8000)
    ->Arg(32767)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// One by one crosses the lists for each entry: the largest file would take seconds.
BENCHMARK(BM_WebInsertNodeByNode)
    ->Arg(1000)
    ->Arg(8000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortValues)->Arg(1000)->Arg(8000)->Arg(32767)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    const std::vector<ZPBenchmarkRatio> ratios = {
        {"BM_WebInsertNodes/1000", "BM_SortValues/1000"},
        {"BM_WebInsertNodes/8000", "BM_SortValues/8000"},
        {"BM_WebInsertNodes/32767", "BM_SortValues/32767"},
        {"BM_WebInsertNodeByNode/1000", "BM_WebInsertNodes/1000"},
        {"BM_WebInsertNodeByNode/8000", "BM_WebInsertNodes/8000"},
        // Growth from 1 000 to 32 767 (linear: 32.8 times), beside sorting's.
        {"BM_WebInsertNodes/32767", "BM_WebInsertNodes/1000"},
        {"BM_SortValues/32767", "BM_SortValues/1000"}};
    return ZPBenchmarkRatios::run(argc, argv, ratios);
}
