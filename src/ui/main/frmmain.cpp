/*
 * Drives the main window's week view. Picking a date on the month calendar fills up to kWeekRows
 * day rows from shownWeek; each row has period buttons, an event box, a 登録/取消 button and a
 * day-kind label. The teacher stamps subjects from the palette onto periods, picks a period to
 * write its content and unit, and registers or cancels days; each change goes through m_document,
 * and the DayEdits it returns are pushed as an undo step. Per-row arrays (dateRow, m_rowSubjects,
 * m_rowContents, m_rowUnits, m_rowKinds) mirror what each row shows and are reset whenever a week
 * is shown. Lesson numbers come from a UnitNumbering that is rebuilt only when the document's
 * revision changes.
 */
#include "ui/main/frmmain.h"

#include "calendar/dates.h"
#include "calendar/daysoff.h"
#include "calendar/nationalholidays.h"
#include "calendar/schoolday.h"
#include "calendar/weekrange.h"
#include "core/mirteerror.h"
#include "document/bulkregistration.h"
#include "document/plandocument.h"
#include "document/weekcopy.h"
#include "planfile/planformat.h"
#include "platform/monthcalendar.h"
#include "platform/subjectpictures.h"
#include "totals/unitprogress.h"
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
#include "ui/reports/dlgunitplan.h"
#include "ui/reports/frmdisptimetable.h"
#include "ui/reports/frmprint.h"
#include "ui/reports/frmschoolsummary.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

using namespace mainform;

namespace {
// An upper bound on the calendar cells that subDispHoliday walks, so the bolding loop has a fixed
// end.
constexpr int kMarkedDaysAtMost = 400;
// The caption of a registered row's command button; registerOrCancel chooses its direction by
// comparing the caption with kRegister, so the two captions must differ.
const QString kCancel = QStringLiteral("取消");

// The picture of a palette button's subject.
QPixmap pictureOf(const QWidget* paletteButton)
{
    // The picture comes from the number stored in the button's kPictureProperty, drawn at
    // kPalettePicturePixels.
    return palettePicture(paletteButton->property(kPictureProperty).toInt(), kPalettePicturePixels);
}

// A name shown short, and the period's content, read whole under the pointer; a screen reader hears
// the subject and the content.
void describePeriod(PeriodButton* button)
{
    const QString caption = button->text();
    const QString& content = button->content();
    // name stays empty while the button shows its whole caption, and holds the caption while a
    // short form is shown instead, so the tooltip adds the full name only when it is hidden.
    const QString name = button->shownText() == caption ? QString() : caption;
    button->setToolTip(content.isEmpty() ? name : (name.isEmpty() ? content : name + u'\n' + content));
    // An empty period is read out as 空き, so a screen reader never hears an empty subject.
    const QString subject = caption.isEmpty() ? QStringLiteral("空き") : caption;
    button->setAccessibleDescription(content.isEmpty() ? subject
                                                       : subject + QStringLiteral(" 内容 ") + content);
}

QIcon iconOf(const QPixmap& picture)
{
    // A null picture gives an empty icon, so the button shows only its text.
    if (picture.isNull())
        return {};
    // A registered row is locked, not faded: its pictures stay as they are.
    QIcon icon(picture);
    // The same pixmap is registered for the Disabled mode, so Qt draws no greyed copy when
    // setRowLocked disables the button.
    icon.addPixmap(picture, QIcon::Disabled);
    return icon;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Life cycle

void frmMain::applyPlacement(bool forceWidth)
{
    // availableGeometry leaves out the parts of each screen that the desktop keeps for itself.
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    WindowPlacement placement = reachablePlacement(m_services.placement.load(), screens);
    // forceWidth resets only the width to kFormWidth and keeps the saved position and height.
    if (forceWidth)
        placement.width = kFormWidth;
    // The placement is fitted to the screen under its top-left corner, and used as it is when no
    // screen is there; frameGeometry().height() - height() is the title bar and frame, so the fit
    // counts them too.
    if (const QScreen* screen = QGuiApplication::screenAt(placementPixels(placement).topLeft()))
        placement =
            fittedToScreen(placement, screen->availableGeometry(), frameGeometry().height() - height());
    const QRect pixels = placementPixels(placement);
    move(pixels.topLeft());
    resize(pixels.size());
}

void frmMain::Form_Load()
{
    // At load the saved width is kept; Form_Activate forces kFormWidth on every activation.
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
        // Without the wide maximum set first, a plan year later than the current range would need
        // a minimum after the old maximum. For example, intYear 2024 ends with the range 1 April
        // 2024 to 31 March 2025.
        MonthView1->setMinDate(DateSerial(plan().intYear, 4, 1));
        MonthView1->setMaxDate(DateSerial(plan().intYear + 1, 3, 31));

        const QDate today = m_services.clock.today();
        MonthView1->setToday(today);
        if (!m_calendarShown) {
            // Today's month and day in the plan's school year; 29 February rolls on to 1 March.
            const int year = plan().intYear + (today.month() <= 3 ? 1 : 0);
            const QDate shown = DateSerial(year, today.month(), today.day());
            MonthView1_DateClick(shown);
            // This overwrites the week range that MonthView1_DateClick just stored with the date
            // alone, which is why cmdRegisterWeek_Click reads the week from the rows.
            m_selection = {shown, shown, shown};
            m_calendarShown = true;
            // A plan shown anew starts at its calendar: the week is picked first, then recorded.
            MonthView1->setFocus(Qt::OtherFocusReason);
        }
        // These run on every activation, not only the first, so the palette, the calendar marks
        // and the menus are redrawn from the plan each time the window becomes active.
        applyPalette();
        subDispHoliday();
        applyMenuRule();
    });
}

