/*
 * Draws the whole-school sheet onto a Printer in twips, one A4 landscape page at a time.
 * subPrintSchoolSummary scales the printer to the area, then calls SummarySheet::drawPage for each
 * page of each year, with the forecast pages after the registered-hours pages. drawPage first
 * calls layout, which picks this page's columns and figure size and stores the size in
 * m_figurePoints. It then draws headings, rows through cell and figure, and rules.
 * summarySheetPages must count pages the same way the printing loop draws them.
 */
#include "reports/schoolsummarysheet.h"

#include "calendar/dates.h"
#include "platform/printer.h"
#include "reports/printhelpers.h"
#include "reports/scaledprinter.h"
#include "summary/csvtables.h"
#include "summary/schoolsummary.h"
#include "summary/summaryforecast.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The page in twips, laid for the default printable area of A4 landscape.
constexpr double kPageWidth = 16200;
constexpr double kPageHeight = 11300;
constexpr double kLeft = 100;
constexpr double kRight = 16100;
constexpr double kTitleY = 120;
constexpr double kTableTop = 760;
constexpr double kHeadingRow = 250; // two heading rows: the field, then 計画 / 実績 / 増減
constexpr double kRowHeight = 275;  // 36 rows end above the foot of an A4 landscape page
constexpr double kGradeWidth = 360;
constexpr double kClassWidth = 480;
constexpr double kTeacherWidth = 1260;
constexpr double kMaxFigurePoints = 6.5;
constexpr double kHalfWidthPerPoint = 10; // a half-width character of the gothic face: 1/2 em
constexpr double kFullWidthPerPoint = 20;
constexpr double kCellPadding = 90; // keeps a figure clear of the rules on both sides
// Widest figures: "-315.0" in a subject, "-1015.0" in a total.
constexpr int kSubjectChars = 6;
constexpr int kTotalChars = 7;

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// The two totals get a plan sub-column on the registered-hours page and seven-character figures
// instead of six.
bool isTotal(Field f)
{
    return f == Field::SouJyugyouJisuu || f == Field::SouJisuu;
}

// What a sub-column shows of a class.
enum class Part { Plan, Actual, Difference, Forecast, MinusPlan, MinusStandard, Line };

// left and subWidth are set by layout. Every sub-column of a column is subWidth wide, so part i of
// a column ends at left + (i + 1) × subWidth.
struct Column {
    QString label;
    Field field;
    bool standardTotal; // the total the standard counts, not the field
    std::vector<Part> parts;
    double left = 0;
    double subWidth = 0;
};

// The widest text of a part, in half-width characters: "-315.0" in a subject, "-1015.0" in a total,
// "1086時間に達しない" (and a little room) for the line.
int partChars(const Column& c, Part part)
{
    // A Line column has only this one part, so it is the only column whose width comes from 19
    // characters.
    if (part == Part::Line)
        return 19;
    return isTotal(c.field) || c.standardTotal ? kTotalChars : kSubjectChars;
}

QString partLabel(Part part)
{
    switch (part) {
    case Part::Plan: return u"計画"_s;
    case Part::Actual: return u"実績"_s;
    case Part::Difference: return u"増減"_s;
    case Part::Forecast: return u"見込み"_s;
    case Part::MinusPlan: return u"－計画"_s;
    case Part::MinusStandard: return u"－標準"_s;
    case Part::Line: break;
    }
    // Part::Line breaks out of the switch to reach this text, which is drawn as one heading cell
    // over both heading rows.
    return u"大きく上回る目安"_s;
}

class SummarySheet {
public:
    SummarySheet(Printer& printer, const SchoolSummary& summary) : m_p(printer), m_summary(summary) {}

