// What the reader and the writer agree on: the size of the file, the position of its parts, the
// forms of numbers and the code page.
#pragma once

#include <QString>
#include <cstdint>

// The basic layout's bound: the lines up to the last day block.
inline constexpr int kMaxPlanFileLines = 3001;
// The extension's own bound, from its marker to its end line. A year with every period of every day
// planned and the weeks' texts written takes about 245 × 7 + 2 × 53 + 10 ≈ 1,830 lines; this leaves
// room for three such years' worth, and still keeps a file far below the reader's byte limit.
inline constexpr int kMaxExtensionLines = 6000;
inline constexpr int kDayBlockLines = 5;
// Lines 1–37: period lengths, year, grade, class, teacher, twelve dates, two flags, holiday count.
inline constexpr int kHeaderLines = 37;
inline constexpr int kFieldBlockLines = 21;
inline constexpr int kTimetableLines = 6;

// The longest class, teacher and event texts, in characters: what the windows and the sheets can
// show. A class of 6 full-width characters fills the weekly poster's title at 32 points to its frame;
// a teacher of 12 fills the annual sheet's header line at 10 points up to the tally table; an event
// of 40 is still one line in the week's tooltip (the term timetable sheet shows 18 and cuts the rest
// with "…"). Longer ones are refused on reading (naming the line) and on saving, and the boxes stop
// there.
inline constexpr int kMaxClassLength = 6;
inline constexpr int kMaxTeacherLength = 12;
inline constexpr int kMaxEventLength = 40;
// What one period is about ("白いぼうし② 場面の様子を読む"): one line of the plan book's cell and of the
// week view's content box. The week's aim and reflection are a paragraph each in their boxes of the
// plan book sheet.
inline constexpr int kMaxContentLength = 60;
inline constexpr int kMaxWeekNoteLength = 400;

// School years the calendar helpers agree on: from 100 on (below it a year has two digits), up to
// the year whose 31 March is still in 9999.
inline constexpr int kMinPlanYear = 100;
inline constexpr int kMaxPlanYear = 9998;

// Lines of a file with N = intHolidayCount and D recorded days.
constexpr int planFileLineCount(int holidayCount, int days)
{
    return kHeaderLines + 2 * (holidayCount + 1) + kFieldBlockLines + kTimetableLines + 3 * kFieldBlockLines +
           kDayBlockLines * days;
}

// " 5", "-5": year, grade, month, day, count.
QString smallNumberText(int value);
// " 97 ", "-4 ": a unit count.
QString unitCountText(std::int16_t value);

enum class NumberFault { None, NotANumber, OutOfRange };

// A number line: decimal digits with an optional sign, spaces or tabs around them. Nothing else is a
// number: no full-width digits, no decimal point, no exponent.
NumberFault parseNumber(QStringView text, std::int16_t& value);

// "月曜日" … "土曜日" for 0 = Monday … 5 = Saturday, as messages name the weekday lines.
QStringView weekdayName(int index);
