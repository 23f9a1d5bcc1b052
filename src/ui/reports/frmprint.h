// The print window: the teacher picks which sheet to print and starts it: the annual sheet, the
// timetable and the tally sheet of each term, the weekly timetable poster, or the plan book (週案) of
// the week the main window shows.
#pragma once

#include <QDate>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

struct Plan;
struct Services;
class QButtonGroup;
class QPushButton;
class QRadioButton;

// The PDF file a sheet is offered as, named for the class and the sheet: "令和8年度 4年2組 年間時間割.pdf"
// for sheet 0, the year's; `shownDate` names the week of the plan book (sheet 8).
QString proposedPdfName(const Plan& plan, int sheet, const QDate& shownDate);

class frmPrint : public QWidget {
    Q_OBJECT

public:
    // `shownDate` gives the date whose week the plan book sheet prints.
    frmPrint(const Plan& plan, Services& services, std::function<QDate()> shownDate,
             QWidget* parent = nullptr);

public Q_SLOTS:
    void Form_Activate();
    void cmdPrint_Click();
    void cmdPrintClose_Click();

private:
    // Each shows the printer dialog first and prints only when it was accepted.
    void subPrintYear();
    void subPrintWeekPlan();
    void subPrintSeasonTimeChart(int term);
    void subPrintSeasonTotal(int term);
    void subPrintLessonBook();

    template <typename Sheet> void printWith(Sheet&& sheet);

    const Plan& m_plan;
    Services& m_services;
    std::function<QDate()> m_shownDate;
    std::array<QRadioButton*, 9> optPrint{};
    QButtonGroup* m_options = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdPrintClose = nullptr;
};
