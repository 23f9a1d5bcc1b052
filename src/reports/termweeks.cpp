/*
 * Lays out each term's week rows and decides what each date on them shows. termWeeks derives every
 * term's days from the vacation dates around it and counts the Monday-to-Saturday rows that cover
 * them. CountedDays indexes the day chain's records by date. sheetDay combines a term, the
 * school-day calendar and that index into one day's kind and record.
 */
#include "reports/termweeks.h"

#include "calendar/schoolday.h"
#include "calendar/schooldaycount.h"
#include "core/subjects.h"

#include <algorithm>

namespace {

QDate mondayOnOrBefore(const QDate& day)
{
    return day.addDays(1 - day.dayOfWeek());
}
QDate saturdayOnOrAfter(const QDate& day)
{
    return day.addDays(6 - day.dayOfWeek());
}

} // namespace

std::array<TermWeeks, 3> termWeeks(const Plan& plan)
{
    const std::array<std::pair<QDate, QDate>, 3> vacationBounds = {{
        {plan.dateSpringTo, plan.dateSummerFrom},
        {plan.dateSummerTo, plan.dateWinterFrom},
        {plan.dateWinterTo, plan.dateYearEndFrom},
    }};
    std::array<TermWeeks, 3> terms;
    for (int t = 0; t < 3; ++t) {
        TermWeeks& term = terms[static_cast<std::size_t>(t)];
        const auto& [before, after] = vacationBounds[static_cast<std::size_t>(t)];
        // Held within the term's months, so unset vacation dates cannot spread a term over decades.
        term.firstDay = std::max(before.addDays(1), termFirstDay(plan.intYear, t + 1));
        term.lastDay = std::min(after.addDays(-1), termLastDay(plan.intYear, t + 1));
        if (term.lastDay < term.firstDay)
            continue;
        // A term starting on a Sunday begins its first row on the following Monday, and one ending
        // on a Sunday ends on the Saturday before, as Sundays have no column.
        term.firstMonday =
            term.firstDay.dayOfWeek() == 7 ? term.firstDay.addDays(1) : mondayOnOrBefore(term.firstDay);
        const QDate lastSaturday =
            term.lastDay.dayOfWeek() == 7 ? term.lastDay.addDays(-1) : saturdayOnOrAfter(term.lastDay);
        // A Monday-to-Saturday span is 5 days, so +2 makes each row exactly 7: one week gives (5 +
        // 2) / 7 = 1 and two give 14 / 7 = 2. A term of a single Sunday gives −8, and (−6) / 7
        // truncates to 0.
        term.rows = std::max<int>(0, static_cast<int>((term.firstMonday.daysTo(lastSaturday) + 2) / 7));
    }
    return terms;
}

CountedDays::CountedDays(const Plan& plan)
{
    // Walks from the record after the chain's head, skipping records still being planned and any
    // later record for a date already held.
    for (const RivoDayTime* d = plan.objDayChain->objNextDay.get(); d; d = d->objNextDay.get())
        if (!d->boolNowPlanning && !m_days.contains(d->dateThisDay))
            m_days.insert(d->dateThisDay, d);
}

QString SheetDay::initial(int period) const
{
    if (!record)
        return {};
    // mid past the string's end gives an empty string, so a short subject string leaves the later
    // periods empty.
    const QString c = record->strSubject.mid(period, 1);
    return c == QString(QChar(kEmptyPeriod)) ? QString() : c;
}

SheetDay sheetDay(const SchoolDays& schoolDays, const CountedDays& counted, const TermWeeks& term,
                  const QDate& date)
{
    if (date < term.firstDay || date > term.lastDay)
        return {};
    // A day off carries no record even if one is registered for that date.
    if (!schoolDays.contains(date))
        return {SheetDay::Kind::DayOff, nullptr};
    // at gives nullptr for a school day without a counted record.
    return {SheetDay::Kind::SchoolDay, counted.at(date)};
}
