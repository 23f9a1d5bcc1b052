/*
 * Keeps one subject's teaching units in a table and edits them through the document. Each edit
 * copies the subject's list from the plan, changes the copy, hands it to storeUnits, emits
 * unitsChanged and refills the table with a chosen row selected. subFillUnits draws the rows with
 * their standings on the date box's day, and the subject's sum against the year plan. m_filling is
 * set while code changes the controls, so the slots they fire do nothing, and grdUnits_RowChange
 * then copies the current unit into the edit boxes once. The document's changed signal refills the
 * whole window while it is visible.
 */
#include "ui/reports/dlgunitplan.h"

#include "calendar/dates.h"
#include "core/clock.h"
#include "core/mirteerror.h"
#include "document/plandocument.h"
#include "document/unitplanimport.h"
#include "platform/dialogs.h"
#include "totals/unitprogress.h"
#include "ui/common/services.h"
#include "ui/common/usercommand.h"
#include "ui/common/windowactivation.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Column order of the table; kColumns, their count, sizes it.
enum Column { kName, kPlanned, kMonth, kDone, kAhead, kFirst, kLast, kState, kColumns };

// The month box lists the school year's months: なし, 4月 … 3月.
int monthOfIndex(int index)
{
    // Index 1 is April: 1 gives 4, 9 gives 12, 10 gives 1 and 12 gives 3; 0 or less means no
    // month.
    return index <= 0 ? 0 : (index + 2) % 12 + 1;
}

int indexOfMonth(int month)
{
    // The inverse of monthOfIndex: April gives 1, December 9, January 10 and March 12; 0 or less
    // gives なし at index 0.
    return month <= 0 ? 0 : (month + 8) % 12 + 1;
}

QString shortDate(const QDate& date)
{
    // An invalid date shows as a dash.
    return date.isValid() ? date.toString(u"M/d"_s) : u"－"_s;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QString& spoken)
{
    // The caption carries the mnemonic; the spoken name is set apart from it so a screen reader
    // does not read the mnemonic mark.
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAccessibleName(spoken);
    return b;
}

} // namespace

