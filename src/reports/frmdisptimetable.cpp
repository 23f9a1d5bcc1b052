/*
 * Shows the hours-tally window: a three-month calendar of the plan's school year above a grid.
 * Each grid row is one tally field of the catalogue, and each column group gives plan, actual and
 * difference for the week, the term and the year. Three more columns compare the plan with the
 * standard hours when the catalogue asks for them. Each activation resets the calendar range and
 * reformats the grid only when its rows or columns changed, then marks school days and tallies the
 * opening date. A date click runs computeTally and writes its three blocks, then the standard
 * comparison and the summary label. The CSV button tallies the last shown date again and saves it
 * through saveCsvFile.
 */
#include "reports/frmdisptimetable.h"

#include "calendar/dates.h"
#include "calendar/nationalholidays.h"
#include "calendar/schoolday.h"
#include "core/appstate.h"
#include "core/mirteerror.h"
#include "platform/grid.h"
#include "platform/monthcalendar.h"
#include "platform/twips.h"
#include "reports/csvsave.h"
#include "summary/csvtables.h"
#include "totals/standardcomparison.h"
#include "totals/tally.h"
#include "ui/common/differencecolor.h"
#include "ui/common/services.h"
#include "ui/common/usercommand.h"
#include "ui/common/windowactivation.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The subject column plus three groups of plan, actual and difference: week in 1–3, term in 4–6,
// year in 7–9. fillBlock is handed the first column of each group.
constexpr int kCols = 10;
// The column group of a catalogue that sets the plan beside the standard hours.
constexpr int kStandardCols = 3;
// Every column gets this width, so the grid is 10 × 930 = 9300 twips across, or 12090 with the
// standard group. Form_Activate reads column 3's width to tell whether formatGrid has run yet,
// since the constructor only sizes the grid.
constexpr int kColumnTwips = 930;
constexpr int kRowTwips = 300;

// Backgrounds of the term columns 4–6 and the year columns 7–9; the week columns keep the grid's
// own.
const QColor kTermBack(230, 255, 255);
const QColor kYearBack(205, 255, 255);

// One heading per column, indexed by column number; entries 10–12 are read only when colCount()
// includes the standard group.
const char16_t* const kColumnHeadings[kCols + kStandardCols] = {
    u"教科",      u"週･計画",   u"週･実績",   u"週･増減",  u"学期･計画",  u"学期･実績",  u"学期･増減",
    u"年間･計画", u"年間･実績", u"年間･増減", u"標準時数", u"計画－標準", u"実績－標準",
};
// Background of the standard columns 10–12.
const QColor kStandardBack(255, 250, 225);

} // namespace

// Returns the picked date when it lies in the plan's school year, from 1 April of intYear to 31
// March of the next year. A zero, invalid or out-of-year date gives that 1 April instead, so a
// date left over from an earlier year opens the tally at the start of this one.
QDate tallyOpeningDate(const AppState& state)
{
    const QDate first = DateSerial(state.intYear, 4, 1);
    const QDate last = DateSerial(state.intYear + 1, 3, 31);
    const QDate picked = state.dateSelected;
    if (isZeroDate(picked) || !picked.isValid() || picked < first || picked > last)
        return first;
    return picked;
}

