#include "document/bulkregistration.h"

#include "calendar/dates.h"
#include "calendar/schoolday.h"
#include "core/subjects.h"
#include "totals/lessonbook.h"

#include <algorithm>

namespace {
// The seven periods as registering a row stores them: a short string is filled with empty periods.
QString sevenPeriods(const QString& subjects)
{
    return subjects.left(7).leftJustified(7, QChar(kEmptyPeriod));
}
} // namespace

BulkRegistration registrationOf(const Plan& plan, const QDate& from, const QDate& through, const QDate& today)
{
    BulkRegistration result;
    if (plan.intYear == 0 || !from.isValid() || !through.isValid() || !today.isValid())
        return result;
    const QDate first = std::max(from, DateSerial(plan.intYear, 4, 1));
    const QDate last = std::min({through, today, DateSerial(plan.intYear + 1, 3, 31)});
    const SchoolDays schoolDays(plan);
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        if (!schoolDays.contains(d))
            continue;
        const std::optional<DayRecord> before = recordOn(*plan.objDayChain, d);
        if (before && !before->boolNowPlanning)
            continue; // registered already
        DayRecord record = before ? *before : DayRecord{d, timetableSubjects(plan, d), {}, false, {}};
        record.strSubject = sevenPeriods(record.strSubject);
        record.boolNowPlanning = false;
        result.edits.push_back({d, std::move(record)});
    }
    if (!result.edits.empty()) {
        result.first = result.edits.front().date;
        result.last = result.edits.back().date;
    }
    return result;
}

BulkRegistration registrationThroughToday(const Plan& plan, const QDate& today)
{
    // The first unregistered school day is the first day the walk from 1 April does not skip.
    return registrationOf(plan, DateSerial(plan.intYear, 4, 1), today, today);
}
