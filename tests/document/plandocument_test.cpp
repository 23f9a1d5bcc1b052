// The document as the one door: which operations change the plan and move the revision, the edits
// that take a change of days back as one step, the file's life (open, save, a bad file), and that
// printing every sheet and computing every figure of a plan leaves it exactly as it was.
#include "document/lessonbookimport.h"
#include "document/plandocument.h"
#include "document/weekcopy.h"
#include "planfile/codepage.h"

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

// The plan book: a planned day is a record that counts nowhere until it is registered; registering
// and withdrawing keep what each period is about; a registered day is never planned over.
TEST(PlanBook, APlannedDayCountsNowhereUntilRegisteredAndKeepsItsContents)
{
    Plan plan = PlanBuilder(2001).timetable(kTimetable).build();
    // Periods 1–5 of 45 minutes (3 units), 0 and 6 none: counted by hand below.
    plan.strTimeCredit.fill(u"0333330"_qs);
    PlanDocument document;
    document.restore(std::move(plan), {});
    const QString subjects = u"　国国算体　　"_qs;
    std::array<QString, 7> contents;
    contents[1] = u"白いぼうし① 場面の様子を読む"_qs;
    contents[3] = u"わり算 1/8"_qs;
    const auto counted = [&](Field f) { return computeTally(document.plan(), kMonday).week.actual[f]; };

    std::uint64_t revision = document.revision();
    const DayEdits unplan = document.planDay(kMonday, subjects, contents, u"授業参観"_qs);
    EXPECT_EQ(document.revision(), ++revision);
    const RivoDayTime* day = recordOf(document.plan(), kMonday);
    ASSERT_TRUE(day);
    EXPECT_TRUE(day->boolNowPlanning);
    EXPECT_EQ(counted(Field::kokugo), 0);
    EXPECT_EQ(counted(Field::SouJisuu), 0);

    document.registerDay(kMonday, subjects, u"授業参観"_qs);
    day = recordOf(document.plan(), kMonday);
    EXPECT_FALSE(day->boolNowPlanning);
    EXPECT_EQ(day->strContent, contents);
    EXPECT_EQ(counted(Field::kokugo), 6); // two periods of 45 minutes
    EXPECT_EQ(counted(Field::sannsuu), 3);
    EXPECT_EQ(counted(Field::taiiku), 3);
    EXPECT_EQ(counted(Field::SouJisuu), 12);

    // A registered day is not planned over; its contents change on their own.
    revision = document.revision();
    EXPECT_TRUE(document.planDay(kMonday, kTimetable[0], {}, {}).empty());
    EXPECT_EQ(document.revision(), revision);
    std::array<QString, 7> done = contents;
    done[3] = u"わり算 1/8 （計算の仕方を考える）"_qs;
    document.storeDayContents(kMonday, done);
    day = recordOf(document.plan(), kMonday);
    EXPECT_EQ(day->strContent, done);
    EXPECT_EQ(day->strSubject, subjects);
    EXPECT_EQ(counted(Field::kokugo), 6);

    // 取消: a planned day again, its subjects, event and contents kept.
    document.cancelDay(kMonday);
    day = recordOf(document.plan(), kMonday);
    EXPECT_TRUE(day->boolNowPlanning);
    EXPECT_EQ(day->strSubject, subjects);
    EXPECT_EQ(day->strComment, u"授業参観"_qs);
    EXPECT_EQ(day->strContent, done);
    EXPECT_EQ(counted(Field::SouJisuu), 0);

    // The plan taken back whole is the timetable's day again.
    document.editDays(unplan);
    EXPECT_FALSE(recordOf(document.plan(), kMonday));
    EXPECT_TRUE(document.storeDayContents(kMonday, contents).empty());
}

TEST(PlanBook, AWeeksTextsAreStoredByItsMondayAndEmptyOnesLeave)
{
    PlanDocument document;
    document.restore(PlanBuilder(2001).build(), {});
    const std::uint64_t revision = document.revision();
    document.storeWeekNotes(kMonday, {u"場面の様子を想像して読む"_qs, {}});
    EXPECT_EQ(document.revision(), revision + 1);
    document.storeWeekNotes(kMonday, {u"場面の様子を想像して読む"_qs, {}});
    EXPECT_EQ(document.revision(), revision + 1) << "the same texts again change nothing";
    document.storeWeekNotes(kMonday, {u"場面の様子を想像して読む"_qs, u"音読が進んだ"_qs});
    EXPECT_EQ(document.plan().objWeekNotes.at(kMonday).strReflection, u"音読が進んだ"_qs);
    document.storeWeekNotes(kMonday, {});
    EXPECT_TRUE(document.plan().objWeekNotes.empty());
    EXPECT_EQ(document.revision(), revision + 3);
}

