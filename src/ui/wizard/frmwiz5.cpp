/*
 * Runs the wizard's weekly timetable page. It shows a palette of the subjects offered to the
 * plan's grade, a grid of period buttons for six weekdays by seven periods, the week's hours per
 * subject, and a list of timetables that each start on a date. Picking a palette button sets
 * m_current. Clicking a period then writes that subject's initial into m_initials, shows it on the
 * button, stores the whole day with storeTimetableDay for timetable m_timetable and redraws the
 * hour labels. Form_Activate refreshes the palette, then the date range, then the chosen
 * timetable; adding or removing a timetable changes the document and then rebuilds the list.
 */
#include "ui/wizard/frmwiz5.h"

#include "core/gradepalette.h"
#include "core/standardhours.h"
#include "core/subjects.h"
#include "document/plandocument.h"
#include "platform/subjectpictures.h"
#include "totals/weektotals.h"
#include "ui/common/services.h"
#include "ui/common/usercommand.h"
#include "ui/common/windowactivation.h"
#include "ui/wizard/timetablerules.h"
#include "ui/wizard/wizard.h"
#include "ui/wizard/wizardpage.h"
#include "ui/wizard/wizardtexts.h"

#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Carries a palette button's index to the event filter.
const char* const kPaletteIndexProperty = "paletteIndex";
// Side of the subject pictures on the palette and period buttons, in pixels.
constexpr int kPictureSize = 24;
// Object-name stems of the period buttons, one for each weekday column from 0 to 5.
const std::array<QString, 6> kPlanArrays = {
    QStringLiteral("cmdWiz5MonPlan"), QStringLiteral("cmdWiz5TuePlan"), QStringLiteral("cmdWiz5WedPlan"),
    QStringLiteral("cmdWiz5ThuPlan"), QStringLiteral("cmdWiz5FriPlan"), QStringLiteral("cmdWiz5SatPlan"),
};
} // namespace

