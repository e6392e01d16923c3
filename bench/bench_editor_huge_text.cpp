// Opening a file whose one control holds a 60 MB text, through the editor's own paths
// (the document controller, the shown canvas and control list), against what zervtag
// check does with the same file in the same run: read it and load it. A control shows
// only what fits in its frame, so opening should cost about what reading does, for every
// kind of control.
#include "ZPBenchmarkDisplay.h"
#include "ZPBenchmarkDocuments.h"
#include "ZPBenchmarkRatios.h"
#include "ZPBenchmarkWidgets.h"
#include "ZPDocumentController.h"
#include "ZPFileIO.h"
#include "ZPLayoutView.h"
#include "ZPTagFile.h"
#include "ZPTagFileMessages.h"
#include "ZPZervControl.h"
#include "ZPZervDialogDocument.h"
#include "ZPZervDialogEditorDocument.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr size_t kTextLength = 60 * 1000 * 1000;

const uint32_t kinds[] = {ZPControlTypeStatic, ZPControlTypeButton, ZPControlTypeEdit,
                          ZPControlTypeNumber, ZPFourCharCode('i', 'c', 'o', 'n')};

// The file of one control of kind `kind` (an index into `kinds`) with a 60 MB text of
// words and line breaks, made once; only the latest is kept, they are large.
QString fileOf(int64_t kind) {
    static QTemporaryDir dir;
    static int64_t made = -1;
    const QString path = dir.filePath(QStringLiteral("huge.zerv"));
    if (made == kind)
        return path;
    ZPTagHeader header;
    header.setSignature(ZPSignatureZerv);
    header.setDialogOffset(int32_t(ZPTagHeader::kSize));
    ZPDialogRecord dialog;
    dialog.set_control_count(1);
    dialog.set_bounds(ZPBounds{0, 0, 480, 640});
    std::vector<ZPTagFileControl> controls(1);
    controls[0].record.set_tag(kinds[kind]);
    controls[0].record.set_item_id(1);
    controls[0].record.set_bounds(ZPBounds{20, 20, 220, 320});
    std::string& text = controls[0].text;
    text.reserve(kTextLength + 64);
    for (int line = 0; text.size() < kTextLength; ++line)
        text += "lorem ipsum dolor sit amet, consectetur adipiscing elit " + std::to_string(line) +
                (line % 4 == 3 ? "\r" : " ");
    text.resize(kTextLength);
    std::vector<uint8_t> bytes;
    ZPTagFileWrite(header, dialog, controls, bytes);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) !=
            qint64(bytes.size()))
        qFatal("cannot write %s", qPrintable(path));
    made = kind;
    return path;
}

// What zervtag check does: the file read and loaded into a document.
void BM_Check(benchmark::State& state) {
    const QString path = fileOf(state.range(0));
    for (auto _ : state) {
        QByteArray read;
        QString error;
        if (!ZPReadWholeFile(path, read, &error))
            state.SkipWithError(qPrintable(error));
        const std::vector<uint8_t> bytes(read.begin(), read.end());
        ZPZervDialogDocument document;
        ZPTagFileError reason;
        if (!document.loadDataRepresentationOfType(bytes, std::string(), &reason))
            state.SkipWithError(qPrintable(ZPTagFileErrorText(reason)));
    }
}

// Read, register and first paint of the shown canvas and control list.
void BM_Open(benchmark::State& state) {
    const QString path = fileOf(state.range(0));
    for (auto _ : state) {
        const double start = ZPBenchmarkRatios::cpuSeconds();
        QString error;
        auto opened = ZPBenchmarkDocuments().openDocumentWithContentsOfFile(path, true, &error);
        auto* document = dynamic_cast<ZPZervDialogEditorDocument*>(opened.get());
        if (document == nullptr)
            qFatal("cannot open: %s", qPrintable(error));
        ZPWaitForPaint({document->layoutView(), document->controlList()->viewport()});
        state.SetIterationTime(ZPBenchmarkRatios::cpuSeconds() - start);
        opened.reset();
        ZPBenchmarkDocuments().discardAllDocuments();
        ZPSettle();
    }
}

} // namespace

int main(int argc, char** argv) {
    const ZPBenchmarkDisplay display;
    QApplication application(argc, argv);
    std::vector<ZPBenchmarkRatio> ratios;
    // Each kind's pair runs together, so that its file is made once.
    for (int kind = 0; kind < 5; ++kind) {
        benchmark::RegisterBenchmark("BM_Check", BM_Check)
            ->Arg(kind)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        benchmark::RegisterBenchmark("BM_Open", BM_Open)
            ->Arg(kind)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        const std::string arg = "/" + std::to_string(kind);
        ratios.push_back({"BM_Open" + arg, "BM_Check" + arg, 3.0});
    }
    std::printf("kinds: 0 stat, 1 butt, 2 edit, 3 numb, 4 a placeholder\n");
    const int result = ZPBenchmarkRatios::run(argc, argv, ratios);
    ZPBenchmarkDocuments().discardAllDocuments();
    return result;
}
