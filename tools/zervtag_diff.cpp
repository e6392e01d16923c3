// zervtag diff A B: what changed between two dialog tag files. Exits as diff does:
// 0 when they are the same, 1 when they differ, 2 when one cannot be read. With -q
// (--quiet) only the exit status tells.
#include "ZPTagDiff.h"
#include "ZPZervDialogDocument.h"
#include "ZervtagCommand.h"
#include "ZervtagIO.h"

#include <QCoreApplication>

namespace {

constexpr int kSame = 0;
constexpr int kDiffer = 1;
constexpr int kTrouble = 2;

} // namespace

int zervtagDiff(const ZervtagArguments& arguments) {
    const QStringList& operands = arguments.operands;
    ZPZervDialogDocument documents[2];
    QByteArray contents[2];
    for (int i = 0; i < 2; ++i) {
        QString error;
        if (!zervtagLoadDocument(operands.at(i), documents[i], error, &contents[i])) {
            zervtagPrintError(operands.at(i) + QStringLiteral(": ") + error);
            return kTrouble;
        }
    }
    std::vector<std::string> lines = ZPTagDiff(documents[0], documents[1]);
    if (lines.empty() && contents[0] != contents[1]) {
        lines.push_back(QCoreApplication::translate("zervtag",
                                                    "bytes that are not part of the dialog differ "
                                                    "(between the header and the dialog record, or "
                                                    "after the last text)")
                            .toStdString());
    }
    if (arguments.has("quiet"))
        return lines.empty() ? kSame : kDiffer;
    QByteArray text;
    for (const std::string& line : lines)
        text += QByteArray::fromStdString(line) + '\n';
    if (!zervtagPrint(text)) {
        zervtagPrintError(
            QCoreApplication::translate("zervtag", "cannot write to standard output"));
        return kTrouble;
    }
    return lines.empty() ? kSame : kDiffer;
}
