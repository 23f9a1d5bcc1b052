// The holiday rules page and the holiday calendar page: the rules turned into dates and national
// holidays, and days off clicked on and off the term calendars.
#include "wizardfixture.h"

#include "calendar/dates.h"
#include "calendar/daysoff.h"
#include "calendar/schoolday.h"
#include "calendar/schooldaycount.h"
#include "comboboxcheck.h"
#include "platform/monthcalendar.h"

#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>

using Step = Wizard::Step;

// ---- Holiday rules page -------------------------------------------------------------------------

class HolidayRulesTest : public WizardTest {
protected:
    // Returns the rules page's box cboWiz2Holiday_i. As the tests show, 0 is the spring vacation's
    // end in April, 1 the summer start in July, 5 the summer end in August, 2 the winter start in
    // December, 8 the winter end in January, 3 the year-end start in March, 4 the autumn equinox
    // and 7 the vernal equinox. There is no box 6.
    QComboBox* box(int i)
    {
        return control<QComboBox>(Step::HolidayRules, QStringLiteral("cboWiz2Holiday_%1").arg(i));
    }
    // Option 0 stores boolSat2nd4thOff, option 1 boolSatAllOff and option 2 neither, as
    // StoresVacationsEquinoxesAndTheSaturdayRule shows.
    QRadioButton* option(int i)
    {
        return control<QRadioButton>(Step::HolidayRules, QStringLiteral("optWiz2Saturday_%1").arg(i));
    }
    // Next stores the page into the plan, and Before on the calendar page brings the rules page
    // back. The test can then read the plan and keep editing the same page.
    void leaveWithNext()
    {
        click(button(Step::HolidayRules, QStringLiteral("cmdWiz2Next")));
        click(button(Step::HolidayCalendar, QStringLiteral("cmdWiz3Before")));
    }
};

TEST_F(HolidayRulesTest, FreshPageShowsTheInitialDaysAndTheIrregularSaturdays)
{
    wizard->show(Step::HolidayRules);
    // Pairs of box index and expected initial text. Box 6 is checked separately to be absent.
    const std::array<std::pair<int, const char*>, 8> initial = {
        {{0, "4"}, {1, "20"}, {5, "31"}, {2, "25"}, {8, "7"}, {3, "19"}, {4, "23"}, {7, "20"}}};
    for (const auto& [i, text] : initial)
        EXPECT_EQ(box(i)->currentText(), QLatin1String(text)) << "box " << i;
    EXPECT_EQ(wizard->page(Step::HolidayRules)->findChild<QComboBox*>(QStringLiteral("cboWiz2Holiday_6")),
              nullptr);
    // Option 2 is the default, so a fresh page sets neither Saturday flag.
    EXPECT_TRUE(option(2)->isChecked());
    // Box 0's list has ten entries from 2 to 11. The equinox boxes offer only the days an equinox
    // can fall on.
    EXPECT_EQ(box(0)->count(), 10) << "box 0 offers 2 to 11";
    EXPECT_EQ(box(0)->itemText(0), QStringLiteral("2"));
    EXPECT_EQ(box(4)->count(), 3) << "the autumn equinox offers 21 to 23";
    EXPECT_EQ(box(7)->count(), 2) << "the vernal equinox offers 20 and 21";
    // Each box is named by the month label before it, which says what the box stands for.
    expectComboBoxHeard(box(1), QStringLiteral("夏休みの始め 7月の日"));
    expectComboBoxHeard(box(8), QStringLiteral("冬休みの終わり 1月の日"));
    expectEveryComboBoxHeard(wizard->page(Step::HolidayRules));
}

