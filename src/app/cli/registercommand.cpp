// mirte-cli register FILE --through YYYY-MM-DD --output OUT.rv: every open school day from the first
// unregistered one up to the given date registered as the week view shows it (a planned day with its
// own subjects, any other with the timetable in force on its date), written to OUT. As in the window,
// no day after today is registered: a later date stops at today, and the output says so.
#include "cliargs.h"
#include "clisupport.h"
#include "commands.h"

#include "core/clock.h"
#include "document/bulkregistration.h"
#include "planfile/planfile.h"

using namespace Qt::StringLiterals;

int runRegister(const QStringList& arguments, CliContext& context)
{
    const CliArgs args = parseArgs(arguments, 1, {u"--through"_s, u"--output"_s}, {});
    const std::optional<QString> through = args.value(u"--through"_s);
    if (!through || through->isEmpty())
        throw UsageError(u"--through YYYY-MM-DD を指定してください。"_s);
    const QString output = outputArgument(args);
    Plan plan = openPlan(args.positional[0]);
    const QDate last = schoolYearDateArgument(plan, *through, u"--through"_s);
    const QDate today = SystemClock().today();

    const BulkRegistration days = registrationOf(plan, DateSerial(plan.intYear, 4, 1), last, today);
    applyDayEdits(*plan.objDayChain, days.edits);
    SavePlanFile(plan, output);
    if (last > today)
        context.out << u"%1 は今日より後なので、今日 %2 までを登録します。\n"_s.arg(isoDate(last),
                                                                                    isoDate(today));
    if (days.edits.empty())
        context.out << u"登録する日はありませんでした。%1 に保存しました。\n"_s.arg(output);
    else
        context.out << u"%1から%2までの%3日を登録し、%4 に保存しました。\n"_s
                           .arg(isoDate(days.first), isoDate(days.last))
                           .arg(days.dayCount())
                           .arg(output);
    return kExitOk;
}
