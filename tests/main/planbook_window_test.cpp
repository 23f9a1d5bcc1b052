// The plan book in the week view: the three kinds of day told apart on screen and for a screen
// reader, a period's content typed by keyboard alone and kept as a planned day, registering and
// withdrawing with the contents kept, and the week's aim and reflection beside the week.
#include "mainwindowfixture.h"

#include "totals/tally.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
const QDate kMonday(2001, 10, 15);

// The keyboard reaches a window only while it is the active one.
void activate(QWidget* window)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}
} // namespace

TEST_F(MainWindowTest, TheThreeKindsOfDayAreToldApart)
{
    state = timetablePlan(2001);
    addDay(state, kMonday, kTimetable[0]);
    addDay(state, kMonday.addDays(1), kTimetable[1], {}, true).strContent[2] = u"わり算の筆算 2/8"_s;
    open();
    pick(kMonday);
    const auto kind = [&](int r) { return child<QLabel>(u"lblDayKind_%1"_s.arg(r)); };
    EXPECT_EQ(kind(0)->text(), u"登録済"_s);
    EXPECT_EQ(kind(1)->text(), u"計画"_s);
    EXPECT_EQ(kind(2)->text(), u"時間割どおり"_s);
    EXPECT_EQ(kind(1)->accessibleName(), u"10/16(火) 計画"_s);
    // A period's content reads under the pointer and for a screen reader; the others carry none.
    EXPECT_EQ(period(1, 2)->toolTip(), u"わり算の筆算 2/8"_s);
    EXPECT_EQ(period(1, 2)->accessibleDescription(), u"算数 内容 わり算の筆算 2/8"_s);
    EXPECT_EQ(period(1, 1)->accessibleDescription(), u"国語"_s);
    // A week that lies in the vacation shows no kind at all.
    pick(QDate(2001, 8, 6));
    EXPECT_TRUE(kind(0)->text().isEmpty());
}

TEST_F(MainWindowTest, AContentIsTypedByKeyboardAloneAndKeptAsAPlannedDay)
{
    state = timetablePlan(2001);
    open();
    pick(QDate(2001, 10, 17));
    activate(window.get());
    auto* content = child<QLineEdit>(u"txtContent"_s);
    EXPECT_FALSE(content->isEnabled()) << "no period picked yet";

    // F2 on a period picks it and takes the keyboard to the content box, named for that period.
    QToolButton* wednesday1 = period(2, 1);
    wednesday1->setFocus();
    QTest::keyClick(wednesday1, Qt::Key_F2);
    ASSERT_EQ(QApplication::focusWidget(), content);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(content)->text(QAccessible::Name),
              u"10/17(水) 1時限 国語 内容"_s);
    const std::uint64_t revision = document.revision();
    type(content, u"白いぼうし③ 登場人物の気持ちを考える"_s);
    QTest::keyClick(content, Qt::Key_Return);

    const RivoDayTime* day = recordOf(plan(), QDate(2001, 10, 17));
    ASSERT_TRUE(day);
    EXPECT_TRUE(day->boolNowPlanning);
    EXPECT_EQ(day->strSubject, kTimetable[2]);
    EXPECT_EQ(day->strContent[1], u"白いぼうし③ 登場人物の気持ちを考える"_s);
    EXPECT_EQ(document.revision(), revision + 1);
    EXPECT_EQ(child<QLabel>(u"lblDayKind_2"_s)->text(), u"計画"_s);
    EXPECT_EQ(computeTally(plan(), QDate(2001, 10, 17)).week.actual.SouJisuu, 0);

    // Tab goes on to the next period, which walks the week as ever; Shift+Tab back to the picked
    // period, and Tab on it reaches the box again; Shift+Tab from the box is the picked period.
    QTest::keyClick(content, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), period(2, 2));
    QTest::keyClick(period(2, 2), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), period(2, 3));
    period(2, 1)->setFocus();
    QTest::keyClick(period(2, 1), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), content);
    QTest::keyClick(content, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), period(2, 1));

    // Registered, the day counts and keeps its content; withdrawn, it is a planned day again.
    command(2)->setFocus();
    QTest::keyClick(command(2), Qt::Key_Return);
    day = recordOf(plan(), QDate(2001, 10, 17));
    EXPECT_FALSE(day->boolNowPlanning);
    EXPECT_EQ(day->strContent[1], u"白いぼうし③ 登場人物の気持ちを考える"_s);
    EXPECT_GT(computeTally(plan(), QDate(2001, 10, 17)).week.actual.SouJisuu, 0);
    EXPECT_EQ(child<QLabel>(u"lblDayKind_2"_s)->text(), u"登録済"_s);
    QTest::keyClick(command(2), Qt::Key_Return);
    day = recordOf(plan(), QDate(2001, 10, 17));
    EXPECT_TRUE(day->boolNowPlanning);
    EXPECT_EQ(day->strContent[1], u"白いぼうし③ 登場人物の気持ちを考える"_s);
    EXPECT_EQ(child<QLabel>(u"lblDayKind_2"_s)->text(), u"計画"_s);

    // Another week and back: the content is read from the plan.
    pick(QDate(2001, 10, 24));
    pick(QDate(2001, 10, 17));
    EXPECT_EQ(period(2, 1)->toolTip(), u"白いぼうし③ 登場人物の気持ちを考える"_s);
}

