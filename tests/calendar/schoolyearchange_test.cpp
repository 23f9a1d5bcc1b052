// A plan moved from 令和8年度 (2026) to 令和9年度 (2027): its days of 2026 go, and what follows from
// the year is the 2027 school year's. The 2027 dates are those of the calendar and the holiday law.
#include "calendar/nationalholidays.h"
#include "calendar/schoolday.h"
#include "calendar/schooldaycount.h"
#include "calendar/schoolyearchange.h"
#include "core/plandefaults.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A plan of 2026 as the wizard leaves it: the initial vacations, every Saturday off, one day off
// picked on the calendar and four Mondays with three periods of 国語 registered (12 hours).
Plan planOf2026()
{
    Plan s;
    s.intYear = 2026;
    applyHolidayRules(s, computeHolidayRules(2026, initialHolidayBoxes(2026), SaturdayRule::AllOff, {}));
    s.dateHoliday[14] = QDate(2026, 10, 30);
    s.intHolidayCount = 15;
    for (const QDate& monday :
         {QDate(2026, 11, 16), QDate(2026, 11, 30), QDate(2026, 12, 7), QDate(2026, 12, 14)})
        s.objDayChain->appendDay(makeRecordedDay(monday, QStringLiteral("　国国国算体　")));
    (*s.objYearBase)[Field::kokugo] = 525;
    return s;
}

} // namespace

TEST(SchoolYearChange, SaysWhatWouldGo)
{
    const Plan s = planOf2026();
    const SchoolYearLoss loss = schoolYearLoss(s, 2027);
    EXPECT_EQ(loss.recordedDays, 4);
    EXPECT_EQ(loss.daysOff, 1);
    EXPECT_TRUE(loss.subjects.empty()) << "2027 has every subject of 2026";
    EXPECT_TRUE(schoolYearLoss(s, 2026).isEmpty()) << "the year the plan has";

    const Plan fresh;
    EXPECT_TRUE(schoolYearLoss(fresh, 2026).isEmpty()) << "a new plan has nothing of a year yet";
}

TEST(SchoolYearChange, ThePlansDaysBelongToItsNewYear)
{
    Plan s = planOf2026();
    changeSchoolYear(s, 2027);
    EXPECT_EQ(s.intYear, 2027);
    EXPECT_EQ(countDays(*s.objDayChain), 0) << "no day of 2026 comes along as a day of 2027";
    EXPECT_EQ(s.intHolidayCount, 14);
    EXPECT_TRUE(isZeroDate(s.dateHoliday[14]));

    // The fourteen entries of 2027/28: no Sunday holiday, so none moves.
    const std::array<QDate, 14> entries = {{{2027, 4, 29},
                                            {2027, 5, 3},
                                            {2027, 5, 4},
                                            {2027, 5, 5},
                                            {2027, 7, 19},
                                            {2027, 9, 20},
                                            {2027, 9, 23},
                                            {2027, 10, 11},
                                            {2027, 11, 3},
                                            {2027, 11, 23},
                                            {2028, 2, 23},
                                            {2028, 1, 10},
                                            {2028, 2, 11},
                                            {2028, 3, 20}}};
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(s.dateHoliday[i], entries[i]) << "entry " << i;
    // The vacations keep their days of the month; the equinoxes are the new year's.
    EXPECT_EQ(s.dateSpringFrom, QDate(2027, 4, 1));
    EXPECT_EQ(s.dateSpringTo, QDate(2027, 4, 4));
    EXPECT_EQ(s.dateSummerFrom, QDate(2027, 7, 20));
    EXPECT_EQ(s.dateSummerTo, QDate(2027, 8, 31));
    EXPECT_EQ(s.dateWinterFrom, QDate(2027, 12, 25));
    EXPECT_EQ(s.dateWinterTo, QDate(2028, 1, 7));
    EXPECT_EQ(s.dateYearEndFrom, QDate(2028, 3, 19));
    EXPECT_EQ(s.dateYearEndTo, QDate(2028, 3, 31));
    EXPECT_EQ(s.dateAutumnEquinox, QDate(2027, 9, 23));
    EXPECT_EQ(s.dateVernalEquinox, QDate(2028, 3, 20));
    EXPECT_TRUE(s.boolSatAllOff);

    // 6 May was 2026's substitute holiday (day 126), 30 October its picked day off: in 2027 both
    // are school days. 3 May is a holiday in both years.
    EXPECT_TRUE(IsSchoolDay(s, QDate(2027, 5, 6)));
    EXPECT_TRUE(IsSchoolDay(s, QDate(2027, 10, 29)));
    EXPECT_TRUE(IsSchoolDay(s, QDate(2027, 9, 21))) << "2026's 敬老の日 was day 264";
    EXPECT_TRUE(IsSchoolDay(s, QDate(2027, 9, 22))) << "2026's 国民の休日 is no rest day in 2027";
    EXPECT_FALSE(IsSchoolDay(s, QDate(2027, 5, 3)));
    // School days counted by hand: term 1 71, term 2 78, term 3 47.
    const SchoolDayCounts counts = countSchoolDays(s);
    EXPECT_EQ(counts.term1, 71);
    EXPECT_EQ(counts.term2, 78);
    EXPECT_EQ(counts.term3, 47);
    EXPECT_EQ(counts.year, 196);
    // What does not depend on the year stays.
    EXPECT_EQ((*s.objYearBase)[Field::kokugo], 525);
}

