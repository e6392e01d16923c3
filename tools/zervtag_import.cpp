// zervtag import JSON OUT: writes the dialog tag file that JSON describes. Nothing is
// written unless the whole description is valid, and then all at once. "-" is standard
// input for JSON, standard output for OUT.
#include "ZPTagJson.h"
#include "ZervtagCommand.h"
#include "ZervtagIO.h"

#include <QCoreApplication>

int zervtagImport(const ZervtagArguments& arguments) {
    const QString& jsonPath = arguments.operands.at(0);
    const QString& outPath = arguments.operands.at(1);
    QByteArray json;
    QString error;
    if (!zervtagReadFile(jsonPath, json, error, zervtagJsonSizeLimit())) {
        zervtagPrintError(jsonPath + QStringLiteral(": ") + error);
        return ZervtagFailed;
    }
    std::vector<uint8_t> bytes;
    if (!ZPTagJsonToFile(json, bytes, error)) {
        zervtagPrintError(jsonPath + QStringLiteral(": ") + error);
        return ZervtagFailed;
    }
    const QByteArray file(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    if (!zervtagWriteOutput(outPath, file, error)) {
        zervtagPrintError(QCoreApplication::translate("zervtag", "%1: cannot be written: %2")
                              .arg(outPath, error));
        return ZervtagFailed;
    }
    return ZervtagOk;
}
