/*
 * Turns a ZPDialogProblem into text. ZPDialogProblemSubject names either the dialog or a control,
 * by its list position and item ID. ZPDialogProblemMessage picks a translated phrase by the
 * problem's kind and fills in its values, and ZPDialogProblemText joins the two with a colon. Edge
 * names and messages are translated in the "ZPDialogProblems" context, but the subject is not, so
 * it stays a field path.
 */
#include "ZPDialogProblemTexts.h"

#include "ZPZervControl.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

using Kind = ZPDialogProblemKind;

// Positions are zero-based list indices, so the fourth control reads "controls[3]".
QString controlName(size_t position) {
    return QStringLiteral("controls[%1]").arg(position);
}

// Names the set bits of `edges` in a fixed order (left, top, right, bottom), whatever order they
// were set in. Right|Bottom gives "right, bottom edges", and one bit alone takes the singular
// "edge".
QString edgeNames(uint8_t edges) {
    // QT_TRANSLATE_NOOP3 only marks each name and its translator's comment for extraction. The
    // lookup happens in the loop below, and it must pass the same context and comment for the
    // translation to be found.
    static const struct {
        ZPDialogEdge bit;
        struct {
            const char* source;
            const char* comment;
        } name;
    } kEdges[] = {
        {ZPDialogEdgeLeft, QT_TRANSLATE_NOOP3("ZPDialogProblems", "left", "past its … edge")},
        {ZPDialogEdgeTop, QT_TRANSLATE_NOOP3("ZPDialogProblems", "top", "past its … edge")},
        {ZPDialogEdgeRight, QT_TRANSLATE_NOOP3("ZPDialogProblems", "right", "past its … edge")},
        {ZPDialogEdgeBottom, QT_TRANSLATE_NOOP3("ZPDialogProblems", "bottom", "past its … edge")},
    };
    QStringList names;
    for (const auto& edge : kEdges) {
        if (edges & edge.bit)
            names << QCoreApplication::translate("ZPDialogProblems", edge.name.source,
                                                 edge.name.comment);
    }
    const QString joined = names.join(QStringLiteral(", "));
    return names.size() == 1
               ? QCoreApplication::translate("ZPDialogProblems", "%1 edge").arg(joined)
               : QCoreApplication::translate("ZPDialogProblems", "%1 edges").arg(joined);
}

} // namespace

QString ZPDialogProblemSubject(const ZPDialogProblem& problem) {
    if (!problem.ofControl)
        return QStringLiteral("dialog");
    return controlName(problem.position) + QStringLiteral(" (item_id %1)").arg(problem.itemID);
}

// The kinds reuse the problem's fields. NoArea reads width and height as such, CountDiffers
// carries the stored count in width and the listed count in height, and the two kinds naming
// another control read otherPosition.
QString ZPDialogProblemMessage(const ZPDialogProblem& problem) {
    switch (problem.kind) {
    case Kind::OutsideDialog:
        return QCoreApplication::translate("ZPDialogProblems", "lies wholly outside the dialog");
    case Kind::PartlyOutsideDialog:
        return QCoreApplication::translate("ZPDialogProblems",
                                           "lies partly outside the dialog (past its %1)")
            .arg(edgeNames(problem.edges));
    case Kind::NoArea:
        return QCoreApplication::translate("ZPDialogProblems", "has no area (width %1, height %2)")
            .arg(problem.width)
            .arg(problem.height);
    case Kind::DuplicateItemID:
        return QCoreApplication::translate("ZPDialogProblems", "has the same item ID as %1")
            .arg(controlName(problem.otherPosition));
    case Kind::NoText:
        // Only a button tag gets the button wording; any other tag with NoText is called a static
        // text.
        return problem.tag == ZPControlTypeButton
                   ? QCoreApplication::translate("ZPDialogProblems", "is a button with no text")
                   : QCoreApplication::translate("ZPDialogProblems",
                                                 "is a static text with no text");
    case Kind::SameBounds:
        return QCoreApplication::translate("ZPDialogProblems", "lies exactly on %1")
            .arg(controlName(problem.otherPosition));
    case Kind::CountDiffers:
        return QCoreApplication::translate("ZPDialogProblems",
                                           "stores a control count of %1 but lists %2 controls")
            .arg(problem.width)
            .arg(problem.height);
    }
    // Reached only by a kind value outside the enumerators the switch lists.
    return QCoreApplication::translate("ZPDialogProblems", "has a problem");
}

QString ZPDialogProblemText(const ZPDialogProblem& problem) {
    return QCoreApplication::translate("ZPDialogProblems", "%1: %2")
        .arg(ZPDialogProblemSubject(problem), ZPDialogProblemMessage(problem));
}
