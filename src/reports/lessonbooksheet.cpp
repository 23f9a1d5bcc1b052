/*
 * Prints one week of a plan as a landscape lesson-book sheet: a heading with the class and week,
 * two seal boxes, a Monday-to-Saturday grid of periods 0–6, the week's aim and reflection, and an
 * hours table at the right. Every position is in twips on a sheet about 16000 × 11050.
 * subPrintLessonBook wraps the printer in a ScaledPrinter by fitFactor so that extent fits the
 * printable area. LessonBookSheet draws through that wrapper in a fixed order and then ends the
 * document. Long texts are shrunk first and then wrapped by wrapContent or cut by fitText.
 */
#include "reports/lessonbooksheet.h"

#include "calendar/dates.h"
#include "core/plan.h"
#include "platform/printer.h"
#include "reports/printhelpers.h"
#include "reports/scaledprinter.h"
#include "totals/lessonbook.h"

#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Sheet margins in twips; kRight is also the width that fitFactor fits to the paper.
constexpr double kLeft = 200;
constexpr double kTop = 250;
constexpr double kRight = 16000;

// The seal boxes at the top right.
constexpr double kSeal = 850;
constexpr double kSealLabel = 260;

// The grid: a column of period numbers, then Monday to Saturday.
constexpr double kGridTop = 1450;
constexpr double kGridRight = 11000;
constexpr double kPeriodColumn = 420;
// (11000 − 200 − 420) / 6 = 1730 twips for each day column.
constexpr double kDayWidth = (kGridRight - kLeft - kPeriodColumn) / 6;
constexpr double kDateRow = 320;
constexpr double kEventRow = 300;
constexpr double kPeriodRow = 900;
// 1450 + 320 + 300 + 7 × 900 = 8370: the date row, the event row and seven period rows.
constexpr double kGridBottom = kGridTop + kDateRow + kEventRow + 7 * kPeriodRow;
constexpr double kCellPadding = 50;

// The week's aim and reflection side by side under the grid.
constexpr double kNotesTop = kGridBottom + 150;
// The notes run from 8520 down to this line, which is also the height that fitFactor fits to the
// paper.
constexpr double kNotesBottom = 11050;
constexpr double kNotesHeading = 280;

// The hours table at the right.
constexpr double kHoursLeft = kGridRight + 200;
constexpr double kHoursLabel = 1250;
// (16000 − 11200 − 1250) / 5 = 710 twips for each of the five figure columns.
constexpr double kHoursColumn = (kRight - kHoursLeft - kHoursLabel) / 5;
constexpr double kHoursHead = 560;
constexpr double kHoursRow = 330;

// Content sizes: drawn smaller down to the floor before a text is cut.
constexpr double kContentPoints = 8;
// Both content loops step down by half a point and stop here, cutting whatever still does not fit.
constexpr double kContentFloor = 6;
constexpr double kSubjectPoints = 9;
// A line at p points takes p × 20 × 1.25 twips, which is 200 at 8 points.
constexpr double kLineFactor = 1.25; // line height per point, in twips ×20

// Half-width columns of `points` in `width` twips (a full-width character is one em).
int columnsIn(double width, double points)
{
    // A half-width column is points × 10 twips wide. A period cell has 1730 − 100 = 1630 twips,
    // which gives 20 columns at 8 points (1630 / 80, truncated) and 27 at 6.
    return static_cast<int>(width / (points * 10));
}

QString weekdayOf(const QDate& date)
{
    // dayOfWeek runs from 1 for Monday to 7 for Sunday; % 7 turns Sunday into 0 to match this
    // string, so a Wednesday (3) gives 水.
    static const QString kNames = u"日月火水木金土"_s;
    return kNames.mid(date.dayOfWeek() % 7, 1);
}

QString dateText(const QDate& date)
{
    return u"%1月%2日（%3）"_s.arg(date.month()).arg(date.day()).arg(weekdayOf(date));
}