dlgUnitPlan::dlgUnitPlan(PlanDocument& document, Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), m_document(document), m_services(services)
{
    setObjectName(u"dlgUnitPlan"_s);
    setWindowTitle(u"単元計画"_s);
    setAccessibleName(windowTitle());

    cboUnitSubject = new QComboBox(this);
    cboUnitSubject->setObjectName(u"cboUnitSubject"_s);
    lblUnitSubject = new QLabel(u"教科(&S):"_s, this);
    lblUnitSubject->setObjectName(u"lblUnitSubject"_s);
    lblUnitSubject->setBuddy(cboUnitSubject);

    dtpUnitDate = new QDateEdit(this);
    dtpUnitDate->setObjectName(u"dtpUnitDate"_s);
    dtpUnitDate->setDisplayFormat(u"yyyy/MM/dd"_s);
    dtpUnitDate->setCalendarPopup(true);
    lblUnitDate = new QLabel(u"実施を数える日(&D):"_s, this);
    lblUnitDate->setObjectName(u"lblUnitDate"_s);
    lblUnitDate->setBuddy(dtpUnitDate);
    dtpUnitDate->setAccessibleName(u"実施を数える日"_s);

    grdUnits = new QTableWidget(0, kColumns, this);
    grdUnits->setObjectName(u"grdUnits"_s);
    grdUnits->setAccessibleName(u"単元の一覧"_s);
    grdUnits->setHorizontalHeaderLabels(
        {u"単元"_s, u"時数"_s, u"月"_s, u"実施"_s, u"予定"_s, u"最初"_s, u"最後"_s, u"状態"_s});
    grdUnits->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdUnits->setSelectionMode(QAbstractItemView::SingleSelection);
    grdUnits->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdUnits->setTabKeyNavigation(false); // Tab leaves the list for the boxes below
    grdUnits->verticalHeader()->setVisible(false);
    grdUnits->horizontalHeader()->setSectionResizeMode(kName, QHeaderView::Stretch);
    for (int c = kPlanned; c < kColumns; ++c)
        grdUnits->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    grdUnits->setMinimumSize(620, 300);

    lblUnitSum = new QLabel(this);
    lblUnitSum->setObjectName(u"lblUnitSum"_s);
    lblUnitSum->setWordWrap(true);

    txtUnitName = new QLineEdit(this);
    txtUnitName->setObjectName(u"txtUnitName"_s);
    txtUnitName->setMaxLength(kMaxUnitNameLength);
    lblUnitName = new QLabel(u"単元名(&N):"_s, this);
    lblUnitName->setObjectName(u"lblUnitName"_s);
    lblUnitName->setBuddy(txtUnitName);
    txtUnitName->setAccessibleName(u"単元名"_s);
    txtUnitHours = new QLineEdit(this);
    txtUnitHours->setObjectName(u"txtUnitHours"_s);
    txtUnitHours->setMaxLength(7);
    txtUnitHours->setToolTip(u"時数は 8 や 2.1 のように書きます（.1 は15分）。"_s);
    lblUnitHours = new QLabel(u"時数(&H):"_s, this);
    lblUnitHours->setObjectName(u"lblUnitHours"_s);
    lblUnitHours->setBuddy(txtUnitHours);
    txtUnitHours->setAccessibleName(u"時数"_s);
    cboUnitMonth = new QComboBox(this);
    cboUnitMonth->setObjectName(u"cboUnitMonth"_s);
    cboUnitMonth->addItem(u"なし"_s);
    // Items follow the school year from April, so an item's index converts with monthOfIndex and
    // indexOfMonth.
    for (int i = 1; i <= 12; ++i)
        cboUnitMonth->addItem(u"%1月"_s.arg(monthOfIndex(i)));
    lblUnitMonth = new QLabel(u"月(&M):"_s, this);
    lblUnitMonth->setObjectName(u"lblUnitMonth"_s);
    lblUnitMonth->setBuddy(cboUnitMonth);

    cmdUnitAdd = button(this, u"cmdUnitAdd"_s, u"追加(&A)"_s, u"追加"_s);
    cmdUnitChange = button(this, u"cmdUnitChange"_s, u"変更(&C)"_s, u"変更"_s);
    cmdUnitRemove = button(this, u"cmdUnitRemove"_s, u"削除(&R)"_s, u"削除"_s);
    cmdUnitUp = button(this, u"cmdUnitUp"_s, u"上へ(&U)"_s, u"上へ"_s);
    cmdUnitDown = button(this, u"cmdUnitDown"_s, u"下へ(&W)"_s, u"下へ"_s);
    cmdUnitImport = button(this, u"cmdUnitImport"_s, u"単元計画の読み込み(&I)..."_s, u"単元計画の読み込み"_s);
    cmdUnitClose = button(this, u"cmdUnitClose"_s, u"閉じる"_s, u"閉じる"_s);

    auto* top = new QHBoxLayout;
    top->addWidget(lblUnitSubject);
    top->addWidget(cboUnitSubject);
    top->addSpacing(24);
    top->addWidget(lblUnitDate);
    top->addWidget(dtpUnitDate);
    top->addStretch(1);
    auto* boxes = new QGridLayout;
    boxes->addWidget(lblUnitName, 0, 0);
    boxes->addWidget(txtUnitName, 0, 1);
    boxes->addWidget(lblUnitHours, 0, 2);
    boxes->addWidget(txtUnitHours, 0, 3);
    boxes->addWidget(lblUnitMonth, 0, 4);
    boxes->addWidget(cboUnitMonth, 0, 5);
    boxes->setColumnStretch(1, 1);
    auto* edits = new QHBoxLayout;
    for (QPushButton* b : {cmdUnitAdd, cmdUnitChange, cmdUnitRemove, cmdUnitUp, cmdUnitDown})
        edits->addWidget(b);
    edits->addStretch(1);
    auto* foot = new QHBoxLayout;
    foot->addWidget(cmdUnitImport);
    foot->addStretch(1);
    foot->addWidget(cmdUnitClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grdUnits, 1);
    layout->addWidget(lblUnitSum);
    layout->addLayout(boxes);
    layout->addLayout(edits);
    layout->addLayout(foot);

    // activated fires only on the user's choice, so setting the index in code never refills
    // through here.
    connect(cboUnitSubject, &QComboBox::activated, this, &dlgUnitPlan::cboUnitSubject_Click);
    connect(dtpUnitDate, &QDateEdit::dateChanged, this, &dlgUnitPlan::dtpUnitDate_Change);
    connect(grdUnits, &QTableWidget::currentCellChanged, this, &dlgUnitPlan::grdUnits_RowChange);
    connect(cmdUnitAdd, &QPushButton::clicked, this, &dlgUnitPlan::cmdUnitAdd_Click);
    connect(cmdUnitChange, &QPushButton::clicked, this, &dlgUnitPlan::cmdUnitChange_Click);
    connect(cmdUnitRemove, &QPushButton::clicked, this, &dlgUnitPlan::cmdUnitRemove_Click);
    connect(cmdUnitUp, &QPushButton::clicked, this, &dlgUnitPlan::cmdUnitUp_Click);
    connect(cmdUnitDown, &QPushButton::clicked, this, &dlgUnitPlan::cmdUnitDown_Click);
    connect(cmdUnitImport, &QPushButton::clicked, this, &dlgUnitPlan::cmdUnitImport_Click);
    connect(cmdUnitClose, &QPushButton::clicked, this, &dlgUnitPlan::cmdUnitClose_Click);
    // Edits made elsewhere reach a visible window at once; a hidden one catches up in
    // Form_Activate.
    connect(&m_document, &PlanDocument::changed, this, [this] {
        if (isVisible())
            subFill();
    });
    services.activation.watch(this, [this] { Form_Activate(); });
}

