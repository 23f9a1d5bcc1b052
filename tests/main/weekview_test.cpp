// The week view of the real main window: which rows a picked date shows, with which dates,
// periods and subjects, and how the calendar follows the plan.
#include "calendar/schoolday.h"
#include "comboboxcheck.h"
#include "core/subjects.h"
#include "mainwindowfixture.h"
#include "planbuilder.h"
#include "platform/monthcalendar.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

TEST_F(MainWindowTest, WeekOfAPickedDate)
{
    struct Case {
        int year;
        QDate picked;
        std::array<const char*, 6> labels;
        const char* rows; // per row: H hidden, O open
    } cases[] = {
        // Sports Day on Monday 8 October and the second Saturday are days off.
        {2001,
         QDate(2001, 10, 10),
         {"10/08(月)", "10/09(火)", "10/10(水)", "10/11(木)", "10/12(金)", "10/13(土)"},
         "HOOOOH"},
        // A Sunday shows the following week.
        {2001,
         QDate(2001, 10, 14),
         {"10/15(月)", "10/16(火)", "10/17(水)", "10/18(木)", "10/19(金)", "10/20(土)"},
         "OOOOOO"},
        // 1 April 2001 is a Sunday; the spring vacation lasts until 5 April.
        {2001,
         QDate(2001, 4, 1),
         {"04/02(月)", "04/03(火)", "04/04(水)", "04/05(木)", "04/06(金)", "04/07(土)"},
         "HHHHOO"},
        {2001,
         QDate(2001, 4, 2),
         {"04/02(月)", "04/03(火)", "04/04(水)", "04/05(木)", "04/06(金)", "04/07(土)"},
         "HHHHOO"},
        // 31 March 2003, a Monday, is the week's only day of school year 2002.
        {2002, QDate(2003, 3, 31), {"03/31(月)", "", "", "", "", ""}, "HHHHHH"},
        // Saturday 1 April 2000 starts school year 2000 alone.
        {2000, QDate(2000, 4, 1), {"", "", "", "", "", "04/01(土)"}, "HHHHHH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picked.toString(Qt::ISODate).toStdString());
        state = timetablePlan(c.year);
        open();
        pick(c.picked);
        for (int r = 0; r < 6; ++r) {
            SCOPED_TRACE(r);
            const QString label = QString::fromUtf8(c.labels[std::size_t(r)]);
            EXPECT_EQ(dateLabel(r)->text(), label);
            EXPECT_EQ(isZeroDate(window->rowDates()[std::size_t(r)]), label.isEmpty());
            const bool open = c.rows[r] == 'O';
            EXPECT_EQ(shown(command(r)), open);
            EXPECT_EQ(shown(eventBox(r)), open);
            if (open) {
                EXPECT_EQ(command(r)->text(), QStringLiteral("登録"));
            }
            for (int j = 0; j < 7 && !open; ++j)
                EXPECT_FALSE(shown(period(r, j)));
        }
        EXPECT_EQ(window->selection().dateSelected, c.picked);
        EXPECT_EQ(calendar()->selectionStart(), window->selection().dateWeekFirst);
        EXPECT_EQ(calendar()->selectionEnd(), window->selection().dateWeekLast);
    }
}

TEST_F(MainWindowTest, RowsShowTheTimetableWithTheWeekdaysPeriods)
{
    state = timetablePlan(2001);
    open();
    pick(QDate(2001, 10, 15));
    // Grade 3: no period 6 on any day, no period 0 on Thursday, only periods 1 and 2 on Saturday.
    const char* periodsShown[6] = {"1111110", "1111110", "1111110", "0111110", "1111110", "0110000"};
    for (int r = 0; r < 6; ++r) {
        for (int j = 0; j < 7; ++j) {
            SCOPED_TRACE(QStringLiteral("row %1 period %2").arg(r).arg(j).toStdString());
            QToolButton* b = period(r, j);
            EXPECT_EQ(shown(b), periodsShown[r][j] == '1');
            const QChar initial = kTimetable[r].at(j);
            if (!shown(b))
                continue;
            EXPECT_EQ(b->text(), initial == u'　' ? QString() : subjectName(initial));
            EXPECT_EQ(b->icon().isNull(), initial == u'　');
            EXPECT_TRUE(b->isEnabled());
        }
    }
    // The keyboard stays on the calendar where the week was picked: an Enter meant for the calendar
    // never registers a day.
    EXPECT_EQ(window->focusWidget(), calendar());
}

TEST_F(MainWindowTest, WithoutPeriodLengthsEveryPeriodShows)
{
    state = timetablePlan(2001);
    for (int d = 0; d < 6; ++d)
        state.strTimeCredit[std::size_t(d)].clear();
    open();
    pick(QDate(2001, 10, 15));
    for (int r = 0; r < 6; ++r)
        for (int j = 0; j < 7; ++j)
            EXPECT_TRUE(shown(period(r, j))) << r << "/" << j;
}

TEST_F(MainWindowTest, AccessibleNamesFollowTheShownWeek)
{
    state = timetablePlan(2001);
    open();
    pick(QDate(2001, 10, 15));
    EXPECT_EQ(period(0, 2)->accessibleName(), QStringLiteral("10/15(月) 2時限"));
    EXPECT_EQ(period(0, 2)->accessibleDescription(), QStringLiteral("社会"));
    // A box holding an event is named by its label and gives the event as its value; the line it
    // is typed in carries the name itself.
    eventBox(0)->setEditText(QStringLiteral("運動会"));
    expectComboBoxHeard(eventBox(0), QStringLiteral("10/15(月) 行事"));
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(eventBox(0)->lineEdit());
    EXPECT_EQ(line->text(QAccessible::Name), QStringLiteral("10/15(月) 行事"));
    EXPECT_EQ(line->text(QAccessible::Value), QStringLiteral("運動会"));
    expectEveryComboBoxHeard(window.get());
    EXPECT_EQ(command(0)->accessibleName(), QStringLiteral("10/15(月) 登録"));
    pick(QDate(2001, 10, 24));
    EXPECT_EQ(period(5, 1)->accessibleName(), QStringLiteral("10/27(土) 1時限"));
    EXPECT_EQ(command(2)->accessibleName(), QStringLiteral("10/24(水) 登録"));
}

TEST_F(MainWindowTest, FirstActivationMovesTheCalendarToTodayInThePlansYear)
{
    struct Case {
        QDate today;
        QDate shown;
    } cases[] = {
        {QDate(2005, 10, 19), QDate(2001, 10, 19)},
        {QDate(2005, 2, 13), QDate(2002, 2, 13)},
        // No 29 February in 2002: the day rolls on.
        {QDate(2004, 2, 29), QDate(2002, 3, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        clock.set(c.today.startOfDay().addSecs(8 * 3600));
        state = timetablePlan(2001);
        open();
        EXPECT_EQ(window->selection().dateSelected, c.shown);
        EXPECT_EQ(window->selection().dateWeekFirst, c.shown);
        EXPECT_EQ(window->selection().dateWeekLast, c.shown);
        EXPECT_LE(calendar()->selectionStart(), c.shown);
        EXPECT_GE(calendar()->selectionEnd(), c.shown);
        EXPECT_FALSE(calendar()->dayRect(c.shown).isEmpty()) << "today's month is in view";
        EXPECT_EQ(calendar()->today(), c.today);
    }
}

TEST_F(MainWindowTest, ActivationKeepsThePickedWeekOnceTheCalendarWasShown)
{
    state = timetablePlan(2001);
    open();
    pick(QDate(2001, 11, 7));
    window->Form_Activate();
    EXPECT_EQ(dateLabel(0)->text(), QStringLiteral("11/05(月)"));
    EXPECT_EQ(window->selection().dateSelected, QDate(2001, 11, 7));

    // A plan put in place anew (opened, brought back) clears the flag: the next activation moves to
    // today again. So does a year chosen on the class page.
    document.restore(timetablePlan(2001), {});
    window->Form_Activate();
    EXPECT_EQ(dateLabel(0)->text(), QStringLiteral("10/15(月)"));
    pick(QDate(2001, 11, 7));
    window->Form_Activate();
    EXPECT_EQ(dateLabel(0)->text(), QStringLiteral("11/05(月)"));
    Q_EMIT wizard.yearChosen();
    window->Form_Activate();
    EXPECT_EQ(dateLabel(0)->text(), QStringLiteral("10/15(月)"));
}

TEST_F(MainWindowTest, CalendarBoundsFollowTheSchoolYear)
{
    struct Case {
        int year;
        QDate min, max;
    } cases[] = {
        {2001, QDate(2001, 4, 1), QDate(2002, 3, 31)},
        {2010, QDate(2010, 4, 1), QDate(2011, 3, 31)},
    };
    for (const Case& c : cases) {
        state = timetablePlan(c.year);
        open();
        EXPECT_EQ(calendar()->minDate(), c.min) << c.year;
        EXPECT_EQ(calendar()->maxDate(), c.max) << c.year;
    }
    // No plan yet: year 0 reads as 2000.
    state = Plan();
    open();
    EXPECT_EQ(calendar()->minDate(), QDate(2000, 4, 1));
    EXPECT_EQ(calendar()->maxDate(), QDate(2001, 3, 31));
    // A later year below the earlier minimum still takes: the maximum is widened first.
    document.storeClass(2000, 0, {}, {});
    window->Form_Activate();
    EXPECT_EQ(calendar()->minDate(), QDate(2000, 4, 1));
    EXPECT_EQ(calendar()->maxDate(), QDate(2001, 3, 31));
    document.storeClass(2009, 0, {}, {});
    window->Form_Activate();
    EXPECT_EQ(calendar()->minDate(), QDate(2009, 4, 1));
}

TEST_F(MainWindowTest, SchoolDaysAreBoldOnEveryVisibleMonth)
{
    state = timetablePlan(2001);
    open();
    const auto expectMarks = [&] {
        MonthCalendar* cal = calendar();
        ASSERT_GT(cal->visibleDayCount(), 60);
        for (int n = 1; n <= cal->visibleDayCount(); ++n) {
            const QDate day = cal->visibleDay(n);
            EXPECT_EQ(cal->isDayBold(day), IsSchoolDay(plan(), day))
                << day.toString(Qt::ISODate).toStdString();
        }
    };
    expectMarks();
    EXPECT_TRUE(calendar()->isDayBold(QDate(2001, 10, 15)));
    EXPECT_FALSE(calendar()->isDayBold(QDate(2001, 10, 8))); // Sports Day
    // The law's rest days carry their names (23 September 2001 is a Sunday).
    EXPECT_EQ(calendar()->dayNote(QDate(2001, 10, 8)), QStringLiteral("体育の日"));
    EXPECT_EQ(calendar()->dayNote(QDate(2001, 9, 24)), QStringLiteral("振替休日"));
    EXPECT_TRUE(calendar()->dayNote(QDate(2001, 10, 15)).isEmpty());

    // Months scrolled into view are marked as well.
    QTest::mouseClick(calendar()->findChild<QAbstractButton*>(QStringLiteral("cmdNextMonth")),
                      Qt::LeftButton);
    EXPECT_FALSE(calendar()->dayRect(QDate(2002, 1, 8)).isEmpty());
    EXPECT_TRUE(calendar()->isDayBold(QDate(2002, 1, 8)));
    expectMarks();
}

// A teacher without a mouse walks the week with Tab row by row — each shown period, the event,
// 登録 — and Shift+Tab walks back the same way, whichever rows showed a day first.
TEST_F(MainWindowTest, TabWalksTheWeekRowByRowAndShiftTabWalksBack)
{
    state = timetablePlan(2001);
    open();
    pick(QDate(2001, 10, 10)); // Monday 8 October (Sports Day) and Saturday 13 are off
    pick(QDate(2001, 10, 17)); // then a week where every row shows a day

    QList<QWidget*> expected;
    for (int r = 0; r < 6; ++r) {
        for (int j = 0; j < kPeriodCount; ++j)
            if (shown(period(r, j)))
                expected << period(r, j);
        expected << eventBox(r) << command(r);
    }
    ASSERT_GT(expected.size(), 6 * 3);
    const auto focused = [] {
        QWidget* w = QApplication::focusWidget();
        // An editable box hands its focus to its line, or the line to the box.
        if (w && qobject_cast<QComboBox*>(w->parentWidget()))
            return w->parentWidget();
        return w;
    };

    QApplication::setActiveWindow(window.get());
    expected.front()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(focused(), expected.front());
    // Round the whole window once each way: the week in order, and back exactly the reverse.
    QList<QWidget*> forward{focused()};
    for (int i = 0; i < 200; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (focused() == forward.front())
            break;
        forward << focused();
    }
    ASSERT_EQ(forward.mid(0, expected.size()), expected);
    QList<QWidget*> backward{focused()};
    for (int i = 0; i < 200; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        if (focused() == backward.front())
            break;
        backward << focused();
    }
    std::reverse(backward.begin() + 1, backward.end());
    EXPECT_EQ(backward, forward);
}
