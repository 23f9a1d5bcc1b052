/*
 * Builds the holiday rules page from the kRows table: one caption per row and month labels with
 * editable day boxes, each box tied to one date of the plan state through storedDateOfBox.
 * Form_Activate shows the stored days once rules exist, then replaces the equinox days with those
 * of the holiday law for the school year. subSaveHolidays reads the box texts and the Saturday
 * option, computes the rules with computeHolidayRules and writes them with applyHolidayRules. If
 * some boxes could not be read, it resets them, warns and returns false. 次へ and 前へ move on only
 * when it succeeds; 戻る leaves without storing.
 */
#include "ui/wizard/frmwiz2.h"

#include "calendar/holidaylaw.h"
#include "calendar/nationalholidays.h"
#include "core/appstate.h"
#include "ui/common/services.h"
#include "ui/common/usercommand.h"
#include "ui/common/windowactivation.h"
#include "ui/wizard/holidayboxes.h"
#include "ui/wizard/wizard.h"
#include "ui/wizard/wizardpage.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// One row of the table: its caption label, the first day (label, box) and the last day (label, box);
// a box of -1 is a fixed day written in its label.
struct HolidayRow {
    // Index into lblWiz2Holiday of the row's caption.
    int caption;
    const char16_t* captionText;
    int firstLabel;
    const char16_t* firstText;
    int firstBox;
    int lastLabel;
    const char16_t* lastText;
    int lastBox;
};

// Captions use label indices 0 to 4 and 7, first days 9 to 13 and 16, last days 17 to 20, and 8 is
// the Saturday heading, so 5, 6, 14 and 15 stay empty. Day boxes 0 to 5, 7 and 8 are used. The
// spring row has a fixed first day and box 0 for the April end. The year-end row has box 3 and a
// fixed last day. Equinox rows have only a first day.
constexpr std::array<HolidayRow, 6> kRows = {{
    {0, u"春休み（年度始め）", 9, u"4／1", -1, 17, u"～　4／", 0},
    {1, u"夏休み", 10, u"7／", 1, 18, u"～　8／", 5},
    {2, u"冬休み", 11, u"12／", 2, 19, u"～　1／", 8},
    {3, u"春休み（年度末）", 12, u"3／", 3, 20, u"～　3／31", -1},
    {4, u"秋分の日", 13, u"9／", 4, -1, nullptr, -1},
    {7, u"春分の日", 16, u"3／", 7, -1, nullptr, -1},
}};

// The date a day box stands for, as the state holds it.
QDate storedDateOfBox(const AppState& s, int box)
{
    // Box 6 and any number outside the table give a null QDate.
    switch (box) {
    case 0: return s.dateSpringTo;
    case 1: return s.dateSummerFrom;
    case 2: return s.dateWinterFrom;
    case 3: return s.dateYearEndFrom;
    case 4: return s.dateAutumnEquinox;
    case 5: return s.dateSummerTo;
    case 7: return s.dateVernalEquinox;
    case 8: return s.dateWinterTo;
    default: return {};
    }
}

// The order of the captions is the order of the button ids 0 to 2, which subSaveHolidays maps to
// 2nd-and-4th, all-off and irregular.
const std::array<QString, 3> kSaturdayCaptions = {
    QStringLiteral("隔週（第２・第４）土曜日休み"),
    QStringLiteral("完全週休２日"),
    QStringLiteral("土曜日休みは変則　（休みの規則に一日でも例外のあるときはここを選択し、次頁で個々の休みを"
                   "設定してください"),
};
} // namespace