TEST_F(HolidayRulesTest, EquinoxBoxesStartWithTheYearsEquinoxDays)
{
    // Whether a provisional label is shown, marking an equinox day that is an estimate rather than
    // an announced one.
    const auto provisional = [this](const char* name) {
        return control<QLabel>(Step::HolidayRules, QLatin1String(name))->isVisible();
    };
    // The announced days: 22 September 2012 and 20 March 2013; 23 September 2027 and, estimated,
    // 20 March 2028.
    const struct {
        int year;
        const char* autumn;
        const char* vernal;
        bool vernalProvisional;
    } cases[] = {{2012, "22", "20", false}, {2001, "23", "21", false}, {2027, "23", "20", true}};
    for (const auto& c : cases) {
        editPlan([&](Plan& p) { p.intYear = static_cast<std::int16_t>(c.year); });
        wizard->show(Step::HolidayRules);
        EXPECT_EQ(box(4)->currentText(), QLatin1String(c.autumn)) << c.year;
        EXPECT_EQ(box(7)->currentText(), QLatin1String(c.vernal)) << c.year;
        EXPECT_FALSE(provisional("lblWiz2AutumnProvisional")) << c.year;
        EXPECT_EQ(provisional("lblWiz2VernalProvisional"), c.vernalProvisional) << c.year;
        // Cancel between cases makes the next show() load the page again for the new year.
        click(button(Step::HolidayRules, QStringLiteral("cmdWiz2Cancel")));
    }
    // Stored rules of this year show their own equinox; those of another year give way.
    editPlan([&](Plan& p) { p.intYear = 2012; });
    wizard->show(Step::HolidayRules);
    // 21 is stored for 2012's autumn equinox and read back on the next load, so a stored date of
    // the same year wins over the computed one.
    box(4)->setEditText(QStringLiteral("21"));
    leaveWithNext();
    ASSERT_EQ(plan().dateAutumnEquinox, QDate(2012, 9, 21));
    click(button(Step::HolidayRules, QStringLiteral("cmdWiz2Cancel")));
    wizard->show(Step::HolidayRules);
    EXPECT_EQ(box(4)->currentText(), QStringLiteral("21"));
    click(button(Step::HolidayRules, QStringLiteral("cmdWiz2Cancel")));
    // With the year moved to 2030 the stored 2012 date no longer applies. The boxes fall back to
    // 23 and 21, and both days are marked provisional.
    editPlan([&](Plan& p) { p.intYear = 2030; });
    wizard->show(Step::HolidayRules);
    EXPECT_EQ(box(4)->currentText(), QStringLiteral("23"));
    EXPECT_EQ(box(7)->currentText(), QStringLiteral("21"));
    EXPECT_TRUE(provisional("lblWiz2AutumnProvisional"));
    EXPECT_TRUE(provisional("lblWiz2VernalProvisional"));
}

TEST_F(HolidayRulesTest, NationalHolidaysOfTheYear)
{
    struct Case {
        int year;
        int entry;
        QDate date;
    };
    const Case cases[] = {
        {2000, 7, {2000, 10, 9}},                            // second Monday of October, 1 October a Sunday
        {2000, 11, {2001, 1, 8}},                            // second Monday of January, 1 January a Monday
        {2001, 0, {2001, 4, 30}},                            // 29 April a Sunday
        {2003, 4, {2003, 7, 21}},                            // 20 July a Sunday, before the Monday rule
        {2003, 5, {2003, 9, 15}},  {2004, 4, {2004, 7, 19}}, // third Monday of July from 2004
        {2004, 5, {2004, 9, 20}},  {2004, 7, {2004, 10, 11}},
        {2004, 11, {2005, 1, 10}}, {2008, 2, {2008, 5, 6}},   // 4 May a Sunday: 6 May, past こどもの日
        {2008, 3, {2008, 5, 5}},   {2001, 13, {2002, 3, 21}}, // the box starts with 2002's equinox
    };
    for (const Case& c : cases) {
        editPlan([&](Plan& p) { p.intYear = static_cast<std::int16_t>(c.year); });
        wizard->show(Step::HolidayRules);
        leaveWithNext();
        // Each entry is checked for its date and for its dayNumber against DayOfYear, so the
        // stored day number stays in step with the date.
        const auto e = static_cast<std::size_t>(c.entry);
        const QDate expected = c.date;
        EXPECT_EQ(plan().dateHoliday[e], expected) << c.year << " entry " << c.entry;
        EXPECT_EQ(dayNumber(plan().dateHoliday[e]), DayOfYear(expected)) << c.year << " entry " << c.entry;
        click(button(Step::HolidayRules, QStringLiteral("cmdWiz2Cancel")));
    }
}

