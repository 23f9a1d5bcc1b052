/*
 * Lets the teacher start a new plan from last year's. offer fills the boxes from the previous
 * plan: defaultRollover's suggested year, grade and class, a line naming the source file, and the
 * days off picked on last year's calendar as an unticked check list. choice reads the boxes back
 * into a RolloverChoice. 作成 hides the dialog and then emits chosen. m_daysOff holds the listed
 * dates in list order, so a ticked row's number indexes it directly; offer must therefore run
 * before choice is read.
 */
#include "ui/main/dlgrollover.h"

#include "calendar/dates.h"
#include "planfile/planformat.h"
#include "ui/common/typedtextguard.h"
#include "ui/wizard/classrules.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Creates a label owned by parent and gives it an object name, so each label can be looked up by
// that name.
QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// Qt's dayOfWeek runs from 1 for Monday to 7 for Sunday, so subtracting one indexes the array from
// 月. For example, a Wednesday gives 3, which picks index 2, 水.
QString dayText(const QDate& date)
{
    static const std::array<QString, 7> weekdays = {
        QStringLiteral("月"), QStringLiteral("火"), QStringLiteral("水"), QStringLiteral("木"),
        QStringLiteral("金"), QStringLiteral("土"), QStringLiteral("日")};
    return QStringLiteral("%1年%2月%3日（%4）")
        .arg(date.year())
        .arg(date.month())
        .arg(date.day())
        .arg(weekdays[static_cast<std::size_t>(date.dayOfWeek() - 1)]);
}

} // namespace

dlgRollover::dlgRollover(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgRollover"));
    setWindowTitle(QStringLiteral("前年度の計画から新規作成"));
    setAccessibleName(windowTitle());
    // Modal for the program, yet shown without a nested event loop, as every window here is.
    setWindowModality(Qt::ApplicationModal);

    lblRolloverFrom = label(this, "lblRolloverFrom", QString());
    lblRolloverFrom->setWordWrap(true);

    cboRolloverYear = new QComboBox(this);
    cboRolloverYear->setObjectName(QStringLiteral("cboRolloverYear"));
    // Entry n stands for the year kFirstOfferedYear + n, as choice reads it back, so the entries
    // must run in year order from that first year.
    for (int entry = 0; entry < kOfferedYears; ++entry)
        cboRolloverYear->addItem(yearEntryText(entry));
    cboRolloverGrade = new QComboBox(this);
    cboRolloverGrade->setObjectName(QStringLiteral("cboRolloverGrade"));
    // Grades 1 to 6 sit at indexes 0 to 5; offer subtracts one from the grade and choice adds one
    // back.
    for (int grade = 1; grade <= 6; ++grade)
        cboRolloverGrade->addItem(QStringLiteral("%1年").arg(grade));
    txtRolloverClass = new QLineEdit(this);
    txtRolloverClass->setObjectName(QStringLiteral("txtRolloverClass"));
    txtRolloverClass->setAccessibleName(QStringLiteral("組"));
    // setMaxLength also cuts the class set by offer to kMaxClassLength characters.
    txtRolloverClass->setMaxLength(kMaxClassLength);
    lblRolloverClassNote = label(this, "lblRolloverClassNote", QString());
    new TypedTextGuard(txtRolloverClass, lblRolloverClassNote);

    lblRolloverDaysOff = label(this, "lblRolloverDaysOff", QString());
    lblRolloverDaysOff->setWordWrap(true);
    lstRolloverDaysOff = new QListWidget(this);
    lstRolloverDaysOff->setObjectName(QStringLiteral("lstRolloverDaysOff"));
    lstRolloverDaysOff->setAccessibleName(QStringLiteral("引き継ぐ休業日"));
    lstRolloverDaysOff->setMinimumHeight(120);

    cmdRolloverOK = new QPushButton(QStringLiteral("作成"), this);
    cmdRolloverOK->setObjectName(QStringLiteral("cmdRolloverOK"));
    cmdRolloverOK->setAccessibleName(cmdRolloverOK->text());
    cmdRolloverOK->setDefault(true);
    cmdRolloverOK->setMinimumWidth(88);
    cmdRolloverCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cmdRolloverCancel->setObjectName(QStringLiteral("cmdRolloverCancel"));
    cmdRolloverCancel->setAccessibleName(cmdRolloverCancel->text());
    cmdRolloverCancel->setMinimumWidth(88);

    // The boxes are named through their labels, so that a screen reader also hears their values.
    QLabel* yearLabel = label(this, "lblRolloverYear", QStringLiteral("年度(&Y)"));
    yearLabel->setBuddy(cboRolloverYear);
    QLabel* gradeLabel = label(this, "lblRolloverGrade", QStringLiteral("学年(&G)"));
    gradeLabel->setBuddy(cboRolloverGrade);
    QLabel* classLabel = label(this, "lblRolloverClass", QStringLiteral("組(&C)"));
    classLabel->setBuddy(txtRolloverClass);
    lblRolloverDaysOff->setBuddy(lstRolloverDaysOff);

    auto* form = new QGridLayout;
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(10);
    form->addWidget(yearLabel, 0, 0);
    form->addWidget(cboRolloverYear, 0, 1, Qt::AlignLeft);
    form->addWidget(gradeLabel, 1, 0);
    form->addWidget(cboRolloverGrade, 1, 1, Qt::AlignLeft);
    form->addWidget(classLabel, 2, 0);
    form->addWidget(txtRolloverClass, 2, 1, Qt::AlignLeft);
    form->addWidget(lblRolloverClassNote, 3, 1);
    form->setColumnStretch(1, 1);

    auto* note =
        label(this, "lblRolloverNote",
              QStringLiteral("担任・土曜日の休み・長期休業の日付・時程・週間時間割・基本時数を引き継ぎます。"
                             "祝日は新しい年度のものになり、記録した日と年間計画は引き継ぎません。"
                             "作成のあと、設定の画面で確かめてください。"));
    note->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdRolloverOK);
    buttons->addWidget(cmdRolloverCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(12);
    layout->addWidget(lblRolloverFrom);
    layout->addLayout(form);
    layout->addWidget(lblRolloverDaysOff);
    layout->addWidget(lstRolloverDaysOff, 1);
    layout->addWidget(note);
    layout->addLayout(buttons);
    setMinimumWidth(460);

    connect(cmdRolloverOK, &QPushButton::clicked, this, &dlgRollover::cmdRolloverOK_Click);
    connect(cmdRolloverCancel, &QPushButton::clicked, this, &dlgRollover::cmdRolloverCancel_Click);
}

