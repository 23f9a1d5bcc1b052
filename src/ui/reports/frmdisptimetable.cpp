/*
 * Shows a school year's hour tally in a grid beside a month calendar. Clicking a date computes the
 * tally for that date's week and fills plan, actual and difference columns for week, term and
 * year. A block beside the standard hours is added when the catalogue asks for it and a course
 * exists; with 見込み on, the grid shows the year-end forecast instead. formatGrid lays out headings,
 * subject labels, widths and colours for the current view, and the fill methods only write figures
 * into it. Form_Activate limits the calendar to the school year, formats again only when the
 * catalogue or the view changed, and opens on the selected date.
 */
#include "ui/reports/frmdisptimetable.h"

#include "calendar/dates.h"
#include "calendar/nationalholidays.h"
#include "calendar/schoolday.h"
#include "core/mirteerror.h"
#include "core/plan.h"
#include "core/standardhours.h"
#include "platform/grid.h"
#include "platform/monthcalendar.h"
#include "platform/twips.h"
#include "summary/csvtables.h"
#include "totals/forecast.h"
#include "totals/standardcomparison.h"
#include "totals/tally.h"
#include "ui/common/differencecolor.h"
#include "ui/common/services.h"
#include "ui/common/usercommand.h"
#include "ui/common/weekselection.h"
#include "ui/common/windowactivation.h"
#include "ui/reports/csvsave.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Tally columns: the subject, then plan, actual and difference for the week (1–3), the term (4–6)
// and the year (7–9).
constexpr int kCols = 10;
// The column group of a catalogue that sets the plan beside the standard hours.
constexpr int kStandardCols = 3;
// Every column and row has one fixed size in twips; the grid's size follows from them.
constexpr int kColumnTwips = 930;
constexpr int kRowTwips = 300;

const QColor kTermBack(230, 255, 255);
const QColor kYearBack(205, 255, 255);

// The first kCols headings serve the tally view; the last kStandardCols head columns 10 to 12.
const char16_t* const kColumnHeadings[kCols + kStandardCols] = {
    u"教科",      u"週･計画",   u"週･実績",   u"週･増減",  u"学期･計画",  u"学期･実績",  u"学期･増減",
    u"年間･計画", u"年間･実績", u"年間･増減", u"標準時数", u"計画－標準", u"実績－標準",
};
const QColor kStandardBack(255, 250, 225);

// The 見込み view: done, planned and timetable hours, their sum, and the year's plan and standard.
constexpr int kForecastCols = 9;
const char16_t* const kForecastHeadings[kForecastCols] = {
    u"教科", u"実績", u"予定", u"時間割", u"見込み", u"年間･計画", u"見込－計画", u"標準時数", u"見込－標準",
};
const QColor kForecastBack(235, 245, 255);

} // namespace

// Returns the selected date when it lies from April 1 of intYear to March 31 of the next year; a
// zero, invalid or outside date opens on April 1.
QDate tallyOpeningDate(const Plan& plan, const WeekSelection& selection)
{
    const QDate first = DateSerial(plan.intYear, 4, 1);
    const QDate last = DateSerial(plan.intYear + 1, 3, 31);
    const QDate picked = selection.dateSelected;
    if (isZeroDate(picked) || !picked.isValid() || picked < first || picked > last)
        return first;
    return picked;
}

