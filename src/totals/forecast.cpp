/*
 * Projects each field's year-end units as three parts: hours registered up to the date, recorded
 * days after it, and the timetables over the remaining school days. timetableUnits counts those
 * remaining days per timetable and weekday, then scales each weekday's units by its count,
 * skipping the days the recorded list covers. forecastPlan combines the three parts with the year
 * plan and, for grades 1 to 6 with a standard course, with the standards. It also adds the total
 * the standard counts and the ministry's line. forecastDateIn and the mark helpers decide on which
 * day a forecast is made and how its figures are flagged.
 */
#include "totals/forecast.h"

#include "calendar/dates.h"
#include "core/standardhours.h"
#include "totals/standardcomparison.h"
#include "totals/weektotals.h"
#include "totals/yeartotals.h"

#include <algorithm>
#include <array>

namespace {

using WeekdayCounts = std::array<int, 7>; // school days per weekday, 0 = Sunday

// Subject fields only: the subtotals follow from them.
void addScaled(UnitCounts& to, const UnitCounts& from, int times)
{
    if (times == 0)
        return;
    // Only subject fields are scaled; timetableUnits recomputes the subtotals afterwards.
    for (Field f : kSubjectFields)
        to[f] = add16(to[f], mul16(static_cast<Units>(times), from[f]));
}

} // namespace

UnitCounts timetableUnits(const Plan& plan, const SchoolDays& schoolDays, const QDate& first,
                          const QDate& last, const std::function<bool(const QDate&)>& taken)
{
    // Counting the days per timetable and weekday first, then multiplying, keeps the walk over the
    // dates to a few comparisons a day.
    const int count = timetableCount(plan);
    std::vector<WeekdayCounts> days(static_cast<std::size_t>(count));
    int index = timetableIndexOn(plan, first);
    // next is the start of the following timetable, invalid after the last one; index moves
    // forward whenever d reaches it.
    QDate next = index + 1 < count ? timetableStart(plan, index + 1) : QDate();
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        while (next.isValid() && d >= next) {
            ++index;
            next = index + 1 < count ? timetableStart(plan, index + 1) : QDate();
        }
        if (!schoolDays.contains(d) || (taken && taken(d)))
            continue;
        // Weekday is 1 for Sunday, so the slot is 0 for Sunday, as intWeekName has it.
        ++days[static_cast<std::size_t>(index)][static_cast<std::size_t>(Weekday(d) - 1)];
    }

    const Catalogue& catalogue = plan.catalogue();
    UnitCounts units;
    for (int t = 0; t < count; ++t) {
        const WeekdayCounts& perWeekday = days[static_cast<std::size_t>(t)];
        const RivoWeekTotal& week = timetableAt(plan, t);
        // The walk stops at objLastDay, so it covers only this timetable's days.
        for (const RivoDayTime* day = week.objFirstDay; day; day = day->objNextDay.get()) {
            const int w = day->intWeekName;
            if (w < 0 || w > 6 || perWeekday[static_cast<std::size_t>(w)] == 0)
                continue;
            UnitCounts one;
            addDayUnits(one, *day, plan.strTimeCredit, catalogue);
            // A weekday met three times under timetable t adds that day's units times three.
            addScaled(units, one, perWeekday[static_cast<std::size_t>(w)]);
            if (day == week.objLastDay)
                break;
        }
    }
    units.recomputeSubtotals();
    return units;
}

Units ForecastFigures::minusPlan() const
{
    return sub16(forecast, plan);
}

std::optional<Units> ForecastFigures::minusStandard() const
{
    if (!standard)
        return std::nullopt;
    return sub16(forecast, *standard);
}

Forecast forecastPlan(const Plan& plan, const QDate& date)
{
    Forecast out;
    out.date = date;
    const Catalogue& catalogue = plan.catalogue();
    const SchoolDays schoolDays(plan);
    const QDate yearEnd = DateSerial(plan.intYear + 1, 3, 31);

    const UnitCounts done = yearResult(plan, date);
    // Recorded days after the date: registered ones count as they are, planned ones on a school day
    // as they were written down (withdrawn registrations are such records too).
    UnitCounts planned;
    std::vector<QDate> recorded;
    // The chain's head is skipped, as the walk begins at its next day.
    for (const RivoDayTime* day = plan.objDayChain->objNextDay.get(); day; day = day->objNextDay.get()) {
        if (day->dateThisDay <= date || day->dateThisDay > yearEnd)
            continue;
        if (day->isRegistered() || (day->boolNowPlanning && schoolDays.contains(day->dateThisDay))) {
            addDayUnits(planned, *day, plan.strTimeCredit, catalogue);
            recorded.push_back(day->dateThisDay);
        }
    }
    planned.recomputeSubtotals();
    // The list is in date order, so the dates are sorted for the search.
    const UnitCounts timetable =
        timetableUnits(plan, schoolDays, date.addDays(1), yearEnd, [&recorded](const QDate& d) {
            return std::binary_search(recorded.begin(), recorded.end(), d);
        });

    const UnitCounts& yearPlan = *plan.objYearPlan;
    const StandardCourse* course = standardCourseOf(plan.intYear);
    // Standards exist here only for grades 1 to 6 in years with a standard course; otherwise every
    // standard stays none.
    const bool hasStandard = course && plan.intGrade >= 1 && plan.intGrade <= 6;
    const auto figures = [&](Units d, Units p, Units t, Units y) {
        return ForecastFigures{d, p, t, add16(add16(d, p), t), y, std::nullopt};
    };
    for (Field f : catalogue.tallyOrder) {
        ForecastFigures row = figures(done[f], planned[f], timetable[f], yearPlan[f]);
        if (hasStandard)
            row.standard = standardUnits(*course, f, plan.intGrade);
        out.rows.push_back({f, row});
    }
    out.total = figures(standardCountedUnits(done), standardCountedUnits(planned),
                        standardCountedUnits(timetable), standardCountedUnits(yearPlan));
    if (hasStandard)
        out.total.standard = standardTotalUnits(*course, plan.intGrade);

    out.lineHours = greatlyAboveLineHours(plan.intYear, plan.intGrade);
    // lineHours is in hours and is compared at three units per hour: a 1086-hour line needs a
    // forecast total of 3258 units.
    out.lineReached = out.lineHours && out.total.forecast >= *out.lineHours * 3;
    for (int t = 0; t < timetableCount(plan); ++t)
        out.weeks.push_back({timetableStart(plan, t), weekTimetableTotals(plan, t).SouJyugyouJisuu});
    return out;
}

QDate forecastDateIn(const Plan& plan, const QDate& picked)
{
    return forecastDateIn(plan.intYear, picked);
}

QDate forecastDateIn(int schoolYear, const QDate& picked)
{
    const QDate first = DateSerial(schoolYear, 4, 1);
    const QDate last = DateSerial(schoolYear + 1, 3, 31);
    if (picked < first)
        return first.addDays(-1);
    return picked > last ? last : picked;
}

ForecastMark forecastMark(const ForecastFigures& figures)
{
    // A field under its standard is marked UnderStandard even when its forecast is also over the
    // plan.
    if (figures.standard && figures.forecast < *figures.standard)
        return ForecastMark::UnderStandard;
    return figures.forecast > figures.plan ? ForecastMark::OverPlan : ForecastMark::None;
}

std::vector<ForecastRow> shortOfStandard(const Forecast& forecast)
{
    std::vector<ForecastRow> out;
    for (const ForecastRow& row : forecast.rows)
        if (row.figures.standard && row.figures.forecast < *row.figures.standard)
            out.push_back(row);
    return out;
}