void dlgRollover::offer(const Plan& previous, const QString& fileName)
{
    const RolloverChoice choice = defaultRollover(previous);
    lblRolloverFrom->setText(
        QStringLiteral("もとの計画: %1（%2 %3%4）")
            .arg(QFileInfo(fileName).fileName(), schoolYearName(previous.intYear),
                 previous.intGrade > 0 ? QStringLiteral("%1年").arg(previous.intGrade) : QString(),
                 previous.strClass.isEmpty() ? QString() : QStringLiteral(" %1組").arg(previous.strClass)));
    lblRolloverFrom->setAccessibleName(lblRolloverFrom->text());
    const int entry = yearEntryOfYear(choice.intYear);
    // A suggested year with no entry in the box falls back on the last offered year.
    cboRolloverYear->setCurrentIndex(entry >= 0 ? entry : kOfferedYears - 1);
    // A grade below 1 shows as 1年. For example, intGrade 3 selects index 2, which is 3年.
    cboRolloverGrade->setCurrentIndex(choice.intGrade >= 1 ? choice.intGrade - 1 : 0);
    txtRolloverClass->setText(choice.strClass);

    // m_daysOff is filled before the rows are built and stays unchanged until the next offer,
    // because choice uses each row number as an index into it.
    m_daysOff = pickedDaysOff(previous);
    lstRolloverDaysOff->clear();
    for (const QDate& date : m_daysOff) {
        const QString name = previous.dayOffNames.value(date);
        auto* item = new QListWidgetItem(
            name.isEmpty() ? dayText(date) : dayText(date) + QStringLiteral("　") + name, lstRolloverDaysOff);
        // Every row can be ticked by the user and starts unticked, so no day is carried over
        // unless it is ticked.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
    // With no days off, the list is disabled and the label says so, without the &D mnemonic.
    lstRolloverDaysOff->setEnabled(!m_daysOff.empty());
    if (!m_daysOff.empty())
        lstRolloverDaysOff->setCurrentRow(0);
    lblRolloverDaysOff->setText(
        m_daysOff.empty()
            ? QStringLiteral("前年度のカレンダーで選んだ休業日はありません。")
            : QStringLiteral(
                  "前年度のカレンダーで選んだ休業日(&D): 印を付けた日は、新しい年度の同じ月日も休業日にします"
                  "（開校記念日など）。"));
    // The focus starts on the year, the first box of the form.
    cboRolloverYear->setFocus();
}

RolloverChoice dlgRollover::choice() const
{
    RolloverChoice c;
    // The reverse of the mapping in the constructor: index 0 gives kFirstOfferedYear, and the
    // grade is the index plus one.
    c.intYear = kFirstOfferedYear + cboRolloverYear->currentIndex();
    c.intGrade = static_cast<std::int16_t>(cboRolloverGrade->currentIndex() + 1);
    c.strClass = withoutLineBreaks(txtRolloverClass->text());
    // A ticked row maps back to its date by row number, so the carried days come out in list
    // order.
    for (int row = 0; row < lstRolloverDaysOff->count(); ++row)
        if (lstRolloverDaysOff->item(row)->checkState() == Qt::Checked)
            c.daysOffToCarry.push_back(m_daysOff[static_cast<std::size_t>(row)]);
    return c;
}

void dlgRollover::cmdRolloverOK_Click()
{
    // The dialog is hidden before chosen is emitted, so a listener that shows another window finds
    // this one closed.
    hide();
    Q_EMIT chosen();
}

void dlgRollover::cmdRolloverCancel_Click()
{
    hide();
}
