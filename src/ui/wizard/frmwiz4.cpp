/*
 * Builds and runs the wizard's annual plan page: base hours and three term plans per subject are
 * typed into boxes that sit beside grids showing the hours projected from the weekly timetable,
 * the year's totals with their difference, and, where the catalogue has them, the standard hours.
 * Form_Activate loads the document into the boxes. subSaveYearPlan then reads every box, has
 * checkYearPlan vet the texts against what is stored, writes the figures back with storeYearPlan
 * and redraws the sums and grids. The event filter runs that save whenever focus enters a box
 * while m_loaded is set, and keys that classifyBoxKey reads as moves jump between boxes. The fill
 * buttons write whole term columns and then go through the same save.
 */
#include "ui/wizard/frmwiz4.h"

#include "calendar/schooldaycount.h"
#include "document/plandocument.h"
#include "platform/grid.h"
#include "platform/twips.h"
#include "totals/projection.h"
#include "totals/standardcomparison.h"
#include "totals/termsplit.h"
#include "totals/yeartotals.h"
#include "ui/common/differencecolor.h"
#include "ui/common/services.h"
#include "ui/common/usercommand.h"
#include "ui/common/windowactivation.h"
#include "ui/wizard/wizard.h"
#include "ui/wizard/wizardpage.h"
#include "ui/wizard/yearplanboxes.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Every grid row, input box, heading and sum label is this tall, so the grids' rows line up with
// the boxes' rows beside them.
constexpr int kRowPixels = 22;
// Width of each column of the projection grid; prepareGrids may widen its caption column past
// this.
constexpr int kLeftColumnPixels = 58;
// Width of the input boxes, the sum labels and the year-sum and standard grids' columns; the
// comparison grid adds 14 to it.
constexpr int kBoxPixels = 62;
// Shown in a sum label until subSaveYearPlan has computed a figure for it.
const QString kNoSum = QStringLiteral("***");

// A cell the grid has not created yet is left alone.
void alignNumber(Grid* grid, int row, int col)
{
    if (QTableWidgetItem* item = grid->item(row, col))
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// A sum label says what it sums and how much, for those who do not see its column.
void showSum(QLabel* label, const QString& what, Units units)
{
    label->setText(UnitsToText(units));
    // The name is built from the text just set, so it always matches what the label shows.
    label->setAccessibleName(what + QLatin1Char(' ') + label->text());
}

// A grid that shows all its cells without scrolling, its rows as tall as the input boxes.
void fitGrid(Grid* grid, int rows, int cols, int columnPixels)
{
    grid->setRows(rows);
    grid->setCols(cols);
    grid->setFrameShape(QFrame::NoFrame);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Widths and heights go to the grid in twips, and the fixed size below uses the same pixel
    // counts, so with the scroll bars off every cell fits exactly.
    for (int c = 0; c < cols; ++c)
        grid->setColWidthTwips(c, static_cast<int>(pixelsToTwips(columnPixels)));
    for (int r = 0; r < rows; ++r)
        grid->setRowHeightTwips(r, static_cast<int>(pixelsToTwips(kRowPixels)));
    // For 16 plan rows plus heading and total, 18 rows give 18 × 22 = 396 pixels of height; five
    // 58-pixel columns give 290 of width.
    grid->setFixedSize(cols * columnPixels, rows * kRowPixels);
}
} // namespace

