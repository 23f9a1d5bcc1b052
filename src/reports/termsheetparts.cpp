/*
 * Holds the shared pieces of the term sheets, drawn straight onto a Printer in twips.
 * beginTermSheet prints the title and teacher line. A FieldColumns splits a horizontal span into
 * equal columns, one per field. The caller then draws headings, one row of values or differences
 * per call, and the vertical rules between columns with the same object.
 */
#include "reports/termsheetparts.h"

#include "calendar/dates.h"
#include "core/plan.h"
#include "platform/printer.h"
#include "reports/printhelpers.h"

namespace {

constexpr double kValuePadding = 40; // between a value and its column's right edge

bool isSubtotal(Field f)
{
    return f == Field::KyoukaSyoukei || f == Field::TokkatsuSyoukei || f == Field::SouJyugyouJisuu ||
           f == Field::SouJisuu;
}

} // namespace

QList<Field> termSheetFields(const Plan& plan)
{
    // The columns follow the catalogue's tally order, copied as a list.
    const std::vector<Field>& order = plan.catalogue().tallyOrder;
    return QList<Field>(order.begin(), order.end());
}

QString termSheetTitle(const Plan& plan, int term, const QString& sheetName)
{
    // Adds the term to the full-width zero, so terms 1 to 3 become full-width digits.
    return schoolYearName(plan.intYear) + QStringLiteral("　") + QChar(u'０' + term) +
           QStringLiteral("学期の") + sheetName + QStringLiteral("   ") +
           gradeClassText(plan.intGrade, plan.strClass);
}

void beginTermSheet(Printer& printer, const Plan& plan, int term, const QString& sheetName)
{
    printer.setColorMode(2);
    printer.setOrientation(Printer::Orientation::Landscape);
    printer.setFontName(kSheetFontMincho);
    printer.setFontSize(16);
    printer.printAt(500, 470, termSheetTitle(plan, term, sheetName));
    // Leaves the font size at 10 and the Mincho face for whatever the caller draws next.
    printer.setFontSize(10);
    printer.printAt(11200, 620, QStringLiteral("担任　（") + plan.strTeacher + QStringLiteral("）"));
}

// Every column gets an equal share of the span. An empty field list gives width 0 instead of
// dividing by zero.
FieldColumns::FieldColumns(QList<Field> fields, double left, double right)
    : m_fields(std::move(fields)), m_left(left), m_right(right),
      m_width(m_fields.isEmpty() ? 0 : (right - left) / m_fields.size())
{
}

QStringList headingLines(const QString& label)
{
    if (label.size() <= 3)
        return {label};
    // Labels longer than three characters are split into two lines, the first taking the extra
    // character. A five-character label becomes three characters over two.
    const auto half = (label.size() + 1) / 2;
    return {label.left(half), label.mid(half)};
}

void FieldColumns::headings(Printer& printer, double top, double bottom, double points) const
{
    printer.setFontSize(points);
    const double em = points * 20;
    for (int i = 0; i < m_fields.size(); ++i) {
        const QStringList lines = headingLines(fieldLabel(m_fields[i]));
        // The lines are centred vertically about the middle of the heading band, one em (points ×
        // 20 twips) apart.
        double y = (top + bottom) / 2 - em * lines.size() / 2;
        for (const QString& line : lines) {
            // Each line is centred in its column as full-width characters.
            printer.printAt(left(i) + (m_width - em * line.size()) / 2, y, line);
            y += em;
        }
    }
}

// Starts the value so that a field kValueChars wide ends 40 twips short of the column's right
// edge.
double FieldColumns::valueX(int column, double points) const
{
    // The sheets' font is fixed-pitch: a figure is half an em wide.
    return left(column) + m_width - kValuePadding - kValueChars * points * 10;
}

void FieldColumns::values(Printer& printer, const UnitCounts& counts, double y, double points) const
{
    printer.setFontSize(points);
    for (int i = 0; i < m_fields.size(); ++i)
        printer.printAt(valueX(i, points), y, fncCtoS(counts[m_fields[i]], kValueChars));
}

void FieldColumns::differences(Printer& printer, const TallyBlock& block, double y, double points) const
{
    printer.setFontSize(points);
    for (int i = 0; i < m_fields.size(); ++i) {
        // printDifference draws at the printer's current position, so the position is set before
        // each call.
        printer.setCurrentX(valueX(i, points));
        printer.setCurrentY(y);
        printDifference(printer, block.difference(m_fields[i]), kValueChars);
    }
}

void FieldColumns::rules(Printer& printer, double top, double bottom) const
{
    for (int i = 1; i < m_fields.size(); ++i) {
        // No rule is drawn at the outer edges. A rule beside a subtotal on either side is drawn
        // heavier.
        printer.setDrawWidth(isSubtotal(m_fields[i - 1]) || isSubtotal(m_fields[i]) ? 2 : 1);
        printer.line(left(i), top, left(i), bottom);
    }
}
