#include "totals/tally.h"

#include "calendar/schooldaycount.h"
#include "calendar/weekrange.h"
#include "core/plandefaults.h"
#include "totals/weektotals.h"
#include "totals/yeartotals.h"

QString tallyLabel(Field field)
{
    return field == Field::kurabu ? QStringLiteral("ｸﾗﾌﾞ") : fieldLabel(field);
}

UnitCounts weekActual(const Plan& plan, const QDate& first, const QDate& last)
{
    RivoWeekTotal week;
    for (const RivoDayTime* day = plan.objDayChain->objNextDay.get(); day; day = day->objNextDay.get()) {
        if (day->dateThisDay > last)
            break;
        if (!day->boolNowPlanning && day->dateThisDay >= first) {
            if (!week.objFirstDay)
                week.objFirstDay = day;
            week.objLastDay = day;
        }
    }
    calculate(week, plan.strTimeCredit, plan.catalogue());
    return week;
}

std::optional<Units> unitDifference(Units plan, Units actual)
{
    const int d = int(actual) - int(plan);
    if (d < -32768 || d > 32767)
        return std::nullopt;
    return static_cast<Units>(d);
}

TallyBlock compareCounts(const UnitCounts& plan, const UnitCounts& actual)
{
    TallyBlock block{plan, actual, {}};
    for (Field f : kAllFields)
        block.diff[static_cast<std::size_t>(f)] = unitDifference(plan[f], actual[f]);
    for (Field f : kLaterFields)
        block.diff[static_cast<std::size_t>(f)] = unitDifference(plan[f], actual[f]);
    return block;
}

TallyBlock termTally(const Plan& plan, const RivoYearTotal& result, int term)
{
    static const RivoSeasonTotal kEmptyTerm;
    const auto index = static_cast<std::size_t>(term - 1);
    const RivoSeasonTotal* planned = plan.objYearPlan->terms()[index];
    const RivoSeasonTotal* taught = result.terms()[index];
    return compareCounts(planned ? *planned : kEmptyTerm, taught ? *taught : kEmptyTerm);
}

Tally computeTally(const Plan& plan, const QDate& date)
{
    Tally tally;
    WeekRange range = weekOfDate(date, plan.intYear);
    // Sunday 31 March picks the following week, which lies wholly after the school year: what is left
    // of it is the last day itself, in the third term.
    if (range.first > range.last)
        range.first = range.last;
    tally.first = range.first;
    tally.last = range.last;
    tally.term = termOfMonth(range.first.month());

    // The timetable's totals as the period lengths are now, so that a change of them shows at once;
    // the timetable in force when the week begins.
    tally.week = compareCounts(weekTimetableTotals(plan, timetableIndexOn(plan, range.first)),
                               weekActual(plan, range.first, range.last));

    const RivoYearTotal result = yearResult(plan);
    tally.termBlock = termTally(plan, result, tally.term);
    tally.year = compareCounts(*plan.objYearPlan, result);
    return tally;
}
