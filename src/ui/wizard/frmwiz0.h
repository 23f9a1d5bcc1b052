// The wizard's start page: begin a new plan, or open a plan file and skip the rest of the wizard.
#pragma once

#include "ui/wizard/wizardpage.h"

#include <array>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

class frmWiz0 : public WizardPage {
    Q_OBJECT

public:
    frmWiz0(PlanDocument& document, Services& services, Wizard& wizard, QWidget* parent = nullptr);

public Q_SLOTS:
    void Form_Activate() override;

protected:
    // 次へ goes on only for a new plan; with 既存のファイル it opens a plan file instead.
    bool subSavePage() override;

private:
    void openPlanFile();
    // Reads a plan file in place of the open plan and leaves the page; a bad or missing file is
    // reported and the page stays.
    void openPath(const QString& path);
    // The recent plans, newest first; hidden while there are none.
    void showRecent();

    QLabel* lblWiz0Comment;
    std::array<QRadioButton*, 2> optWiz0NewOrOld{};
    QLabel* lblWiz0Recent;
    QListWidget* lstWiz0Recent; // each item's data is the plan's path
    QPushButton* cmdWiz0Next;
    QPushButton* Command1;
};
