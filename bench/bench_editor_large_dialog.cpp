// What a user waits for on a large dialog, through the editor's own paths (the document
// controller, the edit layer, the Delete key on the canvas, the undo stack), each step
// ending when the shown windows have painted: opening files of 1 000, 8 000 and 32 767
// controls in file order, Select All, Select All + Delete, its undo, deleting 1 000
// scattered controls, a drag step of about 1 000, a click on a control, a drag step of
// every control, and a drag of 8 000 at the pace of a 60 Hz pointer. Baselines in the same
// run: a bare window of the dialog's size, the editor's contents window holding an empty
// canvas, a repaint of the canvas, the same work on the 1 000-control file, and Qt's own
// canvas (QGraphicsView) clicking and dragging the same rectangles.
#include "ZPBenchmarkDisplay.h"
#include "ZPBenchmarkDocuments.h"
#include "ZPBenchmarkFrames.h"
#include "ZPBenchmarkRatios.h"
#include "ZPBenchmarkScene.h"
#include "ZPBenchmarkWidgets.h"
#include "ZPContentsWindow.h"
#include "ZPDocumentController.h"
#include "ZPLayoutView.h"
#include "ZPTagFile.h"
#include "ZPZervControl.h"
#include "ZPZervDialogDocument.h"
#include "ZPZervDialogEditorDocument.h"

#include <QApplication>
#include <QEventLoop>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cmath>
#include <cstdint>
#include <cstdio>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int canvasWidth = ZPBenchmarkCanvasWidth;
constexpr int canvasHeight = ZPBenchmarkCanvasHeight;