    // The registered hours against the plan, or with `forecast` where the year will end.
    void drawPage(const SchoolYearTable& table, std::size_t firstRow, int page, int pages, bool forecast);

private:
    // The columns of the table, and the figure size that lets the widest figure fit them.
    std::vector<Column> layout(const SchoolYearTable& table, bool forecast);
    // Draws one part of class `c` right-aligned at `right`, using the figure size the last layout
    // call chose.
    void cell(const Column& col, Part part, double right, double y, const ClassYear& c);
    void text(double x, double y, const QString& s, double points, const QColor& color = kBlack);
    // Right-aligned within a cell ending at `right`, as the monospaced digits of the gothic face.
    void figure(double right, double y, const QString& s, const QColor& color = kBlack);
    // Centred on x, for full-width text.
    void centred(double x, double y, const QString& s, double points);
    void rule(double x1, double y1, double x2, double y2, int width);

    Printer& m_p;
    const SchoolSummary& m_summary;
    // Written by layout and read by figure, so layout has to run for a page before any of its
    // cells are drawn.
    double m_figurePoints = kMaxFigurePoints;
};

std::vector<Column> SummarySheet::layout(const SchoolYearTable& table, bool forecast)
{
    std::vector<Column> out;
    // Each column gets its own parts, and every part later gets one sub-column.
    for (Field f : summarySheetSubjects(table)) {
        Column c{fieldLabel(f), f, false, {}};
        if (!forecast)
            c.parts = isTotal(f) ? std::vector<Part>{Part::Plan, Part::Actual, Part::Difference}
                                 : std::vector<Part>{Part::Actual, Part::Difference};
        else // the totals have no standard of their own: the standard's total follows them
            c.parts = isTotal(f) ? std::vector<Part>{Part::Forecast, Part::MinusPlan}
                                 : std::vector<Part>{Part::Forecast, Part::MinusStandard};
        out.push_back(c);
    }
    if (forecast) {
        out.push_back(
            {standardTotalLabel(), Field::SouJyugyouJisuu, true, {Part::Forecast, Part::MinusStandard}});
        out.push_back({QString(), Field::SouJyugyouJisuu, true, {Part::Line}});
    }
    // The first figure column starts after the grade, class and teacher columns: 100 + 360 + 480 +
    // 1260 = 2200.
    const double start = kLeft + kGradeWidth + kClassWidth + kTeacherWidth;
    // Every sub-column holds its widest figure at one size: solve the page width for that size.
    double charUnits = 0;
    double padding = 0;
    for (const Column& c : out)
        for (Part part : c.parts) {
            charUnits += partChars(c, part);
            padding += kCellPadding;
        }
    // Example: 10 subjects with 2 six-character parts plus 2 totals with 3 seven-character parts
    // give 162 characters and 26 × 90 = 2340 padding. That leaves (16100 − 2200 − 2340) / 1620 ≈
    // 7.1, which is capped at 6.5, so the table can end left of kRight.
    m_figurePoints =
        std::min(kMaxFigurePoints, (kRight - start - padding) / (charUnits * kHalfWidthPerPoint));
    double x = start;
    for (Column& c : out) {
        c.left = x;
        // At 6.5 points a subject sub-column is 6 × 6.5 × 10 + 90 = 480 twips and a total's is
        // 545.
        c.subWidth = partChars(c, c.parts.front()) * m_figurePoints * kHalfWidthPerPoint + kCellPadding;
        x += c.subWidth * static_cast<double>(c.parts.size());
    }
    return out;
}

void SummarySheet::cell(const Column& col, Part part, double right, double y, const ClassYear& c)
{
    // Below zero is red, above zero blue, and zero black.
    const auto signColor = [](long long sign) { return sign < 0 ? kRed : sign > 0 ? kBlue : kBlack; };
    const Field f = col.field;
    switch (part) {
    case Part::Plan: figure(right, y, UnitsToText(c.year.plan[f])); return;
    case Part::Actual: figure(right, y, UnitsToText(c.year.actual[f])); return;
    case Part::Difference: {
        const std::optional<Units> d = c.year.difference(f);
        // When there is no difference, differenceText supplies the text and the colour is red.
        figure(right, y, differenceText(c.year, f), d ? signColor(*d) : kRed);
        return;
    }
    case Part::Line:
        if (c.forecast)
            figure(right, y, lineText(*c.forecast));
        return;
    default: break;
    }
    // A class without forecast figures shows 桁あふれ in red in every forecast, －計画 and －標準 cell.
    if (!c.forecast) {
        figure(right, y, u"桁あふれ"_s, kRed);
        return;
    }
    // The standard-total column reads the forecast's total; other fields look up their own
    // figures, and a field with none leaves the cell blank.
    const ForecastFigures* x = col.standardTotal ? &c.forecast->total : forecastFigures(c, f);
    if (!x)
        return;
    const ForecastPart which = part == Part::Forecast    ? ForecastPart::Forecast
                               : part == Part::MinusPlan ? ForecastPart::MinusPlan
                                                         : ForecastPart::MinusStandard;
    const QString s = forecastPartText(*x, which);
    // An empty part text is drawn as a full-width dash.
    figure(right, y, s.isEmpty() ? u"－"_s : s, signColor(forecastPartSign(*x, which)));
}