// 閉じる empties the plan book with the days: the next plan made from the class page must not
// carry the closed plan's week texts or units into its file.
TEST_F(DocumentTest, ClosingLeavesNothingOfThePlanBook)
{
    const QByteArray closedPlain = [] {
        PlanDocument plain;
        plain.restore(fullYear(), {});
        plain.close();
        return serializePlan(plain.plan());
    }();
    document.storeWeekNotes(kMonday, {u"場面の様子を想像して読む"_qs, u"音読が進んだ"_qs});
    ASSERT_TRUE(bytes().contains("#shuuan"));
    document.close();
    EXPECT_TRUE(document.plan().objWeekNotes.empty());
    EXPECT_EQ(bytes(), closedPlain);
}

// 前の週から写す: each unregistered school day of the week planned as the same weekday of the source
// week holds it, as one step that one undo takes back.
TEST(PlanBook, CopyingAWeekPlansItsOpenDaysAndOneUndoTakesItBack)
{
    // The week of 8 October 2001: Monday is 体育の日, Saturday 13 the second Saturday (off).
    const QDate source(2001, 10, 8);
    Plan plan = PlanBuilder(2001).timetable(kTimetable).build();
    addDay(plan, QDate(2001, 10, 9), u"　国国国国国　"_qs).strContent[1] = u"白いぼうし②"_qs;
    addDay(plan, QDate(2001, 10, 10), u"　算算算算算　"_qs, {}, true).strContent[2] = u"わり算 3/8"_qs;
    // The target week: Wednesday registered, Thursday planned with an event.
    addDay(plan, QDate(2001, 10, 17), kTimetable[2]);
    addDay(plan, QDate(2001, 10, 18), u"　体体体体体　"_qs, u"遠足"_qs, true);
    PlanDocument document;
    document.restore(std::move(plan), {});
    const QByteArray before = serializePlan(document.plan());

    const std::uint64_t revision = document.revision();
    const DayEdits undo = document.editDays(weekCopyEdits(document.plan(), kMonday, source));
    EXPECT_EQ(document.revision(), revision + 1);

    const std::array<QString, 7> none;
    std::array<QString, 7> tuesday;
    tuesday[1] = u"白いぼうし②"_qs;
    const struct {
        QDate date;
        std::optional<DayRecord> expected;
    } days[] = {
        {QDate(2001, 10, 15), std::nullopt}, // its source was a holiday: the timetable as it stands
        {QDate(2001, 10, 16), DayRecord{QDate(2001, 10, 16), u"　国国国国国　"_qs, {}, true, tuesday}},
        {QDate(2001, 10, 17), DayRecord{QDate(2001, 10, 17), kTimetable[2], {}, false, none}}, // registered
        {QDate(2001, 10, 18), DayRecord{QDate(2001, 10, 18), kTimetable[3], u"遠足"_qs, true, none}},
        {QDate(2001, 10, 19), DayRecord{QDate(2001, 10, 19), kTimetable[4], {}, true, none}},
        {QDate(2001, 10, 20), std::nullopt}, // its source Saturday was off
    };
    for (const auto& d : days)
        EXPECT_EQ(recordOn(*document.plan().objDayChain, d.date), d.expected)
            << d.date.toString().toStdString();
    // Wednesday the 10th was planned ahead: copied with its content, but the 17th was registered.
    EXPECT_EQ(undo.size(), 3u);

    document.editDays(undo);
    EXPECT_EQ(serializePlan(document.plan()), before);
    EXPECT_TRUE(weekCopyEdits(document.plan(), kMonday, kMonday).empty());
}

