// The school-day test and school-year dates.
#include "calendar/nationalholidays.h"
#include "calendar/schoolday.h"
#include "calendar/schooldaycount.h"
#include "core/mirteerror.h"

#include <gtest/gtest.h>

namespace {

// School year 2001 with the usual vacations: 1–4 April, 20 July – 31 August, 25 December – 7 January,
// 19–31 March, and no Saturday off. The law's rest days of 2001 are days off too.
Plan year2001()
{
    // Only the year and the four vacation ranges are filled in; the Saturday flags, the holiday
    // list and its count stay as a default-constructed Plan has them, so each test below can
    // change one of them and see its effect alone.
    Plan s;
    s.intYear = 2001;
    s.dateSpringFrom = {2001, 4, 1};
    s.dateSpringTo = {2001, 4, 4};
    s.dateSummerFrom = {2001, 7, 20};
    s.dateSummerTo = {2001, 8, 31};
    // The winter range runs from December 2001 into January 2002, so the school-day test has to
    // compare whole dates, not days of one calendar year.
    s.dateWinterFrom = {2001, 12, 25};
    s.dateWinterTo = {2002, 1, 7};
    s.dateYearEndFrom = {2002, 3, 19};
    s.dateYearEndTo = {2002, 3, 31};
    return s;
}

} // namespace

TEST(IsSchoolDay, NoPlanMeansNoSchoolDay)
{
    // A default Plan has no year and no vacations, and every day from 1 April 2001 to 31 March
    // 2002 must be refused; ASSERT stops at the first school day found and the streamed ISO date
    // names it.
    const Plan s;
    for (QDate d(2001, 4, 1); d < QDate(2002, 4, 1); d = d.addDays(1))
        ASSERT_FALSE(IsSchoolDay(s, d)) << d.toString(Qt::ISODate).toStdString();
}

TEST(IsSchoolDay, VacationsWrapOverNewYear)
{
    const Plan s = year2001();
    // Friday 21 December is before the winter range starts, so it is a school day; the loop then
    // checks both ends of the range and the two days on either side of New Year.
    EXPECT_TRUE(IsSchoolDay(s, {2001, 12, 21}));
    for (QDate d : {QDate(2001, 12, 25), QDate(2001, 12, 31), QDate(2002, 1, 1), QDate(2002, 1, 7)})
        EXPECT_FALSE(IsSchoolDay(s, d)) << d.toString(Qt::ISODate).toStdString();
    // 8 January, the day after winterTo, is a school day again: both ends of a vacation range
    // count as vacation.
    EXPECT_TRUE(IsSchoolDay(s, {2002, 1, 8}));
    // The same inclusive end holds for spring (4 April off, 5 April school) and summer (31 August
    // off); 3 September is the first weekday after it, 2 September a Sunday.
    EXPECT_FALSE(IsSchoolDay(s, {2001, 4, 4}));
    EXPECT_TRUE(IsSchoolDay(s, {2001, 4, 5}));
    EXPECT_FALSE(IsSchoolDay(s, {2001, 8, 31}));
    EXPECT_TRUE(IsSchoolDay(s, {2001, 9, 3}));
    EXPECT_FALSE(IsSchoolDay(s, {2001, 9, 2})) << "Sunday";
}

TEST(IsSchoolDay, SaturdayRules)
{
    Plan s = year2001();
    // Saturdays of September–December 2001: 8 Sep (2nd), 22 (4th), 29 (5th), 6 Oct (1st), 13, 20, 27,
    // 1 Dec (1st), 15 (3rd). 15 September was 敬老の日.
    EXPECT_TRUE(IsSchoolDay(s, {2001, 9, 8})) << "no Saturday rule: every Saturday is a school day";
    // Under the 2nd/4th rule the ordinal is counted inside each month: 8 and 22 September are its
    // 2nd and 4th Saturdays and are off, while 29 September (5th), 6 October and 1 December (1st)
    // and 15 December (3rd) stay school days.
    s.boolSat2nd4thOff = true;
    const struct {
        QDate date;
        bool school;
    } cases[] = {{{2001, 9, 8}, false},   {{2001, 9, 22}, false}, {{2001, 12, 15}, true},
                 {{2001, 9, 29}, true},   {{2001, 10, 6}, true},  {{2001, 10, 13}, false},
                 {{2001, 10, 27}, false}, {{2001, 12, 1}, true},  {{2001, 11, 10}, false},
                 {{2001, 11, 24}, false}};
    // Each case streams its date, so a failing row is named among the ten.
    for (const auto& c : cases)
        EXPECT_EQ(IsSchoolDay(s, c.date), c.school) << c.date.toString(Qt::ISODate).toStdString();
    // The 2nd/4th flag is cleared first, so that 15 December, a school day under the old rule, can
    // be off only through boolSatAllOff.
    s.boolSat2nd4thOff = false;
    s.boolSatAllOff = true;
    EXPECT_FALSE(IsSchoolDay(s, {2001, 12, 15}));
    // Friday 14 December is untouched by a Saturday rule.
    EXPECT_TRUE(IsSchoolDay(s, {2001, 12, 14}));
}

