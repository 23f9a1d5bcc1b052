/*
 * Implements the fixture's set-up, tear-down and the helpers that find controls of the open main
 * window by object name and drive them with mouse clicks and input-method commits. open() must run
 * before any lookup, because every finder goes through child(), which searches the window that
 * open() creates.
 */
#include "mainwindowfixture.h"

#include "platform/monthcalendar.h"
#include "platform/recordingprinter.h"
#include "ui/main/subjectframe.h"

#include <QApplication>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QTest>

namespace {
// Name prefixes of the period buttons, one per row from Monday to Saturday; period(row, index)
// builds names such as cmdWed_3, so row must stay within 0 to 5.
const char* const kPeriodArrays[] = {"cmdMon", "cmdTue", "cmdWed", "cmdThu", "cmdFri", "cmdSat"};
}

// The services bundle is built from the fixture's own dialogs, clock, placement, printer and
// activation members, and its printer factory gives every print job a RecordingPrinter.
MainWindowTest::MainWindowTest()
    : services{dialogs,
               clock,
               placement,
               printer,
               [](QPrinter&) -> std::unique_ptr<Printer> { return std::make_unique<RecordingPrinter>(); },
               activation}
{
}

MainWindowTest::~MainWindowTest()
{
    // The wizard is a member that outlives the window, so its pages are hidden here.
    wizard.hideAll();
}

void MainWindowTest::open()
{
    // Destroys any earlier window before the document takes the new plan, so a second open()
    // starts from a fresh window.
    window.reset();
    document.restore(std::move(state), fileName);
    // state was moved into the document; it is reset so the fixture keeps no copy of its own.
    state = Plan();
    window = std::make_unique<frmMain>(document, services, wizard);
    window->setStartWizard(startWizard);
    window->Form_Load();
    activation.show(window.get());
}

void MainWindowTest::storeLengths(int weekday, const QString& lengths)
{
    std::array<QString, 6> all;
    // Copies all six stored weekday strings and then replaces only the chosen one, so
    // storeLengths(2, s) changes Wednesday and keeps the other five weekdays as stored.
    std::copy_n(plan().strTimeCredit.begin(), all.size(), all.begin());
    all[std::size_t(weekday)] = lengths;
    document.storePeriodLengths(all);
}

MonthCalendar* MainWindowTest::calendar() const
{
    return child<MonthCalendar>(QStringLiteral("MonthView1"));
}

QToolButton* MainWindowTest::period(int row, int index) const
{
    return child<QToolButton>(QStringLiteral("%1_%2").arg(QLatin1String(kPeriodArrays[row])).arg(index));
}

QComboBox* MainWindowTest::eventBox(int row) const
{
    return child<QComboBox>(QStringLiteral("Combo%1").arg(row + 1));
}

QPushButton* MainWindowTest::command(int row) const
{
    return child<QPushButton>(QStringLiteral("Command%1").arg(row + 1));
}

QLabel* MainWindowTest::dateLabel(int row) const
{
    return child<QLabel>(QStringLiteral("Label2_%1").arg(row));
}

void MainWindowTest::pick(const QDate& date)
{
    MonthCalendar* cal = calendar();
    cal->setDisplayedDate(date);
    const QRect cell = cal->dayRect(date);
    // An empty cell means the date is not drawn in the shown month, so a click there would hit
    // some other day.
    ASSERT_FALSE(cell.isEmpty()) << date.toString(Qt::ISODate).toStdString() << " is not in view";
    QTest::mouseClick(cal, Qt::LeftButton, {}, cell.center());
}

void MainWindowTest::pickSubject(int paletteIndex)
{
    click(child<QPushButton>(QStringLiteral("cmdSubject_%1").arg(paletteIndex)));
}

void MainWindowTest::click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void MainWindowTest::clickEmptyArea()
{
    auto* frame = child<SubjectFrame>(QStringLiteral("fraSubject"));
    const QRect palette = child<QGroupBox>(QStringLiteral("fraPalette"))->geometry();
    // The point three pixels right of the palette group, at its vertical middle, is taken as bare
    // frame; the assertion below stops the click if a control sits there.
    const QPoint empty(palette.right() + 3, palette.center().y());
    ASSERT_EQ(frame->childAt(empty), nullptr) << "no empty area where expected";
    QTest::mouseClick(frame, Qt::LeftButton, {}, empty);
}

void MainWindowTest::type(QWidget* box, const QString& text)
{
    // The commit string reaches the box in one event, as text from an input method does, rather
    // than as single key presses.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(box, &commit);
}
