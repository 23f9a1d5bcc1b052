// Whether the class has lessons on a date, from the plan's vacations, Saturday rule, days off and
// the law's rest days of its school year.
#pragma once

#include "core/plan.h"

#include <QDate>
#include <QString>
#include <bitset>
#include <cstdint>
#include <vector>

// The school-day test of one plan, prepared once for the many dates a calendar, a sheet or a count
// asks about: the plan's day numbers and the law's rest days are worked out when it is made.
class SchoolDays {
public:
    explicit SchoolDays(const Plan& plan);
    bool contains(const QDate& date) const;

private:
    // Day-of-year numbers of the vacation bounds, in the date's own calendar year.
    std::int16_t m_springFrom, m_springTo, m_summerFrom, m_summerTo;
    std::int16_t m_winterFrom, m_winterTo, m_yearEndFrom, m_yearEndTo;
    bool m_sat2nd4thOff;
    bool m_satAllOff;
    std::bitset<367> m_daysOff; // by day-of-year: the entries up to the holiday count
    std::vector<QDate> m_lawRestDays;
};

// The same test for a single date.
bool IsSchoolDay(const Plan& plan, const QDate& date);

// The day-of-year the school-day test compares a date by (1–366, in the date's own calendar year);
// 0 for the zero date of a date never set, which no day matches.
std::int16_t dayNumber(const QDate& date);

// The date of a month and day in the school year that starts in April of the given year: months
// 1 to 3 belong to the next calendar year. Throws ConversionError when the parts are no valid date.
QDate SchoolYearDate(const QString& year, const QString& month, const QString& day);
QDate SchoolYearDate(int year, int month, int day);