void dlgUnitPlan::Form_Activate()
{
    runUserCommand(m_services.dialogs, this, [this] {
        const Plan& plan = m_document.plan();
        const QDate first = DateSerial(plan.intYear, 4, 1);
        const QDate last = DateSerial(plan.intYear + 1, 3, 31);
        // Changing the range or the date fires dateChanged; with m_filling set, dtpUnitDate_Change
        // ignores it and subFill draws once afterwards.
        m_filling = true;
        dtpUnitDate->setDateRange(first, last);
        // The shown property marks that a date was already set, by a first activation or by
        // setShownDate, so later activations keep it and only renew the range.
        if (!dtpUnitDate->property("shown").toBool()) {
            // Today, clamped into the school year: a today before April 1 of intYear shows April
            // 1.
            dtpUnitDate->setDate(std::clamp(m_services.clock.today(), first, last));
            dtpUnitDate->setProperty("shown", true);
        }
        m_filling = false;
        subFill();
    });
}

// Marking the date as shown keeps Form_Activate from replacing it with today.
void dlgUnitPlan::setShownDate(const QDate& date)
{
    dtpUnitDate->setDate(date);
    dtpUnitDate->setProperty("shown", true);
}

void dlgUnitPlan::setSubject(Field field)
{
    const auto at = std::find(m_subjects.begin(), m_subjects.end(), field);
    if (at != m_subjects.end()) {
        cboUnitSubject->setCurrentIndex(static_cast<int>(at - m_subjects.begin()));
        // Setting the index in code fires no activated, so the list is refilled here from its
        // first row. A subject that is not offered leaves everything as it was.
        subFillUnits(0);
    }
}

Field dlgUnitPlan::subject() const
{
    const int i = cboUnitSubject->currentIndex();
    // With no subjects listed, or no current item, the result is Field::kokugo.
    return i >= 0 && i < static_cast<int>(m_subjects.size()) ? m_subjects[static_cast<std::size_t>(i)]
                                                             : Field::kokugo;
}

std::vector<TeachingUnit> dlgUnitPlan::shownUnits() const
{
    const Plan& plan = m_document.plan();
    const auto at = plan.objUnitPlan.find(subject());
    // A copy, which the edit commands change and then store; a subject without units gives an
    // empty list.
    return at == plan.objUnitPlan.end() ? std::vector<TeachingUnit>{} : at->second;
}

int dlgUnitPlan::currentRow() const
{
    return grdUnits->currentRow();
}

