/*
 * Holds what a plan is reset to: a fixed table of suggested period-length strings for each grade
 * and weekday, and builders for a blank weekly timetable and a year of three empty terms.
 * SetDefaultWeekTables and SetDefaultYearPlans overwrite the plan's owning pointers with freshly
 * built records. The old records are freed at that moment, so any non-owning pointer into them,
 * such as a week's or term's day range, no longer points at a live record.
 */
#include "core/plandefaults.h"

#include <cassert>

namespace {

const std::array<std::array<QString, 6>, 6>& defaultTable()
{
    // A function-local static, built on the first call and shared by every caller through the
    // returned reference; row index is grade minus one and columns run Monday to Saturday.
    static const std::array<std::array<QString, 6>, 6> table = {{
        {u"1333320"_qs, u"1333300"_qs, u"1333330"_qs, u"0333300"_qs, u"1333300"_qs, u"0330000"_qs},
        {u"1333320"_qs, u"1333330"_qs, u"1333330"_qs, u"0333300"_qs, u"1333300"_qs, u"0330000"_qs},
        {u"1333320"_qs, u"1333330"_qs, u"1333330"_qs, u"0333330"_qs, u"1333330"_qs, u"0330000"_qs},
        {u"1333330"_qs, u"1333331"_qs, u"1333330"_qs, u"0333330"_qs, u"1333331"_qs, u"0330000"_qs},
        {u"1333330"_qs, u"1333331"_qs, u"1333330"_qs, u"0333330"_qs, u"1333331"_qs, u"0330000"_qs},
        {u"1333330"_qs, u"1333331"_qs, u"1333330"_qs, u"0333330"_qs, u"1333331"_qs, u"0330000"_qs},
    }};
    return table;
}

} // namespace

const std::array<QString, 6>& defaultTimeCredit(int grade)
{
    // Callers must pass 1 to 6; the check is dropped when NDEBUG is defined. Grade 3, for example,
    // reads row 2.
    assert(grade >= 1 && grade <= 6);
    return defaultTable()[static_cast<std::size_t>(grade - 1)];
}

std::unique_ptr<RivoWeekTotal> makeWeekTimetable()
{
    auto week = std::make_unique<RivoWeekTotal>();
    // link always points at the slot to fill next: first the week's ownedDays, then each new day's
    // objNextDay, so the six days chain in order with no special case for the first.
    std::unique_ptr<RivoDayTime>* link = &week->ownedDays;
    RivoDayTime* last = nullptr;
    // The loop always runs six times, so last is set before it is marked as the week's end.
    for (std::int16_t weekName = 1; weekName <= 6; ++weekName) {
        *link = std::make_unique<RivoDayTime>();
        last = link->get();
        last->intWeekName = weekName;
        link = &last->objNextDay;
    }
    last->boolWeekEnd = true;
    // The first and last pointers only view the chain; ownedDays keeps ownership.
    week->objFirstDay = week->ownedDays.get();
    week->objLastDay = last;
    return week;
}

std::unique_ptr<RivoYearTotal> makeYearWithTerms()
{
    auto year = std::make_unique<RivoYearTotal>();
    // Each term owns the next through objNextSeason, so the chain holds exactly three terms.
    year->objFirstSeason = std::make_unique<RivoSeasonTotal>();
    year->objFirstSeason->objNextSeason = std::make_unique<RivoSeasonTotal>();
    year->objFirstSeason->objNextSeason->objNextSeason = std::make_unique<RivoSeasonTotal>();
    return year;
}

void SetDefaultWeekTables(Plan& plan)
{
    // Only the six strings are emptied; the array keeps its size.
    for (int d = 0; d < 6; ++d)
        plan.strTimeCredit[static_cast<std::size_t>(d)].clear();
    plan.objWeekTimetable = makeWeekTimetable();
    plan.laterTimetables.clear();
    // A fresh blank head replaces the recorded days, which are freed one by one by the day
    // destructor.
    plan.objDayChain = std::make_unique<RivoDayTime>();
    plan.objWeekNotes.clear(); // a week's aim and reflection go with its recorded days
    plan.intHolidayCount = kFixedHolidayCount;
    plan.dayOffNames.clear();
}

void SetDefaultYearPlans(Plan& plan)
{
    // The base record gets no terms, while objYearPlan gets three.
    plan.objYearBase = std::make_unique<RivoYearTotal>();
    plan.objYearPlan = makeYearWithTerms();
    plan.objUnitPlan.clear(); // the units share the plan's hours
}