void frmMain::applyMenuRule()
{
    // A plan with a file shows 上書き保存 and hides 開く, and a plan without one does the opposite;
    // applyFileKeys then moves the shortcuts to match.
    const bool hasFile = !m_document.fileName().isEmpty();
    mnuFileSave->setVisible(hasFile);
    mnuFileOpen->setVisible(!hasFile);
    applyFileKeys();
}

void frmMain::applyFileKeys()
{
    // Ctrl+S saves the way the menu offers: over the file, or under a name while 上書き保存 is not
    // in the menu. While 開く is not in the menu, Ctrl+O still opens.
    const bool save = mnuFileSave->isVisible();
    mnuFileSave->setShortcut(save ? QKeySequence(Qt::CTRL | Qt::Key_S) : QKeySequence());
    mnuFileSaveAs->setShortcut(save ? QKeySequence() : QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileOpenKey->setEnabled(!mnuFileOpen->isVisible());
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // The close box asks about saving as 終了 does; after 終了 itself there is nothing left to ask.
    bool mayClose = false;
    // mayClose starts false, so the window stays open unless m_session->exit() returns true.
    runUserCommand(m_services.dialogs, this, [this, &mayClose] { mayClose = m_session->exit(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    // Unloading happens before the base class accepts the close, so other windows are hidden and
    // the placement is saved while this window still has its geometry.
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
    // Null window pointers are skipped above, since those windows may never have been made; the
    // wizard's pages come next.
    m_wizard.hideAll();
    // The list of windows is taken once, before any window is hidden.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows)
        if (w != this && w->isVisible() && w->isWindow())
            w->hide();
    // A minimized window's position and size are not saved, so the last normal placement stays
    // stored, in twips.
    if (!isMinimized())
        m_services.placement.save(placementTwips(QRect(pos(), size())));
}

// ---------------------------------------------------------------------------------------------
// The week view

void frmMain::MonthView1_DateClick(const QDate& date)
{
    // Only a view: should anything fail, it stops where it is and says nothing.
    try {
        // Every row is cleared first and filled second, so a week with fewer days keeps nothing
        // from the week shown before.
        applyPalette();
        const ShownWeek week = shownWeek(plan(), date);
        MonthView1->setSelection(week.range.first, week.range.last);
        m_selection.dateSelected = date;
        m_selection.dateWeekFirst = week.range.first;
        m_selection.dateWeekLast = week.range.last;
        for (int r = 0; r < kWeekRows; ++r) {
            Label2[std::size_t(r)]->clear();
            // A zero date marks a row with no day; registerOrCancel, pickPeriod and movePick all
            // skip such rows.
            dateRow[std::size_t(r)] = zeroDate();
            m_rowUnits[std::size_t(r)] = {};
            showRowPlan(r, DayKind::Timetable, {});
            m_rows[std::size_t(r)].kind->clear();
        }
        // Everything is hidden first; fillRow then shows only what its row needs.
        subUnvisibleButton();
        for (int r = 0; r < kWeekRows; ++r) {
            const WeekRow& row = week.rows[std::size_t(r)];
            // A row outside the week keeps its zero date, an empty label and no buttons.
            if (isZeroDate(row.date))
                continue;
            // A hidden row still gets its date and label, but no buttons.
            if (row.state != RowState::Hidden)
                fillRow(r, row);
            dateRow[std::size_t(r)] = row.date;
            Label2[std::size_t(r)]->setText(row.label);
        }
        renumberWeek(); // the lesson numbers need the rows' dates
        for (int r = 0; r < kWeekRows; ++r)
            nameRow(r);
        // The pick and the content box are cleared, so a pick never carries over into another
        // week.
        pickPeriod(-1, -1);
        // Comparing the Monday before and after showWeekNotes tells a change of week apart from a
        // redraw of the same week; only a real change records the week left behind and drops the
        // copy's undo.
        const QDate before = m_notesMonday;
        showWeekNotes();
        if (before != m_notesMonday) {
            // A copy is taken back only while its week is shown.
            m_mondayShownBefore = before;
            m_copyUndo.clear();
        }
        updateCopyMenu();
    } catch (const std::exception&) {
    }
}

void frmMain::fillRow(int r, const WeekRow& row)
{
    const Row& c = m_rows[std::size_t(r)];
    // The day's stored subject string is kept, so registering can merge the stamped captions back
    // into it through subjectStringFromCaptions.
    m_rowSubjects[std::size_t(r)] = row.subjects;
    makeEventBoxEditable(c);
    c.event->setEditText(row.comment);
    c.event->lineEdit()->setCursorPosition(0); // a long event shows its beginning
    const bool registered = row.state == RowState::Registered;
    c.command->setText(registered ? kCancel : kRegister);
    // The row is locked after its event text is set, because setRowLocked copies that text into
    // the tooltip.
    setRowLocked(r, registered);

    for (int j = 0; j < kPeriodCount; ++j) {
        PeriodButton* button = (*c.periods)[std::size_t(j)];
        // periodStamp resolves period j either to a palette index or to a bare caption for a
        // subject that has no palette button.
        const PeriodStamp stamp = periodStamp(plan().catalogue(), row.subjects, j);
        // A hidden period still holds this day's own subject, never one left from another day,
        // because registering reads every period.
        if (stamp.paletteIndex >= 0) {
            // A subject on the palette takes the palette button's caption and picture, so a
            // stamped period looks like its button.
            const QPushButton* palette = cmdSubject[std::size_t(stamp.paletteIndex)];
            showStamp(button, palette->text(), pictureOf(palette));
        } else {
            showStamp(button, stamp.caption, {});
        }
        button->setVisible(row.periodShown[std::size_t(j)]);
    }
    // The units are stored before showRowPlan, because showPeriodContent reads m_rowUnits to find
    // lesson numbers.
    m_rowUnits[std::size_t(r)] = row.units;
    showRowPlan(r, row.kind, row.contents);
    c.event->show();
    c.command->show();
    // The keyboard stays where the teacher picked the week: on the calendar, where Enter picks again
    // rather than registering a day nobody meant to.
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
    // Under the box, right-aligned with it; above it when there is no room below. An event box's line
    // sits inside its combo box; the plan book's boxes stand in the frame themselves.
    const QWidget* event = box->parentWidget() == fraSubject ? box : box->parentWidget();
    const int width = twipsToPixels(2 * kEventWidth);
    lblMainNote->setFixedWidth(width);
    // The height comes from heightForWidth at the fixed width, so wrapped text fits without
    // clipping.
    const int height = lblMainNote->heightForWidth(width);
    lblMainNote->setFixedHeight(height);
    const QRect at = event->geometry();
    int top = at.bottom() + 2;
    // When the note would pass the bottom of the frame, it moves above the box instead.
    if (top + height > fraSubject->height())
        top = at.top() - height - 2;
    // The right edges line up; when the box is narrower than the note, its left edge stops at 0
    // instead of leaving the frame.
    lblMainNote->move(std::max(0, at.right() - width), top);
    // raise keeps the note above the sibling widgets it overlaps.
    lblMainNote->raise();
}

void frmMain::nameRow(int r)
{
    const Row& c = m_rows[std::size_t(r)];
    const QString label = c.label->text();
    // The names are built from the row's label text and index, so they have to be rebuilt whenever
    // the label or the command caption changes.
    c.label->setAccessibleName(rowAccessibleName(label, r));
    for (int j = 0; j < kPeriodCount; ++j)
        (*c.periods)[std::size_t(j)]->setAccessibleName(periodAccessibleName(label, r, j));
    c.eventLabel->setText(eventAccessibleName(label, r));
    // Whatever the event box's line edit holds, the accessible name set here is the same text as
    // eventLabel.
    if (QLineEdit* edit = c.event->lineEdit()) // none before the row first shows a day
        edit->setAccessibleName(c.eventLabel->text());
    // The command button's name includes its caption, so after register or cancel nameRow must run
    // again to follow the 登録/取消 change.
    c.command->setAccessibleName(registerAccessibleName(label, r, c.command->text()));
    // A row without a school day has no kind; its label is still named for what it would say.
    c.kind->setAccessibleName(rowAccessibleName(label, r) + u' ' +
                              (c.kind->text().isEmpty() ? QStringLiteral("日の種類") : c.kind->text()));
}

void frmMain::subUnvisibleButton()
{
    for (const Row& c : m_rows) {
        for (PeriodButton* button : *c.periods)
            button->hide();
        c.event->hide();
        c.command->hide();
        c.kind->clear();
    }
}

void frmMain::MonthView1_Click()
{
    subDispHoliday();
}

void frmMain::markRecordedDays()
{
    // The walk starts at the day after objDayChain's head and marks only work days; QHash::insert
    // replaces, so a later record for the same date wins.
    QHash<QDate, MonthCalendar::DayMark> marks;
    if (plan().objDayChain)
        for (const RivoDayTime* day = plan().objDayChain->objNextDay.get(); day; day = day->objNextDay.get())
            if (day->boolWorkDay)
                marks.insert(day->dateThisDay, day->isRegistered() ? MonthCalendar::DayMark::Registered
                                                                   : MonthCalendar::DayMark::Planned);
    MonthView1->setDayMarks(std::move(marks));
}

void frmMain::subDispHoliday()
{
    markRecordedDays();
    MonthView1->setDayNotes(planRestDayNames(plan()));
    MonthView1->setDayTips(pickedDayOffTips(plan()));
    // SchoolDays is built once from the plan and asked about each visible cell in turn.
    const SchoolDays schoolDays(plan());
    // Asking for a day past the last visible one throws; that is where the marking ends.
    try {
        // Cell numbers start at 1 and run through the visible grid.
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
    // A period is picked for the content box by F2 or the right button (a left click and Enter stamp
    // it), which takes the keyboard to the box; Tab on the picked period goes to the box again, and
    // from the box on to the next period. Tab on any other period walks the week as ever.
    if (event->type() == QEvent::KeyPress &&
        weekGridKey(qobject_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event)))
        return true;
    // This branch runs only after weekGridKey has declined the key, so arrows never reach it.
    if (auto* period = qobject_cast<PeriodButton*>(watched)) {
        const auto pickThis = [&] { pickButton(period); };
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            // Returning true swallows the press, so the button never sees it and no stamp follows.
            pickThis();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_F2 && key->modifiers() == Qt::NoModifier) {
                pickThis();
                return true;
            }
            // The m_pickedRow check comes first so that a missing pick never indexes the rows.
            const bool picked =
                m_pickedRow >= 0 &&
                period == (*m_rows[std::size_t(m_pickedRow)].periods)[std::size_t(m_pickedPeriod)];
            // While the box is disabled, Tab falls through to the normal focus chain.
            if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier && picked &&
                txtContent->isEnabled()) {
                txtContent->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
    }
    // F2 on a day's 登録/取消 button picks the day's first period: a registered day's periods are
    // locked and take no keyboard, and Up and Down in the box go on from there.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2 &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        // Only the row whose command button got F2 is searched, and its hidden periods are
        // skipped.
        for (int r = 0; r < kWeekRows; ++r) {
            if (watched != m_rows[std::size_t(r)].command)
                continue;
            for (int j = 0; j < kPeriodCount; ++j)
                if ((*m_rows[std::size_t(r)].periods)[std::size_t(j)]->isVisibleTo(this)) {
                    pickButton((*m_rows[std::size_t(r)].periods)[std::size_t(j)]);
                    return true;
                }
        }
    }
    // Checking m_pickedRow first keeps the period indexing below valid.
    if (watched == txtContent && event->type() == QEvent::KeyPress && m_pickedRow >= 0) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Up and Down walk the periods of the week, registered days too, whose locked buttons take no
        // keyboard: so a teacher writes down what was done after the day without leaving the box.
        if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && key->modifiers() == Qt::NoModifier) {
            movePick(key->key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
        QWidget* picked = (*m_rows[std::size_t(m_pickedRow)].periods)[std::size_t(m_pickedPeriod)];
        if (key->key() == Qt::Key_Backtab ||
            (key->key() == Qt::Key_Tab && key->modifiers() & Qt::ShiftModifier)) {
            picked->setFocus(Qt::BacktabFocusReason);
            return true;
        }
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier) {
            // The walk skips hidden, disabled and non-Tab widgets; it stops again at the picked
            // period when nothing else qualifies, so it always ends.
            QWidget* next = picked->nextInFocusChain();
            while (next != picked &&
                   !(next->isVisible() && next->isEnabled() && next->focusPolicy() & Qt::TabFocus))
                next = next->nextInFocusChain();
            next->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    // Pressing any mouse button on a palette button picks its subject.
    if (event->type() == QEvent::MouseButtonPress) {
        // Widgets without the property give an invalid QVariant and are skipped; the press is not
        // consumed, so the button still receives it.
        const QVariant index = watched->property(kPaletteIndexProperty);
        if (index.isValid())
            cmdSubject_MouseDown(index.toInt(), static_cast<QMouseEvent*>(event)->button());
    }
    // A period button is a tool button, which takes only Space; Enter presses it too.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Any tool button watched here counts, not only period buttons.
        auto* period = qobject_cast<QToolButton*>(watched);
        if (period && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            period->click();
            return true;
        }
    }
    // Everything not handled above goes on to QMainWindow.
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::cmdSubject_Click(int index)
{
    runUserCommand(m_services.dialogs, this, [this, index] {
        // at checks the index before use.
        const QPushButton* button = cmdSubject.at(std::size_t(index));
        // The frame carries the picked subject, its picture as the cursor and its caption as the
        // tag, and stamp reads both back.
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
    // Clearing both tag and cursor means the next stamp empties a period instead of stamping one.
    fraSubject->setMouseIcon({});
    fraSubject->setTag({});
}

void frmMain::showStamp(PeriodButton* button, const QString& caption, const QPixmap& picture)
{
    button->setText(caption);
    // The short form is kept only when it differs from the caption; an empty short text means the
    // whole caption is shown.
    const QString shortForm = plan().catalogue().shortName(caption);
    button->setShortText(shortForm == caption ? QString() : shortForm);
    button->setIcon(iconOf(picture));
    describePeriod(button);
}

void frmMain::stamp(PeriodButton* button)
{
    // For example, with 国語 picked, a period showing 国語 is emptied and one showing 算数 becomes 国語.
    // With no subject picked, a period that shows a subject is stamped with the empty tag and so
    // emptied.
    runUserCommand(m_services.dialogs, this, [this, button] {
        // The same subject again takes the stamp off; with none picked, a stamped period empties.
        if (button->text() != fraSubject->tag())
            showStamp(button, fraSubject->tag(), fraSubject->mouseIcon());
        else
            showStamp(button, {}, {});
    });
}

// Each day's handler maps a button index in its column to the matching button and stamps it.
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
    // The result covers every period, including hidden ones, so registering reads the whole day.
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
        // The button's caption decides the direction: 登録 registers, and anything else cancels.
        if (c.command->text() == kRegister) {
            // The stamped captions are merged into the day's previous subject string before
            // anything is stored.
            const QString subjects =
                subjectStringFromCaptions(plan().catalogue(), rowCaptions(r), m_rowSubjects[std::size_t(r)]);
            setRowLocked(r, true);
            m_rowSubjects[std::size_t(r)] = subjects;
            pushUndo(m_document.registerDay(date, subjects, oneLineEvent(c.event->currentText())));
            c.command->setText(kCancel);
            // The kind label changes, and the day's contents stay as they were.
            showRowPlan(r, DayKind::Registered, m_rowContents[std::size_t(r)]);
        } else {
            setRowLocked(r, false);
            pushUndo(m_document.cancelDay(date));
            c.command->setText(kRegister);
            // Withdrawn, the day keeps its subjects and contents as a planned one.
            showRowPlan(r, DayKind::Planned, m_rowContents[std::size_t(r)]);
        }
        // The whole week is renumbered before nameRow runs, so the names follow the new command
        // caption.
        renumberWeek();
        nameRow(r);
        // The pick is refreshed, so the content box reads the changed row again.
        if (r == m_pickedRow)
            pickPeriod(r, m_pickedPeriod);
    });
}

// Command1 to Command6 stand for rows 0 to 5 in order.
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

// ---------------------------------------------------------------------------------------------
// The plan book: what each period is about, the week's aim and reflection

void frmMain::showRowPlan(int r, DayKind kind, const std::array<QString, kPeriodCount>& contents)
{
    // The row's kind and contents are stored first, because showPeriodContent reads m_rowContents.
    m_rowKinds[std::size_t(r)] = kind;
    m_rowContents[std::size_t(r)] = contents;
    const Row& c = m_rows[std::size_t(r)];
    c.kind->setText(dayKindName(kind));
    // A planned day stands out from the timetable; a registered one is marked by its locked row too.
    QPalette palette = c.kind->palette();
    // A planned day gets a light blue background with dark blue text, a registered day grey, and a
    // timetable day the row label's own colours.
    palette.setColor(QPalette::Window, kind == DayKind::Planned ? QColor(0xDD, 0xEE, 0xFF)
                                       : kind == DayKind::Registered
                                           ? QColor(0xE4, 0xE4, 0xE4)
                                           : c.label->palette().color(QPalette::Window));
    palette.setColor(QPalette::WindowText, kind == DayKind::Planned
                                               ? QColor(0x00, 0x3C, 0x8C)
                                               : c.label->palette().color(QPalette::WindowText));
    c.kind->setPalette(palette);
    for (int j = 0; j < kPeriodCount; ++j)
        showPeriodContent(r, j);
}

void frmMain::showPeriodContent(int r, int period)
{
    PeriodButton* button = (*m_rows[std::size_t(r)].periods)[std::size_t(period)];
    QString content = m_rowContents[std::size_t(r)][std::size_t(period)];
    QString number;
    bool over = false;
    // A period of a unit shows its lesson number first: "白いぼうし 3/8", marked when over its hours.
    if (!m_rowUnits[std::size_t(r)][std::size_t(period)].isEmpty() && !isZeroDate(dateRow[std::size_t(r)]))
        if (const std::optional<UnitLessonMark> mark = unitNumbering().at(dateRow[std::size_t(r)], period)) {
            // A mark exists only for a period with a unit on a real date; when the lesson goes
            // past the planned hours, （超過） is added and the number is flagged.
            const QString unit = mark->text() + (mark->isOver() ? QStringLiteral("（超過）") : QString());
            number = lessonHoursText(mark->done) + u'/' + lessonHoursText(mark->planned);
            over = mark->isOver();
            content = content.isEmpty() ? unit : unit + u' ' + content;
        }
    button->setContent(content);
    // A period without a unit gets an empty lesson number.
    button->setLessonNumber(number, over);
    describePeriod(button);
}

void frmMain::pickButton(const QWidget* button)
{
    // A widget that is not a period leaves the pick as it was, but the focus still moves to the
    // box while it is enabled.
    for (int r = 0; r < kWeekRows; ++r)
        for (int j = 0; j < kPeriodCount; ++j)
            if ((*m_rows[std::size_t(r)].periods)[std::size_t(j)] == button)
                pickPeriod(r, j);
    if (txtContent->isEnabled())
        txtContent->setFocus(Qt::OtherFocusReason);
}

void frmMain::movePick(int step)
{
    // The shown periods of the shown days, in reading order.
    std::vector<std::pair<int, int>> periods;
    // Rows without a day, or whose command button is hidden, are left out; isVisibleTo(this)
    // judges visibility within the window itself.
    for (int r = 0; r < kWeekRows; ++r) {
        if (isZeroDate(dateRow[std::size_t(r)]) || !m_rows[std::size_t(r)].command->isVisibleTo(this))
            continue;
        for (int j = 0; j < kPeriodCount; ++j)
            if ((*m_rows[std::size_t(r)].periods)[std::size_t(j)]->isVisibleTo(this))
                periods.emplace_back(r, j);
    }
    const auto at = std::find(periods.begin(), periods.end(), std::pair{m_pickedRow, m_pickedPeriod});
    // When the current pick is not among the shown periods, nothing moves.
    if (at == periods.end())
        return;
    const auto index = std::size_t(at - periods.begin());
    // The walk does not wrap around: Up at the first period and Down at the last do nothing.
    if ((step < 0 && index == 0) || (step > 0 && index + 1 == periods.size()))
        return; // the week ends here
    // Typed text is stored before moving, but only when it differs from what the row already
    // holds.
    if (txtContent->text() != m_rowContents[std::size_t(m_pickedRow)][std::size_t(m_pickedPeriod)])
        runUserCommand(m_services.dialogs, this, [this] { storePickedContent(); });
    const auto& [row, period] = periods[step < 0 ? index - 1 : index + 1];
    pickPeriod(row, period);
}

void frmMain::pickPeriod(int r, int period)
{
    m_pickedRow = r;
    m_pickedPeriod = period;
    // With r at -1 the check stops before dateRow is indexed.
    const bool picked = r >= 0 && !isZeroDate(dateRow[std::size_t(r)]);
    txtContent->setEnabled(picked);
    fillContentUnits(picked ? r : -1, period);
    if (!picked) {
        // Both are reset, so later m_pickedRow >= 0 checks see no pick even when a row without a
        // day was asked for.
        m_pickedRow = m_pickedPeriod = -1;
        txtContent->clear();
        lblContent->setText(QStringLiteral("授業の内容"));
        txtContent->setAccessibleName(QStringLiteral("授業の内容"));
        return;
    }
    const QString label = m_rows[std::size_t(r)].label->text();
    const QString subject = (*m_rows[std::size_t(r)].periods)[std::size_t(period)]->text();
    lblContent->setText(QStringLiteral("%1 %2時限の内容").arg(label).arg(period));
    txtContent->setAccessibleName(contentAccessibleName(label, r, period, subject));
    // The cursor goes back to the start, so a long content shows its beginning.
    txtContent->setText(m_rowContents[std::size_t(r)][std::size_t(period)]);
    txtContent->setCursorPosition(0);
}

void frmMain::txtContent_Return()
{
    runUserCommand(m_services.dialogs, this, [this] { storePickedContent(); });
}

void frmMain::storePickedContent()
{
    const int r = m_pickedRow;
    // With no pick there is nothing to store.
    if (r < 0)
        return;
    const QDate date = dateRow[std::size_t(r)];
    std::array<QString, kPeriodCount> contents = m_rowContents[std::size_t(r)];
    // Only the picked period changes; the others keep the row's stored contents.
    contents[std::size_t(m_pickedPeriod)] = oneLineEvent(txtContent->text()).trimmed();
    std::array<QString, kPeriodCount> units = m_rowUnits[std::size_t(r)];
    // Index 0 is （単元なし）, and a disabled box means the subject has no units, so both store an empty
    // unit.
    const QString unit = cboContentUnit->isEnabled() && cboContentUnit->currentIndex() > 0
                             ? cboContentUnit->currentData().toString()
                             : QString();
    units[std::size_t(m_pickedPeriod)] = unit;
    const QString whole = periodContentText(unit, contents[std::size_t(m_pickedPeriod)]);
    // The length check comes before anything is written, so throwing here leaves m_rowUnits and
    // the document unchanged. This function runs only inside runUserCommand in this file.
    if (whole.size() > kMaxContentLength)
        throw MirteError(QStringLiteral("単元名と授業の内容は合わせて%1文字までです（いま%2文字）。")
                             .arg(kMaxContentLength)
                             .arg(whole.size()));
    m_rowUnits[std::size_t(r)] = units;
    // A registered day keeps its subjects and stores only contents and units; any other day is
    // stored as planned, together with what the row shows now.
    if (m_rowKinds[std::size_t(r)] == DayKind::Registered) {
        pushUndo(m_document.storeDayContents(date, contents, units));
    } else {
        // The day as the row shows it now becomes a planned one: its subjects, contents and event.
        const QString subjects =
            subjectStringFromCaptions(plan().catalogue(), rowCaptions(r), m_rowSubjects[std::size_t(r)]);
        m_rowSubjects[std::size_t(r)] = subjects;
        pushUndo(m_document.planDay(date, subjects, contents,
                                    oneLineEvent(m_rows[std::size_t(r)].event->currentText()), units));
    }
    // A registered row stays registered, and any other row becomes planned.
    showRowPlan(r, m_rowKinds[std::size_t(r)] == DayKind::Registered ? DayKind::Registered : DayKind::Planned,
                contents);
    renumberWeek();
    nameRow(r);
    // The box shows the text as stored: one line, trimmed.
    txtContent->setText(contents[std::size_t(m_pickedPeriod)]);
}

const UnitNumbering& frmMain::unitNumbering()
{
    // The numbering is built once and reused until the document's revision moves on.
    if (!m_numbering || m_numberingRevision != m_document.revision()) {
        m_numbering = std::make_unique<UnitNumbering>(plan());
        m_numberingRevision = m_document.revision();
    }
    return *m_numbering;
}

void frmMain::fillContentUnits(int r, int period)
{
    // The box is cleared first, so a subject without units leaves it empty.
    cboContentUnit->clear();
    const QString caption =
        r >= 0 ? (*m_rows[std::size_t(r)].periods)[std::size_t(period)]->text() : QString();
    const QString initial = plan().catalogue().SubjectInitial(caption);
    const std::optional<Field> field =
        initial.size() == 1 ? plan().catalogue().fieldOfInitial(initial[0]) : std::nullopt;
    const auto units = field ? plan().objUnitPlan.find(*field) : plan().objUnitPlan.end();
    // A period whose subject has no field, or whose field has no unit plan, leaves the box
    // disabled, and storePickedContent then stores no unit.
    if (units == plan().objUnitPlan.end()) {
        cboContentUnit->setEnabled(false);
        return;
    }
    // Entry 0 means no unit, so unit i sits at entry i + 1.
    cboContentUnit->addItem(QStringLiteral("（単元なし）"));
    for (const TeachingUnit& u : units->second)
        cboContentUnit->addItem(u.strName, u.strName);
    // The period's own unit, else the next one not finished before it.
    const QDate date = dateRow[std::size_t(r)];
    int index = unitIndex(plan().objUnitPlan, *field, m_rowUnits[std::size_t(r)][std::size_t(period)]);
    // A unit is suggested only for a period with neither a unit nor content, so a written period
    // without a unit keeps （単元なし）.
    if (index < 0 && m_rowUnits[std::size_t(r)][std::size_t(period)].isEmpty() &&
        m_rowContents[std::size_t(r)][std::size_t(period)].isEmpty())
        index = unitNumbering().nextUnfinished(plan(), *field, date, period);
    // The +1 skips （単元なし）. An index of -1, meaning no unit found, selects entry 0.
    cboContentUnit->setCurrentIndex(index + 1);
    cboContentUnit->setEnabled(true);
}

void frmMain::renumberWeek()
{
    // A lesson stored or registered moves the numbers of its unit's later lessons in the week too.
    for (int r = 0; r < kWeekRows; ++r)
        for (int j = 0; j < kPeriodCount; ++j)
            showPeriodContent(r, j);
}

void frmMain::reloadRowContents()
{
    // Only rows with a day are reloaded, and a row with no record in the chain keeps the values it
    // had.
    for (int r = 0; r < kWeekRows; ++r) {
        if (isZeroDate(dateRow[std::size_t(r)]))
            continue;
        if (const std::optional<DayRecord> record = recordOn(*plan().objDayChain, dateRow[std::size_t(r)])) {
            m_rowContents[std::size_t(r)] = record->strContent;
            m_rowUnits[std::size_t(r)] = record->strUnit;
        }
    }
    renumberWeek();
    // Picking again puts the reloaded text into the content box.
    if (m_pickedRow >= 0)
        pickPeriod(m_pickedRow, m_pickedPeriod);
}

void frmMain::cboContentUnit_Click()
{
    runUserCommand(m_services.dialogs, this, [this] { storePickedContent(); });
}

void frmMain::showWeekNotes()
{
    // The notes are keyed by the Monday of the shown week.
    m_notesMonday = weekMonday(m_selection.dateWeekFirst);
    const auto at = plan().objWeekNotes.find(m_notesMonday);
    const WeekNotes notes = at == plan().objWeekNotes.end() ? WeekNotes{} : at->second;
    // Without a plan year or a shown week, the boxes are disabled.
    const bool hasWeek = plan().intYear != 0 && !isZeroDate(m_selection.dateWeekFirst);
    // M/d prints the month and day without leading zeros, in front of each box's caption.
    const QString week = m_notesMonday.toString(QStringLiteral("M/d")) + QStringLiteral("の週 ");
    for (auto [box, text, caption] :
         {std::tuple{txtWeekAim, notes.strAim, QStringLiteral("今週のねらい")},
          std::tuple{txtWeekReflection, notes.strReflection, QStringLiteral("反省")}}) {
        box->setText(text);
        box->setCursorPosition(0);
        box->setEnabled(hasWeek);
        box->setAccessibleName(week + caption);
    }
}

void frmMain::txtWeekNotes_Finished()
{
    runUserCommand(m_services.dialogs, this, [this] {
        // Without a plan year or a valid Monday, nothing is stored.
        if (plan().intYear == 0 || !m_notesMonday.isValid())
            return;
        // Week notes go straight to the document, and no undo step is pushed for them.
        m_document.storeWeekNotes(m_notesMonday, {oneLineEvent(txtWeekAim->text()).trimmed(),
                                                  oneLineEvent(txtWeekReflection->text()).trimmed()});
    });
}

void frmMain::updateCopyMenu()
{
    const bool hasWeek = plan().intYear != 0 && !isZeroDate(m_selection.dateWeekFirst);
    cmdCopyWeek->setEnabled(hasWeek);
    const QDate thisMonday = weekMonday(m_selection.dateWeekFirst);
    // The entry appears only for a week shown earlier that is neither this week nor the week just
    // before it.
    const bool other = m_mondayShownBefore.isValid() && m_mondayShownBefore != thisMonday &&
                       m_mondayShownBefore != thisMonday.addDays(-7);
    mnuCopyFromShownBefore->setVisible(other);
    if (other)
        mnuCopyFromShownBefore->setText(
            QStringLiteral("%1の週から写す").arg(m_mondayShownBefore.toString(QStringLiteral("M/d"))));
    mnuCopyUndo->setEnabled(!m_copyUndo.empty());
}

void frmMain::cmdCopyWeek_Click(const QDate& fromMonday)
{
    runUserCommand(m_services.dialogs, this, [this, fromMonday] {
        // The edits copy the week starting at fromMonday onto the shown week.
        const DayEdits edits = weekCopyEdits(plan(), weekMonday(m_selection.dateWeekFirst), fromMonday);
        DayEdits undo = m_document.editDays(edits);
        // Empty undo means nothing changed, so the earlier copy's undo is kept.
        if (undo.empty())
            return;
        const QDate shown = m_selection.dateSelected;
        // The same week is shown again, so MonthView1_DateClick keeps m_copyUndo; the new undo is
        // stored after the redraw.
        MonthView1_DateClick(shown);
        m_copyUndo = std::move(undo);
        updateCopyMenu();
    });
}

void frmMain::cmdCopyWeekUndo_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        if (m_copyUndo.empty())
            return;
        // The reverse that this call returns is dropped, so a copy can be taken back only once,
        // and never through m_undoSteps.
        m_document.editDays(m_copyUndo);
        m_copyUndo.clear();
        MonthView1_DateClick(m_selection.dateSelected);
    });
}

