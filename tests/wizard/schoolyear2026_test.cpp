// A teacher sets up this school year, 令和8年度, through the wizard: the year entry, the holidays the
// law gives in 2026/27, school days counted by hand, a 国民の休日 that no click turns into a school
// day, and the plan saved and read back. The same walk starts from a new plan, and from last year's
// plan rolled over, whose pages already show what was carried.
#include "wizardfixture.h"

#include "calendar/schooldaycount.h"

#include "calendar/schoolday.h"
#include "document/planrollover.h"
#include "planfile/planfile.h"
#include "platform/monthcalendar.h"

#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolTip>

using Step = Wizard::Step;

class ReiwaEightWalk : public WizardTest, public ::testing::WithParamInterface<bool> {
protected:
    bool rolledOver() const { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(NewAndRolledOver, ReiwaEightWalk, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "RolledOver" : "New";
                         });

TEST_P(ReiwaEightWalk, SettingUpReiwaEightWithTheLawsHolidays)
{
    clock.set(QDate(2026, 3, 25).startOfDay());
    if (rolledOver()) {
        // Last year's class 1 of grade 2, the same vacations and every Saturday off; the wizard
        // opens on the new plan for review, as the file menu does.
        const Plan previous = PlanBuilder(2025, 2)
                                  .classOf(QStringLiteral("1"), QStringLiteral("山田花子"))
                                  .saturdays(SaturdayRule::AllOff)
                                  .build();
        document.startFrom(rollOver(previous, defaultRollover(previous)).plan);
        wizard->show(Step::Class);
    } else {
        wizard->show(Step::Start);
        click(button(Step::Start, QStringLiteral("cmdWiz0Next")));
    }

    // Class page: 令和8年度, grade 3, class 1.
    auto* year = control<QComboBox>(Step::Class, QStringLiteral("cboWiz1Year"));
    ASSERT_EQ(year->itemText(26), QStringLiteral("令和8年度"));
    if (rolledOver()) {
        EXPECT_EQ(year->currentIndex(), 26);
        EXPECT_EQ(control<QComboBox>(Step::Class, QStringLiteral("cboWiz1Class_0"))->currentText(),
                  QStringLiteral("3"));
        EXPECT_EQ(control<QComboBox>(Step::Class, QStringLiteral("cboWiz1Class_1"))->currentText(),
                  QStringLiteral("1"));
    }
    choose(year, 26);
    choose(control<QComboBox>(Step::Class, QStringLiteral("cboWiz1Class_0")), 2);
    choose(control<QComboBox>(Step::Class, QStringLiteral("cboWiz1Class_1")), 0);
    click(button(Step::Class, QStringLiteral("cmdWiz1Next")));
    ASSERT_EQ(plan().intYear, 2026);
    ASSERT_EQ(plan().intGrade, 3);

    // Holiday rules: the default vacations, every Saturday off. The equinox boxes hold the announced
    // days, 23 September 2026 and 21 March 2027.
    auto* autumn = control<QComboBox>(Step::HolidayRules, QStringLiteral("cboWiz2Holiday_4"));
    auto* vernal = control<QComboBox>(Step::HolidayRules, QStringLiteral("cboWiz2Holiday_7"));
    EXPECT_EQ(autumn->currentText(), QStringLiteral("23"));
    EXPECT_EQ(vernal->currentText(), QStringLiteral("21"));
    EXPECT_FALSE(
        control<QLabel>(Step::HolidayRules, QStringLiteral("lblWiz2VernalProvisional"))->isVisible());
    if (rolledOver())
        EXPECT_TRUE(
            control<QRadioButton>(Step::HolidayRules, QStringLiteral("optWiz2Saturday_1"))->isChecked());
    clickOption(control<QRadioButton>(Step::HolidayRules, QStringLiteral("optWiz2Saturday_1")));
    click(button(Step::HolidayRules, QStringLiteral("cmdWiz2Next")));

    // The fourteen entries as the law moves them: 憲法記念日 on a Sunday rests on 6 May, 天皇誕生日 is
    // 23 February 2027, 春分の日 on Sunday 21 March rests on the 22nd.
    const std::array<QDate, 14>& entries = kHolidayEntries2026;
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(plan().dateHoliday[i], entries[i]) << "entry " << i;
    EXPECT_EQ(plan().intHolidayCount, 14);

    // Holiday calendar: school days counted by hand. Term 1: April 18 (6–30 without 昭和の日), May 18
    // (without 4, 5 and the substitute 6 May), June 22, July 13 (to the 17th) = 71. Term 2: September
    // 19 (without 21–23), October 21, November 19, December 18 (to the 24th) = 77. Term 3: January 15
    // (8th on, without 成人の日), February 18 (without 11 and 23), March 14 (to the 18th) = 47.
    const auto label = [this](int k) {
        return control<QLabel>(Step::HolidayCalendar, QStringLiteral("lblWiz3NumberOfSchoolDays_%1").arg(k))
            ->text();
    };
    EXPECT_EQ(label(0), QStringLiteral("１学期の授業日数　71日"));
    EXPECT_EQ(label(1), QStringLiteral("２学期の授業日数　77日"));
    EXPECT_EQ(label(2), QStringLiteral("３学期の授業日数　47日"));
    EXPECT_EQ(label(3), QStringLiteral("年間の授業日数　195日"));

    // 22 September 2026, a 国民の休日 on a Tuesday: not bold, named, and a click changes nothing.
    auto* term2 = control<MonthCalendar>(Step::HolidayCalendar, QStringLiteral("mvWiz3Calendar_1"));
    const QDate between(2026, 9, 22);
    EXPECT_FALSE(term2->isDayBold(between));
    EXPECT_EQ(term2->dayNote(between), QStringLiteral("国民の休日"));
    EXPECT_EQ(term2->dayNote(QDate(2026, 8, 11)), QStringLiteral("山の日"));
    QTest::mouseClick(term2, Qt::LeftButton, {}, term2->dayRect(between).center());
    EXPECT_FALSE(term2->isDayBold(between));
    EXPECT_EQ(plan().intHolidayCount, 14);
    EXPECT_EQ(label(1), QStringLiteral("２学期の授業日数　77日"));
    EXPECT_FALSE(IsSchoolDay(plan(), between));
    QHelpEvent help(QEvent::ToolTip, term2->dayRect(between).center(),
                    term2->mapToGlobal(term2->dayRect(between).center()));
    QCoreApplication::sendEvent(term2, &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("国民の休日"));
    // A school day still becomes a day off and back.
    const QDate friday(2026, 9, 25);
    QTest::mouseClick(term2, Qt::LeftButton, {}, term2->dayRect(friday).center());
    EXPECT_EQ(plan().intHolidayCount, 15);
    QTest::mouseClick(term2, Qt::LeftButton, {}, term2->dayRect(friday).center());
    EXPECT_EQ(plan().intHolidayCount, 14);
    click(button(Step::HolidayCalendar, QStringLiteral("cmdWiz3Cancel")));

    // Saved and read back: nothing beyond the fourteen entries is stored, and the law's rest days
    // come back with the year.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(document.saveAs(dir.filePath(QStringLiteral("r8-3-1.rv"))), SaveResult::Saved);
    QFile file(document.fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count("\r\n"), 157) << "a new plan's file: fourteen holidays, no days";
    const Plan back = LoadPlanFile(document.fileName());
    EXPECT_EQ(back.intYear, 2026);
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(back.dateHoliday[i], entries[i]) << "entry " << i;
    EXPECT_EQ(lawRestDays(back), lawRestDays(plan()));
    EXPECT_FALSE(IsSchoolDay(back, between));
    const SchoolDayCounts counts = countSchoolDays(back);
    EXPECT_EQ(counts.term1, 71);
    EXPECT_EQ(counts.term2, 77);
    EXPECT_EQ(counts.term3, 47);
    EXPECT_EQ(counts.year, 195);
}