// A file of `count` controls of several kinds spread over the largest canvas, listed in
// the order they were made.
QByteArray makeFile(int64_t count) {
    const uint32_t kinds[] = {ZPControlTypeButton, ZPControlTypeEdit, ZPControlTypeStatic,
                              ZPControlTypeNumber};
    const std::vector<ZPRect> frames = ZPBenchmarkFrames(size_t(count));
    ZPTagHeader header;
    header.setSignature(ZPSignatureZerv);
    header.setDialogOffset(64);
    ZPDialogRecord dialog;
    dialog.set_control_count(int16_t(count));
    dialog.set_bounds(ZPBounds{0, 0, int16_t(canvasHeight), int16_t(canvasWidth)});
    std::vector<ZPTagFileControl> controls(frames.size());
    for (int64_t i = 0; i < count; ++i) {
        ZPTagFileControl& control = controls[size_t(i)];
        const ZPRect& f = frames[size_t(i)];
        control.record.set_tag(kinds[i % 4]);
        control.record.set_item_id(int16_t(i + 1));
        control.record.set_bounds(
            ZPBounds{int16_t(f.y), int16_t(f.x), int16_t(ZPMaxY(f)), int16_t(ZPMaxX(f))});
        control.text = "Control " + std::to_string(i + 1);
    }
    std::vector<uint8_t> bytes;
    ZPTagFileWrite(header, dialog, controls, bytes);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

QString fileOf(int64_t count) {
    static QTemporaryDir dir;
    static std::map<int64_t, QString> paths;
    QString& path = paths[count];
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("large%1.zerv").arg(count));
        QFile file(path);
        const QByteArray bytes = makeFile(count);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

size_t heapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

ZPZervDialogEditorDocument* open(int64_t count) {
    QString error;
    auto document =
        ZPBenchmarkDocuments().openDocumentWithContentsOfFile(fileOf(count), true, &error);
    auto* dialog = dynamic_cast<ZPZervDialogEditorDocument*>(document.get());
    if (dialog == nullptr)
        qFatal("cannot open: %s", qPrintable(error));
    return dialog;
}

// The document that document() keeps open between benchmarks, and its size.
int64_t keptCount = -1;
ZPZervDialogEditorDocument* kept = nullptr;

void closeAll() {
    ZPBenchmarkDocuments().discardAllDocuments();
    keptCount = -1;
    kept = nullptr;
    ZPSettle();
}

// Heap taken by the shown bare contents window, for the memory figure.
size_t bareWindowBytes = 0;

// Runs one iteration of a window shown until `canvas` has painted.
template <typename MakeWindow>
void showBare(benchmark::State& state, MakeWindow makeWindow, size_t* bytes = nullptr) {
    for (auto _ : state) {
        const size_t before = heapBytes();
        const double start = ZPBenchmarkRatios::cpuSeconds();
        QWidget* canvas = nullptr;
        std::unique_ptr<QWidget> window = makeWindow(canvas);
        window->show();
        ZPWaitForPaint({canvas});
        state.SetIterationTime(ZPBenchmarkRatios::cpuSeconds() - start);
        if (bytes != nullptr)
            *bytes = heapBytes() - before;
        window.reset();
        ZPSettle();
    }
}

// A bare window of the dialog's size.
void BM_BareWindow(benchmark::State& state) {
    showBare(state, [](QWidget*& canvas) {
        auto window = std::make_unique<QWidget>();
        window->setAutoFillBackground(true);
        window->resize(canvasWidth, canvasHeight);
        canvas = window.get();
        return window;
    });
}

// The editor's contents window, fitted to the screen and scrolled, holding an empty
// canvas of the dialog's size.
void BM_BareContentsWindow(benchmark::State& state) {
    showBare(
        state,
        [](QWidget*& canvas) {
            auto window = std::make_unique<ZPContentsWindow>();
            canvas = new QWidget;
            canvas->setAutoFillBackground(true);
            window->setCanvas(canvas);
            window->setContentSize(ZPMakeSize(float(canvasWidth), float(canvasHeight)));
            return std::unique_ptr<QWidget>(std::move(window));
        },
        &bareWindowBytes);
}

// Read, register and first paint of the shown windows.
void BM_Open(benchmark::State& state) {
    fileOf(state.range(0));
    double bytesPerControl = 0.0;
    closeAll(); // alone on the screen, as a user's first open
    for (auto _ : state) {
        const size_t before = heapBytes();
        const double start = ZPBenchmarkRatios::cpuSeconds();
        ZPZervDialogEditorDocument* document = open(state.range(0));
        ZPWaitForPaint({document->layoutView()});
        state.SetIterationTime(ZPBenchmarkRatios::cpuSeconds() - start);
        bytesPerControl =
            (double(heapBytes() - before) - double(bareWindowBytes)) / double(state.range(0));
        closeAll();
    }
    if (bareWindowBytes > 0)
        state.counters["KiB/control beyond a bare contents window"] = bytesPerControl / 1024.0;
}

// The open document of `count` controls, reused by the benchmarks that edit it and put
// it back.
ZPZervDialogEditorDocument* document(int64_t count) {
    if (keptCount != count) {
        closeAll();
        kept = open(count);
        ZPWaitForPaint({kept->layoutView()});
        keptCount = count;
    }
    return kept;
}

// A full repaint of the shown canvas: what a change all over it cannot do without.
void BM_Repaint(benchmark::State& state) {
    ZPZervDialogEditorDocument* d = document(state.range(0));
    for (auto _ : state) {
        const double start = ZPBenchmarkRatios::cpuSeconds();
        d->layoutView()->repaint();
        state.SetIterationTime(ZPBenchmarkRatios::cpuSeconds() - start);
    }
}

void BM_SelectAll(benchmark::State& state) {
    ZPZervDialogEditorDocument* d = document(state.range(0));
    for (auto _ : state) {
        d->editLayer()->setSelection({});
        ZPSettle();
        const double start = ZPBenchmarkRatios::cpuSeconds();
        d->selectAll();
        ZPSettle();
        state.SetIterationTime(ZPBenchmarkRatios::cpuSeconds() - start);
    }
}

void BM_SelectAllDelete(benchmark::State& state) {
    ZPZervDialogEditorDocument* d = document(state.range(0));
    for (auto _ : state) {
        const double start = ZPBenchmarkRatios::cpuSeconds();
        d->selectAll();
        d->deleteSelection();
        ZPSettle();
        state.SetIterationTime(ZPBenchmarkRatios::cpuSeconds() - start);
        if (!d->model().controls().empty())
            state.SkipWithError("not every control was deleted");
        d->undoStack()->undo();
        ZPSettle();
    }
}

void BM_UndoDelete(benchmark::State& state) {
    ZPZervDialogEditorDocument* d = document(state.range(0));
    for (auto _ : state) {
        d->selectAll();
        d->deleteSelection();
        ZPSettle();
        const double start = ZPBenchmarkRatios::cpuSeconds();
        d->undoStack()->undo();
        ZPSettle();
        state.SetIterationTime(ZPBenchmarkRatios::cpuSeconds() - start);
        if (d->model().controls().size() != size_t(state.range(0)))
            state.SkipWithError("the undo did not bring every control back");
    }
}

// 1 000 controls spread over the whole list deleted at once.
void BM_DeleteThousand(benchmark::State& state) {
    ZPZervDialogEditorDocument* d = document(state.range(0));
    const size_t step = size_t(state.range(0)) / 1000;
    for (auto _ : state) {
        std::vector<ZPZervControl*> chosen;
        for (size_t i = 0; i < d->model().controls().size() && chosen.size() < 1000; i += step)
            chosen.push_back(d->model().controls()[i].get());
        d->editLayer()->setSelection(chosen);
        ZPSettle();
        const double start = ZPBenchmarkRatios::cpuSeconds();
        d->deleteSelection();
        ZPSettle();
        state.SetIterationTime(ZPBenchmarkRatios::cpuSeconds() - start);
        d->undoStack()->undo();
        ZPSettle();
    }
}

// A drag's pointer move with Alt held: placed freely, so a step of one unit always moves
// (snapping would hold a selection on its grid line or guide).
void sendFreeMove(QWidget* widget, QPointF at) {
    QMouseEvent event(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                      Qt::AltModifier);
    QApplication::sendEvent(widget, &event);
}

// Drag steps of a pressed selection, back and forth by one unit so the layout stays the
// same, each until `widget` has painted it (the platform may paint a few milliseconds
// after the update, and a canvas holds the next move until then); the counter says how
// many steps were painted.
void timedDragSteps(benchmark::State& state, QWidget* widget, QPointF grip) {
    ZPPaintCounter counter;
    widget->installEventFilter(&counter);
    int64_t steps = 0;
    for (auto _ : state) {
        const QPointF at = grip + QPointF(steps++ % 2 == 0 ? 1 : 0, 0);
        const int painted = counter.paints;
        const double start = ZPBenchmarkRatios::cpuSeconds();
        sendFreeMove(widget, at);
        // Waiting without spinning, a few frames at most: the CPU spent is the step's and
        // its paint's.
        for (int i = 0; i < 5 && counter.paints == painted; ++i) {
            QEventLoop frame;
            QTimer::singleShot(20, &frame, &QEventLoop::quit);
            frame.exec();
        }
        ZPSettle();
        state.SetIterationTime(ZPBenchmarkRatios::cpuSeconds() - start);
    }
    widget->removeEventFilter(&counter);
    state.counters["paints/step"] = double(counter.paints) / double(std::max<int64_t>(steps, 1));
}

// A drag step of the controls in the shown part of the canvas (about 1 000 on a small
// screen), each step one merged edit of the history, until the canvas has painted.
void BM_DragStep(benchmark::State& state) {
    ZPZervDialogEditorDocument* d = document(state.range(0));
    const QRect shown = d->layoutView()->visibleRegion().boundingRect();
    const ZPRect box =
        ZPMakeRect(float(shown.x()), float(shown.y()), float(shown.width()), float(shown.height()));
    std::vector<ZPZervControl*> chosen;
    for (const ZPZervControlRef& control : d->model().controls())
        if (ZPIntersectsRect(control->frame(), box))
            chosen.push_back(control.get());
    d->editLayer()->setSelection(chosen);
    ZPSettle();
    // The centre of a chosen control that is topmost there.
    QPointF grip(-1, -1);
    for (auto control = chosen.rbegin(); control != chosen.rend(); ++control) {
        const ZPRect f = (*control)->frame();
        const ZPPoint p =
            ZPMakePoint(std::floor(f.x + f.width * 0.5f), std::floor(f.y + f.height * 0.5f));
        if (d->layoutView()->objectAtPoint(p) == *control) {
            grip = QPointF(p.x, p.y);
            break;
        }
    }
    ZPSendMouse(d->layoutView(), QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    ZPSettle();
    if (d->layoutView()->dragOperation() != ZPDragMove) {
        state.SkipWithError("the press did not start a move drag");
        return;
    }
    timedDragSteps(state, d->layoutView(), grip);
    ZPSendMouse(d->layoutView(), QEvent::MouseButtonRelease, grip, Qt::LeftButton, Qt::NoButton);
    ZPSettle();
    state.counters["selected"] = double(chosen.size());
}

// The list rows and centres of the controls that are shown and topmost there, in list
// order, at most `count` of them.
std::vector<std::pair<size_t, QPointF>> shownRows(ZPZervDialogEditorDocument* d,
                                                  size_t count = SIZE_MAX) {
    const QRect shown = d->layoutView()->visibleRegion().boundingRect().adjusted(8, 8, -8, -8);
    std::vector<std::pair<size_t, QPointF>> rows;
    size_t row = 0;
    for (const ZPZervControlRef& control : d->model().controls()) {
        if (rows.size() == count)
            break;
        const ZPRect f = control->frame();
        const ZPPoint p =
            ZPMakePoint(std::floor(f.x + f.width * 0.5f), std::floor(f.y + f.height * 0.5f));
        if (shown.contains(int(p.x), int(p.y)) &&
            d->layoutView()->objectAtPoint(p) == control.get())
            rows.emplace_back(row, QPointF(p.x, p.y));
        ++row;
    }
    return rows;
}

// The centres of the first `count` controls (in list order) that are shown and topmost
// there, in the canvas's pixels.
std::vector<QPointF> shownGrips(ZPZervDialogEditorDocument* d, size_t count) {
    std::vector<QPointF> grips;
    for (const auto& row : shownRows(d, count))
        grips.push_back(row.second);
    return grips;
}

void click(QWidget* canvas, QPointF at) {
    ZPSendMouse(canvas, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    ZPSendMouse(canvas, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    ZPSettle();
}

// A click that is timed: out of line, so that a profiler can count these alone
// (valgrind --tool=callgrind --toggle-collect='*timedClick(*').
[[gnu::noinline]] void timedClick(QWidget* canvas, QPointF at) {
    click(canvas, at);
}

// Clicks the two controls in turn, each click on a control that is not selected, until
// the canvas, the list and the inspector show it: press, release and what they cause.
// Each is clicked once before, untimed, so that every timed click finds the list where
// the one before left it, as a user clicking back and forth does.
void timedClicks(benchmark::State& state, ZPZervDialogEditorDocument* d,
                 const std::vector<std::pair<size_t, QPointF>>& two) {
    d->editLayer()->setSelection({});
    ZPSettle();
    QWidget* canvas = d->layoutView();
    for (const auto& control : two)
        click(canvas, control.second);
    size_t clicks = 0;
    for (auto _ : state) {
        const double start = ZPBenchmarkRatios::cpuSeconds();
        timedClick(canvas, two[clicks++ % 2].second);
        state.SetIterationTime(ZPBenchmarkRatios::cpuSeconds() - start);
    }
    if (d->editLayer()->selection().size() != 1)
        state.SkipWithError("the click did not select one control");
    // How far apart the two are in the list decides whether it scrolls.
    state.counters["rows_apart"] = double(two[1].first - two[0].first);
}

// Clicks two controls shown on the canvas that are at most `within` rows apart in the
// list (it shows both and does not scroll), or at least `beyond` apart (it scrolls a
// whole screenful each time): the same work at every size.
void clickRowsApart(benchmark::State& state, size_t within, size_t beyond) {
    ZPZervDialogEditorDocument* d = document(state.range(0));
    const std::vector<std::pair<size_t, QPointF>> rows = shownRows(d);
    for (size_t i = 0; i < rows.size(); ++i) {
        for (size_t j = i + 1; j < rows.size(); ++j) {
            const size_t apart = rows[j].first - rows[i].first;
            if ((within > 0 && apart <= within) || (beyond > 0 && apart >= beyond)) {
                timedClicks(state, d, {rows[i], rows[j]});
                return;
            }
            if (within > 0)
                break; // only the next shown row can be near enough
        }
    }
    state.SkipWithError("no two shown controls so far apart in the list");
}

// The click: from one control to another near it in the list.
void BM_Click(benchmark::State& state) {
    clickRowsApart(state, 8, 0);
}

// A click that scrolls the list by a screenful.
void BM_ClickScrollingList(benchmark::State& state) {
    clickRowsApart(state, 0, 200);
}

// The first two controls in list order that are shown and topmost. Not the same work at
// both sizes: they are 7 rows apart at 1 000 and 32 at 32 767, where each click scrolls
// the list (which BM_ClickScrollingList measures alike at both).
void BM_ClickFirstShown(benchmark::State& state) {
    ZPZervDialogEditorDocument* d = document(state.range(0));
    const std::vector<std::pair<size_t, QPointF>> rows = shownRows(d, 2);
    if (rows.size() < 2) {
        state.SkipWithError("no two shown controls to click");
        return;
    }
    timedClicks(state, d, {rows[0], rows[1]});
}

// Qt's canvas showing the same rectangles in a window of the screen's size.
std::unique_ptr<ZPBenchmarkScene> scene(int64_t count) {
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    auto peer = std::make_unique<ZPBenchmarkScene>(ZPBenchmarkFrames(size_t(count)), canvasWidth,
                                                   canvasHeight, screen);
    peer->view.show();
    ZPWaitForPaint({peer->view.viewport()});
    return peer;
}

// Centres of `count` items shown and topmost there, in the viewport's pixels.
std::vector<QPointF> sceneGrips(ZPBenchmarkScene& peer, size_t count) {
    std::vector<QPointF> grips;
    const QRect shown = peer.view.viewport()->rect().adjusted(8, 8, -8, -8);
    for (QGraphicsRectItem* item : peer.items) {
        const QPointF centre = item->rect().center();
        const QPoint at = peer.view.mapFromScene(centre);
        if (shown.contains(at) && peer.view.itemAt(at) == item)
            grips.emplace_back(at);
        if (grips.size() == count)
            break;
    }
    return grips;
}

// The same click on Qt's canvas: it selects one item instead of another.
void BM_SceneClick(benchmark::State& state) {
    std::unique_ptr<ZPBenchmarkScene> peer = scene(state.range(0));
    const std::vector<QPointF> grips = sceneGrips(*peer, 2);
    if (grips.size() < 2) {
        state.SkipWithError("no two shown items to click");
        return;
    }
    QWidget* viewport = peer->view.viewport();
    for (const QPointF& at : grips)
        click(viewport, at);
    size_t clicks = 0;
    for (auto _ : state) {
        const double start = ZPBenchmarkRatios::cpuSeconds();
        click(viewport, grips[clicks++ % 2]);
        state.SetIterationTime(ZPBenchmarkRatios::cpuSeconds() - start);
    }
    if (peer->scene.selectedItems().size() != 1)
        state.SkipWithError("the click did not select one item");
}

// A drag step with every control selected: each step one merged edit of the history.
void BM_DragAll(benchmark::State& state) {
    ZPZervDialogEditorDocument* d = document(state.range(0));
    d->selectAll();
    ZPSettle();
    const std::vector<QPointF> grips = shownGrips(d, 1);
    if (grips.empty()) {
        state.SkipWithError("no shown control to grip");
        return;
    }
    ZPSendMouse(d->layoutView(), QEvent::MouseButtonPress, grips[0], Qt::LeftButton,
                Qt::LeftButton);
    ZPSettle();
    if (d->layoutView()->dragOperation() != ZPDragMove) {
        state.SkipWithError("the press did not start a move drag");
        return;
    }
    timedDragSteps(state, d->layoutView(), grips[0]);
    ZPSendMouse(d->layoutView(), QEvent::MouseButtonRelease, grips[0], Qt::LeftButton,
                Qt::NoButton);
    d->editLayer()->setSelection({});
    ZPSettle();
}

// The same drag on Qt's canvas, every item selected.
void BM_SceneDragAll(benchmark::State& state) {
    std::unique_ptr<ZPBenchmarkScene> peer = scene(state.range(0));
    const std::vector<QPointF> grips = sceneGrips(*peer, 1);
    if (grips.empty()) {
        state.SkipWithError("no shown item to grip");
        return;
    }
    for (QGraphicsRectItem* item : peer->items)
        item->setSelected(true);
    ZPSettle();
    QWidget* viewport = peer->view.viewport();
    ZPSendMouse(viewport, QEvent::MouseButtonPress, grips[0], Qt::LeftButton, Qt::LeftButton);
    if (peer->scene.selectedItems().size() != qsizetype(peer->items.size())) {
        state.SkipWithError("the press changed the selection");
        return;
    }
    timedDragSteps(state, viewport, grips[0]);
}

// A drag of every control of the 8 000-control file as a pointer moving at 60 Hz drives
// it, through the event loop: a second of moves, and how many of them the canvas painted
// (all, when each step and its paint take less than a frame). CPU per move.
void BM_Drag60Hz(benchmark::State& state) {
    ZPZervDialogEditorDocument* d = document(state.range(0));
    d->selectAll();
    ZPSettle();
    const std::vector<QPointF> grips = shownGrips(d, 1);
    if (grips.empty()) {
        state.SkipWithError("no shown control to grip");
        return;
    }
    QWidget* canvas = d->layoutView();
    ZPSendMouse(canvas, QEvent::MouseButtonPress, grips[0], Qt::LeftButton, Qt::LeftButton);
    ZPSettle();
    constexpr int moves = 60;
    int64_t sent = 0;
    ZPPaintCounter counter;
    canvas->installEventFilter(&counter);
    for (auto _ : state) {
        QEventLoop loop;
        QTimer pointer;
        pointer.setTimerType(Qt::PreciseTimer);
        pointer.setInterval(1000 / 60);
        int step = 0;
        QObject::connect(&pointer, &QTimer::timeout, &loop, [&] {
            if (step == moves) {
                loop.quit();
                return;
            }
            sendFreeMove(canvas, grips[0] + QPointF(step++ % 2 == 0 ? 1 : 0, 0));
        });
        const double start = ZPBenchmarkRatios::cpuSeconds();
        pointer.start();
        loop.exec();
        state.SetIterationTime((ZPBenchmarkRatios::cpuSeconds() - start) / moves);
        sent += moves;
    }
    canvas->removeEventFilter(&counter);
    ZPSendMouse(canvas, QEvent::MouseButtonRelease, grips[0], Qt::LeftButton, Qt::NoButton);
    d->editLayer()->setSelection({});
    ZPSettle();
    state.counters["selected"] = double(d->model().controls().size());
    state.counters["moves painted %"] = 100.0 * double(std::min<int64_t>(counter.paints, sent)) /
                                        double(std::max<int64_t>(sent, 1));
}

} // namespace

BENCHMARK(BM_BareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareContentsWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Open)
    ->Arg(1000)
    ->Arg(8000)
    ->Arg(32767)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
// Arguments in this order, so that each file is opened once for all of these.
BENCHMARK(BM_Repaint)
    ->Arg(1000)
    ->Arg(32767)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_SelectAll)
    ->Arg(1000)
    ->Arg(32767)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_SelectAllDelete)
    ->Arg(1000)
    ->Arg(32767)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_UndoDelete)
    ->Arg(1000)
    ->Arg(32767)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_DeleteThousand)
    ->Arg(1000)
    ->Arg(32767)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_DragStep)->Arg(32767)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Click)
    ->Arg(32767)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_ClickScrollingList)
    ->Arg(32767)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_ClickFirstShown)
    ->Arg(32767)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_DragAll)
    ->Arg(1000)
    ->Arg(32767)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_Drag60Hz)->Arg(8000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SceneClick)
    ->Arg(32767)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_SceneDragAll)
    ->Arg(32767)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