TEST_F(HolidayRulesTest, StoresVacationsEquinoxesAndTheSaturdayRule)
{
    editPlan([&](Plan& p) { p.intYear = 2001; });
    wizard->show(Step::HolidayRules);
    // 31 in the April box gives 31 April, which QDate-style rolling turns into 1 May 2001.
    box(0)->setEditText(QStringLiteral("31"));
    // 24 in the August box sets the summer end to 24 August.
    box(5)->setEditText(QStringLiteral("24"));
    clickOption(option(0));
    leaveWithNext();

    EXPECT_EQ(plan().dateSpringFrom, QDate(2001, 4, 1));
    EXPECT_EQ(plan().dateSpringTo, QDate(2001, 5, 1)) << "31 April runs on into May";
    EXPECT_EQ(dayNumber(plan().dateSpringTo), DayOfYear(QDate(2001, 5, 1)));
    EXPECT_EQ(plan().dateSummerFrom, QDate(2001, 7, 20));
    EXPECT_EQ(plan().dateSummerTo, QDate(2001, 8, 24));
    EXPECT_EQ(plan().dateWinterFrom, QDate(2001, 12, 25));
    EXPECT_EQ(plan().dateWinterTo, QDate(2002, 1, 7));
    // The winter end, 7 January 2002, has day number 7, so the number counts from 1 January of the
    // date's own year.
    EXPECT_EQ(dayNumber(plan().dateWinterTo), 7);
    EXPECT_EQ(plan().dateYearEndFrom, QDate(2002, 3, 19));
    EXPECT_EQ(plan().dateYearEndTo, QDate(2002, 3, 31));
    EXPECT_EQ(plan().dateAutumnEquinox, QDate(2001, 9, 23));
    // The vernal equinox falls in March of the following year, 2002, because the school year
    // starting in April 2001 ends then.
    EXPECT_EQ(plan().dateVernalEquinox, QDate(2002, 3, 21)) << "the box started with 2002's equinox";
    EXPECT_TRUE(plan().boolSat2nd4thOff);
    EXPECT_FALSE(plan().boolSatAllOff);

    // Options 1 and 2 both clear the second-and-fourth flag. Only option 1 sets every Saturday
    // off.
    for (int chosen : {1, 2}) {
        clickOption(option(chosen));
        leaveWithNext();
        EXPECT_EQ(plan().boolSat2nd4thOff, false);
        EXPECT_EQ(plan().boolSatAllOff, chosen == 1);
    }
}

TEST_F(HolidayRulesTest, StoringTwiceGivesTheSameStateAndKeepsAddedDaysOff)
{
    editPlan([&](Plan& p) { p.intYear = 2004; });
    // Slot 14 holds an added day and the count is 15, so the test can check that storing the rules
    // leaves added days alone.
    editPlan([&](Plan& p) { p.dateHoliday[14] = QDate(2004, 6, 18); });
    editPlan([&](Plan& p) { p.intHolidayCount = 15; });
    wizard->show(Step::HolidayRules);
    leaveWithNext();
    const auto dates = plan().dateHoliday;
    const QDate summerTo = plan().dateSummerTo;
    // A second store must reproduce the first exactly and keep the added day in slot 14 with the
    // count at 15.
    leaveWithNext();
    EXPECT_EQ(plan().dateHoliday, dates);
    EXPECT_EQ(plan().dateSummerTo, summerTo);
    EXPECT_EQ(plan().intHolidayCount, 15);
    EXPECT_EQ(plan().dateHoliday[14], QDate(2004, 6, 18));
}

