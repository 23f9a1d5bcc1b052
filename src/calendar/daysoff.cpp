/*
 * Keeps the days off added on the calendar in the plan's dateHoliday array, after the first
 * kFixedHolidayCount slots, with intHolidayCount as the number of slots in use. Adding writes at
 * index intHolidayCount, and removing shifts the later entries down and clears the last slot.
 * Every scan runs from kFixedHolidayCount to the count clamped at kMaxHolidayCount, so a count
 * larger than the array never reads past its end.
 */
#include "calendar/daysoff.h"

#include "calendar/schoolday.h"

#include <algorithm>

AddDayOff addDayOff(Plan& plan, const QDate& date)
{
    // A date that has a day in the day chain, meaning lessons are registered on it, is refused.
    if (plan.objDayChain && plan.objDayChain->searchDay(date))
        return AddDayOff::Registered;
    // The plan file also writes the slot after the last entry, so one slot always stays free.
    if (plan.intHolidayCount < 0 || plan.intHolidayCount >= kMaxHolidayCount)
        return AddDayOff::ListFull;
    // The count is the index of the next free slot; a negative count was already treated as full.
    const auto slot = static_cast<std::size_t>(plan.intHolidayCount);
    plan.dateHoliday[slot] = date;
    ++plan.intHolidayCount;
    return AddDayOff::Added;
}

bool isPickedDayOff(const Plan& plan, const QDate& date)
{
    const int count = std::min<int>(plan.intHolidayCount, kMaxHolidayCount);
    for (int i = kFixedHolidayCount; i < count; ++i)
        if (plan.dateHoliday[static_cast<std::size_t>(i)] == date)
            return true;
    return false;
}

QHash<QDate, QString> pickedDayOffTips(const Plan& plan)
{
    QHash<QDate, QString> tips;
    const int count = std::min<int>(plan.intHolidayCount, kMaxHolidayCount);
    for (int i = kFixedHolidayCount; i < count; ++i) {
        const QDate date = plan.dateHoliday[static_cast<std::size_t>(i)];
        // Slots holding an invalid date get no tooltip.
        if (!date.isValid())
            continue;
        const QString name = plan.dayOffNames.value(date).trimmed();
        tips.insert(date, name.isEmpty() ? QStringLiteral("休業日（追加した休み）")
                                         : QStringLiteral("休業日：") + name);
    }
    return tips;
}

bool removeDayOff(Plan& plan, const QDate& date)
{
    // Entries are matched by their dayNumber, not by full date equality.
    const std::int16_t day = dayNumber(date);
    const int count = std::min<int>(plan.intHolidayCount, kMaxHolidayCount);
    for (int i = kFixedHolidayCount; i < count; ++i) {
        if (dayNumber(plan.dateHoliday[static_cast<std::size_t>(i)]) != day)
            continue;
        plan.dayOffNames.remove(plan.dateHoliday[static_cast<std::size_t>(i)]);
        // The later entries move down one slot, so the click order is kept.
        for (int j = i; j + 1 < count; ++j)
            plan.dateHoliday[static_cast<std::size_t>(j)] = plan.dateHoliday[static_cast<std::size_t>(j + 1)];
        // The freed slot goes back to the unused look the plan file writes.
        plan.dateHoliday[static_cast<std::size_t>(count - 1)] = zeroDate();
        --plan.intHolidayCount;
        return true;
    }
    return false;
}
