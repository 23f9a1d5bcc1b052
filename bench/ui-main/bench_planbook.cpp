// The plan book in the week view on a year with every period of every school day planned with the
// longest contents and every week's texts written: a key typed into the content box, a content stored
// with Enter, and moving between weeks, each next to one repaint of the week (BM_WeekRepaint).
#include "calendar/schoolday.h"
#include "document/plandocument.h"
#include "planbuilder.h"
#include "planfile/planfile.h"
#include "ui/common/quietservices.h"
#include "ui/main/frmmain.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <benchmark/benchmark.h>

namespace {

struct PlannedYear {
    PlannedYear()
    {
        Plan plan = LoadPlanFile(QStringLiteral(MIRTE_SOURCE_DIR "/examples/sample.rv"));
        plan.objDayChain = std::make_unique<RivoDayTime>();
        const SchoolDays schoolDays(plan);
        const QString longest = QString(u'内').repeated(60);
        const QString note = QString(u'省').repeated(400);
        for (QDate d(2001, 4, 1); d <= QDate(2002, 3, 31); d = d.addDays(1)) {
            if (d.dayOfWeek() == Qt::Monday)
                plan.objWeekNotes[d] = {note, note};
            if (schoolDays.contains(d))
                addDay(plan, d, QStringLiteral("国算社理音図体"), {}, true).strContent.fill(longest);
        }
        document.restore(std::move(plan), {});
        window.setStartWizard(false);
        window.Form_Load();
        quiet.activation.show(&window);
        window.MonthView1_DateClick(QDate(2001, 10, 16));
        // Tuesday's period 2 picked, as a right click picks it.
        QTest::mousePress(window.findChild<QToolButton*>(QStringLiteral("cmdTue_2")), Qt::RightButton);
        this->content = window.findChild<QLineEdit*>(QStringLiteral("txtContent"));
    }

    PlanDocument document;
    QuietServices quiet{QDate(2001, 10, 17)};
    Wizard wizard{document, quiet.services};
    frmMain window{document, quiet.services, wizard};
    QLineEdit* content = nullptr;
};

void BM_ContentKeyTyped(benchmark::State& st)
{
    PlannedYear year;
    for (auto _ : st) {
        QTest::keyClick(year.content, Qt::Key_A);
        QTest::keyClick(year.content, Qt::Key_Backspace);
    }
    st.SetLabel("a key and its erasure");
}
BENCHMARK(BM_ContentKeyTyped)->Unit(benchmark::kMicrosecond);

void BM_ContentStored(benchmark::State& st)
{
    PlannedYear year;
    int n = 0;
    for (auto _ : st) {
        year.content->setText(QStringLiteral("白いぼうし%1").arg(n++ % 2));
        QTest::keyClick(year.content, Qt::Key_Return);
    }
}
BENCHMARK(BM_ContentStored)->Unit(benchmark::kMicrosecond);

void BM_MoveBetweenWeeks(benchmark::State& st)
{
    PlannedYear year;
    int n = 0;
    for (auto _ : st)
        year.window.MonthView1_DateClick(n++ % 2 ? QDate(2001, 10, 16) : QDate(2001, 10, 23));
}
BENCHMARK(BM_MoveBetweenWeeks)->Unit(benchmark::kMicrosecond);

void BM_PlannedWeekRepaint(benchmark::State& st)
{
    PlannedYear year;
    QWidget* week = year.window.findChild<QWidget*>(QStringLiteral("fraSubject"));
    for (auto _ : st)
        benchmark::DoNotOptimize(week->grab());
}
BENCHMARK(BM_PlannedWeekRepaint)->Unit(benchmark::kMicrosecond);

} // namespace
