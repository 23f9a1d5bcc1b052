// The everyday flow with fewer steps: a week or everything up to today registered in one step and
// taken back in one, the week walked and stamped by keyboard, the calendar keeping the keyboard and
// marking recorded days, and the plan's file: Ctrl+S, ".rv", the title and the recent plans.
#include "mainwindowfixture.h"
#include "planbuilder.h"
#include "planfile/planfile.h"
#include "platform/monthcalendar.h"
#include "platform/recentplans.h"
#include "ui/main/periodbutton.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The week of Monday 8 October 2001: the 8th is 体育の日 and Saturday the 13th the second of the
// month, so Tuesday to Friday are its school days. The fixture's today is Wednesday 17 October.
const QDate kHoliday(2001, 10, 8), kTue(2001, 10, 9), kWed(2001, 10, 10), kThu(2001, 10, 11),
    kFri(2001, 10, 12);
const QString kPlanned = QStringLiteral("　算算算算算　");
const QString kRegistered = QStringLiteral("　体体体体体　");

// A key typed on a widget as the keyboard sends it, text and all (a subject's initial).
void typeKey(QWidget* widget, Qt::Key key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

void forgetRecentPlans()
{
    QSettings s(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("ミルテ"),
                QStringLiteral("ミルテ"));
    s.remove(QStringLiteral("Settings"));
}
} // namespace

class EverydayFlowTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        forgetRecentPlans();
        state = timetablePlan(2001);
        addDay(state, kWed, kPlanned, QStringLiteral("参観日"), true).strContent[2] =
            QStringLiteral("九九の表");
        addDay(state, kThu, kRegistered, QStringLiteral("運動会"));
        open();
        activate();
    }
    // The keyboard reaches a window only while it is the active one.
    void activate()
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override { forgetRecentPlans(); }
    void trigger(const char* item) { child<QAction>(QLatin1String(item))->trigger(); }
    std::optional<DayRecord> record(const QDate& d) const { return recordOn(*plan().objDayChain, d); }
    QPushButton* registerWeek() const { return child<QPushButton>(QStringLiteral("cmdRegisterWeek")); }
    QPushButton* registerToday() const { return child<QPushButton>(QStringLiteral("cmdRegisterToday")); }
};

TEST_F(EverydayFlowTest, TheWeekRegistersAsItShowsInOneStepAndOneUndoTakesItBack)
{
    pick(kWed);
    const std::optional<DayRecord> planned = record(kWed), registered = record(kThu);
    // Friday's first period changed to 算数 by its initial, before the week goes in.
    typeKey(period(4, 1), Qt::Key_unknown, QStringLiteral("算"));
    ASSERT_EQ(period(4, 1)->text(), QStringLiteral("算数"));

    click(registerWeek());
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_FALSE(record(kHoliday));
    ASSERT_TRUE(record(kTue));
    EXPECT_EQ(record(kTue)->strSubject, kTimetable[1]);
    EXPECT_FALSE(record(kTue)->boolNowPlanning);
    // The planned day with its subjects, event and content, now counting.
    ASSERT_TRUE(record(kWed));
    EXPECT_EQ(record(kWed)->strSubject, kPlanned);
    EXPECT_EQ(record(kWed)->strComment, QStringLiteral("参観日"));
    EXPECT_EQ(record(kWed)->strContent[2], QStringLiteral("九九の表"));
    EXPECT_FALSE(record(kWed)->boolNowPlanning);
    EXPECT_EQ(record(kThu), registered);
    ASSERT_TRUE(record(kFri));
    EXPECT_EQ(record(kFri)->strSubject, QStringLiteral("　算算社体総　")); // as it showed
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(command(r)->text(), QStringLiteral("取消")) << r;
    EXPECT_EQ(calendar()->dayMark(kFri), MonthCalendar::DayMark::Registered);

    // One Ctrl+Z: the week as it was, the planned day planned again.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(record(kTue));
    EXPECT_EQ(record(kWed), planned);
    EXPECT_EQ(record(kThu), registered);
    EXPECT_FALSE(record(kFri));
    EXPECT_EQ(command(1)->text(), QStringLiteral("登録"));
    EXPECT_EQ(calendar()->dayMark(kWed), MonthCalendar::DayMark::Planned);
    EXPECT_EQ(calendar()->dayMark(kTue), MonthCalendar::DayMark::None);
    EXPECT_FALSE(child<QAction>(QStringLiteral("mnuEditUndo"))->isEnabled());
}

