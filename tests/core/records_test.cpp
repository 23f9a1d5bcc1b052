// The list of recorded days and the defaults a plan starts from.
#include "core/plan.h"
#include "core/plandefaults.h"

#include <gtest/gtest.h>

namespace {

// Builds a record with an empty comment; passing cancelled gives a withdrawn record, which
// isRegistered() reports as false.
std::unique_ptr<RivoDayTime> day(const QDate& date, bool cancelled = false, const QString& subjects = {})
{
    return makeRecordedDay(date, subjects, {}, cancelled);
}

// Starts after head, so the head node's own date is never listed; the head only anchors the chain.
QList<QDate> dates(const RivoDayTime& head)
{
    QList<QDate> out;
    for (const RivoDayTime* d = head.objNextDay.get(); d; d = d->objNextDay.get())
        out << d->dateThisDay;
    return out;
}

} // namespace

TEST(RecordedDay, KeyAndWeekdayFollowTheDate)
{
    // 1 April 2001 is a Sunday, so intWeekName is 0, and intThisDay is the day of the year: 31 +
    // 28 + 31 + 1 = 91.
    const auto sunday = makeRecordedDay({2001, 4, 1}, QStringLiteral("国"), QStringLiteral("入学式"));
    EXPECT_EQ(sunday->intWeekName, 0);
    EXPECT_EQ(sunday->intThisDay, 91);
    EXPECT_EQ(sunday->strComment, QStringLiteral("入学式"));
    EXPECT_TRUE(sunday->isRegistered());
    const auto saturday = makeRecordedDay({2004, 3, 27}, {}, {}, /*cancelled=*/true);
    EXPECT_EQ(saturday->intWeekName, 6);
    // 2004 is a leap year, so February adds 29 days: 31 + 29 + 27 = 87.
    EXPECT_EQ(saturday->intThisDay, 31 + 29 + 27);
    // A withdrawn record still has boolWorkDay set, even though it no longer counts as registered.
    EXPECT_TRUE(saturday->boolWorkDay);
    EXPECT_FALSE(saturday->isRegistered());
}

TEST(AppendDay, KeepsAscendingOrderAndReplacesTheSameDate)
{
    RivoDayTime head;
    // Dates are appended out of order, yet the chain reads back sorted.
    head.appendDay(day({2001, 10, 17}));
    head.appendDay(day({2001, 10, 15}));
    head.appendDay(day({2002, 1, 9}));
    head.appendDay(day({2001, 10, 16}));
    EXPECT_EQ(dates(head), (QList<QDate>{{2001, 10, 15}, {2001, 10, 16}, {2001, 10, 17}, {2002, 1, 9}}));

    // Appending an existing date swaps in the new record at the same place, so the count stays at
    // 4.
    head.appendDay(day({2001, 10, 16}, false, QStringLiteral("国国国国国国国")));
    EXPECT_EQ(countDays(head), 4);
    // head, then 15 October, then 16 October: the second node is the replaced one.
    const RivoDayTime* replaced = head.objNextDay->objNextDay.get();
    EXPECT_EQ(replaced->strSubject, QStringLiteral("国国国国国国国")) << "the old record is not merged";
    EXPECT_EQ(replaced->objNextDay->dateThisDay, QDate(2001, 10, 17)) << "the successor is kept";

    // Replacing the first node keeps the head linked to the new record.
    head.appendDay(day({2001, 10, 15}, false, QStringLiteral("算")));
    EXPECT_EQ(head.objNextDay->strSubject, QStringLiteral("算"));
    EXPECT_EQ(countDays(head), 4);
}

TEST(SearchDay, FindsOnlyRegisteredDaysByWholeDate)
{
    RivoDayTime head;
    // An empty chain finds nothing.
    EXPECT_FALSE(head.searchDay({2001, 10, 15}));
    head.appendDay(day({2001, 10, 15}));
    head.appendDay(day({2002, 2, 14}));
    head.appendDay(day({2001, 11, 1}, /*cancelled=*/true));
    EXPECT_TRUE(head.searchDay({2001, 10, 15}));
    EXPECT_TRUE(head.searchDay({2002, 2, 14})) << "January to March belong to the same school year";
    EXPECT_FALSE(head.searchDay({2001, 11, 1})) << "a withdrawn registration does not protect the day";
    // 2001 and 2002 are both common years, so this date has the same day of year as 15 October
    // 2001; the search must compare the whole date.
    EXPECT_FALSE(head.searchDay({2002, 10, 15})) << "same day of year in another year";
    EXPECT_FALSE(head.searchDay({2001, 10, 16}));
}

