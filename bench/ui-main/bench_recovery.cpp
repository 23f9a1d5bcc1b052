// What keeping a copy of unsaved work costs the window: a registration with and without the check
// that follows it (once the revision moved, the plan serialized and compared, a changed plan handed to
// the disk's thread), next to a repaint of the week; and, for comparison, the disk's own part on its
// thread.
#include "calendar/schoolday.h"
#include "document/plandocument.h"
#include "planbuilder.h"
#include "planfile/planfile.h"
#include "ui/common/quietservices.h"
#include "ui/main/frmmain.h"
#include "ui/main/plansession.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// The main window on the example plan with every school day of its year registered, its copy kept
// in a folder of its own, showing the week of Tuesday 16 October 2001.
struct RegisteredYear {
    RegisteredYear()
    {
        Plan plan = LoadPlanFile(QStringLiteral(MIRTE_SOURCE_DIR "/examples/sample.rv"));
        registerTimetable(plan, QDate(2001, 4, 1), QDate(2002, 3, 31));
        document.restore(std::move(plan), {});
        window.setStartWizard(false);
        window.Form_Load();
        quiet.activation.show(&window);
        window.session().startRecovery(folder.filePath(QStringLiteral("recovery")));
        document.saveAs(folder.filePath(QStringLiteral("plan.rv"))); // as its file holds it
        window.MonthView1_DateClick(QDate(2001, 10, 16));
    }
    // Withdraws the first recorded day's registration, or registers it again.
    void toggleFirstDay()
    {
        const RivoDayTime* day = document.plan().objDayChain->objNextDay.get();
        if (day->boolNowPlanning)
            document.registerDay(day->dateThisDay, day->strSubject, day->strComment);
        else
            document.cancelDay(day->dateThisDay);
    }

    QTemporaryDir folder; // outlives the window, whose copy holds a lock in it
    PlanDocument document;
    QuietServices quiet{QDate(2001, 10, 17)};
    Wizard wizard{document, quiet.services};
    frmMain window{document, quiet.services, wizard};
};

// Register Tuesday, or cancel it: each click changes what the plan file would store.
void BM_Registration(benchmark::State& st)
{
    RegisteredYear year;
    const bool withCheck = st.range(0) != 0;
    for (auto _ : st) {
        year.window.Command2_Click();
        if (withCheck)
            year.window.session().keepChanges();
    }
    year.window.session().waitForDisk();
    st.SetLabel(withCheck ? "with the copy's check" : "alone");
}
BENCHMARK(BM_Registration)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A registration as the teacher sees it: the click, the copy's check and the week painted again.
void BM_RegistrationWithRepaint(benchmark::State& st)
{
    RegisteredYear year;
    QWidget* week = year.window.findChild<QWidget*>(QStringLiteral("fraSubject"));
    for (auto _ : st) {
        year.window.Command2_Click();
        year.window.session().keepChanges();
        benchmark::DoNotOptimize(week->grab());
    }
    year.window.session().waitForDisk();
}
BENCHMARK(BM_RegistrationWithRepaint)->Unit(benchmark::kMicrosecond);

// The check alone, after a change: what the copy adds to a registration on the window's thread.
void BM_CopyCheckAfterAChange(benchmark::State& st)
{
    RegisteredYear year;
    for (auto _ : st) {
        st.PauseTiming();
        year.toggleFirstDay();
        st.ResumeTiming();
        year.window.session().keepChanges();
    }
    year.window.session().waitForDisk();
}
BENCHMARK(BM_CopyCheckAfterAChange)->Unit(benchmark::kMicrosecond);

// The check when nothing changed: what the timer costs twice a second while the teacher reads.
void BM_CopyCheckUnchanged(benchmark::State& st)
{
    RegisteredYear year;
    year.window.session().keepChanges();
    for (auto _ : st)
        year.window.session().keepChanges();
}
BENCHMARK(BM_CopyCheckUnchanged)->Unit(benchmark::kMicrosecond);

// Whether there is unsaved work, after a change.
void BM_UnsavedWorkAfterAChange(benchmark::State& st)
{
    RegisteredYear year;
    for (auto _ : st) {
        st.PauseTiming();
        year.toggleFirstDay();
        st.ResumeTiming();
        benchmark::DoNotOptimize(year.document.hasUnsavedWork());
    }
}
BENCHMARK(BM_UnsavedWorkAfterAChange)->Unit(benchmark::kMicrosecond);

// A repaint of the week: the lower frame with the palette and the six rows, painted whole.
void BM_WeekRepaint(benchmark::State& st)
{
    RegisteredYear year;
    QWidget* week = year.window.findChild<QWidget*>(QStringLiteral("fraSubject"));
    for (auto _ : st)
        benchmark::DoNotOptimize(week->grab());
}
BENCHMARK(BM_WeekRepaint)->Unit(benchmark::kMicrosecond);

// The disk's part, on its own thread: the copy written whole and synced.
void BM_CopyWrittenToDisk(benchmark::State& st)
{
    RegisteredYear year;
    for (auto _ : st) {
        year.toggleFirstDay();
        year.window.session().keepChanges();
        year.window.session().waitForDisk();
    }
}
BENCHMARK(BM_CopyWrittenToDisk)->Unit(benchmark::kMillisecond);
} // namespace