// The plan book's CSV import: rows become planned days, a registered day takes contents only, and
// every row that cannot be taken is named by its line while nothing changes.
TEST(PlanBook, TheCsvImportPlansDaysAndNamesEveryBadLine)
{
    Plan plan = PlanBuilder(2001).timetable(kTimetable).build();
    addDay(plan, QDate(2001, 10, 16), kTimetable[1]); // registered Tuesday
    const QString csv = u"\uFEFF日付,時限,教科,内容\r\n"
                        u"2001-10-15,1,算数,わり算 1/8\r\n"
                        u"2001-10-15,2,国,\"白いぼうし②, 場面の様子\"\r\n"
                        u"2001-10-15,5,,\r\n"
                        u"\r\n"
                        u"2001-10-16,1,国語,説明文の組み立て\r\n"_qs;
    const DayEdits edits = lessonBookImportEdits(plan, csv.toUtf8());
    ASSERT_EQ(edits.size(), 2u);
    // Monday: the timetable's day planned with the rows over it.
    const DayRecord& monday = *edits[0].record;
    EXPECT_EQ(monday.date, QDate(2001, 10, 15));
    EXPECT_TRUE(monday.boolNowPlanning);
    EXPECT_EQ(monday.strSubject, u"　算国理音　　"_qs); // kTimetable[0] is "　国社理音体　"
    EXPECT_EQ(monday.strContent[1], u"わり算 1/8"_qs);
    EXPECT_EQ(monday.strContent[2], u"白いぼうし②, 場面の様子"_qs);
    // Tuesday stays registered with its subjects; only the content is new.
    const DayRecord& tuesday = *edits[1].record;
    EXPECT_FALSE(tuesday.boolNowPlanning);
    EXPECT_EQ(tuesday.strSubject, kTimetable[1]);
    EXPECT_EQ(tuesday.strContent[1], u"説明文の組み立て"_qs);

    // The same file in CP932 reads the same.
    EXPECT_EQ(lessonBookImportEdits(plan, *encodeCodePage(csv.mid(1)))[0].record, edits[0].record);

    const QString bad = u"日付,時限,教科,内容\n"        // line 1
                        u"2001-10-15,1,算数,a\n"        // 2: fine
                        u"2001-10-15,1,国語,b\n"        // 3: period 1 again
                        u"2001-10-08,1,国語,c\n"        // 4: 体育の日
                        u"2002-04-01,1,国語,d\n"        // 5: the next school year
                        u"2001-10-17,7,国語,e\n"        // 6: no period 7
                        u"2001-10-17,1,英語,f\n"        // 7: no such subject in 2001
                        u"2001-10-17,2,国語,\"g\nh\"\n" // 8–9: a line break in the content
                        u"2001-10-16,3,算数,i\n"        // 10: registered 音楽 cannot change
                        u"2001-10-17,3,国語,"_qs +      // 11: 61 characters
                        QString(61, u'あ') +
                        u"\n2001/10/17,1,国語,j\n"_qs; // 12: no ISO date
    try {
        lessonBookImportEdits(plan, bad.toUtf8());
        ADD_FAILURE() << "a bad CSV was taken";
    } catch (const MirteError& e) {
        const QStringList lines = e.description().split(u'\n');
        const QStringList expected{u"3行目"_qs, u"4行目"_qs,  u"5行目"_qs,  u"6行目"_qs, u"7行目"_qs,
                                   u"8行目"_qs, u"10行目"_qs, u"11行目"_qs, u"12行目"_qs};
        ASSERT_EQ(lines.size(), expected.size() + 1) << e.description().toStdString();
        for (qsizetype i = 0; i < expected.size(); ++i)
            EXPECT_TRUE(lines[i + 1].startsWith(expected[i] + u": "_qs)) << lines[i + 1].toStdString();
        EXPECT_TRUE(lines[1].contains(u"2行目にもあります"_qs)) << lines[1].toStdString();
        EXPECT_TRUE(lines[2].contains(u"休みの日"_qs));
        EXPECT_TRUE(lines[7].contains(u"登録済み"_qs));
    }
    EXPECT_THROW(lessonBookImportEdits(plan, "date,period,subject,content\n"), MirteError);
    EXPECT_THROW(lessonBookImportEdits(plan, u"日付,時限,教科,内容\n2001-10-15,1,国語,\"open"_qs.toUtf8()),
                 MirteError);
}