TEST(IsSchoolDay, HolidayListUpToItsCount)
{
    Plan s = year2001();
    // Two holiday entries are filled, but only the first intHolidayCount of them are consulted.
    s.dateHoliday[0] = QDate(2001, 11, 22);
    s.dateHoliday[1] = QDate(2001, 10, 10);
    s.intHolidayCount = 1;
    EXPECT_FALSE(IsSchoolDay(s, {2001, 11, 22}));
    EXPECT_TRUE(IsSchoolDay(s, {2001, 10, 10})) << "entries from the count on are ignored";
    // A count of 0 ignores even the first entry, so 22 November is a school day again.
    s.intHolidayCount = 0;
    EXPECT_TRUE(IsSchoolDay(s, {2001, 11, 22}));
    // A count of 2 takes in index 1 as well, and 10 October is off.
    s.intHolidayCount = 2;
    EXPECT_FALSE(IsSchoolDay(s, {2001, 10, 10}));
}

TEST(IsSchoolDay, TheLawsRestDaysBeyondTheFourteenEntries)
{
    // School year 2009 with every Saturday off and no vacation in May or September.
    Plan s;
    s.intYear = 2009;
    // computeHolidayRules works out the holiday rules from 2009's initial boxes with every
    // Saturday off, and applyHolidayRules writes them into the plan; the days checked next are
    // rest days that the law adds outside the fourteen holiday entries.
    applyHolidayRules(s, computeHolidayRules(2009, initialHolidayBoxes(2009), SaturdayRule::AllOff, {}));
    // 22 September 2009 lies between 敬老の日 on the 21st and 秋分の日 on the 23rd.
    EXPECT_FALSE(IsSchoolDay(s, {2009, 9, 22})) << "国民の休日";
    EXPECT_FALSE(IsSchoolDay(s, {2009, 5, 6})) << "振替休日 of 憲法記念日";
    EXPECT_TRUE(IsSchoolDay(s, {2009, 5, 7}));
    EXPECT_TRUE(IsSchoolDay(s, {2009, 9, 24}));

    // A plan of 2026 whose teacher keeps 22 September as 秋分の日: 23 September is a school day.
    s.intYear = 2026;
    HolidayBoxes boxes = initialHolidayBoxes(2026);
    // Box 4 carries the 秋分の日 day the comment above names, so the plan's 22 September replaces the
    // law's own date.
    boxes[4] = 22;
    boxes[5] = 10; // the summer vacation ends on 10 August
    applyHolidayRules(s, computeHolidayRules(2026, boxes, SaturdayRule::AllOff, {}));
    EXPECT_FALSE(IsSchoolDay(s, {2026, 9, 22}));
    EXPECT_TRUE(IsSchoolDay(s, {2026, 9, 23}));
    // The summer range now ends on 10 August, so 山の日 on 11 August falls on a school week and has
    // to come from the law's rest days, while 12 August is an ordinary Wednesday.
    EXPECT_FALSE(IsSchoolDay(s, {2026, 8, 11})) << "山の日 after the summer vacation";
    EXPECT_TRUE(IsSchoolDay(s, {2026, 8, 12}));

    // Without a year of the law nothing is added.
    s.intYear = 1999;
    // For 1999 lawRestDays returns an empty list, so a plan of that year is left with its
    // vacations and listed holidays only.
    EXPECT_TRUE(lawRestDays(s).empty());
}