// A box that holds no whole number keeps its stored date; the page says so, shows that day in the
// box and stays, so the teacher sees what was kept.
TEST_F(HolidayRulesTest, ABoxThatHoldsNoWholeNumberKeepsItsStoredDateAndSaysSo)
{
    editPlan([&](Plan& p) { p.intYear = 2002; });
    wizard->show(Step::HolidayRules);
    box(1)->setEditText(QStringLiteral("22"));
    leaveWithNext();
    ASSERT_EQ(plan().dateSummerFrom, QDate(2002, 7, 22));
    // An empty box, letters, digits with an inner space and a decimal are each refused.
    for (const char* text : {"", "abc", "2 2", "22.5"}) {
        box(1)->setEditText(QString::fromUtf8(text));
        // One Ok is queued for each refusal message.
        dialogs.answerMessage(Dialogs::Answer::Ok);
        click(button(Step::HolidayRules, QStringLiteral("cmdWiz2Next")));
        EXPECT_EQ(plan().dateSummerFrom, QDate(2002, 7, 22)) << '"' << text << '"';
        EXPECT_EQ(box(1)->currentText(), QStringLiteral("22")) << '"' << text << '"';
        EXPECT_TRUE(wizard->page(Step::HolidayRules)->isVisible()) << "the page stays";
        EXPECT_EQ(dialogs.calls().last().title, QStringLiteral("ミルテ"));
        // The message names the box by its label and quotes the refused text.
        EXPECT_TRUE(dialogs.calls().last().text.startsWith(
            QStringLiteral("「夏休みの始め 7月の日」の「%1」は日として読めません。")
                .arg(QString::fromUtf8(text))));
    }
    // Full-width digits are read as the number 25.
    box(1)->setEditText(QStringLiteral("２５")); // typed with the input method on
    leaveWithNext();
    EXPECT_EQ(plan().dateSummerFrom, QDate(2002, 7, 25));
    // Four calls means one per refused text; the full-width entry raised no message.
    EXPECT_EQ(dialogs.calls().size(), 4);
}

TEST_F(HolidayRulesTest, LoadingShowsStoredRulesAndBackStoresNothing)
{
    // The year as set up has every Saturday off, as the checked option 1 shows.
    setUpYear(2003, 1);
    editPlan([&](Plan& p) { p.dateSummerTo = QDate(2003, 8, 26); });
    wizard->show(Step::HolidayRules);
    EXPECT_EQ(box(5)->currentText(), QStringLiteral("26"));
    EXPECT_TRUE(option(1)->isChecked());

    box(5)->setEditText(QStringLiteral("29"));
    clickOption(option(0));
    // Cancel throws away both the edited box and the changed option. The plan keeps 26 August and
    // the every-Saturday rule.
    click(button(Step::HolidayRules, QStringLiteral("cmdWiz2Cancel")));
    EXPECT_EQ(plan().dateSummerTo, QDate(2003, 8, 26));
    EXPECT_TRUE(plan().boolSatAllOff);
    wizard->show(Step::HolidayRules);
    EXPECT_EQ(box(5)->currentText(), QStringLiteral("26")) << "the page shows the state again";
    EXPECT_TRUE(option(1)->isChecked());
}

// The school-day test takes both flags as every Saturday off, so the page shows that rule.
TEST_F(HolidayRulesTest, BothSaturdayFlagsShowEverySaturdayOff)
{
    setUpYear(2003, 1);
    editPlan([&](Plan& p) { p.boolSat2nd4thOff = true; });
    editPlan([&](Plan& p) { p.boolSatAllOff = true; });
    // With both flags set, option 1 is checked and option 0 is not.
    wizard->show(Step::HolidayRules);
    EXPECT_TRUE(option(1)->isChecked());
    EXPECT_FALSE(option(0)->isChecked());
}

TEST_F(HolidayRulesTest, BeforeStoresToo)
{
    editPlan([&](Plan& p) { p.intYear = 2005; });
    wizard->show(Step::HolidayRules);
    // Before stores too. 24 in the year-end box for 2005 becomes 24 March 2006, the March after
    // the school year begins.
    box(3)->setEditText(QStringLiteral("24"));
    click(button(Step::HolidayRules, QStringLiteral("cmdWiz2Before")));
    EXPECT_EQ(plan().dateYearEndFrom, QDate(2006, 3, 24));
    EXPECT_TRUE(wizard->page(Step::Class)->isVisible());
}

// ---- Holiday calendar page ----------------------------------------------------------------------

