/*
 * Drives the setup wizard's seven pages, each as its own window. A page object is built on the
 * first request for its step and is kept in m_pages until the wizard goes; after that it is only
 * shown and hidden. show() places a page over the main window the first time that page appears,
 * and m_placed records which pages have been placed. next() and before() show the neighbouring
 * step before hiding the current one, so the page order is the enum's order.
 */
#include "ui/wizard/wizard.h"

#include "ui/common/services.h"
#include "ui/common/windowactivation.h"
#include "ui/wizard/frmwiz0.h"
#include "ui/wizard/frmwiz1.h"
#include "ui/wizard/frmwiz2.h"
#include "ui/wizard/frmwiz3.h"
#include "ui/wizard/frmwiz4.h"
#include "ui/wizard/frmwiz5.h"
#include "ui/wizard/frmwiz6.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {
// Array index of a step: the enum runs from 0 without gaps, matching the seven slots of m_pages
// and m_placed.
constexpr std::size_t slot(Wizard::Step step)
{
    return static_cast<std::size_t>(step);
}
} // namespace

Wizard::Wizard(PlanDocument& document, Services& services, QObject* parent)
    : QObject(parent), m_document(document), m_services(services)
{
}

Wizard::~Wizard() = default;

// The page class numbers do not follow the step order: PeriodLengths gets frmWiz6 and AnnualPlan
// gets frmWiz4. A value outside the enum yields null.
std::unique_ptr<QWidget> Wizard::createPage(Step step)
{
    switch (step) {
    case Step::Start: return std::make_unique<frmWiz0>(m_document, m_services, *this);
    case Step::Class: return std::make_unique<frmWiz1>(m_document, m_services, *this);
    case Step::HolidayRules: return std::make_unique<frmWiz2>(m_document, m_services, *this);
    case Step::HolidayCalendar: return std::make_unique<frmWiz3>(m_document, m_services, *this);
    case Step::PeriodLengths: return std::make_unique<frmWiz6>(m_document, m_services, *this);
    case Step::Timetable: return std::make_unique<frmWiz5>(m_document, m_services, *this);
    case Step::AnnualPlan: return std::make_unique<frmWiz4>(m_document, m_services, *this);
    }
    return nullptr;
}

QWidget* Wizard::page(Step step)
{
    std::unique_ptr<QWidget>& page = m_pages[slot(step)];
    if (!page)
        page = createPage(step);
    return page.get();
}

void Wizard::show(Step step)
{
    QWidget* shown = page(step);
    // Placement happens once per page, so a page the teacher has moved keeps its place when shown
    // again.
    if (!m_placed[slot(step)]) {
        // A page opens in the middle of the main window, not wherever the system puts new windows.
        m_placed[slot(step)] = true;
        // A page that was never resized has no real size yet; adjustSize gives it the frame size
        // that is centred and clamped below.
        if (!shown->testAttribute(Qt::WA_Resized))
            shown->adjustSize();
        const QWidget* main = m_services.activation.mainWindow();
        // With no visible main window, the page is centred on the free area of its own screen, or
        // at the origin when it has no screen.
        const QScreen* screen = main && main->isVisible() ? main->screen() : shown->screen();
        QPoint centre = main && main->isVisible() ? main->frameGeometry().center()
                        : screen                  ? screen->availableGeometry().center()
                                                  : QPoint();
        QRect frame(QPoint(), shown->frameGeometry().size());
        frame.moveCenter(centre);
        if (screen) {
            const QRect room = screen->availableGeometry();
            // Keeps the frame on the screen. The std::max keeps clamp's upper bound at or above
            // its lower one, so a page wider or taller than the screen is pinned to the left or
            // top edge. For example, free room 0..1919 and a width of 800 allow a left edge from 0
            // to 1119.
            frame.moveLeft(
                std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() - frame.width())));
            frame.moveTop(
                std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() - frame.height())));
        }
        shown->move(frame.topLeft());
    }
    m_services.activation.show(shown);
}

void Wizard::next(Step from)
{
    // AnnualPlan is the last step, so there is no next page.
    if (from == Step::AnnualPlan)
        return;
    // The next page comes up before this one goes, so the wizard never leaves the screen empty.
    show(static_cast<Step>(slot(from) + 1));
    // A page that was never created has nothing to hide.
    if (QWidget* current = m_pages[slot(from)].get())
        current->hide();
}

void Wizard::before(Step from)
{
    if (from == Step::Start)
        return;
    show(static_cast<Step>(slot(from) - 1));
    if (QWidget* current = m_pages[slot(from)].get())
        current->hide();
}

void Wizard::leave(Step from)
{
    // Unlike next() and before(), no other page is shown; the window-activation service hides this
    // page and activates the main window again.
    if (QWidget* current = m_pages[slot(from)].get())
        m_services.activation.hideAndReturn(current);
}

void Wizard::hideAll()
{
    for (const std::unique_ptr<QWidget>& page : m_pages)
        if (page)
            page->hide();
}