// Draws one week, whose data m_week computes once in the constructor from the plan and date. The
// class keeps references to the plan and the printer, so both must outlive draw().
class LessonBookSheet {
public:
    LessonBookSheet(const Plan& plan, const QDate& date, Printer& printer)
        : m_plan(plan), m_week(lessonBookWeek(plan, date)), m_p(printer)
    {
    }

    // Colour mode and orientation are set before anything is drawn. endDoc comes last, so every
    // part has to be drawn before hours() returns.
    void draw()
    {
        m_p.setColorMode(2);
        m_p.setOrientation(Printer::Orientation::Landscape);
        heading();
        seals();
        grid();
        notes();
        hours();
        m_p.endDoc();
    }

private:
    void text(double x, double y, const QString& s) { m_p.printAt(x, y, s); }
    void line(double x1, double y1, double x2, double y2, int width)
    {
        m_p.setDrawWidth(width);
        m_p.line(x1, y1, x2, y2);
    }
    void box(double left, double top, double right, double bottom, int width)
    {
        line(left, top, right, top, width);
        line(left, bottom, right, bottom, width);
        line(left, top, left, bottom, width);
        line(right, top, right, bottom, width);
    }
    // A text centred between left and right in the current size.
    void centred(double left, double right, double y, const QString& s, double points)
    {
        // The width is estimated from textColumns at points × 10 twips per column, not measured.
        // At 9 points, 教頭 counts 4 columns, or 360 twips, so in an 850-twip seal box it starts 245
        // twips in.
        text((left + right - textColumns(s) * points * 10) / 2, y, s);
    }

    void heading()
    {
        m_p.setFontName(kSheetFontMincho);
        m_p.setFontSize(18);
        text(kLeft, kTop, u"週　案"_s);
        m_p.setFontSize(11);
        const QString cls = gradeClassText(m_plan.intGrade, m_plan.strClass);
        text(kLeft + 1500, kTop + 120,
             u"%1　%2　担任 %3"_s.arg(schoolYearName(m_plan.intYear), cls, m_plan.strTeacher));
        QString week = dateText(m_week.first) + u"～"_s + dateText(m_week.last);
        // The week number is added only when it is above zero.
        if (m_week.number > 0)
            week += u"　第%1週"_s.arg(m_week.number);
        m_p.setFontSize(12);
        text(kLeft, kTop + 650, week);
    }

    void seals()
    {
        m_p.setFontSize(9);
        // Right to left: 教頭 at the edge, 校長 before it, as the paper books read 校長・教頭.
        const QString names[2] = {u"教頭"_s, u"校長"_s};
        for (int i = 0; i < 2; ++i) {
            // i = 0 gives the box from 15150 to 16000 and i = 1 the one from 14300 to 15150; each
            // has a 260-twip label strip over an 850-twip seal.
            const double right = kRight - i * kSeal;
            const double left = right - kSeal;
            box(left, kTop - 100, right, kTop - 100 + kSealLabel + kSeal, 2);
            line(left, kTop - 100 + kSealLabel, right, kTop - 100 + kSealLabel, 1);
            centred(left, right, kTop - 100 + 50, names[i], 9);
        }
    }

    // Monday is 1, so dayLeft(1) = 620, and each later day adds 1730.
    double dayLeft(int weekday) const { return kLeft + kPeriodColumn + (weekday - 1) * kDayWidth; }

