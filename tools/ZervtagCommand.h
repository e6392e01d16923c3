// The subcommands of `zervtag`, dispatched by name from one table in zervtag.cpp.
// A new subcommand is a function in its own zervtag_<name>.cpp, declared here and
// given one entry of that table.
#pragma once

#include <QHash>
#include <QStringList>

#include <vector>

// An option of one command, besides --help, which every command has.
struct ZervtagOption {
    const char* longName; // without its dashes
    char shortName;       // 0: none
    const char* value;    // the name of its value ("FMT"), or nullptr for a flag
    const char* summary;  // English; translated where it is printed
};

// What a command is given: its operands in order, and its options by long name (a
// flag's value is empty).
struct ZervtagArguments {
    QStringList operands;
    QHash<QString, QString> options;

    bool has(const char* option) const { return options.contains(QLatin1String(option)); }
    QString value(const char* option) const { return options.value(QLatin1String(option)); }
};

struct ZervtagCommand {
    const char* name;
    const char* operands; // for the usage text, e.g. "JSON OUT"
    const char* summary;  // English, like details; translated where they are printed
    std::vector<ZervtagOption> options;
    const char* details; // the rest of the command's --help, whole lines
    int minOperands;
    int maxOperands; // -1: no limit
    // Answers the exit status.
    int (*run)(const ZervtagArguments& arguments);
    bool drawsPictures = false; // needs the application with widgets
};

// Exit statuses.
constexpr int ZervtagOk = 0;
constexpr int ZervtagFailed = 1; // an input cannot be loaded, an output cannot be written
constexpr int ZervtagUsage = 2;

int zervtagExport(const ZervtagArguments& arguments);
int zervtagImport(const ZervtagArguments& arguments);
int zervtagCheck(const ZervtagArguments& arguments);
int zervtagRender(const ZervtagArguments& arguments);
int zervtagDiff(const ZervtagArguments& arguments);