void dlgUnitPlan::subFill()
{
    const Plan& plan = m_document.plan();
    const std::vector<Field> subjects = unitSubjects(plan.catalogue());
    const Field shown = subject();
    m_filling = true;
    // The box is rebuilt only when the plan's subject list changed. The subject shown before stays
    // chosen if it is still listed, else the first one.
    if (subjects != m_subjects) {
        m_subjects = subjects;
        cboUnitSubject->clear();
        for (Field f : m_subjects)
            cboUnitSubject->addItem(fieldLabel(f));
        const auto at = std::find(m_subjects.begin(), m_subjects.end(), shown);
        cboUnitSubject->setCurrentIndex(at == m_subjects.end() ? 0
                                                               : static_cast<int>(at - m_subjects.begin()));
    }
    m_filling = false;
    // Keeps the current unit row, or row 0 when there is none.
    subFillUnits(std::max(currentRow(), 0));
}

void dlgUnitPlan::subFillUnits(int selectRow)
{
    const Plan& plan = m_document.plan();
    const Field field = subject();
    const auto units = plan.objUnitPlan.find(field);
    const std::vector<TeachingUnit> none;
    const std::vector<TeachingUnit>& list = units == plan.objUnitPlan.end() ? none : units->second;
    std::vector<SubjectStanding> standings;
    // If the standings cannot be computed, the columns from 実施 on stay empty: cells then holds
    // three texts, and value(c) gives empty strings past them.
    try {
        standings = unitStandings(plan, dtpUnitDate->date());
    } catch (const MirteError&) {
        standings.clear(); // a sum beyond 16 bits: the list still shows the units
    }
    const auto standing = std::find_if(standings.begin(), standings.end(),
                                       [&](const SubjectStanding& s) { return s.field == field; });

    m_filling = true;
    // Row count and current cell changes fire currentCellChanged; m_filling makes
    // grdUnits_RowChange skip them until the explicit call at the end.
    grdUnits->setRowCount(static_cast<int>(list.size()));
    for (int r = 0; r < static_cast<int>(list.size()); ++r) {
        const TeachingUnit& u = list[static_cast<std::size_t>(r)];
        QStringList cells{u.strName, UnitsToText(u.intPlanned),
                          u.intMonth ? u"%1月"_s.arg(u.intMonth) : u"－"_s};
        if (standing != standings.end()) {
            const UnitStanding& s = standing->units[static_cast<std::size_t>(r)];
            cells << UnitsToText(s.done) << UnitsToText(s.ahead) << shortDate(s.first) << shortDate(s.last)
                  << unitStateText(s.state);
        }
        for (int c = 0; c < kColumns; ++c) {
            auto* item = new QTableWidgetItem(cells.value(c));
            if (c != kName)
                item->setTextAlignment(Qt::AlignCenter);
            if (c == kState && standing != standings.end()) {
                const UnitState state = standing->units[static_cast<std::size_t>(r)].state;
                // Over and Late states are shown in red.
                if (state == UnitState::Over || state == UnitState::Late)
                    item->setForeground(QColor(0xc0, 0, 0));
            }
            grdUnits->setItem(r, c, item);
        }
    }
    // selectRow is kept inside the list: with three units, 5 selects row 2 and -1 selects row 0.
    // An empty list has no current cell.
    const int row = list.empty() ? -1 : std::clamp(selectRow, 0, static_cast<int>(list.size()) - 1);
    grdUnits->setCurrentCell(row, row < 0 ? -1 : 0);
    m_filling = false;

    // Summed in long long, so many 16-bit figures add up without wrapping before checked16 takes
    // the result.
    long long sum = 0;
    for (const TeachingUnit& u : list)
        sum += u.intPlanned;
    // Without a year plan the subject's plan counts as 0, so any positive sum is reported as too
    // large.
    const Units yearPlan = plan.objYearPlan ? (*plan.objYearPlan)[field] : Units(0);
    QString text = u"%1の単元の時数 %2 ／ 年間計画 %3"_s.arg(fieldLabel(field), UnitsToText(checked16(sum)),
                                                             UnitsToText(yearPlan));
    if (sum > yearPlan)
        text += u"　年間計画より %1 多く、入りきりません。"_s.arg(UnitsToText(checked16(sum - yearPlan)));
    lblUnitSum->setText(text);
    lblUnitSum->setAccessibleName(text);
    // Fills the edit boxes and buttons for the new current row, now that m_filling is clear.
    grdUnits_RowChange();
}

