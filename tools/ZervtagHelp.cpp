#include "ZervtagHelp.h"

namespace {

QByteArray spelling(const ZervtagOption& option) {
    QByteArray text = option.shortName ? QByteArray("-") + option.shortName + ", " : "    ";
    text += QByteArray("--") + option.longName;
    if (option.value)
        text += QByteArray(" ") + option.value;
    return text;
}

QByteArray optionLine(const ZervtagOption& option) {
    return "  " + spelling(option).leftJustified(18, ' ') + ' ' + option.summary + '\n';
}

} // namespace

QByteArray zervtagUsageLine(const ZervtagCommand& command) {
    QByteArray line = QByteArray("zervtag ") + command.name;
    for (const ZervtagOption& o : command.options) {
        line += o.shortName ? QByteArray(" [-") + o.shortName + ']'
                            : QByteArray(" [--") + o.longName +
                                  (o.value ? QByteArray(" ") + o.value : QByteArray()) + ']';
    }
    return line + ' ' + command.operands;
}

QByteArray zervtagHelpText(const ZervtagCommand* begin, const ZervtagCommand* end) {
    QByteArray text = "Usage: zervtag COMMAND [OPTION]... ARGUMENT...\n"
                      "       zervtag [COMMAND] --help | --version\n"
                      "\n"
                      "Reads, checks and writes the dialog tag files ('zerv' and 'zrv2') of the\n"
                      "Zerv dialog editor.\n"
                      "\n"
                      "Commands:\n";
    for (const ZervtagCommand* c = begin; c != end; ++c)
        text += "  " + zervtagUsageLine(*c).mid(8).leftJustified(32, ' ') + ' ' + c->summary + '\n';
    text +=
        "\n"
        "Options may stand anywhere; '--' ends them. Every file may be '-', standard\n"
        "input or standard output, and pipes such as /dev/stdin or <(...) are read.\n"
        "'zervtag COMMAND --help' tells more of each command.\n"
        "\n"
        "JSON shape (zervtag export prints it, zervtag import reads it):\n"
        "  {\"header_version\": 1, \"header\": \"<128 hex digits>\", \"tag_name\": \"...\",\n"
        "   \"subgroup\": \"abcd\", \"dialog\": {\"version\": 0, \"control_count\": 1,\n"
        "   \"bounds\": {\"top\": 0, \"left\": 0, \"bottom\": 480, \"right\": 640}},\n"
        "   \"controls\": [{\"tag\": \"butt\", \"padding\": 0, \"item_id\": 1,\n"
        "   \"bitmap_ids\": [-1, 5], \"flags\": 0, \"state\": 0, \"bounds\": {...},\n"
        "   \"text\": \"OK\"}]}\n"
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

QByteArray zervtagCommandHelp(const ZervtagCommand& command) {
    QByteArray text = "Usage: " + zervtagUsageLine(command) + "\n\n" +
                      QByteArray(command.summary).left(1).toUpper() +
                      QByteArray(command.summary).mid(1) + ".\n" + command.details + "\nOptions:\n";
    for (const ZervtagOption& o : command.options)
        text += optionLine(o);
    text += optionLine({"help", 'h', nullptr, "print this help and exit"});
    return text;
}
