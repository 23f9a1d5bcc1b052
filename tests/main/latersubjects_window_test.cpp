// The main window with a plan of 令和8年度: the palette a grade is offered, 外国語活動 in the narrow
// period cells, and a day that holds a subject off the palette.
#include "layoutchecks.h"
#include "mainwindowfixture.h"
#include "planfixture.h"
#include "ui/main/periodbutton.h"
#include "ui/main/subjectframe.h"

#include <QGroupBox>
#include <algorithm>

namespace {
const QDate kMonday(2026, 10, 19); // Monday to Friday are school days; the 24th is a fourth Saturday

// The 2026 palette "総国社算理生音図家体外道英学ク児行切".
enum Palette : int { kKokugo = 1, kKatei = 8, kKatsudou = 12 };
} // namespace

class LaterPlanWindow : public MainWindowTest {
protected:
    void open(int grade)
    {
        makePlan(state, 2026);
        state.intGrade = std::int16_t(grade);
        state.objWeekTimetable->objFirstDay->strSubject = QStringLiteral("　英国算　　　");
        MainWindowTest::open();
        pick(kMonday);
    }
    PeriodButton* monday(int j) const { return qobject_cast<PeriodButton*>(period(0, j)); }
    QPushButton* palette(int i) const { return child<QPushButton>(QStringLiteral("cmdSubject_%1").arg(i)); }
    // The palette's shown subjects as the teacher reads them: row by row, left before right.
    QStringList shownPalette() const
    {
        QList<QPushButton*> buttons;
        for (int i = 0; i < 18; ++i)
            if (shown(palette(i)))
                buttons << palette(i);
        std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        QStringList names;
        for (QPushButton* b : buttons)
            names << b->text();
        return names;
    }
};

TEST_F(LaterPlanWindow, TheGradeIsOfferedTheSubjectsOfItsStandardHours)
{
    // 別表第一 (2017 course), grade 4: no 生活, 家庭 or 外国語; clubs, the council, events and cut
    // lessons have no standard hours of their own and stay.
    open(4);
    EXPECT_EQ(shownPalette(),
              QStringList({"総合", "国語", "社会", "算数", "理科", "音楽", "図工", "体育", "道徳",
                           "外国語活動", "学活", "クラブ", "児童会", "行事", "打切り"}));
    const QRect frame = child<QGroupBox>(QStringLiteral("fraPalette"))->rect();
    for (int i = 0; i < 18; ++i) {
        if (shown(palette(i))) {
            EXPECT_TRUE(frame.contains(palette(i)->geometry())) << i;
        }
    }
    expectTextsFit(window.get());

    // The class page moves the class to grade 5: 家庭 and 外国語 come, 外国語活動 goes, and a subject
    // picked that grade 5 is not offered is no longer stamped.
    click(palette(kKatsudou));
    ASSERT_EQ(child<SubjectFrame>(QStringLiteral("fraSubject"))->tag(), QStringLiteral("外国語活動"));
    state.intGrade = 5;
    window->Form_Activate();
    EXPECT_EQ(shownPalette(),
              QStringList({"総合", "国語", "社会", "算数", "理科", "音楽", "図工", "家庭", "体育", "外国語",
                           "道徳", "学活", "クラブ", "児童会", "行事", "打切り"}));
    EXPECT_EQ(child<SubjectFrame>(QStringLiteral("fraSubject"))->tag(), QString());
}

TEST_F(LaterPlanWindow, ADayHoldingASubjectOffThePaletteStillShowsAndKeepsIt)
{
    makePlan(state, 2026);
    addDay(state, kMonday, QStringLiteral("　家国　　　　")); // registered while the class was in grade 5
    state.intGrade = 4;
    MainWindowTest::open();
    pick(kMonday);
    ASSERT_FALSE(shown(palette(kKatei)));
    EXPECT_EQ(period(0, 1)->text(), QStringLiteral("家庭"));
    EXPECT_FALSE(period(0, 1)->icon().isNull());

    // Cancelled, changed elsewhere and registered again, the day keeps its 家庭.
    click(command(0));
    click(palette(kKokugo));
    click(period(0, 2)); // 国語 again: taken off
    click(command(0));
    const RivoDayTime* day = recordOf(state, kMonday);
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->strSubject, QStringLiteral("　家　　　　　"));
}

TEST_F(LaterPlanWindow, ForeignLanguageActivityIsWrittenShortInItsCell)
{
    open(4);
    PeriodButton* katsudou = monday(1);
    ASSERT_NE(katsudou, nullptr);
    // The button keeps the full name, which stamping and registering read; it shows 外活, whole,
    // instead of a name cut in its middle.
    EXPECT_EQ(katsudou->text(), QStringLiteral("外国語活動"));
    EXPECT_EQ(katsudou->shownText(), QStringLiteral("外活"));
    EXPECT_EQ(katsudou->toolTip(), QStringLiteral("外国語活動"));
    EXPECT_EQ(katsudou->accessibleDescription(), QStringLiteral("外国語活動"));
    EXPECT_EQ(monday(2)->shownText(), QStringLiteral("国語"));
    EXPECT_EQ(monday(2)->toolTip(), QString());
    expectTextsFit(window.get());

    // Stamped from the palette it reads the same, and the same subject again takes it off.
    click(palette(kKatsudou));
    click(monday(3));
    EXPECT_EQ(monday(3)->shownText(), QStringLiteral("外活"));
    click(command(0));
    EXPECT_EQ(recordOf(state, kMonday)->strSubject, QStringLiteral("　英国英　　　"));
    click(command(0));
    click(monday(3));
    EXPECT_EQ(monday(3)->text(), QString());
}

// A plan of 2005 has no short forms: every period shows its subject's name as it is.
TEST_F(LaterPlanWindow, BasicPlansShowEveryNameWhole)
{
    makePlan(state, 2005);
    MainWindowTest::open();
    pick(QDate(2005, 6, 6));
    for (int i = 0; i < 16; ++i) {
        click(palette(i));
        if (monday(1)->text() != palette(i)->text())
            click(monday(1));
        EXPECT_EQ(monday(1)->shownText(), palette(i)->text()) << i;
        EXPECT_EQ(monday(1)->toolTip(), QString());
    }
}
