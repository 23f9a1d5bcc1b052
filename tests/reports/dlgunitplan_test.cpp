// The unit plan window, driven by keyboard: units typed, changed, moved and removed (with the question
// when periods name the unit), a CSV read, and the standings of the picked date in the list.
#include "ui/reports/dlgunitplan.h"

#include "document/plandocument.h"
#include "planbuilder.h"
#include "testservices.h"
#include "totals/yeartotals.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class UnitPlanWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        Plan plan = timetablePlan(2001);
        plan.objYearPlan->objFirstSeason->kokugo = 12; // 4.0 hours of 国語 for the year
        calculate(*plan.objYearPlan);
        RivoDayTime& day = addDay(plan, QDate(2001, 10, 15), u"　国国算　　　"_s);
        day.strUnit[1] = u"白いぼうし"_s;
        plan.objUnitPlan[Field::kokugo] = {{u"白いぼうし"_s, 6, 10}};
        doc.restore(std::move(plan), {});
        window = std::make_unique<dlgUnitPlan>(doc, t.services);
        t.activation.show(window.get());
        // Shortcuts reach the active window only.
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    template <typename W> W* find(const char* name)
    {
        return window->findChild<W*>(QString::fromLatin1(name));
    }
    QTableWidget* grid() { return find<QTableWidget>("grdUnits"); }
    QStringList row(int r)
    {
        QStringList cells;
        for (int c = 0; c < grid()->columnCount(); ++c)
            cells << (grid()->item(r, c) ? grid()->item(r, c)->text() : QString());
        return cells;
    }
    void type(const char* box, const QString& text)
    {
        QLineEdit* edit = find<QLineEdit>(box);
        edit->setFocus();
        edit->selectAll();
        // Typed key by key; QTest's own key clicks take ASCII only.
        for (QChar c : text) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &key);
        }
    }
    // Tabs on until the control has the focus (it must be reachable), then presses it. (The offscreen
    // platform delivers no Space or Alt mnemonic to a button; the real keys are checked under Xvfb.)
    void tabAndPress(const char* name)
    {
        for (int i = 0; i < 30 && QApplication::focusWidget() != find<QWidget>(name); ++i)
            press(window.get(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), find<QWidget>(name)) << name;
        find<QPushButton>(name)->click();
    }
    // A key goes where the keyboard focus is, as a person's would.
    void press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(w, key, mods);
    }

    TestServices t;
    PlanDocument doc;
    std::unique_ptr<dlgUnitPlan> window;
};

} // namespace