    void grid()
    {
        const double periodsTop = kGridTop + kDateRow + kEventRow;
        // Period numbers.
        m_p.setFontName(kSheetFontGothic);
        m_p.setFontSize(9);
        centred(kLeft, kLeft + kPeriodColumn, kGridTop + 70, u"日"_s, 9);
        centred(kLeft, kLeft + kPeriodColumn, kGridTop + kDateRow + 60, u"行事"_s, 8);
        // Period rows are numbered from 0, seven in all, and each label is centred vertically in
        // its 900-twip row.
        for (int j = 0; j < 7; ++j)
            centred(kLeft, kLeft + kPeriodColumn, periodsTop + j * kPeriodRow + (kPeriodRow - 180) / 2,
                    QString::number(j), 9);
        // The days, Monday (1) to Saturday (6); a day outside the school year stays empty.
        for (int wd = 1; wd <= 6; ++wd) {
            const double left = dayLeft(wd);
            const double right = left + kDayWidth;
            // Finds the day with weekday wd in the Sunday-to-Saturday week that holds
            // m_week.first. If first is a Wednesday (3), Monday is first − 2; if first is a Sunday
            // (0), Monday is first + 1.
            const QDate date = m_week.first.addDays(wd - (m_week.first.dayOfWeek() % 7));
            const auto day = std::find_if(m_week.days.begin(), m_week.days.end(),
                                          [&](const LessonBookDay& d) { return d.date == date; });
            // A date missing from m_week.days gets no header and no cells, only the rules drawn
            // below.
            if (day == m_week.days.end())
                continue;
            m_p.setFontName(kSheetFontGothic);
            m_p.setFontSize(9);
            centred(left, right, kGridTop + 70,
                    u"%1/%2（%3）"_s.arg(date.month()).arg(date.day()).arg(weekdayOf(date)), 9);
            if (day->kind == LessonBookDayKind::Holiday) {
                // A day off: its reason over the whole column, the periods left empty.
                m_p.setFontSize(10);
                const QString reason = fitText(day->offReason, columnsIn(kDayWidth - 2 * kCellPadding, 10));
                centred(left, right, periodsTop + 3 * kPeriodRow + (kPeriodRow - 200) / 2, reason, 10);
                m_p.setDrawWidth(1);
                m_p.setForeColor(QColor(0x99, 0x99, 0x99));
                // A grey diagonal across the period rows marks the column as off; the colour is
                // set back to black for the days that follow.
                m_p.line(left, periodsTop, right, kGridBottom);
                m_p.setForeColor(Qt::black);
                continue;
            }
            m_p.setFontName(kSheetFontMincho);
            m_p.setFontSize(7);
            if (!day->event.isEmpty())
                text(left + kCellPadding, kGridTop + kDateRow + 70,
                     fitText(day->event, columnsIn(kDayWidth - 2 * kCellPadding, 7)));
            for (int j = 0; j < 7; ++j)
                cell(*day, j, left, periodsTop + j * kPeriodRow);
        }
        // Rules.
        line(kLeft, kGridTop, kGridRight, kGridTop, 3);
        line(kLeft, kGridTop + kDateRow, kGridRight, kGridTop + kDateRow, 1);
        // Rule widths: 3 for the outer frame, 2 under the event row and right of the period
        // numbers, 1 between periods and between days.
        line(kLeft, periodsTop, kGridRight, periodsTop, 2);
        for (int j = 1; j < 7; ++j)
            line(kLeft, periodsTop + j * kPeriodRow, kGridRight, periodsTop + j * kPeriodRow, 1);
        line(kLeft, kGridBottom, kGridRight, kGridBottom, 3);
        line(kLeft, kGridTop, kLeft, kGridBottom, 3);
        line(kLeft + kPeriodColumn, kGridTop, kLeft + kPeriodColumn, kGridBottom, 2);
        for (int wd = 2; wd <= 6; ++wd)
            line(dayLeft(wd), kGridTop, dayLeft(wd), kGridBottom, 1);
        line(kGridRight, kGridTop, kGridRight, kGridBottom, 3);
    }

