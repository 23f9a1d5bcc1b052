#include "ui/main/frmmain.h"

#include "calendar/dates.h"
#include "calendar/nationalholidays.h"
#include "calendar/schoolday.h"
#include "document/plandocument.h"
#include "platform/monthcalendar.h"
#include "platform/subjectpictures.h"
#include "ui/common/services.h"
#include "ui/common/usercommand.h"
#include "ui/help/helpwindow.h"
#include "ui/main/frmmainform.h"
#include "ui/main/mainplacement.h"
#include "ui/main/periodbutton.h"
#include "ui/main/plansession.h"
#include "ui/main/schoolevents.h"
#include "ui/main/subjectframe.h"
#include "ui/main/subjectstamps.h"
#include "ui/main/twipsrect.h"
#include "ui/reports/frmdisptimetable.h"
#include "ui/reports/frmprint.h"
#include "ui/reports/frmschoolsummary.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

using namespace mainform;

namespace {
constexpr int kMarkedDaysAtMost = 400;
const QString kCancel = QStringLiteral("取消");

// The picture of a palette button's subject.
QPixmap pictureOf(const QWidget* paletteButton)
{
    return palettePicture(paletteButton->property(kPictureProperty).toInt(), kPalettePicturePixels);
}

QIcon iconOf(const QPixmap& picture)
{
    if (picture.isNull())
        return {};
    // A registered row is locked, not faded: its pictures stay as they are.
    QIcon icon(picture);
    icon.addPixmap(picture, QIcon::Disabled);
    return icon;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Life cycle

void frmMain::applyPlacement(bool forceWidth)
{
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    WindowPlacement placement = reachablePlacement(m_services.placement.load(), screens);
    if (forceWidth)
        placement.width = kFormWidth;
    const QRect pixels = placementPixels(placement);
    move(pixels.topLeft());
    resize(pixels.size());
}

void frmMain::Form_Load()
{
    runUserCommand(m_services.dialogs, this, [this] { applyPlacement(false); });
}

void frmMain::Form_Activate()
{
    runUserCommand(m_services.dialogs, this, [this] {
        applyPlacement(true);
        if (m_startWizard) {
            // Once per run.
            m_startWizard = false;
            m_wizard.show(Wizard::Step::Start);
        }

        // Widening the maximum first keeps every new minimum valid.
        MonthView1->setMaxDate(QDate(9999, 12, 31));
        MonthView1->setMinDate(DateSerial(plan().intYear, 4, 1));
        MonthView1->setMaxDate(DateSerial(plan().intYear + 1, 3, 31));

        const QDate today = m_services.clock.today();
        MonthView1->setToday(today);
        if (!m_calendarShown) {
            // Today's month and day in the plan's school year; 29 February rolls on to 1 March.
            const int year = plan().intYear + (today.month() <= 3 ? 1 : 0);
            const QDate shown = DateSerial(year, today.month(), today.day());
            MonthView1_DateClick(shown);
            m_selection = {shown, shown, shown};
            m_calendarShown = true;
        }
        applyPalette();
        subDispHoliday();
        applyMenuRule();
    });
}

void frmMain::applyMenuRule()
{
    const bool hasFile = !m_document.fileName().isEmpty();
    mnuFileSave->setVisible(hasFile);
    mnuFileOpen->setVisible(!hasFile);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // The close box asks about saving as 終了 does; after 終了 itself there is nothing left to ask.
    bool mayClose = false;
    runUserCommand(m_services.dialogs, this, [this, &mayClose] { mayClose = m_session->exit(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    runUserCommand(m_services.dialogs, this, [this] { Form_Unload(); });
    QMainWindow::closeEvent(event);
}

void frmMain::Form_Unload()
{
    // Newest first: the windows of the menus, then the wizard's pages, then anything left over.
    for (QWidget* w :
         {static_cast<QWidget*>(m_help.get()), static_cast<QWidget*>(m_print.get()),
          static_cast<QWidget*>(m_timeTable.get()), static_cast<QWidget*>(m_schoolSummary.get())})
        if (w)
            w->hide();
    m_wizard.hideAll();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows)
        if (w != this && w->isVisible() && w->isWindow())
            w->hide();
    if (!isMinimized())
        m_services.placement.save(placementTwips(QRect(pos(), size())));
}

// ---------------------------------------------------------------------------------------------
// The week view

void frmMain::MonthView1_DateClick(const QDate& date)
{
    // Only a view: should anything fail, it stops where it is and says nothing.
    try {
        applyPalette();
        const ShownWeek week = shownWeek(plan(), date);
        MonthView1->setSelection(week.range.first, week.range.last);
        m_selection.dateSelected = date;
        m_selection.dateWeekFirst = week.range.first;
        m_selection.dateWeekLast = week.range.last;
        for (int r = 0; r < kWeekRows; ++r) {
            Label2[std::size_t(r)]->clear();
            dateRow[std::size_t(r)] = zeroDate();
        }
        subUnvisibleButton();
        for (int r = 0; r < kWeekRows; ++r) {
            const WeekRow& row = week.rows[std::size_t(r)];
            if (isZeroDate(row.date))
                continue;
            if (row.state != RowState::Hidden)
                fillRow(r, row);
            dateRow[std::size_t(r)] = row.date;
            Label2[std::size_t(r)]->setText(row.label);
        }
        for (int r = 0; r < kWeekRows; ++r)
            nameRow(r);
    } catch (const std::exception&) {
    }
}

void frmMain::fillRow(int r, const WeekRow& row)
{
    const Row& c = m_rows[std::size_t(r)];
    m_rowSubjects[std::size_t(r)] = row.subjects;
    makeEventBoxEditable(c);
    c.event->setEditText(row.comment);
    c.event->lineEdit()->setCursorPosition(0); // a long event shows its beginning
    const bool registered = row.state == RowState::Registered;
    c.command->setText(registered ? kCancel : kRegister);
    setRowLocked(r, registered);

    for (int j = 0; j < kPeriodCount; ++j) {
        PeriodButton* button = (*c.periods)[std::size_t(j)];
        const PeriodStamp stamp = periodStamp(plan().catalogue(), row.subjects, j);
        // A hidden period still holds this day's own subject, never one left from another day,
        // because registering reads every period.
        if (stamp.paletteIndex >= 0) {
            const QPushButton* palette = cmdSubject[std::size_t(stamp.paletteIndex)];
            showStamp(button, palette->text(), pictureOf(palette));
        } else {
            showStamp(button, stamp.caption, {});
        }
        button->setVisible(row.periodShown[std::size_t(j)]);
    }
    c.event->show();
    c.command->show();
    c.command->setFocus();
}

void frmMain::setRowLocked(int r, bool locked)
{
    const Row& c = m_rows[std::size_t(r)];
    for (PeriodButton* button : *c.periods)
        button->setEnabled(!locked);
    c.event->setEnabled(!locked);
    // A locked box shows only the start of a long event: the whole of it is its tooltip.
    const QString whole = locked ? c.event->currentText() : QString();
    c.event->setToolTip(whole);
    c.event->setAccessibleDescription(whole);
}

void frmMain::placeNote(QLineEdit* box)
{
    // Under the box, right-aligned with it; above it when there is no room below.
    const QWidget* event = box->parentWidget();
    const int width = twipsToPixels(2 * kEventWidth);
    lblMainNote->setFixedWidth(width);
    const int height = lblMainNote->heightForWidth(width);
    lblMainNote->setFixedHeight(height);
    const QRect at = event->geometry();
    int top = at.bottom() + 2;
    if (top + height > fraSubject->height())
        top = at.top() - height - 2;
    lblMainNote->move(std::max(0, at.right() - width), top);
    lblMainNote->raise();
}

void frmMain::nameRow(int r)
{
    const Row& c = m_rows[std::size_t(r)];
    const QString label = c.label->text();
    c.label->setAccessibleName(rowAccessibleName(label, r));
    for (int j = 0; j < kPeriodCount; ++j)
        (*c.periods)[std::size_t(j)]->setAccessibleName(periodAccessibleName(label, r, j));
    c.eventLabel->setText(eventAccessibleName(label, r));
    if (QLineEdit* edit = c.event->lineEdit()) // none before the row first shows a day
        edit->setAccessibleName(c.eventLabel->text());
    c.command->setAccessibleName(registerAccessibleName(label, r, c.command->text()));
}

void frmMain::subUnvisibleButton()
{
    for (const Row& c : m_rows) {
        for (PeriodButton* button : *c.periods)
            button->hide();
        c.event->hide();
        c.command->hide();
    }
}

void frmMain::MonthView1_Click()
{
    subDispHoliday();
}

void frmMain::subDispHoliday()
{
    MonthView1->setDayNotes(planRestDayNames(plan()));
    const SchoolDays schoolDays(plan());
    // Asking for a day past the last visible one throws; that is where the marking ends.
    try {
        for (int n = 1; n <= kMarkedDaysAtMost; ++n) {
            const QDate day = MonthView1->visibleDay(n);
            MonthView1->setDayBold(day, schoolDays.contains(day));
        }
    } catch (const std::exception&) {
    }
}

// ---------------------------------------------------------------------------------------------
// Palette and stamps

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    // Pressing any mouse button on a palette button picks its subject.
    if (event->type() == QEvent::MouseButtonPress) {
        const QVariant index = watched->property(kPaletteIndexProperty);
        if (index.isValid())
            cmdSubject_MouseDown(index.toInt(), static_cast<QMouseEvent*>(event)->button());
    }
    // A period button is a tool button, which takes only Space; Enter presses it too.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* period = qobject_cast<QToolButton*>(watched);
        if (period && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            period->click();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::cmdSubject_Click(int index)
{
    runUserCommand(m_services.dialogs, this, [this, index] {
        const QPushButton* button = cmdSubject.at(std::size_t(index));
        fraSubject->setMouseIcon(pictureOf(button));
        fraSubject->setTag(button->text());
    });
}

void frmMain::cmdSubject_MouseDown(int index, Qt::MouseButton)
{
    cmdSubject_Click(index);
}

void frmMain::fraSubject_Click()
{
    fraSubject->setMouseIcon({});
    fraSubject->setTag({});
}

void frmMain::showStamp(PeriodButton* button, const QString& caption, const QPixmap& picture)
{
    button->setText(caption);
    const QString shortForm = plan().catalogue().shortName(caption);
    button->setShortText(shortForm == caption ? QString() : shortForm);
    // A name shown short reads whole under the pointer (a screen reader hears it whole anyway).
    button->setToolTip(button->shownText() == caption ? QString() : caption);
    button->setIcon(iconOf(picture));
    button->setAccessibleDescription(caption.isEmpty() ? QStringLiteral("空き") : caption);
}

void frmMain::stamp(PeriodButton* button)
{
    runUserCommand(m_services.dialogs, this, [this, button] {
        // The same subject again takes the stamp off; with none picked, a stamped period empties.
        if (button->text() != fraSubject->tag())
            showStamp(button, fraSubject->tag(), fraSubject->mouseIcon());
        else
            showStamp(button, {}, {});
    });
}

void frmMain::cmdMon_Click(int index)
{
    stamp(cmdMon.at(std::size_t(index)));
}
void frmMain::cmdTue_Click(int index)
{
    stamp(cmdTue.at(std::size_t(index)));
}
void frmMain::cmdWed_Click(int index)
{
    stamp(cmdWed.at(std::size_t(index)));
}
void frmMain::cmdThu_Click(int index)
{
    stamp(cmdThu.at(std::size_t(index)));
}
void frmMain::cmdFri_Click(int index)
{
    stamp(cmdFri.at(std::size_t(index)));
}
void frmMain::cmdSat_Click(int index)
{
    stamp(cmdSat.at(std::size_t(index)));
}

// ---------------------------------------------------------------------------------------------
// Register and cancel

std::array<QString, kPeriodCount> frmMain::rowCaptions(int r) const
{
    std::array<QString, kPeriodCount> captions;
    for (int j = 0; j < kPeriodCount; ++j)
        captions[std::size_t(j)] = (*m_rows[std::size_t(r)].periods)[std::size_t(j)]->text();
    return captions;
}

void frmMain::registerOrCancel(int r)
{
    runUserCommand(m_services.dialogs, this, [this, r] {
        const Row& c = m_rows[std::size_t(r)];
        const QDate date = dateRow[std::size_t(r)];
        if (isZeroDate(date))
            return; // a row outside the shown week has no day to register
        if (c.command->text() == kRegister) {
            const QString subjects =
                subjectStringFromCaptions(plan().catalogue(), rowCaptions(r), m_rowSubjects[std::size_t(r)]);
            setRowLocked(r, true);
            m_rowSubjects[std::size_t(r)] = subjects;
            m_document.registerDay(date, subjects, oneLineEvent(c.event->currentText()));
            c.command->setText(kCancel);
        } else {
            setRowLocked(r, false);
            m_document.cancelDay(date);
            c.command->setText(kRegister);
        }
        nameRow(r);
    });
}

void frmMain::Command1_Click()
{
    registerOrCancel(0);
}
void frmMain::Command2_Click()
{
    registerOrCancel(1);
}
void frmMain::Command3_Click()
{
    registerOrCancel(2);
}
void frmMain::Command4_Click()
{
    registerOrCancel(3);
}
void frmMain::Command5_Click()
{
    registerOrCancel(4);
}
void frmMain::Command6_Click()
{
    registerOrCancel(5);
}