TEST_F(UnitPlanWindow, UnitsAreEditedByKeyboardAndTheirPeriodsFollow)
{
    // Opens on today (17 October 2001): 白いぼうし has 3 of 6 units done on the 15th (period 1).
    EXPECT_EQ(find<QComboBox>("cboUnitSubject")->currentText(), u"国語"_s);
    EXPECT_EQ(row(0), (QStringList{u"白いぼうし"_s, u"2.0"_s, u"10月"_s, u"1.0"_s, u"0.0"_s, u"10/15"_s,
                                   u"10/15"_s, u"実施中"_s}));
    EXPECT_TRUE(find<QLabel>("lblUnitSum")->text().contains(u"2.0 ／ 年間計画 4.0"_s));

    // A new unit: Alt+N to the name, the hours, the month, 追加 adds it after the picked one.
    press(window.get(), Qt::Key_N, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), find<QLineEdit>("txtUnitName"));
    type("txtUnitName", u"漢字の広場"_s);
    type("txtUnitHours", u"3"_s);
    find<QComboBox>("cboUnitMonth")->setFocus();
    press(find<QComboBox>("cboUnitMonth"), Qt::Key_Home); // なし
    press(find<QComboBox>("cboUnitMonth"), Qt::Key_Down); // 4月
    EXPECT_EQ(find<QLineEdit>("txtUnitName")->text(), u"漢字の広場"_s);
    EXPECT_EQ(find<QLineEdit>("txtUnitHours")->text(), u"3"_s);
    tabAndPress("cmdUnitAdd");
    ASSERT_EQ(grid()->rowCount(), 2) << t.dialogs.messages().join(u'|').toStdString();
    EXPECT_EQ(row(1).mid(0, 3), (QStringList{u"漢字の広場"_s, u"3.0"_s, u"4月"_s}));
    // 2.0 + 3.0 = 5.0 against 4.0 for the year: it cannot fit.
    EXPECT_TRUE(find<QLabel>("lblUnitSum")->text().contains(u"入りきりません"_s));
    EXPECT_EQ(row(1).last(), u"遅れ"_s); // planned for April, nothing done by October
    EXPECT_EQ(grid()->currentRow(), 1);

    // Up: the new unit goes first.
    tabAndPress("cmdUnitUp");
    EXPECT_EQ(doc.plan().objUnitPlan.at(Field::kokugo)[0].strName, u"漢字の広場"_s);

    // Renaming 白いぼうし keeps its period.
    grid()->setFocus();
    press(grid(), Qt::Key_Down);
    ASSERT_EQ(grid()->currentRow(), 1);
    type("txtUnitName", u"白いぼうし（あまんきみこ）"_s);
    tabAndPress("cmdUnitChange");
    EXPECT_EQ(recordOf(doc.plan(), QDate(2001, 10, 15))->strUnit[1], u"白いぼうし（あまんきみこ）"_s);

    // A name taken twice is refused with a message, and nothing changes.
    const auto revision = doc.revision();
    type("txtUnitName", u"漢字の広場"_s);
    t.dialogs.answerMessage(Dialogs::Answer::Ok);
    tabAndPress("cmdUnitChange");
    EXPECT_EQ(doc.revision(), revision);
    EXPECT_TRUE(t.dialogs.messages().last().contains(u"もうあります"_s));

    // Removing it asks, since a period names it; いいえ keeps it, はい frees the period.
    t.dialogs.answerMessage(Dialogs::Answer::No);
    tabAndPress("cmdUnitRemove");
    EXPECT_EQ(grid()->rowCount(), 2);
    t.dialogs.answerMessage(Dialogs::Answer::Yes);
    tabAndPress("cmdUnitRemove");
    EXPECT_EQ(grid()->rowCount(), 1);
    EXPECT_TRUE(t.dialogs.messages().last().contains(u"1 時限"_s));
    const RivoDayTime* day = recordOf(doc.plan(), QDate(2001, 10, 15));
    EXPECT_TRUE(day->strUnit[1].isEmpty());
    EXPECT_EQ(day->strContent[1], u"白いぼうし（あまんきみこ）"_s);
}

TEST_F(UnitPlanWindow, ACsvIsReadOrRefusedWhole)
{
    QTemporaryDir dir;
    const QString bad = dir.filePath(u"bad.csv"_s);
    const QString good = dir.filePath(u"good.csv"_s);
    for (const auto& [path, text] :
         {std::pair{bad, u"教科,単元,時数\n算数,わり算,8\n算数,九九,x\n"_s},
          std::pair{good, u"教科,単元,時数,月\n算,わり算,8,5\n算,九九,10,6\n"_s}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    t.dialogs.answerOpenFile(bad);
    t.dialogs.answerMessage(Dialogs::Answer::Ok);
    QTest::mouseClick(find<QPushButton>("cmdUnitImport"), Qt::LeftButton);
    EXPECT_TRUE(t.dialogs.messages().last().contains(u"3行目"_s));
    EXPECT_FALSE(doc.plan().objUnitPlan.contains(Field::sannsuu));

    t.dialogs.answerOpenFile(good);
    t.dialogs.answerMessage(Dialogs::Answer::Ok);
    QTest::mouseClick(find<QPushButton>("cmdUnitImport"), Qt::LeftButton);
    ASSERT_TRUE(doc.plan().objUnitPlan.contains(Field::sannsuu));
    EXPECT_EQ(doc.plan().objUnitPlan.at(Field::sannsuu).size(), 2u);
    EXPECT_EQ(doc.plan().objUnitPlan.at(Field::kokugo).size(), 1u); // not in the file: kept
    EXPECT_EQ(find<QComboBox>("cboUnitSubject")->currentText(), u"算数"_s);
    EXPECT_EQ(row(1).mid(0, 3), (QStringList{u"九九"_s, u"10.0"_s, u"6月"_s}));

    // Another date: on 1 October nothing of 白いぼうし is done yet, its period lies ahead.
    find<QComboBox>("cboUnitSubject")->setCurrentIndex(0);
    find<QComboBox>("cboUnitSubject")->activated(0);
    find<QDateEdit>("dtpUnitDate")->setDate(QDate(2001, 10, 1));
    EXPECT_EQ(row(0).mid(3), (QStringList{u"0.0"_s, u"1.0"_s, u"－"_s, u"－"_s, u"未着手"_s}));
}