frmDispTimeTable::frmDispTimeTable(const Plan& plan, const WeekSelection& selection, Services& services,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window), m_plan(plan), m_selection(selection), m_services(services)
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
    gridTimeTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The basic catalogue's order sizes the grid until Form_Activate reads the plan's own.
    m_order = basicCatalogue().tallyOrder;
    sizeGrid();
    // The vertical scroll bar goes off after sizing, as the grid is sized to show every row.
    gridTimeTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    cmdCloseTimeTable = new QPushButton(QStringLiteral("閉じる"), this);
    cmdCloseTimeTable->setObjectName(QStringLiteral("cmdCloseTimeTable"));
    cmdCloseTimeTable->setAccessibleName(cmdCloseTimeTable->text());

    cmdCsvTimeTable = new QPushButton(QStringLiteral("CSVで保存"), this);
    cmdCsvTimeTable->setObjectName(QStringLiteral("cmdCsvTimeTable"));
    cmdCsvTimeTable->setAccessibleName(cmdCsvTimeTable->text());

    chkForecast = new QPushButton(QStringLiteral("見込み(&F)"), this);
    chkForecast->setObjectName(QStringLiteral("chkForecast"));
    chkForecast->setAccessibleName(QStringLiteral("見込み"));
    chkForecast->setCheckable(true);
    chkForecast->setToolTip(
        QStringLiteral("選んだ日までの実績に、その後の予定の日と時間割を足して、年度末の時数を見込みます。"));

    lblForecast = new QLabel(this);
    lblForecast->setObjectName(QStringLiteral("lblForecast"));
    lblForecast->setWordWrap(true);
    lblForecast->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkForecast);
    buttons->addWidget(cmdCsvTimeTable);
    buttons->addStretch();
    buttons->addWidget(cmdCloseTimeTable);

    lblSurplus = new QLabel(this);
    lblSurplus->setObjectName(QStringLiteral("lblSurplus"));
    lblSurplus->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mvTimeTable, 0, Qt::AlignHCenter);
    layout->addWidget(gridTimeTable, 0, Qt::AlignHCenter);
    layout->addWidget(lblSurplus);
    layout->addWidget(lblForecast);
    layout->addLayout(buttons);
    // The window takes the size of its contents and follows the grid when it changes.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Only the date of dateClicked is used.
    connect(mvTimeTable, &MonthCalendar::dateClicked, this,
            [this](QDate date, int) { mvTimeTable_DateClick(date); });
    connect(mvTimeTable, &MonthCalendar::clicked, this, &frmDispTimeTable::mvTimeTable_Click);
    connect(cmdCloseTimeTable, &QPushButton::clicked, this, &frmDispTimeTable::cmdCloseTimeTable_Click);
    connect(cmdCsvTimeTable, &QPushButton::clicked, this, &frmDispTimeTable::cmdCsvTimeTable_Click);
    connect(chkForecast, &QPushButton::toggled, this, &frmDispTimeTable::chkForecast_Toggle);
    services.activation.watch(this, [this] { Form_Activate(); });
}

void frmDispTimeTable::Form_Activate()
{
    runUserCommand(m_services.dialogs, this, [this] {
        cmdCloseTimeTable->setFocus();
        // The wide maximum first, so that the new minimum is never above the old maximum.
        mvTimeTable->setMaxDate(QDate(9999, 12, 31));
        mvTimeTable->setMinDate(DateSerial(m_plan.intYear, 4, 1));
        mvTimeTable->setMaxDate(DateSerial(m_plan.intYear + 1, 3, 31));
        mvTimeTable->setToday(m_services.clock.today());

        const QDate opening = tallyOpeningDate(m_plan, m_selection);
        mvTimeTable->setDisplayedDate(opening);
        // Formatted once, and again only when the plan's catalogue has other rows or columns.
        const Catalogue& catalogue = m_plan.catalogue();
        // The standard block needs both the catalogue's setting and a standard course for intYear.
        const bool showsStandard = catalogue.showsStandard && standardCourseOf(m_plan.intYear);
        // Column 3 is not yet 930 twips wide before the first format, so the first activation
        // always formats.
        if (gridTimeTable->colWidthTwips(3) != kColumnTwips || m_order != catalogue.tallyOrder ||
            m_showsStandard != showsStandard || m_showsForecast != chkForecast->isChecked()) {
            m_order = catalogue.tallyOrder;
            m_showsStandard = showsStandard;
            m_showsForecast = chkForecast->isChecked();
            formatGrid();
        }
        // Bold days are set for the months now shown before the click fills in figures.
        subDispHoliday();
        // Each activation recomputes from the opening date, dropping a date clicked earlier.
        mvTimeTable_DateClick(opening);
    });
}

// 9 columns with the forecast, otherwise 13 with the standard block or 10 without it.
int frmDispTimeTable::colCount() const
{
    if (m_showsForecast)
        return kForecastCols;
    return m_showsStandard ? kCols + kStandardCols : kCols;
}

// Ten columns are 9300 twips wide; the frame on both sides and one pixel are added to the
// converted size.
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

