// The class page: what it shows of the state and when and how it stores its boxes.
#include "wizardfixture.h"

#include "calendar/nationalholidays.h"
#include "calendar/schoolday.h"
#include "comboboxcheck.h"
#include "planfile/planfile.h"
#include "totals/tally.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

using Step = Wizard::Step;

namespace {
// The four boxes and the next button of the class page, as open() finds them by object name.
struct ClassPage {
    QComboBox* year;
    QComboBox* grade;
    QComboBox* group;
    QLineEdit* teacher;
    QPushButton* next;
};
} // namespace

class ClassPageTest : public WizardTest {
protected:
    ClassPage open()
    {
        // The page is shown anew on each call, so its boxes show the state at that moment.
        wizard->show(Step::Class);
        return {control<QComboBox>(Step::Class, QStringLiteral("cboWiz1Year")),
                control<QComboBox>(Step::Class, QStringLiteral("cboWiz1Class_0")),
                control<QComboBox>(Step::Class, QStringLiteral("cboWiz1Class_1")),
                control<QLineEdit>(Step::Class, QStringLiteral("txtWiz1Teacher")),
                button(Step::Class, QStringLiteral("cmdWiz1Next"))};
    }
};

TEST_F(ClassPageTest, YearListOffersHeiseiTwelveToReiwaTwelve)
{
    const ClassPage page = open();
    // 31 entries, one per school year from 平成12 (2000) to 令和12 (2030); entry 19 is 令和元年度, 2019.
    ASSERT_EQ(page.year->count(), 31);
    EXPECT_EQ(page.year->itemText(0), QStringLiteral("平成12年度"));
    EXPECT_EQ(page.year->itemText(10), QStringLiteral("平成22年度"));
    EXPECT_EQ(page.year->itemText(18), QStringLiteral("平成30年度"));
    EXPECT_EQ(page.year->itemText(19), QStringLiteral("令和元年度"));
    EXPECT_EQ(page.year->itemText(20), QStringLiteral("令和2年度"));
    EXPECT_EQ(page.year->itemText(30), QStringLiteral("令和12年度"));
    // Six grades and twelve class entries.
    EXPECT_EQ(page.grade->count(), 6);
    EXPECT_EQ(page.group->count(), 12);
    EXPECT_EQ(page.year->currentIndex(), -1) << "a new plan has no year chosen";
}

TEST_F(ClassPageTest, ChosenYearEntryStoresItsSchoolYear)
{
    const struct {
        int entry;
        int year;
    } cases[] = {{0, 2000}, {1, 2001}, {10, 2010}, {19, 2019}, {26, 2026}, {30, 2030}};
    for (const auto& c : cases) {
        const ClassPage page = open();
        // The flag is set after opening, so the check sees the year choice clear it.
        state.boolCalendarShown = true;
        choose(page.year, c.entry);
        EXPECT_EQ(state.intYear, c.year);
        EXPECT_FALSE(state.boolCalendarShown) << "a chosen year moves the main calendar";
        // Cancelling closes the page before the next case opens it again.
        click(button(Step::Class, QStringLiteral("cmdWiz1Cancel")));
    }
}

TEST_F(ClassPageTest, WithoutAChosenYearTheCalendarYearOfTodayIsStored)
{
    // In January the calendar year is the one after the running school year.
    for (const QDate today : {QDate(2003, 6, 1), QDate(2004, 1, 15)}) {
        clock.set(today.startOfDay());
        // With no year, Next stores today's calendar year: 2003 in June, and 2004 in January even
        // though that month belongs to the school year that began in 2003.
        state.intYear = 0;
        const ClassPage page = open();
        click(page.next);
        EXPECT_EQ(state.intYear, today.year());
        // Next leads to the holiday rules page, which is cancelled so the loop can open the class
        // page again.
        click(button(Step::HolidayRules, QStringLiteral("cmdWiz2Cancel")));
    }
}

TEST_F(ClassPageTest, AYearOutsideTheListShowsNoEntryAndStoresToday)
{
    clock.set(QDate(2032, 4, 20).startOfDay());
    state.intYear = 2032;
    const ClassPage page = open();
    // 2032 comes after 令和12 (2030), so no entry is current; the stored year is today's, which is
    // also 2032 here.
    EXPECT_EQ(page.year->currentIndex(), -1);
    click(page.next);
    EXPECT_EQ(state.intYear, 2032);
}

