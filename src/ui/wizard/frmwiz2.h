// The holiday rules page: vacations, equinox days and the Saturday rule, turned into dates and the
// fourteen national holidays of the school year when the page is left with "次へ" or "前へ".
#pragma once

#include "ui/wizard/wizardpage.h"

#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmWiz2 : public WizardPage {
    Q_OBJECT

public:
    frmWiz2(PlanDocument& document, Services& services, Wizard& wizard, QWidget* parent = nullptr);

    // Stores the page; false (after telling the teacher) when a day box held no whole number and
    // kept the day stored before.
    bool subSaveHolidays();

public Q_SLOTS:
    void Form_Activate() override;

protected:
    // A box that could not be read stays in view with the day it kept.
    bool subSavePage() override { return subSaveHolidays(); }

private:
    void showEquinoxDays();

    QLabel* lblWiz2Comment;
    std::array<QLabel*, 21> lblWiz2Holiday{};   // 5, 6, 14 and 15 do not exist
    std::array<QComboBox*, 9> cboWiz2Holiday{}; // 6 does not exist
    std::array<QRadioButton*, 3> optWiz2Saturday{};
    // "予定" after an equinox box while the year's equinox day is not announced yet.
    QLabel* lblWiz2AutumnProvisional;
    QLabel* lblWiz2VernalProvisional;
    QPushButton* cmdWiz2Next;
    QPushButton* cmdWiz2Before;
    QPushButton* cmdWiz2Cancel;
};
