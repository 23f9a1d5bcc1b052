// Writes a PNG of every wizard page over a filled-in plan, to look at what a teacher sees:
//   QT_QPA_PLATFORM=offscreen wizard_screenshots <folder>
#include "calendar/nationalholidays.h"
#include "core/clock.h"
#include "core/plandefaults.h"
#include "document/plandocument.h"
#include "platform/japanese.h"
#include "platform/lazyprinter.h"
#include "platform/placementstore.h"
#include "platform/printer.h"
#include "platform/qtdialogs.h"
#include "ui/common/services.h"
#include "ui/common/windowactivation.h"
#include "ui/wizard/wizard.h"

#include <QApplication>
#include <QDir>
#include <QWidget>
#include <cstdio>

// One PNG is written per wizard page, all over the same filled-in plan, so each page shows real
// entries rather than blanks.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The folder is checked only after QApplication is built, which takes Qt's own command-line
    // options out of argv first. Without a folder the program prints a usage line and exits with
    // status 2.
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    installFontSubstitutions();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath creates the folder and any missing parents, and it also succeeds when the folder
    // already exists.
    QDir().mkpath(folder.absolutePath());

    // The plan is a 2004 fifth-grade class with every second and fourth Saturday off. It also gets
    // a six-day week of subject initials and 国語 hours, so every page has data to show.
    Plan state;
    state.intYear = 2004;
    state.intGrade = 5;
    state.strClass = QStringLiteral("2");
    state.strTeacher = QStringLiteral("山本 花子");
    applyHolidayRules(state, computeHolidayRules(2004, initialHolidayBoxes(),
                                                 SaturdayRule::SecondAndFourthOff, holidayRulesOf(state)));
    const std::array<QString, 6> week = {QStringLiteral("　国算理社体　"), QStringLiteral("　国国算音図学"),
                                         QStringLiteral("　道算国理総　"), QStringLiteral("　国社算体ク　"),
                                         QStringLiteral("　国算社総家体"), QStringLiteral("　国算　　　　")};
    // The first six of grade 5's suggested length strings are copied in, one for each weekday from
    // Monday to Saturday.
    std::copy_n(defaultTimeCredit(5).begin(), 6, state.strTimeCredit.begin());
    // The weekly timetable is a chain of days linked through objNextDay, starting at ownedDays.
    // The loop gives each of six links one seven-character string, so the chain must hold at least
    // six days.
    RivoDayTime* day = state.objWeekTimetable->ownedDays.get();
    for (const QString& subjects : week) {
        day->strSubject = subjects;
        day = day->objNextDay.get();
    }
    // The year base is 525, and the three terms hold 180 + 210 + 130 = 520.
    state.objYearBase->kokugo = 525;
    state.objYearPlan->terms()[0]->kokugo = 180;
    state.objYearPlan->terms()[1]->kokugo = 210;
    state.objYearPlan->terms()[2]->kokugo = 130;

    QtDialogs dialogs;
    // The clock is pinned to 10 May 2004, inside the plan's year, so every run sees the same date.
    FixedClock clock(QDate(2004, 5, 10));
    PlacementStore placement;
    LazyPrinter printer;
    WindowActivation activation;
    // The printer factory hands back an empty pointer, because nothing is printed here.
    Services services{
        dialogs, clock, placement, printer, [](QPrinter&) { return std::unique_ptr<Printer>(); }, activation};
    PlanDocument document;
    document.restore(std::move(state), {});
    Wizard wizard(document, services);

    const std::array<const char*, 7> names = {
        "0-start",          "1-class",     "2-holiday-rules", "3-holiday-calendar",
        "4-period-lengths", "5-timetable", "6-annual-plan"};
    // Each index is cast to a Step, so the file names depend on steps 0 to 6 following this order.
    for (int step = 0; step < 7; ++step) {
        wizard.show(static_cast<Wizard::Step>(step));
        QWidget* page = wizard.page(static_cast<Wizard::Step>(step));
        // Pending layout and paint events run before grab renders the page.
        QApplication::processEvents();
        const QString path = folder.filePath(QStringLiteral("%1.png").arg(QLatin1String(names[step])));
        // A failed save ends the run with status 1, and the PNGs already written stay in place.
        if (!page->grab().save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s %dx%d\n", qPrintable(path), page->width(), page->height());
        page->hide();
    }
    return 0;
}
