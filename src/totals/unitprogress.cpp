/*
 * Numbers the periods that name a unit and measures each unit's progress. forEachUnitPeriod walks
 * the day chain and reports every period whose subject initial maps to a field and whose unit name
 * is found among that field's units. UnitNumbering runs this walk once, storing a running hour
 * count per unit under a date-and-period key for at and nextUnfinished. unitStandings runs the
 * same walk to split each unit's hours into done and ahead around a date, then assigns a state.
 * Lengths come from periodLength.
 */
#include "totals/unitprogress.h"

#include "core/catalogue.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

qint64 periodKey(const QDate& date, int period)
{
    // Periods run from 0 to 6, so multiplying by 8 keeps the keys distinct and ordered by date,
    // then period: Julian day 2460000, period 3 gives 19680003.
    return date.toJulianDay() * 8 + period;
}

// Months in school-year order: April 0 … March 11.
int schoolMonth(int month)
{
    // April (4) gives 12 % 12 = 0, December (12) gives 8 and March (3) gives 11, so months compare
    // in school-year order.
    return (month + 8) % 12;
}

// Calls f(day, period, field, unit index) for every period that names a unit of its subject.
template <typename F> void forEachUnitPeriod(const Plan& plan, F f)
{
    if (!plan.objDayChain || plan.objUnitPlan.empty())
        return;
    const Catalogue& catalogue = plan.catalogue();
    for (const RivoDayTime* d = plan.objDayChain->objNextDay.get(); d; d = d->objNextDay.get())
        for (int p = 0; p < 7; ++p) {
            const QString& unit = d->strUnit[static_cast<std::size_t>(p)];
            // A unit text on a period beyond the subjects string is skipped, because that period
            // has no initial.
            if (unit.isEmpty() || p >= d->strSubject.size())
                continue;
            const std::optional<Field> field = catalogue.fieldOfInitial(d->strSubject[p]);
            if (!field)
                continue;
            const int index = unitIndex(plan.objUnitPlan, *field, unit);
            // A negative index means the field has no unit of that name, so the period is not
            // counted.
            if (index >= 0)
                f(*d, p, *field, index);
        }
}

} // namespace

QString UnitLessonMark::text() const
{
    return u"%1 %2/%3"_s.arg(name, lessonHoursText(done), lessonHoursText(planned));
}

int periodLength(const Plan& plan, const RivoDayTime& day, int period)
{
    // intWeekName 1–6 selects strTimeCredit entries 0–5; any other value, or a period past the
    // string, gives length 0.
    const int index = day.intWeekName - 1;
    if (index < 0 || index > 5)
        return 0;
    const QString& lengths = plan.strTimeCredit[static_cast<std::size_t>(index)];
    if (period >= lengths.size())
        return 0;
    const QChar digit = lengths.at(period);
    // A digit is the length in 15-minute units: '3' gives 3. Any other character gives 0.
    return digit >= u'0' && digit <= u'9' ? digit.unicode() - u'0' : 0;
}

UnitNumbering::UnitNumbering(const Plan& plan)
{
    // Each subject's runs are sized to its unit count first, so the callback can index them
    // directly.
    for (const auto& [field, units] : plan.objUnitPlan)
        m_runs[field].resize(units.size());
    forEachUnitPeriod(plan, [&](const RivoDayTime& day, int p, Field field, int index) {
        auto& run = m_runs[field][static_cast<std::size_t>(index)];
        const Units before = run.empty() ? Units(0) : run.back().second;
        // Each new entry carries the unit's running total: with 6 hours before and a length of 2,
        // this period records 8.
        const Units done = add16(before, periodLength(plan, day, p));
        const qint64 key = periodKey(day.dateThisDay, p);
        run.emplace_back(key, done);
        const TeachingUnit& unit = plan.objUnitPlan.at(field)[static_cast<std::size_t>(index)];
        // The mark stores both this running total and the unit's planned hours, so text() can show
        // "name 8/10".
        m_marks.insert(key, UnitLessonMark{field, index, unit.strName, done, unit.intPlanned});
    });
}

