/*
 * Prints a term's tally sheet: one row per week with that week's actual hours in each field's
 * column and a running total of 総時数, then the term's plan, actual and difference rows.
 * termTallyWeeks builds the week rows from the term's timetable weeks and the counted registered
 * days in the term's months. subPrintSeasonTotal sizes the page from their count, then
 * TermTallySheet draws title, header, rows and rules in that order and ends the document.
 * rowHeight and sheetBottom share one formula, so the scale chosen for the page matches what draw
 * lays out.
 */
#include "reports/termtallysheet.h"

#include "calendar/schooldaycount.h"
#include "core/plan.h"
#include "platform/printer.h"
#include "reports/printhelpers.h"
#include "reports/scaledprinter.h"
#include "reports/termsheetparts.h"
#include "reports/termweeks.h"
#include "totals/tally.h"
#include "totals/yeartotals.h"

#include <algorithm>

namespace {

constexpr double kLeft = kTermSheetLeft;
constexpr double kWeekRight = 1600;
constexpr double kRight = 15825;
constexpr double kRunningLeft = kRight - 900;

constexpr double kHeadTop = kTermSheetTableTop;
constexpr double kHeadBottom = kHeadTop + 420;
constexpr double kMinRow = 240;
constexpr double kMaxRow = 420;
constexpr double kPoints = 8;

// Divides the height under the header among the week rows plus the three summary rows, held
// between 240 and 420 twips. A long term at 240 runs below kLandscapeAreaHeight, and sheetBottom
// reports that larger extent to fitFactor.
double rowHeight(int rows)
{
    return std::clamp((kLandscapeAreaHeight - kHeadBottom) / (rows + 3), kMinRow, kMaxRow);
}

double sheetBottom(int rows)
{
    return kHeadBottom + (rows + 3) * rowHeight(rows);
}

// Left edge of a text `columns` half-width characters wide, at points*10 twips each: the 2 columns
// of 週 at 8 points between 200 and 1600 start at (1800 − 160) / 2 = 820.
double centred(double left, double right, int columns, double points)
{
    return (left + right - columns * points * 10) / 2;
}

// dayOfWeek runs from 1 (Monday) to 7 (Sunday), so a Sunday goes back six days to the Monday
// before it.
QDate mondayOf(const QDate& day)
{
    return day.addDays(1 - day.dayOfWeek());
}

QString datesText(const TallyWeek& week)
{
    const auto md = [](const QDate& d) { return QStringLiteral("%1/%2").arg(d.month()).arg(d.day()); };
    return md(week.first) + QStringLiteral("～") + md(week.last);
}

class TermTallySheet {
public:
    TermTallySheet(const Plan& plan, Printer& printer, int term)
        : m_plan(plan), m_p(printer), m_term(term), m_weeks(termTallyWeeks(plan, term)),
          m_rowHeight(rowHeight(static_cast<int>(m_weeks.size()))),
          m_columns(termSheetFields(plan), kWeekRight, kRunningLeft)
    {
    }

    void draw();

private:
    void header();
    void line(double x1, double y1, double x2, double y2, int width)
    {
        m_p.setDrawWidth(width);
        m_p.line(x1, y1, x2, y2);
    }
    // A text is points*20 twips tall; this centres it vertically in the row.
    double textY(double rowTop, double points) const { return rowTop + (m_rowHeight - points * 20) / 2; }

