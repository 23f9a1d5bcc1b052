/*
 * Draws the whole school year as one landscape sheet through YearSheet, which holds the printer,
 * the counted days, the tally layout and the running month and day counts. subPrintYear first
 * computes the year's results, then takes the three terms' week rows and works out the sheet's
 * bottom from them. It wraps the printer in a ScaledPrinter with a fit factor for the area, so the
 * drawing code keeps fixed twip coordinates. draw prints the header, then one block per term, each
 * returning the y where the next block starts, and last the year's foot. The month state is reset
 * for each term, while m_yearDays adds up across the three blocks and is only read after them.
 */
#include "reports/yearsheet.h"

#include "calendar/dates.h"
#include "core/appstate.h"
#include "platform/printer.h"
#include "reports/printhelpers.h"
#include "reports/scaledprinter.h"
#include "reports/yearsheettally.h"
#include "totals/tally.h"
#include "totals/yeartotals.h"

#include <algorithm>

namespace {

// Fixed positions in twips on the unscaled sheet; the fitting to the actual page happens in the
// ScaledPrinter, not here.
constexpr double kLeft = 200;
constexpr double kRight = 15825;
constexpr double kTop = 350;
constexpr double kHeaderBottom = 1540;
constexpr double kRowHeight = 170;
constexpr double kTermFoot = 510; // the plan, actual and difference lines below a term's rows
constexpr double kTermGap = 20;   // between a term's foot and the next block
// kSummaryLeft is the left rule of the plan, actual and difference labels in every foot, and
// kSummaryText is where those labels start.
constexpr double kSummaryLeft = 7120;
constexpr double kSummaryText = 7320;

// The weekday blocks: a date column and one column per period, 180 twips each.
constexpr double kBlockLeft = 940;
// Each weekday block spans eight sub-columns of kSubColumn: the date column and seven periods
// (1440 = 8 × 180); Saturday fills only the date column and four periods of its block.
constexpr double kBlockWidth = 1440;
constexpr double kSubColumn = 180;
// The header headings, the column rules and the week cells all take their period counts from here,
// so changing Saturday's count moves all three together.
constexpr int periodsOf(int weekday) // 0 = Monday … 5 = Saturday
{
    return weekday == 5 ? 4 : 7;
}

// A short local name for the tally's left edge, which the tally layout owns.
constexpr double kTallyLeft = kYearTallyLeft;

// One fixed heading glyph and its position, kept as a view of a literal so the table can be
// constexpr.
struct HeaderText {
    QStringView text;
    double x, y;
};

// Size 8: headings of the timetable columns (the tally's follow them).
constexpr HeaderText kTimetableHeadings[] = {
    {u"学", 270, 1220},  {u"期", 270, 1390},  {u"月", 520, 1220},  {u"日", 740, 1220},
    {u"数", 740, 1390},  {u"月", 1600, 1220}, {u"火", 3040, 1220}, {u"水", 4480, 1220},
    {u"木", 5920, 1220}, {u"金", 7360, 1220}, {u"土", 8440, 1220},
};

// Size 7: the date and period columns of every weekday block.
constexpr QStringView kSubColumnHeads = u"日０ⅠⅡⅢⅣⅤⅥ";

// The term numeral for term t is taken with mid(t, 1), so index 0 to 2 gives one character each.
constexpr QStringView kTermLabels = u"一二三";

// terms() can hold a null pointer for a term; it is then printed as a default-constructed total.
// The static keeps the returned reference valid after the call.
const RivoSeasonTotal& termOrEmpty(const RivoSeasonTotal* term)
{
    static const RivoSeasonTotal kEmpty;
    return term ? *term : kEmpty;
}

class YearSheet {
public:
    YearSheet(AppState& state, Printer& printer)
        : m_state(state), m_p(printer), m_counted(state), m_tally(yearSheetTally(state.catalogue()))
    {
    }

