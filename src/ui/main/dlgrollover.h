// 前年度の計画から新規作成: the school year, grade and class of the new plan, and which days off
// picked on last year's calendar fall on the same month and day again. It does not block; 作成
// hands the choice to whoever listens.
#pragma once

#include "document/planrollover.h"

#include <QDialog>
#include <QString>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class dlgRollover : public QDialog {
    Q_OBJECT

public:
    explicit dlgRollover(QWidget* parent = nullptr);

    // Fills the boxes for a previous plan read from `fileName`: the next school year, one grade up,
    // the same class, every picked day off unticked.
    void offer(const Plan& previous, const QString& fileName);
    // The teacher's choice as the boxes now hold it.
    RolloverChoice choice() const;

Q_SIGNALS:
    void chosen();

public Q_SLOTS:
    void cmdRolloverOK_Click();
    void cmdRolloverCancel_Click();

private:
    QLabel* lblRolloverFrom;
    QComboBox* cboRolloverYear;
    QComboBox* cboRolloverGrade;
    QLineEdit* txtRolloverClass;
    QLabel* lblRolloverClassNote;
    QLabel* lblRolloverDaysOff;
    QListWidget* lstRolloverDaysOff;
    QPushButton* cmdRolloverOK;
    QPushButton* cmdRolloverCancel;
    std::vector<QDate> m_daysOff; // the list's days, in its order
};