// Builds the widgets and connections only. Dates, formatting and figures come on the first
// activation, when Form_Activate finds column 3 not yet at kColumnTwips; until then the grid is
// sized from basicCatalogue's tally order.
frmDispTimeTable::frmDispTimeTable(AppState& state, Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), m_state(state), m_services(services)
{
    setObjectName(QStringLiteral("frmDispTimeTable"));
    setWindowTitle(QStringLiteral("時数集計表"));

    mvTimeTable = new MonthCalendar(this);
    mvTimeTable->setObjectName(QStringLiteral("mvTimeTable"));
    mvTimeTable->setAccessibleName(QStringLiteral("集計する週の日付"));
    mvTimeTable->setMonthColumns(3);

    gridTimeTable = new Grid(this);
    gridTimeTable->setObjectName(QStringLiteral("gridTimeTable"));
    gridTimeTable->setAccessibleName(QStringLiteral("時数集計表"));
    gridTimeTable->setGridFontName(QStringLiteral("ＭＳ Ｐゴシック"));
    // Small enough for "総授業時数" to stand whole in a 930-twip column.
    QFont font = gridTimeTable->font();
    font.setPointSize(8);
    gridTimeTable->setFont(font);
    // Both scroll bars stay off because sizeGrid fixes the grid at a size that holds every cell.
    gridTimeTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Must be set before sizeGrid. formatGrid and fillBlock read m_order[r − 1] for each row, so
    // the order has to match the grid's rows.
    m_order = basicCatalogue().tallyOrder;
    sizeGrid();
    gridTimeTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    cmdCloseTimeTable = new QPushButton(QStringLiteral("閉じる"), this);
    cmdCloseTimeTable->setObjectName(QStringLiteral("cmdCloseTimeTable"));
    cmdCloseTimeTable->setAccessibleName(cmdCloseTimeTable->text());

    cmdCsvTimeTable = new QPushButton(QStringLiteral("CSVで保存"), this);
    cmdCsvTimeTable->setObjectName(QStringLiteral("cmdCsvTimeTable"));
    cmdCsvTimeTable->setAccessibleName(cmdCsvTimeTable->text());

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCsvTimeTable);
    buttons->addStretch();
    buttons->addWidget(cmdCloseTimeTable);

    // Stays hidden until formatGrid shows it, which it does only while the standard columns are
    // shown.
    lblSurplus = new QLabel(this);
    lblSurplus->setObjectName(QStringLiteral("lblSurplus"));
    lblSurplus->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mvTimeTable, 0, Qt::AlignHCenter);
    layout->addWidget(gridTimeTable, 0, Qt::AlignHCenter);
    layout->addWidget(lblSurplus);
    layout->addLayout(buttons);
    // With a fixed-size constraint the window follows its content, so it widens or narrows when
    // formatGrid adds or drops the standard columns.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The calendar's second argument is ignored; a clicked date re-tallies the week that holds it.
    connect(mvTimeTable, &MonthCalendar::dateClicked, this,
            [this](QDate date, int) { mvTimeTable_DateClick(date); });
    connect(mvTimeTable, &MonthCalendar::clicked, this, &frmDispTimeTable::mvTimeTable_Click);
    connect(cmdCloseTimeTable, &QPushButton::clicked, this, &frmDispTimeTable::cmdCloseTimeTable_Click);
    connect(cmdCsvTimeTable, &QPushButton::clicked, this, &frmDispTimeTable::cmdCsvTimeTable_Click);
    // Form_Activate runs on every activation, so bringing the window forward refreshes the year
    // range and the figures from the current plan.
    services.activation.watch(this, [this] { Form_Activate(); });
}

void frmDispTimeTable::Form_Activate()
{
    runUserCommand(m_services.dialogs, this, [this] {
        cmdCloseTimeTable->setFocus();
        // The wide maximum first, so that the new minimum is never above the old maximum.
        mvTimeTable->setMaxDate(QDate(9999, 12, 31));
        mvTimeTable->setMinDate(DateSerial(m_state.intYear, 4, 1));
        mvTimeTable->setMaxDate(DateSerial(m_state.intYear + 1, 3, 31));
        mvTimeTable->setToday(m_services.clock.today());

        // The same date is displayed and then tallied, so the calendar page and the grid agree.
        const QDate opening = tallyOpeningDate(m_state);
        mvTimeTable->setDisplayedDate(opening);
        // Formatted once, and again only when the plan's catalogue has other rows or columns.
        const Catalogue& catalogue = m_state.catalogue();
        // The standard group appears only when the catalogue asks for it and standardCourseOf
        // finds a course for the year.
        const bool showsStandard = catalogue.showsStandard && standardCourseOf(m_state.intYear);
        // A column 3 not at kColumnTwips means formatGrid has never run. Otherwise formatGrid runs
        // only when the field order or the standard group changed, because it empties every figure
        // cell.
        if (gridTimeTable->colWidthTwips(3) != kColumnTwips || m_order != catalogue.tallyOrder ||
            m_showsStandard != showsStandard) {
            m_order = catalogue.tallyOrder;
            m_showsStandard = showsStandard;
            formatGrid();
        }
        // Bolds the school days before the tally, so the marks match the months now displayed.
        subDispHoliday();
        mvTimeTable_DateClick(opening);
    });
}

int frmDispTimeTable::colCount() const
{
    return m_showsStandard ? kCols + kStandardCols : kCols;
}

// Sets the row and column counts and every row height. It fixes the widget at the summed twip
// sizes plus the frame on both sides and one pixel, so every cell shows without scrolling; with
// the standard group that is 13 × 930 = 12090 twips across.
void frmDispTimeTable::sizeGrid()
{
    const int rows = rowCount();
    const int cols = colCount();
    gridTimeTable->setRows(rows);
    gridTimeTable->setCols(cols);
    for (int r = 0; r < rows; ++r)
        gridTimeTable->setRowHeightTwips(r, kRowTwips);
    // The grid shows every cell at once; its size follows the formatted widths.
    const int frame = 2 * gridTimeTable->frameWidth();
    gridTimeTable->setFixedSize(twipsToPixels(cols * kColumnTwips) + frame + 1,
                                twipsToPixels(rows * kRowTwips) + frame + 1);
}

