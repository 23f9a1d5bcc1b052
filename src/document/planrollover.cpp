/*
 * Builds the next school year's plan from a previous one and reports what was done. rollOver
 * checks the choice, copies what carries over, moves the calendar to the new year through
 * changeSchoolYear, then settles period lengths, filters the last weekly timetable through the new
 * year's catalogue and grade, carries or re-standardises the base hours, and moves picked days off
 * to the same month and day of the new year. defaultRollover proposes a choice and pickedDaysOff
 * lists the days a choice may carry. rolloverReport reads the flags and lists that rollOver alone
 * fills in the RolloverResult.
 */
#include "document/planrollover.h"

#include "calendar/dates.h"
#include "calendar/daysoff.h"
#include "calendar/schoolday.h"
#include "calendar/schoolyearchange.h"
#include "core/gradepalette.h"
#include "core/mirteerror.h"
#include "core/plandefaults.h"
#include "core/timetables.h"
#include "core/units.h"
#include "totals/standardcomparison.h"

#include <algorithm>

namespace {

// Bounds for choice.intYear; the error message at the check below repeats them as text, so both
// change together.
inline constexpr int kFirstYear = 2000;
inline constexpr int kLastYear = 2030;
const QChar kEmptyPeriod(0x3000);

bool lengthsAreDefaults(const TimeCredit& lengths, int grade)
{
    // Only grades 1 to 6 have a default table; a plan without a grade (0) never counts as having
    // defaults.
    if (grade < 1 || grade > 6)
        return false;
    const std::array<QString, 6>& defaults = defaultTimeCredit(grade);
    // Compares the six defaults with the first six entries of `lengths`.
    return std::equal(defaults.begin(), defaults.end(), lengths.begin());
}

// The weekly timetable without the subjects the new year or grade has no lessons of; their names
// are added to `dropped` once each.
void carryTimetable(const Plan& previous, Plan& plan, QStringList& dropped)
{
    const Catalogue& oldCatalogue = previous.catalogue();
    const Catalogue& catalogue = catalogueOf(plan.intYear);
    // The timetable in force at the end of last year, the one the class last had.
    const RivoDayTime* from =
        previous.objWeekTimetable ? timetableAt(previous, timetableCount(previous) - 1).objFirstDay : nullptr;
    RivoDayTime* to = plan.objWeekTimetable->ownedDays.get();
    // Walks both day chains in step; it stops at whichever chain ends first, so days past that
    // point keep what the new plan already had.
    for (; from && to; from = from->objNextDay.get(), to = to->objNextDay.get()) {
        QString subjects = from->strSubject;
        for (QChar& initial : subjects) {
            const std::optional<Field> field = oldCatalogue.fieldOfInitial(initial);
            // Characters the old catalogue maps to no subject, such as the empty-period mark, are
            // left as they are.
            if (!field)
                continue;
            // An initial that the new catalogue maps to another field is dropped too, since
            // keeping it would make the period read as a different subject.
            const bool kept = catalogue.fieldOfInitial(initial) == field &&
                              isOfferedToGrade(plan.intYear, plan.intGrade, *field);
            if (kept)
                continue;
            const QString name = oldCatalogue.subjectName(initial);
            if (!dropped.contains(name))
                dropped.append(name);
            // Replaced in place through the reference, so the other periods keep their positions.
            initial = kEmptyPeriod;
        }
        to->strSubject = subjects;
    }
}

// The base hours: the new grade's and year's standard where they were the old one's, else as they
// were (a teacher's own figures are the teacher's to change).
bool carryBaseHours(const Plan& previous, Plan& plan)
{
    // With no old base the new plan's base stays as it was built, and nothing is reported.
    if (!previous.objYearBase)
        return false;
    UnitCounts& base = *plan.objYearBase;
    // Copies only the UnitCounts part of the old base.
    static_cast<UnitCounts&>(base) = *previous.objYearBase;
    UnitCounts oldStandard = base;
    // True only when the old year and grade have a standard and the old counts match it exactly; a
    // teacher's own figures never match.
    const bool wasStandard = fillBaseWithStandard(oldStandard, previous.intYear, previous.intGrade) &&
                             oldStandard.sameCounts(base);
    if (wasStandard && fillBaseWithStandard(base, plan.intYear, plan.intGrade))
        return true;
    // Hours of a subject the new year lacks cannot stay: no page would show them.
    const Catalogue& catalogue = catalogueOf(plan.intYear);
    // Zeroing changes the subject counts, so the subtotals are recomputed afterwards to agree with
    // them.
    for (Field f : previous.catalogue().laterFields)
        if (!catalogue.has(f))
            base[f] = 0;
    base.recomputeSubtotals();
    return false;
}

} // namespace

RolloverChoice defaultRollover(const Plan& previous)
{
    RolloverChoice choice;
    choice.intYear = previous.intYear + 1;
    // A grade from 1 to 5 moves up by one, 6 stays 6, and anything else becomes 0: 3 gives 4 and 6
    // gives 6.
    choice.intGrade = previous.intGrade >= 1 && previous.intGrade <= 6
                          ? static_cast<std::int16_t>(std::min(previous.intGrade + 1, 6))
                          : std::int16_t{0};
    choice.strClass = previous.strClass;
    return choice;
}

std::vector<QDate> pickedDaysOff(const Plan& plan)
{
    std::vector<QDate> days;
    // Clamped so that a stored count larger than the array is never read past its end; entries
    // below kFixedHolidayCount are the fixed ones and are skipped.
    const int count = std::min<int>(plan.intHolidayCount, kMaxHolidayCount);
    for (int i = kFixedHolidayCount; i < count; ++i)
        days.push_back(plan.dateHoliday[static_cast<std::size_t>(i)]);
    std::sort(days.begin(), days.end());
    return days;
}

