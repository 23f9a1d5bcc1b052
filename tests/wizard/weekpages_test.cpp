// The period-length page and the weekly timetable page: the lengths of the periods, and the
// subjects stamped on them with the weekly hours they give.
#include "wizardfixture.h"

#include "comboboxcheck.h"
#include "core/plandefaults.h"
#include "totals/weektotals.h"

#include <QAccessible>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

using Step = Wizard::Step;

// ---- Period-length page -------------------------------------------------------------------------

namespace {
// These are the object-name prefixes of the period-length boxes, from Monday to Saturday. Each box
// is named prefix_period, with periods 0 to 6.
const std::array<const char*, 6> kCreditArrays = {"cboWiz6MonCredit", "cboWiz6TueCredit", "cboWiz6WedCredit",
                                                  "cboWiz6ThuCredit", "cboWiz6FriCredit", "cboWiz6SatCredit"};
// These are the prefixes of the timetable's period buttons, in the same weekday order and with the
// same period suffixes.
const std::array<const char*, 6> kPlanArrays = {"cmdWiz5MonPlan", "cmdWiz5TuePlan", "cmdWiz5WedPlan",
                                                "cmdWiz5ThuPlan", "cmdWiz5FriPlan", "cmdWiz5SatPlan"};
} // namespace

class PeriodLengthTest : public WizardTest {
protected:
    // The weekday index counts from 0 for Monday. For example, box(4, 6) finds cboWiz6FriCredit_6,
    // which is Friday's period 6.
    QComboBox* box(int weekday, int period)
    {
        return control<QComboBox>(
            Step::PeriodLengths,
            QStringLiteral("%1_%2").arg(QLatin1String(kCreditArrays[weekday])).arg(period));
    }
    // It returns the seven texts one weekday shows, from period 0 to period 6, in the order the
    // page lays them out.
    QStringList shown(int weekday)
    {
        QStringList texts;
        for (int k = 0; k < 7; ++k)
            texts << box(weekday, k)->currentText();
        return texts;
    }
};

// For each grade the stored lengths are cleared, so the page has nothing stored and puts the
// grade's suggestion into the plan as soon as it is shown. Next then keeps that suggestion
// unchanged, and cancelling on the timetable page ends each round.
TEST_F(PeriodLengthTest, EveryGradeGetsItsOwnSuggestedRow)
{
    for (int grade = 1; grade <= 6; ++grade) {
        // The clear comes before the grade is set, because a stored string is not replaced by a
        // change of grade, as the test of Before shows.
        editPlan([&](Plan& p) { p.strTimeCredit = {}; });
        editPlan([&](Plan& p) { p.intGrade = static_cast<std::int16_t>(grade); });
        wizard->show(Step::PeriodLengths);
        for (std::size_t d = 0; d < 6; ++d)
            EXPECT_EQ(plan().strTimeCredit[d], defaultTimeCredit(grade)[d])
                << "grade " << grade << " day " << d;
        click(button(Step::PeriodLengths, QStringLiteral("cmdWiz6Next")));
        for (std::size_t d = 0; d < 6; ++d)
            EXPECT_EQ(plan().strTimeCredit[d], defaultTimeCredit(grade)[d]);
        click(button(Step::Timetable, QStringLiteral("cmdWiz5Cancel")));
    }
    // Grade 6, as the start-up model lists it.
    EXPECT_EQ(plan().strTimeCredit[0], QStringLiteral("1333330"));
    EXPECT_EQ(plan().strTimeCredit[5], QStringLiteral("0330000"));
}

