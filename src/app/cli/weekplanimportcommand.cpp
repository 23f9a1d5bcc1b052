// mirte-cli weekplan-import FILE IN.csv --output OUT.rv: the plan book a spreadsheet kept, read into the
// plan as planned days (and contents of registered ones) and written to OUT. The whole CSV is checked
// first: with any error nothing is written.
#include "cliargs.h"
#include "clisupport.h"
#include "commands.h"

#include "core/mirteerror.h"
#include "document/lessonbookimport.h"
#include "planfile/planfile.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {
// Far above a year of rows (about 2,000 rows of 60 characters).
constexpr qint64 kMaxCsvBytes = 4 * 1024 * 1024;
} // namespace

int runWeekPlanImport(const QStringList& arguments, CliContext& context)
{
    const CliArgs args = parseArgs(arguments, 2, {u"--output"_s}, {});
    const std::optional<QString> output = args.value(u"--output"_s);
    if (!output || output->isEmpty())
        throw UsageError(u"--output OUT.rv を指定してください。"_s);
    Plan plan = openPlan(args.positional[0]);

    // What is wrong with the CSV is named with the CSV's name, not the plan's.
    const QString& csvName = args.positional[1];
    const auto refuse = [&](const QString& message) {
        context.err << csvName << u": "_s << message << u'\n';
        return kExitFailed;
    };
    QFile in(csvName);
    if (!in.open(QIODevice::ReadOnly))
        return refuse(u"CSV ファイルを開けません。"_s);
    const QByteArray bytes = in.read(kMaxCsvBytes + 1);
    if (bytes.size() > kMaxCsvBytes)
        return refuse(u"CSV ファイルが大きすぎます。"_s);

    DayEdits edits;
    try {
        edits = lessonBookImportEdits(plan, bytes);
    } catch (const MirteError& e) {
        return refuse(e.description());
    }
    applyDayEdits(*plan.objDayChain, edits);
    SavePlanFile(plan, *output);
    context.out << u"%1日分の週案を読み込み、%2 に保存しました。\n"_s.arg(edits.size()).arg(*output);
    return kExitOk;
}