    // The terms must be those yearSheetTerms gives for the same state, since subPrintYear scaled
    // the page to their row counts.
    void draw(const std::array<YearSheetTerm, 3>& terms);

private:
    void header();
    double termBlock(int term, const YearSheetTerm& rows, double top);
    void monthColumn(const QDate& reference, int firstMonth, double y);
    // Returns the number of school days it counted in the row, which termBlock adds into the
    // term's day count.
    int weekRow(const YearSheetTerm& term, const QDate& monday, double y);
    void tallyRules(double from, double to);
    void summaryLines(double y);
    void comparison(const UnitCounts& plan, const UnitCounts& actual, double y);
    // A value of a tally column; the font is at the values' size before and after.
    void value(const YearSheetColumn& column, double paddedX, int paddedChars, double y, const QString& s);

    void text(double x, double y, const QString& s) { m_p.printAt(x, y, s); }
    void line(double x1, double y1, double x2, double y2, int width)
    {
        m_p.setDrawWidth(width);
        m_p.line(x1, y1, x2, y2);
    }

    AppState& m_state;
    Printer& m_p;
    // Built once per sheet from the state, so each week row reuses the same counted days and tally
    // layout.
    const CountedDays m_counted;
    const YearSheetTally m_tally;
    // m_currentMonth and m_rowInMonth drive monthColumn and are reset by termBlock; m_yearDays
    // adds up the three terms' days for the year foot.
    int m_currentMonth = 0;
    int m_rowInMonth = 0;
    int m_yearDays = 0;
};

void YearSheet::draw(const std::array<YearSheetTerm, 3>& terms)
{
    m_p.setColorMode(2);
    m_p.setOrientation(Printer::Orientation::Landscape);
    m_p.setFontName(kSheetFontMincho);

    header();
    // y is threaded through the term blocks: each call returns the top of the next one.
    double y = kHeaderBottom;
    for (int t = 0; t < 3; ++t)
        y = termBlock(t, terms[static_cast<std::size_t>(t)], y);

    // The year: plan as it stands, results as just computed.
    line(kSummaryLeft, y, kSummaryLeft, y + kTermFoot, 2);
    // The year foot gets the same vertical rules as a term foot, but only over its own height.
    line(kTallyLeft, y, kTallyLeft, y + kTermFoot, 2);
    tallyRules(y, y + kTermFoot);
    m_p.setFontSize(8);
    summaryLines(y);
    // m_yearDays is complete only after the three termBlock calls above, so this line must follow
    // the loop.
    text(520, y + 190, QStringLiteral("授業日数　 %1日").arg(m_yearDays));
    text(kSummaryText, y + 20, QStringLiteral("年　間　計画"));
    text(kSummaryText, y + 190, QStringLiteral("年　間　実績"));
    text(kSummaryText, y + 360, QStringLiteral("年　間　増減"));
    // The year's figures come straight from objYearPlan and objYearResult, which subPrintYear
    // computed before draw.
    comparison(*m_state.objYearPlan, *m_state.objYearResult, y);

    // The outer frame is drawn last because its bottom edge depends on the final y.
    line(kLeft, y + kTermFoot, kRight, y + kTermFoot, 4);
    line(kLeft, kTop, kLeft, y + kTermFoot, 4);
    line(kRight, kTop, kRight, y + kTermFoot, 4);
    m_p.endDoc();
}

void YearSheet::header()
{
    const QString title = QStringLiteral("年 間 時 間 割　及び　時 間 集 計 表   ") +
                          gradeDigit(m_state.intGrade) + QStringLiteral("年") + classText(m_state.strClass) +
                          QStringLiteral("組");
    if (m_state.catalogue().titlesNameYear) {
        // Plans of the later catalogues name their school year first, as the term sheets do. The
        // longer line is printed smaller where it would run into the tally's headings.
        const QString named = schoolYearName(m_state.intYear) + QStringLiteral("　") + title;
        // The title may use the width from x = 500 to 100 twips short of the tally's left edge.
        constexpr double kTitleRoom = kTallyLeft - 100 - 500;
        // textColumns counts half-width columns, so halving gives ems. At 20 twips to the point, a
        // 25-em line in 6000 twips of room gets 6000 / (25 × 20) = 12 points, and the size is
        // never above 14.
        const double ems = textColumns(named) / 2.0;
        m_p.setFontSize(std::min(14.0, kTitleRoom / (ems * 20)));
        text(500, 520, named);
    } else {
        m_p.setFontSize(14);
        text(500, 520, title);
    }
    m_p.setFontSize(10);
    text(5600, 910, QStringLiteral("担任　（") + m_state.strTeacher + QStringLiteral("）"));

    m_p.setFontSize(8);
    for (const HeaderText& h : kTimetableHeadings)
        text(h.x, h.y, h.text.toString());
    for (const YearSheetHeading& h : m_tally.headings)
        text(h.x, h.y, h.text);
    m_p.setFontSize(7);
    // Column k = 0 is each block's date column (日) and k = 1 onward are the period numerals,
    // stopping at four for Saturday.
    for (int w = 0; w < 6; ++w) {
        const double left = kBlockLeft + kBlockWidth * w;
        for (int k = 0; k <= periodsOf(w); ++k)
            text(left + kSubColumn * k, 1370, kSubColumnHeads.mid(k, 1).toString());
    }

    line(kLeft, kTop, kRight, kTop, 4);
    for (const YearSheetLine& l : m_tally.headerLines)
        line(l.x1, l.y1, l.x2, l.y2, l.width);
    line(kLeft, 1200, kTallyLeft, 1200, 2);
    // Rules of the heading rows: 500, 720 and 940 bound the term, month and day-count columns, and
    // 2380 to 8140 are kBlockLeft + 1440 × w for w = 1 to 5.
    for (double x : {500.0, 720.0, 940.0, 2380.0, 3820.0, 5260.0, 6700.0, 8140.0})
        line(x, 1200, x, kHeaderBottom, 2);
    line(kTallyLeft, kTop, kTallyLeft, kHeaderBottom, 2);
    line(kBlockLeft, 1370, kTallyLeft, 1370, 2);
    for (int w = 0; w < 6; ++w) {
        const double left = kBlockLeft + kBlockWidth * w;
        for (int k = 1; k <= periodsOf(w); ++k)
            line(left + kSubColumn * k, 1370, left + kSubColumn * k, kHeaderBottom, 1);
    }
    line(kLeft, kHeaderBottom, kRight, kHeaderBottom, 1);
}

// Draws one term's week rows from top and its foot, and returns top + rows × kRowHeight +
// kTermFoot + kTermGap, the same sum yearSheetBottom adds per term.
double YearSheet::termBlock(int t, const YearSheetTerm& term, double top)
{
    // The first month of each term. monthColumn draws no separating rule above this month, since
    // the term's own top rule is there.
    static constexpr int kFirstMonth[] = {4, 8, 1};
    const QString label = kTermLabels.mid(t, 1).toString();

    m_p.setDrawWidth(1);
    m_p.setFontSize(8);
    text(270, top + 340, label);
    text(270, top + 1020, QStringLiteral("学"));
    text(270, top + 1700, QStringLiteral("期"));

    // Resetting makes the term's first row always count as a change of month.
    m_currentMonth = 0;
    m_rowInMonth = 0;
    int termDays = 0;
    double y = top;
    for (int row = 0; row < term.rows; ++row) {
        const QDate monday = term.monday(row);
        // A row belongs to the month of its Tuesday.
        monthColumn(monday.addDays(1), kFirstMonth[t], y);
        termDays += weekRow(term, monday, y);
        y += kRowHeight;
        line(720, y, kRight, y, 1);
    }
    m_yearDays += termDays;

    line(500, y, kRight, y, 2);
    line(500, top, 500, y + kTermFoot, 2);
    line(720, top, 720, y, 2);
    line(kBlockLeft, top, kBlockLeft, y, 2);
    for (int w = 0; w < 6; ++w) {
        const double left = kBlockLeft + kBlockWidth * w;
        // Weekday blocks rule up to k = 8, their right edge, drawn heavier. Saturday stops after
        // its fourth period at k = 5.
        const int last = w == 5 ? periodsOf(w) : periodsOf(w) + 1;
        for (int k = 1; k <= last; ++k)
            line(left + kSubColumn * k, top, left + kSubColumn * k, y, k == 8 ? 2 : 1);
    }
    line(kSummaryLeft, y, kSummaryLeft, y + kTermFoot, 2);
    line(kTallyLeft, top, kTallyLeft, y + kTermFoot, 2);
    // The tally's column rules run through both the rows and the foot of the term.
    tallyRules(top, y + kTermFoot);
    m_p.setFontSize(8);
    summaryLines(y);

    text(520, y + 190, QStringLiteral("授業日数　 %1日").arg(termDays));
    text(kSummaryText, y + 20, label + QStringLiteral("学期　計画"));
    text(kSummaryText, y + 190, label + QStringLiteral("学期　実績"));
    text(kSummaryText, y + 360, label + QStringLiteral("学期　増減"));

    // The term's figures are read from the year's plan and results by index t.
    const auto planTerms = m_state.objYearPlan->terms();
    const auto resultTerms = m_state.objYearResult->terms();
    comparison(termOrEmpty(planTerms[static_cast<std::size_t>(t)]),
               termOrEmpty(resultTerms[static_cast<std::size_t>(t)]), y);

    line(kLeft, y + kTermFoot, kRight, y + kTermFoot, 1);
    // The next block starts below this foot and the gap, where a rule is drawn as its top.
    y += kTermFoot + kTermGap;
    line(kLeft, y, kRight, y, 1);
    return y;
}

// On a change of month it only records the month and returns. On the month's second row it draws a
// rule above the month's first row and prints the month number, raised 100 twips when this Tuesday
// is after the 10th. For example, rows with Tuesdays on the 2nd and 9th of May: the second row
// draws the rule at y − 170 and prints "05". August prints its number on its first row instead.
// Any other month of a single row gets neither rule nor number.
void YearSheet::monthColumn(const QDate& reference, int firstMonth, double y)
{
    const int month = reference.month();
    if (month != m_currentMonth) {
        m_currentMonth = month;
        m_rowInMonth = 0;
        // August is often a single row after the vacation: its number goes on its first row.
        if (month == 8) {
            m_p.setFontSize(8);
            text(520, y, fncItoS(static_cast<std::int16_t>(month), 2));
        }
        return;
    }
    if (++m_rowInMonth != 1)
        return;
    if (month != firstMonth) {
        const double r = reference.day() > 10 ? 100 : 0;
        m_p.line(500, y - kRowHeight - r, 720, y - kRowHeight - r);
    }
    if (month != 8) {
        m_p.setFontSize(8);
        text(520, y + 20, fncItoS(static_cast<std::int16_t>(month), 2));
    }
}

// For each of the six days, sheetDay decides the kind. A day outside the term is crossed by a
// diagonal over its date and period cells. Any other day gets its date, and each period shows ☆ on
// a day off or the subject's initial. The count of school days goes into the 日数 column at x = 740,
// and the week's tally values follow on the right.
int YearSheet::weekRow(const YearSheetTerm& term, const QDate& monday, double y)
{
    m_p.setFontSize(7);
    int schoolDays = 0;
    for (int w = 0; w < 6; ++w) {
        const QDate date = monday.addDays(w);
        const SheetDay day = sheetDay(m_state, m_counted, term, date);
        const double left = kBlockLeft + kBlockWidth * w;
        const int periods = periodsOf(w);
        if (day.kind == SheetDay::Kind::OutsideTerm) {
            m_p.line(left, y, left + kSubColumn * (periods + 1), y + kRowHeight);
            continue;
        }
        text(left + 20, y + 20, fncItoS(static_cast<std::int16_t>(date.day()), 2));
        // The comparison gives 1 for a school day and 0 otherwise.
        schoolDays += day.kind == SheetDay::Kind::SchoolDay;
        for (int p = 1; p <= periods; ++p) {
            const QString c = day.kind == SheetDay::Kind::DayOff ? QStringLiteral("☆") : day.initial(p - 1);
            if (!c.isEmpty())
                text(left + kSubColumn * p + 20, y + 20, c);
        }
    }
    text(740, y + 20, fncItoS(static_cast<std::int16_t>(schoolDays), 2));

    // Every counted record of the row's six days, also those outside the term.
    const UnitCounts week = weekActual(m_state, monday, monday.addDays(5));
    // The value size is set once before the loop; value() restores it after any smaller placement.
    m_p.setFontSize(m_tally.valuePoints);
    for (const YearSheetColumn& c : m_tally.columns)
        value(c, c.weekX, c.weekChars, y + 50, fncCtoS(week[c.field], c.weekChars));
    return schoolDays;
}

// Vertical rules of the tally columns between two heights, shared by the term feet and the year
// foot.
void YearSheet::tallyRules(double from, double to)
{
    for (const YearSheetRule& r : m_tally.rules)
        line(r.x, from, r.x, to, r.width);
}

void YearSheet::summaryLines(double y)
{
    line(kSummaryLeft, y + 170, kRight, y + 170, 2);
    line(kSummaryLeft, y + 340, kRight, y + 340, 2);
}

// Writes the plan, actual and difference lines at y + 50, y + 220 and y + 390. The difference is
// placed by measuring differenceText's string, but printed by printDifference from the current
// position, so the position is set through setCurrentX and setCurrentY.
void YearSheet::comparison(const UnitCounts& plan, const UnitCounts& actual, double y)
{
    m_p.setFontSize(m_tally.valuePoints);
    for (const YearSheetColumn& c : m_tally.columns) {
        const int chars = c.termChars;
        value(c, c.termX, chars, y + 50, fncCtoS(plan[c.field], chars));
        value(c, c.termX, chars, y + 220, fncCtoS(actual[c.field], chars));
        const auto difference = unitDifference(plan[c.field], actual[c.field]);
        const auto place = placeYearSheetValue(m_tally, c, c.termX, chars, differenceText(difference, chars));
        if (place.points != m_tally.valuePoints)
            m_p.setFontSize(place.points);
        m_p.setCurrentX(place.x);
        m_p.setCurrentY(y + 390 + place.dy);
        printDifference(m_p, difference, chars);
        if (place.points != m_tally.valuePoints)
            m_p.setFontSize(m_tally.valuePoints);
    }
}

// placeYearSheetValue may pick a smaller size and a vertical offset for a value that would not
// fit. The size is put back afterwards so the next call can rely on valuePoints.
void YearSheet::value(const YearSheetColumn& column, double paddedX, int paddedChars, double y,
                      const QString& s)
{
    const auto place = placeYearSheetValue(m_tally, column, paddedX, paddedChars, s);
    if (place.points != m_tally.valuePoints)
        m_p.setFontSize(place.points);
    text(place.x, y + place.dy, s);
    if (place.points != m_tally.valuePoints)
        m_p.setFontSize(m_tally.valuePoints);
}

} // namespace

std::array<YearSheetTerm, 3> yearSheetTerms(const AppState& state)
{
    return termWeeks(state);
}

// Adds the same heights termBlock advances by, plus the year foot. For example, terms of 15, 16
// and 11 rows give 1540 + 42 × 170 + 3 × (510 + 20) + 510 = 10780.
double yearSheetBottom(const std::array<YearSheetTerm, 3>& terms)
{
    double y = kHeaderBottom;
    for (const YearSheetTerm& t : terms)
        y += t.rows * kRowHeight + kTermFoot + kTermGap;
    return y + kTermFoot;
}

// computeYearResult must run first, because the term and year feet read objYearResult. The fit
// factor compares the area with the sheet's right edge and computed bottom.
void subPrintYear(AppState& state, Printer& printer, const PrintableArea& area)
{
    computeYearResult(state);
    const auto terms = yearSheetTerms(state);
    ScaledPrinter fitted(printer, fitFactor(area, kRight, yearSheetBottom(terms)));
    YearSheet(state, fitted).draw(terms);
}
