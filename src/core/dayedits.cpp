/*
 * Applies recorded-day edits to the day chain and collects, for each changed date, its record from
 * before, so the returned list restores the chain.
 */
#include "core/dayedits.h"

#include <algorithm>

std::optional<DayRecord> recordOn(const RivoDayTime& head, const QDate& date)
{
    for (const RivoDayTime* day = head.objNextDay.get(); day; day = day->objNextDay.get())
        if (day->dateThisDay == date)
            return DayRecord{day->dateThisDay,     day->strSubject, day->strComment,
                             day->boolNowPlanning, day->strContent, day->strUnit};
    return std::nullopt;
}

DayEdits applyDayEdits(RivoDayTime& head, const DayEdits& edits)
{
    DayEdits undo;
    for (const DayEdit& edit : edits) {
        std::optional<DayRecord> before = recordOn(head, edit.date);
        if (before == edit.record)
            continue;
        if (edit.record) {
            const DayRecord& r = *edit.record;
            head.appendDay(makeRecordedDay(edit.date, r.strSubject, r.strComment, r.boolNowPlanning,
                                           r.strContent, r.strUnit));
        } else {
            head.removeDay(edit.date);
        }
        undo.push_back({edit.date, std::move(before)});
    }
    // Reversed so the undo runs backwards. Two edits of one date, to X and then to Y, give the
    // undo (date, X), (date, old), which ends at the old record.
    std::reverse(undo.begin(), undo.end());
    return undo;
}
