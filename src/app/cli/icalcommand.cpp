// mirte-cli ical FILE --output OUT.ics [--lessons] [--start HH:MM]: the plan's school year for a
// calendar app; its days off and events, and with --lessons every lesson of its recorded days.
#include "cliargs.h"
#include "clisupport.h"
#include "commands.h"

#include "core/clock.h"
#include "core/mirteerror.h"
#include "planfile/nativefile.h"
#include "planfile/wholefile.h"
#include "summary/icalendar.h"

using namespace Qt::StringLiterals;

int runICalendar(const QStringList& arguments, CliContext& context)
{
    const CliArgs args = parseArgs(arguments, 1, {u"--output"_s, u"--start"_s}, {u"--lessons"_s});
    const std::optional<QString> output = args.value(u"--output"_s);
    if (!output)
        throw UsageError(u"--output で書き出すファイル（.ics）を指定してください。"_s);
    ICalendarOptions options;
    options.lessons = args.has(u"--lessons"_s);
    if (const auto start = args.value(u"--start"_s)) {
        options.firstPeriodStart = QTime::fromString(*start, u"H:mm"_s);
        if (!options.firstPeriodStart.isValid())
            throw UsageError(u"--start は 8:45 のように時:分で書きます。"_s);
    }
    options.stamp = SystemClock().now();
    const Plan plan = openPlan(args.positional[0]);
    if (const std::optional<WriteFailure> failed = writeWholeFile(*output, planICalendar(plan, options)))
        throw MirteError(u"%1 に書き込めません（%2）。"_s.arg(*output, fileErrorReason(failed->error)));
    context.out << u"%1 に書き出しました。\n"_s.arg(*output);
    return kExitOk;
}
