// mirte-cli forecast FILE --date YYYY-MM-DD [--json]: where each subject will end the year if the
// class goes on as it does, against the plan of the year and the grade's standard.
#include "cliargs.h"
#include "clisupport.h"
#include "commands.h"
#include "forecastjson.h"

#include "core/standardhours.h"
#include "totals/forecast.h"
#include "totals/tally.h"

using namespace Qt::StringLiterals;

namespace {

// Eight cells in the order of the headings. When the grade has no standard, both the standard cell
// and its difference show "－".
QStringList figureCells(const ForecastFigures& f)
{
    const std::optional<Units> minusStandard = f.minusStandard();
    return {UnitsToText(f.done),
            UnitsToText(f.planned),
            UnitsToText(f.timetable),
            UnitsToText(f.forecast),
            UnitsToText(f.plan),
            signedText(f.minusPlan()),
            f.standard ? UnitsToText(*f.standard) : u"－"_s,
            minusStandard ? signedText(*minusStandard) : u"－"_s};
}

} // namespace

int runForecast(const QStringList& arguments, CliContext& context)
{
    // One positional FILE, --date taking a value, and --json as a plain switch.
    const CliArgs args = parseArgs(arguments, 1, {u"--date"_s}, {u"--json"_s});
    if (!args.value(u"--date"_s))
        throw UsageError(u"--date を指定してください。"_s);
    const Plan plan = openPlan(args.positional[0]);
    // Rejects a date outside the plan's school year before any forecast is computed.
    const QDate date = schoolYearDateArgument(plan, *args.value(u"--date"_s));
    const Forecast f = forecastPlan(plan, date);

    if (args.has(u"--json"_s)) {
        // The head carries the date, year and grade; forecastJson appends the figures after them.
        Json head = Json::object();
        head.add(u"date"_s, isoDate(date))
            .add(u"schoolYear"_s, static_cast<int>(plan.intYear))
            .add(u"grade"_s, static_cast<int>(plan.intGrade));
        const Json root = forecastJson(f, std::move(head));
        context.out << root.toText() << u'\n';
        return kExitOk;
    }

    context.out << u"%1　%2年　%3までの実績からの見込み\n"_s.arg(schoolYearName(plan.intYear))
                       .arg(plan.intGrade)
                       .arg(isoDate(date));
    const QStringList headings = {u"実績"_s, u"予定"_s,       u"時間割"_s, u"見込み"_s,
                                  u"計画"_s, u"見込－計画"_s, u"標準"_s,   u"見込－標準"_s};
    // 22 columns hold a label of eleven full-width characters; each figure is right-aligned in 11.
    constexpr int kLabelWidth = 22;
    constexpr int kCellWidth = 11;
    context.out << tableLine(u"教科"_s, headings, kLabelWidth, kCellWidth) << u'\n';
    for (const ForecastRow& row : f.rows)
        context.out << tableLine(tallyLabel(row.field), figureCells(row.figures), kLabelWidth, kCellWidth)
                    << u'\n';
    context.out << tableLine(u"標準の総授業時数"_s, figureCells(f.total), kLabelWidth, kCellWidth) << u'\n';
    // Printed only when the forecast has a line for the grade.
    if (f.lineHours)
        context.out << u"標準授業時数を大きく上回る目安（%1年）: %2時間。見込みは%3。\n"_s.arg(plan.intGrade)
                           .arg(*f.lineHours)
                           .arg(f.lineReached ? u"目安に達します"_s : u"目安に達しません"_s);
    // A week's units are compared with three times weeklyPeriods. With 29 periods, 88 units would
    // print を超えます and 87 would print 以内.
    const int periods = ministryLines().weeklyPeriods;
    for (const TimetableWeek& week : f.weeks)
        context.out << u"%1からの週間時間割: 週%2時間（%3コマ%4）\n"_s
                           .arg(isoDate(week.from), UnitsToText(week.units))
                           .arg(periods)
                           .arg(week.units > periods * 3 ? u"を超えます"_s : u"以内"_s);
    return kExitOk;
}