// ---------------------------------------------------------------------------------------------
// Many days at once, and taking a step back

void frmMain::pushUndo(DayEdits undo)
{
    // Edits that changed nothing leave both the stack and the menu untouched.
    if (undo.empty())
        return;
    m_undoSteps.push_back(std::move(undo));
    mnuEditUndo->setEnabled(true);
}

void frmMain::forgetUndo()
{
    m_undoSteps.clear();
    mnuEditUndo->setEnabled(false);
}

void frmMain::mnuEditUndo_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        if (m_undoSteps.empty())
            return;
        // The newest step is taken first, and the menu is disabled once the last one is gone.
        const DayEdits step = std::move(m_undoSteps.back());
        m_undoSteps.pop_back();
        mnuEditUndo->setEnabled(!m_undoSteps.empty());
        // The reverse of the step is not kept, so an undone step cannot be redone.
        m_document.editDays(step);
        MonthView1_DateClick(m_selection.dateSelected);
        subDispHoliday();
    });
}

DayRecord frmMain::shownRecord(int r) const
{
    // The record is built from what the row shows now, stamps and event included, and not from the
    // stored plan.
    const QDate date = dateRow[std::size_t(r)];
    const QString subjects =
        subjectStringFromCaptions(plan().catalogue(), rowCaptions(r), m_rowSubjects[std::size_t(r)]);
    return DayRecord{date, subjects, oneLineEvent(m_rows[std::size_t(r)].event->currentText()), false,
                     m_rowContents[std::size_t(r)]};
}

