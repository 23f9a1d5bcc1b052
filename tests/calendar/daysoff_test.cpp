// The days off added on the holiday calendar page: entries 14 on of the holiday list.
#include "calendar/daysoff.h"

#include <gtest/gtest.h>

TEST(DaysOff, AddingAndRemovingKeepsTheListInOrder)
{
    Plan state;
    const QDate a(2001, 6, 15), b(2001, 9, 10), c(2002, 2, 5);
    for (const QDate d : {a, b, c})
        EXPECT_EQ(addDayOff(state, d), AddDayOff::Added);
    // Entries 0 to 13 are in use from the start, so three added days bring the count from 14 to
    // 17.
    EXPECT_EQ(state.intHolidayCount, 17);
    EXPECT_TRUE(removeDayOff(state, b));
    EXPECT_EQ(state.intHolidayCount, 16);
    // Removing b moves c down from slot 16 to slot 15.
    EXPECT_EQ(state.dateHoliday[15], c);
    EXPECT_EQ(state.dateHoliday[16], zeroDate()) << "the freed slot looks unused again";
    EXPECT_FALSE(removeDayOff(state, b));

    // Entries 0 to 13 are the national holidays; only added days are removed.
    state.dateHoliday[3] = QDate(2001, 5, 5);
    EXPECT_FALSE(removeDayOff(state, QDate(2001, 5, 5)));
}

TEST(DaysOff, RegisteredDaysAndAFullListAreRefused)
{
    Plan state;
    state.objDayChain->appendDay(makeRecordedDay(QDate(2002, 1, 22), QStringLiteral("国")));
    // A date already recorded in the day chain is refused, and the count stays at 14.
    EXPECT_EQ(addDayOff(state, QDate(2002, 1, 22)), AddDayOff::Registered);
    EXPECT_EQ(state.intHolidayCount, 14);

    state.intHolidayCount = kMaxHolidayCount - 1;
    EXPECT_EQ(addDayOff(state, QDate(2001, 10, 1)), AddDayOff::Added);
    EXPECT_EQ(state.intHolidayCount, kMaxHolidayCount);
    // Once the count reaches kMaxHolidayCount nothing more is added, and the count does not move.
    EXPECT_EQ(addDayOff(state, QDate(2001, 10, 2)), AddDayOff::ListFull);
    EXPECT_EQ(state.intHolidayCount, kMaxHolidayCount);
    EXPECT_EQ(state.dateHoliday[kHolidaySlots - 1], zeroDate()) << "the last slot stays free";
}
