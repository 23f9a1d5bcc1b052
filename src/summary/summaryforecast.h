// A class's forecast as the whole-school summary shows it beside the year's plan and registered
// hours: for each field and for the total the standard counts, 見込み, 見込－計画 and 見込－標準;
// and the ministry's line for that total.
#pragma once

#include "summary/schoolsummary.h"

#include <QString>
#include <QStringList>
#include <optional>

enum class ForecastPart { Forecast, MinusPlan, MinusStandard };
inline constexpr ForecastPart kForecastParts[] = {ForecastPart::Forecast, ForecastPart::MinusPlan,
                                                  ForecastPart::MinusStandard};

// "見込み", "見込－計画", "見込－標準", as the tally window heads them.
QString forecastPartName(ForecastPart part);
// "標準の総授業時数": 総授業時数 without クラブ, 児童会 and 学校行事, which the standard counts.
QString standardTotalLabel();

// The figures of a field in a class's forecast; none without a forecast or such a field.
const ForecastFigures* forecastFigures(const ClassYear& c, Field field);

// A part as a number with no 16-bit limit; none for 見込－標準 where the field has no standard.
std::optional<long long> forecastPartValue(const ForecastFigures& f, ForecastPart part);
// As hour text: "桁あふれ" where a difference leaves 16 bits, empty where there is no standard.
QString forecastPartText(const ForecastFigures& f, ForecastPart part);
// In minutes, empty where there is no standard.
QString forecastPartMinutes(const ForecastFigures& f, ForecastPart part);

// The sign a part is coloured by: the forecast itself by forecastMark (red under the standard, blue
// over the plan), a difference by its own sign.
int forecastPartSign(const ForecastFigures& f, ForecastPart part);

// "1086時間に達する" / "1086時間に達しない"; empty where the grade and year have no line.
QString lineText(const Forecast& f);

// The classes of a table whose forecast leaves a subject under its standard, with those subjects:
// "3年2組（国語・算数）", "5年1組（国語・社会・算数ほか4教科）".
QStringList classesShortOfStandard(const SchoolYearTable& table);
// The classes of a table whose forecast of the standard's total reaches the ministry's line.
QStringList classesReachingTheLine(const SchoolYearTable& table);

// What a table's forecasts start from, the date picked moved into its school year: "2026年10月15日
// までの実績からの見込み", or before the year "年度が始まる前の、予定の日と時間割からの見込み".
QString forecastBasis(int schoolYear, const QDate& picked);

// "3年2組": how every table of the summary names a class.
QString className(const ClassYear& c);