frmWiz5::frmWiz5(PlanDocument& document, Services& services, Wizard& wizard, QWidget* parent)
    : WizardPage(document, services, wizard, Wizard::Step::Timetable, QStringLiteral("frmWiz5"), parent)
{
    lblWiz5Note =
        makeLabel(this, QStringLiteral("lblWiz5Note"),
                  QStringLiteral(
                      "週の時間割を作成します。左の教科パレットから選んで下の計画表をクリックしてください。"),
                  true);

    fraWiz5Palette = new QGroupBox(QStringLiteral("教科パレット"), this);
    fraWiz5Palette->setObjectName(QStringLiteral("fraWiz5Palette"));
    fraWiz5Palette->setAccessibleName(fraWiz5Palette->title());
    m_paletteGrid = new QGridLayout(fraWiz5Palette);
    m_paletteGrid->setSpacing(4);
    // autoExclusive makes the palette's checkable buttons act as radio buttons, so only the picked
    // subject stays checked.
    for (int i = 0; i < kMaxPaletteSize; ++i) {
        QPushButton* button =
            makeButton(fraWiz5Palette, QStringLiteral("cmdWiz5Subject_%1").arg(i), QString());
        button->setIconSize(QSize(kPictureSize, kPictureSize));
        button->setCheckable(true);
        button->setAutoExclusive(true);
        button->setMinimumWidth(92);
        cmdWiz5Subject[static_cast<std::size_t>(i)] = button;
        // Pressing any mouse button already picks the subject (see eventFilter); a click by
        // keyboard picks it too.
        button->setProperty(kPaletteIndexProperty, i);
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, i] { cmdWiz5Subject_Click(i); });
    }
    // Shows the picked subject's picture; its accessible name says which subject is picked, or
    // none.
    imgWiz5Subject = new QLabel(fraWiz5Palette);
    imgWiz5Subject->setObjectName(QStringLiteral("imgWiz5Subject"));
    imgWiz5Subject->setAccessibleName(QStringLiteral("選択中の教科 なし"));
    imgWiz5Subject->setFixedSize(40, 40);
    imgWiz5Subject->setAlignment(Qt::AlignCenter);
    imgWiz5Subject->setFrameShape(QFrame::StyledPanel);
    imgWiz5Subject->setToolTip(QStringLiteral("選択中の教科"));
    // The label and the picture move as one layout, which applyCatalogue places after the last
    // shown button.
    m_currentBox = new QHBoxLayout;
    m_currentBox->setSpacing(4);
    m_currentBox->addWidget(
        makeLabel(fraWiz5Palette, QStringLiteral("lblWiz5Current"), QStringLiteral("選択中")));
    m_currentBox->addWidget(imgWiz5Subject);
    m_currentBox->addStretch(1);

    fraWiz5WeekPlan = new QGroupBox(QStringLiteral("週間授業時数計画"), this);
    fraWiz5WeekPlan->setObjectName(QStringLiteral("fraWiz5WeekPlan"));
    fraWiz5WeekPlan->setAccessibleName(fraWiz5WeekPlan->title());
    auto* plan = new QGridLayout(fraWiz5WeekPlan);
    plan->setHorizontalSpacing(4);
    plan->setVerticalSpacing(4);
    // Columns 1 to 6 hold the weekday headings and column 8 the hours list; column 7 is left as a
    // 16-pixel gap.
    for (int d = 0; d < 7; ++d) {
        const QString text = d < 6 ? weekdayHeading(d) : QStringLiteral("週間時数");
        QLabel* heading = makeLabel(fraWiz5WeekPlan, QStringLiteral("lblWiz5Week_%1").arg(d), text);
        heading->setAlignment(d < 6 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        lblWiz5Week[static_cast<std::size_t>(d)] = heading;
        plan->addWidget(heading, 0, d < 6 ? d + 1 : 8);
    }
    for (int k = 0; k < 7; ++k) {
        QLabel* heading =
            makeLabel(fraWiz5WeekPlan, QStringLiteral("lblWiz5Time_%1").arg(k), periodHeading(k));
        heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblWiz5Time[static_cast<std::size_t>(k)] = heading;
        plan->addWidget(heading, k + 1, 0);
    }
    for (int d = 0; d < 6; ++d) {
        for (int k = 0; k < 7; ++k) {
            // Each period button is named from its day's stem and period, so column 1, period 3 is
            // cmdWiz5TuePlan_3.
            QPushButton* button = makeButton(
                fraWiz5WeekPlan, QStringLiteral("%1_%2").arg(kPlanArrays[static_cast<std::size_t>(d)]).arg(k),
                QString());
            button->setAccessibleName(periodName(d, k));
            button->setIconSize(QSize(kPictureSize, kPictureSize));
            button->setFixedSize(88, 34);
            // Tab focus only, so a mouse click on a period does not take the focus.
            button->setFocusPolicy(Qt::TabFocus);
            cmdWiz5Plan[static_cast<std::size_t>(d)][static_cast<std::size_t>(k)] = button;
            // Every period starts empty until a timetable is shown.
            m_initials[static_cast<std::size_t>(d)][static_cast<std::size_t>(k)] = QChar(kEmptyPeriod);
            plan->addWidget(button, k + 1, d + 1);
            // weekday is passed 1-based, as showTimetable numbers the plan's days; period stays
            // 0-based.
            connect(button, &QPushButton::clicked, this, [this, d, k] { cmdWiz5Plan_Click(d + 1, k); });
        }
    }
    plan->setColumnMinimumWidth(7, 16);
    auto* hours = new QVBoxLayout;
    hours->setSpacing(2);
    // One label for each possible palette entry; showWeekTimes shows as many of them as it has
    // subjects to list.
    for (int i = 0; i < kMaxPaletteSize; ++i) {
        QLabel* label = makeLabel(fraWiz5WeekPlan, QStringLiteral("lblWiz5WeekTime_%1").arg(i), QString());
        lblWiz5WeekTime[static_cast<std::size_t>(i)] = label;
        hours->addWidget(label);
    }
    // The week's periods together, beside the subjects' hours: a timetable short of or over its
    // usual count shows at a glance.
    lblWiz5WeekTotal = makeLabel(fraWiz5WeekPlan, QStringLiteral("lblWiz5WeekTotal"), QString());
    hours->addWidget(lblWiz5WeekTotal);
    hours->addStretch(1);
    // Hidden until showWeekTimes finds that the ministry's lines apply to the plan's year; its
    // tooltip carries their source.
    lblWiz5Periods = makeLabel(fraWiz5WeekPlan, QStringLiteral("lblWiz5Periods"), QString(), true);
    lblWiz5Periods->setToolTip(QStringLiteral("出典：") + QString::fromUtf16(ministryLines().source));
    lblWiz5Periods->hide();
    hours->addWidget(lblWiz5Periods);
    // The hours column spans the seven period rows at column 8.
    plan->addLayout(hours, 1, 8, 7, 1);

    fraWiz5Timetables = new QGroupBox(QStringLiteral("時間割の切り替え"), this);
    fraWiz5Timetables->setObjectName(QStringLiteral("fraWiz5Timetables"));
    fraWiz5Timetables->setAccessibleName(fraWiz5Timetables->title());
    lstWiz5Timetables = new QListWidget(fraWiz5Timetables);
    lstWiz5Timetables->setObjectName(QStringLiteral("lstWiz5Timetables"));
    lstWiz5Timetables->setAccessibleName(QStringLiteral("時間割の開始日"));
    lstWiz5Timetables->setToolTip(QStringLiteral(
        "選んだ日からの時間割を下の計画表で編集します。次の時間割が始まる前の日まで使われます。"));
    lstWiz5Timetables->setMaximumHeight(72);
    QLabel* fromLabel =
        makeLabel(fraWiz5Timetables, QStringLiteral("lblWiz5From"), QStringLiteral("開始日(&D):"));
    dtpWiz5From = new QDateEdit(fraWiz5Timetables);
    dtpWiz5From->setObjectName(QStringLiteral("dtpWiz5From"));
    dtpWiz5From->setAccessibleName(QStringLiteral("新しい時間割の開始日"));
    dtpWiz5From->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    dtpWiz5From->setCalendarPopup(true);
    fromLabel->setBuddy(dtpWiz5From);
    cmdWiz5AddTimetable = makeButton(fraWiz5Timetables, QStringLiteral("cmdWiz5AddTimetable"),
                                     QStringLiteral("この日から新しい時間割(&N)"));
    cmdWiz5AddTimetable->setToolTip(
        QStringLiteral("その日に使われている時間割を写して、その日からの時間割を作ります。"));
    cmdWiz5RemoveTimetable =
        makeButton(fraWiz5Timetables, QStringLiteral("cmdWiz5RemoveTimetable"), QStringLiteral("削除(&R)"));
    auto* timetables = new QGridLayout(fraWiz5Timetables);
    timetables->setSpacing(4);
    timetables->addWidget(lstWiz5Timetables, 0, 0, 1, 3);
    timetables->addWidget(fromLabel, 1, 0);
    timetables->addWidget(dtpWiz5From, 1, 1);
    timetables->addWidget(cmdWiz5RemoveTimetable, 1, 2);
    timetables->addWidget(cmdWiz5AddTimetable, 2, 0, 1, 3);
    connect(lstWiz5Timetables, &QListWidget::currentRowChanged, this, &frmWiz5::lstWiz5Timetables_Change);
    connect(cmdWiz5AddTimetable, &QPushButton::clicked, this, &frmWiz5::cmdWiz5AddTimetable_Click);
    connect(cmdWiz5RemoveTimetable, &QPushButton::clicked, this, &frmWiz5::cmdWiz5RemoveTimetable_Click);

    cmdWiz5Next = makeNextButton(this, QStringLiteral("cmdWiz5Next"));
    cmdWiz5Before = makeBeforeButton(this, QStringLiteral("cmdWiz5Before"));
    cmdWiz5Cancel = makeButton(this, QStringLiteral("cmdWiz5Cancel"), QStringLiteral("戻る"));

    auto* body = new QHBoxLayout;
    body->setSpacing(12);
    auto* left = new QVBoxLayout;
    left->setSpacing(8);
    left->addWidget(fraWiz5Palette);
    left->addWidget(fraWiz5Timetables);
    left->addStretch(1);
    body->addLayout(left);
    body->addWidget(fraWiz5WeekPlan, 1, Qt::AlignTop); // as high as its grid, however tall the left column
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->setSpacing(10);
    layout->addWidget(lblWiz5Note);
    layout->addLayout(body);
    addButtonRow(layout, {cmdWiz5Before, cmdWiz5Next, cmdWiz5Cancel});

    connectFootButtons(cmdWiz5Next, cmdWiz5Before, cmdWiz5Cancel);
    // Fills the palette for the plan's year and grade before the page is first shown.
    applyCatalogue();
}