// Each digit maps to one entry: 0 is なし, 1 is １５分, 2 is ３０分, 3 is ４５分 and 4 is ６０分. So "1333320"
// reads as 15, 45, 45, 45, 45, 30 and なし, while an empty string shows なし in all seven boxes.
TEST_F(PeriodLengthTest, StringsShowAsTheirEntries)
{
    editPlan([&](Plan& p) { p.intGrade = 3; });
    editPlan([&](Plan& p) {
        p.strTimeCredit = {QStringLiteral("1333320"), QStringLiteral("13333"),   QString(),
                           QStringLiteral("0123400"), QStringLiteral("4444444"), QStringLiteral("0330000")};
    });
    wizard->show(Step::PeriodLengths);
    EXPECT_EQ(shown(0).join(u','), QStringLiteral("１５分,４５分,４５分,４５分,４５分,３０分,なし"));
    EXPECT_EQ(shown(1).mid(5).join(u','), QStringLiteral("なし,なし")) << "a short string ends in なし";
    EXPECT_EQ(shown(2).join(u','), QStringLiteral("なし,なし,なし,なし,なし,なし,なし"));
    EXPECT_EQ(shown(3).join(u','), QStringLiteral("なし,１５分,３０分,４５分,６０分,なし,なし"));
    // Each box holds five entries, なし followed by the four lengths, so ６０分 sits at index 4.
    EXPECT_EQ(box(0, 0)->count(), 5);
    EXPECT_EQ(box(0, 0)->itemText(4), QStringLiteral("６０分"));

    // Next writes each day back as exactly seven digits. The five-digit "13333" becomes "1333300",
    // and the empty Wednesday string becomes "0000000".
    click(button(Step::PeriodLengths, QStringLiteral("cmdWiz6Next")));
    EXPECT_EQ(plan().strTimeCredit[1], QStringLiteral("1333300"));
    EXPECT_EQ(plan().strTimeCredit[2], QStringLiteral("0000000"));
    EXPECT_EQ(plan().strTimeCredit[3], QStringLiteral("0123400"));
}

// Grade 0 has no suggestion, so every box shows なし. Next stores seven zeros for each of the six
// weekdays and leaves the seventh string empty.
TEST_F(PeriodLengthTest, NoGradeShowsNothingAndStoresNoPeriods)
{
    editPlan([&](Plan& p) { p.intGrade = 0; });
    wizard->show(Step::PeriodLengths);
    for (int d = 0; d < 6; ++d)
        EXPECT_EQ(shown(d).join(u','), QStringLiteral("なし,なし,なし,なし,なし,なし,なし"));
    click(button(Step::PeriodLengths, QStringLiteral("cmdWiz6Next")));
    for (std::size_t d = 0; d < 6; ++d)
        EXPECT_EQ(plan().strTimeCredit[d], QStringLiteral("0000000"));
    EXPECT_TRUE(plan().strTimeCredit[6].isEmpty());
}

// Digits from a file are not checked on load. A 9 shows as ６０分 and comes back as 4, and the
// non-digit x shows as なし and comes back as 0. Before stores these values just as Next does.
TEST_F(PeriodLengthTest, ADigitAboveFourFromAFileIsShownAndStoredAsSixtyMinutes)
{
    editPlan([&](Plan& p) {
        p.strTimeCredit = {QStringLiteral("1393330"), QStringLiteral("x333330"), QStringLiteral("1333330"),
                           QStringLiteral("0333330"), QStringLiteral("1333331"), QStringLiteral("0330000")};
    });
    wizard->show(Step::PeriodLengths);
    EXPECT_EQ(box(0, 2)->currentText(), QStringLiteral("６０分"));
    EXPECT_EQ(box(1, 0)->currentText(), QStringLiteral("なし"));
    click(button(Step::PeriodLengths, QStringLiteral("cmdWiz6Before")));
    EXPECT_EQ(plan().strTimeCredit[0], QStringLiteral("1343330"));
    EXPECT_EQ(plan().strTimeCredit[1], QStringLiteral("0333330"));
}

// Friday's grade-2 suggestion ends in 0 at period 6. Cancel leaves the plan as it was, and the
// next showing rebuilds the boxes from the plan. Choosing index 2 and pressing Before stores ３０分
// as "1333302".
TEST_F(PeriodLengthTest, AChangeIsStoredByBeforeButNotByBack)
{
    editPlan([&](Plan& p) { p.intGrade = 2; });
    wizard->show(Step::PeriodLengths);
    choose(box(4, 6), 2);
    click(button(Step::PeriodLengths, QStringLiteral("cmdWiz6Cancel")));
    EXPECT_EQ(plan().strTimeCredit[4], defaultTimeCredit(2)[4]);

    wizard->show(Step::PeriodLengths);
    EXPECT_EQ(box(4, 6)->currentText(), QStringLiteral("なし"))
        << "the page shows the state, not the leftover";
    choose(box(4, 6), 2);
    click(button(Step::PeriodLengths, QStringLiteral("cmdWiz6Before")));
    EXPECT_EQ(plan().strTimeCredit[4], QStringLiteral("1333302"));
    // Once stored, a change of grade no longer brings the suggestion back.
    editPlan([&](Plan& p) { p.intGrade = 5; });
    wizard->show(Step::PeriodLengths);
    EXPECT_EQ(plan().strTimeCredit[4], QStringLiteral("1333302"));
}