// Before any pick the window shows today's week (the fixture's today is Wednesday 17 October): the
// button registers that whole week up to today, not today's row alone.
TEST_F(EverydayFlowTest, TheFirstShownWeekRegistersWholeUpToToday)
{
    click(registerWeek());
    EXPECT_TRUE(dialogs.messages().isEmpty());
    for (const QDate& d : {QDate(2001, 10, 15), QDate(2001, 10, 16), QDate(2001, 10, 17)}) {
        ASSERT_TRUE(record(d)) << d.toString(Qt::ISODate).toStdString();
        EXPECT_FALSE(record(d)->boolNowPlanning) << d.toString(Qt::ISODate).toStdString();
    }
    EXPECT_FALSE(record(QDate(2001, 10, 18))) << "a day after today";
}

// The steps belong to the plan they were taken in: after 閉じる a Ctrl+Z must not write the closed
// plan's week into the emptied one.
TEST_F(EverydayFlowTest, ClosingForgetsTheStepsToTakeBack)
{
    pick(kWed);
    click(registerWeek());
    ASSERT_TRUE(child<QAction>(QStringLiteral("mnuEditUndo"))->isEnabled());
    dialogs.answerMessage(Dialogs::Answer::No); // 閉じる前にファイルを保存しますか。
    trigger("mnuFileClose");
    ASSERT_FALSE(plan().objDayChain->objNextDay) << "closing empties the days";
    EXPECT_FALSE(child<QAction>(QStringLiteral("mnuEditUndo"))->isEnabled());
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(plan().objDayChain->objNextDay);
}

TEST_F(EverydayFlowTest, UpToTodayAsksWithTheDaysAndNeverRegistersAFutureDay)
{
    // Everything before the holiday week registered: 4/6 to 10/5.
    state = timetablePlan(2001);
    registerTimetable(state, {2001, 4, 1}, {2001, 10, 7});
    open();
    activate();
    ASSERT_TRUE(record(QDate(2001, 10, 5)));
    ASSERT_FALSE(record(kTue));
    pick(QDate(2001, 10, 18)); // the week shown is today's, Thursday and Friday still to come

    // By hand: 9 to 12 October (the 8th a holiday), the 13th a second Saturday, 15 to 17 October:
    // seven days, the first Tuesday the 9th, the last today.
    dialogs.answerMessage(Dialogs::Answer::No);
    click(registerToday());
    ASSERT_EQ(dialogs.messages().size(), 1);
    const QString question = dialogs.messages().first();
    EXPECT_TRUE(question.contains(QStringLiteral("10月9日（火）"))) << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("10月17日（水）"))) << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral(" 7日"))) << question.toStdString();
    EXPECT_FALSE(record(kTue)); // いいえ: nothing

    dialogs.answerMessage(Dialogs::Answer::Yes);
    click(registerToday());
    for (const QDate& d : {kTue, kFri, QDate(2001, 10, 15), QDate(2001, 10, 17)})
        EXPECT_TRUE(record(d) && !record(d)->boolNowPlanning) << d.toString().toStdString();
    for (const QDate& d : {QDate(2001, 10, 18), QDate(2001, 10, 19)})
        EXPECT_FALSE(record(d)) << "a future day: " << d.toString().toStdString();
    EXPECT_EQ(command(3)->text(), QStringLiteral("登録")); // Thursday the 18th stays open

    // Nothing left up to today: said so, nothing asked.
    dialogs.answerMessage(Dialogs::Answer::Ok);
    click(registerToday());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("今日までに登録していない授業日はありません。"));
}

