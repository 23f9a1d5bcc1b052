/*
 * Helpers the commands share: opening a plan, checking date and --output arguments, signed hour
 * text, a size-capped CSV read, and text padding measured in terminal columns. displayWidth counts
 * columns through isWide. padRight and padLeft fill to a column count, and tableLine builds a
 * table row from them. Bad arguments raise UsageError and an unreadable CSV raises MirteError.
 */
#include "clisupport.h"

#include "cliargs.h"

#include "core/mirteerror.h"

#include <QFile>

#include "command.h"

#include "planfile/planfile.h"

using namespace Qt::StringLiterals;

Plan openPlan(const QString& path)
{
    return LoadPlanFile(path);
}

QString isoDate(const QDate& date)
{
    return date.toString(Qt::ISODate);
}

// Columns of one code point. The half-width katakana block counts one column, so U+FF78 is narrow.
// Every wide range starts at or above 0x1100, so anything below that is rejected at once.
static bool isWide(char32_t c)
{
    if (c >= 0xFF61 && c <= 0xFF9F) // half-width katakana and punctuation
        return false;
    return c >= 0x1100 && (c <= 0x115F || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
                           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
                           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x20000 ||
                           (c >= 0x2460 && c <= 0x24FF) || (c >= 0x2160 && c <= 0x217F));
}

int displayWidth(const QString& text)
{
    int width = 0;
    // toUcs4 makes a surrogate pair count as one character. For example, "算a" is 2 + 1 = 3
    // columns.
    for (char32_t c : text.toUcs4())
        width += isWide(c) ? 2 : 1;
    return width;
}

QString padRight(const QString& text, int width)
{
    // A text already as wide as width, or wider, gets no spaces and is not cut. For example, "教科"
    // padded to 22 gets 18 spaces.
    return text + QString(std::max(0, width - displayWidth(text)), u' ');
}

QString padLeft(const QString& text, int width)
{
    return QString(std::max(0, width - displayWidth(text)), u' ') + text;
}

QString tableLine(const QString& label, const QStringList& cells, int labelWidth, int cellWidth)
{
    QString line = padRight(label, labelWidth);
    for (const QString& cell : cells)
        line += padLeft(cell, cellWidth);
    return line;
}

QDate schoolYearDateArgument(const Plan& plan, const QString& text, const QString& option)
{
    // A text that does not match the pattern, or a date that does not exist such as 2005-02-30,
    // gives an invalid QDate.
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        throw UsageError(QStringLiteral("%1 は YYYY-MM-DD の形で指定してください: %2").arg(option, text));
    // Both ends are inclusive. For intYear 2004 the range is 2004-04-01 to 2005-03-31.
    const QDate first = DateSerial(plan.intYear, 4, 1);
    const QDate last = DateSerial(plan.intYear + 1, 3, 31);
    if (date < first || date > last)
        throw UsageError(QStringLiteral("%1 は%2（%3～%4）の日付にしてください。")
                             .arg(option, schoolYearName(plan.intYear), isoDate(first), isoDate(last)));
    return date;
}

QString signedText(long long difference)
{
    const QString text = UnitsToText(checked16(difference));
    // Only a positive difference gets a "+"; zero stays unsigned, and a negative value keeps the
    // sign in its own text.
    return difference > 0 ? QStringLiteral("+") + text : text;
}

QString outputArgument(const CliArgs& args)
{
    const std::optional<QString> output = args.value(QStringLiteral("--output"));
    // An empty value, as in --output=, counts as missing.
    if (!output || output->isEmpty())
        throw UsageError(QStringLiteral("--output OUT.rv を指定してください。"));
    return *output;
}

QByteArray readCsvArgument(const QString& path)
{
    // Far above a year of rows (about 2,000 rows of 60 characters).
    constexpr qint64 kMaxCsvBytes = 4 * 1024 * 1024;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        throw MirteError(QStringLiteral("CSV ファイルを開けません。"));
    // Reading one byte past the cap lets a file of exactly 4 MiB pass, while a larger one is
    // caught without reading all of it.
    QByteArray bytes = in.read(kMaxCsvBytes + 1);
    if (bytes.size() > kMaxCsvBytes)
        throw MirteError(QStringLiteral("CSV ファイルが大きすぎます。"));
    return bytes;
}
