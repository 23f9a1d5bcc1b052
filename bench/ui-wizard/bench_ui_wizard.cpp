// Loading the holiday calendar page (three term calendars, every day tested and marked) and
// activating the annual plan page (projection, 68 boxes checked, sums and differences) on a full
// plan: the holiday list at its limit, every period of the week taught, every box filled.
#include "calendar/dates.h"
#include "calendar/nationalholidays.h"
#include "calendar/schoolday.h"
#include "core/plandefaults.h"
#include "document/plandocument.h"
#include "ui/common/quietservices.h"
#include "ui/common/services.h"
#include "ui/wizard/frmwiz3.h"
#include "ui/wizard/frmwiz4.h"
#include "ui/wizard/wizard.h"
#include "ui/wizard/yearplanboxes.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {
// Fixture for every benchmark: a plan made as full as its limits allow, restored into a document
// that the wizard shows. Members initialize in declaration order, so the document and the services
// reference exist before the wizard is built from them.
struct FullPlan {
    PlanDocument document;
    // 1 October 2004 lies inside the plan's school year, which runs from April 2004 to March 2005.
    QuietServices quiet{QDate(2004, 10, 1)};
    Services& services = quiet.services;
    Wizard wizard{document, services};

    FullPlan()
    {
        // The plan is assembled here and only handed to the document at the end, in one restore.
        Plan state;
        state.intYear = 2004;
        state.intGrade = 6;
        // The year's holiday rules are applied before the loop, so the school-day test below runs
        // against them.
        applyHolidayRules(state, computeHolidayRules(2004, initialHolidayBoxes(), SaturdayRule::Irregular,
                                                     holidayRulesOf(state)));
        // 186 added days off, the most the list holds: the first school days of the year.
        for (QDate d(2004, 4, 1); d <= QDate(2005, 3, 31) && state.intHolidayCount < kMaxHolidayCount;
             d = d.addDays(1)) {
            // Each date is tested against the plan as it stands, and the post-increment keeps the
            // index below kMaxHolidayCount. The loop ends at that limit or on 31 March, whichever
            // comes first.
            if (IsSchoolDay(state, d))
                state.dateHoliday[static_cast<std::size_t>(state.intHolidayCount++)] = d;
        }
        // Only the first six entries of grade 6's default time credit are copied.
        std::copy_n(defaultTimeCredit(6).begin(), 6, state.strTimeCredit.begin());
        // The thirteen characters are cycled over seven periods a day. k runs on across days, so
        // the second day starts at index 7 and the third at index 14, which wraps to 1.
        const QString initials = QStringLiteral("総国社算理生音図家体道学ク");
        int k = 0;
        // Walks the week timetable's chain of owned days until the last day's next pointer is
        // empty.
        for (RivoDayTime* day = state.objWeekTimetable->ownedDays.get(); day; day = day->objNextDay.get()) {
            day->strSubject.clear();
            for (int p = 0; p < 7; ++p)
                day->strSubject += initials.at(k++ % initials.size());
        }
        // Each row gets a distinct nonzero figure: 100 + r in the base and 30 + r in every term,
        // so row 0 holds 100 and 30.
        for (std::size_t r = 0; r < kPlanRows; ++r) {
            (*state.objYearBase)[kPlanRowFields[r]] = static_cast<Units>(100 + r);
            for (RivoSeasonTotal* term : state.objYearPlan->terms())
                (*term)[kPlanRowFields[r]] = static_cast<Units>(30 + r);
        }
        // state is moved from and is not used again.
        document.restore(std::move(state), {});
    }
};

// Set by main once the application and the fixture exist, and reset to null before the fixture is
// destroyed.
FullPlan* plan = nullptr;

void BM_HolidayCalendarLoading(benchmark::State& s)
{
    // The page is shown once, outside the timed loop, so each iteration measures only its reload.
    auto* page = qobject_cast<frmWiz3*>(plan->wizard.page(Wizard::Step::HolidayCalendar));
    plan->wizard.show(Wizard::Step::HolidayCalendar);
    for (auto _ : s) {
        page->Form_Activate();
        benchmark::DoNotOptimize(page);
    }
    // The page is hidden before the next benchmark shows its own.
    page->hide();
    // Reports the number of holidays on the list, to confirm the plan is at its limit.
    s.counters["holidays"] = plan->document.plan().intHolidayCount;
}
BENCHMARK(BM_HolidayCalendarLoading)->Unit(benchmark::kMillisecond);

void BM_AnnualPlanActivation(benchmark::State& s)
{
    auto* page = qobject_cast<frmWiz4*>(plan->wizard.page(Wizard::Step::AnnualPlan));
    plan->wizard.show(Wizard::Step::AnnualPlan);
    for (auto _ : s) {
        page->Form_Activate();
        // Keeps the year total that the activation computes observable, so the work cannot be
        // dropped.
        benchmark::DoNotOptimize(plan->document.plan().objYearPlan->SouJisuu);
    }
    page->hide();
}
BENCHMARK(BM_AnnualPlanActivation)->Unit(benchmark::kMillisecond);

// The check and sums of the 68 boxes alone, without the widgets.
void BM_CheckYearPlan(benchmark::State& s)
{
    // Box texts with one decimal: base i = 0 reads "30.1" and term i = 0 reads "10.2", so every
    // box parses and differs from its neighbours.
    std::array<QString, kBaseBoxes> base;
    std::array<QString, kPlanBoxes> terms;
    for (std::size_t i = 0; i < base.size(); ++i)
        base[i] = QStringLiteral("%1.1").arg(30 + i);
    for (std::size_t i = 0; i < terms.size(); ++i)
        terms[i] = QStringLiteral("%1.2").arg(10 + i);
    for (auto _ : s)
        benchmark::DoNotOptimize(checkYearPlan(base, terms).figures.year.SouJisuu);
}
BENCHMARK(BM_CheckYearPlan)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    // A platform the caller set is kept; otherwise the widgets run off screen.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // Built after QApplication, because the wizard's pages are widgets.
    FullPlan full;
    plan = &full;
    // Initialize removes the benchmark's own flags from argc and argv before the run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    plan = nullptr;
    return 0;
}
