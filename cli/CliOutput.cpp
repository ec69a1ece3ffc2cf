#include "CliCommand.h"

#include <QRegularExpression>

#include <cstdio>

namespace pw::cli {

namespace {

void Write(std::FILE* stream, const QString& line)
{
    const QByteArray bytes = line.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fputc('\n', stream);
}

} // namespace

void PrintLine(const QString& line) { Write(stdout, line); }

void PrintError(const QString& line) { Write(stderr, line); }

std::optional<QString> SplitLongOption(const QStringList& args, bool& tenCharacters,
                                       QStringList& positional)
{
    for (const QString& a : args) {
        if (a == QLatin1String("--long"))
            tenCharacters = true;
        else if (a.startsWith(QLatin1String("--")))
            return a;
        else
            positional << a;
    }
    return std::nullopt;
}

int UsageError(const QString& message)
{
    PrintError(QStringLiteral("peilwerk-cli: ") + message);
    PrintError(QStringLiteral("Hilfe: peilwerk-cli --help"));
    return ExitUsage;
}

bool IsPlainNumber(const QString& text)
{
    static const QRegularExpression number(
        QStringLiteral(R"(\A[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\z)"));
    return number.match(text).hasMatch();
}

} // namespace pw::cli
