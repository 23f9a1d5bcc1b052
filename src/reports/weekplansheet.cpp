#include "reports/weekplansheet.h"

#include "calendar/dates.h"
#include "core/plan.h"
#include "core/subjects.h"
#include "platform/printer.h"
#include "platform/subjectpictures.h"
#include "reports/printhelpers.h"
#include "reports/scaledprinter.h"

#include <algorithm>

namespace {

constexpr double kColumnWidth = 1450; // one weekday
constexpr double kRowHeight = 1650;   // one period
constexpr double kPicture = 1350;
constexpr double kRight = 10400;  // the frame's right edge
constexpr double kBottom = 14750; // the last period's lower line

QString titleOf(const Plan& plan)
{
    const bool children = plan.intGrade == 1 || plan.intGrade == 2;
    const QString grade = gradeDigit(plan.intGrade);
    const std::optional<QChar> digit = classDigit(plan.strClass);
    const QString ending = children ? QStringLiteral("じかんわり") : QStringLiteral("時 間 割");
    if (digit && children)
        return grade + QStringLiteral("ねん") + *digit + QStringLiteral("くみ   ") + ending;
    return grade + QStringLiteral("年") + classText(plan.strClass) + QStringLiteral("組   ") + ending;
}

// The school year as the poster names it: the lower grades read it in hiragana, as the rest of
// their poster ("れいわ8ねんど").
QString yearOf(const Plan& plan)
{
    QString name = schoolYearName(plan.intYear);
    if (plan.intGrade != 1 && plan.intGrade != 2)
        return name;
    return name.replace(QStringLiteral("平成"), QStringLiteral("へいせい"))
        .replace(QStringLiteral("令和"), QStringLiteral("れいわ"))
        .replace(QStringLiteral("元年度"), QStringLiteral("がんねんど"))
        .replace(QStringLiteral("年度"), QStringLiteral("ねんど"));
}

// The width of a text in ems of the Gothic face, which gives a full-width character one em and a
// half-width one half an em.
double emsOf(const QString& text)
{
    double ems = 0;
    for (QChar c : text)
        ems += c.unicode() < 0x1100 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F) ? 0.5 : 1.0;
    return ems;
}

constexpr double kTwipsPerPoint = 20;

// The title. A plan whose catalogue names the school year has it in a smaller size just above the
// title, which keeps its size and place whatever the length of the year's name.
void title(const Plan& plan, Printer& p)
{
    constexpr double kTitleTop = 1000;
    if (plan.catalogue().titlesNameYear) {
        constexpr double kYearPoints = 18;
        constexpr double kGap = 80;
        p.setFontSize(kYearPoints);
        p.printAt(1000, kTitleTop - kYearPoints * kTwipsPerPoint - kGap, yearOf(plan));
    }
    p.setFontSize(32);
    p.printAt(1000, kTitleTop, titleOf(plan));
}

QString teacherLineOf(const Plan& plan)
{
    if (plan.intGrade == 1 || plan.intGrade == 2)
        return QStringLiteral("せんせい　　") + plan.strTeacher;
    return QStringLiteral("担任　（") + plan.strTeacher + QStringLiteral("）");
}

// The teacher line begins at 6000 twips and the frame ends at 10400. A name too long for 18 points
// is printed smaller, so that the line stays inside the frame.
double teacherLinePoints(const QString& line)
{
    constexpr double kLeft = 6000;
    constexpr double kPoints = 18;
    return std::min(kPoints, (kRight - kLeft) / (emsOf(line) * kTwipsPerPoint));
}

QString lengthText(const QString& digit)
{
    if (digit == QLatin1String("1"))
        return QStringLiteral("１５分");
    if (digit == QLatin1String("2"))
        return QStringLiteral("３０分");
    if (digit == QLatin1String("3"))
        return QStringLiteral("４５分");
    return QStringLiteral("６０分");
}

