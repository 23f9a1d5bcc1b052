// The period-length page: how long each period 0 to 6 of each weekday lasts, in 15-minute steps,
// with the grade's suggested lengths while none are set.
#pragma once

#include "ui/wizard/wizardpage.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class frmWiz6 : public WizardPage {
    Q_OBJECT

public:
    frmWiz6(PlanDocument& document, Services& services, Wizard& wizard, QWidget* parent = nullptr);

    void subSaveWeekCredit();

public Q_SLOTS:
    void Form_Activate() override;

protected:
    bool subSavePage() override;

private:
    QGroupBox* fraWiz6WeekCredit;
    QLabel* lblWiz6Note;
    std::array<QLabel*, 6> lblWiz6Week{}; // 月 … 土
    std::array<QLabel*, 7> lblWiz6Time{}; // periods 0 … 6
    // [weekday][period]: cboWiz6MonCredit … cboWiz6SatCredit.
    std::array<std::array<QComboBox*, 7>, 6> cboWiz6Credit{};
    QPushButton* cmdWiz6Next;
    QPushButton* cmdWiz6Before;
    QPushButton* cmdWiz6Cancel;
};