bool frmMain::registerMany(DayEdits edits)
{
    // Returns false only for an empty list, which callers treat as having nothing to register.
    if (edits.empty())
        return false;
    // The shown week's open rows register as they show, periods stamped since included.
    for (DayEdit& edit : edits)
        for (int r = 0; r < kWeekRows; ++r)
            if (dateRow[std::size_t(r)] == edit.date && m_rows[std::size_t(r)].command->isVisibleTo(this) &&
                m_rows[std::size_t(r)].command->text() == kRegister)
                edit.record = shownRecord(r);
    // All the edits go in as one undo step, whatever their number.
    pushUndo(m_document.editDays(edits));
    MonthView1_DateClick(m_selection.dateSelected);
    subDispHoliday();
    return true;
}

void frmMain::cmdRegisterWeek_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        // The week as its rows show it: before the first pick the selection holds only today's date.
        QDate first, last;
        // Rows come in order and zero dates are skipped, so first is the first shown day and last
        // the last.
        for (const QDate& date : dateRow)
            if (date.isValid() && !isZeroDate(date)) {
                first = first.isValid() ? first : date;
                last = date;
            }
        // Without a plan year or any shown day, there is nothing to register.
        if (plan().intYear == 0 || !first.isValid())
            return;
        const BulkRegistration days = registrationOf(plan(), first, last, m_services.clock.today());
        // The message appears only when registrationOf found no day to register.
        if (!registerMany(days.edits))
            m_services.dialogs.message(
                this, QStringLiteral("この週には、今日までに登録していない授業日はありません。"),
                Dialogs::Buttons::Ok, Dialogs::Icon::Information);
    });
}

