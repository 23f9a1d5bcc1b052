// The annual plan and weekly timetable pages of a plan with the later subjects: their rows and
// palette, the standard hours beside the base hours, and the button that fills them.
#include "wizardfixture.h"

#include "platform/grid.h"
#include "ui/wizard/timetablerules.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

using Step = Wizard::Step;

namespace {
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
} // namespace

class LaterSubjectsPages : public WizardTest {
protected:
    void open(Step step)
    {
        wizard->show(step);
        QWidget* page = wizard->page(step);
        QApplication::setActiveWindow(page);
        ASSERT_TRUE(QTest::qWaitForWindowActive(page));
    }
    QLineEdit* base(int r)
    {
        return control<QLineEdit>(Step::AnnualPlan, QStringLiteral("txtWiz4YearBase_%1").arg(r));
    }
    QLineEdit* plan(int i)
    {
        return control<QLineEdit>(Step::AnnualPlan, QStringLiteral("txtWiz4YearPlan_%1").arg(i));
    }
    Grid* grid(const char* name) { return control<Grid>(Step::AnnualPlan, QLatin1String(name)); }
};

TEST_F(LaterSubjectsPages, AnnualPlanOf2024ShowsTheStandardAndFillsTheBaseOnRequest)
{
    setUpYear(2024);
    state.intGrade = 5;
    open(Step::AnnualPlan);

    // Nineteen rows: 外国語 after 体育, 外国語活動 after 道徳.
    Grid* projection = grid("gridWiz4YearPlan");
    ASSERT_EQ(projection->rows(), 21);
    EXPECT_EQ(projection->textMatrix(10, 0), QStringLiteral("外国語"));
    EXPECT_EQ(projection->textMatrix(13, 0), QStringLiteral("外国語活動"));
    EXPECT_EQ(projection->textMatrix(20, 0), QStringLiteral("計"));
    EXPECT_TRUE(base(18)->isVisible());
    EXPECT_EQ(base(9)->accessibleName(), QStringLiteral("外国語 基本時数"));

    // The standard beside the base hours; nothing is filled on its own.
    Grid* standard = grid("gridWiz4Standard");
    EXPECT_EQ(standard->textMatrix(1, 0), QStringLiteral("175.0"));   // 国語
    EXPECT_EQ(standard->textMatrix(10, 0), QStringLiteral("70.0"));   // 外国語
    EXPECT_EQ(standard->textMatrix(13, 0), QString());                // 外国語活動: none in grade 5
    EXPECT_EQ(standard->textMatrix(20, 0), QStringLiteral("1015.0")); // total
    EXPECT_EQ(base(0)->text(), QStringLiteral("0.0"));
    EXPECT_EQ(state.objYearBase->kokugo, 0);
    Grid* check = grid("gridWiz4StandardCheck");
    EXPECT_EQ(check->textMatrix(10, 0), QStringLiteral("-70.0"));
    EXPECT_EQ(check->cellForeColor(10, 0), kRed);

    click(button(Step::AnnualPlan, QStringLiteral("cmdWiz4Standard")));
    EXPECT_EQ(base(0)->text(), QStringLiteral("175.0"));
    EXPECT_EQ(base(9)->text(), QStringLiteral("70.0"));
    EXPECT_EQ(base(4)->text(), QStringLiteral("0.0")); // 生活
    EXPECT_EQ(state.objYearBase->gaikokugo, 210);
    EXPECT_EQ(state.objYearBase->SouJisuu, 3045);

    // A plan of 25 hours of 外国語 a term: 75 against 70, an excess of 5 in blue.
    for (int t = 0; t < 3; ++t)
        plan(3 * 9 + t)->setText(QStringLiteral("25"));
    plan(0)->setFocus();
    EXPECT_EQ(state.objYearPlan->gaikokugo, 225);
    EXPECT_EQ(check->textMatrix(10, 0), QStringLiteral("5.0"));
    EXPECT_EQ(check->cellForeColor(10, 0), kBlue);
    const QString surplus = control<QLabel>(Step::AnnualPlan, QStringLiteral("lblWiz4Surplus"))->text();
    EXPECT_TRUE(surplus.contains(QStringLiteral("標準に足りない時数"))) << surplus.toStdString();
}

TEST_F(LaterSubjectsPages, AnnualPlanOf2005HasNoStandard)
{
    setUpYear(2005);
    state.intGrade = 5;
    open(Step::AnnualPlan);
    EXPECT_EQ(grid("gridWiz4YearPlan")->rows(), 19);
    EXPECT_FALSE(grid("gridWiz4Standard")->isVisible());
    EXPECT_FALSE(button(Step::AnnualPlan, QStringLiteral("cmdWiz4Standard"))->isVisible());
    EXPECT_FALSE(base(17)->isVisible());
}

TEST_F(LaterSubjectsPages, TimetablePaletteOf2024StampsTheForeignLanguage)
{
    setUpYear(2024);
    state.intGrade = 5;
    state.strTimeCredit[0] = QStringLiteral("1333330"); // Monday: period 1 lasts 45 minutes
    open(Step::Timetable);
    // Grade 5's palette "総国社算理音図家体外道学ク": 外国語 is button 9; no 生活, no 外国語活動.
    QPushButton* gaikokugo = button(Step::Timetable, QStringLiteral("cmdWiz5Subject_9"));
    EXPECT_EQ(gaikokugo->text(), QStringLiteral("外国語"));
    click(gaikokugo);
    click(button(Step::Timetable, QStringLiteral("cmdWiz5MonPlan_1")));
    EXPECT_EQ(state.objWeekTimetable->objFirstDay->strSubject.mid(1, 1), QStringLiteral("外"));
    EXPECT_EQ(state.objWeekTimetable->gaikokugo, 3);
    const QString label = control<QLabel>(Step::Timetable, QStringLiteral("lblWiz5WeekTime_9"))->text();
    EXPECT_EQ(label, QStringLiteral("外国語　1.0 時間"));
}