frmWiz4::frmWiz4(PlanDocument& document, Services& services, Wizard& wizard, QWidget* parent)
    : WizardPage(document, services, wizard, Wizard::Step::AnnualPlan, QStringLiteral("frmWiz4"), parent)
{
    fraWiz4YearPlan = new QGroupBox(QStringLiteral("年間授業計画"), this);
    fraWiz4YearPlan->setObjectName(QStringLiteral("fraWiz4YearPlan"));
    fraWiz4YearPlan->setAccessibleName(fraWiz4YearPlan->title());

    lblWiz4Comment[0] = makeLabel(fraWiz4YearPlan, QStringLiteral("lblWiz4Comment_0"),
                                  QStringLiteral("下の左側の表は週計画から積算した学期と年間の時数です。"
                                                 "中間の表に基本時数と計画時数を入力してください。"),
                                  true);
    lblWiz4Comment[1] = makeLabel(fraWiz4YearPlan, QStringLiteral("lblWiz4Comment_1"),
                                  QStringLiteral("15分を0.1、30分を0.2、45分を1で記入してください。"
                                                 "　（例） 32.1 は45分×32＋15分の意味です。"),
                                  true);

    // These are four grids: the projection from the weekly timetable, the year's plan with its
    // difference, the standard hours, and the comparison with them. prepareGrids sizes all four.
    gridWiz4YearPlan = new Grid(fraWiz4YearPlan);
    gridWiz4YearPlan->setObjectName(QStringLiteral("gridWiz4YearPlan"));
    gridWiz4YearPlan->setAccessibleName(QStringLiteral("週計画から積算した時数"));
    gridWiz4YearSum = new Grid(fraWiz4YearPlan);
    gridWiz4YearSum->setObjectName(QStringLiteral("gridWiz4YearSum"));
    gridWiz4YearSum->setAccessibleName(QStringLiteral("年間の計画時数と増減"));
    gridWiz4Standard = new Grid(fraWiz4YearPlan);
    gridWiz4Standard->setObjectName(QStringLiteral("gridWiz4Standard"));
    gridWiz4Standard->setAccessibleName(QStringLiteral("標準授業時数"));
    gridWiz4StandardCheck = new Grid(fraWiz4YearPlan);
    gridWiz4StandardCheck->setObjectName(QStringLiteral("gridWiz4StandardCheck"));
    gridWiz4StandardCheck->setAccessibleName(QStringLiteral("標準時数との比較"));
    lblWiz4Surplus = makeLabel(fraWiz4YearPlan, QStringLiteral("lblWiz4Surplus"), QString());
    cmdWiz4Standard =
        makeButton(fraWiz4YearPlan, QStringLiteral("cmdWiz4Standard"), QStringLiteral("標準時数を入れる"));
    cmdWiz4FromTimetable = makeButton(fraWiz4YearPlan, QStringLiteral("cmdWiz4FromTimetable"),
                                      QStringLiteral("時間割から計画を入れる"));
    cmdWiz4SplitBase = makeButton(fraWiz4YearPlan, QStringLiteral("cmdWiz4SplitBase"),
                                  QStringLiteral("標準時数を学期に分ける"));
    // Until the plan's catalogue is applied, the rows are the default field list, so prepareGrids
    // can size the grids now; Form_Activate sizes them again for the plan's own rows.
    m_rows.assign(kPlanRowFields.begin(), kPlanRowFields.end());
    prepareGrids();

    // Row 0 holds the headings, then one row for each possible plan row, then the sums row. There
    // is no vertical spacing, so the rows keep the grids' 22-pixel pitch.
    auto* table = new QGridLayout;
    table->setContentsMargins(0, 0, 0, 0);
    table->setHorizontalSpacing(4);
    table->setVerticalSpacing(0);
    const std::array<QString, 4> headings = {QStringLiteral("基本時数"), QStringLiteral("1学期"),
                                             QStringLiteral("2学期"), QStringLiteral("3学期")};
    for (std::size_t c = 0; c < headings.size(); ++c) {
        QLabel* heading =
            makeLabel(fraWiz4YearPlan, QStringLiteral("lblWiz4TableLabel_%1").arg(c), headings[c]);
        heading->setAlignment(Qt::AlignCenter);
        heading->setFixedHeight(kRowPixels);
        lblWiz4TableLabel[c] = heading;
        table->addWidget(heading, 0, int(c));
    }
    // Every base and plan box starts at 0 and has its events filtered by the page. Focus arriving
    // saves the page, a left-button release selects the text, and key presses go to boxKeyDown.
    const auto makeBox = [this](const QString& name, const QString& accessible) {
        auto* box = new QLineEdit(QStringLiteral("0"), fraWiz4YearPlan);
        box->setObjectName(name);
        box->setAccessibleName(accessible);
        box->setAlignment(Qt::AlignRight);
        box->setFixedSize(kBoxPixels, kRowPixels);
        // Hours are typed as plain digits; the input method would only get in the way.
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
        box->installEventFilter(this);
        // Full-width digits, point and minus (a keyboard left in full-width mode) show as ASCII.
        connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
            const QString plain = plainHourText(text);
            if (plain == text)
                return;
            const int cursor = box->cursorPosition(); // one character for one: the caret stays
            box->setText(plain);
            box->setCursorPosition(cursor);
        });
        return box;
    };
    // Boxes for the most rows a catalogue has; applyCatalogue shows those of the plan's rows.
    for (int r = 0; r < kMaxPlanRows; ++r) {
        QLineEdit* base = makeBox(QStringLiteral("txtWiz4YearBase_%1").arg(r), QString());
        txtWiz4YearBase[static_cast<std::size_t>(r)] = base;
        table->addWidget(base, r + 1, 0);
    }
    // Box i is row i / 3, term i % 3. For example, i = 7 is the third row's second term, placed at
    // table row 3 (row 0 is the headings) and column 2 (column 0 is the base column).
    for (int i = 0; i < 3 * kMaxPlanRows; ++i) {
        QLineEdit* plan = makeBox(QStringLiteral("txtWiz4YearPlan_%1").arg(i), QString());
        txtWiz4YearPlan[static_cast<std::size_t>(i)] = plan;
        table->addWidget(plan, i / 3 + 1, i % 3 + 1);
    }
    // A sum label takes a box's size plus a 4-pixel right margin, so its figure lines up under the
    // boxes' right-aligned text.
    const auto makeSum = [this](const QString& name, const QString& accessible) {
        QLabel* sum = makeLabel(fraWiz4YearPlan, name, kNoSum);
        sum->setAccessibleName(accessible);
        sum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        sum->setFixedSize(kBoxPixels, kRowPixels);
        sum->setContentsMargins(0, 0, 4, 0);
        return sum;
    };
    // The sums row sits below every box, hidden ones included, at table row kMaxPlanRows + 1.
    lblWiz4BaseSum = makeSum(QStringLiteral("lblWiz4BaseSum"), QStringLiteral("基本時数 計"));
    table->addWidget(lblWiz4BaseSum, kMaxPlanRows + 1, 0);
    for (int t = 0; t < 3; ++t) {
        lblWiz4Sum[static_cast<std::size_t>(t)] =
            makeSum(QStringLiteral("lblWiz4Sum_%1").arg(t), QStringLiteral("%1学期 計").arg(t + 1));
        table->addWidget(lblWiz4Sum[static_cast<std::size_t>(t)], kMaxPlanRows + 1, t + 1);
    }

    // From left to right: the projection, the standard, the input table, the year's plan with its
    // difference, and the standard comparison. The two standard grids stay hidden unless
    // applyCatalogue shows them.
    auto* tables = new QHBoxLayout;
    tables->setSpacing(14);
    tables->addWidget(gridWiz4YearPlan, 0, Qt::AlignTop);
    tables->addWidget(gridWiz4Standard, 0, Qt::AlignTop);
    tables->addLayout(table);
    tables->addWidget(gridWiz4YearSum, 0, Qt::AlignTop);
    tables->addWidget(gridWiz4StandardCheck, 0, Qt::AlignTop);
    tables->addStretch(1);
    table->setAlignment(Qt::AlignTop);

    auto* frame = new QVBoxLayout(fraWiz4YearPlan);
    frame->setSpacing(8);
    frame->addWidget(lblWiz4Comment[0]);
    frame->addWidget(lblWiz4Comment[1]);
    frame->addSpacing(4);
    frame->addLayout(tables);
    auto* fillRow = new QHBoxLayout;
    fillRow->addWidget(cmdWiz4FromTimetable);
    fillRow->addWidget(cmdWiz4SplitBase);
    fillRow->addStretch(1);
    frame->addLayout(fillRow);
    auto* standardRow = new QHBoxLayout;
    standardRow->addWidget(cmdWiz4Standard);
    standardRow->addSpacing(12);
    standardRow->addWidget(lblWiz4Surplus, 1);
    frame->addLayout(standardRow);

    cmdWiz4Before = makeBeforeButton(this, QStringLiteral("cmdWiz4Before"));
    cmdWiz4End = makeButton(this, QStringLiteral("cmdWiz4End"), QStringLiteral("完了"));
    cmdWiz4Cancel = makeButton(this, QStringLiteral("cmdWiz4Cancel"), QStringLiteral("戻る"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->setSpacing(10);
    layout->addWidget(fraWiz4YearPlan);
    addButtonRow(layout, {cmdWiz4Before, cmdWiz4End, cmdWiz4Cancel});

    // The last page ends the wizard: 終了 goes back to the main window as 戻る does.
    connectFootButtons(nullptr, cmdWiz4Before, cmdWiz4Cancel);
    connect(cmdWiz4End, &QPushButton::clicked, this, &frmWiz4::cmdCancel_Click);
    connect(cmdWiz4Standard, &QPushButton::clicked, this, &frmWiz4::cmdWiz4Standard_Click);
    connect(cmdWiz4FromTimetable, &QPushButton::clicked, this, &frmWiz4::cmdWiz4FromTimetable_Click);
    connect(cmdWiz4SplitBase, &QPushButton::clicked, this, &frmWiz4::cmdWiz4SplitBase_Click);
    // Shows only the plan's rows and the standard parts the catalogue allows, before the tab order
    // is linked.
    applyCatalogue();
    // Tab goes through the page as it reads: the projection, the base column, the plans row by
    // row, the year's plan, then the buttons.
    QWidget* previous = gridWiz4YearPlan;
    // Each call links one more widget after the last one linked.
    const auto chain = [&previous](QWidget* next) {
        setTabOrder(previous, next);
        previous = next;
    };
    for (QLineEdit* box : txtWiz4YearBase)
        chain(box);
    for (QLineEdit* box : txtWiz4YearPlan)
        chain(box);
    chain(cmdWiz4FromTimetable);
    chain(cmdWiz4SplitBase);
    for (QWidget* w : {static_cast<QWidget*>(gridWiz4YearSum), static_cast<QWidget*>(gridWiz4StandardCheck),
                       static_cast<QWidget*>(cmdWiz4Standard), static_cast<QWidget*>(cmdWiz4Before),
                       static_cast<QWidget*>(cmdWiz4End), static_cast<QWidget*>(cmdWiz4Cancel)})
        chain(w);
}

void frmWiz4::applyCatalogue()
{
    const Catalogue& catalogue = plan().catalogue();
    // rowCount, prepareGrids and all box indexing follow m_rows, so it is replaced before anything
    // else here reads it.
    m_rows = catalogue.planRows;
    // The standard parts show only when the catalogue has them and standardCourseOf finds a course
    // for the plan's year.
    m_showsStandard = catalogue.showsStandard && standardCourseOf(plan().intYear);
    for (int r = 0; r < kMaxPlanRows; ++r) {
        // Boxes beyond the plan's rows are hidden and lose their accessible names. Their text is
        // left as it was, since the loaders and subSaveYearPlan touch only the rows in m_rows.
        const bool shown = r < rowCount();
        QLineEdit* base = txtWiz4YearBase[static_cast<std::size_t>(r)];
        base->setVisible(shown);
        base->setAccessibleName(shown ? hourBoxName(m_rows[static_cast<std::size_t>(r)], true) : QString());
        for (int t = 0; t < 3; ++t) {
            QLineEdit* plan = txtWiz4YearPlan[static_cast<std::size_t>(3 * r + t)];
            plan->setVisible(shown);
            plan->setAccessibleName(shown ? hourBoxName(m_rows[static_cast<std::size_t>(r)], false, t)
                                          : QString());
        }
    }
    gridWiz4Standard->setVisible(m_showsStandard);
    gridWiz4StandardCheck->setVisible(m_showsStandard);
    lblWiz4Surplus->setVisible(m_showsStandard);
    cmdWiz4Standard->setVisible(m_showsStandard);
}

void frmWiz4::prepareGrids()
{
    // The grids get one heading row, one row per plan row and one total row, so 10 plan rows give
    // 12 grid rows.
    const int gridRows = rowCount() + 2;
    fitGrid(gridWiz4YearPlan, gridRows, 5, kLeftColumnPixels);
    const std::array<QString, 5> heading = {QStringLiteral("教科"), QStringLiteral("1学期"),
                                            QStringLiteral("2学期"), QStringLiteral("3学期"),
                                            QStringLiteral("年間")};
    for (int c = 0; c < 5; ++c) {
        gridWiz4YearPlan->setTextMatrix(0, c, heading[static_cast<std::size_t>(c)]);
        gridWiz4YearPlan->setCellCentered(0, c);
    }
    for (int r = 0; r < rowCount(); ++r) {
        gridWiz4YearPlan->setTextMatrix(r + 1, 0, planRowCaption(m_rows[static_cast<std::size_t>(r)]));
        gridWiz4YearPlan->setCellCentered(r + 1, 0);
    }
    // The last row holds the totals that subDispWeekTotalPlan and subSaveYearPlan write.
    gridWiz4YearPlan->setTextMatrix(gridRows - 1, 0, QStringLiteral("計"));
    gridWiz4YearPlan->setCellCentered(gridRows - 1, 0);
    // A caption longer than the sixteen subjects' ("外国語活動") widens the caption column alone.
    int captionPixels = kLeftColumnPixels;
    // The caption column takes the widest caption plus 10 pixels, and is never narrower than the
    // usual column.
    for (Field f : m_rows)
        captionPixels = std::max(captionPixels,
                                 gridWiz4YearPlan->fontMetrics().horizontalAdvance(planRowCaption(f)) + 10);
    if (captionPixels > kLeftColumnPixels) {
        gridWiz4YearPlan->setColWidthTwips(0, static_cast<int>(pixelsToTwips(captionPixels)));
        // The width is four usual columns plus the wider caption column, so a 90-pixel caption
        // gives 4 × 58 + 90 = 322 pixels.
        gridWiz4YearPlan->setFixedSize(4 * kLeftColumnPixels + captionPixels, gridRows * kRowPixels);
    }

    // The year-sum grid's rows match the projection's: the year and the difference for each plan
    // row, then the totals.
    fitGrid(gridWiz4YearSum, gridRows, 2, kBoxPixels);
    gridWiz4YearSum->setTextMatrix(0, 0, QStringLiteral("年間"));
    gridWiz4YearSum->setTextMatrix(0, 1, QStringLiteral("増減"));
    gridWiz4YearSum->setCellCentered(0, 0);
    gridWiz4YearSum->setCellCentered(0, 1);

    fitGrid(gridWiz4Standard, gridRows, 1, kBoxPixels);
    gridWiz4Standard->setTextMatrix(0, 0, QStringLiteral("標準"));
    gridWiz4Standard->setCellCentered(0, 0);
    // Each comparison column is 76 pixels wide: the box width plus 14.
    fitGrid(gridWiz4StandardCheck, gridRows, 3, kBoxPixels + 14);
    const std::array<QString, 3> check = {QStringLiteral("計画−標準"), QStringLiteral("実績"),
                                          QStringLiteral("実績−標準")};
    for (int c = 0; c < 3; ++c) {
        gridWiz4StandardCheck->setTextMatrix(0, c, check[static_cast<std::size_t>(c)]);
        gridWiz4StandardCheck->setCellCentered(0, c);
    }
}

void frmWiz4::Form_Activate()
{
    runUserCommand(m_services.dialogs, this, [this] {
        // m_loaded is cleared first, so focus moving into a box while the page is being filled
        // does not save boxes that are only half loaded.
        m_loaded = false;
        // The catalogue is applied before the grids are prepared, because prepareGrids sizes and
        // captions them from m_rows.
        applyCatalogue();
        prepareGrids();
        // The base boxes come from the stored base hours; the term boxes are filled in
        // subDispSavedData.
        for (std::size_t r = 0; r < m_rows.size(); ++r)
            txtWiz4YearBase[r]->setText(UnitsToText((*plan().objYearBase)[m_rows[r]]));
        subDispWeekTotalPlan();
        subDispSavedData();
        // One save right after loading fills the sums and the year and standard grids from the
        // loaded figures. It also rewrites any box whose text checkYearPlan changes.
        subSaveYearPlan();
        // The grids only show figures: no cell carries the mark of a current one.
        gridWiz4YearPlan->setCurrentItem(nullptr);
        gridWiz4YearSum->setCurrentItem(nullptr);
        gridWiz4Standard->setCurrentItem(nullptr);
        gridWiz4StandardCheck->setCurrentItem(nullptr);
        // m_loaded is set before the focus moves, so the first box's FocusIn goes through
        // boxGotFocus like any other.
        m_loaded = true;
        // The page opens ready for the first base hours to be typed.
        txtWiz4YearBase[0]->setFocus(Qt::OtherFocusReason);
        txtWiz4YearBase[0]->selectAll();
    });
}

void frmWiz4::subDispWeekTotalPlan()
{
    // The table's own size, not rowCount, bounds the loop. Table row r lands on grid row r + 1,
    // and its four figures fill columns 1 to 4: the three terms, then the year.
    const ProjectionTable table = projectPlan(plan());
    for (int r = 0; r < static_cast<int>(table.size()); ++r) {
        for (int t = 0; t < 4; ++t) {
            gridWiz4YearPlan->setTextMatrix(
                r + 1, t + 1, UnitsToText(table[static_cast<std::size_t>(r)][static_cast<std::size_t>(t)]));
            alignNumber(gridWiz4YearPlan, r + 1, t + 1);
        }
    }
}

void frmWiz4::subDispSavedData()
{
    // A term the plan holds no counts for shows 0 in all its boxes; row r's term t goes to box 3 *
    // r + t.
    const auto terms = plan().objYearPlan->terms();
    for (std::size_t t = 0; t < 3; ++t)
        for (std::size_t r = 0; r < m_rows.size(); ++r)
            txtWiz4YearPlan[3 * r + t]->setText(terms[t] ? UnitsToText((*terms[t])[m_rows[r]])
                                                         : QStringLiteral("0"));
}

void frmWiz4::subSaveYearPlan()
{
    // Both hold texts as typed and values as stored, in box order: base[r] for row r and plan[3 *
    // r + t] for row r's term t.
    YearPlanBoxes<QString> typed{std::vector<QString>(m_rows.size()),
                                 std::vector<QString>(3 * m_rows.size())};
    YearPlanBoxes<Units> stored{std::vector<Units>(m_rows.size()), std::vector<Units>(3 * m_rows.size())};
    const auto terms = plan().objYearPlan->terms();
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        typed.base[r] = txtWiz4YearBase[r]->text();
        stored.base[r] = (*plan().objYearBase)[m_rows[r]];
        for (std::size_t t = 0; t < 3; ++t) {
            typed.plan[3 * r + t] = txtWiz4YearPlan[3 * r + t]->text();
            stored.plan[3 * r + t] = terms[t] ? (*terms[t])[m_rows[r]] : Units(0);
        }
    }
    // checkYearPlan decides box by box. Only boxes whose checked text differs from the typed one
    // are written, so the other boxes keep their caret and selection.
    const CheckedYearPlan checked = checkYearPlan(m_rows, typed, stored);
    for (std::size_t i = 0; i < typed.base.size(); ++i)
        if (checked.baseTexts[i] != typed.base[i])
            txtWiz4YearBase[i]->setText(checked.baseTexts[i]);
    for (std::size_t i = 0; i < typed.plan.size(); ++i)
        if (checked.planTexts[i] != typed.plan[i])
            txtWiz4YearPlan[i]->setText(checked.planTexts[i]);

    const YearPlanFigures& f = checked.figures;
    // The checked figures go to the document before anything is shown, so compareWithStandard in
    // subDispStandard reads the plan after this store.
    m_document.storeYearPlan(f.base, f.term);
    showSum(lblWiz4BaseSum, QStringLiteral("基本時数 計"), f.base.SouJisuu);
    for (std::size_t t = 0; t < 3; ++t)
        showSum(lblWiz4Sum[t], QStringLiteral("%1学期 計").arg(t + 1), f.term[t].SouJisuu);

    // Rows 1 to rowCount show each row's year figure, and row rowCount + 1 shows the year's total.
    // difference is read at row - 1, so its entry at rowCount belongs to the total.
    for (int row = 1; row <= rowCount() + 1; ++row) {
        const Units year =
            row <= rowCount() ? f.year[m_rows[static_cast<std::size_t>(row - 1)]] : f.year.SouJisuu;
        const Units d = f.difference[static_cast<std::size_t>(row - 1)];
        gridWiz4YearSum->setTextMatrix(row, 0, UnitsToText(year));
        gridWiz4YearSum->setTextMatrix(row, 1, UnitsToText(d));
        gridWiz4YearSum->setCellForeColor(row, 1, differenceColor(d));
        alignNumber(gridWiz4YearSum, row, 0);
        alignNumber(gridWiz4YearSum, row, 1);
    }
    // Returns at once when the standard parts are hidden.
    subDispStandard();
    // Never a silent 0: a refused box keeps its value, and the teacher is told which box and why.
    if (!checked.refused.empty())
        m_services.dialogs.message(this, refusedHourBoxesMessage(m_rows, checked.refused),
                                   Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
}

void frmWiz4::subDispStandard()
{
    if (!m_showsStandard)
        return;
    // Every row is blanked first, so a row the comparison has no standard for stays empty instead
    // of keeping an older figure.
    for (int row = 1; row <= rowCount() + 1; ++row) {
        gridWiz4Standard->setTextMatrix(row, 0, QString());
        for (int c = 0; c < 3; ++c)
            gridWiz4StandardCheck->setTextMatrix(row, c, QString());
    }
    const StandardComparison c = compareWithStandard(plan());
    // With no course for the plan, the grids stay blank and the label asks for a grade to be
    // chosen.
    if (!c.course) {
        lblWiz4Surplus->setText(QStringLiteral("学年を選ぶと標準授業時数と比べます。"));
        lblWiz4Surplus->setAccessibleName(lblWiz4Surplus->text());
        return;
    }
    const auto show = [this](int row, const StandardFigures& f) {
        gridWiz4Standard->setTextMatrix(row, 0, UnitsToText(f.standard));
        alignNumber(gridWiz4Standard, row, 0);
        // Both differences are measured from the standard: a plan of 1015 against a standard of
        // 980 gives 35. differenceColor colours each difference by its value.
        const Units planDiff = sub16(f.plan, f.standard);
        const Units actualDiff = sub16(f.actual, f.standard);
        gridWiz4StandardCheck->setTextMatrix(row, 0, UnitsToText(planDiff));
        gridWiz4StandardCheck->setCellForeColor(row, 0, differenceColor(planDiff));
        gridWiz4StandardCheck->setTextMatrix(row, 1, UnitsToText(f.actual));
        gridWiz4StandardCheck->setTextMatrix(row, 2, UnitsToText(actualDiff));
        gridWiz4StandardCheck->setCellForeColor(row, 2, differenceColor(actualDiff));
        for (int col = 0; col < 3; ++col)
            alignNumber(gridWiz4StandardCheck, row, col);
    };
    // Comparison rows are matched to grid rows by field, and a field that is not among the shown
    // rows is skipped.
    for (const StandardComparisonRow& r : c.rows) {
        const auto at = std::find(m_rows.begin(), m_rows.end(), r.field);
        if (at != m_rows.end())
            show(static_cast<int>(at - m_rows.begin()) + 1, r.figures);
    }
    show(rowCount() + 1, c.total);

    // A surplus of zero or more is stated as a surplus in blue. A shortfall is stated as a
    // positive amount in red: a plan of 970 against 980 gives -10, which is shown as 10.
    const Units surplus = sub16(c.total.plan, c.total.standard);
    const QString text =
        surplus >= 0 ? QStringLiteral("余剰時数（年間計画の総授業時数 − 標準 %1）　%2")
                           .arg(UnitsToText(c.total.standard), UnitsToText(surplus))
                     : QStringLiteral("標準に足りない時数（標準 %1 − 年間計画の総授業時数）　%2")
                           .arg(UnitsToText(c.total.standard), UnitsToText(static_cast<Units>(-surplus)));
    lblWiz4Surplus->setText(text);
    lblWiz4Surplus->setStyleSheet(surplus < 0 ? QStringLiteral("color: rgb(255, 0, 0);")
                                              : QStringLiteral("color: rgb(0, 0, 255);"));
    lblWiz4Surplus->setAccessibleName(text);
}

void frmWiz4::cmdWiz4Standard_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        // Works on a copy, so when fillBaseWithStandard reports false nothing is stored or shown.
        UnitCounts base = *plan().objYearBase;
        if (!fillBaseWithStandard(base, plan().intYear, plan().intGrade))
            return;
        // Stored together with the terms as the plan holds them, so only the base changes. The
        // boxes are then set and saved again so the sums and grids follow.
        m_document.storeYearPlan(base, storedTerms());
        for (std::size_t r = 0; r < m_rows.size(); ++r)
            txtWiz4YearBase[r]->setText(UnitsToText(base[m_rows[r]]));
        subSaveYearPlan();
    });
}