void frmDispTimeTable::formatGrid()
{
    const int rows = rowCount();
    const int cols = colCount();
    sizeGrid();
    // The surplus line belongs to the standard block and the forecast text to the forecast view;
    // each shows only with its view.
    lblSurplus->setVisible(m_showsStandard && !m_showsForecast);
    lblForecast->setVisible(m_showsForecast);
    const char16_t* const* headings = m_showsForecast ? kForecastHeadings : kColumnHeadings;
    for (int c = 0; c < cols; ++c)
        gridTimeTable->setColWidthTwips(c, kColumnTwips);
    for (int c = 0; c < cols; ++c) {
        gridTimeTable->setTextMatrix(0, c, QString::fromUtf16(headings[c]));
        gridTimeTable->setCellCentered(0, c);
    }
    // Row r holds the field m_order[r - 1]; row 0 holds the headings.
    for (int r = 1; r < rows; ++r) {
        const Field field = m_order[static_cast<std::size_t>(r - 1)];
        gridTimeTable->setTextMatrix(r, 0, tallyLabel(field));
        gridTimeTable->setCellCentered(r, 0);
        for (int c = 1; c < cols; ++c) {
            // Figures are blanked so nothing of the other layout stays.
            gridTimeTable->setTextMatrix(r, c, QString());
            QTableWidgetItem* cell = gridTimeTable->item(r, c);
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // A screen reader names the cell by what it counts, not only by its figure.
            cell->setData(Qt::AccessibleDescriptionRole,
                          tallyLabel(field) + QLatin1Char(' ') + QString::fromUtf16(headings[c]));
            gridTimeTable->setCellForeColor(r, c, QColor(0, 0, 0));
            // In the forecast view, column 4, the forecast, gets its own background and the rest
            // are white. In the tally view the term, year and standard blocks are each tinted, and
            // the week block is left as it is.
            if (m_showsForecast)
                gridTimeTable->setCellBackColor(r, c, c == 4 ? kForecastBack : QColor(255, 255, 255));
            else if (c >= 4 && c <= 6)
                gridTimeTable->setCellBackColor(r, c, kTermBack);
            else if (c >= 7 && c < kCols)
                gridTimeTable->setCellBackColor(r, c, kYearBack);
            else if (c >= kCols)
                gridTimeTable->setCellBackColor(r, c, kStandardBack);
        }
    }
}

void frmDispTimeTable::subDispHoliday()
{
    // Rest days get their names as calendar notes, and each visible day is bold exactly when it is
    // a school day.
    mvTimeTable->setDayNotes(planRestDayNames(m_plan));
    const SchoolDays schoolDays(m_plan);
    // At most 400 visible days are marked.
    const int count = std::min(mvTimeTable->visibleDayCount(), 400);
    for (int n = 1; n <= count; ++n) {
        const QDate day = mvTimeTable->visibleDay(n);
        mvTimeTable->setDayBold(day, schoolDays.contains(day));
    }
}

void frmDispTimeTable::mvTimeTable_DateClick(const QDate& date)
{
    try {
        // Stored before computing, so the toggle and the CSV use this date even when the tally
        // throws.
        m_shownDate = date;
        const Tally tally = computeTally(m_plan, date);
        // The calendar highlights the tallied week from tally.first to tally.last.
        mvTimeTable->setSelection(tally.first, tally.last);
        if (m_showsForecast) {
            fillForecast(date);
        } else {
            fillBlock(1, tally.week);
            fillBlock(4, tally.termBlock);
            fillBlock(7, tally.year);
            fillStandard();
        }
    } catch (const MirteError& e) {
        // No figure of another week may stay on screen under this week's selection.
        clearFigures();
        m_services.dialogs.message(this, e.description(), Dialogs::Buttons::Ok, Dialogs::Icon::Warning,
                                   kApplicationTitle);
    }
    cmdCloseTimeTable->setFocus();
}

// Writes plan, actual and difference for each subject into three columns starting at firstColumn.
void frmDispTimeTable::fillBlock(int firstColumn, const TallyBlock& block)
{
    for (int r = 1; r < rowCount(); ++r) {
        const Field field = m_order[static_cast<std::size_t>(r - 1)];
        gridTimeTable->setTextMatrix(r, firstColumn, UnitsToText(block.plan[field]));
        gridTimeTable->setTextMatrix(r, firstColumn + 1, UnitsToText(block.actual[field]));
        const int diffColumn = firstColumn + 2;
        // difference gives no value when the figure does not fit; the cell then reads 桁あふれ in the
        // negative colour.
        if (const std::optional<Units> d = block.difference(field)) {
            gridTimeTable->setCellForeColor(r, diffColumn, differenceColor(*d));
            gridTimeTable->setTextMatrix(r, diffColumn, UnitsToText(*d));
        } else {
            gridTimeTable->setCellForeColor(r, diffColumn, differenceColor(-1)); // a fault, in red
            gridTimeTable->setTextMatrix(r, diffColumn, QStringLiteral("桁あふれ"));
        }
    }
}