TEST(RivoDayTime, ReleasesAVeryLongListWithoutRecursion)
{
    auto head = std::make_unique<RivoDayTime>();
    RivoDayTime* tail = head.get();
    // A million nodes, each owning the next through objNextDay.
    for (int i = 0; i < 1'000'000; ++i) {
        tail->objNextDay = std::make_unique<RivoDayTime>();
        tail = tail->objNextDay.get();
    }
    head.reset(); // a recursive destructor would overflow the stack here
    SUCCEED();
}

TEST(PlanDefaults, NewPlanHasTheBlankStructures)
{
    const Plan s;
    EXPECT_EQ(s.intYear, 0);
    for (int d = 0; d < 6; ++d)
        EXPECT_TRUE(s.strTimeCredit[static_cast<std::size_t>(d)].isEmpty());
    // The holiday count starts at 14 while every holiday date is still the zero date.
    EXPECT_EQ(s.intHolidayCount, 14);
    EXPECT_TRUE(std::all_of(s.dateHoliday.begin(), s.dateHoliday.end(), isZeroDate));
    EXPECT_EQ(countDays(*s.objDayChain), 0);

    const RivoWeekTotal& week = *s.objWeekTimetable;
    int n = 0;
    // The weekly timetable runs from objFirstDay to objLastDay as weekdays 1 to 6, and only 6 is
    // marked as a weekend day.
    for (const RivoDayTime* d = week.objFirstDay; d; d = d->objNextDay.get()) {
        ++n;
        EXPECT_EQ(d->intWeekName, n);
        EXPECT_EQ(d->boolWeekEnd, n == 6);
        EXPECT_FALSE(d->boolWorkDay);
        EXPECT_TRUE(d->strSubject.isEmpty());
    }
    EXPECT_EQ(n, 6);
    EXPECT_EQ(week.objLastDay->intWeekName, 6);

    const auto terms = s.objYearPlan->terms();
    EXPECT_TRUE(terms[0] && terms[1] && terms[2]);
    // The three terms are chained, and the third has no successor, while the yearly base starts
    // with no seasons.
    EXPECT_FALSE(terms[2]->objNextSeason);
    EXPECT_FALSE(s.objYearBase->objFirstSeason);
    EXPECT_EQ(defaultTimeCredit(6)[1], QStringLiteral("1333331"));
    EXPECT_EQ(defaultTimeCredit(1)[0], QStringLiteral("1333320"));
    // The defaults depend on the argument: 1 gives a different first entry from the one 6 gives.
    EXPECT_EQ(defaultTimeCredit(6),
              (std::array<QString, 6>{"1333330", "1333331", "1333330", "0333330", "1333331", "0330000"}));
}

TEST(PlanDefaults, ResettingWeekTablesKeepsIdentityAndCalendarRules)
{
    Plan s;
    s.intYear = 2001;
    s.strClass = QStringLiteral("2");
    s.intHolidayCount = 20;
    s.dateHoliday[15] = QDate(2001, 7, 19);
    s.strTimeCredit[0] = QStringLiteral("1333320");
    s.objDayChain->appendDay(day({2001, 5, 1}));
    // The resets keep the year, class and holiday dates but cut the count back to 14, empty the
    // period lengths and drop every recorded day.
    SetDefaultWeekTables(s);
    SetDefaultYearPlans(s);
    EXPECT_EQ(s.intYear, 2001);
    EXPECT_EQ(s.strClass, QStringLiteral("2"));
    EXPECT_EQ(s.intHolidayCount, 14);
    EXPECT_EQ(s.dateHoliday[15], QDate(2001, 7, 19))
        << "the lists themselves stay; only the count is cut back";
    EXPECT_TRUE(s.strTimeCredit[0].isEmpty());
    EXPECT_EQ(countDays(*s.objDayChain), 0);
}
