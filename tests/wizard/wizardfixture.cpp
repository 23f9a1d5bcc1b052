/*
 * Sets up a wizard test and the helpers that drive its pages the way a user would. The constructor
 * builds the services from the fixture's own members and has the activation watcher count the main
 * window's activations, then builds the wizard over the document. The destructor destroys the
 * wizard first. The helpers send real mouse clicks or committed input-method text, and setUpYear
 * goes through editPlan, which gives the document an edited copy of the current plan.
 */
#include "wizardfixture.h"

#include "calendar/nationalholidays.h"
#include "platform/printer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QInputMethodEvent>

WizardTest::WizardTest()
{
    // The printer factory returns an empty unique_ptr for any QPrinter it is given.
    services = std::make_unique<Services>(Services{dialogs, clock, placement, printer,
                                                   [](QPrinter&) { return std::unique_ptr<Printer>(); },
                                                   activation});
    mainWindow.setObjectName(QStringLiteral("frmMain"));
    mainWindow.resize(200, 100);
    activation.setMainWindow(&mainWindow);
    activation.watch(&mainWindow, [this] { ++mainActivations; });
    // Built last because it takes the services object, which must already exist.
    wizard = std::make_unique<Wizard>(document, *services);
}

WizardTest::~WizardTest()
{
    // The wizard goes while the services, the document and the main window it was built over still
    // exist.
    wizard.reset();
}

void WizardTest::click(QWidget* widget)
{
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString();
    QTest::mouseClick(widget, Qt::LeftButton);
}

void WizardTest::choose(QComboBox* box, int index)
{
    ASSERT_NE(box, nullptr);
    box->showPopup();
    QAbstractItemView* view = box->view();
    const QModelIndex item = view->model()->index(index, box->modelColumn(), view->rootIndex());
    view->scrollTo(item);
    // Aims at the middle of the row's visible part, so a row the scroll leaves half shown is still
    // hit inside the viewport.
    const QPoint at = view->visualRect(item).intersected(view->viewport()->rect()).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    // If the click left the popup open, it is closed so that later steps do not act on it.
    if (view->isVisible())
        box->hidePopup();
}

void WizardTest::clickOption(QAbstractButton* option)
{
    ASSERT_NE(option, nullptr);
    ASSERT_TRUE(option->isVisible());
    // The indicator, not the middle of a row the layout may have stretched.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

void WizardTest::type(QWidget* widget, const QString& text)
{
    ASSERT_NE(widget, nullptr);
    // Japanese arrives from the input method as committed text.
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
}

void WizardTest::focusByMouse(QWidget* widget)
{
    ASSERT_NE(widget, nullptr);
    // Activates the widget's window first so that the click can move the focus there.
    QApplication::setActiveWindow(widget->window());
    QTest::mouseClick(widget, Qt::LeftButton);
}

void WizardTest::setUpYear(int year, int saturdayRule)
{
    editPlan([&](Plan& p) {
        p.intYear = static_cast<std::int16_t>(year);
        applyHolidayRules(p, computeHolidayRules(year, initialHolidayBoxes(year),
                                                 static_cast<SaturdayRule>(saturdayRule), holidayRulesOf(p)));
    });
}

void WizardTest::editPlan(const std::function<void(Plan&)>& change, const QString& fileName)
{
    // plan() is read-only, so the change works on a copy. An empty fileName keeps the document's
    // current name.
    Plan changed = copyOf(plan());
    change(changed);
    document.restore(std::move(changed), fileName.isEmpty() ? document.fileName() : fileName);
}