TEST_F(ClassPageTest, GradeOrClassChoiceStoresButKeepsTheCalendarFlag)
{
    state.intYear = 2001;
    const ClassPage page = open();
    state.boolCalendarShown = true;
    // Grade entry 2 stores grade 3 and class entry 11 stores 12: the entry plus one.
    choose(page.grade, 2);
    EXPECT_EQ(state.intGrade, 3);
    choose(page.group, 11);
    EXPECT_EQ(state.strClass, QStringLiteral("12"));
    EXPECT_TRUE(state.boolCalendarShown);
    EXPECT_EQ(state.intYear, 2001);
}

TEST_F(ClassPageTest, GradeDefaultsToOneAndClassKeepsItsOldTextWhenEmpty)
{
    state.strClass = QStringLiteral("2");
    state.strTeacher = QStringLiteral("佐藤");
    const ClassPage page = open();
    // No grade is shown; with none chosen, Next stores 1.
    EXPECT_EQ(page.grade->currentIndex(), -1);
    page.group->setEditText(QString());
    page.teacher->clear();
    click(page.next);
    EXPECT_EQ(state.intGrade, 1);
    EXPECT_EQ(state.strClass, QStringLiteral("2")) << "an empty class box keeps the class";
    EXPECT_TRUE(state.strTeacher.isEmpty()) << "an empty teacher box clears the teacher";
}

TEST_F(ClassPageTest, TypedClassNameAndTeacherAreStoredOnBefore)
{
    const ClassPage page = open();
    page.group->setFocus();
    // The whole edit text is selected, so the typed name replaces it.
    page.group->lineEdit()->selectAll();
    type(page.group->lineEdit(), QStringLiteral("ひまわり"));
    page.teacher->setFocus();
    type(page.teacher, QStringLiteral("鈴木 花子"));
    // Before stores both boxes and goes back to the start page.
    click(button(Step::Class, QStringLiteral("cmdWiz1Before")));
    EXPECT_EQ(state.strClass, QStringLiteral("ひまわり"));
    EXPECT_EQ(state.strTeacher, QStringLiteral("鈴木 花子"));
    EXPECT_TRUE(wizard->page(Step::Start)->isVisible());
}

TEST_F(ClassPageTest, AClickIntoTheTeacherBoxStoresThePage)
{
    const ClassPage page = open();
    // setEditText alone stores nothing; the click into the teacher box does, and the grade
    // defaults to 1.
    page.group->setEditText(QStringLiteral("3"));
    ASSERT_TRUE(state.strClass.isEmpty());
    click(page.teacher);
    EXPECT_EQ(state.strClass, QStringLiteral("3"));
    EXPECT_EQ(state.intGrade, 1);
}

TEST_F(ClassPageTest, LineBreaksPastedIntoTheTeacherBoxAreTakenOut)
{
    const ClassPage page = open();
    page.teacher->setFocus();
    type(page.teacher, QStringLiteral("山田"));
    // The pasted text carries a \n and a \r\n in one insert, and both are removed.
    page.teacher->insert(QStringLiteral("\n太郎\r\n"));
    type(page.teacher, QStringLiteral("先生"));
    EXPECT_EQ(page.teacher->text(), QStringLiteral("山田太郎先生")) << "the box itself holds one line";
    click(page.next);
    EXPECT_EQ(state.strTeacher, QStringLiteral("山田太郎先生"));
}

TEST_F(ClassPageTest, ReopeningShowsTheStateNotTheLeftovers)
{
    ClassPage page = open();
    choose(page.year, 3);
    choose(page.grade, 5);
    click(button(Step::Class, QStringLiteral("cmdWiz1Cancel")));

    state.intYear = 2008;
    state.intGrade = 2;
    state.strClass = QStringLiteral("1");
    state.strTeacher = QStringLiteral("田中");
    page = open();
    // 2008 is 平成20年度; the entries chosen before cancelling are not kept.
    EXPECT_EQ(page.year->currentText(), QStringLiteral("平成20年度"));
    EXPECT_EQ(page.grade->currentText(), QStringLiteral("2"));
    EXPECT_EQ(page.group->currentText(), QStringLiteral("1"));
    EXPECT_EQ(page.teacher->text(), QStringLiteral("田中"));
}

