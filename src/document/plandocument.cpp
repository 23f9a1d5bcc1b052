/*
 * Holds the open plan and routes each change through methods that first test whether anything
 * differs and then call changedBy. changedBy raises a revision counter and emits changed only for
 * a real change. markClean records the current revision, so the two revisions differ exactly when
 * edits have followed the last load or save. Loading emits changed, then replaced, then
 * markedClean, while restore stops before markedClean. Every day edit goes through editDays, whose
 * undo edits also show whether anything changed.
 */
#include "document/plandocument.h"

#include "calendar/schoolyearchange.h"
#include "core/plandefaults.h"
#include "document/unitplanimport.h"
#include "totals/yeartotals.h"

#include <algorithm>

PlanDocument::PlanDocument(QObject* parent) : QObject(parent) {}

void PlanDocument::changedBy(bool changedAnything)
{
    if (!changedAnything)
        return;
    ++m_revision;
    Q_EMIT changed();
}

void PlanDocument::markClean()
{
    m_cleanRevision = m_revision;
    Q_EMIT markedClean();
}

// ---------------------------------------------------------------------------------------------
// The plan and its file

void PlanDocument::open(const QString& path)
{
    m_plan = LoadPlanFile(path); // the whole file first: a bad one changes nothing
    m_fileName = path;
    changedBy(true);
    Q_EMIT replaced();
    markClean();
}

void PlanDocument::open(const QByteArray& nativeName, const QString& shownName)
{
    m_plan = LoadPlanFile(nativeName, shownName);
    // Such a name cannot be written to again: the plan is saved under a new one.
    m_fileName.clear();
    changedBy(true);
    Q_EMIT replaced();
    markClean();
}

SaveResult PlanDocument::save()
{
    // Only a result of Saved marks the plan clean; any other result leaves it counted as changed.
    const SaveResult result = SavePlanFile(m_plan, m_fileName);
    if (result == SaveResult::Saved)
        markClean();
    return result;
}

SaveResult PlanDocument::saveAs(const QString& path)
{
    const SaveResult result = SavePlanFile(m_plan, path);
    if (result == SaveResult::Saved) {
        // The new name is kept only after a successful write, so a failed Save As leaves the old
        // file name in place.
        m_fileName = path;
        markClean();
    }
    return result;
}

void PlanDocument::close()
{
    m_fileName.clear();
    // The plan is reset to default week tables and year plans. It is then marked clean, so the
    // reset itself is not counted as an unsaved change.
    SetDefaultWeekTables(m_plan);
    SetDefaultYearPlans(m_plan);
    changedBy(true);
    // The teacher chose not to keep the changes, or they were saved.
    markClean();
}

void PlanDocument::letGo()
{
    // Only a nonzero year counts as a change, so a second call emits nothing.
    const bool changes = m_plan.intYear != 0;
    m_plan.intYear = 0;
    changedBy(changes);
}

void PlanDocument::restore(Plan plan, const QString& fileName)
{
    m_plan = std::move(plan);
    m_fileName = fileName;
    // Unlike open, no markClean follows, so the restored plan stays counted as changed since the
    // last load or save.
    changedBy(true);
    Q_EMIT replaced();
}

void PlanDocument::startFrom(Plan plan)
{
    restore(std::move(plan), QString());
}

// ---------------------------------------------------------------------------------------------
// The wizard's pages

void PlanDocument::storeClass(int year, std::int16_t grade, const QString& strClass,
                              const QString& strTeacher)
{
    // The comparison runs before changeSchoolYear alters the plan, so it sees the old values.
    const bool changes = year != m_plan.intYear || grade != m_plan.intGrade || strClass != m_plan.strClass ||
                         strTeacher != m_plan.strTeacher;
    changeSchoolYear(m_plan, year);
    m_plan.intGrade = grade;
    m_plan.strClass = strClass;
    m_plan.strTeacher = strTeacher;
    changedBy(changes);
}