void frmWiz5::applyCatalogue()
{
    const Catalogue& catalogue = plan().catalogue();
    // The subjects the class's grade is offered: the standard gives the others no hours in it.
    const QString offered = offeredInitials(plan().intYear, plan().intGrade, catalogue.timetableInitials);
    // An unchanged palette keeps the picked subject and the layout; only a change resets them.
    if (m_palette == offered)
        return;
    m_palette = offered;
    // The pick is cleared because m_current is an index into the old palette string.
    m_current = -1;
    imgWiz5Subject->clear();
    imgWiz5Subject->setAccessibleName(QStringLiteral("選択中の教科 なし"));
    fraWiz5WeekPlan->unsetCursor();
    const int count = static_cast<int>(m_palette.size());
    // The slots follow the palette's length: every button and the picture are placed anew.
    m_paletteGrid->removeItem(m_currentBox);
    m_currentBox->setParent(nullptr);
    // The picture goes to slot index count, one past the last button.
    const auto [pictureRow, pictureColumn] = paletteSlot(count, count);
    m_paletteGrid->addLayout(m_currentBox, pictureRow, pictureColumn);
    for (int i = 0; i < kMaxPaletteSize; ++i) {
        QPushButton* button = cmdWiz5Subject[static_cast<std::size_t>(i)];
        const bool shown = i < count;
        button->setVisible(shown);
        // Every button leaves the grid, and only the first count of them return, each at the slot
        // for its index.
        m_paletteGrid->removeWidget(button);
        if (!shown)
            continue;
        const auto [row, column] = paletteSlot(i, count);
        m_paletteGrid->addWidget(button, row, column);
        const QChar initial = m_palette.at(i);
        const QString name = catalogue.subjectName(initial);
        button->setText(name);
        button->setAccessibleName(name);
        button->setIcon(QIcon(palettePicture(pictureIndexOf(initial), kPictureSize)));
    }
    // The hour labels follow the new palette.
    showWeekTimes();
}