// A screen reader hears what each box is by its name and what it holds by its value; the labels
// after the grade and class boxes are theirs. A combo box is named through its label only, so that
// a screen reader hears its value too.
TEST_F(ClassPageTest, EveryBoxKeepsItsNameAndGivesItsContentsAsValue)
{
    state.intYear = 2001;
    state.intGrade = 3;
    state.strClass = QStringLiteral("2");
    state.strTeacher = QStringLiteral("山田花子");
    const ClassPage page = open();
    // Each combo box is named from the label given; the teacher box must have exactly one label
    // relation, named 担任.
    expectComboBoxHeard(page.year, QStringLiteral("年度"));
    expectComboBoxHeard(page.grade, QStringLiteral("学年"));
    expectComboBoxHeard(page.group, QStringLiteral("組"));
    EXPECT_EQ(page.year->currentText(), QStringLiteral("平成13年度"));
    EXPECT_EQ(page.grade->currentText(), QStringLiteral("3"));
    EXPECT_EQ(page.group->currentText(), QStringLiteral("2"));
    expectEveryComboBoxHeard(page.year->window());
    // The class is typed in the box's line, which carries the name itself.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(page.group->lineEdit())->text(QAccessible::Name),
              QStringLiteral("組"));

    QAccessibleInterface* teacher = QAccessible::queryAccessibleInterface(page.teacher);
    ASSERT_NE(teacher, nullptr);
    EXPECT_EQ(teacher->text(QAccessible::Name), QStringLiteral("担任"));
    EXPECT_EQ(teacher->text(QAccessible::Value), QStringLiteral("山田花子"));
    const auto labels = teacher->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first().first->text(QAccessible::Name), QStringLiteral("担任"));
}

// The class and the teacher take only what the plan file can hold: look-alikes are mapped as they
// are typed, other characters stay out and a note beside the box names them.
TEST_F(ClassPageTest, ClassAndTeacherTakeOnlyWhatThePlanFileCanHold)
{
    const ClassPage page = open();
    // The window is made active before any note's visibility is checked.
    QApplication::setActiveWindow(page.teacher->window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.teacher->window()));
    QLabel* teacherNote = control<QLabel>(Step::Class, QStringLiteral("lblWiz1TeacherNote"));
    QLabel* classNote = control<QLabel>(Step::Class, QStringLiteral("lblWiz1ClassNote"));
    EXPECT_FALSE(teacherNote->isVisible());

    page.teacher->setFocus();
    // 〜 becomes ～, while 𠮷 and 🎒 are dropped and named in the note with their code points.
    type(page.teacher, QStringLiteral("山田〜𠮷🎒花子"));
    EXPECT_EQ(page.teacher->text(), QStringLiteral("山田～花子"));
    ASSERT_TRUE(teacherNote->isVisible());
    EXPECT_EQ(teacherNote->text(),
              QStringLiteral(
                  "「𠮷」（U+20BB7）「🎒」（U+1F392）は計画ファイルに保存できない文字なので入力できません。"));
    EXPECT_FALSE(classNote->isVisible());

    page.group->lineEdit()->setFocus();
    // 🌸 is dropped from the class and named in the class note; the teacher note goes once the
    // focus leaves the teacher box.
    type(page.group->lineEdit(), QStringLiteral("さくら🌸"));
    EXPECT_EQ(page.group->currentText(), QStringLiteral("さくら"));
    EXPECT_TRUE(classNote->isVisible());
    EXPECT_TRUE(classNote->text().contains(QStringLiteral("🌸")));
    EXPECT_FALSE(teacherNote->isVisible()) << "the note goes when its box is left";

    click(page.next);
    EXPECT_EQ(state.strTeacher, QStringLiteral("山田～花子"));
    EXPECT_EQ(state.strClass, QStringLiteral("さくら"));
    // Nothing here raises a message; the notes alone report what was dropped.
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

// The boxes stop where the plan file and the sheets do: a longer text could not be opened again.
TEST_F(ClassPageTest, ClassAndTeacherBoxesStopAtWhatThePlanHolds)
{
    const ClassPage page = open();
    page.group->setFocus();
    page.group->lineEdit()->selectAll();
    // The class keeps its first six characters and the teacher its first twelve, as the stored
    // values show.
    type(page.group->lineEdit(), QStringLiteral("ひまわりたんぽぽすみれ"));
    page.teacher->setFocus();
    type(page.teacher, QStringLiteral("山田　太郎・佐藤　花子・鈴木　一郎・田中"));
    click(page.next);
    EXPECT_EQ(state.strClass, QStringLiteral("ひまわりたん"));
    EXPECT_EQ(state.strTeacher, QStringLiteral("山田　太郎・佐藤　花子・"));
}