void frmMain::cmdRegisterToday_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        if (plan().intYear == 0)
            return;
        // The days run up to the clock's today, and the question comes only when at least one is
        // found.
        const BulkRegistration days = registrationThroughToday(plan(), m_services.clock.today());
        if (days.edits.empty()) {
            m_services.dialogs.message(this, QStringLiteral("今日までに登録していない授業日はありません。"),
                                       Dialogs::Buttons::Ok, Dialogs::Icon::Information);
            return;
        }
        const auto shown = [](const QDate& d) {
            return QStringLiteral("%1月%2日（%3）")
                .arg(d.month())
                .arg(d.day())
                .arg(QStringLiteral("日月火水木金土").at(Weekday(d) - 1));
        };
        const QString question =
            days.dayCount() == 1
                ? QStringLiteral("%1を、時間割（計画した日は計画）どおり登録します。よろしいですか？")
                      .arg(shown(days.first))
                : QStringLiteral("%1から%2までの登録していない授業日 %3日を、時間割（計画した日は計画）"
                                 "どおり登録します。よろしいですか？")
                      .arg(shown(days.first), shown(days.last))
                      .arg(days.dayCount());
        // Any answer other than Yes registers nothing.
        if (m_services.dialogs.message(this, question, Dialogs::Buttons::YesNo, Dialogs::Icon::Question) !=
            Dialogs::Answer::Yes)
            return;
        registerMany(days.edits);
    });
}

