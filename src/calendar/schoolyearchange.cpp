#include "calendar/schoolyearchange.h"

#include "calendar/nationalholidays.h"
#include "core/units.h"
#include "core/zerodate.h"

#include <algorithm>

SchoolYearLoss schoolYearLoss(const Plan& s, int year)
{
    SchoolYearLoss loss;
    if (year == s.intYear)
        return loss;
    if (s.objDayChain)
        loss.recordedDays = countDays(*s.objDayChain);
    loss.weekNotes = static_cast<int>(s.objWeekNotes.size());
    loss.daysOff = std::max(0, std::min<int>(s.intHolidayCount, kMaxHolidayCount) - kFixedHolidayCount);
    const Catalogue& next = catalogueOf(year);
    for (Field f : s.catalogue().laterFields) {
        if (next.has(f))
            continue;
        bool hasHours = s.objYearBase && (*s.objYearBase)[f] != 0;
        if (s.objYearPlan)
            for (const RivoSeasonTotal* term : s.objYearPlan->terms())
                hasHours = hasHours || (term && (*term)[f] != 0);
        if (hasHours)
            loss.subjects.push_back(f);
    }
    return loss;
}

namespace {

// The boxes of the holiday rules page as the stored rules fill them, with the equinox boxes left
// empty so that the new year's equinox days are taken.
HolidayBoxes boxesOfStoredRules(const Plan& s)
{
    HolidayBoxes boxes;
    boxes[0] = s.dateSpringTo.day();
    boxes[1] = s.dateSummerFrom.day();
    boxes[2] = s.dateWinterFrom.day();
    boxes[3] = s.dateYearEndFrom.day();
    boxes[5] = s.dateSummerTo.day();
    boxes[8] = s.dateWinterTo.day();
    return boxes;
}

SaturdayRule saturdayRuleOf(const Plan& s)
{
    // Both flags set means every Saturday is off, as the school-day test takes it.
    if (s.boolSatAllOff)
        return SaturdayRule::AllOff;
    return s.boolSat2nd4thOff ? SaturdayRule::SecondAndFourthOff : SaturdayRule::Irregular;
}

void clearHours(UnitCounts& counts, Field f)
{
    counts[f] = 0;
    counts.recomputeSubtotals();
}

} // namespace

void changeSchoolYear(Plan& s, int year)
{
    if (year == s.intYear)
        return;
    const SchoolYearLoss loss = schoolYearLoss(s, year);
    s.intYear = checked16(year);

    s.objDayChain = std::make_unique<RivoDayTime>();
    s.objWeekNotes.clear();
    for (std::size_t i = kFixedHolidayCount; i < s.dateHoliday.size(); ++i)
        s.dateHoliday[i] = zeroDate();
    s.intHolidayCount = std::min<std::int16_t>(s.intHolidayCount, kFixedHolidayCount);
    s.dayOffNames.clear();

    std::vector<LaterTimetable> moved;
    for (LaterTimetable& later : s.laterTimetables) {
        const int month = later.dateFrom.month();
        const int calendarYear = month >= 4 ? year : year + 1;
        later.dateFrom = QDate(calendarYear, month,
                               std::min(later.dateFrom.day(), QDate(calendarYear, month, 1).daysInMonth()));
        // 28 and 29 February of a leap year meet on the 28th: the later timetable takes over that day.
        if (!moved.empty() && moved.back().dateFrom == later.dateFrom)
            moved.pop_back();
        moved.push_back(std::move(later));
    }
    s.laterTimetables = std::move(moved);

    for (Field f : loss.subjects) {
        if (s.objYearBase)
            clearHours(*s.objYearBase, f);
        if (s.objYearPlan) {
            for (RivoSeasonTotal* term : s.objYearPlan->terms())
                if (term)
                    clearHours(*term, f);
            clearHours(*s.objYearPlan, f);
        }
    }

    // Rules never stored are derived by the holiday rules page when it is left.
    if (!isZeroDate(s.dateSpringTo))
        applyHolidayRules(
            s, computeHolidayRules(year, boxesOfStoredRules(s), saturdayRuleOf(s), holidayRulesOf(s)));
}
