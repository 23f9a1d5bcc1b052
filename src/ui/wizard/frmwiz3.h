// The holiday calendar page: the school year on three term calendars with every school day bold.
// A click on a school day makes it a day off, a click on an added day off makes it a school day
// again; each click is stored at once and the school days of each term are counted.
#pragma once

#include "ui/wizard/wizardpage.h"

#include <QDate>
#include <QPointer>
#include <array>

class MonthCalendar;
class QGroupBox;
class QLabel;
class QPushButton;
class dlgResultSorry;

class frmWiz3 : public WizardPage {
    Q_OBJECT

public:
    frmWiz3(PlanDocument& document, Services& services, Wizard& wizard, QWidget* parent = nullptr);

public Q_SLOTS:
    void Form_Activate() override;
    void mvWiz3Calendar_DateClick(int index, const QDate& date);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void writeLabels();
    void showSorry();

    QGroupBox* fraWiz3Month;
    std::array<MonthCalendar*, 3> mvWiz3Calendar{};
    std::array<QLabel*, 4> lblWiz3NumberOfSchoolDays{};
    QPushButton* cmdWiz3Next;
    QPushButton* cmdWiz3Before;
    QPushButton* cmdWiz3Cancel;
    QPointer<dlgResultSorry> m_sorry; // created on first use
    // The school days the labels show, terms 1–3 and the year: counted when the page is loaded and
    // moved by one at each click, as the calendars' bold days are.
    std::array<int, 4> m_schoolDays{};
};
