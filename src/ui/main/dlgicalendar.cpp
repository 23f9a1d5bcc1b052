/*
 * Asks how to write the school year to an .ics file: a checkbox for whether lessons go in as well,
 * and a time box for when period 1 begins. chkICalendarLessons_Click keeps the time box enabled
 * only while the box is ticked. 書き出す hides the dialog and then emits chosen, and a listener reads
 * lessons() and firstPeriodStart() at that point. キャンセル only hides the dialog and emits nothing.
 */
#include "ui/main/dlgicalendar.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

dlgICalendar::dlgICalendar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgICalendar"));
    setWindowTitle(QStringLiteral("カレンダー形式で書き出す"));
    setAccessibleName(windowTitle());
    // While this dialog is open, the program's other windows take no input.
    setWindowModality(Qt::ApplicationModal);

    lblICalendar =
        new QLabel(QStringLiteral("年度の休みの日（月曜～金曜）と行事を、カレンダーのアプリに読み込めるファイ"
                                  "ル（.ics）に書き出します。"
                                  "もう一度書き出して読み込むと、前に読み込んだ予定が新しい内容になります。"),
                   this);
    lblICalendar->setObjectName(QStringLiteral("lblICalendar"));
    lblICalendar->setWordWrap(true);
    lblICalendar->setMinimumWidth(420);

    chkICalendarLessons = new QCheckBox(QStringLiteral("記録した日・予定の日の授業も書き出す(&L)"), this);
    chkICalendarLessons->setObjectName(QStringLiteral("chkICalendarLessons"));
    chkICalendarLessons->setAccessibleName(QStringLiteral("記録した日・予定の日の授業も書き出す"));
    // 8:45 is only the first value offered; the box starts disabled because the checkbox starts
    // unticked.
    tmeICalendarStart = new QTimeEdit(QTime(8, 45), this);
    tmeICalendarStart->setObjectName(QStringLiteral("tmeICalendarStart"));
    // "H:mm" shows the hour without a leading zero, so the value reads 8:45 rather than 08:45.
    tmeICalendarStart->setDisplayFormat(QStringLiteral("H:mm"));
    tmeICalendarStart->setEnabled(false);
    lblICalendarStart = new QLabel(QStringLiteral("1時限の始まり(&S):"), this);
    lblICalendarStart->setObjectName(QStringLiteral("lblICalendarStart"));
    lblICalendarStart->setBuddy(tmeICalendarStart);
    tmeICalendarStart->setAccessibleName(QStringLiteral("1時限の始まり"));

    cmdICalendarOK = new QPushButton(QStringLiteral("書き出す..."), this);
    cmdICalendarOK->setObjectName(QStringLiteral("cmdICalendarOK"));
    cmdICalendarOK->setAccessibleName(QStringLiteral("書き出す"));
    cmdICalendarOK->setDefault(true);
    cmdICalendarCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cmdICalendarCancel->setObjectName(QStringLiteral("cmdICalendarCancel"));
    cmdICalendarCancel->setAccessibleName(cmdICalendarCancel->text());

    auto* start = new QHBoxLayout;
    start->addSpacing(24);
    start->addWidget(lblICalendarStart);
    start->addWidget(tmeICalendarStart);
    start->addStretch(1);
    auto* note = new QLabel(
        QStringLiteral("授業の時刻は、時程の長さで1時限の始まりから続けて数えます（休み時間は入りません）。"),
        this);
    note->setObjectName(QStringLiteral("lblICalendarNote"));
    note->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdICalendarOK);
    buttons->addWidget(cmdICalendarCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(10);
    layout->addWidget(lblICalendar);
    layout->addWidget(chkICalendarLessons);
    layout->addLayout(start);
    layout->addWidget(note);
    layout->addLayout(buttons);

    // clicked fires only on a user's click, not on setChecked, so a tick made in code does not
    // enable the time box by itself.
    connect(chkICalendarLessons, &QCheckBox::clicked, this, &dlgICalendar::chkICalendarLessons_Click);
    connect(cmdICalendarOK, &QPushButton::clicked, this, &dlgICalendar::cmdICalendarOK_Click);
    connect(cmdICalendarCancel, &QPushButton::clicked, this, &dlgICalendar::cmdICalendarCancel_Click);
}

// Both getters read the boxes as they stand now, so after キャンセル they still return whatever was
// last shown.
bool dlgICalendar::lessons() const
{
    return chkICalendarLessons->isChecked();
}

QTime dlgICalendar::firstPeriodStart() const
{
    return tmeICalendarStart->time();
}

void dlgICalendar::chkICalendarLessons_Click()
{
    tmeICalendarStart->setEnabled(chkICalendarLessons->isChecked());
}

void dlgICalendar::cmdICalendarOK_Click()
{
    // The dialog is hidden before chosen is emitted, so a listener that opens a file dialog or a
    // message finds this window already closed.
    hide();
    Q_EMIT chosen();
}

void dlgICalendar::cmdICalendarCancel_Click()
{
    hide();
}
