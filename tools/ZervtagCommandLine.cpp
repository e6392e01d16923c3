/*
 * Reads argv in two passes. The first sorts operands from options and resolves each option against
 * --help, --version and the options of every command at once, so whether it takes a value is known
 * before the command is. The second runs once the first operand has named the command: it checks
 * that each option belongs to that command and fills its arguments. The first problem found ends
 * parsing and comes back in error, still unworded.
 */
#include "ZervtagCommandLine.h"

#include "ZPFileName.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstring>

namespace {

// Checked before any command's options and recognised below by address; neither goes into the
// arguments.
const ZervtagOption kHelp = {"help", 'h', nullptr,
                             QT_TRANSLATE_NOOP("zervtag", "print this help and exit")};
const ZervtagOption kVersion = {"version", 0, nullptr,
                                QT_TRANSLATE_NOOP("zervtag", "print the version and exit")};

// Every option by its spelling: "--name" (also "--name=VALUE") or "-c".
const ZervtagOption* findOption(const QByteArray& spelled, const ZervtagCommand* begin,
                                const ZervtagCommand* end) {
    const auto matches = [&spelled](const ZervtagOption& o) {
        if (spelled.startsWith("--"))
            return spelled.mid(2) == o.longName;
        // A short spelling matches only as exactly two bytes, so bundled letters such as '-ab' or
        // a joined value such as '-xVALUE' find no option and are reported unknown.
        return o.shortName && spelled.size() == 2 && spelled[1] == o.shortName;
    };
    for (const ZervtagOption* o : {&kHelp, &kVersion}) {
        if (matches(*o))
            return o;
    }
    // The first command in table order with an option of this spelling decides it, and so decides
    // whether it takes a value.
    for (const ZervtagCommand* c = begin; c != end; ++c) {
        for (const ZervtagOption& o : c->options) {
            if (matches(o))
                return &o;
        }
    }
    return nullptr;
}

// By long name rather than address: the option found may be another command's entry of the same
// name, and it still counts here.
bool commandHasOption(const ZervtagCommand& command, const char* longName) {
    for (const ZervtagOption& o : command.options) {
        if (std::strcmp(o.longName, longName) == 0)
            return true;
    }
    return false;
}

// Names and messages from the command line are the user's bytes.
QString text(const QByteArray& bytes) {
    return ZPDecodeFileName(bytes);
}

} // namespace

QString ZervtagUsageError::message() const {
    const QString worded = QCoreApplication::translate("zervtag", text);
    // One arg() for all: a "%2" in a name the user gave is not a place to fill.
    return values.size() == 1 ? worded.arg(values[0])
                              : worded.arg(values.value(0), values.value(1));
}

ZervtagCommandLine zervtagParseCommandLine(int argc, char** argv, const ZervtagCommand* begin,
                                           const ZervtagCommand* end) {
    ZervtagCommandLine line;
    QStringList words;
    struct Given {
        QByteArray spelled;
        const ZervtagOption* option;
        QString value;
    };
    QList<Given> given;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || argument == "-" || !argument.startsWith('-')) {
            words << text(argument);
            continue;
        }
        // Only a long option carries its value after '=': for '--name=x', equals is 6, spelled is
        // '--name' and the value is 'x'.
        const qsizetype equals = argument.startsWith("--") ? argument.indexOf('=') : -1;
        const QByteArray spelled = equals < 0 ? argument : argument.left(equals);
        const ZervtagOption* option = findOption(spelled, begin, end);
        if (!option) {
            line.error = {QT_TRANSLATE_NOOP("zervtag", "unknown option '%1'"), {text(spelled)}};
            return line;
        }
        QString value;
        if (!option->value && equals >= 0) {
            line.error = {QT_TRANSLATE_NOOP("zervtag", "option '%1' takes no value"),
                          {text(spelled)}};
            return line;
        }
        // Without '=', the next argument is the value whatever it looks like, '-' or '--'
        // included, and the loop skips it.
        if (option->value) {
            if (equals >= 0)
                value = text(argument.mid(equals + 1));
            else if (i + 1 < argc)
                value = text(QByteArray(argv[++i]));
            // Refused alike for '--name=' and for a value option standing last.
            if (value.isEmpty()) {
                line.error = {QT_TRANSLATE_NOOP("zervtag", "option '%1' needs a value (%2)"),
                              {text(spelled), QLatin1String(option->value)}};
                return line;
            }
        }
        given.append({spelled, option, value});
    }

    for (const Given& g : given) {
        line.help = line.help || g.option == &kHelp;
        line.version = line.version || g.option == &kVersion;
    }
    // With no words, --help or --version alone asks for the program's help or version, and an
    // empty command line returns with neither command nor error, for the caller to decide.
    if (words.isEmpty()) {
        if (!line.help && !line.version && !given.isEmpty())
            line.error = {QT_TRANSLATE_NOOP("zervtag", "option '%1' needs a command"),
                          {text(given[0].spelled)}};
        return line;
    }
    const QString name = words.takeFirst();
    for (const ZervtagCommand* c = begin; c != end && !line.command; ++c) {
        if (name == QLatin1String(c->name))
            line.command = c;
    }
    if (!line.command) {
        line.error = {QT_TRANSLATE_NOOP("zervtag", "unknown command '%1'"), {name}};
        return line;
    }
    line.arguments.operands = words;
    for (const Given& g : given) {
        if (g.option == &kHelp || g.option == &kVersion)
            continue;
        if (!commandHasOption(*line.command, g.option->longName)) {
            line.error = {QT_TRANSLATE_NOOP("zervtag", "'%1' has no option '%2'"),
                          {QLatin1String(line.command->name), text(g.spelled)}};
            return line;
        }
        // A repeated option overwrites its earlier value here, so the last one given wins.
        line.arguments.options.insert(QLatin1String(g.option->longName), g.value);
    }
    return line;
}