TEST_F(MainWindowTest, TheWeeksAimAndReflectionStandBesideTheWeek)
{
    state = timetablePlan(2001);
    open();
    pick(QDate(2001, 10, 17));
    activate(window.get());
    auto* aim = child<QLineEdit>(u"txtWeekAim"_s);
    auto* reflection = child<QLineEdit>(u"txtWeekReflection"_s);
    EXPECT_EQ(aim->accessibleName(), u"10/15の週 今週のねらい"_s);
    aim->setFocus();
    type(aim, u"場面の様子を想像して読む"_s);
    QTest::keyClick(aim, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), reflection);
    type(reflection, u"音読が進んだ"_s);
    QTest::keyClick(reflection, Qt::Key_Return);
    ASSERT_EQ(plan().objWeekNotes.count(kMonday), 1u);
    EXPECT_EQ(plan().objWeekNotes.at(kMonday), (WeekNotes{u"場面の様子を想像して読む"_s, u"音読が進んだ"_s}));

    pick(QDate(2001, 10, 22));
    EXPECT_TRUE(aim->text().isEmpty());
    EXPECT_EQ(aim->accessibleName(), u"10/22の週 今週のねらい"_s);
    pick(QDate(2001, 10, 20)); // Saturday: the same week
    EXPECT_EQ(reflection->text(), u"音読が進んだ"_s);
}

TEST_F(MainWindowTest, CopyingAWeekFillsItAsPlannedDaysAndOneUndoTakesItBack)
{
    state = timetablePlan(2001);
    addDay(state, QDate(2001, 10, 2), u"　国国国国国　"_s, {}, true).strContent[1] = u"白いぼうし①"_s;
    open();
    pick(QDate(2001, 10, 2));
    pick(QDate(2001, 10, 17));
    auto* copy = child<QToolButton>(u"cmdCopyWeek"_s);
    auto* fromShownBefore = child<QAction>(u"mnuCopyFromShownBefore"_s);
    auto* undo = child<QAction>(u"mnuCopyUndo"_s);
    EXPECT_EQ(fromShownBefore->text(), u"10/1の週から写す"_s);
    EXPECT_FALSE(undo->isEnabled());

    const std::uint64_t revision = document.revision();
    fromShownBefore->trigger();
    EXPECT_EQ(document.revision(), revision + 1);
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(child<QLabel>(u"lblDayKind_%1"_s.arg(r))->text(), u"計画"_s) << r;
    EXPECT_EQ(recordOf(plan(), QDate(2001, 10, 16))->strContent[1], u"白いぼうし①"_s);
    EXPECT_EQ(period(1, 1)->toolTip(), u"白いぼうし①"_s);
    ASSERT_TRUE(undo->isEnabled());
    undo->trigger();
    EXPECT_EQ(document.revision(), revision + 2);
    EXPECT_EQ(recordCount(plan()), 1);
    EXPECT_EQ(child<QLabel>(u"lblDayKind_1"_s)->text(), u"時間割どおり"_s);

    // The week before: the week of 8 October, whose Monday (体育の日) is no school day.
    click(copy);
    EXPECT_FALSE(recordOf(plan(), QDate(2001, 10, 15)));
    EXPECT_EQ(recordOf(plan(), QDate(2001, 10, 16))->strSubject, kTimetable[1]);
    pick(QDate(2001, 10, 24));
    EXPECT_FALSE(undo->isEnabled()) << "a copy is taken back only while its week is shown";
}