void dlgUnitPlan::cboUnitSubject_Click()
{
    if (!m_filling)
        subFillUnits(0);
}

void dlgUnitPlan::dtpUnitDate_Change()
{
    if (!m_filling)
        subFillUnits(currentRow());
}

void dlgUnitPlan::grdUnits_RowChange()
{
    // Skipped while the window fills its controls; subFillUnits calls it itself at the end.
    if (m_filling)
        return;
    const Plan& plan = m_document.plan();
    const auto units = plan.objUnitPlan.find(subject());
    const int r = currentRow();
    const bool has = units != plan.objUnitPlan.end() && r >= 0 && r < static_cast<int>(units->second.size());
    // With no current unit the boxes keep what they hold, so typed text stays ready for 追加.
    if (has) {
        const TeachingUnit& u = units->second[static_cast<std::size_t>(r)];
        txtUnitName->setText(u.strName);
        txtUnitHours->setText(UnitsToText(u.intPlanned));
        cboUnitMonth->setCurrentIndex(indexOfMonth(u.intMonth));
    }
    cmdUnitChange->setEnabled(has);
    cmdUnitRemove->setEnabled(has);
    cmdUnitUp->setEnabled(has && r > 0);
    // units->second is read only when has holds, as && stops at a false has.
    cmdUnitDown->setEnabled(has && r + 1 < static_cast<int>(units->second.size()));
}

// self is the row being changed, or -1 for a new unit, and goes with the shown units to
// unitNameProblem. A name problem or unreadable hours throw before anything is stored.
TeachingUnit dlgUnitPlan::readBoxes(int self) const
{
    const QString name = txtUnitName->text().trimmed();
    if (const QString problem = unitNameProblem(shownUnits(), name, self); !problem.isEmpty())
        throw MirteError(problem);
    const std::optional<Units> hours = unitHoursFromText(txtUnitHours->text().trimmed());
    if (!hours)
        throw MirteError(u"時数「%1」は時数（8 や 2.1）として読めません。"_s.arg(txtUnitHours->text()));
    // Name trimmed, hours parsed from the trimmed text, month from the month box's index.
    return {name, *hours, monthOfIndex(cboUnitMonth->currentIndex())};
}

void dlgUnitPlan::cmdUnitAdd_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        // A MirteError from readBoxes leaves the command before storeUnits, so the plan stays as
        // it was.
        const TeachingUnit unit = readBoxes(-1);
        std::vector<TeachingUnit> list = shownUnits();
        // A new unit follows the one picked, or ends the list.
        const int r = currentRow();
        // With five units and row 2 current, the new unit goes in at 3; with no current row it
        // goes in at 5, the end.
        const int place = r >= 0 && r < static_cast<int>(list.size()) ? r + 1 : static_cast<int>(list.size());
        list.insert(list.begin() + place, unit);
        // The plan changes first, unitsChanged tells others, and then the refill selects the new
        // unit from the stored plan.
        m_document.storeUnits(subject(), list);
        Q_EMIT unitsChanged();
        subFillUnits(place);
        // Focus returns to the name with its text selected, ready for the next unit.
        txtUnitName->setFocus();
        txtUnitName->selectAll();
    });
}

void dlgUnitPlan::cmdUnitChange_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        std::vector<TeachingUnit> list = shownUnits();
        const int r = currentRow();
        if (r < 0 || r >= static_cast<int>(list.size()))
            return;
        const TeachingUnit unit = readBoxes(r);
        // Filled only when the name changed, mapping the old name to the new one for storeUnits.
        std::map<QString, QString> renamed;
        if (unit.strName != list[static_cast<std::size_t>(r)].strName)
            renamed[list[static_cast<std::size_t>(r)].strName] = unit.strName; // its periods follow
        list[static_cast<std::size_t>(r)] = unit;
        m_document.storeUnits(subject(), list, renamed);
        Q_EMIT unitsChanged();
        subFillUnits(r);
    });
}