class HolidayCalendarTest : public WizardTest {
protected:
    // Every test starts on the calendar page for the 2001 school year.
    void SetUp() override
    {
        setUpYear(2001);
        wizard->show(Step::HolidayCalendar);
    }
    // Calendars 0 to 2 are terms 1 to 3.
    MonthCalendar* calendar(int k)
    {
        return control<MonthCalendar>(Step::HolidayCalendar, QStringLiteral("mvWiz3Calendar_%1").arg(k));
    }
    // Labels 0 to 2 give the term counts and label 3 the year count.
    QString label(int k)
    {
        return control<QLabel>(Step::HolidayCalendar, QStringLiteral("lblWiz3NumberOfSchoolDays_%1").arg(k))
            ->text();
    }
    void clickDay(int k, const QDate& date)
    {
        MonthCalendar* c = calendar(k);
        const QRect cell = c->dayRect(date);
        // dayRect is empty for a day not on screen. A fatal failure here ends only this helper,
        // not the calling test.
        ASSERT_FALSE(cell.isEmpty()) << date.toString(Qt::ISODate).toStdString() << " is not shown";
        QTest::mouseClick(c, Qt::LeftButton, {}, cell.center());
    }
    // The school days a label shows: terms 1–3, the year (3).
    int schoolDays(int k)
    {
        // Takes the digits just before 日. The full-width term digit at the start is followed by 学,
        // not 日, so the capture is the count at the end.
        static const QRegularExpression number(QStringLiteral("(\\d+)日"));
        return number.match(label(k)).captured(1).toInt();
    }
    // Captures all holiday slots, the count and the four label texts. The defaulted == compares
    // every field, so any change to them fails a comparison.
    struct Snapshot {
        std::array<QDate, kHolidaySlots> dates;
        int count;
        std::array<QString, 4> labels;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot()
    {
        return {plan().dateHoliday, plan().intHolidayCount, {label(0), label(1), label(2), label(3)}};
    }
};

TEST_F(HolidayCalendarTest, EachCalendarShowsAllMonthsOfItsTermWithSchoolDaysBold)
{
    // Months per term in 2001, used only in the failure message.
    const int months[] = {4, 5, 3};
    for (int k = 0; k < 3; ++k) {
        MonthCalendar* c = calendar(k);
        EXPECT_EQ(c->minDate(), termFirstDay(2001, k + 1));
        EXPECT_EQ(c->maxDate(), termLastDay(2001, k + 1));
        EXPECT_EQ(c->firstVisibleMonth(), termFirstDay(2001, k + 1));
        // The calendar shows every day from the term's first to last day inclusive, so no month of
        // the term is cut off.
        EXPECT_EQ(c->visibleDayCount(), termFirstDay(2001, k + 1).daysTo(termLastDay(2001, k + 1)) + 1)
            << "term " << k + 1 << " shows all " << months[k] << " months";
        for (QDate d = c->minDate(); d <= c->maxDate(); d = d.addDays(1)) {
            // Every day of the term is checked: bold exactly when IsSchoolDay says so, and each
            // one shown on screen.
            ASSERT_EQ(c->isDayBold(d), IsSchoolDay(plan(), d)) << d.toString(Qt::ISODate).toStdString();
            ASSERT_FALSE(c->dayRect(d).isEmpty());
        }
    }
}

TEST_F(HolidayCalendarTest, CountsAreTheSchoolDaysOfEachTerm)
{
    const SchoolDayCounts counts = countSchoolDays(plan());
    EXPECT_EQ(label(0), QStringLiteral("１学期の授業日数　%1日").arg(counts.term1));
    EXPECT_EQ(label(1), QStringLiteral("２学期の授業日数　%1日").arg(counts.term2));
    EXPECT_EQ(label(2), QStringLiteral("３学期の授業日数　%1日").arg(counts.term3));
    EXPECT_EQ(label(3), QStringLiteral("年間の授業日数　%1日").arg(counts.year));
    // A positive term 2 guards against every label matching a count of zero.
    EXPECT_GT(counts.term2, 0);
}

TEST_F(HolidayCalendarTest, ClickingADayOffAndBackRestoresEverything)
{
    const Snapshot before = snapshot();
    const std::array<int, 4> schoolDaysBefore = {schoolDays(0), schoolDays(1), schoolDays(2), schoolDays(3)};
    // A weekday in term 2 that the rules leave as a school day.
    const QDate day(2001, 10, 17); // a Wednesday in term 2
    ASSERT_TRUE(calendar(1)->isDayBold(day));
    clickDay(1, day);
    // With setUpYear the count starts at 14. The click puts the day in slot 14 and raises the
    // count to 15.
    EXPECT_EQ(plan().intHolidayCount, 15);
    EXPECT_EQ(plan().dateHoliday[14], day);
    EXPECT_EQ(dayNumber(plan().dateHoliday[14]), DayOfYear(day));
    // Term 2 and the year each lose one day, and term 1 is unchanged.
    EXPECT_EQ(schoolDays(1), schoolDaysBefore[1] - 1);
    EXPECT_EQ(schoolDays(3), schoolDaysBefore[3] - 1);
    EXPECT_EQ(schoolDays(0), schoolDaysBefore[0]);
    EXPECT_FALSE(calendar(1)->isDayBold(day));
    EXPECT_FALSE(IsSchoolDay(plan(), day));
    // Focus returns to Next after the click, so Enter still moves on.
    EXPECT_EQ(wizard->page(Step::HolidayCalendar)->focusWidget(),
              button(Step::HolidayCalendar, QStringLiteral("cmdWiz3Next")));

    // A second click removes the added day, and the snapshot matches the state before the first
    // click.
    clickDay(1, day);
    EXPECT_TRUE(snapshot() == before);
    EXPECT_TRUE(calendar(1)->isDayBold(day));
}

TEST_F(HolidayCalendarTest, ClicksOnDaysOffByRuleChangeNothing)
{
    const Snapshot before = snapshot();
    const struct {
        int calendar;
        QDate date;
    } days[] = {
        {0, {2001, 4, 15}},  // Sunday
        {0, {2001, 4, 3}},   // spring vacation
        {1, {2001, 8, 10}},  // summer vacation
        {1, {2001, 12, 28}}, // winter vacation
        {0, {2001, 5, 3}},   // national holiday
        {1, {2001, 11, 23}}, // national holiday
        {2, {2002, 3, 20}},  // vernal equinox
        {2, {2002, 3, 25}},  // end-of-year vacation
    };
    // Each day here is off by rule, such as a Sunday, a vacation day, a holiday or the equinox. A
    // click on it must add nothing and leave the counts as they were.
    for (const auto& d : days) {
        ASSERT_FALSE(calendar(d.calendar)->isDayBold(d.date)) << d.date.toString(Qt::ISODate).toStdString();
        clickDay(d.calendar, d.date);
        EXPECT_TRUE(snapshot() == before) << d.date.toString(Qt::ISODate).toStdString();
        EXPECT_FALSE(calendar(d.calendar)->isDayBold(d.date));
    }
}

TEST_F(HolidayCalendarTest, RemovingAnAddedDayKeepsTheOrderOfTheOthers)
{
    // d is a Saturday, a school day under the irregular rule that 2001 uses, so it can be added
    // too.
    const QDate a(2001, 6, 15), b(2001, 9, 10), c(2002, 2, 5), d(2001, 5, 19); // d: a Saturday
    clickDay(0, a);
    clickDay(1, b);
    clickDay(2, c);
    clickDay(0, d);
    // The four clicks fill slots 14 to 17, bringing the count to 18.
    ASSERT_EQ(plan().intHolidayCount, 18);
    // Removing b from slot 15 moves c and d down to slots 15 and 16, keeping their order. Their
    // day numbers move with them.
    clickDay(1, b);
    ASSERT_EQ(plan().intHolidayCount, 17);
    EXPECT_EQ(plan().dateHoliday[14], a);
    EXPECT_EQ(plan().dateHoliday[15], c);
    EXPECT_EQ(plan().dateHoliday[16], d);
    EXPECT_EQ(dayNumber(plan().dateHoliday[15]), DayOfYear(c));
    EXPECT_EQ(dayNumber(plan().dateHoliday[16]), DayOfYear(d));
    EXPECT_TRUE(calendar(1)->isDayBold(b));
    EXPECT_FALSE(calendar(0)->isDayBold(d));
}

TEST_F(HolidayCalendarTest, ASchoolDayLateInAugustCountsInTermTwo)
{
    // The summer vacation now ends on 24 August, so Monday 27 August is a school day on the term 2
    // calendar.
    editPlan([&](Plan& p) { p.dateSummerTo = QDate(2001, 8, 24); });
    wizard->show(Step::HolidayCalendar);
    const int term1 = schoolDays(0);
    const int term2 = schoolDays(1);
    const QDate monday(2001, 8, 27);
    ASSERT_TRUE(calendar(1)->isDayBold(monday));
    clickDay(1, monday);
    // The day counts against term 2 only, and that label shows the new number.
    EXPECT_EQ(schoolDays(0), term1);
    EXPECT_EQ(schoolDays(1), term2 - 1);
    EXPECT_EQ(label(1), QStringLiteral("２学期の授業日数　%1日").arg(term2 - 1));
}

TEST_F(HolidayCalendarTest, ADayWithRegisteredLessonsBringsUpTheApology)
{
    for (const QDate day : {QDate(2001, 10, 18), QDate(2002, 2, 14)}) {
        // Each record marks a day with registered lessons. boolWorkDay is true and boolNowPlanning
        // is left unset.
        auto record = std::make_unique<RivoDayTime>();
        record->dateThisDay = day;
        record->intThisDay = DayOfYear(day);
        record->intWeekName = static_cast<std::int16_t>(Weekday(day) - 1);
        record->strSubject = QStringLiteral("　国算理社体　");
        record->boolWorkDay = true;
        plan().objDayChain->appendDay(std::move(record));
    }
    const Snapshot before = snapshot();
    // Clicking such a day raises the non-modal apology dialog instead of adding the day. The day
    // stays bold and the snapshot is unchanged.
    for (const auto& [k, day] : {std::pair{1, QDate(2001, 10, 18)}, std::pair{2, QDate(2002, 2, 14)}}) {
        clickDay(k, day);
        auto* sorry =
            wizard->page(Step::HolidayCalendar)->findChild<QDialog*>(QStringLiteral("dlgResultSorry"));
        ASSERT_NE(sorry, nullptr);
        EXPECT_TRUE(sorry->isVisible());
        EXPECT_FALSE(sorry->isModal());
        EXPECT_EQ(sorry->windowTitle(), QStringLiteral("ごめんなさい"));
        EXPECT_TRUE(calendar(k)->isDayBold(day));
        EXPECT_TRUE(snapshot() == before);
        click(sorry->findChild<QPushButton*>(QStringLiteral("OKButton")));
        EXPECT_FALSE(sorry->isVisible());
    }
    // A withdrawn registration no longer protects the day.
    for (RivoDayTime* d = plan().objDayChain->objNextDay.get(); d; d = d->objNextDay.get())
        d->boolNowPlanning = true;
    clickDay(1, QDate(2001, 10, 18));
    EXPECT_EQ(plan().intHolidayCount, 15);
}

TEST_F(HolidayCalendarTest, AFullListRefusesAnotherDayOffWithAMessage)
{
    // Every slot from kFixedHolidayCount up is filled and the count is at kMaxHolidayCount, so no
    // slot is free.
    editPlan([&](Plan& p) { p.intHolidayCount = kMaxHolidayCount; });
    for (int i = kFixedHolidayCount; i < kMaxHolidayCount; ++i) {
        editPlan([&](Plan& p) {
            // 1 April falls inside the spring vacation, so these entries change no school-day
            // count.
            p.dateHoliday[static_cast<std::size_t>(i)] = QDate(2001, 4, 1);
        }); // inside the vacation
    }
    wizard->show(Step::HolidayCalendar);
    const Snapshot before = snapshot();
    const QDate last = plan().dateHoliday[kHolidaySlots - 1];
    // The full list raises one message. Its Ok is queued before the click.
    dialogs.answerMessage(Dialogs::Answer::Ok);
    clickDay(1, QDate(2001, 10, 17));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.calls().last().title, QStringLiteral("ミルテ"));
    // Nothing changes: the snapshot, the last slot and the day's bold face all stay as before.
    EXPECT_TRUE(snapshot() == before);
    EXPECT_EQ(plan().dateHoliday[kHolidaySlots - 1], last);
    EXPECT_TRUE(calendar(1)->isDayBold(QDate(2001, 10, 17)));
}

