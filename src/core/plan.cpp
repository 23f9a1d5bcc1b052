/*
 * Defines the plan's calendar date table and its constructor.
 */
#include "core/plan.h"

#include "core/plandefaults.h"

const std::array<QDate Plan::*, 12> kCalendarDates = {
    &Plan::dateSpringFrom,    &Plan::dateSpringTo,  &Plan::dateSummerFrom,     &Plan::dateSummerTo,
    &Plan::dateWinterFrom,    &Plan::dateWinterTo,  &Plan::dateYearEndFrom,    &Plan::dateYearEndTo,
    &Plan::dateAutumnEquinox, &Plan::dateSportsDay, &Plan::dateComingOfAgeDay, &Plan::dateVernalEquinox,
};

Plan::Plan()
{
    // The holiday slots start as the zero date before the default timetables and year plans are
    // set.
    dateHoliday.fill(zeroDate());
    SetDefaultWeekTables(*this);
    SetDefaultYearPlans(*this);
}

Plan::Plan(Plan&&) noexcept = default;
Plan& Plan::operator=(Plan&&) noexcept = default;
Plan::~Plan() = default;
