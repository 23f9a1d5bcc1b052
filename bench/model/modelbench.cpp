// What the program computes on the largest plans: reading and writing a plan file of the most lines
// the reader accepts, the tally of a week, the projection and the school-day count of a full year,
// and the whole-school summary with every class's forecast over a thousand plan files.
#include "calendar/dates.h"
#include "calendar/nationalholidays.h"
#include "calendar/schoolday.h"
#include "calendar/schooldaycount.h"
#include "core/plandefaults.h"
#include "planfile/planfile.h"
#include "planfile/planformat.h"
#include "planfile/planreader.h"
#include "planfile/planwriter.h"
#include "summary/schoolsummary.h"
#include "totals/forecast.h"
#include "totals/projection.h"
#include "totals/tally.h"
#include "totals/unitprogress.h"
#include "totals/weektotals.h"
#include "totals/yeartotals.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

constexpr int kYear = 2001;

const QString kWeek[6] = {u"学国算社体国　"_s, u"国国算理音図　"_s, u"算国社算体道　"_s,
                          u"　国算理図総　"_s, u"国国総体音総　"_s, u"　国学　　　　"_s};

void addDay(Plan& s, const QDate& date, const QString& subjects, const QString& event)
{
    s.objDayChain->appendDay(makeRecordedDay(date, subjects, event));
}

// 平成13年度, grade 3, the second and fourth Saturday off, a full timetable and plan.
Plan basePlan()
{
    Plan s;
    s.intYear = kYear;
    s.intGrade = 3;
    s.strClass = u"2"_s;
    s.strTeacher = u"髙橋 美咲"_s;
    applyHolidayRules(s, computeHolidayRules(kYear, initialHolidayBoxes(), SaturdayRule::SecondAndFourthOff,
                                             holidayRulesOf(s)));
    for (std::size_t d = 0; d < 6; ++d)
        s.strTimeCredit[d] = defaultTimeCredit(3)[d];
    RivoDayTime* day = s.objWeekTimetable->ownedDays.get();
    for (const QString& subjects : kWeek) {
        day->strSubject = subjects;
        day = day->objNextDay.get();
    }
    for (RivoSeasonTotal* term : s.objYearPlan->terms()) {
        for (Field f : kSubjectFields)
            (*term)[f] = 100;
        term->recomputeSubtotals();
    }
    calculate(*s.objYearPlan);
    return s;
}

// The first `count` days Monday to Saturday from 1 April, registered with the timetable.
Plan planWithDays(int count)
{
    Plan s = basePlan();
    int added = 0;
    for (QDate d(kYear, 4, 1); added < count; d = d.addDays(1)) {
        if (Weekday(d) == 1)
            continue;
        addDay(s, d, kWeek[Weekday(d) - 2], added % 10 == 0 ? u"行事"_s : QString());
        ++added;
    }
    return s;
}

// Every school day of the year registered.
Plan fullYear()
{
    Plan s = basePlan();
    for (QDate d(kYear, 4, 1); d <= QDate(kYear + 1, 3, 31); d = d.addDays(1))
        if (IsSchoolDay(s, d))
            addDay(s, d, kWeek[Weekday(d) - 2], {});
    return s;
}

// A plan whose file has exactly the 3001 lines the reader accepts: 196 days off (the file holds
// 197 pairs) and 496 day records. A school year has at most 366 dates, so the records run on into
// the following year, as after the school year of a plan was changed.
Plan largestPlan()
{
    Plan s = basePlan();
    for (int i = 0; s.intHolidayCount < 196; ++i) {
        const QDate d = QDate(kYear, 4, 1).addDays(i);
        const auto slot = static_cast<std::size_t>(s.intHolidayCount++);
        s.dateHoliday[slot] = d;
    }
    for (int i = 0; i < 496; ++i) {
        const QDate d = QDate(kYear, 4, 1).addDays(i);
        addDay(s, d, kWeek[(i % 6)], u"家庭訪問"_s);
    }
    if (planFileLineCount(s.intHolidayCount, countDays(*s.objDayChain)) != kMaxPlanFileLines)
        throw std::logic_error("the largest plan does not have 3001 lines");
    return s;
}

void BM_SerializePlan3001Lines(benchmark::State& state)
{
    const Plan plan = largestPlan();
    for (auto _ : state)
        benchmark::DoNotOptimize(serializePlan(plan));
    state.counters["lines"] = kMaxPlanFileLines;
}
BENCHMARK(BM_SerializePlan3001Lines)->Unit(benchmark::kMicrosecond);

