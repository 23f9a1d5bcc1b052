// The weekly timetable poster on the recording printer: titles per grade, pictures, period lengths
// and the grid.
#include "reports/weekplansheet.h"

#include "planbuilder.h"
#include "platform/subjectpictures.h"
#include "sheettesting.h"

#include <gtest/gtest.h>

namespace {

RecordingPrinter printWeek(const Plan& s)
{
    RecordingPrinter p;
    subPrintWeekPlan(s, p);
    return p;
}

// The picture drawn in the cell of a weekday (1 = Monday) and period, or nullptr.
const RecordingPrinter::Picture* pictureIn(const RecordingPrinter& p, int weekName, int period)
{
    // Cells are matched exactly: each weekday column is 1450 twips wide from x 1750 for Monday,
    // and each period row is 1650 tall from y 3250 for period 0. Wednesday period 2, for example,
    // is at (4650, 6550).
    for (const auto& pic : p.pictures())
        if (pic.x == 1750 + 1450 * (weekName - 1) && pic.y == 3250 + 1650 * period)
            return &pic;
    return nullptr;
}

QString lengthIn(const RecordingPrinter& p, int weekName, int period)
{
    return textAt(p, 2200 + 1450 * (weekName - 1), 4600 + 1650 * period);
}

} // namespace

TEST(WeekPlanSheet, LowerGradesAreAddressedInHiragana)
{
    Plan s = PlanBuilder(2001, 1).build();
    // kE leaves a period empty, and a subject's place in the string is its period number from 0.
    // Here 国 falls in Monday period 1.
    timetableDay(s, 1).strSubject = kE + QStringLiteral("国") + kE + kE + kE + kE + kE;
    const RecordingPrinter p = printWeek(s);

    // Colour mode, orientation and font must come first and in this order. Anything set after them
    // is not checked.
    EXPECT_EQ(p.settings().mid(0, 3),
              QStringList({"colorMode 2", "orientation portrait", QStringLiteral("font ＭＳ ゴシック")}));
    EXPECT_EQ(p.documentsEnded(), 1);
    const RecordingPrinter::Text* title = drawnAt(p, 1000, 1000);
    ASSERT_NE(title, nullptr);
    // For grade 1 the class number is written full-width and the words are in hiragana. Both
    // titles are 32 points.
    EXPECT_EQ(title->text, QStringLiteral("１ねん２くみ   じかんわり"));
    EXPECT_EQ(title->fontSize, 32);
    EXPECT_EQ(textAt(p, 6000, 2000), QStringLiteral("せんせい　　山田花子"));

    const RecordingPrinter::Picture* kokugo = pictureIn(p, 1, 1);
    ASSERT_NE(kokugo, nullptr);
    EXPECT_EQ(kokugo->image, sheetPicture(12)); // こくご
    EXPECT_EQ(kokugo->width, 1350);
    EXPECT_EQ(kokugo->height, 1350);
    // Empty periods draw no picture, so the one 国 gives the only picture.
    EXPECT_EQ(p.pictures().size(), 1);
    // The builder's default time credit gives Monday period 1 a length of 45 minutes.
    EXPECT_EQ(lengthIn(p, 1, 1), QStringLiteral("４５分"));
}

TEST(WeekPlanSheet, UpperGradesGetKanjiTitlesAndPictures)
{
    Plan s = PlanBuilder(2001, 5).build();
    s.strClass = QStringLiteral("3");
    timetableDay(s, 3).strSubject = kE + kE + QStringLiteral("国");
    const RecordingPrinter p = printWeek(s);
    EXPECT_EQ(textAt(p, 1000, 1000), QStringLiteral("５年３組   時 間 割"));
    EXPECT_EQ(textAt(p, 6000, 2000), QStringLiteral("担任　（山田花子）"));
    const RecordingPrinter::Picture* kokugo = pictureIn(p, 3, 2);
    ASSERT_NE(kokugo, nullptr);
    EXPECT_EQ(kokugo->image, sheetPicture(0));
}