void frmWiz5::showWeekTimes()
{
    const Catalogue& catalogue = plan().catalogue();
    // Every cell's initial in one string, day by day.
    QString held;
    for (const auto& day : m_initials)
        for (QChar c : day)
            held += c;
    // A subject off the palette that the timetable still holds keeps its line: its hours count.
    const QString shown = weekTimeInitials(catalogue.timetableInitials, m_palette, held);
    // The hours come from the document's timetable m_timetable, not from the buttons.
    const UnitCounts week = weekTimetableTotals(plan(), m_timetable);
    for (int i = 0; i < kMaxPaletteSize; ++i) {
        QLabel* label = lblWiz5WeekTime[static_cast<std::size_t>(i)];
        label->setVisible(i < shown.size());
        if (i >= shown.size())
            continue;
        const QChar initial = shown.at(i);
        // An initial that has no field counts under Field::yobi.
        const Units units = week[catalogue.fieldOfInitial(initial).value_or(Field::yobi)];
        label->setText(weekTimeLabel(catalogue.subjectName(initial), units));
        label->setAccessibleName(label->text());
    }
    int heldPeriods = 0;
    // A period counts when its initial is neither kEmptyPeriod nor whitespace.
    for (QChar c : held)
        heldPeriods += c != QChar(kEmptyPeriod) && !c.isSpace() ? 1 : 0;
    lblWiz5WeekTotal->setText(QStringLiteral("週の合計 %1コマ").arg(heldPeriods));
    lblWiz5WeekTotal->setAccessibleName(lblWiz5WeekTotal->text());
    // From the years the ministry's lines apply to: the week against its 28 lessons, as information.
    const bool linesApply = greatlyAboveLineHours(plan().intYear, 4).has_value();
    lblWiz5Periods->setVisible(linesApply);
    if (linesApply) {
        const int periods = ministryLines().weeklyPeriods;
        lblWiz5Periods->setText(QStringLiteral("総授業時数 週%1\n（%2コマ%3）")
                                    .arg(UnitsToText(week.SouJyugyouJisuu))
                                    .arg(periods)
                                    .arg(week.SouJyugyouJisuu > periods * 3 ? QStringLiteral("を超えます")
                                                                            : QStringLiteral("以内")));
        lblWiz5Periods->setAccessibleName(lblWiz5Periods->text());
        lblWiz5Periods->setAccessibleDescription(lblWiz5Periods->toolTip());
    }
}

QPushButton* frmWiz5::planButton(int weekday, int period) const
{
    // Expects weekday 1 to 6 and period 0 to 6; the callers keep to that range.
    return cmdWiz5Plan[static_cast<std::size_t>(weekday - 1)][static_cast<std::size_t>(period)];
}

