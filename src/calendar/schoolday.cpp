/*
 * Decides whether a date has lessons. SchoolDays turns the plan's vacation bounds and holiday
 * entries into day-of-year numbers once, keeps the sorted law rest days, and contains checks a
 * date against each of them. SchoolYearDate places a month and day in its school year.
 */
#include "calendar/schoolday.h"

#include "calendar/dates.h"
#include "calendar/nationalholidays.h"
#include "core/mirteerror.h"

#include <algorithm>

std::int16_t dayNumber(const QDate& date)
{
    return isZeroDate(date) ? std::int16_t(0) : DayOfYear(date);
}

SchoolDays::SchoolDays(const Plan& p)
    : m_springFrom(dayNumber(p.dateSpringFrom)), m_springTo(dayNumber(p.dateSpringTo)),
      m_summerFrom(dayNumber(p.dateSummerFrom)), m_summerTo(dayNumber(p.dateSummerTo)),
      m_winterFrom(dayNumber(p.dateWinterFrom)), m_winterTo(dayNumber(p.dateWinterTo)),
      m_yearEndFrom(dayNumber(p.dateYearEndFrom)), m_yearEndTo(dayNumber(p.dateYearEndTo)),
      m_sat2nd4thOff(p.boolSat2nd4thOff), m_satAllOff(p.boolSatAllOff), m_lawRestDays(lawRestDays(p))
{
    // Entries 0 to count − 1 are read, with the count clamped to the slots. An unset entry gives
    // day number 0, a bit that no real date tests.
    const int count = std::clamp<int>(p.intHolidayCount, 0, kHolidaySlots);
    for (int i = 0; i < count; ++i) {
        const int d = dayNumber(p.dateHoliday[static_cast<std::size_t>(i)]);
        if (d >= 0 && d < int(m_daysOff.size()))
            m_daysOff.set(static_cast<std::size_t>(d));
    }
}

bool SchoolDays::contains(const QDate& date) const
{
    const int d = DayOfYear(date);
    if (d >= m_springFrom && d <= m_springTo)
        return false;
    if (d >= m_summerFrom && d <= m_summerTo)
        return false;
    // The winter vacation runs from December into January, so the test wraps across the new year:
    // from day 359 to day 7, both day 362 and day 3 match.
    if (d >= m_winterFrom || d <= m_winterTo)
        return false;
    if (d >= m_yearEndFrom && d <= m_yearEndTo)
        return false;
    const int weekday = Weekday(date);
    if (weekday == 1)
        return false;
    if (weekday == 7) {
        // Days 8–14 hold a month's second Saturday and days 22–28 its fourth, so a Saturday on the
        // 11th is off under that rule.
        const int dom = date.day();
        if (m_sat2nd4thOff && ((dom >= 8 && dom <= 14) || (dom >= 22 && dom <= 28)))
            return false;
        if (m_satAllOff)
            return false;
    }
    if (d >= 0 && d < int(m_daysOff.size()) && m_daysOff.test(static_cast<std::size_t>(d)))
        return false;
    // The law's rest days the fourteen entries cannot hold (and those they hold, again).
    return !std::binary_search(m_lawRestDays.begin(), m_lawRestDays.end(), date);
}

bool IsSchoolDay(const Plan& plan, const QDate& date)
{
    return SchoolDays(plan).contains(date);
}

QDate SchoolYearDate(int year, int month, int day)
{
    // Year 2023 with month 2, day 29 gives 29 February 2024. Year 2024 asks for 29 February 2025
    // and throws.
    const QDate date(month <= 3 ? year + 1 : year, month, day);
    if (!date.isValid())
        throw ConversionError(
            QStringLiteral("%1年度の%2月%3日は日付になりません。").arg(year).arg(month).arg(day));
    return date;
}

QDate SchoolYearDate(const QString& year, const QString& month, const QString& day)
{
    bool okYear = false, okMonth = false, okDay = false;
    const int y = year.trimmed().toInt(&okYear);
    const int m = month.trimmed().toInt(&okMonth);
    const int d = day.trimmed().toInt(&okDay);
    if (!okYear || !okMonth || !okDay)
        throw ConversionError(
            QStringLiteral("「%1」「%2」「%3」は日付として読めません。").arg(year, month, day));
    return SchoolYearDate(y, m, d);
}