std::optional<UnitLessonMark> UnitNumbering::at(const QDate& date, int period) const
{
    const auto mark = m_marks.constFind(periodKey(date, period));
    if (mark == m_marks.constEnd())
        return std::nullopt;
    return *mark;
}

int UnitNumbering::nextUnfinished(const Plan& plan, Field field, const QDate& date, int period) const
{
    const auto units = plan.objUnitPlan.find(field);
    const auto runs = m_runs.find(field);
    if (units == plan.objUnitPlan.end() || runs == m_runs.end())
        return -1;
    const qint64 key = periodKey(date, period);
    for (std::size_t i = 0; i < units->second.size() && i < runs->second.size(); ++i) {
        const auto& run = runs->second[i];
        // The hours of the periods before this one: the run is in date and period order.
        const auto after = std::lower_bound(run.begin(), run.end(), key,
                                            [](const auto& entry, qint64 k) { return entry.first < k; });
        const Units before = after == run.begin() ? Units(0) : std::prev(after)->second;
        if (before < units->second[i].intPlanned)
            return static_cast<int>(i);
    }
    return -1;
}

QString unitStateText(UnitState state)
{
    switch (state) {
    case UnitState::Over: return u"超過"_s;
    case UnitState::Complete: return u"完了"_s;
    case UnitState::Late: return u"遅れ"_s;
    case UnitState::InProgress: return u"実施中"_s;
    case UnitState::NotStarted: break;
    }
    // NotStarted, and any value the switch does not name, gives 未着手.
    return u"未着手"_s;
}

std::vector<SubjectStanding> unitStandings(const Plan& plan, const QDate& date)
{
    std::vector<SubjectStanding> subjects;
    const Catalogue& catalogue = plan.catalogue();
    // Maps each field to its index in subjects; a field without units is absent, so its periods
    // are ignored below.
    std::map<Field, std::size_t> row;
    for (Field f : catalogue.planRows) {
        const auto units = plan.objUnitPlan.find(f);
        if (units == plan.objUnitPlan.end() || units->second.empty())
            continue;
        // Without objYearPlan the year plan shows 0.
        SubjectStanding s{f, plan.objYearPlan ? (*plan.objYearPlan)[f] : Units(0), 0, {}};
        for (const TeachingUnit& u : units->second) {
            s.unitsPlanned = add16(s.unitsPlanned, u.intPlanned);
            s.units.push_back({u.strName, u.intMonth, u.intPlanned});
        }
        row[f] = subjects.size();
        subjects.push_back(std::move(s));
    }
    forEachUnitPeriod(plan, [&](const RivoDayTime& day, int p, Field field, int index) {
        const auto r = row.find(field);
        if (r == row.end())
            return;
        UnitStanding& u = subjects[r->second].units[static_cast<std::size_t>(index)];
        const int length = periodLength(plan, day, p);
        // Registered days up to and including the date count as done and set the first and last
        // dates. Any day after the date counts as ahead, whether registered or planned.
        if (day.isRegistered() && day.dateThisDay <= date) {
            u.done = add16(u.done, length);
            if (!u.first.isValid())
                u.first = day.dateThisDay;
            u.last = day.dateThisDay;
        } else if (day.dateThisDay > date) {
            u.ahead = add16(u.ahead, length); // a planned day on or before the date counts nowhere
        }
    });
    for (SubjectStanding& s : subjects)
        for (UnitStanding& u : s.units) {
            // The order decides the state. Over and Complete come before Late, and Late needs a
            // month (0 means none) that the date's school month has passed. Example: a unit for
            // June (school month 2) with 3 of 8 hours done in September (school month 5) is Late.
            // A unit with 0 hours that is not late stays NotStarted.
            if (u.done > u.planned)
                u.state = UnitState::Over;
            else if (u.done == u.planned)
                u.state = UnitState::Complete;
            else if (u.month != 0 && schoolMonth(date.month()) > schoolMonth(u.month))
                u.state = UnitState::Late;
            else if (u.done > 0)
                u.state = UnitState::InProgress;
        }
    return subjects;
}