frmWiz2::frmWiz2(AppState& state, Services& services, Wizard& wizard, QWidget* parent)
    : QWidget(parent), m_state(state), m_services(services), m_wizard(wizard)
{
    setObjectName(QStringLiteral("frmWiz2"));
    setUpWizardPage(this);

    lblWiz2Comment = makeLabel(this, QStringLiteral("lblWiz2Comment"), QStringLiteral("休日の設定をします"));
    QFont heading = lblWiz2Comment->font();
    heading.setPointSizeF(heading.pointSizeF() * 1.25);
    heading.setBold(true);
    lblWiz2Comment->setFont(heading);

    // Each label is also kept in lblWiz2Holiday at its table index, so the caption, month and
    // heading labels share one array.
    const auto label = [this](int index, const char16_t* text) {
        QLabel* l = makeLabel(this, QStringLiteral("lblWiz2Holiday_%1").arg(index), QString::fromUtf16(text));
        lblWiz2Holiday[static_cast<std::size_t>(index)] = l;
        return l;
    };
    // Every box starts with the day initialHolidayBoxes gives for its index, before any rules are
    // stored.
    const HolidayBoxes initial = initialHolidayBoxes();
    const auto box = [&](int index) {
        auto* b = new QComboBox(this);
        b->setObjectName(QStringLiteral("cboWiz2Holiday_%1").arg(index));
        b->setEditable(true);
        b->setInsertPolicy(QComboBox::NoInsert);
        b->lineEdit()->setAccessibleName(holidayBoxName(index));
        // The list offers only the days holidayBoxOffer allows. Because the box is editable, any
        // text can still be typed, which is why subSaveHolidays has to check what it reads.
        const HolidayBoxOffer offer = holidayBoxOffer(index);
        for (int day = offer.firstDay; day <= offer.lastDay; ++day)
            b->addItem(QString::number(day));
        b->setEditText(QString::number(*initial[static_cast<std::size_t>(index)]));
        b->setMinimumContentsLength(3);
        cboWiz2Holiday[static_cast<std::size_t>(index)] = b;
        return b;
    };

    // A provisional label is hidden until showEquinoxDays finds that the law's day for the year is
    // only provisional.
    const auto provisional = [this](const QString& name, const QString& holiday) {
        QLabel* l = makeLabel(this, name, QStringLiteral("予定"));
        l->setToolTip(QStringLiteral("この年度の%1はまだ正式に発表されていないため、計算による予定日です")
                          .arg(holiday));
        l->setAccessibleName(QStringLiteral("%1は予定").arg(holiday));
        l->setAccessibleDescription(l->toolTip());
        l->setVisible(false);
        return l;
    };
    lblWiz2AutumnProvisional =
        provisional(QStringLiteral("lblWiz2AutumnProvisional"), QStringLiteral("秋分の日"));
    lblWiz2VernalProvisional =
        provisional(QStringLiteral("lblWiz2VernalProvisional"), QStringLiteral("春分の日"));

    auto* table = new QGridLayout;
    table->setHorizontalSpacing(8);
    table->setVerticalSpacing(8);
    int row = 0;
    // A box is named by the month label before it, which says in full what the box stands for.
    const auto labelled = [&](int labelIndex, const char16_t* text, int boxIndex, int column) {
        QLabel* l = label(labelIndex, text);
        table->addWidget(l, row, column, Qt::AlignRight);
        if (boxIndex < 0)
            return;
        QComboBox* b = box(boxIndex);
        l->setBuddy(b);
        l->setAccessibleName(holidayBoxName(boxIndex));
        table->addWidget(b, row, column + 1);
    };
    // Column 0 holds the caption, columns 1–2 the first day and columns 3–4 the last day. The
    // equinox rows have no last day, so their provisional label uses column 3.
    for (const HolidayRow& r : kRows) {
        table->addWidget(label(r.caption, r.captionText), row, 0);
        labelled(r.firstLabel, r.firstText, r.firstBox, 1);
        if (r.lastLabel >= 0)
            labelled(r.lastLabel, r.lastText, r.lastBox, 3);
        if (r.firstBox == 4)
            table->addWidget(lblWiz2AutumnProvisional, row, 3);
        if (r.firstBox == 7)
            table->addWidget(lblWiz2VernalProvisional, row, 3);
        ++row;
    }
    table->setColumnMinimumWidth(0, 150);
    table->setColumnMinimumWidth(3, 60);
    // Column 5 takes the extra width, so the boxes keep their size when the page widens.
    table->setColumnStretch(5, 1);

    QLabel* saturdayHeading = label(8, u"土曜日の扱い");
    auto* group = new QButtonGroup(this);
    auto* saturdays = new QVBoxLayout;
    saturdays->setContentsMargins(24, 0, 0, 0);
    saturdays->setSpacing(6);
    for (std::size_t i = 0; i < optWiz2Saturday.size(); ++i) {
        auto* option = new QRadioButton(kSaturdayCaptions[i], this);
        option->setObjectName(QStringLiteral("optWiz2Saturday_%1").arg(i));
        option->setAccessibleName(kSaturdayCaptions[i]);
        group->addButton(option, static_cast<int>(i));
        saturdays->addWidget(option);
        optWiz2Saturday[i] = option;
    }
    // Irregular is checked until Form_Activate reads stored rules.
    optWiz2Saturday[2]->setChecked(true);

    cmdWiz2Next = makeNextButton(this, QStringLiteral("cmdWiz2Next"));
    cmdWiz2Before = makeBeforeButton(this, QStringLiteral("cmdWiz2Before"));
    cmdWiz2Cancel = makeButton(this, QStringLiteral("cmdWiz2Cancel"), QStringLiteral("戻る"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->setSpacing(12);
    layout->addWidget(lblWiz2Comment);
    auto* indented = new QHBoxLayout;
    indented->addSpacing(24);
    indented->addLayout(table);
    layout->addLayout(indented);
    layout->addSpacing(6);
    layout->addWidget(saturdayHeading);
    layout->addLayout(saturdays);
    layout->addStretch(1);
    addButtonRow(layout, {cmdWiz2Before, cmdWiz2Next, cmdWiz2Cancel});

    connect(cmdWiz2Next, &QPushButton::clicked, this, &frmWiz2::cmdWiz2Next_Click);
    connect(cmdWiz2Before, &QPushButton::clicked, this, &frmWiz2::cmdWiz2Before_Click);
    connect(cmdWiz2Cancel, &QPushButton::clicked, this, &frmWiz2::cmdWiz2Cancel_Click);
    m_services.activation.watch(this, [this] { Form_Activate(); });
}

void frmWiz2::Form_Activate()
{
    // Until the rules were stored once (or read from a file) the boxes keep what they hold.
    if (!isZeroDate(m_state.dateSpringTo)) {
        // Box 6 is null and is skipped.
        for (int box = 0; box < kHolidayBoxCount; ++box)
            if (cboWiz2Holiday[static_cast<std::size_t>(box)])
                cboWiz2Holiday[static_cast<std::size_t>(box)]->setEditText(
                    QString::number(storedDateOfBox(m_state, box).day()));
        // Both flags set (a file may say so) means every Saturday is off, as the school-day test
        // takes it.
        const int option = m_state.boolSatAllOff ? 1 : m_state.boolSat2nd4thOff ? 0 : 2;
        optWiz2Saturday[static_cast<std::size_t>(option)]->setChecked(true);
    }
    // This runs even before any rules are stored, so the equinox boxes show the law's days on the
    // first visit.
    showEquinoxDays();
    cmdWiz2Next->setFocus();
}

void frmWiz2::showEquinoxDays()
{
    // The equinox days belong to the school year: an equinox stored for another year (or none) gives
    // way to the law's day of this one.
    const int year = m_state.intYear;
    // Outside the years the law tables cover, the equinox boxes and provisional labels are left as
    // they are.
    if (year < kFirstLawSchoolYear || year > kLastLawSchoolYear)
        return;
    const EquinoxDay autumn = autumnEquinox(year);
    // The March of a school year Y falls in calendar year Y + 1, so the vernal equinox is taken
    // from Y + 1 while the autumn one is taken from Y.
    const EquinoxDay vernal = vernalEquinox(year + 1);
    const auto show = [this](int box, const QDate& stored, const QDate& law) {
        // Only a stored date in the law's own year and month counts as this year's, so the
        // teacher's choice of day is kept there. Otherwise the law's day is shown.
        const bool ofThisYear = stored.year() == law.year() && stored.month() == law.month();
        cboWiz2Holiday[static_cast<std::size_t>(box)]->setEditText(
            QString::number(ofThisYear ? stored.day() : law.day()));
    };
    show(4, m_state.dateAutumnEquinox, autumn.date);
    show(7, m_state.dateVernalEquinox, vernal.date);
    lblWiz2AutumnProvisional->setVisible(autumn.provisional);
    lblWiz2VernalProvisional->setVisible(vernal.provisional);
}

bool frmWiz2::subSaveHolidays()
{
    // The text for box 6 stays empty.
    std::array<QString, kHolidayBoxCount> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (cboWiz2Holiday[i])
            texts[i] = cboWiz2Holiday[i]->currentText();
    // Irregular unless one of the first two options is checked.
    SaturdayRule rule = SaturdayRule::Irregular;
    if (optWiz2Saturday[0]->isChecked())
        rule = SaturdayRule::SecondAndFourthOff;
    else if (optWiz2Saturday[1]->isChecked())
        rule = SaturdayRule::AllOff;
    // A box whose text holds no whole number has no value in boxes.
    const HolidayBoxes boxes = holidayBoxesFromTexts(texts);
    // The current rules go in with the boxes, and the result is applied even when some boxes could
    // not be read. Per the header, those boxes keep the day stored before.
    applyHolidayRules(m_state, computeHolidayRules(m_state.intYear, boxes, rule, holidayRulesOf(m_state)));

    // An empty message means every box was read.
    const QString unread = unreadHolidayBoxesMessage(texts);
    if (unread.isEmpty())
        return true;
    // The box shows the day it kept, so what the teacher sees is what was stored.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (cboWiz2Holiday[i] && !boxes[i])
            cboWiz2Holiday[i]->setEditText(QString::number(storedDateOfBox(m_state, int(i)).day()));
    // The warning comes after the rules are stored, so they are stored before it is shown.
    m_services.dialogs.message(this, unread, Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
    return false;
}

void frmWiz2::cmdWiz2Next_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        // A box that could not be read stays in view with the day it kept.
        if (subSaveHolidays())
            m_wizard.next(Wizard::Step::HolidayRules);
    });
}

void frmWiz2::cmdWiz2Before_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        // 前へ also stays on this page when a box could not be read.
        if (subSaveHolidays())
            m_wizard.before(Wizard::Step::HolidayRules);
    });
}

void frmWiz2::cmdWiz2Cancel_Click()
{
    // Nothing is stored when leaving.
    m_wizard.leave(Wizard::Step::HolidayRules);
}
