/*
 * Builds one edit per weekday, Monday to Saturday, that plans a day of the target week with the
 * same weekday of the source week. The source is read from its day record through recordOn, or
 * from timetableSubjects where it has none. A day is skipped when either date is outside the
 * school year or no school day, or when the target is already registered.
 */
#include "document/weekcopy.h"

#include "calendar/dates.h"
#include "calendar/schoolday.h"
#include "totals/lessonbook.h"

DayEdits weekCopyEdits(const Plan& plan, const QDate& toMonday, const QDate& fromMonday)
{
    DayEdits edits;
    // Copying a week onto itself would change nothing, so no edits are made.
    if (toMonday == fromMonday)
        return edits;
    const SchoolDays schoolDays(plan);
    const QDate first = DateSerial(plan.intYear, 4, 1);
    const QDate last = DateSerial(plan.intYear + 1, 3, 31);
    const auto inYear = [&](const QDate& d) { return d >= first && d <= last; };
    for (int i = 0; i < 6; ++i) { // Monday to Saturday
        const QDate to = toMonday.addDays(i);
        const QDate from = fromMonday.addDays(i);
        if (!inYear(to) || !inYear(from) || !schoolDays.contains(to) || !schoolDays.contains(from))
            continue;
        const std::optional<DayRecord> target = recordOn(*plan.objDayChain, to);
        if (target && !target->boolNowPlanning)
            continue; // a registered day is what was taught
        // The copy keeps the target's own strComment, which is empty where the target has no
        // record.
        DayRecord copy{to, {}, target ? target->strComment : QString(), true, {}};
        if (const std::optional<DayRecord> source = recordOn(*plan.objDayChain, from)) {
            copy.strSubject = source->strSubject;
            copy.strContent = source->strContent;
            copy.strUnit = source->strUnit;
        } else {
            // Without a source record only the subjects come from the timetable; content and unit
            // stay empty.
            copy.strSubject = timetableSubjects(plan, from);
        }
        edits.push_back({to, std::move(copy)});
    }
    return edits;
}
