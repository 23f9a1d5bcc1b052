// One week of the plan book (週案) as figures: its dates and number in the school year, what each day
// is (off, the timetable, planned or registered) with its subjects, contents and event, and the hours
// of each tally row for the week, to date and for the year. The sheet and mirte-cli show this.
#pragma once

#include "core/plan.h"
#include "core/unitcounts.h"
#include "totals/unitprogress.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

enum class LessonBookDayKind { Holiday, Timetable, Planned, Registered };

struct LessonBookDay {
    QDate date;
    LessonBookDayKind kind = LessonBookDayKind::Holiday;
    QString offReason;               // a day off: the holiday's name, 休業日 or 土曜休業
    QString subjects;                // one initial per period; empty on a day off
    std::array<QString, 7> contents; // what each period is about (after its unit, where it has one)
    // The unit each period teaches, numbered ("白いぼうし 3/8"); none for a period without one.
    std::array<std::optional<UnitLessonMark>, 7> units;
    QString event; // the day's event; empty on a day off
};

struct LessonBookHours {
    Field field;
    Units weekPlanned = 0; // every period of the week's school days: registered, planned or the timetable
    Units weekDone = 0;    // the week's registered days
    Units doneToDate = 0;  // registered from the start of the year to the end of the week
    Units yearPlan = 0;
    std::optional<Units> remaining; // yearPlan − doneToDate; none outside 16 bits
};

struct LessonBookWeek {
    QDate first; // the week's Monday, or 1 April
    QDate last;  // its Saturday, or 31 March
    // 1 for the week that holds the first school day, counted on across the new year; 0 for a week
    // before it (or a plan without any school day).
    int number = 0;
    std::vector<LessonBookDay> days; // Monday to Saturday; a day outside the school year is left out
    WeekNotes notes;
    std::vector<LessonBookHours> hours; // the tally's rows, subtotals included, in its order
};

// The week the week view shows for `date` (a Sunday gives the following week).
LessonBookWeek lessonBookWeek(const Plan& plan, const QDate& date);

// What a period shows of its unit and content: "白いぼうし 3/8（超過） 場面の様子を読む", or the content.
QString periodText(const LessonBookDay& day, int period);

// The number of the week holding `date`: weeks counted Monday to Saturday from the week that holds
// the plan's first school day; 0 before it.
int lessonBookWeekNumber(const Plan& plan, const QDate& date);

// The weekly timetable's subjects of the weekday of `date` (Monday to Saturday); empty for a Sunday.
QString timetableSubjects(const Plan& plan, const QDate& date);
