// The document as the one door: which operations change the plan and move the revision, the edits
// that take a change of days back as one step, the file's life (open, save, a bad file), and that
// printing every sheet and computing every figure of a plan leaves it exactly as it was.
#include "document/plandocument.h"

#include "calendar/schooldaycount.h"
#include "core/mirteerror.h"
#include "planbuilder.h"
#include "planfile/planwriter.h"
#include "platform/recordingprinter.h"
#include "reports/pdfexport.h"
#include "reports/termtallysheet.h"
#include "reports/termtimetablesheet.h"
#include "reports/weekplansheet.h"
#include "reports/yearsheet.h"
#include "totals/projection.h"
#include "totals/standardcomparison.h"
#include "totals/tally.h"
#include "totals/yeartotals.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QDate kMonday(2001, 10, 15);

// A year of school days registered, one withdrawn and one day off picked: every kind of record a
// plan file holds.
Plan fullYear()
{
    return PlanBuilder(2001)
        .timetable(kTimetable)
        .dayOff(QDate(2001, 11, 2))
        .registerTimetable(QDate(2001, 4, 6), QDate(2002, 3, 8))
        .day(QDate(2001, 10, 18), kTimetable[3], QStringLiteral("遠足"), true)
        .build();
}

class DocumentTest : public ::testing::Test {
protected:
    DocumentTest()
    {
        path = dir.filePath(QStringLiteral("3-2.rv"));
        EXPECT_EQ(SavePlanFile(fullYear(), path), SaveResult::Saved);
        document.open(path);
    }
    QByteArray bytes() const { return serializePlan(document.plan()); }

    QTemporaryDir dir;
    QString path;
    PlanDocument document;
};

} // namespace