// 令和8年度 with twelve hours of 国語 recorded, moved to 令和9年度 on the class page: the teacher is
// asked first, いいえ keeps everything, はい leaves no day of 2026 behind as a day of 2027, not in the
// tally and not in the saved file.
TEST_F(ClassPageTest, ChangingTheYearOfAPlanWithRecordedDaysAsksAndTakesNoDayAlong)
{
    setUpYear(2026, 1);
    state.intGrade = 4;
    state.strClass = QStringLiteral("2");
    state.strTimeCredit.fill(QStringLiteral("1333330"));
    for (const QDate& monday :
         {QDate(2026, 11, 16), QDate(2026, 11, 30), QDate(2026, 12, 7), QDate(2026, 12, 14)})
        state.objDayChain->appendDay(makeRecordedDay(monday, QStringLiteral("　国国国算体　")));
    // 36 units are 12 hours of 国語 in the tally up to 7 December.
    ASSERT_EQ(computeTally(state, QDate(2026, 12, 7)).year.actual.kokugo, 36) << "12 hours of 国語";

    const ClassPage page = open();
    ASSERT_EQ(page.year->currentText(), QStringLiteral("令和8年度"));
    // The question names both years in era form and the count of recorded days, 4.
    const QString question = QStringLiteral(
        "年度を令和8年度から令和9年度に変えると、この計画から次のものが消えます。\n"
        "・令和8年度の授業の記録　4日分\n"
        "記録や休みは令和8年度の日付のものなので、令和9年度には移せません。\n"
        "\n"
        "年度を令和9年度に変えますか。\n"
        "（令和8年度のファイルを残すには、変えたあと「名前を付けて保存」で別のファイルに保存してください。"
        "上書き保存すると、ファイルの中身も消えます。）");

    dialogs.answerMessage(Dialogs::Answer::No);
    // Entry 27 is 令和9年度, 2027.
    choose(page.year, 27);
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].text, question);
    EXPECT_EQ(dialogs.calls()[0].title, QStringLiteral("ミルテ"));
    // No is the default button, so Enter keeps the year.
    EXPECT_EQ(dialogs.calls()[0].buttons, Dialogs::Buttons::YesNoDefaultNo) << "Enter keeps the year";
    EXPECT_EQ(state.intYear, 2026) << "いいえ keeps the year";
    EXPECT_EQ(page.year->currentText(), QStringLiteral("令和8年度"));
    EXPECT_EQ(countDays(*state.objDayChain), 4);
    click(page.next); // the page stores again: the year it shows is the plan's, nothing is asked
    EXPECT_EQ(dialogs.calls().size(), 1);
    // The page is shown again, and the same ClassPage is reused.
    wizard->show(Step::Class);

    dialogs.answerMessage(Dialogs::Answer::Yes);
    // With はい the year changes, the four days of 2026 are dropped, the holidays follow 2027 and
    // the grade stays.
    choose(page.year, 27);
    EXPECT_EQ(state.intYear, 2027);
    EXPECT_EQ(countDays(*state.objDayChain), 0);
    EXPECT_EQ(state.dateHoliday[1], QDate(2027, 5, 3)) << "the holidays are 2027's";
    EXPECT_TRUE(IsSchoolDay(state, QDate(2027, 5, 6)));
    EXPECT_EQ(state.intGrade, 4);
    // The tally for 2027 holds no 国語 in either the week or the year.
    const Tally tally = computeTally(state, QDate(2027, 12, 7));
    EXPECT_EQ(tally.week.actual.kokugo, 0);
    EXPECT_EQ(tally.year.actual.kokugo, 0);

    // Saved and read back, the plan has no recorded day.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    state.strFileName = dir.filePath(QStringLiteral("r9-4-2.rv"));
    // The plan is saved and read back into a fresh AppState; its year, its days, its tally, its
    // holidays and its school-day count must all match.
    ASSERT_EQ(SavePlanFile(state), SaveResult::Saved);
    AppState back;
    LoadPlanFile(back, state.strFileName);
    EXPECT_EQ(back.intYear, 2027);
    EXPECT_EQ(countDays(*back.objDayChain), 0);
    EXPECT_EQ(computeTally(back, QDate(2027, 12, 7)).year.actual.kokugo, 0);
    EXPECT_EQ(back.dateHoliday[1], QDate(2027, 5, 3));
    EXPECT_EQ(back.intSchoolDaysYear, state.intSchoolDaysYear);
}

// A plan with nothing of its year yet changes its year without a question.
TEST_F(ClassPageTest, APlanWithNothingOfItsYearChangesWithoutAQuestion)
{
    setUpYear(2026, 1);
    const ClassPage page = open();
    // With no recorded days the year changes at once and the holidays follow, without any dialog.
    choose(page.year, 27);
    EXPECT_EQ(state.intYear, 2027);
    EXPECT_EQ(state.dateHoliday[1], QDate(2027, 5, 3));
    EXPECT_TRUE(dialogs.calls().isEmpty());
}