TEST(WeekPlanSheet, ALongTeacherLineShrinksToStayInsideTheFrame)
{
    // 12 full-width characters at 18 points (360 twips each) reach 10320 of the frame's 10400: as
    // before. Two names and a role make 18 characters: 4400 / 18 / 20 points.
    const struct {
        QString teacher;
        double points;
    } cases[] = {
        {QStringLiteral("山田花子太郎次"), 18},
        {QStringLiteral("長谷川奈々子・副担任佐々木"), 4400.0 / (18 * 20)},
        {QStringLiteral("Yamada Hanako, Sasaki Hina"), 4400.0 / ((5 + 26 * 0.5) * 20)},
    };
    for (const auto& c : cases) {
        Plan s = PlanBuilder(2001, 5).build();
        s.strTeacher = c.teacher;
        const RecordingPrinter p = printWeek(s);
        const RecordingPrinter::Text* line = drawnAt(p, 6000, 2000);
        ASSERT_NE(line, nullptr);
        EXPECT_NEAR(line->fontSize, c.points, 1e-9) << c.teacher.toStdString();
        // Only the teacher line shrinks. The period numbers at (1170, 3800) keep 18 points.
        EXPECT_EQ(drawnAt(p, 1170, 3800)->fontSize, 18) << "the headings keep their size";
    }
}

TEST(WeekPlanSheet, TitleWithAClassThatIsNoDigit)
{
    struct Case {
        int grade;
        const char* strClass;
        const char16_t* title;
    };
    // A non-digit class is kept as written. A two-digit class such as 10 stays half-width, while a
    // single digit is made full-width in the title.
    for (const Case& c : {Case{2, "さくら", u"２年さくら組   じかんわり"},
                          {2, "10", u"２年10組   じかんわり"},
                          {4, "ひまわり", u"４年ひまわり組   時 間 割"}}) {
        Plan s = PlanBuilder(2001, c.grade).build();
        s.strClass = QString::fromUtf8(c.strClass);
        EXPECT_EQ(textAt(printWeek(s), 1000, 1000), QString::fromUtf16(c.title)) << c.strClass;
    }
}

TEST(WeekPlanSheet, PeriodLengthsUnderThePictures)
{
    Plan s = PlanBuilder(2001, 4).build();
    // Each digit of strTimeCredit[1] sets one Tuesday period. 0 means the weekday has no such
    // period.
    s.strTimeCredit[1] = QStringLiteral("12340"); // Tuesday: no digits for periods 5 and 6
    timetableDay(s, 2).strSubject = QStringLiteral("算算算算算算算");
    const RecordingPrinter p = printWeek(s);

    // Digit d prints d × 15 minutes, so "12340" gives 15, 30, 45, 60 and then nothing. Periods 5
    // and 6, past the string's end, are expected to print 60分.
    const char16_t* expected[] = {u"１５分", u"３０分", u"４５分", u"６０分", nullptr, u"６０分", u"６０分"};
    for (int period = 0; period < 7; ++period) {
        if (expected[period]) {
            EXPECT_EQ(lengthIn(p, 2, period), QString::fromUtf16(expected[period])) << period;
            ASSERT_NE(pictureIn(p, 2, period), nullptr) << period;
            EXPECT_EQ(pictureIn(p, 2, period)->image, sheetPicture(2)) << period;
        } else {
            // A period the weekday does not have shows no lesson, whatever its subject.
            EXPECT_EQ(lengthIn(p, 2, period), QStringLiteral("<none>"));
            EXPECT_EQ(pictureIn(p, 2, period), nullptr);
        }
    }
    // The length text is 10 points, measured here at Tuesday period 0.
    EXPECT_EQ(drawnAt(p, 2200 + 1450, 4600)->fontSize, 10);
}

TEST(WeekPlanSheet, BlankAndMissingPeriodsStayEmpty)
{
    Plan s = PlanBuilder(2001, 3).build();
    timetableDay(s, 5).strSubject = QStringLiteral("体") + kE + QStringLiteral("音"); // periods 3–6 missing
    const RecordingPrinter p = printWeek(s);
    EXPECT_NE(pictureIn(p, 5, 0), nullptr);
    EXPECT_EQ(pictureIn(p, 5, 1), nullptr);
    EXPECT_EQ(lengthIn(p, 5, 1), QStringLiteral("<none>"));
    EXPECT_NE(pictureIn(p, 5, 2), nullptr);
    // The blank period and the missing periods 3–6 add no picture, so only 体 and 音 are counted.
    EXPECT_EQ(p.pictures().size(), 2);
}

