// The tally window: the week it opens on, its grid, and the week, term and year of picked dates.
#include "ui/reports/frmdisptimetable.h"

#include "planbuilder.h"
#include "platform/grid.h"
#include "platform/monthcalendar.h"
#include "testservices.h"
#include "totals/yeartotals.h"
#include "ui/common/weekselection.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The colours the difference columns are checked against: red where the result falls short of the
// plan, blue where it goes beyond it, and black where the difference is zero.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);

// Grade 3: 国 in periods 1 and 3 every weekday, 算 in period 2, 体 in period 4 from Monday to Friday.
// A week plans 国 11.0, 算 6.0 and 体 5.0.
Plan tallyPlan(int year = 2001)
{
    Plan s = PlanBuilder(year, 3).build();
    for (int w = 1; w <= 5; ++w)
        timetableDay(s, w).strSubject = kE + QStringLiteral("国算国体") + kE + kE;
    // Day 6 adds one 国 and one 算 to the five days set above, so a week plans 国 2×5+1 = 11, 算 5+1 =
    // 6 and 体 5.
    timetableDay(s, 6).strSubject = kE + QStringLiteral("国算") + kE + kE + kE + kE;
    return s;
}

// Builds the tally window over the fixture's own plan and week selection. The window is handed
// these by reference and the tests change them between showings. The window is declared last so
// that it is destroyed before the plan and selection it was given.
class TallyWindow : public ::testing::Test {
protected:
    // Children are found by object name and dereferenced at once, so the tests depend on the
    // window keeping these names.
    Grid& grid() { return *window->findChild<Grid*>(QStringLiteral("gridTimeTable")); }
    MonthCalendar& calendar() { return *window->findChild<MonthCalendar*>(QStringLiteral("mvTimeTable")); }
    // Row 0 holds the column headings and column 0 the subject names, so data cells start at (1,
    // 1).
    QString cell(int row, int col) { return grid().textMatrix(row, col); }
    QStringList column(int col)
    {
        QStringList texts;
        // Rows 1 to 21 are the subject rows of the 22-row layout.
        for (int r = 1; r <= 21; ++r)
            texts << cell(r, col);
        return texts;
    }
    // The plan is moved into the fixture before the window is built over it. Showing goes through
    // the activation service, so the window's on-show setup runs as in the program.
    void open(Plan plan)
    {
        state = std::move(plan);
        window = std::make_unique<frmDispTimeTable>(state, selection, t.services);
        t.activation.show(window.get());
    }
    // Calls the calendar's date-click handler directly, without a mouse.
    // ClickingADayOnTheCalendarShowsItsWeek drives the real click.
    void pick(const QDate& date) { window->mvTimeTable_DateClick(date); }

    TestServices t;
    Plan state;
    WeekSelection selection; // the main window's
    std::unique_ptr<frmDispTimeTable> window;
};

// Grid rows of the 21-row layout, in the order of the heading list in HeadingsWidthsAndColours: 国語
// 1, 算数 3, 体育 9, 道徳 12, ｸﾗﾌﾞ 14, 総時数 21. The 2024 layout inserts rows and shifts them.
constexpr int kKokugo = 1, kSannsuu = 3, kTaiiku = 9, kDoutoku = 12, kKurabu = 14, kSouJisuu = 21;

} // namespace