void frmWiz5::setPeriod(int weekday, int period, QChar initial)
{
    QPushButton* button = planButton(weekday, period);
    // periodLook gives the caption and the palette index; an initial with no palette entry (index
    // below 0) gets no icon.
    const PeriodLook look = periodLook(plan().catalogue(), initial);
    button->setText(look.caption);
    button->setIcon(look.paletteIndex >= 0 ? QIcon(palettePicture(pictureIndexOf(initial), kPictureSize))
                                           : QIcon());
    // A name the cell has no room for is written short, as on the main window's week (外活); the
    // tooltip and the accessible name keep it whole.
    const QString shortForm = plan().catalogue().shortName(look.caption);
    // The short form is used only when it differs from the caption and the full caption with its
    // icon would overflow the button's fixed 88-pixel width.
    const bool cramped = shortForm != look.caption && button->sizeHint().width() > button->width();
    if (cramped)
        button->setText(shortForm);
    button->setToolTip(cramped ? look.caption : QString());
    const QString where = periodName(weekday - 1, period);
    button->setAccessibleName(look.caption.isEmpty() ? where : where + QLatin1Char(' ') + look.caption);
    // m_initials is what a click compares with and what storeTimetableDay receives, so it is
    // updated for every cell shown, hidden ones included.
    m_initials[static_cast<std::size_t>(weekday - 1)][static_cast<std::size_t>(period)] = initial;
}

void frmWiz5::Form_Activate()
{
    runUserCommand(m_services.dialogs, this, [this] {
        applyCatalogue();
        cmdWiz5Next->setFocus();
        // A new timetable may start from the day after the first timetable's start up to the day
        // before that start a year later, the range that the add message states.
        const QDate april1 = timetableStart(plan(), 0);
        dtpWiz5From->setDateRange(april1.addDays(1), april1.addYears(1).addDays(-1));
        // The timetable chosen before is shown again, clamped in case timetables were removed.
        showTimetables(m_timetable);
    });
}

void frmWiz5::showTimetables(int chosen)
{
    // chosen is clamped into the timetables that exist, so 5 with three timetables gives 2.
    m_timetable = std::clamp(chosen, 0, timetableCount(plan()) - 1);
    // Signals are blocked so that clearing and refilling the list does not run
    // lstWiz5Timetables_Change; the timetable is shown once, directly, below.
    const QSignalBlocker quiet(lstWiz5Timetables);
    lstWiz5Timetables->clear();
    for (int t = 0; t < timetableCount(plan()); ++t) {
        const QDate from = timetableStart(plan(), t);
        lstWiz5Timetables->addItem(QStringLiteral("%1月%2日から").arg(from.month()).arg(from.day()));
    }
    lstWiz5Timetables->setCurrentRow(m_timetable);
    showTimetable();
}

void frmWiz5::showTimetable()
{
    // The first timetable cannot be removed: it is the one from the start of the year.
    cmdWiz5RemoveTimetable->setEnabled(m_timetable > 0);
    // With two or more timetables, the frame's title names the one shown by its list text.
    fraWiz5WeekPlan->setTitle(
        timetableCount(plan()) < 2
            ? QStringLiteral("週間授業時数計画")
            : QStringLiteral("週間授業時数計画（%1）").arg(lstWiz5Timetables->currentItem()->text()));
    fraWiz5WeekPlan->setAccessibleName(fraWiz5WeekPlan->title());
    const RivoWeekTotal& week = timetableAt(plan(), m_timetable);
    // The days form a chain starting at objFirstDay, and the walk stops at a null link or right
    // after objLastDay.
    for (const RivoDayTime* day = week.objFirstDay; day; day = day->objNextDay.get()) {
        const int w = day->intWeekName;
        // Only weekdays 1 to 6 have a column; any other day is skipped.
        if (w < 1 || w > 6)
            continue;
        // One string per weekday, whose k-th character is the length of period k.
        const QString& credit = plan().strTimeCredit[static_cast<std::size_t>(w - 1)];
        for (int k = 0; k < 7; ++k) {
            // A period that does not exist is hidden but still shows the stored subject, so a
            // click on another period writes that subject back unchanged.
            setPeriod(w, k, periodInitial(day->strSubject, k));
            // Only a length of 0 hides a period; lengths not set yet hide nothing.
            const bool exists = !(k < credit.size() && credit.at(k) == u'0');
            planButton(w, k)->setVisible(exists);
        }
        if (day == week.objLastDay)
            break;
    }
    subDispWeekTime();
}

