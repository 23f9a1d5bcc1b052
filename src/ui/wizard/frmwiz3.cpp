/*
 * Shows the school year on three term calendars, in a group box with a school-day count per term
 * and one for the year. Form_Activate sets each calendar's range to its term and marks rest days,
 * days off and school days, which it also counts. A click on a day adds or removes a day off in
 * the document at once, adjusts the bold marks and the counts by one, and refreshes the tips. The
 * apology dialog is created on demand and hidden with the page.
 */
#include "ui/wizard/frmwiz3.h"

#include "calendar/daysoff.h"
#include "calendar/nationalholidays.h"
#include "calendar/schoolday.h"
#include "calendar/schooldaycount.h"
#include "document/plandocument.h"
#include "platform/monthcalendar.h"
#include "ui/common/services.h"
#include "ui/common/usercommand.h"
#include "ui/common/windowactivation.h"
#include "ui/wizard/dlgresultsorry.h"
#include "ui/wizard/wizard.h"
#include "ui/wizard/wizardpage.h"
#include "ui/wizard/wizardtexts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Months per term: four from April, five from August and three from January, twelve in all.
constexpr std::array<int, 3> kTermMonths = {4, 5, 3};

// Shown when addDayOff answers ListFull.
const QString kListFull =
    QStringLiteral("休日はこれ以上追加できません。追加できる休日は186日までです。\n"
                   "この日を休日にするときは、先にほかの追加した休日を取り消してください。");

} // namespace

