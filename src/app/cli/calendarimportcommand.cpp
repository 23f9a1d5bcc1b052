// mirte-cli calendar-import FILE IN.csv --output OUT.rv: the school's calendar (日付,区分,内容[,時限])
// put into a plan, saved under a new name. With any error nothing is written.
#include "cliargs.h"
#include "clisupport.h"
#include "commands.h"

#include "document/plandocument.h"
#include "document/schoolcalendar.h"
#include "planfile/csvreader.h"

using namespace Qt::StringLiterals;

int runCalendarImport(const QStringList& arguments, CliContext& context)
{
    const CliArgs args = parseArgs(arguments, 2, {u"--output"_s}, {});
    const std::optional<QString> output = args.value(u"--output"_s);
    if (!output)
        throw UsageError(u"--output で書き出す計画ファイルを指定してください。"_s);
    PlanDocument document;
    document.open(args.positional[0]);
    const QString csv = args.positional[1];
    const SchoolCalendarChanges changes = schoolCalendarChanges(document.plan(), loadCsvFile(csv));
    if (!changes.errors.isEmpty()) {
        for (const QString& error : changes.errors)
            context.err << csv << u": "_s << error << u'\n';
        context.err << u"行事予定を読み込めませんでした。計画は変わっていません。\n"_s;
        return kExitFailed;
    }
    document.importSchoolCalendar(changes);
    document.saveAs(*output);
    if (changes.report.isEmpty())
        context.out << u"変わったところはありません。\n"_s;
    for (const QString& line : changes.report)
        context.out << line << u'\n';
    return kExitOk;
}
