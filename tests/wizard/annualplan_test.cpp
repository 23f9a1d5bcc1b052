// The annual plan page: boxes checked and stored as the focus moves, the keys that move it, the
// sums, the coloured differences and the projected hours beside them.
#include "wizardfixture.h"

#include "platform/grid.h"
#include "totals/projection.h"
#include "ui/wizard/yearplanboxes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

using Step = Wizard::Step;

// Fixture for the annual plan page: base(r) is the base box of row r (17 rows), plan(i) is the
// plan box of row i/3 in term index i%3 (51 boxes), and term(t) is the stored plan of term index
// t.
class AnnualPlanTest : public WizardTest {
protected:
    void open()
    {
        // The page is shown and made the active window first, so the focus moves and key clicks
        // below reach its boxes.
        wizard->show(Step::AnnualPlan);
        QWidget* page = wizard->page(Step::AnnualPlan);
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
    QString sum(const char* name) { return control<QLabel>(Step::AnnualPlan, QLatin1String(name))->text(); }
    Grid* yearSum() { return control<Grid>(Step::AnnualPlan, QStringLiteral("gridWiz4YearSum")); }
    const RivoSeasonTotal& term(int t) const
    {
        return *document.plan().objYearPlan->terms()[static_cast<std::size_t>(t)];
    }

    // Puts a text into a box and moves on to another box, which stores the page.
    void put(QLineEdit* box, const QString& text, QLineEdit* next)
    {
        // Moving the focus to next is what stores the page; setText alone stores nothing.
        box->setFocus();
        box->setText(text);
        next->setFocus();
    }
    QWidget* focused() { return QApplication::focusWidget(); }
};

TEST_F(AnnualPlanTest, SumsShowStarsUntilTheFirstLoadingThenANewPlanShowsZeros)
{
    // The page is built but not yet loaded: the sums show *** and base(0) shows a bare 0; after
    // the first loading every box reads 0.0.
    wizard->page(Step::AnnualPlan);
    EXPECT_EQ(sum("lblWiz4BaseSum"), QStringLiteral("***"));
    EXPECT_EQ(sum("lblWiz4Sum_2"), QStringLiteral("***"));
    EXPECT_EQ(base(0)->text(), QStringLiteral("0"));
    open();
    for (int r = 0; r < 17; ++r)
        EXPECT_EQ(base(r)->text(), QStringLiteral("0.0"));
    for (int i = 0; i < 51; ++i)
        EXPECT_EQ(plan(i)->text(), QStringLiteral("0.0"));
    for (const char* name : {"lblWiz4BaseSum", "lblWiz4Sum_0", "lblWiz4Sum_1", "lblWiz4Sum_2"})
        EXPECT_EQ(sum(name), QStringLiteral("0.0")) << name;
    for (int row = 1; row <= 18; ++row) {
        EXPECT_EQ(yearSum()->textMatrix(row, 0), QStringLiteral("0.0"));
        EXPECT_EQ(yearSum()->textMatrix(row, 1), QStringLiteral("0.0"));
        // A zero difference is drawn black; the tests below expect blue for a positive difference
        // and red for a negative one.
        EXPECT_EQ(yearSum()->cellForeColor(row, 1), QColor(Qt::black));
    }
    EXPECT_EQ(yearSum()->textMatrix(0, 1), QStringLiteral("増減"));
    EXPECT_EQ(document.plan().objYearBase->kokugo, 0) << "the base hours are not prefilled";
}

TEST_F(AnnualPlanTest, BoxesAreCheckedAndStoredWhenTheFocusMoves)
{
    // Hour texts: each whole number counts three units and the digit after the point adds 0 to 2
    // units, so 32.1 is 32×3+1 = 97 and -1.1 is -(3+1) = -4; full-width digits, point and minus
    // read like ASCII, and an empty box is 0.
    const struct {
        const char* typed;
        const char* shown;
        int units;
    } cases[] = {
        {"32.1", "32.1", 97}, {"32", "32", 96},         {"0.2", "0.2", 2},
        {"-1.1", "-1.1", -4}, {" 7", " 7", 21},         {"１２", "12", 36},
        {"２．１", "2.1", 7}, {"－１．１", "-1.1", -4}, {"", "0", 0},
    };
    open();
    for (const auto& c : cases) {
        // An accepted text stays as typed, leading space included; full-width text is shown
        // converted.
        put(base(0), QString::fromUtf8(c.typed), base(1));
        EXPECT_EQ(base(0)->text(), QString::fromUtf8(c.shown)) << '"' << c.typed << '"';
        EXPECT_EQ(document.plan().objYearBase->kokugo, c.units) << '"' << c.typed << '"';

        // plan(4) is row 1 in term index 1; the year total equals it because the other terms hold
        // 0.
        put(plan(4), QString::fromUtf8(c.typed), plan(5)); // row 1 (社会), term 2
        EXPECT_EQ(plan(4)->text(), QString::fromUtf8(c.shown)) << '"' << c.typed << '"';
        EXPECT_EQ(term(1).syakai, c.units) << '"' << c.typed << '"';
        EXPECT_EQ(document.plan().objYearPlan->syakai, c.units);
    }
    EXPECT_TRUE(dialogs.calls().isEmpty()) << "every one of them is an hour text";
}

// Text that is no hour text is refused with a message naming the box, and the box keeps the value
// it had: never a silent 0.
TEST_F(AnnualPlanTest, TextThatIsNoHourTextIsRefusedAndTheBoxKeepsItsValue)
{
    open();
    put(base(0), QStringLiteral("12"), base(1));
    put(plan(4), QStringLiteral("3.1"), plan(5));
    // 12 is 36 units, and 3.1 in 社会's second term is 10.
    ASSERT_EQ(document.plan().objYearBase->kokugo, 36);
    // Refused: a digit above 2 after the point, two digits after it, a point with nothing before
    // or after it, letters, two points, a full-width 1.5 and kanji numerals.
    const char* refused[] = {"1.5", "32.5", "3.12", "32.", ".1", "1.a", "-.1", "1.0.1", "１．５", "十二"};
    for (const char* typed : refused) {
        // The answer is queued before the move that raises the refusal message.
        dialogs.answerMessage(Dialogs::Answer::Ok);
        put(base(0), QString::fromUtf8(typed), base(1));
        // After a refusal the box shows the stored value with one decimal, 12.0, not the 12 that
        // was typed.
        EXPECT_EQ(base(0)->text(), QStringLiteral("12.0")) << typed;
        EXPECT_EQ(document.plan().objYearBase->kokugo, 36) << typed;
        ASSERT_FALSE(dialogs.calls().isEmpty());
        const ScriptedDialogs::Call& message = dialogs.calls().last();
        EXPECT_EQ(message.title, QStringLiteral("ミルテ"));
        EXPECT_TRUE(message.text.startsWith(
            QStringLiteral("「国語 基本時数」の「%1」は時数として読めません。この欄は 12.0 のままです。")
                .arg(QString::fromUtf8(typed))))
            << message.text.toStdString();

        dialogs.answerMessage(Dialogs::Answer::Ok);
        put(plan(4), QString::fromUtf8(typed), plan(5));
        EXPECT_EQ(plan(4)->text(), QStringLiteral("3.1")) << typed;
        EXPECT_EQ(term(1).syakai, 10) << typed;
        // The message names the box by subject, term and column.
        EXPECT_TRUE(dialogs.calls().last().text.startsWith(QStringLiteral("「社会 2学期 計画」")));
    }
}

// A keyboard left in full-width mode types full-width digits and point: they are digits, and the
// box shows them as such.
TEST_F(AnnualPlanTest, FullWidthKeysTypeDigits)
{
    open();
    base(5)->setFocus();
    base(5)->selectAll();
    for (const QString& key :
         {QStringLiteral("１"), QStringLiteral("２"), QStringLiteral("．"), QStringLiteral("１")}) {
        // Each event carries the full-width character as its text, and its key code is that
        // character's own value.
        QKeyEvent press(QEvent::KeyPress, key.at(0).unicode(), Qt::NoModifier, key);
        QApplication::sendEvent(base(5), &press);
    }
    EXPECT_EQ(base(5)->text(), QStringLiteral("12.1"));
    // Moving down stores the box: 12.1 is 12×3+1 = 37 units of onngaku.
    QTest::keyClick(base(5), Qt::Key_Down);
    EXPECT_EQ(document.plan().objYearBase->onngaku, 37);
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(AnnualPlanTest, TypedMinusValueIsStoredAndItsDifferenceIsRed)
{
    open();
    plan(6)->setFocus(); // row 2 (算数), term 1
    QTest::keyClicks(plan(6), QStringLiteral("-1.1"));
    EXPECT_EQ(plan(6)->text(), QStringLiteral("-1.1"));
    // Return stores the box and moves on to the next one, plan(7).
    QTest::keyClick(plan(6), Qt::Key_Return);
    EXPECT_EQ(focused(), plan(7));
    EXPECT_EQ(term(0).sannsuu, -4);
    // Sum grid row r+1 belongs to box row r, so 算数 is row 3; column 0 is the year and column 1 its
    // difference from the base, here -1.1 against 0; row 18 is the total.
    EXPECT_EQ(yearSum()->textMatrix(3, 0), QStringLiteral("-1.1"));
    EXPECT_EQ(yearSum()->textMatrix(3, 1), QStringLiteral("-1.1"));
    EXPECT_EQ(yearSum()->cellForeColor(3, 1), QColor(Qt::red));
    EXPECT_EQ(yearSum()->cellForeColor(18, 1), QColor(Qt::red));
    EXPECT_EQ(sum("lblWiz4Sum_0"), QStringLiteral("-1.1"));
}

TEST_F(AnnualPlanTest, DifferencesAgainstTheBaseAreColoured)
{
    open();
    // 105 base hours are 315 units; three terms of 35.0 match that, so the difference is zero. The
    // loop moves plan(0) to plan(1) to plan(2) and back.
    put(base(0), QStringLiteral("105"), plan(0));
    for (int t = 0; t < 3; ++t)
        put(plan(t), QStringLiteral("35.0"), plan((t + 1) % 3));
    EXPECT_EQ(yearSum()->textMatrix(1, 0), QStringLiteral("105.0"));
    EXPECT_EQ(yearSum()->textMatrix(1, 1), QStringLiteral("0.0"));
    EXPECT_EQ(yearSum()->cellForeColor(1, 1), QColor(Qt::black));
    EXPECT_EQ(sum("lblWiz4BaseSum"), QStringLiteral("105.0"));

    // 36 in term index 0 makes 108+105+105 = 318 units, or 106.0 hours: one hour over the base,
    // shown blue.
    put(plan(0), QStringLiteral("36"), plan(1));
    EXPECT_EQ(yearSum()->textMatrix(1, 0), QStringLiteral("106.0"));
    EXPECT_EQ(yearSum()->textMatrix(1, 1), QStringLiteral("1.0"));
    EXPECT_EQ(yearSum()->cellForeColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(yearSum()->textMatrix(18, 0), QStringLiteral("106.0"));
    EXPECT_EQ(yearSum()->cellForeColor(18, 1), QColor(Qt::blue));
    EXPECT_EQ(document.plan().objYearPlan->kokugo, 318);
    EXPECT_EQ(document.plan().objYearPlan->KyoukaSyoukei, 318);
    EXPECT_EQ(document.plan().objYearPlan->SouJisuu, 318);
    EXPECT_EQ(term(0).SouJisuu, 108);
    EXPECT_EQ(sum("lblWiz4Sum_0"), QStringLiteral("36.0"));
    EXPECT_EQ(sum("lblWiz4Sum_1"), QStringLiteral("35.0"));
}

TEST_F(AnnualPlanTest, ArrowKeysAndEnterMoveTheFocusAndWrap)
{
    open();
    // Plans wrap within a term: Up from row 0 goes to row 16 (49), Left from the first box goes to
    // the last (50), and Right or Enter from the last goes to the first; Down from 25 lands on 28,
    // the next row. In the single base column Left and Right step like Up and Down and wrap at
    // both ends.
    const struct {
        QLineEdit* from;
        Qt::Key key;
        QLineEdit* to;
    } moves[] = {
        {plan(1), Qt::Key_Up, plan(49)},    {plan(49), Qt::Key_Down, plan(1)},
        {plan(0), Qt::Key_Left, plan(50)},  {plan(50), Qt::Key_Right, plan(0)},
        {plan(50), Qt::Key_Enter, plan(0)}, {plan(25), Qt::Key_Down, plan(28)},
        {base(16), Qt::Key_Right, base(0)}, {base(16), Qt::Key_Return, base(0)},
        {base(0), Qt::Key_Up, base(16)},    {base(5), Qt::Key_Left, base(4)},
        {base(5), Qt::Key_Down, base(6)},
    };
    for (const auto& m : moves) {
        m.from->setFocus();
        QTest::keyClick(m.from, m.key);
        EXPECT_EQ(focused(), m.to) << m.from->objectName().toStdString() << " key " << m.key;
    }
}

TEST_F(AnnualPlanTest, EveryFocusMoveSelectsTheWholeTextAndStores)
{
    open();
    put(base(3), QStringLiteral("12"), base(4));
    // setText puts 7.2 in base(4) without storing it; the Up key moves to base(3) and stores 7×3+2
    // = 23.
    base(4)->setText(QStringLiteral("7.2"));
    QTest::keyClick(base(4), Qt::Key_Up);
    EXPECT_EQ(document.plan().objYearBase->seikatsu, 23) << "the move stored the box it left";
    // The box reached by the key has its whole text selected.
    EXPECT_EQ(base(3)->selectedText(), QStringLiteral("12"));
    QTest::mouseClick(plan(10), Qt::LeftButton);
    // Pending events are run so the click's focus and selection are in place before the checks.
    QApplication::processEvents();
    EXPECT_EQ(focused(), plan(10));
    EXPECT_EQ(plan(10)->selectedText(), plan(10)->text()) << "a click selects the whole value too";
}

TEST_F(AnnualPlanTest, KeysOutsideDigitsAndTheDotResetTheBox)
{
    open();
    const struct {
        Qt::Key key;
        const char* after;
        bool refused;
    } keys[] = {{Qt::Key_Backspace, "", false},
                {Qt::Key_Delete, "", false},
                {Qt::Key_A, "a", true},
                {Qt::Key_Minus, "-", true}};
    for (const auto& k : keys) {
        base(2)->setFocus();
        base(2)->setText(QStringLiteral("12"));
        base(2)->end(false);
        QTest::keyClick(base(2), k.key);
        EXPECT_EQ(base(2)->text(), QLatin1String(k.after)) << "key " << k.key;
        // Only a and - raise a message on leaving, so only those cases queue an answer.
        if (k.refused)
            dialogs.answerMessage(Dialogs::Answer::Ok);
        base(3)->setFocus();
        // An emptied box is 0; "a" and "-" are no hour text and keep the stored 0.
        EXPECT_EQ(base(2)->text(), k.refused ? QStringLiteral("0.0") : QStringLiteral("0"))
            << "key " << k.key;
        EXPECT_EQ(document.plan().objYearBase->sannsuu, 0);
    }
    // After the last case the box holds 0.0; typed at its end, 5.1 is appended as it is, and Shift
    // adds nothing.
    base(2)->setFocus();
    base(2)->end(false);
    QTest::keyClicks(base(2), QStringLiteral("5.1"));
    QTest::keyClick(base(2), Qt::Key_Shift);
    EXPECT_EQ(base(2)->text(), QStringLiteral("0.05.1")) << "digits, the dot and a lone Shift type as usual";
}

TEST_F(AnnualPlanTest, AValueStillBeingTypedIsNotStoredByTheButtons)
{
    open();
    // 100 is stored as 300 units.
    put(base(0), QStringLiteral("100"), base(1));
    base(0)->setFocus();
    // Focusing selects the whole text, so 12 replaces 100, but it is not stored when cmdWiz4End is
    // clicked.
    QTest::keyClicks(base(0), QStringLiteral("12"));
    click(button(Step::AnnualPlan, QStringLiteral("cmdWiz4End")));
    EXPECT_EQ(document.plan().objYearBase->kokugo, 300);
    EXPECT_FALSE(wizard->page(Step::AnnualPlan)->isVisible());
    EXPECT_EQ(mainActivations, 1);

    open();
    EXPECT_EQ(base(0)->text(), QStringLiteral("100.0")) << "the next loading shows the stored value";
    // plan(9) is rika in term index 0; the typed 8 is dropped when cmdWiz4Before leads back to the
    // timetable page.
    plan(9)->setFocus();
    QTest::keyClicks(plan(9), QStringLiteral("8"));
    click(button(Step::AnnualPlan, QStringLiteral("cmdWiz4Before")));
    EXPECT_EQ(term(0).rika, 0);
    EXPECT_TRUE(wizard->page(Step::Timetable)->isVisible());
}

TEST_F(AnnualPlanTest, AValueThatWouldOverflowASumIsRefusedWithAMessage)
{
    open();
    // 10922.1 is 10922×3+1 = 32767, the top of the range, so base(0) alone fills the base total
    // SouJisuu.
    put(base(0), QStringLiteral("10922.1"), base(1)); // 32767 units
    dialogs.answerMessage(Dialogs::Answer::Ok);
    // 1 hour (3 units) more would take SouJisuu to 32770, so base(1) is refused and keeps its 0.0.
    put(base(1), QStringLiteral("1"), base(2));
    EXPECT_EQ(base(0)->text(), QStringLiteral("10922.1"));
    EXPECT_EQ(base(1)->text(), QStringLiteral("0.0")) << "the value it had";
    EXPECT_EQ(document.plan().objYearBase->SouJisuu, 32767);
    EXPECT_EQ(
        dialogs.messages().last(),
        QStringLiteral("「社会 基本時数」の「1」は、合計が範囲（-32768～32767）を超えるので入れられません。"
                       "この欄は 0.0 のままです。"));

    // Plans of the year in every term: the year's sum is the first to leave the range.
    put(plan(0), QStringLiteral("10922.1"), plan(1));
    dialogs.answerMessage(Dialogs::Answer::Ok);
    // 0.1 in term index 1 would make the year's kokugo 32768, so it is refused even though each
    // term alone stays within range.
    put(plan(1), QStringLiteral("0.1"), plan(2));
    EXPECT_EQ(plan(1)->text(), QStringLiteral("0.0"));
    EXPECT_EQ(document.plan().objYearPlan->kokugo, 32767);
    // Base and plan are both 32767, so the difference stays 0.0.
    EXPECT_EQ(yearSum()->textMatrix(1, 1), QStringLiteral("0.0"));
    // Two messages in all, one for each refusal.
    EXPECT_EQ(dialogs.calls().size(), 2);
}

TEST_F(AnnualPlanTest, TheLeftGridShowsTheProjectionOfTheWeeklyTimetable)
{
    setUpYear(2004, 0);
    editPlan([&](Plan& p) {
        // Lengths for six weekdays, Monday first, and one subject string per day; the grid must
        // show whatever projectPlan gives for the same plan.
        p.strTimeCredit = {QStringLiteral("1333320"), QStringLiteral("1333330"), QStringLiteral("1333330"),
                           QStringLiteral("0333330"), QStringLiteral("1333331"), QStringLiteral("0330000")};
    });
    const std::array<QString, 6> week = {QStringLiteral("　国算理社体　"), QStringLiteral("　国国算音図学"),
                                         QStringLiteral("　道算国理総　"), QStringLiteral("　国社算体ク　"),
                                         QStringLiteral("　国算社総家体"), QStringLiteral("　国算　　　　")};
    editPlan([&](Plan& p) { setTimetable(p, week); });
    open();
    const ProjectionTable expected = projectPlan(document.plan());
    auto* grid = control<Grid>(Step::AnnualPlan, QStringLiteral("gridWiz4YearPlan"));
    // 19 rows are a header, 17 subjects and 計; the 5 columns are the subject name and four value
    // columns.
    ASSERT_EQ(grid->rows(), 19);
    ASSERT_EQ(grid->cols(), 5);
    EXPECT_EQ(grid->textMatrix(1, 0), QStringLiteral("国語"));
    EXPECT_EQ(grid->textMatrix(13, 0), QStringLiteral("ｸﾗﾌﾞ"));
    EXPECT_EQ(grid->textMatrix(18, 0), QStringLiteral("計"));
    EXPECT_TRUE(grid->isCellCentered(0, 3));
    EXPECT_TRUE(grid->isCellCentered(5, 0));
    for (int r = 0; r < 18; ++r)
        for (int t = 0; t < 4; ++t)
            EXPECT_EQ(grid->textMatrix(r + 1, t + 1),
                      UnitsToText(expected[static_cast<std::size_t>(r)][static_cast<std::size_t>(t)]))
                << "row " << r + 1 << " column " << t + 1;
    // Makes sure the comparison is not between an all-zero grid and an all-zero projection.
    EXPECT_GT(expected[0][3], 0);
    // Every value column is as wide as the name column.
    for (int c = 1; c < 5; ++c)
        EXPECT_EQ(grid->colWidthTwips(c), grid->colWidthTwips(0));
}

TEST_F(AnnualPlanTest, LoadingShowsTheStoredPlanOfEachTerm)
{
    editPlan([&](Plan& p) {
        // Stored units become text: 105 is 35.0, 33 is 11.0, 40 is 13.1, and 7 in row 16, term
        // index 2, is 2.1.
        p.objYearBase->doutoku = 105;
        const auto terms = p.objYearPlan->terms();
        terms[0]->doutoku = 33;
        terms[1]->doutoku = 40;
        terms[2]->yobi = 7;
    });
    open();
    EXPECT_EQ(base(10)->text(), QStringLiteral("35.0"));
    EXPECT_EQ(plan(30)->text(), QStringLiteral("11.0"));
    EXPECT_EQ(plan(31)->text(), QStringLiteral("13.1"));
    EXPECT_EQ(plan(50)->text(), QStringLiteral("2.1"));
    // The year's doutoku of 33+40 = 73 shows that loading stored the page; 73-105 = -32 units is
    // shown as -10.2.
    EXPECT_EQ(document.plan().objYearPlan->doutoku, 73) << "loading stores the page once";
    EXPECT_EQ(yearSum()->textMatrix(11, 1), QStringLiteral("-10.2"));
    EXPECT_EQ(yearSum()->textMatrix(17, 0), QStringLiteral("2.1"));
}

// Arriving from the timetable page by keyboard, the page is walked to 完了 with Tab, Enter and
// typing alone; its read-only grids never keep the focus.
TEST_F(AnnualPlanTest, KeyboardAloneWalksFromArrivalToFinish)
{
    wizard->show(Step::Timetable);
    QWidget* timetable = wizard->page(Step::Timetable);
    QApplication::setActiveWindow(timetable);
    ASSERT_TRUE(QTest::qWaitForWindowActive(timetable));
    // Return on the timetable page's focused button opens this page.
    QTest::keyClick(focused(), Qt::Key_Return); // 次へ has the focus
    QWidget* page = wizard->page(Step::AnnualPlan);
    ASSERT_TRUE(page->isVisible());
    QApplication::setActiveWindow(page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(page));
    ASSERT_EQ(focused(), base(0)) << "the first focus is the first base box";

    const auto key = [this](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(focused(), k, m);
    };
    // The typed 105 is stored as Tab moves through the 16 remaining base boxes.
    QTest::keyClicks(focused(), QStringLiteral("105"));
    for (int r = 1; r < 17; ++r)
        key(Qt::Key_Tab);
    ASSERT_EQ(focused(), base(16));
    key(Qt::Key_Tab);
    ASSERT_EQ(focused(), plan(0)) << "the base column is followed by the plans";
    // Each Return stores the typed 35 and moves one box on, ending at plan(3) in row 1.
    for (int t = 0; t < 3; ++t) {
        QTest::keyClicks(focused(), QStringLiteral("35"));
        key(Qt::Key_Return);
    }
    ASSERT_EQ(focused(), plan(3));

    // From the last plan box on to 完了; a grid on the way is left by the next Tab.
    plan(50)->setFocus(Qt::TabFocusReason);
    QWidget* end = button(Step::AnnualPlan, QStringLiteral("cmdWiz4End"));
    QWidget* previous = focused();
    // At most six Tabs may reach cmdWiz4End, and each one must move the focus, so a grid that
    // keeps it fails here.
    for (int n = 0; n < 6 && focused() != end; ++n) {
        key(Qt::Key_Tab);
        ASSERT_NE(focused(), previous) << "Tab stayed in " << previous->objectName().toStdString();
        previous = focused();
    }
    ASSERT_EQ(focused(), end);
    key(Qt::Key_Return);
    EXPECT_FALSE(page->isVisible());
    // 105 hours are 315 units in the base; each term got 35 hours, which is 105 units.
    EXPECT_EQ(document.plan().objYearBase->kokugo, 315);
    EXPECT_EQ(term(0).kokugo, 105);
    EXPECT_EQ(term(1).kokugo, 105);
    EXPECT_EQ(term(2).kokugo, 105);
}

TEST_F(AnnualPlanTest, TheGridsAreLeftByTabShiftTabAndCtrlTab)
{
    open();
    for (const char* name : {"gridWiz4YearPlan", "gridWiz4YearSum"}) {
        for (const Qt::KeyboardModifiers m :
             {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
              Qt::KeyboardModifiers(Qt::ControlModifier)}) {
            auto* grid = control<Grid>(Step::AnnualPlan, QLatin1String(name));
            grid->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(focused(), grid);
            // Shift is sent as Backtab, and Ctrl+Tab as Tab with the Control modifier.
            QTest::keyClick(grid, m.testFlag(Qt::ShiftModifier) ? Qt::Key_Backtab : Qt::Key_Tab, m);
            EXPECT_NE(focused(), grid) << name << " modifiers " << m.toInt();
        }
    }
}

// However the box got the focus, typing replaces its text: a click into a box that already has
// the focus must not put the caret before "0.0".
TEST_F(AnnualPlanTest, TypingAfterAClickIntoTheFocusedBoxReplacesItsText)
{
    open();
    plan(6)->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(plan(6)->text(), QStringLiteral("0.0"));
    // The click at x = 3 falls left of the text, where a line edit would otherwise put the caret
    // before 0.0.
    QTest::mouseClick(plan(6), Qt::LeftButton, {}, QPoint(3, plan(6)->height() / 2));
    QTest::keyClicks(plan(6), QStringLiteral("12"));
    EXPECT_EQ(plan(6)->text(), QStringLiteral("12"));
    QTest::keyClick(plan(6), Qt::Key_Return);
    // 12 hours are 36 units of sannsuu in term index 0.
    EXPECT_EQ(term(0).sannsuu, 36);
    EXPECT_EQ(sum("lblWiz4Sum_0"), QStringLiteral("12.0"));

    // A second click, after something was typed, starts afresh too.
    base(1)->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(base(1), QStringLiteral("7"));
    // A second click after 7 was typed: the 70 that follows replaces the 7 instead of joining it.
    QTest::mouseClick(base(1), Qt::LeftButton, {}, QPoint(3, base(1)->height() / 2));
    QTest::keyClicks(base(1), QStringLiteral("70"));
    EXPECT_EQ(base(1)->text(), QStringLiteral("70"));
}

TEST_F(AnnualPlanTest, TheTermPlansFillFromTheProjectionOrFromTheBaseHoursSplitByTheTerms)
{
    setUpYear(2004, 0);
    editPlan([&](Plan& p) {
        p.strTimeCredit = {QStringLiteral("0333330"), QStringLiteral("0333330"), QStringLiteral("0333330"),
                           QStringLiteral("0333330"), QStringLiteral("0333330"), QStringLiteral("0000000")};
        setTimetable(p, {QStringLiteral("　国算理社体　"), QStringLiteral("　国国算音図　"),
                         QStringLiteral("　道算国理総　"), QStringLiteral("　国社算体ク　"),
                         QStringLiteral("　国算社総家　"), QStringLiteral("　　　　　　　")});
        p.objYearBase->kokugo = 735;  // 245 hours
        p.objYearBase->sannsuu = 525; // 175 hours
    });
    open();
    auto* grid = control<Grid>(Step::AnnualPlan, QStringLiteral("gridWiz4YearPlan"));

    // Empty term plans fill without a question, each box as the projection beside it shows.
    click(button(Step::AnnualPlan, QStringLiteral("cmdWiz4FromTimetable")));
    EXPECT_TRUE(dialogs.calls().isEmpty());
    // Box 3r+t sits beside grid cell (r+1, t+1), and each filled box must show the same text.
    for (int r = 0; r < 17; ++r)
        for (int t = 0; t < 3; ++t)
            EXPECT_EQ(plan(3 * r + t)->text(), grid->textMatrix(r + 1, t + 1))
                << "row " << r << " term " << t;
    EXPECT_GT(term(0).kokugo, 0);
    EXPECT_EQ(UnitsToText(term(1).kokugo), grid->textMatrix(1, 2)) << "stored as shown";

    // Now they hold values: いいえ keeps them.
    const Units kokugo = term(0).kokugo;
    // The plans now hold values, so splitting asks first; いいえ is queued and nothing changes.
    dialogs.answerMessage(Dialogs::Answer::No);
    click(button(Step::AnnualPlan, QStringLiteral("cmdWiz4SplitBase")));
    EXPECT_EQ(term(0).kokugo, kokugo);

    // はい: each subject's base hours over the terms, every unit placed, whole units only.
    dialogs.answerMessage(Dialogs::Answer::Yes);
    click(button(Step::AnnualPlan, QStringLiteral("cmdWiz4SplitBase")));
    // Every base unit is placed: kokugo's terms sum back to 735 and sannsuu's to 525, while rika,
    // with no base, stays 0.
    EXPECT_EQ(term(0).kokugo + term(1).kokugo + term(2).kokugo, 735);
    EXPECT_EQ(term(0).sannsuu + term(1).sannsuu + term(2).sannsuu, 525);
    EXPECT_EQ(term(0).rika + term(1).rika + term(2).rika, 0);
    EXPECT_EQ(document.plan().objYearPlan->kokugo, 735) << "the year is the sum of its terms";
    EXPECT_EQ(plan(0)->text(), UnitsToText(term(0).kokugo));
    // One question each for いいえ and はい; filling the empty plans asked none.
    EXPECT_EQ(dialogs.calls().size(), 2);
}