// Each box is heard as its weekday and period followed by 時限の長さ, and its accessible value is the
// length the box shows.
TEST_F(PeriodLengthTest, EveryBoxIsNamedByItsPeriodAndGivesItsLengthAsValue)
{
    editPlan([&](Plan& p) { p.intGrade = 3; });
    wizard->show(Step::PeriodLengths);
    const struct {
        int weekday, period;
        const char16_t* name;
    } cases[] = {{0, 1, u"月曜 1時限の長さ"}, {5, 0, u"土曜 0時限の長さ"}, {2, 6, u"水曜 6時限の長さ"}};
    for (const auto& c : cases)
        expectComboBoxHeard(box(c.weekday, c.period), QString::fromUtf16(c.name));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box(0, 1))->text(QAccessible::Value),
              QStringLiteral("４５分"));
    expectEveryComboBoxHeard(wizard->page(Step::PeriodLengths));
}

// ---- Weekly timetable page ----------------------------------------------------------------------

class TimetableTest : public WizardTest {
protected:
    // Every test starts from grade 1 and these lengths, which set up the visibility cases. Monday
    // ends in "20", so period 6 is hidden. Thursday starts with 0, Friday's period 2 is 4 (60
    // minutes) and Saturday has only periods 1 and 2.
    void SetUp() override
    {
        editPlan([&](Plan& p) { p.intGrade = 1; });
        editPlan([&](Plan& p) {
            p.strTimeCredit = {QStringLiteral("1333320"), QStringLiteral("1333300"),
                               QStringLiteral("1333330"), QStringLiteral("0333300"),
                               QStringLiteral("1343300"), QStringLiteral("0330000")};
        });
        wizard->show(Step::Timetable);
    }
    // The weekday index counts from 0 for Monday, and k is the period from 0 to 6.
    QPushButton* period(int weekday, int k)
    {
        return button(Step::Timetable,
                      QStringLiteral("%1_%2").arg(QLatin1String(kPlanArrays[weekday])).arg(k));
    }
    // It picks a palette subject with a separate press and release. The index follows the palette,
    // with 1 for 国語, 3 for 算数 and 9 for 体育.
    void pick(int paletteIndex)
    {
        QPushButton* b = button(Step::Timetable, QStringLiteral("cmdWiz5Subject_%1").arg(paletteIndex));
        QTest::mousePress(b, Qt::LeftButton);
        QTest::mouseRelease(b, Qt::LeftButton);
    }
    // The label index follows the palette order, with 0 for 総合, 1 for 国語 and 12 for クラブ.
    QString weekTime(int i)
    {
        return control<QLabel>(Step::Timetable, QStringLiteral("lblWiz5WeekTime_%1").arg(i))->text();
    }
    // timetableDay counts Monday as 1, so the helper shifts the index by one. It reads the plan's
    // first timetable.
    const RivoDayTime& day(int weekday) const // 0 = Monday
    {
        return timetableDay(plan(), weekday + 1);
    }
};

TEST_F(TimetableTest, ANewPlanShowsAnEmptyGridAndNoHours)
{
    for (int d = 0; d < 6; ++d)
        for (int k = 0; k < 7; ++k)
            EXPECT_TRUE(period(d, k)->text().isEmpty());
    for (int i = 0; i < 13; ++i)
        EXPECT_TRUE(weekTime(i).endsWith(QStringLiteral("0.0 時間"))) << weekTime(i).toStdString();
    EXPECT_EQ(weekTime(12), QStringLiteral("クラブ　0.0 時間"));
    EXPECT_EQ(button(Step::Timetable, QStringLiteral("cmdWiz5Subject_0"))->text(), QStringLiteral("総合"));
    EXPECT_EQ(button(Step::Timetable, QStringLiteral("cmdWiz5Subject_12"))->text(), QStringLiteral("クラブ"));
}

