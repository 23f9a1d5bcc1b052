/*
 * Turns the --json, --csv and --encoding switches into a CSV encoding, and writes CSV bytes
 * directly to standard output. jsonOrCsvArguments rejects bad combinations and then leaves the
 * encoding to csvEncodingArgument. writeCsv flushes the text stream before writing raw bytes.
 */
#include "csvoutput.h"

#include <QIODevice>

using namespace Qt::StringLiterals;

CsvEncoding csvEncodingArgument(const std::optional<QString>& name)
{
    if (!name)
        return CsvEncoding::Utf8WithBom;
    if (const auto encoding = csvEncodingNamed(*name))
        return *encoding;
    throw UsageError(u"--encoding は utf-8 か cp932 です: %1"_s.arg(*name));
}

CsvEncoding jsonOrCsvArguments(const CliArgs& args)
{
    if (args.has(u"--json"_s) && args.has(u"--csv"_s))
        throw UsageError(u"--json と --csv は一緒に指定できません。"_s);
    if (args.value(u"--encoding"_s) && !args.has(u"--csv"_s))
        throw UsageError(u"--encoding は --csv と一緒に指定してください。"_s);
    // An encoding is returned even for --json or plain text output; callers that write no CSV
    // simply ignore it.
    return csvEncodingArgument(args.value(u"--encoding"_s));
}

void writeCsv(CliContext& context, const QList<QStringList>& rows, CsvEncoding encoding)
{
    const QByteArray bytes = csvBytes(rows, encoding);
    // The flush puts any text already queued in the stream ahead of the raw CSV bytes.
    context.out.flush();
    context.out.device()->write(bytes);
}