void dlgUnitPlan::cmdUnitRemove_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        const Plan& plan = m_document.plan();
        std::vector<TeachingUnit> list = shownUnits();
        const int r = currentRow();
        if (r < 0 || r >= static_cast<int>(list.size()))
            return;
        const QString name = list[static_cast<std::size_t>(r)].strName;
        // A unit named by periods asks first with No as the default; any answer but Yes keeps the
        // unit.
        if (const int periods = periodsNamingUnit(plan, subject(), name); periods > 0) {
            const QString question =
                u"単元「%1」は %2 "
                u"時限の授業の単元です。削除すると、その時限の単元はなくなり、単元名は授業の内容"
                u"として残ります。削除しますか？"_s.arg(name)
                    .arg(periods);
            if (m_services.dialogs.message(this, question, Dialogs::Buttons::YesNoDefaultNo,
                                           Dialogs::Icon::Question) != Dialogs::Answer::Yes)
                return;
        }
        list.erase(list.begin() + r);
        m_document.storeUnits(subject(), list);
        Q_EMIT unitsChanged();
        // Refilling at r selects the unit that moved up into its place, or the new last unit when
        // the last one was removed.
        subFillUnits(r);
        grdUnits->setFocus();
    });
}

void dlgUnitPlan::subMove(int by)
{
    runUserCommand(m_services.dialogs, this, [this, by] {
        std::vector<TeachingUnit> list = shownUnits();
        const int r = currentRow();
        // by is -1 for up and 1 for down; a move past either end does nothing.
        const int to = r + by;
        if (r < 0 || to < 0 || to >= static_cast<int>(list.size()))
            return;
        std::swap(list[static_cast<std::size_t>(r)], list[static_cast<std::size_t>(to)]);
        m_document.storeUnits(subject(), list);
        Q_EMIT unitsChanged();
        // Selecting to keeps the moved unit current, so repeated clicks carry it on.
        subFillUnits(to);
    });
}

void dlgUnitPlan::cmdUnitUp_Click()
{
    subMove(-1);
    // At the top the button is now disabled, so focus moves to the list rather than staying on it.
    if (!cmdUnitUp->isEnabled())
        grdUnits->setFocus();
}

void dlgUnitPlan::cmdUnitDown_Click()
{
    subMove(1);
    if (!cmdUnitDown->isEnabled())
        grdUnits->setFocus();
}

void dlgUnitPlan::cmdUnitImport_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        const QString path =
            m_services.dialogs.openFileName(this, u"単元計画の読み込み"_s, u"CSV ファイル (*.csv)|*.csv"_s);
        if (path.isEmpty())
            return;
        // Reads at most one byte over the 4 MiB limit: getting that byte means the file is too
        // large, without reading it all.
        constexpr qint64 kMaxCsvBytes = 4 * 1024 * 1024;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw MirteError(u"%1 を開けません。"_s.arg(QDir::toNativeSeparators(path)));
        const QByteArray bytes = file.read(kMaxCsvBytes + 1);
        if (bytes.size() > kMaxCsvBytes)
            throw MirteError(
                u"%1 は単元計画の CSV としては大きすぎます。"_s.arg(QDir::toNativeSeparators(path)));
        UnitPlan units;
        try {
            units = unitPlanFromCsv(m_document.plan(), bytes, path);
        } catch (const PlanFileError& e) {
            // A parse error names its line; the document has not been touched yet, since
            // importUnits comes after.
            throw MirteError(
                u"単元計画の CSV を読み込めませんでした。何も変えていません。\n%1行目: %2"_s.arg(e.line())
                    .arg(e.message()));
        }
        m_document.importUnits(units);
        Q_EMIT unitsChanged();
        // Counts units over all imported subjects for the closing message.
        int count = 0;
        QStringList names;
        for (const auto& [field, list] : units) {
            count += static_cast<int>(list.size());
            names << fieldLabel(field);
        }
        // Shows the first subject of the imported plan.
        if (!units.empty())
            setSubject(units.begin()->first);
        m_services.dialogs.message(this,
                                   u"%1の単元を %2 件読み込みました。"_s.arg(names.join(u"・"_s)).arg(count),
                                   Dialogs::Buttons::Ok, Dialogs::Icon::Information);
    });
}

void dlgUnitPlan::cmdUnitClose_Click()
{
    // Leaves through the activation service that the constructor registered the window with.
    m_services.activation.hideAndReturn(this);
}