TEST(TallyOpeningDate, ThePickedDateInsideTheSchoolYearOrElseTheFirstOfApril)
{
    const Plan s = PlanBuilder(2001).build();
    WeekSelection selection;
    struct Case {
        QDate selected, expected;
    };
    // The school year of 2001 runs from 1 April 2001 to 31 March 2002, and both ends are kept as
    // picked. A zero date, an invalid date and any date outside that span open on 1 April.
    for (const Case& c : {Case{zeroDate(), {2001, 4, 1}},
                          {{2001, 10, 17}, {2001, 10, 17}},
                          {{2001, 4, 1}, {2001, 4, 1}},
                          {{2002, 3, 31}, {2002, 3, 31}},
                          {{2002, 4, 1}, {2001, 4, 1}},
                          {{2001, 3, 31}, {2001, 4, 1}},
                          {QDate(), {2001, 4, 1}}}) {
        selection.dateSelected = c.selected;
        EXPECT_EQ(tallyOpeningDate(s, selection), c.expected)
            << c.selected.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(TallyWindow, OpensOnTheMainWindowsWeekWithinTheSchoolYear)
{
    auto s = tallyPlan();
    // 17 October 2001 is a Wednesday, so the selected week runs from Monday the 15th to Saturday
    // the 20th.
    selection.dateSelected = QDate(2001, 10, 17);
    open(std::move(s));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("時数集計表"));
    EXPECT_EQ(calendar().selectionStart(), QDate(2001, 10, 15));
    EXPECT_EQ(calendar().selectionEnd(), QDate(2001, 10, 20));
    // The calendar cannot leave the school year.
    EXPECT_EQ(calendar().minDate(), QDate(2001, 4, 1));
    EXPECT_EQ(calendar().maxDate(), QDate(2002, 3, 31));
    EXPECT_EQ(calendar().today(), t.clock.today());
    // Focus starts on the close button, so Enter or Space closes the window at once.
    EXPECT_EQ(window->focusWidget(), window->findChild<QPushButton*>(QStringLiteral("cmdCloseTimeTable")));
    // School days are bold, Sundays and holidays are not.
    EXPECT_TRUE(calendar().isDayBold(QDate(2001, 10, 17)));
    EXPECT_FALSE(calendar().isDayBold(QDate(2001, 10, 21)));
    EXPECT_FALSE(calendar().isDayBold(QDate(2001, 10, 8))); // 体育の日
    EXPECT_EQ(calendar().dayNote(QDate(2001, 10, 8)), QStringLiteral("体育の日"));

    // Without a picked date: the week of 1 April, a Sunday in 2001.
    selection.dateSelected = zeroDate();
    // Showing the window again reads the selection afresh. With no picked date it falls back to 1
    // April, a Sunday, whose week is taken from Monday the 2nd to Saturday the 7th.
    t.activation.show(window.get());
    EXPECT_EQ(calendar().selectionStart(), QDate(2001, 4, 2));
    EXPECT_EQ(calendar().selectionEnd(), QDate(2001, 4, 7));
}

TEST_F(TallyWindow, HeadingsWidthsAndColours)
{
    open(tallyPlan());
    const QStringList headings = {"教科",      "週･計画",   "週･実績",   "週･増減",   "学期･計画",
                                  "学期･実績", "学期･増減", "年間･計画", "年間･実績", "年間･増減"};
    // 22 rows are the heading row plus 21 subjects. 10 columns are the subject name plus three
    // groups of plan, actual and difference.
    ASSERT_EQ(grid().rows(), 22);
    ASSERT_EQ(grid().cols(), 10);
    for (int c = 0; c < 10; ++c) {
        EXPECT_EQ(cell(0, c), headings[c]);
        EXPECT_TRUE(grid().isCellCentered(0, c)) << c;
        EXPECT_EQ(grid().colWidthTwips(c), 930) << c;
    }
    const QStringList rows = {"国語",     "社会",     "算数",   "理科",     "生活",     "音楽",
                              "図工",     "家庭",     "体育",   "教科小計", "総合",     "道徳",
                              "学活",     "ｸﾗﾌﾞ",     "児童会", "学校行事", "特活小計", "総授業時数",
                              "打切時数", "予備時数", "総時数"};
    for (int r = 1; r <= 21; ++r) {
        EXPECT_EQ(cell(r, 0), rows[r - 1]);
        EXPECT_TRUE(grid().isCellCentered(r, 0)) << r;
        // Term columns 4 to 6 share one tint and year columns 7 to 9 a deeper one. The week
        // columns 1 to 3 must use neither, so the three groups stay apart.
        for (int c = 1; c <= 9; ++c) {
            const QColor back = grid().cellBackColor(r, c);
            if (c >= 4 && c <= 6)
                EXPECT_EQ(back, QColor(230, 255, 255)) << r << "," << c;
            else if (c >= 7)
                EXPECT_EQ(back, QColor(205, 255, 255)) << r << "," << c;
            else
                EXPECT_TRUE(back != QColor(230, 255, 255) && back != QColor(205, 255, 255)) << r << "," << c;
        }
    }
    EXPECT_EQ(cell(kKurabu, 0), QStringLiteral("ｸﾗﾌﾞ"));
    EXPECT_EQ(grid().font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
}

TEST_F(TallyWindow, WeekWithoutRegisteredDaysShowsThePlanAsShortfall)
{
    open(tallyPlan());
    // With no registered days, every actual is 0.0. Each difference is then the plan's text with a
    // minus sign, e.g. plan "11.0" gives "-11.0" in red. Rows planned at 0.0 stay 0.0 in black.
    pick(QDate(2001, 10, 17));
    EXPECT_EQ(cell(kKokugo, 1), QStringLiteral("11.0"));
    EXPECT_EQ(cell(kSannsuu, 1), QStringLiteral("6.0"));
    for (int r = 1; r <= 21; ++r) {
        EXPECT_EQ(cell(r, 2), QStringLiteral("0.0")) << r;
        const QString plan = cell(r, 1);
        if (plan == QStringLiteral("0.0")) {
            EXPECT_EQ(cell(r, 3), QStringLiteral("0.0")) << r;
            EXPECT_EQ(grid().cellForeColor(r, 3), kBlack) << r;
        } else {
            EXPECT_EQ(cell(r, 3), QLatin1Char('-') + plan) << r;
            EXPECT_EQ(grid().cellForeColor(r, 3), kRed) << r;
        }
    }
}

TEST_F(TallyWindow, RegisteredDaysGiveActualsAndColouredDifferences)
{
    auto s = tallyPlan();
    // Tuesday the 16th is registered with five 国 periods and Wednesday the 17th with a single 道.
    // Picking Saturday the 20th selects the same week.
    addDay(s, QDate(2001, 10, 16), kE + QStringLiteral("国国国国国") + kE);
    addDay(s, QDate(2001, 10, 17), kE + QStringLiteral("道") + kE + kE + kE + kE + kE);
    open(std::move(s));
    pick(QDate(2001, 10, 20));
    EXPECT_EQ(cell(kKokugo, 2), QStringLiteral("5.0"));
    // 国 is taught 5.0 against 11.0 planned, giving −6.0 in red. 道 is not in the timetable, so it
    // is planned at 0 and its +1.0 shows in blue with no plus sign. 総時数 is 5 + 1 = 6.
    EXPECT_EQ(cell(kKokugo, 3), QStringLiteral("-6.0"));
    EXPECT_EQ(grid().cellForeColor(kKokugo, 3), kRed);
    EXPECT_EQ(cell(kDoutoku, 3), QStringLiteral("1.0"));
    EXPECT_EQ(grid().cellForeColor(kDoutoku, 3), kBlue);
    EXPECT_EQ(cell(kSouJisuu, 2), QStringLiteral("6.0"));
    // The plan and actual columns keep the grid's own text colour.
    EXPECT_EQ(grid().cellForeColor(kKokugo, 2), grid().cellForeColor(kDoutoku, 1));

    // The same days are the term's and the year's results.
    EXPECT_EQ(cell(kKokugo, 5), QStringLiteral("5.0"));
    // No other days are registered, so the term and year actuals equal the week's.
    EXPECT_EQ(cell(kKokugo, 8), QStringLiteral("5.0"));
}

TEST_F(TallyWindow, ClippedWeekStillPlansTheFullStandardWeek)
{
    open(tallyPlan(2002));
    // The school year of 2002 ends on Monday 31 March 2003, so the selection is clipped to that
    // one day. The plan still counts the whole standard week, 11.0, and with nothing taught the
    // difference is −11.0.
    pick(QDate(2003, 3, 31)); // a Monday: the week ends with the school year
    EXPECT_EQ(calendar().selectionStart(), QDate(2003, 3, 31));
    EXPECT_EQ(calendar().selectionEnd(), QDate(2003, 3, 31));
    EXPECT_EQ(cell(kKokugo, 1), QStringLiteral("11.0"));
    EXPECT_EQ(cell(kKokugo, 3), QStringLiteral("-11.0"));
}

TEST_F(TallyWindow, WeekOverNewYearCountsTheDaysOfBothCalendarYears)
{
    auto s = tallyPlan(2003);
    addDay(s, QDate(2003, 12, 29), kE + QStringLiteral("国国") + kE + kE + kE + kE);
    addDay(s, QDate(2004, 1, 3), kE + QStringLiteral("国国") + kE + kE + kE + kE);
    open(std::move(s));
    pick(QDate(2004, 1, 1));
    // The week runs from Monday 29 December to Saturday 3 January. The week and year columns count
    // both registered days, 2 + 2 = 4.0, while the term column counts only the 29th, 2.0.
    EXPECT_EQ(calendar().selectionStart(), QDate(2003, 12, 29));
    EXPECT_EQ(calendar().selectionEnd(), QDate(2004, 1, 3));
    EXPECT_EQ(cell(kKokugo, 2), QStringLiteral("4.0"));
    EXPECT_EQ(cell(kKokugo, 5), QStringLiteral("2.0")); // the week's term is the second, by its Monday
    EXPECT_EQ(cell(kKokugo, 8), QStringLiteral("4.0"));
}

TEST_F(TallyWindow, CancelledDayCountsInNeitherWeekTermNorYear)
{
    auto s = tallyPlan();
    addDay(s, QDate(2001, 10, 16), kE + QStringLiteral("国国国国国") + kE);
    // The trailing true marks the 17th as cancelled. Its five periods drop out of the week, term
    // and year actuals alike, leaving the 16th's 5.0 in each.
    addDay(s, QDate(2001, 10, 17), kE + QStringLiteral("国国国国国") + kE, {}, true);
    open(std::move(s));
    pick(QDate(2001, 10, 17));
    for (int c : {2, 5, 8})
        EXPECT_EQ(cell(kKokugo, c), QStringLiteral("5.0")) << c;
}

TEST_F(TallyWindow, WeeksBelongToTheTermOfTheirFirstDay)
{
    auto s = tallyPlan();
    const auto terms = s.objYearPlan->terms();
    // Each term gets a different 国 plan, so the term-plan column shows which term a week was
    // assigned to.
    terms[0]->kokugo = 100;
    terms[1]->kokugo = 200;
    terms[2]->kokugo = 300;
    open(std::move(s));
    struct Case {
        QDate picked;
        const char* termPlan;
    };
    // 30 July starts a week in the summer vacation; 1 August is in the same week; 4 March is a Monday.
    for (const Case& c : {Case{{2001, 7, 30}, "33.1"},
                          {{2001, 8, 1}, "33.1"},
                          {{2001, 8, 27}, "66.2"},
                          {{2002, 3, 4}, "100.0"},
                          {{2002, 3, 30}, "100.0"}}) {
        pick(c.picked);
        EXPECT_EQ(cell(kKokugo, 4), QString::fromLatin1(c.termPlan)) << c.picked.toString().toStdString();
    }
}

TEST_F(TallyWindow, PlanWithoutTermsShowsZeroTermPlans)
{
    auto s = tallyPlan();
    // Removing the first season leaves the year without terms. The window still opens, and every
    // term-plan cell reads 0.0.
    s.objYearPlan->objFirstSeason.reset();
    open(std::move(s));
    pick(QDate(2001, 10, 17));
    for (int r = 1; r <= 21; ++r)
        EXPECT_EQ(cell(r, 4), QStringLiteral("0.0")) << r;
}

TEST_F(TallyWindow, DifferenceOutsideSixteenBitsIsShownAsSuchAndTheRestAsUsual)
{
    auto s = tallyPlan();
    // −32768 is the lowest 16-bit value. The year difference for 国 then falls outside 16 bits and
    // is shown as 桁あふれ in red, while every other cell is computed as usual.
    s.objYearPlan->kokugo = -32768;
    addDay(s, QDate(2001, 10, 15), kE + QStringLiteral("体") + kE + kE + kE + kE + kE);
    open(std::move(s));
    pick(QDate(2001, 10, 17));
    EXPECT_EQ(cell(kKokugo, 7), QStringLiteral("-10922.2"));
    EXPECT_EQ(cell(kKokugo, 9), QStringLiteral("桁あふれ"));
    EXPECT_EQ(grid().cellForeColor(kKokugo, 9), kRed);
    // 体 has one period registered on the 15th against this year plan, and its year difference
    // shows +1.0 in blue.
    EXPECT_EQ(cell(kTaiiku, 9), QStringLiteral("1.0"));
    EXPECT_EQ(grid().cellForeColor(kTaiiku, 9), kBlue);
    EXPECT_EQ(cell(kKokugo, 3), QStringLiteral("-11.0"));
    EXPECT_EQ(cell(kSannsuu, 9), QStringLiteral("0.0"));
}

TEST_F(TallyWindow, ClickingADayOnTheCalendarShowsItsWeek)
{
    auto s = tallyPlan();
    addDay(s, QDate(2001, 5, 15), kE + QStringLiteral("国国国国国") + kE);
    open(std::move(s)); // shows April to June
    // The click needs the 16th to be on screen, so an empty rectangle fails here rather than
    // clicking outside the calendar.
    const QRect day = calendar().dayRect(QDate(2001, 5, 16));
    ASSERT_FALSE(day.isEmpty());
    QTest::mouseClick(&calendar(), Qt::LeftButton, {}, day.center());
    // Clicking Wednesday 16 May selects Monday the 14th to Saturday the 19th. The five 国 periods
    // of the 15th then appear as the week's actual.
    EXPECT_EQ(calendar().selectionStart(), QDate(2001, 5, 14));
    EXPECT_EQ(calendar().selectionEnd(), QDate(2001, 5, 19));
    EXPECT_EQ(cell(kKokugo, 2), QStringLiteral("5.0"));
}

TEST_F(TallyWindow, CloseHidesTheWindowAndTheNextShowingStartsAfresh)
{
    auto s = tallyPlan();
    selection.dateSelected = QDate(2001, 10, 17);
    open(std::move(s));
    // Closing only hides the window, so the same object is shown again below.
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdCloseTimeTable")), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());

    selection.dateSelected = QDate(2001, 12, 5);
    // The plan is changed while the window is hidden. The next showing must rebuild from the new
    // selection and plan, and it resets the grid to the tally headings.
    addDay(state, QDate(2001, 12, 3), kE + QStringLiteral("算") + kE + kE + kE + kE + kE);
    t.activation.show(window.get());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(calendar().selectionStart(), QDate(2001, 12, 3));
    EXPECT_EQ(cell(kSannsuu, 2), QStringLiteral("1.0"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("週･計画"));
}

// A 2024 grade 5 plan: 外国語 gets its row inside 教科小計, 外国語活動 its row after 道徳, and the
// year's plan and results stand beside the standard hours.
TEST_F(TallyWindow, PlanOf2024HasTheLaterSubjectsAndTheStandard)
{
    Plan s = PlanBuilder(2024, 5).build();
    timetableDay(s, 1).strSubject = kE + QStringLiteral("国外算体") + kE + kE;
    auto terms = s.objYearPlan->terms();
    terms[0]->gaikokugo = 72;
    terms[1]->gaikokugo = 78;
    terms[2]->gaikokugo = 60;
    // Each term's subtotals are recomputed from the new 外国語 figures before calculate builds the
    // year totals from the terms.
    for (auto* t : terms)
        t->recomputeSubtotals();
    calculate(*s.objYearPlan);
    addDay(s, {2024, 4, 15}, kE + QStringLiteral("外外算体") + kE + kE);
    open(std::move(s));
    pick({2024, 4, 17});

    // Two extra rows make 24: 外国語 at row 10, inside 教科小計, and 外国語活動 at row 14, after 道徳.
    ASSERT_EQ(grid().rows(), 24);
    EXPECT_EQ(cell(10, 0), QStringLiteral("外国語"));
    EXPECT_EQ(cell(11, 0), QStringLiteral("教科小計"));
    EXPECT_EQ(cell(14, 0), QStringLiteral("外国語活動"));
    // Week: 外 planned 1.0, taught 2.0 (Monday 15 April, 45-minute periods 1 and 2).
    EXPECT_EQ(cell(10, 1), QStringLiteral("1.0"));
    EXPECT_EQ(cell(10, 2), QStringLiteral("2.0"));
    EXPECT_EQ(cell(11, 2), QStringLiteral("4.0"));
    // Year: planned 70.0, taught 2.0.
    EXPECT_EQ(cell(10, 7), QStringLiteral("70.0"));
    EXPECT_EQ(cell(10, 8), QStringLiteral("2.0"));
    // The standard of grade 5 (2017 course): 外国語 70, 国語 175; 外国語活動 none; クラブ none.
    ASSERT_EQ(grid().cols(), 13);
    EXPECT_EQ(cell(0, 10), QStringLiteral("標準時数"));
    EXPECT_EQ(cell(10, 10), QStringLiteral("70.0"));
    EXPECT_EQ(cell(10, 11), QStringLiteral("0.0"));
    EXPECT_EQ(grid().cellForeColor(10, 11), kBlack);
    EXPECT_EQ(cell(10, 12), QStringLiteral("-68.0"));
    EXPECT_EQ(grid().cellForeColor(10, 12), kRed);
    EXPECT_EQ(cell(1, 10), QStringLiteral("175.0"));
    // Empty standard cells stand for subjects that have no standard in this course.
    EXPECT_EQ(cell(14, 10), QString());
    EXPECT_EQ(cell(16, 10), QString());
    const auto* surplus = window->findChild<QLabel*>(QStringLiteral("lblSurplus"));
    ASSERT_NE(surplus, nullptr);
    // 70 planned against 1015: 945 short.
    EXPECT_TRUE(surplus->text().contains(QStringLiteral("標準に足りない時数（年間計画）　945.0")))
        << surplus->text().toStdString();
}

TEST_F(TallyWindow, PlanOf2005KeepsTheTwentyOneRowsAndTenColumns)
{
    open(tallyPlan(2005));
    pick({2005, 10, 12});
    EXPECT_EQ(grid().rows(), 22);
    EXPECT_EQ(grid().cols(), 10);
    // The 2005 plan has no 外国語 row, so row 10 is 教科小計 and the surplus line stays hidden.
    EXPECT_EQ(cell(10, 0), QStringLiteral("教科小計"));
    EXPECT_FALSE(window->findChild<QLabel*>(QStringLiteral("lblSurplus"))->isVisible());
}

// The 見込み view of the picked date. mondaysOf2026 and its figures are counted by hand in
// tests/totals/forecast_test.cpp: on 15 October 国語 3.0 done, 1.0 registered ahead, 32.0 by the timetable.
TEST_F(TallyWindow, ForecastViewShowsTheYearsEndAgainstPlanAndStandard)
{
    Plan plan = mondaysOf2026();
    addDay(plan, {2026, 10, 5}, kE + QStringLiteral("国国国"));
    addDay(plan, {2026, 10, 19}, kE + QStringLiteral("国算"));
    // The 26 October day is cancelled, so its three 算 periods must not reach the forecast.
    addDay(plan, {2026, 10, 26}, kE + QStringLiteral("算算算"), {}, true);
    open(std::move(plan));
    pick({2026, 10, 15});
    auto* forecast = window->findChild<QPushButton*>(QStringLiteral("chkForecast"));
    ASSERT_TRUE(forecast->isVisible());
    // Space toggles the 見込み button, and the grid switches to the nine-column forecast view.
    QTest::keyClick(forecast, Qt::Key_Space);
    ASSERT_EQ(grid().cols(), 9);
    EXPECT_EQ(cell(0, 4), QStringLiteral("見込み"));
    ASSERT_EQ(cell(1, 0), QStringLiteral("国語"));
    // The 国語 forecast is done plus registered ahead plus the timetable's remainder, 3 + 1 + 32 =
    // 36.0. Against the standard 245.0 that leaves −209.0, so the forecast cell is red.
    EXPECT_EQ((QStringList{cell(1, 1), cell(1, 2), cell(1, 3), cell(1, 4), cell(1, 7), cell(1, 8)}),
              (QStringList{u"3.0"_qs, u"1.0"_qs, u"32.0"_qs, u"36.0"_qs, u"245.0"_qs, u"-209.0"_qs}));
    EXPECT_EQ(grid().cellForeColor(1, 4), QColor(255, 0, 0)) << "under the standard";
    EXPECT_EQ(cell(3, 0), QStringLiteral("算数"));
    EXPECT_EQ(cell(3, 4), QStringLiteral("4.0"));
    auto* line = window->findChild<QLabel*>(QStringLiteral("lblForecast"));
    ASSERT_TRUE(line->isVisible());
    // The explanatory line is checked through its accessible name, the text a screen reader gives.
    // It names each subject short of the standard with its gap.
    EXPECT_TRUE(line->accessibleName().contains(QStringLiteral("国語（209.0）")))
        << line->accessibleName().toStdString();
    EXPECT_TRUE(line->accessibleName().contains(QStringLiteral("1051時間には達しません")));
    EXPECT_TRUE(line->toolTip().contains(QStringLiteral("文部科学省")));

    // A second press returns to the tally view, and the forecast line hides.
    QTest::keyClick(forecast, Qt::Key_Space);
    EXPECT_EQ(grid().cols(), 13) << "back to the tally, with the standard of 2026";
    EXPECT_FALSE(line->isVisible());
}

// The keyboard moves through the window: Tab never stays in the grid, Escape closes the window.
TEST_F(TallyWindow, TabLeavesTheGridAndEscapeCloses)
{
    open(tallyPlan());
    // The window must be active so that key clicks move the application's focus.
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* close = window->findChild<QPushButton*>(QStringLiteral("cmdCloseTimeTable"));
    ASSERT_EQ(QApplication::focusWidget(), close);

    QSet<QWidget*> seen;
    // The calendar, the grid, 見込み, CSVで保存 and 閉じる.
    for (int n = 0; n < 5; ++n) {
        QWidget* before = QApplication::focusWidget();
        QTest::keyClick(before, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), before)
            << "Tab stayed in " << before->objectName().toStdString();
        seen.insert(QApplication::focusWidget());
    }
    EXPECT_TRUE(seen.contains(&grid())) << "the grid can still be reached to read it";
    EXPECT_TRUE(seen.contains(close)) << "Tab comes round to 閉じる again";
    // Shift+Backtab and Ctrl+Tab must also leave the grid, so a table's own handling of these keys
    // cannot trap the keyboard.
    for (const Qt::KeyboardModifiers m :
         {Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        grid().setFocus(Qt::TabFocusReason);
        QTest::keyClick(&grid(), m.testFlag(Qt::ShiftModifier) ? Qt::Key_Backtab : Qt::Key_Tab, m);
        EXPECT_NE(QApplication::focusWidget(), &grid()) << "modifiers " << m.toInt();
    }

    // Escape is pressed inside the grid, so it must reach the window even from there.
    grid().setFocus(Qt::TabFocusReason);
    QTest::keyClick(&grid(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

// A screen reader names the grid's heading objects by the headings they stand for.
TEST_F(TallyWindow, HeadingObjectsAreNamedByTheirHeadings)
{
    open(tallyPlan());
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid());
    ASSERT_NE(table, nullptr);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    // Qt hands out header cells it does not keep; registering them gives them to its cache, which
    // owns every other interface, instead of leaking them.
    const auto nameOf = [](const QList<QAccessibleInterface*>& headers) {
        for (QAccessibleInterface* header : headers)
            QAccessible::registerAccessibleInterface(header);
        return headers.isEmpty() ? QString() : headers.first()->text(QAccessible::Name);
    };
    const auto columnHeading = [&](int row, int col) {
        return nameOf(cells->cellAt(row, col)->tableCellInterface()->columnHeaderCells());
    };
    const auto rowHeading = [&](int row, int col) {
        return nameOf(cells->cellAt(row, col)->tableCellInterface()->rowHeaderCells());
    };
    // Column 0 is itself the subject column, so its heading object is 教科. Row headings come from
    // column 0 of the same row, e.g. row 14 is ｸﾗﾌﾞ.
    EXPECT_EQ(columnHeading(3, 1), QStringLiteral("週･計画"));
    EXPECT_EQ(columnHeading(3, 9), QStringLiteral("年間･増減"));
    EXPECT_EQ(columnHeading(3, 0), QStringLiteral("教科"));
    EXPECT_EQ(rowHeading(1, 5), QStringLiteral("国語"));
    EXPECT_EQ(rowHeading(14, 5), QStringLiteral("ｸﾗﾌﾞ"));
    EXPECT_EQ(rowHeading(21, 2), QStringLiteral("総時数"));
    // Columns are also described by their heading text, so column 4 reads 学期･計画.
    EXPECT_EQ(cells->columnDescription(4), QStringLiteral("学期･計画"));
}