// ---------------------------------------------------------------------------------------------
// The week grid by keyboard

std::vector<QPushButton*> frmMain::shownPalette() const
{
    std::vector<QPushButton*> shown;
    // Only palette buttons shown within fraPalette count, so digits count only visible buttons.
    for (QPushButton* button : cmdSubject)
        if (button->isVisibleTo(fraPalette))
            shown.push_back(button);
    // Laid out row by row, left and right in turn.
    std::stable_sort(shown.begin(), shown.end(), [](const QPushButton* a, const QPushButton* b) {
        // stable_sort keeps cmdSubject order for buttons at the same position.
        return std::pair{a->y(), a->x()} < std::pair{b->y(), b->x()};
    });
    return shown;
}

bool frmMain::weekGridKey(QWidget* watched, const QKeyEvent* key)
{
    GridOpen open{};
    GridCell at;
    for (int r = 0; r < kWeekRows; ++r) {
        const Row& c = m_rows[std::size_t(r)];
        for (int j = 0; j < kGridColumns; ++j) {
            QWidget* cell =
                j < kPeriodCount ? static_cast<QWidget*>((*c.periods)[std::size_t(j)]) : c.command;
            // A cell is open when it is visible in the window and enabled; columns from
            // kPeriodCount on are the row's 登録/取消 button.
            open[std::size_t(r)][std::size_t(j)] = cell->isVisibleTo(this) && cell->isEnabled();
            if (cell == watched)
                at = {r, j};
        }
    }
    // A widget outside the grid leaves at unset, and the key goes on to normal handling.
    if (at.row < 0)
        return false;
    // The keypad modifier is dropped, so the keypad's arrows act like the others.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier) {
        int rowStep = 0, columnStep = 0;
        switch (key->key()) {
        case Qt::Key_Left: columnStep = -1; break;
        case Qt::Key_Right: columnStep = 1; break;
        case Qt::Key_Up: rowStep = -1; break;
        case Qt::Key_Down: rowStep = 1; break;
        default: break;
        }
        if (rowStep != 0 || columnStep != 0) {
            const GridCell to = arrowTarget(open, at, rowStep, columnStep);
            // arrowTarget returns the same cell when it cannot move.
            if (to == at && rowStep < 0) {
                // Above the week stands registering it: after changing a period, Up leads there.
                cmdRegisterWeek->setFocus(Qt::OtherFocusReason);
                return true;
            }
            const Row& c = m_rows[std::size_t(to.row)];
            QWidget* cell = to.column < kPeriodCount
                                ? static_cast<QWidget*>((*c.periods)[std::size_t(to.column)])
                                : c.command;
            // Even when the target is the same cell, the key is consumed, so an arrow never leaves
            // the grid by the normal chain.
            cell->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    auto* period = qobject_cast<PeriodButton*>(watched);
    // Only period buttons take typed subjects, with no modifier other than Shift.
    if (!period || (modifiers & ~Qt::ShiftModifier) != Qt::NoModifier)
        return false;
    if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) {
        // Delete and Backspace empty the period without changing the subject picked on the
        // palette.
        runUserCommand(m_services.dialogs, this, [&] { showStamp(period, {}, {}); });
        return true;
    }
    // A subject's initial, or a digit for its place in the palette (1 the first, 0 the tenth).
    const QString text = key->text();
    if (text.size() != 1)
        return false;
    const QChar typed = text.at(0);
    const std::vector<QPushButton*> palette = shownPalette();
    const QPushButton* subject = nullptr;
    if (typed >= u'0' && typed <= u'9') {
        // For example, '1' gives place 0, '9' place 8 and '0' place 9; a place beyond the shown
        // palette picks nothing.
        const std::size_t place = typed == u'0' ? 9 : std::size_t(typed.unicode() - u'1');
        if (place < palette.size())
            subject = palette[place];
    } else {
        // A letter is looked up as a subject's initial, and its button counts only while it is
        // shown on the palette.
        const int index = plan().catalogue().paletteIndex(typed);
        if (index >= 0 && index < int(cmdSubject.size()) &&
            std::find(palette.begin(), palette.end(), cmdSubject[std::size_t(index)]) != palette.end())
            subject = cmdSubject[std::size_t(index)];
    }
    // A key that names no subject goes on to normal handling.
    if (!subject)
        return false;
    // Unlike stamp, typing the subject a period already shows leaves it in place rather than
    // emptying it.
    runUserCommand(m_services.dialogs, this, [&] { showStamp(period, subject->text(), pictureOf(subject)); });
    return true;
}