frmWiz3::frmWiz3(PlanDocument& document, Services& services, Wizard& wizard, QWidget* parent)
    : WizardPage(document, services, wizard, Wizard::Step::HolidayCalendar, QStringLiteral("frmWiz3"), parent)
{
    fraWiz3Month = new QGroupBox(
        QStringLiteral(
            "休日の設定（休日にしたい日付をクリックしてください。同じところをクリックすると取り消します。）"),
        this);
    fraWiz3Month->setObjectName(QStringLiteral("fraWiz3Month"));
    fraWiz3Month->setAccessibleName(fraWiz3Month->title());

    auto* frame = new QVBoxLayout(fraWiz3Month);
    frame->setSpacing(4);
    for (int k = 0; k < 3; ++k) {
        auto* calendar = new MonthCalendar(fraWiz3Month);
        calendar->setObjectName(QStringLiteral("mvWiz3Calendar_%1").arg(k));
        // '１' + k gives the full-width digits １ to ３ for the terms.
        calendar->setAccessibleName(QStringLiteral("%1学期のカレンダー").arg(QChar(char16_t(u'１' + k))));
        // The index comes back with dateClicked, which tells the click handler which calendar and
        // counter the click belongs to.
        calendar->setIndex(k);
        // All months of a term side by side: April–July, August–December, January–March.
        calendar->setMonthRows(1);
        calendar->setMonthColumns(kTermMonths[static_cast<std::size_t>(k)]);
        calendar->setMinimumSize(calendar->sizeHint());
        mvWiz3Calendar[static_cast<std::size_t>(k)] = calendar;
        // The counts read 0 until Form_Activate counts the term.
        QLabel* count = makeLabel(fraWiz3Month, QStringLiteral("lblWiz3NumberOfSchoolDays_%1").arg(k),
                                  schoolDaysLabel(k + 1, 0));
        lblWiz3NumberOfSchoolDays[static_cast<std::size_t>(k)] = count;
        frame->addWidget(count);
        frame->addWidget(calendar, 0, Qt::AlignLeft);
        frame->addSpacing(6);
        connect(calendar, &MonthCalendar::dateClicked, this,
                [this](QDate date, int index) { mvWiz3Calendar_DateClick(index, date); });
    }
    // The fourth label is the year. schoolDaysLabel takes term 0 for it, as writeLabels does.
    lblWiz3NumberOfSchoolDays[3] =
        makeLabel(fraWiz3Month, QStringLiteral("lblWiz3NumberOfSchoolDays_3"), schoolDaysLabel(0, 0));
    QFont yearFont = lblWiz3NumberOfSchoolDays[3]->font();
    yearFont.setBold(true);
    lblWiz3NumberOfSchoolDays[3]->setFont(yearFont);
    frame->addWidget(lblWiz3NumberOfSchoolDays[3]);

    cmdWiz3Next = makeNextButton(this, QStringLiteral("cmdWiz3Next"));
    cmdWiz3Before = makeBeforeButton(this, QStringLiteral("cmdWiz3Before"));
    cmdWiz3Cancel = makeButton(this, QStringLiteral("cmdWiz3Cancel"), QStringLiteral("戻る"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(10);
    layout->addWidget(fraWiz3Month);
    addButtonRow(layout, {cmdWiz3Before, cmdWiz3Next, cmdWiz3Cancel});

    // The footer buttons are wired by WizardPage.
    connectFootButtons(cmdWiz3Next, cmdWiz3Before, cmdWiz3Cancel);
}

void frmWiz3::Form_Activate()
{
    runUserCommand(m_services.dialogs, this, [this] {
        cmdWiz3Next->setFocus();
        std::array<int, 4> counts{}; // terms 1–3, year
        const Plan& p = plan();
        const QHash<QDate, QString> restDays = planRestDayNames(p);
        // Rest days become notes on the calendars, and the days off picked in the plan become
        // tips.
        const QHash<QDate, QString> daysOff = pickedDayOffTips(p);
        const SchoolDays schoolDays(p);
        for (int k = 0; k < 3; ++k) {
            MonthCalendar* calendar = mvWiz3Calendar[static_cast<std::size_t>(k)];
            const QDate first = termFirstDay(p.intYear, k + 1);
            const QDate last = termLastDay(p.intYear, k + 1);
            // A minimum above the old maximum would be refused: widen first, then narrow.
            calendar->setMaxDate(std::max({calendar->maxDate(), last, QDate(9999, 12, 31)}));
            calendar->setMinDate(first);
            calendar->setMaxDate(last);
            calendar->showRange(first, last);
            calendar->setMinimumSize(calendar->sizeHint());
            calendar->setDayNotes(restDays);
            calendar->setDayTips(daysOff);
            // Every day of the term, both ends included, is tested. Only school days are bold and
            // counted, once for the term and once for the year.
            for (QDate d = first; d <= last; d = d.addDays(1)) {
                const bool school = schoolDays.contains(d);
                calendar->setDayBold(d, school);
                if (school) {
                    ++counts[static_cast<std::size_t>(k)];
                    ++counts[3];
                }
            }
        }
        // The counts are kept so that clicks can move them without counting again.
        m_schoolDays = counts;
        writeLabels();
    });
}

void frmWiz3::writeLabels()
{
    for (int k = 0; k < 4; ++k) {
        QLabel* label = lblWiz3NumberOfSchoolDays[static_cast<std::size_t>(k)];
        // k of 3 becomes term 0, the year label.
        label->setText(schoolDaysLabel(k < 3 ? k + 1 : 0, m_schoolDays[static_cast<std::size_t>(k)]));
        label->setAccessibleName(label->text());
    }
}

void frmWiz3::mvWiz3Calendar_DateClick(int index, const QDate& date)
{
    runUserCommand(m_services.dialogs, this, [&] {
        // Only the three calendars' indices are handled.
        if (index < 0 || index > 2)
            return;
        MonthCalendar* calendar = mvWiz3Calendar[static_cast<std::size_t>(index)];
        // The counts move by one without testing the day again; the next loading recounts them.
        int& term = m_schoolDays[static_cast<std::size_t>(index)];
        // A bold day is a school day, so the click tries to make it a day off. A day that is not
        // bold is handed to removeDayOff, which may refuse it, and then nothing changes.
        if (calendar->isDayBold(date)) {
            switch (m_document.addDayOff(date)) {
            // Registered returns before the tips and labels are rewritten, so nothing on the page
            // changes.
            case AddDayOff::Registered: showSorry(); return;
            // With a full list the day stays bold and the counts stay as they are.
            case AddDayOff::ListFull:
                m_services.dialogs.message(this, kListFull, Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
                break;
            case AddDayOff::Added:
                // Example: a term at 70 and a year at 200 become 69 and 199.
                --term;
                --m_schoolDays[3];
                calendar->setDayBold(date, false);
                break;
            }
        } else if (m_document.removeDayOff(date)) {
            ++term;
            ++m_schoolDays[3];
            calendar->setDayBold(date, true);
        }
        // An added day off says what it is at once, a day given back no longer.
        const QHash<QDate, QString> daysOff = pickedDayOffTips(plan());
        for (MonthCalendar* c : mvWiz3Calendar)
            c->setDayTips(daysOff);
        writeLabels();
        cmdWiz3Next->setFocus();
    });
}

void frmWiz3::showSorry()
{
    // m_sorry becomes null if the dialog is destroyed, so it is made again on the next use.
    if (!m_sorry)
        m_sorry = new dlgResultSorry(this);
    // An open dialog is only brought to the front again, not duplicated.
    m_sorry->show();
    m_sorry->raise();
    m_sorry->activateWindow();
}

void frmWiz3::hideEvent(QHideEvent* event)
{
    // The apology belongs to this page and goes with it.
    if (m_sorry)
        m_sorry->hide();
    // The base handler still runs after the apology dialog is hidden.
    QWidget::hideEvent(event);
}
