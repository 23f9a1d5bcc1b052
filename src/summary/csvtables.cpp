/*
 * Builds the rows of the two CSV files as lists of cells, for csvBytes to encode. Every figure is
 * given both as hour text and as minutes, one unit being 15 minutes. The tally file has one row
 * per field in the catalogue's tally order, with the week, term and year blocks and the plan's
 * class and week appended. The summary file has one row per class of each school year, over the
 * fields merged across all years. A field a year lacks is left blank, and forecast columns are
 * added only when a forecast date is set. Each heading is built in the same order as the cells of
 * its rows, so the two must change together.
 */
#include "summary/csvtables.h"

#include "calendar/dates.h"
#include "summary/summaryforecast.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// One unit of the counts is 15 minutes, matching the heading's 0.1＝15分: 4 units give "60".
constexpr long long kMinutesPerUnit = 15;

QString minutes(long long units)
{
    return QString::number(units * kMinutesPerUnit);
}

// The difference itself, also where its hour text reads 桁あふれ: minutes have no 16-bit limit, and
// an empty or text cell would drop out of a spreadsheet's sum without a word.
QString differenceMinutes(const TallyBlock& block, Field field)
{
    // Widening before the subtraction keeps the difference from wrapping: plan 100 and actual 96
    // give −4 units, "-60".
    return minutes(static_cast<long long>(block.actual[field]) - block.plan[field]);
}

// The three figures of a block as the CSV names them.
const std::array<QString, 3> kFigures{u"計画"_s, u"実績"_s, u"増減"_s};

// Plan, actual and difference for one field, in the order of kFigures; the difference goes through
// differenceText, which reads 桁あふれ when it does not fit.
QStringList hourTexts(const TallyBlock& block, Field field)
{
    return {UnitsToText(block.plan[field]), UnitsToText(block.actual[field]), differenceText(block, field)};
}

QStringList minuteTexts(const TallyBlock& block, Field field)
{
    return {minutes(block.plan[field]), minutes(block.actual[field]), differenceMinutes(block, field)};
}

// A class's forecast columns: hour text, minutes, then the date and the line. A field the year does
// not have is empty; a forecast that left 16 bits reads 桁あふれ.
template <typename Has>
QStringList forecastCells(const ClassYear& c, const std::vector<Field>& fields, const Has& has)
{
    // Collects the parts of each field's forecast, then those of the total. All hour cells come
    // first, then all minute cells, then the date, the line and whether it is reached, matching
    // the heading's order of groups.
    QStringList hours;
    QStringList inMinutes;
    const auto add = [&](const ForecastFigures* f) {
        for (ForecastPart part : kForecastParts) {
            hours << (f ? forecastPartText(*f, part) : QString());
            inMinutes << (f ? forecastPartMinutes(*f, part) : QString());
        }
    };
    // Without a forecast, each field the year has and the total read 桁あふれ, the minutes stay empty,
    // and so do the last three cells. The number of columns is the same as with a forecast.
    if (!c.forecast) {
        const auto overflow = [&](bool shown) {
            for (int part = 0; part < 3; ++part) {
                hours << (shown ? u"桁あふれ"_s : QString());
                inMinutes << QString();
            }
        };
        for (Field f : fields)
            overflow(has(f));
        overflow(true);
        return hours + inMinutes + QStringList{QString(), QString(), QString()};
    }
    for (Field f : fields)
        add(has(f) ? forecastFigures(c, f) : nullptr);
    add(&c.forecast->total);
    const Forecast& f = *c.forecast;
    // The line's hours and the reached cell are empty when the forecast has no line.
    return hours + inMinutes +
           QStringList{f.date.toString(Qt::ISODate), f.lineHours ? QString::number(*f.lineHours) : QString(),
                       f.lineHours ? (f.lineReached ? u"達する"_s : u"達しない"_s) : QString()};
}

} // namespace

QString hourTextHeading(const QString& figure)
{
    return figure + u"（時数・0.1＝15分）"_s;
}

QString minutesHeading(const QString& figure)
{
    return figure + u"（分）"_s;
}

QString differenceText(const TallyBlock& block, Field field)
{
    // An empty optional means the difference left the range and is shown as 桁あふれ.
    const std::optional<Units> d = block.difference(field);
    return d ? UnitsToText(*d) : u"桁あふれ"_s;
}

