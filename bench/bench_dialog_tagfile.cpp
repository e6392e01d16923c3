// Reading, writing and checking for problems the largest dialog tag file (32767
// controls, 31-character texts), against a memcpy of the same bytes in the same run.
#include "ZPDialogProblems.h"
#include "ZPTagFile.h"
#include "ZPZervDialogDocument.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The largest value an int16_t holds, so int16_t(i) below never wraps when used as an item ID.
constexpr int kControls = 32767;

// `alike`: every control with the same item ID and bounds and no text, the most problems
// a check can find.
std::vector<uint8_t> makeLargestFile(bool alike) {
    {
        ZPTagHeader header;
        header.setSignature(ZPSignatureZerv);
        header.setDialogOffset(int32_t(ZPTagHeader::kSize));
        ZPDialogRecord dialog;
        dialog.set_control_count(kControls);
        dialog.set_bounds(ZPBounds{0, 0, 480, 640});
        std::vector<ZPTagFileControl> controls(kControls);
        for (int i = 0; i < kControls; ++i) {
            ZPControlRecord& r = controls[size_t(i)].record;
            r.set_tag(ZPFourCharCode('b', 'u', 't', 't'));
            r.set_item_id(alike ? 1 : int16_t(i));
            // Spread bounds repeat every 400 and 600 controls: i = 401 gives {1, 1, 21, 41}.
            r.set_bounds(alike ? ZPBounds{10, 10, 30, 50}
                               : ZPBounds{int16_t(i % 400), int16_t(i % 600), int16_t(i % 400 + 20),
                                          int16_t(i % 600 + 40)});
            // "Control 7" is 9 characters, so resize adds 22 'x'; the longest, "Control 32766",
            // has 13 and is never cut.
            std::string text = "Control " + std::to_string(i);
            text.resize(31, 'x');
            controls[size_t(i)].text = alike ? std::string() : text;
        }
        std::vector<uint8_t> bytes;
        ZPTagFileWrite(header, dialog, controls, bytes);
        return bytes;
    }
}

const std::vector<uint8_t>& largestFile() {
    // Built once on first use and shared by the memcpy, read and write benchmarks, so building the
    // file is never timed.
    static const std::vector<uint8_t> file = makeLargestFile(false);
    return file;
}

void BM_MemcpyLargestFile(benchmark::State& state) {
    const std::vector<uint8_t>& file = largestFile();
    // Allocated outside the loop, so only the copy itself is timed.
    std::vector<uint8_t> copy(file.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), file.data(), file.size());
        // Both calls keep the compiler from dropping a copy whose result is never read.
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    // Reporting bytes lets the read and write rates be set beside memcpy's.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.size()));
}

void BM_ReadLargestFile(benchmark::State& state) {
    const std::vector<uint8_t>& file = largestFile();
    for (auto _ : state) {
        ZPTagFileContents contents = ZPTagFileRead(file.data(), file.size());
        benchmark::DoNotOptimize(contents.controls.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.size()));
}

void BM_WriteLargestFile(benchmark::State& state) {
    const std::vector<uint8_t>& file = largestFile();
    // Parsed once, untimed, so each iteration measures writing alone; `out` is reused between
    // iterations.
    const ZPTagFileContents contents = ZPTagFileRead(file.data(), file.size());
    std::vector<uint8_t> out;
    for (auto _ : state) {
        ZPTagFileWrite(contents.header, contents.dialog, contents.controls, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.size()));
}

// A check as the Problems list runs it after each change: the dialog already loaded.
void BM_CheckLargestDialog(benchmark::State& state) {
    const bool alike = state.range(0) != 0;
    ZPZervDialogDocument document;
    // The file is rebuilt for each argument, outside the timed loop; a load failure skips the
    // benchmark rather than timing nothing.
    if (!document.loadDataRepresentationOfType(makeLargestFile(alike), std::string())) {
        state.SkipWithError("the file does not load");
        return;
    }
    size_t found = 0;
    for (auto _ : state) {
        const std::vector<ZPDialogProblem> problems = ZPDialogProblems(document);
        // Only the last iteration's count is kept, reported as the "problems" counter.
        found = problems.size();
        benchmark::DoNotOptimize(problems.data());
    }
    state.counters["problems"] = double(found);
}

} // namespace

BENCHMARK(BM_MemcpyLargestFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadLargestFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteLargestFile)->Unit(benchmark::kMicrosecond);
// 0: the largest file as above; 1: every control alike.
BENCHMARK(BM_CheckLargestDialog)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Supplies main, which runs every registered benchmark.
BENCHMARK_MAIN();
