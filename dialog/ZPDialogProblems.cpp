#include "ZPDialogProblems.h"

#include "ZPZervDialogDocument.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace {

using Kind = ZPDialogProblemKind;

ZPDialogProblem controlProblem(Kind kind, size_t position, const ZPZervControl& control,
                               std::string message) {
    ZPDialogProblem p;
    p.kind = kind;
    p.ofControl = true;
    p.position = position;
    p.itemID = control.itemID();
    p.control = &control;
    p.message = std::move(message);
    return p;
}

std::string controlName(size_t position) {
    return "controls[" + std::to_string(position) + "]";
}

// Where the control lies against the dialog, whose area runs from 0 to its width and
// height (controls are placed relative to the dialog's top left corner).
void checkPlace(const ZPZervControl& control, size_t position, int32_t width, int32_t height,
                std::vector<ZPDialogProblem>& out) {
    const ZPBounds b = control.data().bounds();
    // Edges in either order: a control with a negative width still covers its span.
    const int32_t left = std::min<int32_t>(b.left, b.right);
    const int32_t right = std::max<int32_t>(b.left, b.right);
    const int32_t top = std::min<int32_t>(b.top, b.bottom);
    const int32_t bottom = std::max<int32_t>(b.top, b.bottom);
    if (right <= 0 || bottom <= 0 || left >= width || top >= height) {
        out.push_back(controlProblem(Kind::OutsideDialog, position, control,
                                     "lies wholly outside the dialog"));
        return;
    }
    std::string edges;
    const auto add = [&edges](bool past, const char* edge) {
        if (past)
            edges += (edges.empty() ? "" : ", ") + std::string(edge);
    };
    add(left < 0, "left");
    add(top < 0, "top");
    add(right > width, "right");
    add(bottom > height, "bottom");
    if (!edges.empty()) {
        out.push_back(controlProblem(Kind::PartlyOutsideDialog, position, control,
                                     "lies partly outside the dialog (past its " + edges + " edge" +
                                         (edges.find(',') == std::string::npos ? ")" : "s)")));
    }
}

void checkArea(const ZPZervControl& control, size_t position, std::vector<ZPDialogProblem>& out) {
    const ZPBounds b = control.data().bounds();
    const int32_t width = int32_t(b.right) - b.left;
    const int32_t height = int32_t(b.bottom) - b.top;
    if (width <= 0 || height <= 0) {
        out.push_back(controlProblem(Kind::NoArea, position, control,
                                     "has no area (width " + std::to_string(width) + ", height " +
                                         std::to_string(height) + ")"));
    }
}

void checkText(const ZPZervControl& control, size_t position, std::vector<ZPDialogProblem>& out) {
    if (!control.string().empty())
        return;
    if (control.tag() == ZPControlTypeButton)
        out.push_back(controlProblem(Kind::NoText, position, control, "is a button with no text"));
    else if (control.tag() == ZPControlTypeStatic)
        out.push_back(
            controlProblem(Kind::NoText, position, control, "is a static text with no text"));
}

// Each control that shares `key` with an earlier one, named against the first of them:
// the positions sorted by key, then position, so equal keys stand together.
template <typename Key>
void checkRepeats(const std::vector<ZPZervControlRef>& controls, Key key, Kind kind,
                  const char* what, std::vector<ZPDialogProblem>& out) {
    std::vector<size_t> order(controls.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return std::make_pair(key(*controls[a]), a) < std::make_pair(key(*controls[b]), b);
    });
    size_t first = 0;
    for (size_t i = 1; i < order.size(); ++i) {
        if (key(*controls[order[i]]) != key(*controls[order[i - 1]])) {
            first = i;
            continue;
        }
        ZPDialogProblem p = controlProblem(kind, order[i], *controls[order[i]],
                                           std::string(what) + controlName(order[first]));
        p.otherPosition = order[first];
        out.push_back(std::move(p));
    }
}

} // namespace

std::vector<ZPDialogProblem> ZPDialogProblems(const ZPZervDialogDocument& document) {
    std::vector<ZPDialogProblem> found;
    const std::vector<ZPZervControlRef>& controls = document.controls();
    if (document.controlCount() < 0 || size_t(document.controlCount()) != controls.size()) {
        ZPDialogProblem p;
        p.kind = Kind::CountDiffers;
        p.message = "stores a control count of " + std::to_string(document.controlCount()) +
                    " but lists " + std::to_string(controls.size()) + " controls";
        found.push_back(std::move(p));
    }
    const ZPBounds dialog = document.dialog().bounds();
    const int32_t width = int32_t(dialog.right) - dialog.left;
    const int32_t height = int32_t(dialog.bottom) - dialog.top;
    for (size_t i = 0; i < controls.size(); ++i) {
        checkPlace(*controls[i], i, width, height, found);
        checkArea(*controls[i], i, found);
        checkText(*controls[i], i, found);
    }
    checkRepeats(
        controls, [](const ZPZervControl& c) { return c.itemID(); }, Kind::DuplicateItemID,
        "has the same item ID as ", found);
    checkRepeats(
        controls,
        [](const ZPZervControl& c) {
            const ZPBounds b = c.data().bounds();
            return std::make_tuple(b.top, b.left, b.bottom, b.right);
        },
        Kind::SameBounds, "lies exactly on ", found);
    // The dialog's problem first, then each control's in list order.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return std::make_tuple(a.ofControl, a.position, int(a.kind)) <
               std::make_tuple(b.ofControl, b.position, int(b.kind));
    });
    return found;
}

std::string ZPDialogProblemSubject(const ZPDialogProblem& problem) {
    if (!problem.ofControl)
        return "dialog";
    return controlName(problem.position) + " (item_id " + std::to_string(problem.itemID) + ")";
}

std::string ZPDialogProblemText(const ZPDialogProblem& problem) {
    return ZPDialogProblemSubject(problem) + ": " + problem.message;
}