QList<QStringList> tallyCsvRows(const Plan& plan, const Tally& tally)
{
    // The block order here must match the order of the headings built from u"週", u"学期" and u"年間"
    // below.
    const std::array<const TallyBlock*, 3> blocks{&tally.week, &tally.termBlock, &tally.year};
    QStringList figures;
    for (const QString& block : {u"週"_s, u"学期"_s, u"年間"_s})
        for (const QString& figure : kFigures)
            figures << block + u"･"_s + figure;

    QStringList heading{u"教科"_s};
    for (const QString& f : figures)
        heading << hourTextHeading(f);
    for (const QString& f : figures)
        heading << minutesHeading(f);
    heading << u"年度"_s << u"学年"_s << u"組"_s << u"担任"_s << u"週の初日"_s << u"週の最終日"_s
            << u"学期"_s;

    // The same class and week cells close every row, so each row says whose week it is on its own.
    const QStringList whose{schoolYearName(plan.intYear),
                            QString::number(plan.intGrade),
                            plan.strClass,
                            plan.strTeacher,
                            tally.first.toString(Qt::ISODate),
                            tally.last.toString(Qt::ISODate),
                            QString::number(tally.term)};
    QList<QStringList> rows{heading};
    for (Field f : plan.catalogue().tallyOrder) {
        QStringList row{tallyLabel(f)};
        for (const TallyBlock* b : blocks)
            row << hourTexts(*b, f);
        for (const TallyBlock* b : blocks)
            row << minuteTexts(*b, f);
        rows << row + whose;
    }
    return rows;
}

QList<QStringList> summaryCsvRows(const SchoolSummary& summary)
{
    // Fields are merged over all years so that every row, of any year, has the same columns.
    const std::vector<Field> fields = mergedFields(summary.years);
    QStringList heading{u"年度"_s, u"学年"_s, u"組"_s, u"担任"_s};
    for (Field f : fields)
        for (const QString& figure : kFigures)
            heading << hourTextHeading(fieldLabel(f) + u' ' + figure);
    // ファイル sits between the hour-text figures and the minutes, so the hour-text columns keep their
    // places.
    heading << u"ファイル"_s;
    for (Field f : fields)
        for (const QString& figure : kFigures)
            heading << minutesHeading(fieldLabel(f) + u' ' + figure);
    heading << u"実績の集計範囲"_s;

    const bool withForecast = summary.forecastOn.isValid();
    if (withForecast) {
        QStringList groups;
        for (Field f : fields)
            groups << fieldLabel(f);
        groups << standardTotalLabel();
        // All groups' hour-text headings come first, then all their minute headings, matching
        // forecastCells's order.
        for (const auto& form : {hourTextHeading, minutesHeading})
            for (const QString& g : groups)
                for (ForecastPart part : kForecastParts)
                    heading << form(g + u' ' + forecastPartName(part));
        heading << u"見込みの基準日"_s << u"大きく上回る目安（時間）"_s << u"目安に達する見込み"_s;
    }

    // The range cell reads "…まで" when an end date is set, and 登録したすべての日 otherwise.
    const QString range =
        summary.until.isValid() ? summary.until.toString(Qt::ISODate) + u"まで"_s : u"登録したすべての日"_s;
    QList<QStringList> rows{heading};
    for (const SchoolYearTable& table : summary.years) {
        // Checks whether this school year's own field list holds a field, so that blanks fill the
        // columns it lacks.
        const auto has = [&](Field f) {
            return std::find(table.fields.begin(), table.fields.end(), f) != table.fields.end();
        };
        for (const SummaryRow& r : table.rows) {
            const ClassYear& c = r.figures;
            QStringList hours{schoolYearName(c.schoolYear), QString::number(c.grade), c.strClass, c.teacher};
            QStringList inMinutes;
            for (Field f : fields) {
                if (!has(f)) { // not a subject of that year
                    hours << QString() << QString() << QString();
                    inMinutes << QString() << QString() << QString();
                    continue;
                }
                hours << hourTexts(c.year, f);
                inMinutes << minuteTexts(c.year, f);
            }
            // Hour text, file, minutes, range, then the optional forecast cells, matching the
            // heading built above.
            QStringList row = hours + QStringList{r.file} + inMinutes + QStringList{range};
            if (withForecast)
                row << forecastCells(c, fields, has);
            rows << row;
        }
    }
    return rows;
}
