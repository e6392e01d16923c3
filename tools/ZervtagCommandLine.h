// The command line of `zervtag` as a shell tool reads it: options anywhere, before or
// after the command and its operands; "--" ends them; "-" is an operand (standard input
// or output).
#pragma once

#include "ZervtagCommand.h"

#include <QString>

struct ZervtagCommandLine {
    const ZervtagCommand* command = nullptr; // null when none is named
    bool help = false;
    bool version = false;
    ZervtagArguments arguments; // the operands after the command's name, and its options
    QString error;              // a usage error, when not empty
};

// Takes the commands of the table [begin, end): their options together tell which
// options take a value, wherever they stand.
ZervtagCommandLine zervtagParseCommandLine(int argc, char** argv, const ZervtagCommand* begin,
                                           const ZervtagCommand* end);
