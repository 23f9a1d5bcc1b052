// The weekly timetable page: a subject picked on the palette is stamped on the periods of a Monday
// to Saturday grid; every click is stored in the weekly timetable at once and the weekly hours of
// each subject are shown. A list of start dates chooses which of the year's timetables the grid
// edits: one from a later date is added as a copy of the one in force then, and can be removed.
#pragma once

#include "ui/wizard/wizardpage.h"

#include <array>

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;

class frmWiz5 : public WizardPage {
    Q_OBJECT

public:
    frmWiz5(PlanDocument& document, Services& services, Wizard& wizard, QWidget* parent = nullptr);

    void subDispWeekTime();

public Q_SLOTS:
    void Form_Activate() override;
    void cmdWiz5Subject_Click(int index);
    void cmdWiz5Plan_Click(int weekday, int period);
    void lstWiz5Timetables_Change(int row);
    void cmdWiz5AddTimetable_Click();
    void cmdWiz5RemoveTimetable_Click();

    // The index of the timetable the grid edits (core/timetables.h).
    int shownTimetable() const { return m_timetable; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The timetable palette of the plan's catalogue, as offered to the class's grade.
    void applyCatalogue();
    // The weekly hours of the palette's subjects and of any other subject the timetable holds.
    void showWeekTimes();
    // Shows an initial on a period button; the button keeps the initial for the day's string.
    void setPeriod(int weekday, int period, QChar initial);
    QPushButton* planButton(int weekday, int period) const;
    // The list of start dates, the chosen one kept; the grid then shows it.
    void showTimetables(int chosen);
    void showTimetable();

    QLabel* lblWiz5Note;
    QGroupBox* fraWiz5Palette;
    QGridLayout* m_paletteGrid;
    QHBoxLayout* m_currentBox;                     // 選択中 and the current subject's picture
    std::array<QPushButton*, 15> cmdWiz5Subject{}; // the longest palette; the plan's catalogue shows its own
    QLabel* imgWiz5Subject;                        // the current subject's picture
    QGroupBox* fraWiz5WeekPlan;
    // [weekday][period]: cmdWiz5MonPlan … cmdWiz5SatPlan.
    std::array<std::array<QPushButton*, 7>, 6> cmdWiz5Plan{};
    std::array<std::array<QChar, 7>, 6> m_initials{};
    std::array<QLabel*, 7> lblWiz5Week{}; // 月 … 土 and 週間時数
    std::array<QLabel*, 7> lblWiz5Time{}; // periods 0 … 6
    std::array<QLabel*, 15> lblWiz5WeekTime{};
    QLabel* lblWiz5WeekTotal; // the week's periods that hold a subject
    QLabel* lblWiz5Periods;   // the week's 総授業時数 against the ministry's weekly line
    QGroupBox* fraWiz5Timetables;
    QListWidget* lstWiz5Timetables;
    QDateEdit* dtpWiz5From;
    QPushButton* cmdWiz5AddTimetable;
    QPushButton* cmdWiz5RemoveTimetable;
    QPushButton* cmdWiz5Next;
    QPushButton* cmdWiz5Before;
    QPushButton* cmdWiz5Cancel;

    int m_current = -1;  // palette index of the current subject; none at first
    QString m_palette;   // the initials the palette offers, in its order
    int m_timetable = 0; // the timetable the grid shows and edits
};