TEST(WeekPlanSheet, EmptyTimetablePrintsOnlyTitlesHeadingsAndGrid)
{
    Plan s = PlanBuilder(2001, 3).build();
    const RecordingPrinter p = printWeek(s);
    EXPECT_TRUE(p.pictures().isEmpty());
    // The expected texts are the title and teacher line, six weekday headings from 月 to 土, and
    // seven period numbers from ０ to ６.
    EXPECT_EQ(p.texts().size(), 2 + 6 + 7);
    EXPECT_EQ(textAt(p, 2250, 2720), QStringLiteral("月"));
    EXPECT_EQ(textAt(p, 2250 + 5 * 1450, 2720), QStringLiteral("土"));
    EXPECT_EQ(textAt(p, 1170, 3800), QStringLiteral("０"));
    EXPECT_EQ(textAt(p, 1170, 3800 + 6 * 1650), QStringLiteral("６"));
    EXPECT_EQ(drawnAt(p, 1170, 3800)->fontSize, 18);

    struct Line {
        double x1, y1, x2, y2;
        int width;
    };
    const Line lines[] = {
        {1000, 2500, 1000, 14744, 8},   {10400, 2500, 10400, 14744, 8}, {1000, 2500, 10400, 2500, 8},
        {1000, 14744, 10400, 14744, 8}, {1700, 2500, 1700, 14744, 5},   {1000, 3200, 10400, 3200, 5},
        {3150, 2500, 3150, 14744, 2},   {10400, 2500, 10400, 14744, 2}, {1000, 4850, 10400, 4850, 2},
        {1000, 14750, 10400, 14750, 2},
    };
    for (const Line& l : lines)
        EXPECT_TRUE(p.hasLine(l.x1, l.y1, l.x2, l.y2, l.width))
            << l.x1 << "," << l.y1 << " - " << l.x2 << "," << l.y2 << " width " << l.width;
    // The total is the 4 frame sides, 2 heading rules, 6 column lines and 7 row lines. Any extra
    // line fails the count.
    EXPECT_EQ(p.lines().size(), 4 + 2 + 6 + 7);
}

TEST(WeekPlanSheet, SubjectsWithoutAPictureAreNamedInTheirCell)
{
    for (int grade : {1, 5}) {
        Plan s = PlanBuilder(2001, grade).build();
        // 児 has no picture, so its cell holds two texts, one of them the name 児童会. 社 keeps its
        // picture in both grades.
        timetableDay(s, 4).strSubject = kE + QStringLiteral("児社");
        const RecordingPrinter p = printWeek(s);
        EXPECT_EQ(pictureIn(p, 4, 1), nullptr) << grade;
        EXPECT_EQ(textsWithin(p, 1750 + 3 * 1450, 3250 + 1650, 1750 + 4 * 1450, 3250 + 2 * 1650), 2) << grade;
        EXPECT_NE(p.findText(QStringLiteral("児童会")), nullptr) << grade;
        ASSERT_NE(pictureIn(p, 4, 2), nullptr) << grade;
        EXPECT_EQ(pictureIn(p, 4, 2)->image, sheetPicture(1)) << grade; // 社会 in every grade
    }
}

TEST(WeekPlanSheet, DaysOutsideMondayToSaturdayArePassedOver)
{
    Plan s = PlanBuilder(2001, 3).build();
    RivoDayTime& saturday = timetableDay(s, 6);
    saturday.strSubject = QStringLiteral("国国");
    // intWeekName 0 falls outside Monday to Saturday, so Saturday's 国国 draws nothing. The document
    // still ends once.
    saturday.intWeekName = 0;
    const RecordingPrinter p = printWeek(s);
    EXPECT_TRUE(p.pictures().isEmpty());
    EXPECT_EQ(p.documentsEnded(), 1);
}

