// zervtag: a command-line companion for modders working with dialog tag files.
// main only picks the subcommand from the table and checks the number of operands.
#include "ZPFileIO.h"
#include "ZPFileName.h"
#include "ZervtagCommand.h"
#include "ZervtagIO.h"

#include <QString>

#include <cstdio>
#include <cstring>

namespace {

const ZervtagCommand kCommands[] = {
    {"export", "FILE", "print FILE as JSON on standard output", 1, 1, zervtagExport},
    {"import", "JSON OUT", "write the dialog tag file that JSON describes to OUT", 2, 2,
     zervtagImport},
    {"check", "[--lint] FILE...", "say whether each FILE loads; --lint: list its problems", 1, -1,
     zervtagCheck},
    {"render", "FILE OUT.png", "draw the dialog as the editor's canvas shows it", 2, 2,
     zervtagRender},
    {"diff", "A B", "say what changed from A to B, field by field", 2, 2, zervtagDiff},
};

QByteArray usageLine(const ZervtagCommand& c) {
    return QByteArray("zervtag ") + c.name + ' ' + c.operands;
}

QByteArray helpText() {
    QByteArray text = "Usage: zervtag COMMAND ARGUMENTS...\n"
                      "       zervtag --help | --version\n"
                      "\n"
                      "Reads, checks and writes the dialog tag files ('zerv' and 'zrv2') of the\n"
                      "Zerv dialog editor.\n"
                      "\n"
                      "Commands:\n";
    for (const ZervtagCommand& c : kCommands) {
        const QByteArray line = "  " + QByteArray(c.name) + ' ' + c.operands;
        text += line.leftJustified(24, ' ') + ' ' + c.summary + '\n';
    }
    text +=
        "\n"
        "JSON shape (zervtag export prints it, zervtag import reads it):\n"
        "  {\"header_version\": 1, \"header\": \"<128 hex digits>\", \"tag_name\": \"...\",\n"
        "   \"subgroup\": \"abcd\", \"dialog\": {\"version\": 0, \"control_count\": 1,\n"
        "   \"bounds\": {\"top\": 0, \"left\": 0, \"bottom\": 480, \"right\": 640}},\n"
        "   \"controls\": [{\"tag\": \"butt\", \"padding\": 0, \"item_id\": 1,\n"
        "   \"bitmap_ids\": [-1, 5], \"flags\": 0, \"state\": 0, \"bounds\": {...},\n"
        "   \"text\": \"OK\"}]}\n"
        "\n"
        "check --lint prints one line per problem, FILE: controls[N] (item_id ID): what:\n"
        "a control wholly or partly outside the dialog, with no area, on exactly the\n"
        "bounds of another or with another's item ID; a button or static text without\n"
        "text; a stored control count that differs from the list.\n"
        "\n"
        "Exit status: 0 success, 1 an input cannot be loaded or an output cannot be\n"
        "written, 2 usage error. diff exits as diff(1) does: 0 the files are the same,\n"
        "1 they differ, 2 usage error or a file cannot be loaded. check --lint: 0 no\n"
        "problems, 1 problems found, 2 usage error or a file cannot be loaded.\n"
        "\n"
        "Readable diffs in git (export prints one control per line):\n"
        "  git config diff.zerv.textconv \"zervtag export\"\n"
        "  echo '*.zerv diff=zerv' >> .gitattributes; echo '*.zrv2 diff=zerv' >> .gitattributes\n";
    return text;
}

// `usage` is the command's usage line, when the command is known.
int usageError(const QString& message, const QByteArray& usage = QByteArray()) {
    zervtagPrintError(message, (usage.isEmpty() ? usage : "Usage: " + usage + '\n') +
                                   "Try 'zervtag --help' for more information.\n");
    return ZervtagUsage;
}

} // namespace

int main(int argc, char** argv) {
    ZPIgnoreFileSizeLimitSignal();
    if (argc < 2)
        return usageError(QStringLiteral("no command given"));
    const char* first = argv[1];
    if (std::strcmp(first, "--help") == 0 || std::strcmp(first, "-h") == 0)
        return zervtagPrint(helpText()) ? ZervtagOk : ZervtagFailed;
    if (std::strcmp(first, "--version") == 0)
        return zervtagPrint("zervtag " ZERVTAG_VERSION "\n") ? ZervtagOk : ZervtagFailed;

    for (const ZervtagCommand& c : kCommands) {
        if (std::strcmp(first, c.name) != 0)
            continue;
        // Operands are file names: their bytes are kept, UTF-8 or not.
        QStringList operands;
        for (int i = 2; i < argc; ++i)
            operands << ZPDecodeFileName(QByteArray(argv[i]));
        const int count = int(operands.size());
        if (count < c.minOperands || (c.maxOperands >= 0 && count > c.maxOperands)) {
            return usageError(
                QStringLiteral("wrong number of arguments for '%1'").arg(QLatin1String(c.name)),
                usageLine(c));
        }
        return c.run(operands);
    }
    if (first[0] == '-')
        return usageError(QStringLiteral("unknown option '%1'").arg(QString::fromLocal8Bit(first)));
    return usageError(QStringLiteral("unknown command '%1'").arg(QString::fromLocal8Bit(first)));
}