// A period is hidden where its digit is 0. Monday "1333320" hides period 6, Thursday "0333300"
// hides period 0, and Saturday "0330000" shows period 2 but hides period 3.
TEST_F(TimetableTest, PeriodsOfLengthZeroAreHidden)
{
    EXPECT_FALSE(period(0, 6)->isVisible());
    EXPECT_TRUE(period(0, 5)->isVisible());
    EXPECT_FALSE(period(3, 0)->isVisible());
    EXPECT_FALSE(period(5, 3)->isVisible());
    EXPECT_TRUE(period(5, 2)->isVisible());
}

// A day is stored as seven characters, holding one subject initial per period and a full-width
// space for an empty one. Clicking with the same subject a second time clears the period.
TEST_F(TimetableTest, StampingTheSameSubjectTwiceSetsThenClearsIt)
{
    pick(1); // 国語
    click(period(0, 1));
    EXPECT_EQ(period(0, 1)->text(), QStringLiteral("国語"));
    EXPECT_EQ(day(0).strSubject, QStringLiteral("　国　　　　　"));
    EXPECT_EQ(period(0, 1)->accessibleName(), QStringLiteral("月曜 1時限 国語"));
    click(period(0, 1));
    EXPECT_TRUE(period(0, 1)->text().isEmpty());
    EXPECT_EQ(day(0).strSubject, QStringLiteral("　　　　　　　"));

    // 国語 is still the current subject, so this click sets 国 at period 2, and 算数 then overwrites
    // it.
    click(period(0, 2));
    pick(3); // 算数 replaces 国語
    click(period(0, 2));
    EXPECT_EQ(period(0, 2)->text(), QStringLiteral("算数"));
    EXPECT_EQ(day(0).strSubject, QStringLiteral("　　算　　　　"));
}

// Wednesday is timetableDay 3 and has 理 at period 3. A click with no subject picked blanks that
// place and leaves the others untouched.
TEST_F(TimetableTest, AClickBeforeAnySubjectWasPickedClearsThePeriod)
{
    editPlan([&](Plan& p) { timetableDay(p, 3).strSubject = QStringLiteral("　国算理社音　"); });
    wizard->show(Step::Timetable);
    ASSERT_EQ(period(2, 3)->text(), QStringLiteral("理科"));
    click(period(2, 3));
    EXPECT_TRUE(period(2, 3)->text().isEmpty());
    EXPECT_EQ(day(2).strSubject, QStringLiteral("　国算　社音　"));
}

// 体育 is stamped on every visible period. The string must stay seven characters long after each
// click, and Saturday ends up with 体 only at periods 1 and 2.
TEST_F(TimetableTest, EveryStoredDayHasSevenCharacters)
{
    pick(9); // 体育
    for (int d = 0; d < 6; ++d) {
        for (int k = 0; k < 7; ++k) {
            if (!period(d, k)->isVisible())
                continue;
            click(period(d, k));
            ASSERT_EQ(day(d).strSubject.size(), 7);
        }
    }
    EXPECT_EQ(day(5).strSubject, QStringLiteral("　体体　　　　"));
}

// The totals count 15-minute units. Five 45-minute periods give 15 units, shown as 5.0. The label
// shows whole 45-minute periods, then leftover units after the point: 60 minutes is 4 units, shown
// as 1.1, and adding 15 minutes makes 5 units, shown as 1.2.
TEST_F(TimetableTest, WeeklyHoursFollowThePeriodLengths)
{
    pick(1); // 国語 in five 45-minute periods
    for (int d = 0; d < 5; ++d)
        click(period(d, 1));
    EXPECT_EQ(weekTime(1), QStringLiteral("国語　　5.0 時間"));
    pick(9); // 体育 in Friday's 60-minute period 2 and Monday's 15-minute period 0
    click(period(4, 2));
    EXPECT_EQ(weekTime(9), QStringLiteral("体育　　1.1 時間"));
    click(period(0, 0));
    EXPECT_EQ(weekTime(9), QStringLiteral("体育　　1.2 時間"));
    EXPECT_EQ(weekTimetableTotals(plan()).taiiku, 5);
    EXPECT_EQ(weekTimetableTotals(plan()).kokugo, 15);
}