TEST_F(EverydayFlowTest, ArrowKeysWalkTheWeekAndTypedKeysStampThePeriod)
{
    pick(kWed);
    // Pickng a week leaves the keyboard where it was.
    calendar()->setFocus();
    QTest::keyClick(calendar(), Qt::Key_Return);
    EXPECT_TRUE(calendar()->hasFocus());
    EXPECT_FALSE(record(kTue)) << "Enter picked, it did not register";

    period(1, 1)->setFocus(); // Tuesday's first period
    QTest::keyClick(period(1, 1), Qt::Key_Right);
    EXPECT_TRUE(period(1, 2)->hasFocus());
    QTest::keyClick(period(1, 2), Qt::Key_Down);
    EXPECT_TRUE(period(2, 2)->hasFocus()); // Wednesday, planned, open
    // Thursday is registered, its periods locked: Down passes over it to Friday.
    QTest::keyClick(period(2, 2), Qt::Key_Down);
    EXPECT_TRUE(period(4, 2)->hasFocus());
    QTest::keyClick(period(4, 2), Qt::Key_Up);
    EXPECT_TRUE(period(2, 2)->hasFocus());
    // Past the last shown period on to the row's 登録, then up and down the 登録/取消 column,
    // Thursday's 取消 included.
    for (int presses = 0; presses < 6 && !command(2)->hasFocus(); ++presses)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    ASSERT_TRUE(command(2)->hasFocus());
    QTest::keyClick(command(2), Qt::Key_Down);
    EXPECT_TRUE(command(3)->hasFocus());
    QTest::keyClick(command(3), Qt::Key_Left); // nothing open left of it on a locked row
    EXPECT_TRUE(command(3)->hasFocus());
    // Up from the first shown day leads to registering the week, above the rows.
    period(1, 1)->setFocus();
    QTest::keyClick(period(1, 1), Qt::Key_Up);
    EXPECT_TRUE(registerWeek()->hasFocus());

    // Digits stamp by the palette's order as it stands, 1 the first; initials by the subject.
    typeKey(period(1, 3), Qt::Key_2, QStringLiteral("2"));
    // The palette of grade 3 in 2001 as the window shows it: 総合 top left, 国語 beside it.
    EXPECT_EQ(period(1, 3)->text(), QStringLiteral("国語"));
    typeKey(period(1, 3), Qt::Key_unknown, QStringLiteral("理"));
    EXPECT_EQ(period(1, 3)->text(), QStringLiteral("理科"));
    typeKey(period(1, 3), Qt::Key_Delete, QString());
    EXPECT_EQ(period(1, 3)->text(), QString());
    // A letter that is no subject's initial stamps nothing.
    typeKey(period(1, 4), Qt::Key_unknown, QStringLiteral("x"));
    EXPECT_EQ(period(1, 4)->text(), QStringLiteral("図工"));

    // Enter on the row's 登録 registers it as stamped.
    command(1)->setFocus();
    QTest::keyClick(command(1), Qt::Key_Return);
    ASSERT_TRUE(record(kTue));
    EXPECT_EQ(record(kTue)->strSubject, QStringLiteral("　国算　図図　"));
}

