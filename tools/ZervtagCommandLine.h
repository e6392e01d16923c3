// The command line of `zervtag` as a shell tool reads it: options anywhere, before or
// after the command and its operands; "--" ends them; "-" is an operand (standard input
// or output).
#pragma once

#include "ZervtagCommand.h"

#include <QString>
#include <QStringList>

// A usage error, worded only when it is printed: the command line is read before the
// application that carries the user's language exists.
struct ZervtagUsageError {
    const char* text = nullptr; // the English text with its places, %1 and %2
    QStringList values;

    bool isEmpty() const { return text == nullptr; }
    QString message() const;
};

struct ZervtagCommandLine {
    const ZervtagCommand* command = nullptr; // null when none is named
    bool help = false;
    bool version = false;
    ZervtagArguments arguments; // the operands after the command's name, and its options
    ZervtagUsageError error;
};

// Takes the commands of the table [begin, end): their options together tell which
// options take a value, wherever they stand.
ZervtagCommandLine zervtagParseCommandLine(int argc, char** argv, const ZervtagCommand* begin,
                                           const ZervtagCommand* end);