TEST_F(MainWindowTest, ThePlanBookCsvIsReadFromTheFileMenuInOneStep)
{
    state = timetablePlan(2001);
    open();
    pick(QDate(2001, 10, 17));
    QTemporaryDir dir;
    const QString good = dir.filePath(u"good.csv"_s);
    const QString bad = dir.filePath(u"bad.csv"_s);
    for (const auto& [path, text] :
         {std::pair{
              good,
              u"日付,時限,教科,内容\r\n2001-10-17,1,算数,わり算 1/8\r\n2001-10-18,2,国語,白いぼうし③\r\n"_s},
          std::pair{bad, u"日付,時限,教科,内容\r\n2001-10-17,1,算数,a\r\n2001-10-13,1,国語,b\r\n"_s}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    auto* item = child<QAction>(u"mnuFileImportLessonBook"_s);

    // A bad file (13 October is the second Saturday, off): its line is named and nothing changes.
    const std::uint64_t revision = document.revision();
    dialogs.answerOpenFile(bad);
    dialogs.answerMessage(Dialogs::Answer::Ok);
    item->trigger();
    EXPECT_TRUE(dialogs.messages().last().contains(u"3行目: 2001-10-13 は休みの日です。"_s))
        << dialogs.messages().last().toStdString();
    EXPECT_EQ(document.revision(), revision);

    dialogs.answerOpenFile(good);
    dialogs.answerMessage(Dialogs::Answer::Ok);
    item->trigger();
    EXPECT_EQ(document.revision(), revision + 1);
    EXPECT_EQ(recordOf(plan(), QDate(2001, 10, 17))->strContent[1], u"わり算 1/8"_s);
    EXPECT_EQ(child<QLabel>(u"lblDayKind_3"_s)->text(), u"計画"_s);
    EXPECT_EQ(period(3, 2)->toolTip(), u"白いぼうし③"_s);
}

// After the lesson a teacher writes down what was done: a registered day's periods are locked, yet
// the right button or F2 on its 取消 button picks one, and Up and Down walk the week from the box.
// The day stays registered and counts as before.
TEST_F(MainWindowTest, ARegisteredDaysContentIsWrittenAfterTheLesson)
{
    state = timetablePlan(2001);
    addDay(state, kMonday, kTimetable[0]);
    open();
    pick(kMonday);
    activate(window.get());
    auto* content = child<QLineEdit>(u"txtContent"_s);
    const auto nameOfBox = [&] {
        return QAccessible::queryAccessibleInterface(content)->text(QAccessible::Name);
    };
    const Units before = computeTally(plan(), kMonday).week.actual.SouJisuu;
    ASSERT_GT(before, 0);
    ASSERT_FALSE(period(0, 1)->isEnabled()) << "a registered day is locked";

    // F2 on 取消 picks the day's first period; Up there stays, as the week begins with it.
    command(0)->setFocus();
    QTest::keyClick(command(0), Qt::Key_F2);
    ASSERT_EQ(QApplication::focusWidget(), content);
    const QString first = nameOfBox();
    EXPECT_TRUE(first.startsWith(u"10/15(月) "_s)) << first.toStdString();
    QTest::keyClick(content, Qt::Key_Up);
    EXPECT_EQ(nameOfBox(), first);

    // Down to the next period, typed, and Down again: stored as it is left.
    QTest::keyClick(content, Qt::Key_Down);
    const QString second = nameOfBox();
    EXPECT_NE(second, first);
    EXPECT_TRUE(second.startsWith(u"10/15(月) "_s)) << second.toStdString();
    type(content, u"ごんぎつね④ 兵十の気持ち"_s);
    QTest::keyClick(content, Qt::Key_Down);
    const RivoDayTime* monday = recordOf(plan(), kMonday);
    ASSERT_TRUE(monday);
    EXPECT_FALSE(monday->boolNowPlanning) << "still registered";
    EXPECT_EQ(monday->strSubject, kTimetable[0]);
    EXPECT_EQ(std::count_if(monday->strContent.begin(), monday->strContent.end(),
                            [](const QString& c) { return c == u"ごんぎつね④ 兵十の気持ち"_s; }),
              1);
    EXPECT_EQ(computeTally(plan(), kMonday).week.actual.SouJisuu, before);
    EXPECT_EQ(child<QLabel>(u"lblDayKind_0"_s)->text(), u"登録済"_s);

    // Up goes back to it and shows what was stored; walking on without a change stores nothing.
    const std::uint64_t revision = document.revision();
    QTest::keyClick(content, Qt::Key_Up);
    EXPECT_EQ(nameOfBox(), second);
    EXPECT_EQ(content->text(), u"ごんぎつね④ 兵十の気持ち"_s);
    QTest::keyClick(content, Qt::Key_Down);
    QTest::keyClick(content, Qt::Key_Down);
    EXPECT_EQ(document.revision(), revision);

    // The right button on a locked period picks that one.
    QTest::mouseClick(period(0, 3), Qt::RightButton, {}, period(0, 3)->rect().center());
    ASSERT_EQ(QApplication::focusWidget(), content);
    EXPECT_TRUE(nameOfBox().startsWith(u"10/15(月) 3時限 "_s)) << nameOfBox().toStdString();
}

TEST_F(MainWindowTest, APeriodNamesItsUnitAndShowsItsLessonNumber)
{
    // Grade 3: periods 1–5 of 45 minutes. 白いぼうし is planned for 1 hour, 漢字の広場 for 2.
    state = timetablePlan(2001);
    state.objUnitPlan[Field::kokugo] = {{u"白いぼうし"_s, 3, 10}, {u"漢字の広場"_s, 6, 10}};
    addDay(state, kMonday, kTimetable[0]).strUnit[1] = u"白いぼうし"_s; // registered: 1/1
    open();
    pick(kMonday);
    activate(window.get());
    EXPECT_EQ(period(0, 1)->toolTip(), u"白いぼうし 1/1"_s);
    auto* unit = child<QComboBox>(u"cboContentUnit"_s);
    auto* content = child<QLineEdit>(u"txtContent"_s);

    // Tuesday period 1 (国語, the timetable's): 白いぼうし has its hour, so 漢字の広場 is offered.
    QToolButton* tuesday1 = period(1, 1);
    tuesday1->setFocus();
    QTest::keyClick(tuesday1, Qt::Key_F2);
    ASSERT_TRUE(unit->isEnabled());
    EXPECT_EQ(unit->currentText(), u"漢字の広場"_s);
    type(content, u"音読"_s);
    QTest::keyClick(content, Qt::Key_Return);
    const RivoDayTime* day = recordOf(plan(), kMonday.addDays(1));
    ASSERT_TRUE(day);
    EXPECT_EQ(day->strUnit[1], u"漢字の広場"_s);
    EXPECT_EQ(day->strContent[1], u"音読"_s);
    EXPECT_EQ(period(1, 1)->toolTip(), u"漢字の広場 1/2 音読"_s);

    // Another 白いぼうし lesson on Tuesday period 2 (算数 in the timetable: no units, no box).
    QToolButton* tuesday2 = period(1, 2);
    tuesday2->setFocus();
    QTest::keyClick(tuesday2, Qt::Key_F2);
    EXPECT_FALSE(unit->isEnabled());

    // Picking 白いぼうし for Tuesday period 1 in the box: 2 hours of 1 now, over.
    tuesday1->setFocus();
    QTest::keyClick(tuesday1, Qt::Key_F2);
    unit->setCurrentIndex(1);
    Q_EMIT unit->activated(1);
    EXPECT_EQ(recordOf(plan(), kMonday.addDays(1))->strUnit[1], u"白いぼうし"_s);
    EXPECT_EQ(period(1, 1)->toolTip(), u"白いぼうし 2/1（超過） 音読"_s);
}