TEST_F(EverydayFlowTest, CtrlSSavesOverTheFileOrAsksForANameAndAddsRv)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // No file yet: Ctrl+S is 名前を付けて保存, shown there in the menu; a name without ".rv" gets it.
    window->Form_Activate();
    EXPECT_EQ(child<QAction>(QStringLiteral("mnuFileSaveAs"))->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+S")));
    dialogs.answerSaveFile(dir.filePath(QStringLiteral("4年2組 令和8年度")));
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    const QString saved = dir.filePath(QStringLiteral("4年2組 令和8年度.rv"));
    EXPECT_EQ(document.fileName(), saved);
    EXPECT_EQ(LoadPlanFile(saved).intYear, 2001);
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" — 4年2組 令和8年度.rv")))
        << window->windowTitle().toStdString();
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("ミルテ Ver")));

    // With its file: Ctrl+S writes it again, no dialog, shown beside 上書き保存.
    window->Form_Activate();
    EXPECT_EQ(child<QAction>(QStringLiteral("mnuFileSave"))->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+S")));
    document.registerDay(kTue, kRegistered, {});
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(document.hasUnsavedWork());
    EXPECT_TRUE(recordOf(LoadPlanFile(saved), kTue));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    for (const char* item : {"mnuFileOpen", "mnuFilePrint", "mnuFileNew"})
        EXPECT_FALSE(child<QAction>(QLatin1String(item))->shortcut().isEmpty()) << item;
}

TEST_F(EverydayFlowTest, TheRecentPlansOutlastTheWindowAndOpenAgain)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList paths;
    for (int i = 1; i <= 6; ++i) {
        paths.prepend(dir.filePath(QStringLiteral("plan%1.rv").arg(i)));
        dialogs.answerSaveFile(paths.first());
        trigger("mnuFileSaveAs");
    }
    // A program started again: a new window over the same settings lists the last five, newest first.
    window.reset();
    document.letGo();
    window = std::make_unique<frmMain>(document, services, wizard);
    window->setStartWizard(false);
    activation.show(window.get());
    activate();
    EXPECT_EQ(RecentPlans::load(), paths.mid(0, 5));
    QAction* newest = child<QAction>(QStringLiteral("mnuFileRecent_0"));
    EXPECT_TRUE(newest->isVisible());
    EXPECT_TRUE(newest->text().contains(QStringLiteral("plan6.rv"))) << newest->text().toStdString();
    EXPECT_TRUE(
        child<QAction>(QStringLiteral("mnuFileRecent_4"))->text().contains(QStringLiteral("plan2.rv")));

    // Picking one opens it (with no plan open there is nothing to ask about).
    child<QAction>(QStringLiteral("mnuFileRecent_2"))->trigger();
    EXPECT_EQ(document.fileName(), paths[2]);
    // It moved to the top.
    EXPECT_EQ(RecentPlans::load().first(), paths[2]);

    // A plan gone from the disk is said so and leaves the list.
    ASSERT_TRUE(QFile::remove(paths[0]));
    dialogs.answerMessage(Dialogs::Answer::Ok);
    const int gone = int(RecentPlans::load().indexOf(paths[0]));
    child<QAction>(QStringLiteral("mnuFileRecent_%1").arg(gone))->trigger();
    EXPECT_FALSE(RecentPlans::load().contains(paths[0]));
}

TEST_F(EverydayFlowTest, TheCalendarMarksRegisteredAndPlannedDaysAndSaysSo)
{
    pick(kWed);
    EXPECT_EQ(calendar()->dayMark(kWed), MonthCalendar::DayMark::Planned);
    EXPECT_EQ(calendar()->dayMark(kThu), MonthCalendar::DayMark::Registered);
    EXPECT_EQ(calendar()->dayMark(kTue), MonthCalendar::DayMark::None);
    // School days keep their bold.
    EXPECT_TRUE(calendar()->isDayBold(kWed));
    EXPECT_TRUE(calendar()->isDayBold(kThu));

    // A screen reader hears it with the date.
    calendar()->setFocus();
    for (int presses = 0; presses < 7 && calendar()->focusDate() != kThu; ++presses)
        QTest::keyClick(calendar(), Qt::Key_Right);
    ASSERT_EQ(calendar()->focusDate(), kThu);
    EXPECT_TRUE(calendar()->accessibleDescription().contains(QStringLiteral("登録済")))
        << calendar()->accessibleDescription().toStdString();

    // A single registration marks its day at once.
    click(command(1));
    EXPECT_EQ(calendar()->dayMark(kTue), MonthCalendar::DayMark::Registered);
}
