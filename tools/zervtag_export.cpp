// zervtag export FILE: the file as JSON on standard output ("-": standard input).
#include "ZPTagJson.h"
#include "ZPZervDialogDocument.h"
#include "ZervtagCommand.h"
#include "ZervtagIO.h"

#include <QCoreApplication>

// Loads FILE and prints its JSON; a load or write failure prints the reason on standard error and
// returns ZervtagFailed, so scripts can tell a failed export from a successful one.
int zervtagExport(const ZervtagArguments& arguments) {
    const QString& path = arguments.operands.at(0);
    ZPZervDialogDocument document;
    QString error;
    if (!zervtagLoadDocument(path, document, error)) {
        zervtagPrintError(path + QStringLiteral(": ") + error);
        return ZervtagFailed;
    }
    if (!zervtagPrint(ZPTagJsonFromDocument(document))) {
        zervtagPrintError(
            QCoreApplication::translate("zervtag", "cannot write to standard output"));
        return ZervtagFailed;
    }
    return ZervtagOk;
}
