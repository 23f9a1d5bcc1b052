/*
 * Keeps day records in singly linked lists owned through objNextDay, where a blank head record
 * starts each list and holds no day of its own. The head's methods all walk from its successor:
 * appendDay keeps the list in ascending date order with one record per date, while searchDay and
 * removeDay find a record by exact date. The destructor unlinks a list iteratively. The free
 * functions build a recorded day from a date and count or inspect lists.
 */
#include "core/rivodaytime.h"

#include <algorithm>

RivoDayTime::~RivoDayTime()
{
    // The successor is detached first, and each step then replaces next with next's own successor.
    // The record being freed already has an empty objNextDay, so its destructor does no further
    // work and the stack never grows with the list's length.
    std::unique_ptr<RivoDayTime> next = std::move(objNextDay);
    while (next)
        next = std::move(next->objNextDay);
}

bool RivoDayTime::searchDay(const QDate& sDay) const
{
    // Stops at the first record with the date; appendDay keeps dates unique, so there is no second
    // one to find.
    for (const RivoDayTime* day = objNextDay.get(); day; day = day->objNextDay.get())
        if (day->dateThisDay == sDay)
            return !day->boolNowPlanning;
    return false;
}

void RivoDayTime::appendDay(std::unique_ptr<RivoDayTime> objInsertDay)
{
    // The head's zero date sorts before every real day, so the walk starts behind it.
    std::unique_ptr<RivoDayTime>* link = &objNextDay;
    // With 1, 3 and 5 April listed and 4 April inserted, the walk passes 1 and 3, then sees 5 is
    // later and links the new record in front of it.
    while (*link) {
        RivoDayTime& current = **link;
        // On a same-date match, the new record takes over the old one's successor before replacing
        // it, so only the old record is freed.
        if (current.dateThisDay == objInsertDay->dateThisDay) {
            objInsertDay->objNextDay = std::move(current.objNextDay);
            *link = std::move(objInsertDay); // the replaced record is released here
            return;
        }
        if (current.dateThisDay > objInsertDay->dateThisDay) {
            objInsertDay->objNextDay = std::move(*link);
            *link = std::move(objInsertDay);
            return;
        }
        link = &current.objNextDay;
    }
    *link = std::move(objInsertDay);
}

void RivoDayTime::removeDay(const QDate& date)
{
    for (std::unique_ptr<RivoDayTime>* link = &objNextDay; *link; link = &(*link)->objNextDay) {
        if ((*link)->dateThisDay == date) {
            // The successor is put back into the chain before removed leaves scope, so only the
            // matched record is freed; with no match the list is unchanged.
            std::unique_ptr<RivoDayTime> removed = std::move(*link);
            *link = std::move(removed->objNextDay);
            return;
        }
    }
}

int countDays(const RivoDayTime& head)
{
    int n = 0;
    // The head itself is not counted, so a list with only its head gives 0.
    for (const RivoDayTime* day = head.objNextDay.get(); day; day = day->objNextDay.get())
        ++n;
    return n;
}

std::unique_ptr<RivoDayTime> makeRecordedDay(const QDate& date, const QString& subjects,
                                             const QString& comment, bool cancelled,
                                             const std::array<QString, 7>& contents,
                                             const std::array<QString, 7>& units)
{
    auto day = std::make_unique<RivoDayTime>();
    day->dateThisDay = date;
    // Day of year lies in 1 to 366, which fits the 16-bit field.
    day->intThisDay = static_cast<std::int16_t>(date.dayOfYear());
    // Qt numbers Monday 1 to Sunday 7; modulo 7 turns Sunday's 7 into 0 and leaves 1 to 6 as they
    // are.
    day->intWeekName = static_cast<std::int16_t>(date.dayOfWeek() % 7); // Sunday = 0
    day->strSubject = subjects;
    day->strComment = comment;
    day->boolNowPlanning = cancelled;
    // Every record made here is a work day, so cancelled alone decides whether it counts.
    day->boolWorkDay = true;
    day->strContent = contents;
    day->strUnit = units;
    return day;
}

bool hasContent(const std::array<QString, 7>& contents)
{
    // True as soon as one of the seven periods is non-empty; all seven empty gives false.
    return std::any_of(contents.begin(), contents.end(), [](const QString& c) { return !c.isEmpty(); });
}