QtMessageHandler standardMessages = nullptr;

// The offscreen platform says for every window that it cannot raise it.
void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (standardMessages != nullptr)
        standardMessages(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Each benchmark this often, in random order with the others: a click takes about a
// millisecond, and the speed this machine leaves us changes more than that between
// benchmarks run one after the other.
constexpr int repetitions = 7;

int main(int argc, char** argv) {
    const ZPBenchmarkDisplay display;
    QApplication application(argc, argv);
    standardMessages = qInstallMessageHandler(quietPlatform);
    const int result = ZPBenchmarkRatios::run(
        argc, argv,
        {{"BM_Open/32767", "BM_Open/1000", 3.0},
         {"BM_Open/32767", "BM_BareWindow", 5.0},
         {"BM_Open/8000", "BM_Open/1000"},
         {"BM_Open/32767", "BM_BareContentsWindow"},
         {"BM_Open/1000", "BM_BareContentsWindow"},
         // Linear growth from 1 000 to 32 767 is 32.8 times.
         {"BM_SelectAll/32767", "BM_SelectAll/1000"},
         {"BM_SelectAll/32767", "BM_Repaint/32767"},
         {"BM_SelectAllDelete/32767", "BM_SelectAllDelete/1000", 40.0},
         {"BM_UndoDelete/32767", "BM_UndoDelete/1000", 40.0},
         {"BM_DeleteThousand/32767", "BM_DeleteThousand/1000"},
         // Scattered over the canvas, the places to repaint cover nearly all of it.
         {"BM_DeleteThousand/32767", "BM_Repaint/32767"},
         // A drag repaints only where the dragged controls were and are.
         {"BM_DragStep/32767", "BM_Repaint/32767"},
         {"BM_Click/32767", "BM_Click/1000", 1.5},
         {"BM_Click/32767", "BM_SceneClick/32767", 1.0},
         {"BM_ClickScrollingList/32767", "BM_ClickScrollingList/1000", 1.5},
         // Qt's canvas has no list to scroll.
         {"BM_ClickScrollingList/32767", "BM_SceneClick/32767"},
         // Scrolls the list at 32 767 only.
         {"BM_ClickFirstShown/32767", "BM_ClickFirstShown/1000"},
         {"BM_DragAll/32767", "BM_DragAll/1000", 35.0},
         {"BM_DragAll/32767", "BM_SceneDragAll/32767", 0.5}},
        repetitions);
    closeAll();
    return result;
}