void frmWiz5::lstWiz5Timetables_Change(int row)
{
    // Row -1 comes from a list with no current item, and the row already shown needs no redraw.
    if (row < 0 || row == m_timetable)
        return;
    // m_timetable is what every later period click stores to.
    m_timetable = row;
    runUserCommand(m_services.dialogs, this, [this] { showTimetable(); });
}

void frmWiz5::cmdWiz5AddTimetable_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        const QDate from = dtpWiz5From->date();
        // A negative index means the document refused the date; otherwise it is the new
        // timetable's position in the list.
        const int index = m_document.addTimetable(from);
        if (index < 0) {
            m_services.dialogs.message(
                this, QStringLiteral("新しい時間割は、年度の4月2日から3月31日までの日から始められます。"),
                Dialogs::Buttons::Ok, Dialogs::Icon::Information);
            return;
        }
        // The list is rebuilt and set to the new index.
        showTimetables(index);
        lstWiz5Timetables->setFocus();
    });
}

void frmWiz5::cmdWiz5RemoveTimetable_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        // The first timetable is never removed, and showTimetable also disables the button for it.
        if (m_timetable < 1)
            return;
        const QString name = lstWiz5Timetables->currentItem()->text();
        const QString question =
            QStringLiteral("%1の時間割を削除しますか。その日からは前の時間割が使われます。").arg(name);
        // The question defaults to No.
        if (m_services.dialogs.message(this, question, Dialogs::Buttons::YesNoDefaultNo,
                                       Dialogs::Icon::Question) != Dialogs::Answer::Yes)
            return;
        const int removed = m_timetable;
        m_document.removeTimetable(removed);
        // The timetable before the removed one is shown next.
        showTimetables(removed - 1);
        lstWiz5Timetables->setFocus();
    });
}

bool frmWiz5::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // Only palette buttons carry the property, so other watched objects pass through. The
        // event still goes on, so a left click's later clicked signal picks the same subject
        // again.
        const QVariant index = watched->property(kPaletteIndexProperty);
        if (index.isValid())
            cmdWiz5Subject_Click(index.toInt());
    }
    return QWidget::eventFilter(watched, event);
}

void frmWiz5::cmdWiz5Subject_Click(int index)
{
    // Indexes beyond the current palette belong to hidden buttons and are ignored.
    if (index < 0 || index >= m_palette.size())
        return;
    m_current = index;
    cmdWiz5Subject[static_cast<std::size_t>(index)]->setChecked(true);
    const int picture = pictureIndexOf(m_palette.at(index));
    // The picked picture is shown at 32 pixels, and the week frame's cursor becomes that subject's
    // cursor.
    imgWiz5Subject->setPixmap(palettePicture(picture, 32));
    imgWiz5Subject->setAccessibleName(QStringLiteral("選択中の教科 ") +
                                      plan().catalogue().subjectName(m_palette.at(index)));
    fraWiz5WeekPlan->setCursor(paletteCursor(picture));
}

void frmWiz5::cmdWiz5Plan_Click(int weekday, int period)
{
    runUserCommand(m_services.dialogs, this, [&] {
        // Calls outside the six-by-seven grid are ignored.
        if (weekday < 1 || weekday > 6 || period < 0 || period > 6)
            return;
        // The same subject again takes it off; with no subject picked a click clears the period.
        const QChar held =
            m_initials[static_cast<std::size_t>(weekday - 1)][static_cast<std::size_t>(period)];
        if (m_current >= 0 && held != m_palette.at(m_current))
            setPeriod(weekday, period, m_palette.at(m_current));
        else
            setPeriod(weekday, period, QChar(kEmptyPeriod));

        // The whole day's initials go to the document as one string for the timetable shown, and
        // the hour labels are then redrawn from it.
        m_document.storeTimetableDay(weekday, daySubjects(m_initials[static_cast<std::size_t>(weekday - 1)]),
                                     m_timetable);
        subDispWeekTime();
    });
}

void frmWiz5::subDispWeekTime()
{
    // Period clicks and showTimetable reach the hour labels through this; it does nothing but
    // redraw them.
    showWeekTimes();
}