// Each operation moves the revision by one and signals once when it changes the plan, and does
// neither when it finds the plan as it would leave it.
TEST_F(DocumentTest, EveryChangeMovesTheRevisionOnceAndNoChangeLeavesIt)
{
    const Plan& plan = document.plan();
    const std::array<QString, 6> lengths = {plan.strTimeCredit[0], plan.strTimeCredit[1],
                                            plan.strTimeCredit[2], plan.strTimeCredit[3],
                                            plan.strTimeCredit[4], plan.strTimeCredit[5]};
    std::array<QString, 6> longerMonday = lengths;
    longerMonday[0] = QStringLiteral("5555555");
    UnitCounts base = *plan.objYearBase;
    UnitCounts term1 = *plan.objYearPlan->terms()[0];
    UnitCounts term2 = *plan.objYearPlan->terms()[1];
    UnitCounts term3 = *plan.objYearPlan->terms()[2];
    UnitCounts moreKokugo = term1;
    moreKokugo.kokugo = 90;
    const QDate schoolDayWithoutRecord(2002, 3, 11); // after the registered days
    ASSERT_TRUE(IsSchoolDay(plan, schoolDayWithoutRecord));

    const struct {
        const char* what;
        std::function<void()> operation;
        bool changes;
    } steps[] = {
        {"a new day registered", [&] { document.registerDay(schoolDayWithoutRecord, kTimetable[2], {}); },
         true},
        {"the same registration again",
         [&] { document.registerDay(schoolDayWithoutRecord, kTimetable[2], {}); }, false},
        {"its event typed", [&] { document.registerDay(schoolDayWithoutRecord, kTimetable[2], u"参観"_qs); },
         true},
        {"the registration withdrawn", [&] { document.cancelDay(schoolDayWithoutRecord); }, true},
        {"withdrawn again", [&] { document.cancelDay(schoolDayWithoutRecord); }, false},
        {"a day without a record withdrawn", [&] { document.cancelDay(QDate(2002, 3, 12)); }, false},
        {"the class as it is", [&] { document.storeClass(2001, 3, plan.strClass, plan.strTeacher); }, false},
        {"another teacher", [&] { document.storeClass(2001, 3, plan.strClass, u"鈴木 太郎"_qs); }, true},
        {"the holiday rules as they are", [&] { document.storeHolidayRules(holidayRulesOf(plan)); }, false},
        {"a day off picked", [&] { document.addDayOff(QDate(2002, 3, 12)); }, true},
        {"a day with lessons refused as a day off", [&] { document.addDayOff(kMonday); }, false},
        {"the day off taken out", [&] { document.removeDayOff(QDate(2002, 3, 12)); }, true},
        {"taken out again", [&] { document.removeDayOff(QDate(2002, 3, 12)); }, false},
        {"the period lengths as they are", [&] { document.storePeriodLengths(lengths); }, false},
        {"a longer Monday", [&] { document.storePeriodLengths(longerMonday); }, true},
        {"Tuesday's subjects as they are", [&] { document.storeTimetableDay(2, kTimetable[1]); }, false},
        {"Tuesday's subjects changed", [&] { document.storeTimetableDay(2, kTimetable[0]); }, true},
        {"a timetable from 1 April, which is the first", [&] { document.addTimetable(QDate(2001, 4, 1)); },
         false},
        {"a timetable after the school year", [&] { document.addTimetable(QDate(2002, 4, 1)); }, false},
        {"a timetable from 1 September", [&] { document.addTimetable(QDate(2001, 9, 1)); }, true},
        {"from 1 September again", [&] { document.addTimetable(QDate(2001, 9, 1)); }, false},
        {"its Tuesday changed", [&] { document.storeTimetableDay(2, kTimetable[1], 1); }, true},
        {"the first removed, which cannot be", [&] { document.removeTimetable(0); }, false},
        {"the one from 1 September removed", [&] { document.removeTimetable(1); }, true},
        {"removed again", [&] { document.removeTimetable(1); }, false},
        {"the annual plan as it is",
         [&] {
             document.storeYearPlan(base, {term1, term2, term3});
         },
         false},
        {"more 国語 in term 1",
         [&] {
             document.storeYearPlan(base, {moreKokugo, term2, term3});
         },
         true},
    };

    QSignalSpy changed(&document, &PlanDocument::changed);
    EXPECT_FALSE(document.hasUnsavedWork()) << "as opened";
    for (const auto& step : steps) {
        const std::uint64_t before = document.revision();
        const QByteArray bytesBefore = bytes();
        changed.clear();
        step.operation();
        EXPECT_EQ(document.revision(), before + (step.changes ? 1 : 0)) << step.what;
        EXPECT_EQ(changed.count(), step.changes ? 1 : 0) << step.what;
        EXPECT_EQ(bytes() != bytesBefore, step.changes) << step.what;
    }
    EXPECT_TRUE(document.hasUnsavedWork());
    EXPECT_EQ(document.plan().objYearPlan->kokugo, 90 + term2.kokugo + term3.kokugo) << "the year is the sum";
}

// A week registered at once is one step, and the edits it gives back take all of it back in one.
TEST_F(DocumentTest, AChangeOfManyDaysIsOneStepTakenBackWhole)
{
    const QByteArray opened = bytes();
    DayEdits week;
    for (int d = 0; d < 5; ++d) {
        const QDate date = kMonday.addDays(d);
        week.push_back({date, DayRecord{date, kTimetable[4 - d], u"行事"_qs, false}});
    }
    week.push_back({QDate(2001, 10, 20), std::nullopt}); // Saturday's record out
    week.push_back(
        {QDate(2001, 10, 22), recordOn(*document.plan().objDayChain, QDate(2001, 10, 22))}); // as it is

    const std::uint64_t before = document.revision();
    const DayEdits undo = document.editDays(week);
    EXPECT_EQ(document.revision(), before + 1);
    EXPECT_EQ(undo.size(), 6u) << "the day left as it was needs no taking back";
    EXPECT_EQ(recordOn(*document.plan().objDayChain, kMonday)->strSubject, kTimetable[4]);
    EXPECT_FALSE(recordOn(*document.plan().objDayChain, QDate(2001, 10, 20)));

    const DayEdits redo = document.editDays(undo);
    EXPECT_EQ(document.revision(), before + 2);
    EXPECT_EQ(bytes(), opened);
    document.editDays(redo);
    EXPECT_EQ(recordOn(*document.plan().objDayChain, kMonday)->strSubject, kTimetable[4]);

    // Registering and withdrawing hand back their own step too.
    const QByteArray registered = bytes();
    const DayEdits cancelUndo = document.cancelDay(kMonday);
    EXPECT_TRUE(recordOn(*document.plan().objDayChain, kMonday)->boolNowPlanning);
    document.editDays(cancelUndo);
    EXPECT_EQ(bytes(), registered);
}