TEST_F(HolidayCalendarTest, SaturdaysAreSchoolDaysUnderTheIrregularRuleAndCanBeClickedOff)
{
    // Under 2001's irregular Saturday rule this Saturday is a school day, so it can be clicked off
    // like any weekday.
    const QDate saturday(2001, 6, 9);
    ASSERT_TRUE(calendar(0)->isDayBold(saturday));
    clickDay(0, saturday);
    EXPECT_FALSE(calendar(0)->isDayBold(saturday));
    EXPECT_FALSE(IsSchoolDay(plan(), saturday));
}

TEST_F(HolidayCalendarTest, LoadingRecountsFromTheRules)
{
    // The click adds 19 July, and term1 is read after that click.
    const QDate day(2001, 7, 19); // a school day just before the summer vacation
    clickDay(0, day);
    const int term1 = schoolDays(0);
    // The rules turn the added day into a vacation day: it is a day off either way.
    editPlan([&](Plan& p) { p.dateSummerFrom = QDate(2001, 7, 18); });
    click(button(Step::HolidayCalendar, QStringLiteral("cmdWiz3Cancel")));
    wizard->show(Step::HolidayCalendar);
    // On reload the count comes from the rules, so 18 July is lost too and term 1 is term1 - 1.
    EXPECT_EQ(schoolDays(0), term1 - 1) << "18 July is a vacation day now";
    // Clicking it removes the added entry and counts it back until the next loading.
    clickDay(0, day);
    // The click removes the added entry, bringing the count back to 14. The page adds a day back
    // to its label even though 19 July is now a vacation day.
    EXPECT_EQ(plan().intHolidayCount, 14);
    EXPECT_EQ(schoolDays(0), term1);
    click(button(Step::HolidayCalendar, QStringLiteral("cmdWiz3Cancel")));
    wizard->show(Step::HolidayCalendar);
    // Reloading recounts from the rules and gives term1 - 1 again.
    EXPECT_EQ(schoolDays(0), term1 - 1);
}

