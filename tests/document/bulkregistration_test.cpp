// Registering many days in one step: which days a week or "up to today" takes, what each is
// registered with, that no future day is ever taken, and that one undo takes the whole step back.
#include "document/bulkregistration.h"
#include "document/plandocument.h"

#include "planbuilder.h"

#include <gtest/gtest.h>

namespace {

// 27 April – 2 May 2026: 29 April is 昭和の日; 2 May is the first Saturday of May, a school day under
// the second-and-fourth-Saturdays rule.
const QDate kMon(2026, 4, 27), kTue(2026, 4, 28), kWed(2026, 4, 29), kThu(2026, 4, 30), kFri(2026, 5, 1),
    kSat(2026, 5, 2);
const QString kPlanned = QStringLiteral("　算算国国体　");
const QString kRegistered = QStringLiteral("　体体体体体　");
// From 30 April a new timetable, whose Thursday differs from the first one's "　国社算音学　".
const QString kLaterThursday = QStringLiteral("　理理理理理　");

Plan weekWithEveryKindOfDay()
{
    Plan plan = timetablePlan(2026);
    std::array<QString, 6> later = kTimetable;
    later[3] = kLaterThursday;
    addLaterTimetable(plan, kThu, later);
    addDay(plan, kMon, kRegistered, QStringLiteral("遠足"));
    RivoDayTime& planned = addDay(plan, kTue, kPlanned, QStringLiteral("参観日"), true);
    planned.strContent[1] = QStringLiteral("わり算の筆算");
    return plan;
}

TEST(BulkRegistration, AWeekTakesItsOpenSchoolDaysUpToTodayEachAsItShows)
{
    const Plan plan = weekWithEveryKindOfDay();
    // Today is Friday: Saturday is still to come.
    const BulkRegistration week = registrationOf(plan, kMon, kSat, kFri);

    // By hand: Monday is registered already, Wednesday a national holiday, Saturday in the future;
    // Tuesday, Thursday and Friday remain.
    ASSERT_EQ(week.dayCount(), 3);
    EXPECT_EQ(week.first, kTue);
    EXPECT_EQ(week.last, kFri);

    // The planned day keeps its subjects, event and contents, now counting.
    const DayEdit& tuesday = week.edits[0];
    ASSERT_TRUE(tuesday.record);
    EXPECT_EQ(tuesday.record->strSubject, kPlanned);
    EXPECT_EQ(tuesday.record->strComment, QStringLiteral("参観日"));
    EXPECT_EQ(tuesday.record->strContent[1], QStringLiteral("わり算の筆算"));
    EXPECT_FALSE(tuesday.record->boolNowPlanning);
    // Open days take the timetable in force on their date: the later one from Thursday.
    EXPECT_EQ(week.edits[1].date, kThu);
    EXPECT_EQ(week.edits[1].record->strSubject, kLaterThursday);
    EXPECT_EQ(week.edits[2].record->strSubject, kTimetable[4]);
    EXPECT_FALSE(week.edits[2].record->boolNowPlanning);
    EXPECT_TRUE(week.edits[2].record->strComment.isEmpty());

    // Seen on Saturday the same week takes Saturday too.
    EXPECT_EQ(registrationOf(plan, kMon, kSat, kSat).dayCount(), 4);
    // A week wholly after today takes nothing.
    EXPECT_EQ(registrationOf(plan, kMon, kSat, kMon.addDays(-3)).dayCount(), 0);
}

TEST(BulkRegistration, OneUndoTakesTheWholeStepBack)
{
    PlanDocument document;
    document.startFrom(weekWithEveryKindOfDay());
    const auto before = [&](const QDate& d) { return recordOn(*document.plan().objDayChain, d); };
    const std::optional<DayRecord> monday = before(kMon), tuesday = before(kTue);
    const std::uint64_t revision = document.revision();

    const DayEdits undo = document.editDays(registrationOf(document.plan(), kMon, kSat, kSat).edits);
    EXPECT_EQ(document.revision(), revision + 1); // one step
    for (const QDate& d : {kTue, kThu, kFri, kSat})
        EXPECT_TRUE(recordOf(document.plan(), d) && recordOf(document.plan(), d)->isRegistered())
            << d.toString().toStdString();

    document.editDays(undo);
    EXPECT_EQ(before(kMon), monday);
    EXPECT_EQ(before(kTue), tuesday); // planned again, contents and all
    for (const QDate& d : {kWed, kThu, kFri, kSat})
        EXPECT_FALSE(before(d)) << d.toString().toStdString();
}

TEST(BulkRegistration, UpToTodayStartsAtTheFirstUnregisteredDayAndNeverPassesToday)
{
    Plan plan = timetablePlan(2026);
    // School starts on Monday 6 April (the vacation ends on the 5th); 7 April is registered already.
    addDay(plan, {2026, 4, 7}, kRegistered);

    // Today Wednesday 15 April. By hand: 6, 8, 9, 10 April; Saturday the 11th is the second of April
    // (off); 13, 14, 15 April: seven days.
    const BulkRegistration days = registrationThroughToday(plan, {2026, 4, 15});
    EXPECT_EQ(days.dayCount(), 7);
    EXPECT_EQ(days.first, QDate(2026, 4, 6));
    EXPECT_EQ(days.last, QDate(2026, 4, 15));
    for (const DayEdit& edit : days.edits)
        EXPECT_LE(edit.date, QDate(2026, 4, 15));

    // In the April vacation nothing is due yet.
    EXPECT_EQ(registrationThroughToday(plan, {2026, 4, 3}).dayCount(), 0);

    // Everything up to the 15th registered: the next step starts on Thursday the 16th.
    PlanDocument document;
    document.startFrom(std::move(plan));
    document.editDays(days.edits);
    const BulkRegistration next = registrationThroughToday(document.plan(), {2026, 4, 17});
    EXPECT_EQ(next.dayCount(), 2);
    EXPECT_EQ(next.first, QDate(2026, 4, 16));

    // Long after the year the walk stops at its last school day: 24 March 2027, the March vacation
    // starting on the 25th.
    EXPECT_EQ(registrationThroughToday(document.plan(), {2027, 6, 1}).last, QDate(2027, 3, 24));
}

} // namespace
