/*
 * Turns a class's forecast figures into the labels, numbers, texts and colour signs the school
 * summary shows. forecastPartValue is the common step: the text, minute and sign functions all ask
 * it for a part's value as long long. Differences are therefore taken without 16-bit limits, and
 * only the hour text falls back to 桁あふれ when a value will not fit in Units. The remaining
 * functions build class names and the lists of classes short of a standard or reaching the line.
 */
#include "summary/summaryforecast.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace {

bool fits16(long long value)
{
    return value >= std::numeric_limits<Units>::min() && value <= std::numeric_limits<Units>::max();
}

} // namespace

QString forecastPartName(ForecastPart part)
{
    switch (part) {
    case ForecastPart::Forecast: return u"見込み"_s;
    case ForecastPart::MinusPlan: return u"見込－計画"_s;
    case ForecastPart::MinusStandard: break;
    }
    // MinusStandard breaks out of the switch so that every path returns a name.
    return u"見込－標準"_s;
}

QString standardTotalLabel()
{
    return u"標準の総授業時数"_s;
}

const ForecastFigures* forecastFigures(const ClassYear& c, Field field)
{
    if (!c.forecast)
        return nullptr;
    for (const ForecastRow& row : c.forecast->rows)
        if (row.field == field)
            return &row.figures;
    return nullptr;
}

std::optional<long long> forecastPartValue(const ForecastFigures& f, ForecastPart part)
{
    switch (part) {
    case ForecastPart::Forecast: return f.forecast;
    // Widened before subtracting, so a difference beyond the Units range is kept exact.
    case ForecastPart::MinusPlan: return static_cast<long long>(f.forecast) - f.plan;
    case ForecastPart::MinusStandard: break;
    }
    if (!f.standard)
        return std::nullopt;
    return static_cast<long long>(f.forecast) - *f.standard;
}

QString forecastPartText(const ForecastFigures& f, ForecastPart part)
{
    const std::optional<long long> v = forecastPartValue(f, part);
    if (!v)
        return QString();
    return fits16(*v) ? UnitsToText(static_cast<Units>(*v)) : u"桁あふれ"_s;
}

QString forecastPartMinutes(const ForecastFigures& f, ForecastPart part)
{
    const std::optional<long long> v = forecastPartValue(f, part);
    // Each unit counts as 15 minutes here, so 4 units give "60".
    return v ? QString::number(*v * 15) : QString();
}

int forecastPartSign(const ForecastFigures& f, ForecastPart part)
{
    if (part == ForecastPart::Forecast) {
        // The forecast itself is coloured by its mark, which puts under-standard before over-plan,
        // not by its own sign.
        switch (forecastMark(f)) {
        case ForecastMark::UnderStandard: return -1;
        case ForecastMark::OverPlan: return 1;
        case ForecastMark::None: return 0;
        }
    }
    const std::optional<long long> v = forecastPartValue(f, part);
    if (!v)
        return 0;
    return *v < 0 ? -1 : *v > 0 ? 1 : 0;
}

QString lineText(const Forecast& f)
{
    if (!f.lineHours)
        return QString();
    return (f.lineReached ? u"%1時間に達する"_s : u"%1時間に達しない"_s).arg(*f.lineHours);
}

QString forecastBasis(int schoolYear, const QDate& picked)
{
    const QDate on = forecastDateIn(schoolYear, picked);
    // forecastDateIn gives March 31 of schoolYear only when the picked date lies before the year's
    // April 1, so this is the before-the-year case.
    if (on.month() == 3 && on.day() == 31 && on.year() == schoolYear)
        return u"年度が始まる前の、予定の日と時間割からの見込み"_s;
    return u"%1 までの実績からの見込み"_s.arg(on.toString(u"yyyy年M月d日"_s));
}

QString className(const ClassYear& c)
{
    return u"%1年%2組"_s.arg(c.grade).arg(c.strClass);
}

QStringList classesShortOfStandard(const SchoolYearTable& table)
{
    constexpr qsizetype kNamed = 3; // a class short in many subjects reads as the first few and a count
    QStringList out;
    for (const SummaryRow& r : table.rows) {
        if (!r.figures.forecast)
            continue;
        QStringList subjects;
        for (const ForecastRow& row : shortOfStandard(*r.figures.forecast))
            subjects << fieldLabel(row.field);
        if (subjects.isEmpty())
            continue;
        QString named = subjects.mid(0, kNamed).join(u'・');
        // With kNamed at 3, a class short in seven subjects lists three of them and adds ほか4教科.
        if (subjects.size() > kNamed)
            named += u"ほか%1教科"_s.arg(subjects.size() - kNamed);
        out << className(r.figures) + u"（"_s + named + u"）"_s;
    }
    return out;
}

QStringList classesReachingTheLine(const SchoolYearTable& table)
{
    QStringList out;
    for (const SummaryRow& r : table.rows)
        if (r.figures.forecast && r.figures.forecast->lineReached)
            out << className(r.figures);
    return out;
}