// The hidden period keeps its 図 when period 1 is stamped with palette subject 11 (学). That 図 adds
// no hours because its period has no length.
TEST_F(TimetableTest, AHiddenPeriodKeepsItsStoredSubject)
{
    // Period 6 of Monday has no length but the file's string holds a subject there.
    editPlan([&](Plan& p) { timetableDay(p, 1).strSubject = QStringLiteral("　国算理社音図"); });
    wizard->show(Step::Timetable);
    ASSERT_FALSE(period(0, 6)->isVisible());
    pick(11);
    click(period(0, 1));
    EXPECT_EQ(day(0).strSubject, QStringLiteral("　学算理社音図"));
    EXPECT_EQ(weekTime(7), QStringLiteral("図工　　0.0 時間")) << "a period without length counts nothing";

    // A period set to "なし" on the previous page is hidden at the next showing.
    click(button(Step::Timetable, QStringLiteral("cmdWiz5Before")));
    choose(control<QComboBox>(Step::PeriodLengths, QStringLiteral("cboWiz6MonCredit_1")), 0);
    click(button(Step::PeriodLengths, QStringLiteral("cmdWiz6Next")));
    EXPECT_FALSE(period(0, 1)->isVisible());
    EXPECT_TRUE(period(0, 2)->isVisible());
}

// Initials that are not on the palette show their full names and no picture, and a character such
// as x is kept as it is. Stamping overwrites only the clicked place.
TEST_F(TimetableTest, InitialsOffThePaletteAreShownByNameAndKept)
{
    editPlan([&](Plan& p) { timetableDay(p, 3).strSubject = QStringLiteral("　児行切予国x"); });
    wizard->show(Step::Timetable);
    EXPECT_EQ(period(2, 1)->text(), QStringLiteral("児童会"));
    EXPECT_EQ(period(2, 2)->text(), QStringLiteral("行事"));
    EXPECT_EQ(period(2, 3)->text(), QStringLiteral("打切り"));
    EXPECT_EQ(period(2, 4)->text(), QStringLiteral("予備"));
    EXPECT_TRUE(period(2, 4)->icon().isNull());
    EXPECT_FALSE(period(2, 5)->icon().isNull()) << "国語 has its palette picture";
    pick(2);
    click(period(2, 5));
    EXPECT_EQ(day(2).strSubject, QStringLiteral("　児行切予社x"));
    click(period(2, 1));
    EXPECT_EQ(day(2).strSubject, QStringLiteral("　社行切予社x"));
}

// The picked subject appears in the image label and as the pointer over the grid. It survives
// cancelling and showing the page again, so the next click stamps it.
TEST_F(TimetableTest, TheCurrentSubjectIsShownAndSurvivesAnotherShowing)
{
    auto* current = control<QLabel>(Step::Timetable, QStringLiteral("imgWiz5Subject"));
    auto* grid = control<QGroupBox>(Step::Timetable, QStringLiteral("fraWiz5WeekPlan"));
    EXPECT_FALSE(grid->testAttribute(Qt::WA_SetCursor));
    pick(6);
    EXPECT_EQ(current->accessibleName(), QStringLiteral("選択中の教科 音楽"));
    EXPECT_FALSE(current->pixmap().isNull());
    EXPECT_TRUE(grid->testAttribute(Qt::WA_SetCursor))
        << "the subject's picture is the pointer over the grid";
    click(button(Step::Timetable, QStringLiteral("cmdWiz5Cancel")));
    wizard->show(Step::Timetable);
    click(period(2, 4));
    EXPECT_EQ(period(2, 4)->text(), QStringLiteral("音楽"));
}

// With no lengths stored, or only a short string, no period is hidden.
TEST_F(TimetableTest, LengthsNotSetYetHideNoPeriod)
{
    // Opened from the menu before the period-length page: every period can still be planned.
    editPlan([&](Plan& p) { p.strTimeCredit = {}; });
    editPlan([&](Plan& p) { p.strTimeCredit[0] = QStringLiteral("13333"); }); // a short string from a file
    wizard->show(Step::Timetable);
    for (int d = 0; d < 6; ++d)
        for (int k = 0; k < 7; ++k)
            EXPECT_TRUE(period(d, k)->isVisible()) << d << " " << k;
}