    // A period past the end of the day's subject string, or one holding a full-width space, has no
    // subject; any other initial is named through the plan's catalogue.
    void cell(const LessonBookDay& day, int period, double left, double top)
    {
        const QChar initial = period < day.subjects.size() ? day.subjects.at(period) : QChar(u'　');
        const QString subject = initial == u'　' ? QString() : m_plan.catalogue().subjectName(initial);
        // The unit with its lesson number first ("白いぼうし 3/8"), then the period's own text.
        const QString content = periodText(day, period);
        const double width = kDayWidth - 2 * kCellPadding;
        if (!subject.isEmpty()) {
            m_p.setFontName(kSheetFontGothic);
            m_p.setFontSize(kSubjectPoints);
            text(left + kCellPadding, top + 40, fitText(subject, columnsIn(width, kSubjectPoints)));
        }
        if (content.isEmpty())
            return;
        // Smaller down to the floor, then cut: never over the cell's edge.
        const double room = kPeriodRow - 40 - kSubjectPoints * 20 * kLineFactor - 30;
        double points = kContentPoints;
        QStringList lines;
        // That room holds 3 rows of 20 columns at 8 points, or 4 rows of 27 at 6. The text counts
        // as whole only when the joined lines give it back unchanged, so the size drops by half a
        // point until then or until the floor, where wrapContent's cut stands.
        for (;; points -= 0.5) {
            const int rows = static_cast<int>(room / (points * 20 * kLineFactor));
            lines = wrapContent(content, columnsIn(width, points), rows);
            const bool whole = lines.join(QString()) == content;
            if (whole || points <= kContentFloor)
                break;
        }
        m_p.setFontName(kSheetFontMincho);
        m_p.setFontSize(points);
        // Content starts one subject line plus 20 twips below the subject, whether or not a
        // subject was printed.
        double y = top + 40 + kSubjectPoints * 20 * kLineFactor + 20;
        for (const QString& l : lines) {
            text(left + kCellPadding, y, l);
            y += points * 20 * kLineFactor;
        }
    }

    void notes()
    {
        // middle is 5600, so the two boxes leave 120 twips between them.
        const double middle = (kLeft + kGridRight) / 2;
        const struct {
            QString heading;
            QString body;
            double left, right;
        } boxes[2] = {{u"今週のねらい"_s, m_week.notes.strAim, kLeft, middle - 60},
                      {u"反省"_s, m_week.notes.strReflection, middle + 60, kGridRight}};
        for (const auto& b : boxes) {
            box(b.left, kNotesTop, b.right, kNotesBottom, 2);
            line(b.left, kNotesTop + kNotesHeading, b.right, kNotesTop + kNotesHeading, 1);
            m_p.setFontName(kSheetFontGothic);
            m_p.setFontSize(9);
            text(b.left + kCellPadding, kNotesTop + 50, b.heading);
            if (b.body.isEmpty())
                continue;
            // 400 characters at 8 points take 8 lines of 52 in a box this size: drawn smaller only
            // if a box ever holds less, and cut at the floor rather than run over its edge.
            const double width = b.right - b.left - 2 * kCellPadding;
            // Leaves 2170 twips for text. At the starting 9 points that is 9 lines of 225 twips,
            // each of 58 columns across 5240 twips.
            const double room = kNotesBottom - kNotesTop - kNotesHeading - 80;
            double points = 9;
            QStringList lines;
            for (;; points -= 0.5) {
                lines = wrapContent(b.body, columnsIn(width, points),
                                    static_cast<int>(room / (points * 20 * kLineFactor)));
                if (lines.join(QString()) == b.body || points <= kContentFloor)
                    break;
            }
            m_p.setFontName(kSheetFontMincho);
            m_p.setFontSize(points);
            double y = kNotesTop + kNotesHeading + 50;
            for (const QString& l : lines) {
                text(b.left + kCellPadding, y, l);
                y += points * 20 * kLineFactor;
            }
        }
    }