void frmWiz4::boxGotFocus(QLineEdit* box)
{
    // Each arrival in a box saves the whole page, so what was typed in the box just left is
    // checked and stored.
    runUserCommand(m_services.dialogs, this, [&] { subSaveYearPlan(); });
    // Typing replaces the whole value; a click places the caret, so it selects again when it ends.
    box->selectAll();
}

bool frmWiz4::boxKeyDown(QLineEdit* box, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // Returning false lets the key reach the box. Returning true consumes it after the focus has
    // moved.
    const BoxKey what = classifyBoxKey(key, modifiers, text);
    if (what == BoxKey::Typed || what == BoxKey::Ignored)
        return false;
    // A reset writes 0 and selects it, then still lets the key through to the box.
    if (what == BoxKey::ResetsBox) {
        box->setText(QStringLiteral("0"));
        box->selectAll();
        return false;
    }
    // The box is looked up in the base column first, then among the plan boxes. baseBoxAfter or
    // planBoxAfter turns its index, the key and the row count into the index of the box to move
    // to.
    const auto base = std::find(txtWiz4YearBase.begin(), txtWiz4YearBase.end(), box);
    QLineEdit* target = nullptr;
    if (base != txtWiz4YearBase.end()) {
        target = txtWiz4YearBase[static_cast<std::size_t>(
            baseBoxAfter(int(base - txtWiz4YearBase.begin()), what, rowCount()))];
    } else {
        const auto plan = std::find(txtWiz4YearPlan.begin(), txtWiz4YearPlan.end(), box);
        // A box found in neither array keeps the key.
        if (plan == txtWiz4YearPlan.end())
            return false;
        target = txtWiz4YearPlan[static_cast<std::size_t>(
            planBoxAfter(int(plan - txtWiz4YearPlan.begin()), what, rowCount()))];
    }
    // The move fires the target's FocusIn, which saves the page through boxGotFocus.
    target->setFocus(Qt::OtherFocusReason);
    return true;
}