void lesson(const Plan& plan, Printer& p, int weekName, int period, const QString& initial)
{
    const QString digit = plan.strTimeCredit[static_cast<std::size_t>(weekName - 1)].mid(period, 1);
    // A subject left in a period the weekday does not have is no lesson.
    if (digit == QLatin1String("0"))
        return;
    const double x = 1750 + kColumnWidth * (weekName - 1);
    const double y = 3250 + kRowHeight * period;
    int picture = fncPictIndex(initial, plan.intGrade);
    // The later subjects have a picture in the plans whose catalogue has them (any grade).
    if (picture < 0 && plan.catalogue().holdsLaterInitial(initial))
        picture = plan.catalogue().fieldOfInitial(initial.at(0)) == Field::gaikokugo
                      ? kSheetGaikokugo
                      : kSheetGaikokugokatsudou;
    if (picture >= 0 && picture < kAllSheetPictures) {
        p.paintPicture(sheetPicture(picture), x, y, kPicture, kPicture);
    } else {
        // 児童会, 行事, 打切り and spare time have no picture: their name stands in the cell.
        const QString name = subjectName(initial.at(0));
        p.setFontSize(18);
        p.printAt(x + 135, y + 500, name.isEmpty() ? initial : name);
    }
    p.setFontSize(10);
    p.printAt(2200 + kColumnWidth * (weekName - 1), 4600 + kRowHeight * period, lengthText(digit));
}

void grid(Printer& p)
{
    p.setDrawWidth(8);
    p.line(1000, 2500, 1000, 14744);
    p.line(10400, 2500, 10400, 14744);
    p.line(1000, 2500, 10400, 2500);
    p.line(1000, 14744, 10400, 14744);
    p.setDrawWidth(5);
    p.line(1700, 2500, 1700, 14744);
    p.line(1000, 3200, 10400, 3200);
    p.setDrawWidth(2);
    for (int i = 1; i <= 6; ++i)
        p.line(1700 + kColumnWidth * i, 2500, 1700 + kColumnWidth * i, 14744);
    for (int i = 1; i <= 7; ++i)
        p.line(1000, 3200 + kRowHeight * i, 10400, 3200 + kRowHeight * i);
}

} // namespace

PrintableArea portraitArea(const QPagedPaintDevice& device)
{
    return printableArea(device, Printer::Orientation::Portrait, kWeekPlanPage);
}

QString timetableStartLine(const Plan& plan, int index)
{
    if (timetableCount(plan) < 2)
        return {};
    const QDate from = timetableStart(plan, index);
    if (plan.intGrade == 1 || plan.intGrade == 2)
        return QStringLiteral("%1がつ%2にちから").arg(from.month()).arg(from.day());
    return QStringLiteral("%1月%2日から").arg(from.month()).arg(from.day());
}

void subPrintWeekPlan(const Plan& plan, Printer& printer, const PrintableArea& area, const QDate& date)
{
    const int index = date.isValid() ? timetableIndexOn(plan, date) : 0;
    ScaledPrinter p(printer, fitFactor(area, kRight, kBottom));
    static const QString kEmpty(QChar(0x3000));
    p.setColorMode(2);
    p.setOrientation(Printer::Orientation::Portrait);
    p.setFontName(kSheetFontGothic);

    title(plan, p);
    const QString teacher = teacherLineOf(plan);
    p.setFontSize(teacherLinePoints(teacher));
    p.printAt(6000, 2000, teacher);
    p.setFontSize(18);
    // Left of the teacher line, where the title's own line ends: the poster shows when it applies.
    if (const QString from = timetableStartLine(plan, index); !from.isEmpty())
        p.printAt(1000, 2000, from);
    for (int i = 0; i < 6; ++i)
        p.printAt(2250 + kColumnWidth * i, 2720, QStringView(u"月火水木金土").mid(i, 1).toString());
    for (int i = 0; i < 7; ++i)
        p.printAt(1170, 3800 + kRowHeight * i, QStringView(u"０１２３４５６").mid(i, 1).toString());

    const RivoWeekTotal& week = timetableAt(plan, index);
    for (const RivoDayTime* day = week.objFirstDay; day; day = day->objNextDay.get()) {
        // A weekday outside Monday to Saturday has no column to print in.
        if (day->intWeekName >= 1 && day->intWeekName <= 6) {
            for (int period = 0; period < 7; ++period) {
                const QString c = day->strSubject.mid(period, 1);
                if (!c.isEmpty() && c != kEmpty)
                    lesson(plan, p, day->intWeekName, period, c);
            }
        }
        if (day == week.objLastDay)
            break;
    }

    grid(p);
    p.endDoc();
}