TEST(IsSchoolDay, DayNumbersFollowTheirDates)
{
    // dayNumber counts within the calendar year: 25 December 2001 is 334 + 25 = 359 in a non-leap
    // year, and 7 January 2002 starts again at 7, not at a day of the school year.
    EXPECT_EQ(dayNumber(QDate(2001, 12, 25)), 359);
    EXPECT_EQ(dayNumber(QDate(2002, 1, 7)), 7);
    EXPECT_EQ(dayNumber(zeroDate()), 0) << "an unset date has no day number";
}

TEST(SchoolYearDate, MonthsOneToThreeBelongToTheNextYear)
{
    // Leading spaces in any of the three strings are accepted; months 4 to 12 keep the given year,
    // months 1 to 3 take the next one, so "2000", "3", "31" gives 31 March 2001.
    EXPECT_EQ(SchoolYearDate(QStringLiteral("2000"), QStringLiteral(" 4"), QStringLiteral(" 1")),
              QDate(2000, 4, 1));
    EXPECT_EQ(SchoolYearDate(QStringLiteral(" 2000"), QStringLiteral("3"), QStringLiteral("31")),
              QDate(2001, 3, 31));
    EXPECT_EQ(SchoolYearDate(QStringLiteral("2000"), QStringLiteral("12"), QStringLiteral("30")),
              QDate(2000, 12, 30));
    EXPECT_EQ(SchoolYearDate(QStringLiteral("2000"), QStringLiteral("1"), QStringLiteral("9")),
              QDate(2001, 1, 9));
}

TEST(SchoolYearDate, RejectsWhatIsNoDate)
{
    const QString y = QStringLiteral("2000");
    // Month 13, 30 February, a month that is not a number and an empty month all throw
    // ConversionError rather than give an invalid QDate.
    EXPECT_THROW(SchoolYearDate(y, QStringLiteral("13"), QStringLiteral("1")), ConversionError);
    EXPECT_THROW(SchoolYearDate(y, QStringLiteral("2"), QStringLiteral("30")), ConversionError);
    EXPECT_THROW(SchoolYearDate(y, QStringLiteral("x"), QStringLiteral("1")), ConversionError);
    EXPECT_THROW(SchoolYearDate(y, QString(), QStringLiteral("1")), ConversionError);
    // February of school year 2003 is in 2004, a leap year, so 29 February is valid: the year is
    // moved before the date is checked.
    EXPECT_NO_THROW(SchoolYearDate(QStringLiteral("2003"), QStringLiteral("2"), QStringLiteral("29")));
}

TEST(CountSchoolDays, CountsEachTermByMonth)
{
    Plan s = year2001();
    // With no listed holidays, only vacations, Sundays and the law's rest days take days away from
    // the count.
    s.intHolidayCount = 0;
    const SchoolDayCounts c = countSchoolDays(s);
    // Term 1: 5 April – 19 July 2001 without Sundays (every Saturday is a school day here) and the
    // law's rest days 30 April (振替休日), 3, 4 and 5 May.
    int term1 = 0;
    // Term 1 runs from the day after spring vacation to the day before summer vacation; dayOfWeek
    // 7 is Sunday, and every Saturday counts because no Saturday rule is set.
    for (QDate d(2001, 4, 5); d <= QDate(2001, 7, 19); d = d.addDays(1))
        term1 += d.dayOfWeek() != 7;
    // The four rest days named above fall on weekdays inside that range, so each removes one
    // school day from the hand count.
    term1 -= 4;
    EXPECT_EQ(c.term1, term1);
    // The year figure is the plain sum of the three terms.
    EXPECT_EQ(c.year, c.term1 + c.term2 + c.term3);
    // 1 May 2001 is a Tuesday inside term 1, so listing it takes exactly one day off term 1 and
    // leaves term 2 as it was.
    s.dateHoliday[0] = QDate(2001, 5, 1);
    s.intHolidayCount = 1;
    EXPECT_EQ(countSchoolDays(s).term1, term1 - 1);
    EXPECT_EQ(countSchoolDays(s).term2, c.term2);
}