void BM_ReadPlan3001Lines(benchmark::State& state)
{
    const QByteArray bytes = serializePlan(largestPlan());
    for (auto _ : state)
        benchmark::DoNotOptimize(readPlan(bytes, u"largest.rv"_s));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadPlan3001Lines)->Unit(benchmark::kMicrosecond);

// The same through the disk: QSaveFile's temporary file and rename, then reading it back.
void BM_SaveAndLoadPlanFile3001Lines(benchmark::State& state)
{
    QTemporaryDir dir;
    const Plan plan = largestPlan();
    const QString path = dir.filePath(u"largest.rv"_s);
    for (auto _ : state) {
        SavePlanFile(plan, path);
        benchmark::DoNotOptimize(LoadPlanFile(path));
    }
}
BENCHMARK(BM_SaveAndLoadPlanFile3001Lines)->Unit(benchmark::kMicrosecond);

// 上書き保存 of a full year, as it is now: written whole, flushed to the disk, renamed, the folder
// flushed (Arg 1); and written as it was before the flushes were checked and the folder flushed,
// QSaveFile alone (Arg 0), for what the flushes cost. On the disk of the temporary folder.
void BM_SaveFullYear(benchmark::State& state)
{
    QTemporaryDir dir;
    const Plan plan = fullYear();
    const QString path = dir.filePath(u"year.rv"_s);
    const bool flushed = state.range(0) != 0;
    const QByteArray bytes = serializePlan(plan);
    for (auto _ : state) {
        if (flushed) {
            SavePlanFile(plan, path);
        } else {
            benchmark::DoNotOptimize(serializePlan(plan));
            QSaveFile file(path);
            file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
            file.write(bytes);
            file.flush();
            file.commit();
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.SetLabel(flushed ? "flushed, folder flushed" : "QSaveFile alone");
}
BENCHMARK(BM_SaveFullYear)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TallyFullYear(benchmark::State& state)
{
    Plan plan = fullYear();
    for (auto _ : state)
        benchmark::DoNotOptimize(computeTally(plan, QDate(kYear, 10, 17)));
    state.counters["days"] = countDays(*plan.objDayChain);
}
BENCHMARK(BM_TallyFullYear)->Unit(benchmark::kMicrosecond);

void BM_TallyRegisteredDays(benchmark::State& state)
{
    Plan plan = planWithDays(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(computeTally(plan, QDate(kYear, 10, 17)));
}
BENCHMARK(BM_TallyRegisteredDays)
    ->Arg(0)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(300)
    ->Unit(benchmark::kMicrosecond);

void BM_ProjectPlan(benchmark::State& state)
{
    const Plan plan = fullYear();
    for (auto _ : state)
        benchmark::DoNotOptimize(projectPlan(plan));
}
BENCHMARK(BM_ProjectPlan)->Unit(benchmark::kMicrosecond);

// The forecast on every date of a year whose timetable changes on 1 September: the days up to the
// date registered, the rest by the timetables. One iteration is one date's forecast, the dates taken
// in turn, so the figure is the time a window pays for one; against BM_WeekRepaint (bench_ui_main).
void BM_ForecastEveryDate(benchmark::State& state)
{
    Plan plan = fullYear();
    auto later = makeWeekTimetable();
    const RivoDayTime* from = plan.objWeekTimetable->objFirstDay;
    for (RivoDayTime* d = later->ownedDays.get(); d && from;
         d = d->objNextDay.get(), from = from->objNextDay.get())
        d->strSubject = from->strSubject;
    plan.laterTimetables.push_back({QDate(kYear, 9, 1), std::move(later)});
    const QDate first(kYear, 4, 1);
    int day = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(forecastPlan(plan, first.addDays(day)));
        day = (day + 1) % 365;
    }
}
BENCHMARK(BM_ForecastEveryDate)->Unit(benchmark::kMicrosecond);

// A copy of the full year in the school year `year`, grade and class varied, registered up to 31 October
// (the days after it left as the timetable gives them), every other copy with a second timetable from
// 1 September.
QByteArray summaryCopy(int i, int year)
{
    Plan plan = basePlan();
    plan.intYear = year;
    applyHolidayRules(
        plan, computeHolidayRules(year, initialHolidayBoxes(), SaturdayRule::AllOff, holidayRulesOf(plan)));
    plan.intGrade = 1 + i % 6;
    plan.strClass = QString::number(1 + i / 6 % 8);
    for (QDate d(year, 4, 1); d <= QDate(year, 10, 31); d = d.addDays(1))
        if (IsSchoolDay(plan, d))
            addDay(plan, d, kWeek[(Weekday(d) - 2 + i) % 6], {});
    if (i % 2) {
        auto later = makeWeekTimetable();
        RivoDayTime* day = later->ownedDays.get();
        for (int w = 0; w < 6 && day; ++w, day = day->objNextDay.get())
            day->strSubject = kWeek[(w + 1) % 6];
        plan.laterTimetables.push_back({QDate(year, 9, 1), std::move(later)});
    }
    return serializePlan(plan);
}

// The summary window's work for a school of a thousand classes: read every plan file, tally its
// registered hours and forecast its year on 1 November, with five months of school days still to
// come from the timetables. Plans of 2024 (a later catalogue, the ministry's lines); one iteration is
// the whole summary.
void BM_SummaryWithForecasts(benchmark::State& state)
{
    QTemporaryDir dir;
    QStringList files;
    for (int i = 0; i < state.range(0); ++i) {
        const QString path = dir.filePath(u"%1.rv"_s.arg(i));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(summaryCopy(i, 2024)) < 0)
            throw std::runtime_error("cannot write a plan for the summary");
        files << path;
    }
    for (auto _ : state) {
        const SchoolSummary summary = summarizePlanFiles(files, {}, QDate(2024, 11, 1));
        if (summary.classCount() != state.range(0) || !summary.errors.empty() ||
            !summary.years.front().rows.front().figures.forecast)
            throw std::logic_error("a plan was not summarised with its forecast");
        benchmark::DoNotOptimize(summary);
    }
}
BENCHMARK(BM_SummaryWithForecasts)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);
// The unit plan of a full year: 40 units per subject that can have units, every period of every
// recorded day naming the unit of its subject the teacher is on (each unit planned for 2 hours, so the
// periods run through them in turn and the later ones over their hours). One iteration numbers every
// period and takes every unit's standing on a date, the dates in turn: what the week view and the unit
// window pay on a change; against BM_WeekRepaint (bench_ui_main).
void BM_UnitNumberingFullYear(benchmark::State& state)
{
    Plan plan = fullYear();
    const Catalogue& catalogue = plan.catalogue();
    for (Field f : unitSubjects(catalogue))
        for (int u = 0; u < 40; ++u)
            plan.objUnitPlan[f].push_back({u"単元%1"_s.arg(u + 1), 6, (u / 4 + 3) % 12 + 1});
    std::map<Field, int> periods;
    for (RivoDayTime* d = plan.objDayChain->objNextDay.get(); d; d = d->objNextDay.get())
        for (int p = 0; p < d->strSubject.size() && p < 7; ++p)
            if (const auto field = catalogue.fieldOfInitial(d->strSubject[p]);
                field && plan.objUnitPlan.contains(*field))
                d->strUnit[static_cast<std::size_t>(p)] = u"単元%1"_s.arg(periods[*field]++ / 2 % 40 + 1);
    const QDate first(kYear, 4, 1);
    int day = 0;
    for (auto _ : state) {
        const UnitNumbering numbering(plan);
        benchmark::DoNotOptimize(numbering.at(first.addDays(day), 1));
        benchmark::DoNotOptimize(unitStandings(plan, first.addDays(day)));
        day = (day + 1) % 365;
    }
}
BENCHMARK(BM_UnitNumberingFullYear)->Unit(benchmark::kMicrosecond);

void BM_CountSchoolDays(benchmark::State& state)
{
    Plan plan = basePlan();
    // A full holiday list makes every test walk all 200 entries.
    for (int i = 0; plan.intHolidayCount < kMaxHolidayCount; ++i) {
        const QDate d = QDate(kYear + 1, 3, 31).addDays(-i);
        const auto slot = static_cast<std::size_t>(plan.intHolidayCount++);
        plan.dateHoliday[slot] = d;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(countSchoolDays(plan));
}
BENCHMARK(BM_CountSchoolDays)->Unit(benchmark::kMicrosecond);

} // namespace