// 令和8年度, grade 4: the palette holds the subjects of grade 4's standard hours (別表第一: no 生活,
// 家庭 or 外国語), in palette order; a subject off the palette that the timetable already holds is
// still shown in its period and its weekly hours are still listed.
TEST_F(LaterSubjectsPages, TimetablePaletteOfAGradeHasItsStandardSubjects)
{
    setUpYear(2026);
    state.intGrade = 4;
    state.strTimeCredit[0] = QStringLiteral("1333330");
    state.objWeekTimetable->objFirstDay->strSubject = QStringLiteral("　家英　　　　"); // 家庭 from grade 5
    open(Step::Timetable);

    QStringList palette;
    for (int i = 0; i < 15; ++i) {
        QPushButton* b = button(Step::Timetable, QStringLiteral("cmdWiz5Subject_%1").arg(i));
        if (b->isVisible())
            palette << b->text();
    }
    EXPECT_EQ(palette, QStringList({"総合", "国語", "社会", "算数", "理科", "音楽", "図工", "体育", "道徳",
                                    "外国語活動", "学活", "クラブ"}));

    QPushButton* monday1 = button(Step::Timetable, QStringLiteral("cmdWiz5MonPlan_1"));
    EXPECT_EQ(monday1->text(), QStringLiteral("家庭"));
    EXPECT_FALSE(monday1->icon().isNull());
    QStringList hours;
    for (int i = 0; i < 15; ++i) {
        QLabel* l = control<QLabel>(Step::Timetable, QStringLiteral("lblWiz5WeekTime_%1").arg(i));
        if (l->isVisible())
            hours << l->text();
    }
    ASSERT_EQ(hours.size(), 13);
    EXPECT_EQ(hours[7], QStringLiteral("家庭　　1.0 時間")) << "between 図工 and 体育, as in the catalogue";
    // The five-character name keeps a space before its hours too.
    EXPECT_EQ(hours[10], QStringLiteral("外国語活動　1.0 時間"));

    // 外国語活動 beside its picture has no room in a cell: it reads 外活, whole in its tooltip and name.
    QPushButton* monday2 = button(Step::Timetable, QStringLiteral("cmdWiz5MonPlan_2"));
    EXPECT_EQ(monday2->text(), QStringLiteral("外活"));
    EXPECT_LE(monday2->sizeHint().width(), monday2->width());
    EXPECT_EQ(monday2->toolTip(), QStringLiteral("外国語活動"));
    EXPECT_TRUE(monday2->accessibleName().endsWith(QStringLiteral("外国語活動")));
    EXPECT_EQ(monday1->toolTip(), QString());
    // Picked on the palette, the same subject again takes it off.
    click(button(Step::Timetable, QStringLiteral("cmdWiz5Subject_9"))); // 外国語活動
    click(monday2);
    EXPECT_EQ(state.objWeekTimetable->objFirstDay->strSubject, QStringLiteral("　家　　　　　"));
    click(monday2);
    EXPECT_EQ(monday2->text(), QStringLiteral("外活"));

    // Stamped over, 家庭 leaves the list; its period takes a subject of the palette.
    click(button(Step::Timetable, QStringLiteral("cmdWiz5Subject_1"))); // 国語
    click(monday1);
    EXPECT_EQ(state.objWeekTimetable->objFirstDay->strSubject, QStringLiteral("　国英　　　　"));
    int shown = 0;
    for (int i = 0; i < 15; ++i)
        shown += control<QLabel>(Step::Timetable, QStringLiteral("lblWiz5WeekTime_%1").arg(i))->isVisible();
    EXPECT_EQ(shown, 12);
}

// A palette shorter than the basic thirteen closes up its two columns, the current subject's picture
// in the slot after the last subject; the thirteen keep their two columns of seven.
TEST(TimetablePaletteSlots, ColumnsWithoutHoles)
{
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(paletteSlot(i, 13), std::pair(i % 7, i / 7)) << i;
    EXPECT_EQ(paletteSlot(13, 13), std::pair(6, 1));
    // Grade 4 of 2026: twelve subjects, seven and five, the picture under the fifth.
    EXPECT_EQ(paletteSlot(5, 12), std::pair(5, 0));
    EXPECT_EQ(paletteSlot(7, 12), std::pair(0, 1));
    EXPECT_EQ(paletteSlot(12, 12), std::pair(5, 1));
    // Grades 1 and 2: nine subjects, five and four.
    EXPECT_EQ(paletteSlot(4, 9), std::pair(4, 0));
    EXPECT_EQ(paletteSlot(9, 9), std::pair(4, 1));
    // A plan without a grade yet: fifteen, the later two in a third column.
    EXPECT_EQ(paletteSlot(13, 15), std::pair(0, 2));
    EXPECT_EQ(paletteSlot(14, 15), std::pair(1, 2));
    EXPECT_EQ(paletteSlot(15, 15), std::pair(6, 1));
}
