/*
 * Looks up a plan's weekly timetables by index and by date. Index 0 is the plan's
 * objWeekTimetable, in force from 1 April of intYear, and index i above 0 is laterTimetables[i -
 * 1]. timetableOn combines the date-to-index search with the lookup by index.
 */
#include "core/timetables.h"

#include "core/plan.h"
#include "core/plandefaults.h"

int timetableCount(const Plan& plan)
{
    return 1 + static_cast<int>(plan.laterTimetables.size());
}

const RivoWeekTotal& timetableAt(const Plan& plan, int index)
{
    // A negative index is treated as 0.
    if (index <= 0)
        return *plan.objWeekTimetable;
    // at() throws std::out_of_range for an index past the last later timetable.
    return *plan.laterTimetables.at(static_cast<std::size_t>(index - 1)).objWeek;
}

QDate timetableStart(const Plan& plan, int index)
{
    if (index <= 0)
        return QDate(plan.intYear, 4, 1);
    return plan.laterTimetables.at(static_cast<std::size_t>(index - 1)).dateFrom;
}

int timetableIndexOn(const Plan& plan, const QDate& date)
{
    int index = 0;
    // Returns the highest index whose start is on or before the date; this is the latest start
    // only while laterTimetables stays in date order. With later timetables from 1 June and 1
    // September, 15 July gives 1 and 1 September gives 2.
    for (std::size_t i = 0; i < plan.laterTimetables.size(); ++i)
        if (plan.laterTimetables[i].dateFrom <= date)
            index = static_cast<int>(i) + 1;
    return index;
}

const RivoWeekTotal& timetableOn(const Plan& plan, const QDate& date)
{
    return timetableAt(plan, timetableIndexOn(plan, date));
}

std::unique_ptr<RivoWeekTotal> copyTimetable(const RivoWeekTotal& week)
{
    auto copy = makeWeekTimetable();
    const RivoDayTime* from = week.objFirstDay;
    // Only strSubject is copied; every other day field comes from makeWeekTimetable. The walk
    // stops at the end of the shorter chain, so a source with no days gives a blank copy.
    for (RivoDayTime* to = copy->ownedDays.get(); to && from;
         to = to->objNextDay.get(), from = from->objNextDay.get())
        to->strSubject = from->strSubject;
    return copy;
}
