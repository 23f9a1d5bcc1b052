// カレンダー形式で書き出す: whether the lessons go into the file too, and when period 1 begins. It
// does not block; 書き出す hands the choice to whoever listens.
#pragma once

#include <QDialog>
#include <QTime>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimeEdit;

class dlgICalendar : public QDialog {
    Q_OBJECT

public:
    explicit dlgICalendar(QWidget* parent = nullptr);

    bool lessons() const;
    QTime firstPeriodStart() const;

Q_SIGNALS:
    void chosen();

public Q_SLOTS:
    void chkICalendarLessons_Click();
    void cmdICalendarOK_Click();
    void cmdICalendarCancel_Click();

private:
    QLabel* lblICalendar;
    QCheckBox* chkICalendarLessons;
    QLabel* lblICalendarStart;
    QTimeEdit* tmeICalendarStart;
    QPushButton* cmdICalendarOK;
    QPushButton* cmdICalendarCancel;
};
