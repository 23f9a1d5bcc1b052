// A plan's school year as an iCalendar file for the calendar apps teachers keep their days in: an
// all-day event for every weekday off and for every day with an event and, when asked, a timed event
// for every lesson of the recorded and planned days. Each event's UID follows from the class and the
// date, so exporting again updates the events a calendar holds instead of adding them twice.
#pragma once

#include "core/plan.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTime>

struct ICalendarOptions {
    bool lessons = false;
    QTime firstPeriodStart = QTime(8, 45); // when period 1 begins; period 0 ends there
    QDateTime stamp;                       // DTSTAMP of every event: when the file was made
};

// The name of a weekday that is no school day: the law's holiday by its own name (inside a vacation
// too), the name a picked day off was given, 春休み (the vacations at either end of the school year),
// 夏休み, 冬休み, or 休業日. Empty for a school day, a Saturday or a Sunday.
QString dayOffName(const Plan& plan, const QDate& date);

// The file, UTF-8 with CR LF line ends and lines folded at 75 octets.
QByteArray planICalendar(const Plan& plan, const ICalendarOptions& options);

// One content line as written: folded so that no line is longer than 75 octets, never inside a
// UTF-8 character, each continuation beginning with a space; CR LF after every line.
QByteArray foldedLine(const QString& line);
// A TEXT value: backslash, semicolon, comma and line breaks escaped.
QString icalText(const QString& text);