TEST_F(DocumentTest, SavingMakesThePlanCleanWithoutMovingTheRevision)
{
    document.registerDay(QDate(2002, 3, 11), kTimetable[2], {});
    ASSERT_TRUE(document.hasUnsavedWork());
    const std::uint64_t revision = document.revision();
    EXPECT_EQ(document.save(), SaveResult::Saved);
    EXPECT_FALSE(document.hasUnsavedWork());
    EXPECT_EQ(document.revision(), revision);

    const QString other = dir.filePath(QStringLiteral("other.rv"));
    document.storeClass(2001, 3, u"3"_qs, document.plan().strTeacher);
    EXPECT_EQ(document.saveAs(other), SaveResult::Saved);
    EXPECT_EQ(document.fileName(), other);
    EXPECT_FALSE(document.hasUnsavedWork());
}

TEST_F(DocumentTest, ABadFileChangesNothing)
{
    document.registerDay(QDate(2002, 3, 11), kTimetable[2], {});
    const QByteArray before = bytes();
    const std::uint64_t revision = document.revision();
    const QString bad = dir.filePath(QStringLiteral("bad.rv"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("2001\r\nnot a plan\r\n");
    file.close();
    QSignalSpy changed(&document, &PlanDocument::changed);

    EXPECT_THROW(document.open(bad), PlanFileError);
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(document.revision(), revision);
    EXPECT_EQ(document.fileName(), path);
    EXPECT_TRUE(document.hasUnsavedWork());
    EXPECT_EQ(changed.count(), 0);
}

// Every sheet printed and every figure the windows and mirte-cli show computed, of a whole year, of
// both example plans: the plan's serialisation and the revision stay as they were.
TEST(ReadingThePlan, PrintingEverySheetAndEveryFigureChangesNothing)
{
    QTemporaryDir dir;
    const QString built = dir.filePath(QStringLiteral("full.rv"));
    ASSERT_EQ(SavePlanFile(fullYear(), built), SaveResult::Saved);
    for (const QString& file : {built, QStringLiteral(MIRTE_SOURCE_DIR "/examples/sample.rv"),
                                QStringLiteral(MIRTE_SOURCE_DIR "/examples/sample2024.rv")}) {
        PlanDocument document;
        document.open(file);
        const Plan& plan = document.plan();
        const QByteArray before = serializePlan(plan);
        const std::uint64_t revision = document.revision();
        const int year = plan.intYear;

        RecordingPrinter printer;
        subPrintYear(plan, printer);
        subPrintWeekPlan(plan, printer);
        for (int term = 1; term <= 3; ++term) {
            subPrintSeasonTimeChart(plan, printer, term);
            subPrintSeasonTotal(plan, printer, term);
        }
        printSheetToPdf(plan, Sheet::TermTally, dir.filePath(QStringLiteral("term2.pdf")), 2);
        EXPECT_GT(printer.texts().size(), 1000) << file.toStdString();

        for (const QDate& date : {QDate(year, 4, 1), QDate(year, 10, 17), QDate(year + 1, 3, 31)})
            computeTally(plan, date);
        projectPlan(plan);
        compareWithStandard(plan);
        countSchoolDays(plan);
        yearResult(plan);

        EXPECT_EQ(serializePlan(plan), before) << file.toStdString();
        EXPECT_EQ(document.revision(), revision) << file.toStdString();
        EXPECT_FALSE(document.hasUnsavedWork()) << file.toStdString();
    }
}