RolloverResult rollOver(const Plan& previous, const RolloverChoice& choice)
{
    // Checks happen before anything is built, so a throw returns no partial plan.
    if (choice.intYear < kFirstYear || choice.intYear > kLastYear)
        throw MirteError(QStringLiteral("年度は2000年度から2030年度までです。"));
    if (choice.intGrade < 0 || choice.intGrade > 6)
        throw MirteError(QStringLiteral("学年は1年から6年までです。"));

    RolloverResult result;
    Plan& plan = result.plan;
    // The old year goes in first, so that changeSchoolYear shifts the copied calendar dates from
    // that year to choice.intYear.
    plan.intYear = previous.intYear;
    plan.strTeacher = previous.strTeacher;
    plan.boolSat2nd4thOff = previous.boolSat2nd4thOff;
    plan.boolSatAllOff = previous.boolSatAllOff;
    for (QDate Plan::*date : kCalendarDates)
        plan.*date = previous.*date;
    // Only the fixed holiday entries are copied; picked days off come in only through
    // daysOffToCarry, below.
    for (int i = 0; i < kFixedHolidayCount; ++i)
        plan.dateHoliday[static_cast<std::size_t>(i)] = previous.dateHoliday[static_cast<std::size_t>(i)];
    // The vacations keep their days of the month; equinoxes and rest days become the new year's.
    changeSchoolYear(plan, choice.intYear);
    plan.intGrade = choice.intGrade;
    plan.strClass = choice.strClass;

    // A grade 2 plan on grade 2's default lengths, moved to grade 3, gets grade 3's defaults.
    // Customised lengths, an unchanged grade, or a new grade of 0 copy the old lengths unchanged.
    result.periodLengthsOfNewGrade = previous.intGrade != plan.intGrade &&
                                     lengthsAreDefaults(previous.strTimeCredit, previous.intGrade) &&
                                     plan.intGrade >= 1;
    if (result.periodLengthsOfNewGrade) {
        const std::array<QString, 6>& lengths = defaultTimeCredit(plan.intGrade);
        std::copy(lengths.begin(), lengths.end(), plan.strTimeCredit.begin());
    } else {
        plan.strTimeCredit = previous.strTimeCredit;
    }
    // Runs after intYear and intGrade are set, because the catalogue and the grade check read
    // them.
    carryTimetable(previous, plan, result.droppedSubjects);
    result.baseHoursOfNewStandard = carryBaseHours(previous, plan);

    for (const QDate& old : choice.daysOffToCarry) {
        // January to March fall in the calendar year after the school year starts. With
        // plan.intYear 2026, 2025-02-10 becomes 2027-02-10 and 2025-10-15 becomes 2026-10-15.
        const QDate date(old.month() <= 3 ? plan.intYear + 1 : plan.intYear, old.month(), old.day());
        // A date that is invalid in the new year (29 February), not a school day there, or not
        // actually added is listed as uncarried, using its old date.
        if (!date.isValid() || !IsSchoolDay(plan, date) || addDayOff(plan, date) != AddDayOff::Added)
            result.uncarriedDaysOff.push_back(old);
        else {
            result.carriedDaysOff.push_back(date);
            if (previous.dayOffNames.contains(old))
                plan.dayOffNames.insert(date, previous.dayOffNames.value(old));
        }
    }
    return result;
}

namespace {

QString monthDay(const QDate& date)
{
    return QStringLiteral("%1月%2日").arg(date.month()).arg(date.day());
}

QString monthDays(const std::vector<QDate>& dates)
{
    QStringList texts;
    for (const QDate& date : dates)
        texts.append(monthDay(date));
    return texts.join(QStringLiteral("、"));
}

} // namespace

QStringList rolloverReport(const RolloverResult& result)
{
    const Plan& plan = result.plan;
    // Grade 0 shows no grade, and the class part appears only when a class is set.
    const QString grade = plan.intGrade > 0 ? QStringLiteral("%1年").arg(plan.intGrade) : QString();
    QStringList lines;
    lines << QStringLiteral("%1 %2%3の計画を作りました。")
                 .arg(schoolYearName(plan.intYear), grade,
                      plan.strClass.isEmpty() ? QString() : QStringLiteral(" %1組").arg(plan.strClass));
    lines << QStringLiteral(
        "引き継いだもの: 担任・学級・土曜日の休み・長期休業の日付・時程・週間時間割・基本時数");
    // The optional lines appear only for what actually happened, in a fixed order after the two
    // general lines.
    if (result.periodLengthsOfNewGrade)
        lines << QStringLiteral("時程: %1の標準の時程にしました。").arg(grade);
    if (result.baseHoursOfNewStandard)
        lines << QStringLiteral("基本時数: %1 %2の標準授業時数にしました。")
                     .arg(schoolYearName(plan.intYear), grade);
    if (!result.droppedSubjects.isEmpty())
        lines << QStringLiteral("週間時間割から外した教科（この年度・学年にはありません）: %1")
                     .arg(result.droppedSubjects.join(QStringLiteral("、")));
    if (!result.carriedDaysOff.empty())
        lines << QStringLiteral("引き継いだ休業日: %1").arg(monthDays(result.carriedDaysOff));
    if (!result.uncarriedDaysOff.empty())
        lines << QStringLiteral(
                     "引き継がなかった休業日（新しい年度では授業日ではないか、日付がありません）: %1")
                     .arg(monthDays(result.uncarriedDaysOff));
    lines << QStringLiteral("祝日・休日は新しい年度のものです。記録された日と年間計画は引き継いでいません。");
    return lines;
}