// From 2011 the poster names its school year just above its title, smaller; the lower grades read
// it in hiragana. The title keeps its place and size; plans up to 2010 have the title alone.
TEST(WeekPlanSheet, TitleNamesTheSchoolYearFrom2011)
{
    struct Case {
        int year;
        int grade;
        const char16_t* schoolYear;
        const char16_t* title;
    };
    // The era year comes from the plan's year: 2026 is 令和8. The lower grades read the year in
    // hiragana, and 2019 reads がんねん.
    for (const Case& c : {Case{2026, 4, u"令和8年度", u"４年２組   時 間 割"},
                          {2026, 1, u"れいわ8ねんど", u"１ねん２くみ   じかんわり"},
                          {2019, 2, u"れいわがんねんど", u"２ねん２くみ   じかんわり"},
                          {2011, 6, u"平成23年度", u"６年２組   時 間 割"},
                          {2011, 1, u"へいせい23ねんど", u"１ねん２くみ   じかんわり"}}) {
        Plan s = PlanBuilder(c.year, c.grade).build();
        const RecordingPrinter p = printWeek(s);
        const RecordingPrinter::Text* title = drawnAt(p, 1000, 1000);
        ASSERT_NE(title, nullptr) << c.year << " grade " << c.grade;
        EXPECT_EQ(title->text, QString::fromUtf16(c.title));
        EXPECT_EQ(title->fontSize, 32);
        const RecordingPrinter::Text* year = p.findText(QString::fromUtf16(c.schoolYear));
        ASSERT_NE(year, nullptr) << c.year << " grade " << c.grade;
        EXPECT_EQ(year->x, 1000);
        EXPECT_EQ(year->fontSize, 18);
        // Above the title, clear of it, and on the page.
        EXPECT_LE(year->y + 18 * 20, 1000);
        EXPECT_GE(year->y, 0);
    }
    for (int year : {2005, 2010}) {
        Plan s = PlanBuilder(year, 4).build();
        const RecordingPrinter p = printWeek(s);
        EXPECT_EQ(textAt(p, 1000, 1000), QStringLiteral("４年２組   時 間 割")) << year;
        // Up to 2010 every text starts at or below the title, so no year line can sit above it.
        for (const auto& t : p.texts())
            EXPECT_GE(t.y, 1000) << "nothing above the title: " << t.text.toStdString();
    }
}

TEST(WeekPlanSheet, PrintsTheTimetableInForceOnTheDateWithItsStart)
{
    Plan s = PlanBuilder(2001, 1).build();
    timetableDay(s, 1).strSubject = kE + QStringLiteral("国") + kE + kE + kE + kE + kE;
    // With a single timetable the line at (1000, 2000) under the title stays empty.
    EXPECT_EQ(textAt(printWeek(s), 1000, 2000), QStringLiteral("<none>"))
        << "one timetable: nothing under the title";

    // The second timetable takes effect on 3 September 2001 and puts 算 in Monday period 2. The
    // other weekdays are left empty.
    addLaterTimetable(s, {2001, 9, 3},
                      {kE + kE + QStringLiteral("算") + kE + kE + kE + kE, {}, {}, {}, {}, {}});
    RecordingPrinter before;
    // Here the page and date are passed explicitly. On 2 September the first timetable is still in
    // force and is labelled 4がつ1にちから.
    subPrintWeekPlan(s, before, kWeekPlanPage, {2001, 9, 2});
    EXPECT_NE(pictureIn(before, 1, 1), nullptr);
    EXPECT_EQ(pictureIn(before, 1, 2), nullptr);
    EXPECT_EQ(textAt(before, 1000, 2000), QStringLiteral("4がつ1にちから"));

    RecordingPrinter from;
    // From 3 September the later timetable replaces the first: the Monday picture moves from
    // period 1 to period 2, and the start line names the new date.
    subPrintWeekPlan(s, from, kWeekPlanPage, {2001, 9, 3});
    EXPECT_EQ(pictureIn(from, 1, 1), nullptr);
    EXPECT_NE(pictureIn(from, 1, 2), nullptr);
    EXPECT_EQ(textAt(from, 1000, 2000), QStringLiteral("9がつ3にちから"));
}
