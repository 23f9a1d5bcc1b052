/*
 * Adds period lengths into subject fields. addDayUnits turns one day's subject initials and that
 * weekday's length digits into hours. sumDays clears a record, walks the chain from first to last,
 * skips days with boolNowPlanning set, and then recomputes the subtotals. The calculate overloads
 * and weekTimetableTotals pass it the day range of a week, a term or a timetable.
 */
#include "totals/weektotals.h"

#include "core/catalogue.h"

void addDayUnits(UnitCounts& totals, const RivoDayTime& day, const TimeCredit& strTimeCredit,
                 const Catalogue& catalogue)
{
    // A weekday without a period-length string (a Sunday record) has no lengths at all.
    const int index = day.intWeekName - 1;
    // The weekday index must fall inside strTimeCredit, otherwise the day adds nothing.
    if (index < 0 || index >= static_cast<int>(strTimeCredit.size()))
        return;
    const QString& lengths = strTimeCredit[static_cast<std::size_t>(index)];
    const QString& subjects = day.strSubject;
    // The loop stops at the shorter string, so a period without a length or without a subject adds
    // nothing; a non-digit length or an initial unknown to the catalogue is skipped as well.
    for (qsizetype j = 0; j < subjects.size() && j < lengths.size(); ++j) {
        const QChar digit = lengths.at(j);
        if (digit < u'0' || digit > u'9')
            continue;
        if (const auto field = catalogue.fieldOfInitial(subjects.at(j)))
            totals[*field] = add16(totals[*field], digit.unicode() - u'0');
    }
}

void sumDays(UnitCounts& totals, const RivoDayTime* first, const RivoDayTime* last,
             const TimeCredit& strTimeCredit, const Catalogue& catalogue)
{
    // Clearing first makes every call rewrite the totals instead of adding to earlier ones.
    totals.clearCounts();
    for (const RivoDayTime* day = first; day; day = day->objNextDay.get()) {
        if (!day->boolNowPlanning)
            addDayUnits(totals, *day, strTimeCredit, catalogue);
        // The check comes after the day is added, so last itself is included; if last is never
        // reached, the walk runs to the end of the chain.
        if (day == last)
            break;
    }
    totals.recomputeSubtotals();
}

void calculate(RivoWeekTotal& week, const TimeCredit& strTimeCredit, const Catalogue& catalogue)
{
    sumDays(week, week.objFirstDay, week.objLastDay, strTimeCredit, catalogue);
}

void calculate(RivoSeasonTotal& term, const TimeCredit& strTimeCredit, const Catalogue& catalogue)
{
    sumDays(term, term.objFirstDay, term.objLastDay, strTimeCredit, catalogue);
}

void calculate(RivoWeekTotal& week, const TimeCredit& strTimeCredit)
{
    calculate(week, strTimeCredit, basicCatalogue());
}

void calculate(RivoSeasonTotal& term, const TimeCredit& strTimeCredit)
{
    calculate(term, strTimeCredit, basicCatalogue());
}

UnitCounts weekTimetableTotals(const Plan& plan)
{
    return weekTimetableTotals(plan, 0);
}

UnitCounts weekTimetableTotals(const Plan& plan, int index)
{
    UnitCounts totals;
    const RivoWeekTotal& week = timetableAt(plan, index);
    // The timetable's own day range is summed with the plan's current lengths and catalogue on
    // every call.
    sumDays(totals, week.objFirstDay, week.objLastDay, plan.strTimeCredit, plan.catalogue());
    return totals;
}
