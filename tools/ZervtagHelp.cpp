/*
 * Builds the help texts as UTF-8 from the command table: the program's help lists each command's
 * usage line and summary, and a command's help adds its details and options. English texts from
 * the table are translated in the 'zervtag' context as they are printed, while the JSON sample and
 * the git commands stay as written.
 */
#include "ZervtagHelp.h"

#include <QCoreApplication>
#include <QString>

namespace {

QString translated(const char* english) {
    return QCoreApplication::translate("zervtag", english);
}

QByteArray spelling(const ZervtagOption& option) {
    // A short option leads with '-c, ', and one without gets four spaces so the long names line
    // up, e.g. '-h, --help' and '    --version'.
    QByteArray text = option.shortName ? QByteArray("-") + option.shortName + ", " : "    ";
    text += QByteArray("--") + option.longName;
    if (option.value)
        text += QByteArray(" ") + option.value;
    return text;
}

QString optionLine(const ZervtagOption& option) {
    // The spelling is padded to 18 columns and then one more space; leftJustified does not cut a
    // longer spelling, which pushes its summary right. '-h, --help' (10 characters) gets 9 spaces
    // before its summary.
    return QStringLiteral("  ") + QString::fromUtf8(spelling(option)).leftJustified(18, u' ') +
           u' ' + translated(option.summary) + u'\n';
}

} // namespace

QByteArray zervtagUsageLine(const ZervtagCommand& command) {
    QByteArray line = QByteArray("zervtag ") + command.name;
    for (const ZervtagOption& o : command.options) {
        // An option with a short letter is shown by that letter alone; one without is shown by its
        // long name and value name.
        line += o.shortName ? QByteArray(" [-") + o.shortName + ']'
                            : QByteArray(" [--") + o.longName +
                                  (o.value ? QByteArray(" ") + o.value : QByteArray()) + ']';
    }
    return line + ' ' + command.operands;
}

QByteArray zervtagHelpText(const ZervtagCommand* begin, const ZervtagCommand* end) {
    QString text = QCoreApplication::translate(
        "zervtag", "Usage: zervtag COMMAND [OPTION]... ARGUMENT...\n"
                   "       zervtag [COMMAND] --help | --version\n"
                   "\n"
                   "Reads, checks and writes the dialog tag files ('zerv' and "
                   "'zrv2') of the\n"
                   "Zerv dialog editor.\n"
                   "\n"
                   "Commands:\n");
    for (const ZervtagCommand* c = begin; c != end; ++c) {
        // mid(8) drops the leading 'zervtag ' of the usage line, so each command lists as e.g.
        // 'check [--lint] FILE...', padded to 32 columns.
        text += QStringLiteral("  ") +
                QString::fromUtf8(zervtagUsageLine(*c).mid(8)).leftJustified(32, u' ') + u' ' +
                translated(c->summary) + u'\n';
    }
    // The JSON's keys and the git commands are typed as they stand, in every language.
    text += QCoreApplication::translate(
        "zervtag", "\n"
                   "Options may stand anywhere; '--' ends them. Every file may be '-', standard\n"
                   "input or standard output, and pipes such as /dev/stdin or <(...) are read.\n"
                   "'zervtag COMMAND --help' tells more of each command.\n"
                   "\n"
                   "JSON shape (zervtag export prints it, zervtag import reads it):\n");
    text += QStringLiteral(
        "  {\"header_version\": 1, \"header\": \"<128 hex digits>\", \"tag_name\": \"...\",\n"
        "   \"subgroup\": \"abcd\", \"dialog\": {\"version\": 0, \"control_count\": 1,\n"
        "   \"bounds\": {\"top\": 0, \"left\": 0, \"bottom\": 480, \"right\": 640}},\n"
        "   \"controls\": [{\"tag\": \"butt\", \"padding\": 0, \"item_id\": 1,\n"
        "   \"bitmap_ids\": [-1, 5], \"flags\": 0, \"state\": 0, \"bounds\": {...},\n"
        "   \"text\": \"OK\"}]}\n");
    text += QCoreApplication::translate(
        "zervtag", "\n"
                   "Exit status: 0 success, 1 an input cannot be loaded or an output cannot be\n"
                   "written, 2 usage error. diff exits as diff(1) does: 0 the files are the same,\n"
                   "1 they differ, 2 usage error or a file cannot be loaded. check --lint: 0 no\n"
                   "problems, 1 problems found, 2 usage error or a file cannot be loaded.\n"
                   "\n"
                   "Readable diffs in git (export prints one control per line):\n");
    text += QStringLiteral(
        "  git config diff.zerv.textconv \"zervtag export\"\n"
        "  echo '*.zerv diff=zerv' >> .gitattributes; echo '*.zrv2 diff=zerv' >> .gitattributes\n");
    return text.toUtf8();
}

QByteArray zervtagCommandHelp(const ZervtagCommand& command) {
    const QString summary = translated(command.summary);
    // The summary, written as a phrase for the command list, becomes a sentence here: its first
    // letter upper-cased and a full stop added; the details follow as whole lines.
    QString text = QCoreApplication::translate("zervtag", "Usage: %1\n")
                       .arg(QString::fromUtf8(zervtagUsageLine(command))) +
                   u'\n' + summary.left(1).toUpper() + summary.mid(1) + u'.' + u'\n' +
                   translated(command.details) +
                   QCoreApplication::translate("zervtag", "\nOptions:\n");
    for (const ZervtagOption& o : command.options)
        text += optionLine(o);
    // --help is added to every command's options here; its English text is the same as kHelp's, so
    // one translation serves both.
    text += optionLine(
        {"help", 'h', nullptr, QT_TRANSLATE_NOOP("zervtag", "print this help and exit")});
    return text.toUtf8();
}