void SummarySheet::text(double x, double y, const QString& s, double points, const QColor& color)
{
    m_p.setFontSize(points);
    m_p.setForeColor(color);
    m_p.printAt(x, y, s);
    // Puts the colour back to black so that later text needs no colour of its own.
    m_p.setForeColor(kBlack);
}

void SummarySheet::figure(double right, double y, const QString& s, const QColor& color)
{
    double width = 0; // a figure is half-width; the line's words are full-width
    for (QChar ch : s)
        width += (ch.unicode() < 0x100 ? kHalfWidthPerPoint : kFullWidthPerPoint) * m_figurePoints;
    text(right - kCellPadding / 2 - width, y, s, m_figurePoints, color);
}

void SummarySheet::centred(double x, double y, const QString& s, double points)
{
    // Treats every character as full-width. Half-width text would sit left of centre.
    text(x - s.size() * points * kFullWidthPerPoint / 2, y, s, points);
}

void SummarySheet::rule(double x1, double y1, double x2, double y2, int width)
{
    m_p.setDrawWidth(width);
    m_p.line(x1, y1, x2, y2);
}

void SummarySheet::drawPage(const SchoolYearTable& table, std::size_t firstRow, int page, int pages,
                            bool forecast)
{
    // The last page of a year takes only the rows that remain, so rowCount can be below 36, or 0
    // for a year with no classes.
    const std::size_t lastRow = std::min(table.rows.size(), firstRow + kSummaryRowsPerPage);
    const int rowCount = static_cast<int>(lastRow - firstRow);

    text(kLeft, kTitleY, forecast ? u"学校全体の授業時数の見込み"_s : u"学校全体の授業時数集計"_s, 14);
    QString until = m_summary.until.isValid()
                        ? u"%1 までの実績"_s.arg(m_summary.until.toString(u"yyyy年M月d日"_s))
                        : u"登録したすべての日の実績"_s;
    // On a forecast page the basis line replaces the registered-until text.
    if (forecast)
        until = forecastBasis(table.schoolYear, m_summary.forecastOn);
    QString info = u"%1　%2　%3学級"_s.arg(schoolYearName(table.schoolYear), until).arg(table.rows.size());
    if (pages > 1)
        info += u"　（%1／%2）"_s.arg(page).arg(pages);
    text(kLeft + 4400, kTitleY + 120, info, 10);
    text(kLeft, kTitleY + 420,
         forecast
             ? u"時数は 45分＝1.0、15分＝0.1。見込みは基準日までの実績に、その後の予定の日と時間割の時数を"
               u"足したもの。－計画・－標準は見込みとの差。見込みが標準に足りなければ赤、計画を超えれば青。"
               u"標準の総授業時数はクラブ・児童会・学校行事を除く。"_s
             : u"時数は 45分＝1.0、15分＝0.1。増減は実績－計画で、不足は赤、超過は青。"_s,
         7);

    const std::vector<Column> cols = layout(table, forecast);
    // The table body starts below the two heading rows. bottom is where the page's last row ends.
    const double headBottom = kTableTop + 2 * kHeadingRow;
    const double bottom = headBottom + rowCount * kRowHeight;
    // The table's right edge follows the last column, not kRight, because layout may have capped
    // the figure size.
    const double tableRight =
        cols.empty()
            ? kRight
            : cols.back().left + cols.back().subWidth * static_cast<double>(cols.back().parts.size());

    // Headings.
    const double identX[] = {kLeft, kLeft + kGradeWidth, kLeft + kGradeWidth + kClassWidth,
                             kLeft + kGradeWidth + kClassWidth + kTeacherWidth};
    centred((identX[0] + identX[1]) / 2, kTableTop + kHeadingRow / 2, u"学年"_s, 7);
    centred((identX[1] + identX[2]) / 2, kTableTop + kHeadingRow / 2, u"組"_s, 7);
    centred((identX[2] + identX[3]) / 2, kTableTop + kHeadingRow / 2, u"担任"_s, 7);
    // The forecast page's headings are longer than its columns are wide: they are drawn smaller to fit.
    const auto fit = [forecast](const QString& s, double width, double points) {
        const double needed = static_cast<double>(s.size()) * points * kFullWidthPerPoint + 40;
        return forecast && needed > width ? points * width / needed : points;
    };
    for (const Column& c : cols) {
        const double width = c.subWidth * static_cast<double>(c.parts.size());
        // The line column has no field label. Its single heading is centred across both heading
        // rows.
        if (c.parts.front() == Part::Line) { // one cell over both heading rows
            const QString label = partLabel(Part::Line);
            centred(c.left + width / 2, kTableTop + kHeadingRow / 2, label, fit(label, width, 6));
            continue;
        }
        centred(c.left + width / 2, kTableTop + 50, c.label, fit(c.label, width, c.label.size() > 5 ? 6 : 7));
        for (std::size_t i = 0; i < c.parts.size(); ++i) {
            const QString label = partLabel(c.parts[i]);
            centred(c.left + c.subWidth * (static_cast<double>(i) + 0.5), kTableTop + kHeadingRow + 60, label,
                    fit(label, c.subWidth, 5.5));
        }
    }

    // Rows.
    for (std::size_t i = firstRow; i < lastRow; ++i) {
        const ClassYear& c = table.rows[i].figures;
        // The 70-twip offset places the text within its 275-twip row.
        const double y = headBottom + static_cast<double>(i - firstRow) * kRowHeight + 70;
        const QString grade = QString::number(c.grade);
        // The grade number is centred as half-width digits at 7 points.
        text((identX[0] + identX[1] - grade.size() * 7 * kHalfWidthPerPoint) / 2, y, grade, 7);
        // A name longer than its column is drawn smaller rather than cut.
        const auto fit = [](const QString& s, double width, double points) {
            const double needed = s.size() * points * kFullWidthPerPoint + 60;
            // Example: a 10-character teacher name needs 10 × 140 + 60 = 1460 twips against 1260,
            // so it is drawn at 7 × 1260 / 1460 ≈ 6.0 points, and never below 4.
            return needed > width ? std::max(4.0, points * width / needed) : points;
        };
        text(identX[1] + 40, y, c.strClass, fit(c.strClass, kClassWidth, 7));
        text(identX[2] + 40, y, c.teacher, fit(c.teacher, kTeacherWidth, 7));
        for (const Column& col : cols) {
            // Each part ends one subWidth further right, which matches where figure aligns its
            // right edge.
            double right = col.left;
            for (Part part : col.parts) {
                right += col.subWidth;
                cell(col, part, right, y, c);
            }
        }
    }

    // Rules: a heavier one where the grade changes and around each field.
    rule(kLeft, kTableTop, tableRight, kTableTop, 3);
    rule(kLeft, headBottom, tableRight, headBottom, 3);
    // Every row's lower rule is drawn: weight 3 under the last row, 2 where the next row's grade
    // differs, otherwise 1.
    for (int r = 1; r <= rowCount; ++r) {
        const std::size_t row = firstRow + static_cast<std::size_t>(r);
        // The row >= lastRow check stops table.rows from being read past the page's rows. That
        // case only arises on the last row, which is drawn at weight 3 anyway.
        const bool gradeEnds =
            row >= lastRow || table.rows[row].figures.grade != table.rows[row - 1].figures.grade;
        rule(kLeft, headBottom + r * kRowHeight, tableRight, headBottom + r * kRowHeight,
             r == rowCount ? 3
             : gradeEnds   ? 2
                           : 1);
    }
    // Among the identity columns only the outer left edge is heavy.
    for (double x : identX)
        rule(x, kTableTop, x, bottom, x == kLeft ? 3 : 1);
    // Draws a heavy rule between the identity columns and the figures.
    rule(identX[3], kTableTop, identX[3], bottom, 3);
    for (const Column& c : cols) {
        const int subColumns = static_cast<int>(c.parts.size());
        // Each field starts with a weight-2 rule so that its sub-columns read as one group.
        rule(c.left, kTableTop, c.left, bottom, 2);
        // A rule under the field label separates it from the sub-column headings. The line column
        // spans both heading rows, so it gets none.
        if (c.parts.front() != Part::Line)
            rule(c.left, kTableTop + kHeadingRow, c.left + c.subWidth * subColumns, kTableTop + kHeadingRow,
                 1);
        for (int i = 1; i < subColumns; ++i)
            rule(c.left + i * c.subWidth, kTableTop + kHeadingRow, c.left + i * c.subWidth, bottom, 1);
    }
    rule(tableRight, kTableTop, tableRight, bottom, 3);
}