// A right-button press and release picks the subject just as the left button does.
TEST_F(TimetableTest, AnyMouseButtonPicksASubject)
{
    QPushButton* kokugo = button(Step::Timetable, QStringLiteral("cmdWiz5Subject_1"));
    QTest::mousePress(kokugo, Qt::RightButton);
    QTest::mouseRelease(kokugo, Qt::RightButton);
    click(period(0, 1));
    EXPECT_EQ(period(0, 1)->text(), QStringLiteral("国語"));
}

// Return on a palette button picks its subject, and Return on a period stamps it. The keypad Enter
// repeats the same subject, which clears the period again.
TEST_F(TimetableTest, EnterPicksTheFocusedSubjectAndStampsTheFocusedPeriod)
{
    QTest::keyClick(button(Step::Timetable, QStringLiteral("cmdWiz5Subject_3")), Qt::Key_Return); // 算数
    QTest::keyClick(period(1, 2), Qt::Key_Return);
    EXPECT_EQ(period(1, 2)->text(), QStringLiteral("算数"));
    EXPECT_EQ(day(1).strSubject, QStringLiteral("　　算　　　　"));
    QTest::keyClick(period(1, 2), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(day(1).strSubject, QStringLiteral("　　　　　　　")) << "the same subject again takes it off";
}

// The list names each timetable by its start date, and the first, from 1 April, cannot be removed.
// An added timetable starts as a copy of the one in force on its date, and stamps then go to the
// selected timetable only, while day() still reads the first.
TEST_F(TimetableTest, ALaterTimetableIsAddedAsACopyEditedAloneAndRemovedOnlyWhenAsked)
{
    editPlan([](Plan& p) { p.intYear = 2001; });
    wizard->show(Step::Timetable);
    pick(1); // 国語 on Monday's first period of the timetable from 1 April
    click(period(0, 1));
    auto* list = control<QListWidget>(Step::Timetable, QStringLiteral("lstWiz5Timetables"));
    auto* from = control<QDateEdit>(Step::Timetable, QStringLiteral("dtpWiz5From"));
    QPushButton* remove = button(Step::Timetable, QStringLiteral("cmdWiz5RemoveTimetable"));
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("4月1日から"));
    EXPECT_FALSE(remove->isEnabled()) << "the first cannot be removed";

    // By keyboard: the date typed, then the button.
    from->setFocus();
    // The date is set while the date box has focus. The Add button is then pressed with the Space
    // key.
    from->setDate(QDate(2001, 9, 3));
    QTest::keyClick(button(Step::Timetable, QStringLiteral("cmdWiz5AddTimetable")), Qt::Key_Space);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("9月3日から"));
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_TRUE(remove->isEnabled());
    EXPECT_EQ(period(0, 1)->text(), QStringLiteral("国語")) << "a copy of the one in force on 3 September";

    // Stamping now changes the new timetable only.
    pick(3); // 算数
    click(period(0, 1));
    EXPECT_EQ(timetableAt(plan(), 1).objFirstDay->strSubject, QStringLiteral("　算　　　　　"));
    EXPECT_EQ(day(0).strSubject, QStringLiteral("　国　　　　　"));
    EXPECT_EQ(weekTime(1), QStringLiteral("国語　　0.0 時間"));

    // Up goes back to the first, whose grid and hours show again.
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(period(0, 1)->text(), QStringLiteral("国語"));
    EXPECT_FALSE(remove->isEnabled());
    QTest::keyClick(list, Qt::Key_Down);

    // The queued answer decides the confirmation that Remove asks for. いいえ keeps the timetable,
    // and はい removes it and selects row 0.
    dialogs.answerMessage(Dialogs::Answer::No);
    click(remove);
    EXPECT_EQ(timetableCount(plan()), 2) << "いいえ keeps it";
    dialogs.answerMessage(Dialogs::Answer::Yes);
    click(remove);
    EXPECT_EQ(timetableCount(plan()), 1);
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(list->currentRow(), 0);
}