TEST_F(HolidayCalendarTest, AnAddedDayOffSaysWhatItIsAndADayGivenBackNoLonger)
{
    const QDate founding(2001, 10, 17), added(2001, 10, 18);
    // Adds the day off and gives it a name in dayOffNames. The tooltip then shows the name after
    // "休業日：".
    editPlan([&](Plan& p) {
        addDayOff(p, founding);
        p.dayOffNames.insert(founding, QStringLiteral("開校記念日"));
    });
    wizard->show(Step::HolidayCalendar);
    EXPECT_EQ(calendar(1)->dayTip(founding), QStringLiteral("休業日：開校記念日"));
    // The name follows the date for a screen reader, as a national holiday's does.
    calendar(1)->setFocus();
    calendar(1)->setDisplayedDate(founding);
    // Moves the focus date one day at a time with the arrow keys toward the named day, up to 40
    // presses. The accessible description follows the focused date.
    for (int presses = 0; presses < 40 && calendar(1)->focusDate() != founding; ++presses)
        QTest::keyClick(calendar(1), calendar(1)->focusDate() < founding ? Qt::Key_Right : Qt::Key_Left);
    ASSERT_EQ(calendar(1)->focusDate(), founding);
    EXPECT_TRUE(calendar(1)->accessibleDescription().contains(QStringLiteral("開校記念日")))
        << calendar(1)->accessibleDescription().toStdString();

    // A day clicked off has no name yet, and is told as added; clicked back it says nothing.
    clickDay(1, added);
    EXPECT_EQ(calendar(1)->dayTip(added), QStringLiteral("休業日（追加した休み）"));
    clickDay(1, added);
    EXPECT_TRUE(calendar(1)->dayTip(added).isEmpty());
}