TEST(SchoolYearChange, HoursOfASubjectTheNewYearLacksGo)
{
    Plan s;
    s.intYear = 2020;
    (*s.objYearBase)[Field::gaikokugo] = 210;
    (*s.objYearBase)[Field::kokugo] = 30;
    s.objYearBase->recomputeSubtotals();
    auto terms = s.objYearPlan->terms();
    (*terms[1])[Field::gaikokugo] = 6;
    terms[1]->recomputeSubtotals();
    (*s.objYearPlan)[Field::gaikokugo] = 6;
    s.objYearPlan->recomputeSubtotals();

    const SchoolYearLoss loss = schoolYearLoss(s, 2019);
    ASSERT_EQ(loss.subjects, std::vector<Field>{Field::gaikokugo});
    EXPECT_TRUE(schoolYearLoss(s, 2021).isEmpty());

    changeSchoolYear(s, 2019);
    EXPECT_EQ((*s.objYearBase)[Field::gaikokugo], 0);
    EXPECT_EQ(s.objYearBase->KyoukaSyoukei, 30);
    EXPECT_EQ((*terms[1])[Field::gaikokugo], 0);
    EXPECT_EQ(terms[1]->SouJisuu, 0);
    EXPECT_EQ(s.objYearPlan->SouJisuu, 0);
}

TEST(SchoolYearChange, RulesNeverStoredAreLeftToTheHolidayRulesPage)
{
    Plan s;
    s.intYear = 2026;
    changeSchoolYear(s, 2027);
    EXPECT_EQ(s.intYear, 2027);
    EXPECT_TRUE(isZeroDate(s.dateSpringTo));
    const std::vector<QDate> restDays = lawRestDays(s);
    EXPECT_TRUE(std::binary_search(restDays.begin(), restDays.end(), QDate(2027, 5, 3)));
    EXPECT_FALSE(std::binary_search(restDays.begin(), restDays.end(), QDate(2026, 5, 6)));
}

TEST(SchoolYearChange, LaterTimetablesStartOnTheSameDayOfTheMonth)
{
    // 2023's school year has 29 February 2024; 2024's has none, so that start moves to the 28th and
    // the one from 28 February, which it now meets, gives way to it.
    Plan plan;
    plan.intYear = 2023;
    for (const QDate& from : {QDate(2023, 9, 1), QDate(2024, 2, 28), QDate(2024, 2, 29)})
        plan.laterTimetables.push_back({from, makeWeekTimetable()});
    plan.laterTimetables[2].objWeek->ownedDays->strSubject = QStringLiteral("　算　　　　　");
    changeSchoolYear(plan, 2024);
    ASSERT_EQ(timetableCount(plan), 3);
    EXPECT_EQ(timetableStart(plan, 1), QDate(2024, 9, 1));
    EXPECT_EQ(timetableStart(plan, 2), QDate(2025, 2, 28));
    EXPECT_EQ(timetableAt(plan, 2).objFirstDay->strSubject, QStringLiteral("　算　　　　　"));
}
