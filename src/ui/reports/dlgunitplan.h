// The unit plan window (単元計画): per subject its units in teaching order, added, changed, removed and
// moved by the teacher or read from a CSV, and beside each how far it has come on a picked date.
#pragma once

#include "core/unitplan.h"

#include <QDate>
#include <QWidget>
#include <vector>

class PlanDocument;
struct Services;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class dlgUnitPlan : public QWidget {
    Q_OBJECT

public:
    dlgUnitPlan(PlanDocument& document, Services& services, QWidget* parent = nullptr);

    // The date the standings are shown for.
    void setShownDate(const QDate& date);
    // The subject the list shows.
    void setSubject(Field field);

Q_SIGNALS:
    // Units were changed, renamed or removed: periods that name them may read otherwise now.
    void unitsChanged();

public Q_SLOTS:
    void Form_Activate();
    void cboUnitSubject_Click();
    void grdUnits_RowChange();
    void dtpUnitDate_Change();
    void cmdUnitAdd_Click();
    void cmdUnitChange_Click();
    void cmdUnitRemove_Click();
    void cmdUnitUp_Click();
    void cmdUnitDown_Click();
    void cmdUnitImport_Click();
    void cmdUnitClose_Click();

private:
    Field subject() const;
    // The units of the shown subject, as the plan holds them.
    std::vector<TeachingUnit> shownUnits() const;
    int currentRow() const;
    // Refills the subject list, the units with their standings and the subject's sum.
    void subFill();
    void subFillUnits(int selectRow);
    void subMove(int by);
    // The edit boxes as a unit; throws MirteError naming what is wrong.
    TeachingUnit readBoxes(int self) const;

    PlanDocument& m_document;
    Services& m_services;
    std::vector<Field> m_subjects;
    QLabel* lblUnitSubject = nullptr;
    QComboBox* cboUnitSubject = nullptr;
    QLabel* lblUnitDate = nullptr;
    QDateEdit* dtpUnitDate = nullptr;
    QTableWidget* grdUnits = nullptr;
    QLabel* lblUnitSum = nullptr;
    QLabel* lblUnitName = nullptr;
    QLineEdit* txtUnitName = nullptr;
    QLabel* lblUnitHours = nullptr;
    QLineEdit* txtUnitHours = nullptr;
    QLabel* lblUnitMonth = nullptr;
    QComboBox* cboUnitMonth = nullptr;
    QPushButton* cmdUnitAdd = nullptr;
    QPushButton* cmdUnitChange = nullptr;
    QPushButton* cmdUnitRemove = nullptr;
    QPushButton* cmdUnitUp = nullptr;
    QPushButton* cmdUnitDown = nullptr;
    QPushButton* cmdUnitImport = nullptr;
    QPushButton* cmdUnitClose = nullptr;
    bool m_filling = false;
};
