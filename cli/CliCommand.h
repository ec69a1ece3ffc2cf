#pragma once
// The subcommands of peilwerk-cli: each one is a record in the dispatch table of main.cpp.
#include <QString>
#include <QStringList>
#include <optional>

namespace pw::cli {

enum ExitCode : int {
    ExitOk = 0,
    ExitRejected = 1,  // the program's own verdict on an input, printed on stderr
    ExitUsage = 2,     // a malformed command line, answered with the usage text
};

struct CliCommand {
    const char* name;   // the first argument that selects it
    const char* help;   // its part of --help: usage line(s) and description, UTF-8
    int (*run)(const QStringList& args);  // the arguments after the name; returns an ExitCode
};

extern const CliCommand LocatorCommand;  // CliLocator.cpp
extern const CliCommand DecodeCommand;   // CliLocator.cpp
extern const CliCommand QrbCommand;      // CliQrb.cpp
extern const CliCommand NmeaCommand;     // CliNmea.cpp
extern const CliCommand MapCommand;      // CliMap.cpp

// Standard output and standard error in the locale's encoding; each call writes one line.
void PrintLine(const QString& line);
void PrintError(const QString& line);

// Takes "--long" out of the arguments (setting tenCharacters) and keeps the rest in positional.
// An unknown option ("--" and more) is returned for the usage error.
std::optional<QString> SplitLongOption(const QStringList& args, bool& tenCharacters,
                                       QStringList& positional);

// A usage error: the message and a hint to --help on stderr; returns ExitUsage.
int UsageError(const QString& message);

// A number as scripts write it: optional sign, digits with an optional decimal point, optional
// exponent; nothing else. Read with the program's leading-number rule, so the value is the one
// the window would read from the same text.
bool IsPlainNumber(const QString& text);

} // namespace pw::cli