void PlanDocument::storeHolidayRules(const HolidayRules& rules)
{
    const bool changes = !(holidayRulesOf(m_plan) == rules);
    applyHolidayRules(m_plan, rules);
    changedBy(changes);
}

AddDayOff PlanDocument::addDayOff(const QDate& date)
{
    const AddDayOff result = ::addDayOff(m_plan, date);
    changedBy(result == AddDayOff::Added);
    return result;
}

bool PlanDocument::removeDayOff(const QDate& date)
{
    const bool removed = ::removeDayOff(m_plan, date);
    changedBy(removed);
    return removed;
}

void PlanDocument::storePeriodLengths(const std::array<QString, 6>& lengths)
{
    const bool changes = !std::equal(lengths.begin(), lengths.end(), m_plan.strTimeCredit.begin());
    std::copy(lengths.begin(), lengths.end(), m_plan.strTimeCredit.begin());
    changedBy(changes);
}

void PlanDocument::storeTimetableDay(int weekName, const QString& subjects, int timetable)
{
    // Timetable 0 is the plan's base week, and an index k from 1 is laterTimetables[k - 1]. Any
    // index outside that range is ignored.
    if (timetable < 0 || timetable >= timetableCount(m_plan))
        return;
    RivoWeekTotal& week = timetable == 0
                              ? *m_plan.objWeekTimetable
                              : *m_plan.laterTimetables[static_cast<std::size_t>(timetable - 1)].objWeek;
    // Only the first day with the matching week name is changed. When none matches, nothing
    // happens and no change is reported.
    for (RivoDayTime* day = week.ownedDays.get(); day; day = day->objNextDay.get()) {
        if (day->intWeekName != weekName)
            continue;
        const bool changes = day->strSubject != subjects;
        day->strSubject = subjects;
        changedBy(changes);
        return;
    }
}

int PlanDocument::addTimetable(const QDate& from)
{
    const QDate first = timetableStart(m_plan, 0);
    // The start must come after the first timetable's start and no later than one year after it,
    // less one day.
    if (m_plan.intYear == 0 || !from.isValid() || from <= first || from > first.addYears(1).addDays(-1))
        return -1;
    const int inForce = timetableIndexOn(m_plan, from);
    // A timetable that already starts on that day is returned as it is, so asking twice adds no
    // duplicate.
    if (timetableStart(m_plan, inForce) == from)
        return inForce;
    // The timetable in force at index inForce sits at laterTimetables[inForce - 1], or is the base
    // when inForce is 0. Inserting at position inForce therefore gives the copy index inForce + 1.
    // For example, with 0 in force the copy goes to the front and 1 is returned.
    auto at = m_plan.laterTimetables.begin() + inForce; // after the one in force
    m_plan.laterTimetables.insert(at, LaterTimetable{from, copyTimetable(timetableAt(m_plan, inForce))});
    changedBy(true);
    return inForce + 1;
}

bool PlanDocument::removeTimetable(int index)
{
    // The base timetable, index 0, cannot be removed.
    if (index < 1 || index >= timetableCount(m_plan))
        return false;
    m_plan.laterTimetables.erase(m_plan.laterTimetables.begin() + (index - 1));
    changedBy(true);
    return true;
}

void PlanDocument::storeYearPlan(const UnitCounts& base, const std::array<UnitCounts, 3>& terms)
{
    RivoYearTotal& plan = *m_plan.objYearPlan;
    const auto planTerms = plan.terms();
    // Each change test runs before its assignment overwrites the counts, and null terms are
    // skipped.
    bool changes = !m_plan.objYearBase->sameCounts(base);
    static_cast<UnitCounts&>(*m_plan.objYearBase) = base;
    for (std::size_t t = 0; t < planTerms.size(); ++t) {
        if (!planTerms[t])
            continue;
        changes = changes || !planTerms[t]->sameCounts(terms[t]);
        static_cast<UnitCounts&>(*planTerms[t]) = terms[t];
    }
    calculate(plan); // the year is the sum of its terms
    changedBy(changes);
}