int pagesOf(const SchoolYearTable& table)
{
    // Rounds up, with at least one page even for a year with no classes. Example: 37 classes give
    // (37 + 35) / 36 = 2 pages.
    return std::max(1, static_cast<int>((table.rows.size() + kSummaryRowsPerPage - 1) / kSummaryRowsPerPage));
}

} // namespace

std::vector<Field> summarySheetSubjects(const SchoolYearTable& table)
{
    std::vector<Field> out;
    // Drops the two subtotals and the cut and spare time. The stable partition then moves the two
    // totals to the end without reordering anything else.
    for (Field f : table.fields)
        if (f != Field::KyoukaSyoukei && f != Field::TokkatsuSyoukei && f != Field::uchikiri &&
            f != Field::yobi)
            out.push_back(f);
    // The two totals at the end, whatever order the table lists them in.
    std::stable_partition(out.begin(), out.end(), [](Field f) { return !isTotal(f); });
    return out;
}

int summarySheetPages(const SchoolSummary& summary, bool withForecast)
{
    int pages = 0;
    for (const SchoolYearTable& t : summary.years)
        pages += pagesOf(t) * (withForecast && summary.forecastOn.isValid() ? 2 : 1);
    return pages;
}

void subPrintSchoolSummary(const SchoolSummary& summary, Printer& printer, const PrintableArea& area,
                           bool withForecast)
{
    printer.setColorMode(2);
    printer.setOrientation(Printer::Orientation::Landscape);
    printer.setFontName(kSheetFontGothic);
    // Shrinks the sheet only when the area is smaller than the page. Example: an area 15000 twips
    // wide gives 15000 / 16200 ≈ 0.93, and the sheet is never enlarged above 1.
    const double factor = std::min({1.0, area.width / kPageWidth, area.height / kPageHeight});
    ScaledPrinter fitted(printer, factor);
    SummarySheet sheet(fitted, summary);
    bool first = true;
    for (const SchoolYearTable& table : summary.years) {
        const int pages = pagesOf(table);
        // A year's forecast follows its registered hours, on pages of its own.
        for (const bool forecast : {false, true}) {
            // The forecast pass is skipped without a forecast date, even when withForecast asks
            // for it.
            if (forecast && !(withForecast && summary.forecastOn.isValid()))
                continue;
            for (int page = 1; page <= pages; ++page) {
                // A new page is started before every page except the very first.
                if (!first)
                    fitted.newPage();
                first = false;
                sheet.drawPage(table, static_cast<std::size_t>(page - 1) * kSummaryRowsPerPage, page, pages,
                               forecast);
            }
        }
    }
    // The document is ended on the underlying printer, after the last page through the scaled one.
    printer.endDoc();
}
