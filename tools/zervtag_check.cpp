// zervtag check FILE...: one line per file, "FILE: ok" or "FILE: " and why it cannot
// be loaded. Succeeds only when every file loads.
// zervtag check --lint FILE...: one line per problem a game would show, "FILE: " and the
// problem; files without problems print nothing. Exits 0 when there are none, 1 when
// there are, 2 when a file cannot be loaded (said on standard error, the rest checked).
#include "ZPDialogProblemTexts.h"
#include "ZPZervDialogDocument.h"
#include "ZervtagCommand.h"
#include "ZervtagIO.h"

#include <QCoreApplication>

namespace {

constexpr int kLintClean = 0;
constexpr int kLintProblems = 1;
constexpr int kLintTrouble = 2;

bool printLine(const QString& line) {
    if (zervtagPrint(zervtagConsoleText(line) + '\n'))
        return true;
    zervtagPrintError(QCoreApplication::translate("zervtag", "cannot write to standard output"));
    return false;
}

int lint(const QStringList& paths) {
    int status = kLintClean;
    for (const QString& path : paths) {
        ZPZervDialogDocument document;
        QString error;
        if (!zervtagLoadDocument(path, document, error)) {
            zervtagPrintError(path + QStringLiteral(": ") + error);
            status = kLintTrouble;
            continue;
        }
        for (const ZPDialogProblem& problem : ZPDialogProblems(document)) {
            if (status == kLintClean)
                status = kLintProblems;
            if (!printLine(path + QStringLiteral(": ") + ZPDialogProblemText(problem)))
                return kLintTrouble;
        }
    }
    return status;
}

} // namespace

int zervtagCheck(const ZervtagArguments& arguments) {
    const QStringList& operands = arguments.operands;
    if (arguments.has("lint"))
        return lint(operands);
    int status = ZervtagOk;
    for (const QString& path : operands) {
        ZPZervDialogDocument document;
        QString error;
        const bool loaded = zervtagLoadDocument(path, document, error);
        if (!loaded)
            status = ZervtagFailed;
        // "FILE: ok" is what scripts look for: the same in every language.
        if (!printLine(path + QStringLiteral(": ") + (loaded ? QStringLiteral("ok") : error)))
            return ZervtagFailed;
    }
    return status;
}