// ---------------------------------------------------------------------------------------------
// The week view

DayEdits PlanDocument::editDays(const DayEdits& edits)
{
    // applyDayEdits returns the edits that undo this one; when there are none, nothing differed
    // and no change is signalled.
    DayEdits undo = applyDayEdits(*m_plan.objDayChain, edits);
    changedBy(!undo.empty());
    return undo;
}

DayEdits PlanDocument::registerDay(const QDate& date, const QString& subjects, const QString& comment)
{
    const std::optional<DayRecord> before = recordOn(*m_plan.objDayChain, date);
    // Registering replaces the subjects and comment and clears the planning flag, but carries over
    // the day's existing contents and units.
    return editDays({{date, DayRecord{date, subjects, comment, false,
                                      before ? before->strContent : std::array<QString, 7>{},
                                      before ? before->strUnit : std::array<QString, 7>{}}}});
}

DayEdits PlanDocument::cancelDay(const QDate& date)
{
    std::optional<DayRecord> record = recordOn(*m_plan.objDayChain, date);
    if (!record)
        return {};
    // Cancelling only sets the day back to planning; its subjects, contents and units stay.
    record->boolNowPlanning = true;
    return editDays({{date, std::move(record)}});
}

DayEdits PlanDocument::planDay(const QDate& date, const QString& subjects,
                               const std::array<QString, 7>& contents, const QString& comment,
                               const std::array<QString, 7>& units)
{
    const std::optional<DayRecord> before = recordOn(*m_plan.objDayChain, date);
    // A registered day is not replanned, and the empty result tells the caller that nothing was
    // done.
    if (before && !before->boolNowPlanning)
        return {};
    return editDays({{date, DayRecord{date, subjects, comment, true, contents, units}}});
}

DayEdits PlanDocument::storeDayContents(const QDate& date, const std::array<QString, 7>& contents)
{
    std::optional<DayRecord> record = recordOn(*m_plan.objDayChain, date);
    if (!record)
        return {};
    return storeDayContents(date, contents, record->strUnit);
}

DayEdits PlanDocument::storeDayContents(const QDate& date, const std::array<QString, 7>& contents,
                                        const std::array<QString, 7>& units)
{
    std::optional<DayRecord> record = recordOn(*m_plan.objDayChain, date);
    if (!record)
        return {};
    record->strContent = contents;
    record->strUnit = units;
    return editDays({{date, std::move(record)}});
}

void PlanDocument::storeWeekNotes(const QDate& monday, const WeekNotes& notes)
{
    const auto at = m_plan.objWeekNotes.find(monday);
    const WeekNotes before = at == m_plan.objWeekNotes.end() ? WeekNotes{} : at->second;
    if (before == notes)
        return;
    // Empty notes are erased rather than stored, so the map holds only weeks that have notes.
    if (notes.isEmpty())
        m_plan.objWeekNotes.erase(monday);
    else
        m_plan.objWeekNotes[monday] = notes;
    changedBy(true);
}

// ---------------------------------------------------------------------------------------------
// The unit plan

void PlanDocument::storeUnits(Field field, const std::vector<TeachingUnit>& units,
                              const std::map<QString, QString>& renamed)
{
    changedBy(setSubjectUnits(m_plan, field, units, renamed));
}

void PlanDocument::importUnits(const UnitPlan& units)
{
    changedBy(setImportedUnits(m_plan, units));
}

// ---------------------------------------------------------------------------------------------
// The file menu

void PlanDocument::importSchoolCalendar(const SchoolCalendarChanges& changes)
{
    // A set of changes with any error is ignored as a whole, so a table with a bad line never
    // changes the plan in part.
    if (!changes.errors.isEmpty())
        return;
    applySchoolCalendar(m_plan, changes);
    changedBy(!changes.isEmpty());
}