bool frmWiz4::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Only line edits are handled; every other watched object goes on unchanged.
    if (!box)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // Coming back to the window, or out of a menu, is no move between boxes.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (m_loaded && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            boxGotFocus(box);
    } else if (event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // However the box got the focus, and whether it had it already, typing replaces its text.
        box->selectAll();
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (boxKeyDown(box, key->key(), key->modifiers(), key->text()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmWiz4::hideEvent(QHideEvent* event)
{
    // What is being typed when the page goes is not stored; the next showing loads the state.
    m_loaded = false;
    QWidget::hideEvent(event);
}

std::array<UnitCounts, 3> frmWiz4::storedTerms() const
{
    // Value-initialised, so a term the plan holds no counts for comes back as a default
    // UnitCounts.
    std::array<UnitCounts, 3> stored{};
    const auto terms = plan().objYearPlan->terms();
    for (std::size_t t = 0; t < stored.size(); ++t)
        if (terms[t])
            stored[t] = *terms[t];
    return stored;
}

bool frmWiz4::mayFillTerms()
{
    const auto terms = storedTerms();
    bool holdsValues = false;
    // Only the fields of the shown rows count, so values in other fields never prompt the
    // question.
    for (const UnitCounts& term : terms)
        for (Field f : m_rows)
            holdsValues = holdsValues || term[f] != 0;
    if (!holdsValues)
        return true;
    // The question defaults to No, and any answer but Yes leaves the terms alone.
    return m_services.dialogs.message(
               this, QStringLiteral("1学期から3学期の計画に入っている時数を置き換えます。よろしいですか？"),
               Dialogs::Buttons::YesNoDefaultNo, Dialogs::Icon::Question) == Dialogs::Answer::Yes;
}

void frmWiz4::fillTerms(const std::vector<std::array<Units, 3>>& rows)
{
    // Only as many rows as both the page and the new rows have are written; any other boxes keep
    // their text.
    for (std::size_t r = 0; r < m_rows.size() && r < rows.size(); ++r)
        for (std::size_t t = 0; t < 3; ++t)
            txtWiz4YearPlan[3 * r + t]->setText(UnitsToText(rows[r][t]));
    // Saving runs the new texts through checkYearPlan and stores them, just as it does typed ones.
    subSaveYearPlan();
}

void frmWiz4::cmdWiz4FromTimetable_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        subSaveYearPlan(); // what was typed last counts first
        if (!mayFillTerms())
            return;
        // Each projection row's first three figures are the terms; the fourth, the year, is
        // dropped.
        const ProjectionTable table = projectPlan(plan());
        std::vector<std::array<Units, 3>> rows;
        for (const auto& row : table)
            rows.push_back({row[0], row[1], row[2]});
        fillTerms(rows);
    });
}

void frmWiz4::cmdWiz4SplitBase_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        // Typed text is stored first, so the question and the base hours read below both see it.
        subSaveYearPlan();
        if (!mayFillTerms())
            return;
        // splitOverTerms gets each shown field's stored base hours and the three terms' school-day
        // counts.
        const SchoolDayCounts days = countSchoolDays(plan());
        std::vector<std::array<Units, 3>> rows;
        for (Field f : m_rows)
            rows.push_back(splitOverTerms((*plan().objYearBase)[f], {days.term1, days.term2, days.term3}));
        fillTerms(rows);
    });
}