void frmDispTimeTable::fillStandard()
{
    // Does nothing when the standard block is hidden.
    if (!m_showsStandard)
        return;
    const StandardComparison c = compareWithStandard(m_plan);
    // Blanked first, so a subject missing from the comparison shows no old figure.
    for (int r = 1; r < rowCount(); ++r)
        for (int col = kCols; col < kCols + kStandardCols; ++col)
            gridTimeTable->setTextMatrix(r, col, QString());
    for (const StandardComparisonRow& row : c.rows) {
        const auto at = std::find(m_order.begin(), m_order.end(), row.field);
        // Comparison rows for fields outside the current order are passed over.
        if (at == m_order.end())
            continue;
        const int r = static_cast<int>(at - m_order.begin()) + 1;
        // Differences go through sub16, and their sign sets the colour through differenceColor.
        const Units planDiff = sub16(row.figures.plan, row.figures.standard);
        const Units actualDiff = sub16(row.figures.actual, row.figures.standard);
        gridTimeTable->setTextMatrix(r, kCols, UnitsToText(row.figures.standard));
        gridTimeTable->setCellForeColor(r, kCols + 1, differenceColor(planDiff));
        gridTimeTable->setTextMatrix(r, kCols + 1, UnitsToText(planDiff));
        gridTimeTable->setCellForeColor(r, kCols + 2, differenceColor(actualDiff));
        gridTimeTable->setTextMatrix(r, kCols + 2, UnitsToText(actualDiff));
    }
    // Without a course the label only says that a grade is needed.
    if (!c.course) {
        lblSurplus->setText(QStringLiteral("学年が決まると標準授業時数と比べます。"));
        return;
    }
    // surplus is plan minus standard. At zero or above it is shown as a surplus in blue; below
    // zero it is shown in red as the shortfall, turned positive. A plan 5 under the standard gives
    // -5 and reads as 5 short.
    const Units surplus = sub16(c.total.plan, c.total.standard);
    // A year already past the standard shows 0 left, not a negative.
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

void frmDispTimeTable::fillForecast(const QDate& date)
{
    const Forecast f = forecastPlan(m_plan, date);
    // put sets the colour before the text of one figure.
    const auto put = [this](int r, int c, Units value, const QColor& color) {
        gridTimeTable->setCellForeColor(r, c, color);
        gridTimeTable->setTextMatrix(r, c, UnitsToText(value));
    };
    const QColor black(0, 0, 0);
    for (const ForecastRow& row : f.rows) {
        const auto at = std::find(m_order.begin(), m_order.end(), row.field);
        if (at == m_order.end())
            continue;
        const int r = static_cast<int>(at - m_order.begin()) + 1;
        const ForecastFigures& x = row.figures;
        const std::optional<Units> minusStandard = x.minusStandard();
        // Red where the year will end under the standard, blue where it will end over the plan.
        const QColor forecastColor = minusStandard && *minusStandard < 0 ? differenceColor(-1)
                                     : x.minusPlan() > 0                 ? differenceColor(1)
                                                                         : black;
        // Columns 1–8 follow kForecastHeadings: done, planned, timetable, forecast, year plan,
        // forecast minus plan, standard, forecast minus standard.
        put(r, 1, x.done, black);
        put(r, 2, x.planned, black);
        put(r, 3, x.timetable, black);
        put(r, 4, x.forecast, forecastColor);
        put(r, 5, x.plan, black);
        put(r, 6, x.minusPlan(), differenceColor(x.minusPlan()));
        // Without a standard the two standard columns are blank; minusStandard is read only when a
        // standard exists.
        if (x.standard) {
            put(r, 7, *x.standard, black);
            put(r, 8, *minusStandard, differenceColor(*minusStandard));
        } else {
            gridTimeTable->setTextMatrix(r, 7, QString());
            gridTimeTable->setTextMatrix(r, 8, QString());
        }
    }

    QStringList lines;
    lines << QStringLiteral("%1月%2日までの実績と、その後の予定・時間割からの見込みです。")
                 .arg(date.month())
                 .arg(date.day());
    // Short subjects are listed with their shortfall turned positive.
    const std::vector<ForecastRow> under = shortOfStandard(f);
    QString underLine;
    if (!under.empty()) {
        QStringList names;
        for (const ForecastRow& row : under)
            names << QStringLiteral("%1（%2）")
                         .arg(tallyLabel(row.field),
                              UnitsToText(static_cast<Units>(-*row.figures.minusStandard())));
        underLine = QStringLiteral("標準授業時数に足りない見込み：") + names.join(QStringLiteral("、"));
        lines << underLine;
    } else if (f.total.standard) {
        lines << QStringLiteral("どの教科も標準授業時数に届く見込みです。");
    }
    if (f.lineHours) {
        // Said as information: the ministry counts such years and weeks, it does not forbid them.
        const Units line = static_cast<Units>(*f.lineHours * 3);
        lines << QStringLiteral(
                     "総授業時数（標準の数え方）の見込み %1：「標準授業時数を大きく上回る」目安の%2時間%3。")
                     .arg(UnitsToText(f.total.forecast))
                     .arg(*f.lineHours)
                     .arg(f.lineReached ? QStringLiteral("に達します（%1 上回ります）")
                                              .arg(UnitsToText(sub16(f.total.forecast, line)))
                                        : QStringLiteral("には達しません"));
        const int periods = ministryLines().weeklyPeriods;
        // One line per timetable week; a single week is called the weekly timetable, and several
        // are named by the day each starts.
        for (std::size_t t = 0; t < f.weeks.size(); ++t) {
            const TimetableWeek& week = f.weeks[t];
            const QString which =
                f.weeks.size() < 2
                    ? QStringLiteral("週間時間割")
                    : QStringLiteral("%1月%2日からの週間時間割").arg(week.from.month()).arg(week.from.day());
            // A week whose units exceed periods × 3 is said to go over the line.
            lines << QStringLiteral("%1の週の総授業時数 %2：%3コマ%4。")
                         .arg(which, UnitsToText(week.units))
                         .arg(periods)
                         .arg(week.units > periods * 3 ? QStringLiteral("を超えます")
                                                       : QStringLiteral("以内です"));
        }
        // The source goes to the tooltip and the accessible description; otherwise both are
        // cleared so no old source stays.
        lblForecast->setToolTip(QStringLiteral("出典：") + QString::fromUtf16(ministryLines().source));
    } else {
        lblForecast->setToolTip(QString());
    }
    // The subjects short of the standard in red, as their cells; the rest as plain information.
    QStringList html;
    // Each line is escaped for rich text, and the shortfall line, matched by its text, is wrapped
    // in red.
    for (const QString& line : lines)
        html << (line == underLine
                     ? QStringLiteral("<span style=\"color:#ff0000\">%1</span>").arg(line.toHtmlEscaped())
                     : line.toHtmlEscaped());
    lblForecast->setTextFormat(Qt::RichText);
    lblForecast->setText(html.join(QStringLiteral("<br>")));
    // The accessible name holds the plain lines, without markup.
    lblForecast->setAccessibleName(lines.join(u'\n'));
    lblForecast->setAccessibleDescription(lblForecast->toolTip());
}

void frmDispTimeTable::chkForecast_Toggle(bool on)
{
    runUserCommand(m_services.dialogs, this, [this, on] {
        // The view changes before formatGrid so the grid is laid out for the new columns. It is
        // then refilled for the shown date or, if none is shown yet, for the opening date.
        m_showsForecast = on;
        formatGrid();
        mvTimeTable_DateClick(m_shownDate.isValid() ? m_shownDate : tallyOpeningDate(m_plan, m_selection));
        chkForecast->setFocus();
    });
}

void frmDispTimeTable::clearFigures()
{
    // Headings and subject labels stay; only the figures go.
    for (int r = 1; r < rowCount(); ++r)
        for (int c = 1; c < colCount(); ++c)
            gridTimeTable->setTextMatrix(r, c, QString());
}

void frmDispTimeTable::mvTimeTable_Click()
{
    // Marks notes and bold days again for the days the calendar now shows.
    subDispHoliday();
}

void frmDispTimeTable::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the window as 閉じる does, wherever the focus is.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdCloseTimeTable_Click();
        return;
    }
    // Other keys, and Escape with modifiers, go on to QWidget.
    QWidget::keyPressEvent(event);
}

void frmDispTimeTable::cmdCloseTimeTable_Click()
{
    hide();
}

void frmDispTimeTable::cmdCsvTimeTable_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        const QDate date = m_shownDate.isValid() ? m_shownDate : tallyOpeningDate(m_plan, m_selection);
        // The CSV always holds the tally of the shown date, even in the forecast view, written as
        // UTF-8 with a BOM.
        saveCsvFile(m_services, this, QStringLiteral("時数集計表を CSV で保存"),
                    tallyCsvRows(m_plan, computeTally(m_plan, date)), CsvEncoding::Utf8WithBom);
    });
}