// Rebuilds the grid for the current m_order and m_showsStandard: headings in row 0 and field
// labels in column 0. Every figure cell is emptied, right-aligned, described for screen readers
// and tinted by its group. Rows from 1 read m_order[r − 1], so rowCount() must not exceed the
// order's size plus one.
void frmDispTimeTable::formatGrid()
{
    const int rows = rowCount();
    const int cols = colCount();
    sizeGrid();
    lblSurplus->setVisible(m_showsStandard);
    for (int c = 0; c < cols; ++c)
        gridTimeTable->setColWidthTwips(c, kColumnTwips);
    for (int c = 0; c < cols; ++c) {
        gridTimeTable->setTextMatrix(0, c, QString::fromUtf16(kColumnHeadings[c]));
        gridTimeTable->setCellCentered(0, c);
    }
    for (int r = 1; r < rows; ++r) {
        const Field field = m_order[static_cast<std::size_t>(r - 1)];
        gridTimeTable->setTextMatrix(r, 0, tallyLabel(field));
        gridTimeTable->setCellCentered(r, 0);
        for (int c = 1; c < cols; ++c) {
            gridTimeTable->setTextMatrix(r, c, QString());
            QTableWidgetItem* cell = gridTimeTable->item(r, c);
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // A screen reader names the cell by what it counts, not only by its figure.
            cell->setData(Qt::AccessibleDescriptionRole,
                          tallyLabel(field) + QLatin1Char(' ') + QString::fromUtf16(kColumnHeadings[c]));
            // Columns 1–3, the week group, match no branch and keep the default background.
            if (c >= 4 && c <= 6)
                gridTimeTable->setCellBackColor(r, c, kTermBack);
            else if (c >= 7 && c < kCols)
                gridTimeTable->setCellBackColor(r, c, kYearBack);
            else if (c >= kCols)
                gridTimeTable->setCellBackColor(r, c, kStandardBack);
        }
    }
}

// Puts the plan's rest-day names on the calendar and bolds each visible day that IsSchoolDay
// accepts. The cap of 400 bounds the loop whatever count the calendar reports.
void frmDispTimeTable::subDispHoliday()
{
    mvTimeTable->setDayNotes(planRestDayNames(m_state));
    const int count = std::min(mvTimeTable->visibleDayCount(), 400);
    for (int n = 1; n <= count; ++n) {
        const QDate day = mvTimeTable->visibleDay(n);
        mvTimeTable->setDayBold(day, IsSchoolDay(m_state, day));
    }
}

// Stores the date before tallying, so the CSV button saves this date even when its tally fails
// here. The tally's first and last days become the calendar selection, and its week, term and year
// blocks fill columns 1, 4 and 7.
void frmDispTimeTable::mvTimeTable_DateClick(const QDate& date)
{
    try {
        m_shownDate = date;
        const Tally tally = computeTally(m_state, date);
        mvTimeTable->setSelection(tally.first, tally.last);
        fillBlock(1, tally.week);
        fillBlock(4, tally.termBlock);
        fillBlock(7, tally.year);
        fillStandard();
    } catch (const MirteError& e) {
        // No figure of another week may stay on screen under this week's selection.
        clearFigures();
        m_services.dialogs.message(this, e.description(), Dialogs::Buttons::Ok, Dialogs::Icon::Warning,
                                   kApplicationTitle);
    }
    // Focus goes back to 閉じる after every click, as it does on activation.
    cmdCloseTimeTable->setFocus();
}

// Writes plan, actual and difference for every row into three columns starting at firstColumn.
// When block.difference gives no value, 桁あふれ is written in the colour that differenceColor gives a
// negative number.
void frmDispTimeTable::fillBlock(int firstColumn, const TallyBlock& block)
{
    for (int r = 1; r < rowCount(); ++r) {
        const Field field = m_order[static_cast<std::size_t>(r - 1)];
        gridTimeTable->setTextMatrix(r, firstColumn, UnitsToText(block.plan[field]));
        gridTimeTable->setTextMatrix(r, firstColumn + 1, UnitsToText(block.actual[field]));
        const int diffColumn = firstColumn + 2;
        if (const std::optional<Units> d = block.difference(field)) {
            gridTimeTable->setCellForeColor(r, diffColumn, differenceColor(*d));
            gridTimeTable->setTextMatrix(r, diffColumn, UnitsToText(*d));
        } else {
            gridTimeTable->setCellForeColor(r, diffColumn, differenceColor(-1)); // a fault, in red
            gridTimeTable->setTextMatrix(r, diffColumn, QStringLiteral("桁あふれ"));
        }
    }
}