    const Plan& m_plan;
    Printer& m_p;
    int m_term;
    QList<TallyWeek> m_weeks;
    double m_rowHeight;
    FieldColumns m_columns;
};

void TermTallySheet::draw()
{
    beginTermSheet(m_p, m_plan, m_term, QStringLiteral("時数集計表"));
    header();

    double y = kHeadBottom;
    int running = 0;
    for (const TallyWeek& week : m_weeks) {
        // Hours run from the week's first day to its countedTo day, so a Sunday inside the term's
        // months adds to the week before it.
        const UnitCounts hours = weekActual(m_plan, week.first, week.countedTo);
        running = add16(running, hours.SouJisuu);
        const double ty = textY(y, kPoints);
        m_p.setFontSize(kPoints);
        m_p.printAt(kLeft + 80, ty, datesText(week));
        m_columns.values(m_p, hours, ty, kPoints);
        // The size is set again rather than relying on what values() left.
        m_p.setFontSize(kPoints);
        // Right-aligned: the text, padded to kValueChars, ends 40 twips short of the frame, so at
        // 8 points it starts at 15825 − 40 − 480 = 15305.
        m_p.printAt(kRight - 40 - FieldColumns::kValueChars * kPoints * 10, ty,
                    fncCtoS(static_cast<Units>(running), FieldColumns::kValueChars));
        y += m_rowHeight;
        line(kLeft, y, kRight, y, 1);
    }
    // A heavier rule separates the weeks from the term's figures.
    line(kLeft, y, kRight, y, 3);

    // The summary rows come from the year's result, not from the week rows; the week rows are
    // built so that both give the same actual hours.
    const TallyBlock figures = termTally(m_plan, yearResult(m_plan), m_term);
    const QString labels[] = {QStringLiteral("計画"), QStringLiteral("実績"), QStringLiteral("増減")};
    for (int r = 0; r < 3; ++r) {
        m_p.setFontSize(9);
        m_p.printAt(kLeft + 80, textY(y, 9), labels[r]);
        const double ty = textY(y, kPoints);
        if (r == 0)
            m_columns.values(m_p, figures.plan, ty, kPoints);
        else if (r == 1)
            m_columns.values(m_p, figures.actual, ty, kPoints);
        else
            m_columns.differences(m_p, figures, ty, kPoints);
        y += m_rowHeight;
        if (r < 2)
            line(kLeft, y, kRight, y, 1);
    }

    // Vertical rules are drawn only once y is the table's full bottom. The frame starts at
    // kTermSheetTop, so it encloses the title too.
    line(kWeekRight, kHeadTop, kWeekRight, y, 2);
    line(kRunningLeft, kHeadTop, kRunningLeft, y, 2);
    m_columns.rules(m_p, kHeadTop, y);
    line(kLeft, kTermSheetTop, kRight, kTermSheetTop, 4);
    line(kLeft, y, kRight, y, 4);
    line(kLeft, kTermSheetTop, kLeft, y, 4);
    line(kRight, kTermSheetTop, kRight, y, 4);
    m_p.endDoc();
}

void TermTallySheet::header()
{
    const double em = kPoints * 20;
    m_p.setFontSize(kPoints);
    // Both single-cell headings are centred vertically in the head band by the same em arithmetic
    // as textY.
    m_p.printAt(centred(kLeft, kWeekRight, 2, kPoints), (kHeadTop + kHeadBottom - em) / 2,
                QStringLiteral("週"));
    m_columns.headings(m_p, kHeadTop, kHeadBottom, kPoints);
    m_p.setFontSize(kPoints);
    // The running total of 総時数, week by week.
    m_p.printAt(centred(kRunningLeft, kRight, 4, kPoints), (kHeadTop + kHeadBottom - em) / 2,
                QStringLiteral("累計"));
    line(kLeft, kHeadTop, kRight, kHeadTop, 2);
    line(kLeft, kHeadBottom, kRight, kHeadBottom, 2);
}

} // namespace

// Starts from the term's timetable rows and widens the Monday range to every counted registered
// day within the term's months, so a lesson held in a vacation still gets a row. Every week
// between the first and last Monday gets a row.
QList<TallyWeek> termTallyWeeks(const Plan& plan, int term)
{
    const QDate monthsFirst = termFirstDay(plan.intYear, term);
    const QDate monthsLast = termLastDay(plan.intYear, term);
    // term must be 1–3: it indexes the three-element array directly.
    const TermWeeks weeks = termWeeks(plan)[static_cast<std::size_t>(term - 1)];

    QDate firstMonday = weeks.rows > 0 ? weeks.firstMonday : QDate();
    QDate lastMonday = weeks.rows > 0 ? weeks.monday(weeks.rows - 1) : QDate();
    for (const RivoDayTime* d = plan.objDayChain->objNextDay.get(); d; d = d->objNextDay.get()) {
        if (d->boolNowPlanning || d->dateThisDay < monthsFirst || d->dateThisDay > monthsLast)
            continue;
        const QDate monday = mondayOf(d->dateThisDay);
        if (!firstMonday.isValid() || monday < firstMonday)
            firstMonday = monday;
        if (!lastMonday.isValid() || monday > lastMonday)
            lastMonday = monday;
    }

    QList<TallyWeek> rows;
    if (!firstMonday.isValid())
        return rows;
    for (QDate monday = firstMonday; monday <= lastMonday; monday = monday.addDays(7)) {
        // first and countedTo are clipped to the term's months, and last is held no earlier than
        // first. When the months begin on a Sunday, first is that Sunday; the Saturday before it
        // is earlier, so last becomes that Sunday too.
        const QDate first = std::max(monday, monthsFirst);
        rows.append({monday, first, std::max(first, std::min(monday.addDays(5), monthsLast)),
                     std::min(monday.addDays(6), monthsLast)});
    }
    return rows;
}

void subPrintSeasonTotal(const Plan& plan, Printer& printer, int term, const PrintableArea& area)
{
    // The rows are counted here to size the page, and the sheet builds the same rows again in its
    // constructor from the same plan.
    const auto rows = static_cast<int>(termTallyWeeks(plan, term).size());
    ScaledPrinter fitted(printer, fitFactor(area, kRight, sheetBottom(rows)));
    TermTallySheet(plan, fitted, term).draw();
}
