// The texts of `zervtag --help`, `zervtag COMMAND --help` and of usage errors, made from
// the table of commands so that they never disagree with it.
#pragma once

#include "ZervtagCommand.h"

#include <QByteArray>

// "zervtag check [--lint] FILE..."
QByteArray zervtagUsageLine(const ZervtagCommand& command);
// The whole program's help, listing the commands of [begin, end).
QByteArray zervtagHelpText(const ZervtagCommand* begin, const ZervtagCommand* end);
// One command's help: its usage, what it does, its options.
QByteArray zervtagCommandHelp(const ZervtagCommand& command);
