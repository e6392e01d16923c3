// What zervtag's users wait for, each against a baseline in the same run: importing the
// JSON of the largest file against exporting it, rendering a 4096 x 4096 dialog (drawn
// and encoded as the PNG the command writes) against only drawing it, and drawing
// controls with huge texts against the same controls with short ones.
#include "ZPBenchmarkFrames.h"
#include "ZPBenchmarkRatios.h"
#include "ZPDialogPng.h"
#include "ZPDialogRenderer.h"
#include "ZPTagFile.h"
#include "ZPTagFileMessages.h"
#include "ZPTagJson.h"
#include "ZPZervControl.h"
#include "ZPZervDialogDocument.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kSide = 4096;

// A 4096 x 4096 dialog of `count` controls of every kind the canvas draws, with texts of
// `textLength` characters (a short name when 0).
std::vector<uint8_t> makeFile(int64_t count, size_t textLength = 0) {
    const uint32_t kinds[] = {ZPControlTypeButton, ZPControlTypeEdit, ZPControlTypeStatic,
                              ZPControlTypeNumber, ZPFourCharCode('i', 'c', 'o', 'n')};
    const std::vector<ZPRect> frames = ZPBenchmarkFrames(size_t(count), kSide, kSide);
    ZPTagHeader header;
    header.setSignature(ZPSignatureZerv);
    header.setDialogOffset(int32_t(ZPTagHeader::kSize));
    ZPDialogRecord dialog;
    dialog.set_control_count(int16_t(count));
    dialog.set_bounds(ZPBounds{0, 0, int16_t(kSide), int16_t(kSide)});
    std::vector<ZPTagFileControl> controls(frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        ZPTagFileControl& control = controls[i];
        const ZPRect& f = frames[i];
        control.record.set_tag(kinds[i % 5]);
        control.record.set_item_id(int16_t(i + 1));
        control.record.set_bounds(
            ZPBounds{int16_t(f.y), int16_t(f.x), int16_t(ZPMaxY(f)), int16_t(ZPMaxX(f))});
        control.text = "Control " + std::to_string(i + 1);
        // Words, so that wrapped texts break into lines as real ones do.
        while (control.text.size() < textLength)
            control.text += " lorem ipsum dolor sit amet";
        if (textLength > 0)
            control.text.resize(textLength);
    }
    std::vector<uint8_t> bytes;
    ZPTagFileWrite(header, dialog, controls, bytes);
    return bytes;
}

void load(ZPZervDialogDocument& document, const std::vector<uint8_t>& bytes) {
    ZPTagFileError error;
    if (!document.loadDataRepresentationOfType(bytes, std::string(), &error))
        qFatal("cannot load: %s", qPrintable(ZPTagFileErrorText(error)));
}

const std::vector<uint8_t>& largestFile() {
    static const std::vector<uint8_t> file = makeFile(ZPBenchmarkMostControls);
    return file;
}

// zervtag export without its output: the file read into a document and written as JSON.
void BM_Export(benchmark::State& state) {
    for (auto _ : state) {
        ZPZervDialogDocument document;
        load(document, largestFile());
        const QByteArray json = ZPTagJsonFromDocument(document);
        benchmark::DoNotOptimize(json.constData());
    }
}

// zervtag import without its output: the same JSON back to the file's bytes.
void BM_Import(benchmark::State& state) {
    ZPZervDialogDocument document;
    load(document, largestFile());
    const QByteArray json = ZPTagJsonFromDocument(document);
    for (auto _ : state) {
        std::vector<uint8_t> bytes;
        QString error;
        if (!ZPTagJsonToFile(json, bytes, error))
            state.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(bytes.data());
    }
}

// The dialog drawn into an image, and nothing more.
void BM_Draw(benchmark::State& state) {
    ZPZervDialogDocument document;
    load(document, largestFile());
    for (auto _ : state) {
        const QImage image = ZPDialogRenderer::render(document);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// zervtag render without writing the file: drawn, then encoded as its PNG.
void BM_Render(benchmark::State& state) {
    ZPZervDialogDocument document;
    load(document, largestFile());
    for (auto _ : state) {
        const QByteArray png = ZPDialogPng(ZPDialogRenderer::render(document));
        if (png.isEmpty())
            state.SkipWithError("no picture");
        benchmark::DoNotOptimize(png.constData());
    }
}

// 2 000 controls with texts of range(0) characters, drawn.
void BM_DrawTexts(benchmark::State& state) {
    ZPZervDialogDocument document;
    load(document, makeFile(2000, size_t(state.range(0))));
    for (auto _ : state) {
        const QImage image = ZPDialogRenderer::render(document);
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Draw)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Render)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DrawTexts)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    // As zervtag render draws: without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return ZPBenchmarkRatios::run(argc, argv,
                                  {{"BM_Import", "BM_Export", 3.0},
                                   {"BM_Render", "BM_Draw", 2.0},
                                   {"BM_DrawTexts/100000", "BM_DrawTexts/0"}});
}