// Does nothing while the standard group is hidden. It clears columns 10–12 first, so a field
// without a comparison row shows blank rather than an older figure. Comparison rows whose field is
// not in this grid's order are skipped.
void frmDispTimeTable::fillStandard()
{
    if (!m_showsStandard)
        return;
    const StandardComparison c = compareWithStandard(m_state);
    for (int r = 1; r < rowCount(); ++r)
        for (int col = kCols; col < kCols + kStandardCols; ++col)
            gridTimeTable->setTextMatrix(r, col, QString());
    for (const StandardComparisonRow& row : c.rows) {
        const auto at = std::find(m_order.begin(), m_order.end(), row.field);
        if (at == m_order.end())
            continue;
        const int r = static_cast<int>(at - m_order.begin()) + 1;
        // Both differences are taken against the standard: above it gives a positive figure, below
        // it a negative one, each coloured by differenceColor.
        const Units planDiff = sub16(row.figures.plan, row.figures.standard);
        const Units actualDiff = sub16(row.figures.actual, row.figures.standard);
        gridTimeTable->setTextMatrix(r, kCols, UnitsToText(row.figures.standard));
        gridTimeTable->setCellForeColor(r, kCols + 1, differenceColor(planDiff));
        gridTimeTable->setTextMatrix(r, kCols + 1, UnitsToText(planDiff));
        gridTimeTable->setCellForeColor(r, kCols + 2, differenceColor(actualDiff));
        gridTimeTable->setTextMatrix(r, kCols + 2, UnitsToText(actualDiff));
    }
    // Without a course there are no totals to compare, so the label shows only this hint.
    if (!c.course) {
        lblSurplus->setText(QStringLiteral("学年が決まると標準授業時数と比べます。"));
        return;
    }
    // surplus is plan minus standard: zero or more reads as 余剰 in blue, and less reads as a
    // shortfall printed without its sign in red. actualLeft is standard minus actual and is shown
    // as 0 once the actual passes the standard; an actual of 1020 against a standard of 1015 gives
    // −5, which is printed as 0.
    const Units surplus = sub16(c.total.plan, c.total.standard);
    const Units actualLeft = sub16(c.total.standard, c.total.actual);
    const QString planText = surplus >= 0
                                 ? QStringLiteral("余剰時数（年間計画）　%1").arg(UnitsToText(surplus))
                                 : QStringLiteral("標準に足りない時数（年間計画）　%1")
                                       .arg(UnitsToText(static_cast<Units>(-surplus)));
    const QString text =
        QStringLiteral(
            "標準の総授業時数 %1（クラブ・児童会・学校行事を除く）　%2　　実績 %3（標準まであと %4）")
            .arg(UnitsToText(c.total.standard), planText, UnitsToText(c.total.actual),
                 UnitsToText(actualLeft > 0 ? actualLeft : Units(0)));
    lblSurplus->setText(text);
    lblSurplus->setStyleSheet(surplus < 0 ? QStringLiteral("color: rgb(255, 0, 0);")
                                          : QStringLiteral("color: rgb(0, 0, 255);"));
    lblSurplus->setAccessibleName(text);
}

void frmDispTimeTable::clearFigures()
{
    for (int r = 1; r < rowCount(); ++r)
        for (int c = 1; c < colCount(); ++c)
            gridTimeTable->setTextMatrix(r, c, QString());
}

void frmDispTimeTable::mvTimeTable_Click()
{
    subDispHoliday();
}

void frmDispTimeTable::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the window as 閉じる does, wherever the focus is.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdCloseTimeTable_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Hides the window rather than closing it, so the same window and its formatted grid are reused
// when it is shown again.
void frmDispTimeTable::cmdCloseTimeTable_Click()
{
    hide();
}

// Tallies again instead of reading the grid. It uses the last clicked date or, before any click,
// the opening date, and encodes the rows as UTF-8 with a byte-order mark.
void frmDispTimeTable::cmdCsvTimeTable_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        const QDate date = m_shownDate.isValid() ? m_shownDate : tallyOpeningDate(m_state);
        saveCsvFile(m_services, this, QStringLiteral("時数集計表を CSV で保存"),
                    tallyCsvRows(m_state, computeTally(m_state, date)), CsvEncoding::Utf8WithBom);
    });
}
