// zervtag: a command-line companion for modders working with dialog tag files.
// main only picks the subcommand from the table and checks the number of operands.
#include "ZPFileIO.h"
#include "ZervtagApplication.h"
#include "ZervtagCommand.h"
#include "ZervtagCommandLine.h"
#include "ZervtagHelp.h"
#include "ZervtagIO.h"

#include <QCoreApplication>
#include <QString>

#include <iterator>

namespace {

// Subcommand table: the two numbers before each handler are the minimum and maximum operand
// counts, with -1 for no maximum as main checks them; render alone sets the trailing flag main
// reads as drawsPictures. Each option gives a long name, a short letter or 0, a value name or
// nullptr, and its help text.
const ZervtagCommand kCommands[] = {
    {"export",
     "FILE",
     QT_TRANSLATE_NOOP("zervtag", "print FILE as JSON on standard output"),
     {},
     QT_TRANSLATE_NOOP("zervtag",
                       "One control per line, the same text for the same file (for diffs in "
                       "git).\n"),
     1,
     1,
     zervtagExport},
    {"import",
     "JSON OUT",
     QT_TRANSLATE_NOOP("zervtag", "write the dialog tag file that JSON describes to OUT"),
     {},
     QT_TRANSLATE_NOOP("zervtag",
                       "Nothing is written unless the whole description is valid, and then all "
                       "at once;\nan error names its place, e.g. controls[3].item_id.\n"),
     2,
     2,
     zervtagImport},
    {"check",
     "FILE...",
     QT_TRANSLATE_NOOP("zervtag", "say whether each FILE loads"),
     {{"lint", 0, nullptr,
       QT_TRANSLATE_NOOP("zervtag", "list the problems a game would show instead")}},
     QT_TRANSLATE_NOOP(
         "zervtag",
         "Prints \"FILE: ok\" or \"FILE: \" and why it cannot be loaded.\n"
         "With --lint, one line per problem, FILE: controls[N] (item_id ID): what: a\n"
         "control wholly or partly outside the dialog, with no area, on exactly the bounds\n"
         "of another or with another's item ID; a button or static text without text; a\n"
         "stored control count that differs from the list.\n"),
     1,
     -1,
     zervtagCheck},
    {"render",
     "FILE OUT",
     QT_TRANSLATE_NOOP("zervtag", "draw the dialog as the editor's canvas shows it"),
     {{"format", 0, "FMT",
       QT_TRANSLATE_NOOP("zervtag", "png, jpg, bmp, ... (default: OUT's extension, else png)")}},
     QT_TRANSLATE_NOOP(
         "zervtag",
         "The picture's format is OUT's extension or --format: png, or another that Qt can\n"
         "write (jpg, bmp, ppm, ...). An OUT without extension, '-' among them, gets png.\n"),
     2,
     2,
     zervtagRender,
     true},
    {"diff",
     "A B",
     QT_TRANSLATE_NOOP("zervtag", "say what changed from A to B, field by field"),
     {{"quiet", 'q', nullptr,
       QT_TRANSLATE_NOOP("zervtag", "print nothing; the exit status tells")}},
     QT_TRANSLATE_NOOP("zervtag",
                       "One line per change. Exits 0 when the files are the same, 1 when they "
                       "differ,\n2 when one cannot be loaded.\n"),
     2,
     2,
     zervtagDiff},
};

// `command` is given when it is known, for its usage line.
int usageError(const QString& message, const ZervtagCommand* command = nullptr) {
    // A usage line is added only when the command is known, so "zervtag render --bad" shows
    // render's usage and points to "zervtag render --help", while an unknown command points to
    // "zervtag --help".
    const QString usage = command ? QCoreApplication::translate("zervtag", "Usage: %1\n")
                                        .arg(QString::fromUtf8(zervtagUsageLine(*command)))
                                  : QString();
    const QString help = command ? QStringLiteral("zervtag %1 --help").arg(command->name)
                                 : QStringLiteral("zervtag --help");
    zervtagPrintError(
        message,
        (usage +
         QCoreApplication::translate("zervtag", "Try '%1' for more information.\n").arg(help))
            .toUtf8());
    // Every usage error ends with the same ZervtagUsage status, whatever the message.
    return ZervtagUsage;
}

// Turns a failed write to standard output into the ZervtagFailed status, so printing help or the
// version can fail the run.
int print(const QByteArray& text) {
    return zervtagPrint(text) ? ZervtagOk : ZervtagFailed;
}

} // namespace

int main(int argc, char** argv) {
    ZPIgnoreFileSizeLimitSignal();
    const ZervtagCommandLine line =
        zervtagParseCommandLine(argc, argv, std::begin(kCommands), std::end(kCommands));
    const ZervtagCommand* command = line.command;
    // The drawing application is asked for only when a drawing command will really run, so help,
    // version or a parse error never set it up.
    const bool draws =
        command && command->drawsPictures && line.error.isEmpty() && !line.help && !line.version;
    // Built before the first message, so every QCoreApplication::translate call below runs with an
    // application in place.
    const ZervtagApplication application(draws);
    // A parse error wins over --help and --version given on the same line.
    if (!line.error.isEmpty())
        return usageError(line.error.message(), command);
    if (line.help) {
        return print(command ? zervtagCommandHelp(*command)
                             : zervtagHelpText(std::begin(kCommands), std::end(kCommands)));
    }
    if (line.version)
        return print("zervtag " ZERVTAG_VERSION "\n");
    if (!command)
        return usageError(QCoreApplication::translate("zervtag", "no command given"));
    const int count = int(line.arguments.operands.size());
    // No operands at all gets its own message, e.g. "no file to export", ahead of the range check.
    if (count == 0)
        return usageError(QCoreApplication::translate("zervtag", "no file to %1")
                              .arg(QLatin1String(command->name)),
                          command);
    // For example "zervtag diff a" has 1 operand against a minimum of 2 and fails here, while
    // check's -1 maximum lets any count of one or more through.
    if (count < command->minOperands || (command->maxOperands >= 0 && count > command->maxOperands))
        return usageError(
            QCoreApplication::translate("zervtag", "wrong number of arguments for '%1'")
                .arg(QLatin1String(command->name)),
            command);
    // The handler's result is the exit status, e.g. diff's 0, 1 or 2.
    return command->run(line.arguments);
}