    void hours()
    {
        const double top = kGridTop;
        // Five pairs of heading lines; the first four columns take the row's four figures and the
        // fifth its remaining hours.
        const QString heads[5][2] = {{u"今週"_s, u"計画"_s},
                                     {u"今週"_s, u"実施"_s},
                                     {u"実施"_s, u"累計"_s},
                                     {u"年間"_s, u"計画"_s},
                                     {u"残り"_s, QString()}};
        m_p.setFontName(kSheetFontGothic);
        m_p.setFontSize(8);
        centred(kHoursLeft, kHoursLeft + kHoursLabel, top + 180, u"教科"_s, 8);
        for (int c = 0; c < 5; ++c) {
            const double left = kHoursLeft + kHoursLabel + c * kHoursColumn;
            centred(left, left + kHoursColumn, top + 70, heads[c][0], 8);
            centred(left, left + kHoursColumn, top + 300, heads[c][1], 8);
        }
        double y = top + kHoursHead;
        line(kHoursLeft, top, kRight, top, 3);
        line(kHoursLeft, y, kRight, y, 2);
        for (const LessonBookHours& row : m_week.hours) {
            // Subtotal and total rows are set in Gothic, with a thicker rule beneath them.
            const bool subtotal = row.field == Field::KyoukaSyoukei || row.field == Field::TokkatsuSyoukei ||
                                  row.field == Field::SouJyugyouJisuu || row.field == Field::SouJisuu;
            m_p.setFontName(subtotal ? kSheetFontGothic : kSheetFontMincho);
            m_p.setFontSize(8);
            text(kHoursLeft + 50, y + 70, fitText(fieldLabel(row.field), columnsIn(kHoursLabel - 80, 8)));
            const Units values[4] = {row.weekPlanned, row.weekDone, row.doneToDate, row.yearPlan};
            for (int c = 0; c < 4; ++c)
                text(kHoursLeft + kHoursLabel + c * kHoursColumn + 40, y + 70, fncCtoS(values[c], 7));
            m_p.setCurrentX(kHoursLeft + kHoursLabel + 4 * kHoursColumn + 40);
            m_p.setCurrentY(y + 70);
            // remaining can be empty, and 桁あふれ is printed in its place.
            m_p.print(row.remaining ? fncCtoS(*row.remaining, 7) : u"桁あふれ"_s);
            y += kHoursRow;
            line(kHoursLeft, y, kRight, y, subtotal ? 2 : 1);
        }
        line(kHoursLeft, top, kHoursLeft, y, 3);
        line(kHoursLeft + kHoursLabel, top, kHoursLeft + kHoursLabel, y, 2);
        for (int c = 1; c < 5; ++c)
            line(kHoursLeft + kHoursLabel + c * kHoursColumn, top,
                 kHoursLeft + kHoursLabel + c * kHoursColumn, y, 1);
        line(kRight, top, kRight, y, 3);
        m_p.setFontSize(7);
        // The note follows the last row, so it moves down as the table gains rows.
        text(kHoursLeft, y + 60, u"時数は45分を1、15分を0.1とする"_s);
    }

    const Plan& m_plan;
    LessonBookWeek m_week;
    Printer& m_p;
};

} // namespace

// Fills lines one character at a time, counting textColumns. When the next character would pass
// columns, the line is closed, except the last line allowed, which takes all the rest cut by
// fitText. Zero or negative limits and empty content give no lines. For example, 10 half-width
// characters with 4 columns and 2 lines give the first 4, then fitText of the last 6.
QStringList wrapContent(const QString& content, int columns, int lines)
{
    QStringList out;
    if (lines <= 0 || columns <= 0)
        return out;
    QString current;
    int used = 0;
    for (qsizetype i = 0; i < content.size(); ++i) {
        const int w = textColumns(content.mid(i, 1));
        if (used + w > columns) {
            if (static_cast<int>(out.size()) + 1 == lines) {
                out << fitText(current + content.mid(i), columns);
                return out;
            }
            out << current;
            current.clear();
            used = 0;
        }
        current += content.at(i);
        used += w;
    }
    if (!current.isEmpty())
        out << current;
    return out;
}

void subPrintLessonBook(const Plan& plan, const QDate& date, Printer& printer, const PrintableArea& area)
{
    // The temporary LessonBookSheet lives only through the draw call, so its references to plan
    // and fitted stay valid for it.
    ScaledPrinter fitted(printer, fitFactor(area, kRight, kNotesBottom));
    LessonBookSheet(plan, date, fitted).draw();
}
