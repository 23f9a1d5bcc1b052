// mirte-cli weekplan-import FILE IN.csv --output OUT.rv: the plan book a spreadsheet kept, read into the
// plan as planned days (and contents of registered ones) and written to OUT. The whole CSV is checked
// first: with any error nothing is written.
#include "cliargs.h"
#include "clisupport.h"
#include "commands.h"

#include "core/mirteerror.h"
#include "document/lessonbookimport.h"
#include "planfile/planfile.h"

using namespace Qt::StringLiterals;

int runWeekPlanImport(const QStringList& arguments, CliContext& context)
{
    const CliArgs args = parseArgs(arguments, 2, {u"--output"_s}, {});
    const QString output = outputArgument(args);
    Plan plan = openPlan(args.positional[0]);

    // What is wrong with the CSV is named with the CSV's name, not the plan's.
    const QString& csvName = args.positional[1];
    DayEdits edits;
    try {
        edits = lessonBookImportEdits(plan, readCsvArgument(csvName));
    } catch (const MirteError& e) {
        context.err << csvName << u": "_s << e.description() << u'\n';
        return kExitFailed;
    }
    applyDayEdits(*plan.objDayChain, edits);
    SavePlanFile(plan, output);
    context.out << u"%1日分の週案を読み込み、%2 に保存しました。\n"_s.arg(edits.size()).arg(output);
    return kExitOk;
}
