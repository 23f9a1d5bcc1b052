// The main window: the school year's calendar, and below it the shown week in which the teacher
// stamps the subjects taught, names the day's event and registers each day.
#pragma once

#include "core/dayedits.h"
#include "ui/common/weekselection.h"
#include "ui/main/weekview.h"
#include "ui/wizard/wizard.h"

#include <QDate>
#include <QMainWindow>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class PlanDocument;
struct Plan;
struct RivoDayTime;
struct Services;
class ColumnHeading;
class MonthCalendar;
class QAction;
class QComboBox;
class QKeyEvent;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class QToolButton;
class QTimer;
class PeriodButton;
class SubjectFrame;
class frmDispTimeTable;
class dlgUnitPlan;
class UnitNumbering;
class QComboBox;
class frmSchoolSummary;
class frmPrint;
class dlgRollover;
class dlgImportReport;
class dlgICalendar;
class HelpWindow;
class PlanSession;

class frmMain : public QMainWindow {
    Q_OBJECT

public:
    // The week view changes the plan through `document`, day by day as the teacher registers.
    frmMain(PlanDocument& document, Services& services, Wizard& wizard, QWidget* parent = nullptr);
    ~frmMain() override;

    // Opens the help at its contents for the window; false when there is no help to show. The
    // program's own help window unless a test puts another in its place.
    using HelpViewer = std::function<bool(QWidget* owner)>;
    void setHelpViewer(HelpViewer viewer) { m_helpViewer = std::move(viewer); }

    // The plan's life with its file, behind the file menu.
    PlanSession& session() { return *m_session; }

    // Once, when the program loads the window: the saved placement.
    void Form_Load();
    // Whenever the window becomes the program's active window (registered with the activation).
    void Form_Activate();

    // The dates of the shown week's rows, Monday to Saturday; the zero date for an empty row.
    const std::array<QDate, 7>& rowDates() const { return dateRow; }
    // The picked date and the shown week, which the tally window opens on.
    const WeekSelection& selection() const { return m_selection; }
    // Whether the window's first activation opens the wizard's start page: as the program starts,
    // unless a plan is there already (a file the desktop handed over, work brought back).
    void setStartWizard(bool start) { m_startWizard = start; }

public Q_SLOTS:
    // Shows the week of a date; also called by activation and by the file commands.
    void MonthView1_DateClick(const QDate& date);
    void MonthView1_Click();
    // Bold for every visible school day of the calendar, normal weight for the others.
    void subDispHoliday();
    // Hides the period buttons, event boxes and register buttons of all six rows.
    void subUnvisibleButton();

    void cmdSubject_Click(int index);
    void cmdSubject_MouseDown(int index, Qt::MouseButton button);
    void fraSubject_Click();

    void cmdMon_Click(int index);
    void cmdTue_Click(int index);
    void cmdWed_Click(int index);
    void cmdThu_Click(int index);
    void cmdFri_Click(int index);
    void cmdSat_Click(int index);

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();

    // The plan book: the picked period's content stored (Enter), the week's aim and reflection.
    void txtContent_Return();
    void txtWeekNotes_Finished();
    // The shown week's unregistered school days planned as the week of `fromMonday` holds them; one
    // step that cmdCopyWeekUndo takes back while the week is shown.
    void cmdCopyWeek_Click(const QDate& fromMonday);
    void cmdCopyWeekUndo_Click();

    // Many days at once, never a day after today: この週を時間割どおり登録 registers the shown week's
    // open days as their rows show them; 今日まで登録… every open school day from the first
    // unregistered one up to today, after a question that names them. Each is one step to undo.
    void cmdRegisterWeek_Click();
    void cmdRegisterToday_Click();
    // 編集 → 元に戻す: takes back the last step of the week view (a day registered or withdrawn, many
    // days registered, a content stored).
    void mnuEditUndo_Click();
    void forgetUndo();

    // The plan-file life cycle. Close, new, open and exit first offer to save an open plan and
    // stop when the teacher wanted it saved and it was not.
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    // 前年度の計画から新規作成: last year's plan, the new year's choices, then the wizard to review it.
    void mnuFileRollover_Click();
    // 学校の行事予定を読み込む: the school's calendar (CSV) into the open plan, then its report.
    void mnuFileImportCalendar_Click();
    // カレンダー形式で書き出す: the school year's days off and events (and lessons) as an .ics file.
    void mnuFileICalendar_Click();
    void mnuFileClose_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFilePageSetup_Click();
    void mnuFilePrint_Click();
    // 週案の読み込み: a spreadsheet's plan book (CSV) read into the plan as planned days, in one step.
    void mnuFileImportLessonBook_Click();
    void mnuFileExit_Click();
    // One of the recent plans in the file menu (0 = the newest).
    void mnuFileRecent_Click(int index);

    void mnuEditModifyScedule_Click();
    void mnuEditModifyHoliday_Click();
    void mnuEditModifySpecial_Click();
    void mnuEditModifyTimeCredit_Click();
    void mnuEditModifyWeek_Click();
    void mnuEditModifyYear_Click();

    void mnuViewShowTimeTable_Click();
    void mnuViewSchoolSummary_Click();
    // 単元計画: the unit plan window, on the picked date.
    void mnuViewUnitPlan_Click();
    // A unit picked for the picked period: stored with the content box's text.
    void cboContentUnit_Click();
    void mnuHelpContents_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls of one row of the week, Monday (0) to Saturday (5).
    struct Row {
        QLabel* label = nullptr;
        std::array<PeriodButton*, kPeriodCount>* periods = nullptr;
        QComboBox* event = nullptr;
        QLabel* eventLabel = nullptr; // not shown: names the event box for screen readers
        QPushButton* command = nullptr;
        QLabel* kind = nullptr; // 時間割どおり, 計画 or 登録済
    };

    void buildMenus();
    void buildCalendarBand();
    void buildSubjectArea();
    void buildPalette();
    // The palette of the plan's catalogue; nothing to do while it already shows it.
    void applyPalette();
    void buildWeekRows();
    void buildPlanBook();
    // The row's event box made editable, the first time the row shows a day.
    void makeEventBoxEditable(const Row& row);
    void buildStatusBar();

    void Form_Unload();
    // After close: 開く again, and the week of 1 April of the same school year.
    void showEmptyPlan();
    bool showHelp(QWidget* owner);
    void applyPlacement(bool forceWidth);
    void applyMenuRule();
    void applyFileKeys();
    void updateClockPanels();

    // The window's title: the program, and the plan's file once it has one.
    void updateTitle();
    // The plans last opened or saved, in the file menu.
    void updateRecentMenu();
    // Registered and planned days marked on the calendar.
    void markRecordedDays();
    // A step of the week view that 元に戻す takes back; the shown week and calendar follow an undo.
    void pushUndo(DayEdits undo);
    // The record a row's day gets when it is registered as the row shows it.
    DayRecord shownRecord(int r) const;
    // Registers many days as one step; false when there were none.
    bool registerMany(DayEdits edits);
    // Arrow keys and typed subjects on the week grid; true when the key was used.
    bool weekGridKey(QWidget* watched, const QKeyEvent* key);
    // The shown palette buttons in the order they are laid out.
    std::vector<QPushButton*> shownPalette() const;

    void fillRow(int r, const WeekRow& row);
    void showStamp(PeriodButton* button, const QString& caption, const QPixmap& picture);
    void stamp(PeriodButton* button);
    void registerOrCancel(int r);
    void setRowLocked(int r, bool locked);
    // Puts the note beside the event box whose typed text it speaks of.
    void placeNote(QLineEdit* box);
    void nameRow(int r);
    std::array<QString, kPeriodCount> rowCaptions(int r) const;
    // The plan book's part of a row: its kind and what each period is about.
    void showRowPlan(int r, DayKind kind, const std::array<QString, kPeriodCount>& contents);
    void showPeriodContent(int r, int period);
    // The period whose content the content box shows and stores; none with row -1.
    void pickPeriod(int r, int period);
    // Picks a period's button for the content box and takes the keyboard there.
    void pickButton(const QWidget* button);
    // Moves the content box to the shown period before (-1) or after (+1) the picked one, in reading
    // order over every shown day, registered ones too; stores what was typed for the one it leaves.
    void movePick(int step);
    // Stores the content box's text for the picked period.
    void storePickedContent();
    void showWeekNotes();

    const Plan& plan() const;

    PlanDocument& m_document;
    Services& m_services;
    Wizard& m_wizard;
    std::unique_ptr<PlanSession> m_session;

    // Window state, never part of the plan.
    WeekSelection m_selection;
    bool m_startWizard = true;    // the first activation opens the start page
    bool m_calendarShown = false; // the calendar went to today's date once for this plan

    // Everything below the menu bar; it scrolls when the window is made smaller than the form.
    QWidget* m_client = nullptr;

    // Controls, named as the window names them.
    QFrame* fraCalenderMain = nullptr;
    MonthCalendar* MonthView1 = nullptr;
    SubjectFrame* fraSubject = nullptr;
    QGroupBox* fraPalette = nullptr;
    std::array<QPushButton*, 18> cmdSubject{}; // the longest palette; the plan's catalogue shows its own
    QString m_paletteKey;                      // the catalogue and grade the palette shows
    QLabel* lblMainComment = nullptr;
    ColumnHeading* Label7 = nullptr;
    std::array<QLabel*, kWeekRows> Label2{};
    std::array<PeriodButton*, kPeriodCount> cmdMon{}, cmdTue{}, cmdWed{}, cmdThu{}, cmdFri{}, cmdSat{};
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr, *Combo3 = nullptr, *Combo4 = nullptr, *Combo5 = nullptr,
              *Combo6 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Command5 = nullptr, *Command6 = nullptr;
    QLabel* lblMainCancel = nullptr;
    QLabel* lblMainNote = nullptr; // what an event box left out of a typed text
    QStatusBar* sbStatusBar = nullptr;
    std::array<QLabel*, 3> sbPanels{};
    QTimer* m_clockTimer = nullptr;

    QPushButton* cmdRegisterWeek = nullptr;
    QPushButton* cmdRegisterToday = nullptr;
    QAction* mnuEditUndo = nullptr;
    QAction* mnuEditBar0 = nullptr;
    QAction* mnuFileBar3 = nullptr;    // above the recent plans
    QAction* mnuFileOpenKey = nullptr; // Ctrl+O while 開く is not in the menu
    std::array<QAction*, 5> mnuFileRecent{};
    QStringList m_recentShown; // the paths the recent items stand for
    std::vector<DayEdits> m_undoSteps;

    QMenu *mnuFile = nullptr, *mnuEdit = nullptr, *mnuView = nullptr, *mnuHelp = nullptr;
    QAction *mnuFileNew = nullptr, *mnuFileRollover = nullptr, *mnuFileImportCalendar = nullptr,
            *mnuFileICalendar = nullptr, *mnuFileOpen = nullptr, *mnuFileClose = nullptr,
            *mnuFileBar0 = nullptr, *mnuFileSave = nullptr, *mnuFileSaveAs = nullptr, *mnuFileBar1 = nullptr,
            *mnuFilePageSetup = nullptr, *mnuFilePrint = nullptr, *mnuFileImportLessonBook = nullptr,
            *mnuFileBar2 = nullptr, *mnuFileExit = nullptr;
    QAction *mnuEditModifyScedule = nullptr, *mnuEditModifyHoliday = nullptr, *mnuEditModifySpecial = nullptr,
            *mnuEditModifyTimeCredit = nullptr, *mnuEditModifyWeek = nullptr, *mnuEditModifyYear = nullptr;
    QAction* mnuViewShowTimeTable = nullptr;
    QAction* mnuViewSchoolSummary = nullptr;
    QAction* mnuViewUnitPlan = nullptr;
    QAction* mnuHelpContents = nullptr;

    // Windows opened from the menus, created on first use.
    std::unique_ptr<frmDispTimeTable> m_timeTable;
    std::unique_ptr<frmSchoolSummary> m_schoolSummary;
    std::unique_ptr<dlgUnitPlan> m_unitPlan;
    // The lesson numbers of the plan's units, made again when the plan has changed.
    std::unique_ptr<UnitNumbering> m_numbering;
    std::uint64_t m_numberingRevision = 0;
    const UnitNumbering& unitNumbering();
    // Fills the unit box for the picked period: the units of its subject, its own or the next
    // unfinished one chosen.
    void fillContentUnits(int r, int period);
    void renumberWeek();
    // The shown rows' contents and units as the plan now holds them; the stamps stay as they are.
    void reloadRowContents();
    std::unique_ptr<frmPrint> m_print;
    std::unique_ptr<dlgRollover> m_rollover;
    std::unique_ptr<dlgImportReport> m_importReport;
    std::unique_ptr<dlgICalendar> m_iCalendar;
    std::unique_ptr<Plan> m_previousPlan; // while the rollover dialog is open
    std::unique_ptr<HelpWindow> m_help;
    HelpViewer m_helpViewer;

    std::array<Row, kWeekRows> m_rows{};
    std::array<QDate, 7> dateRow;                 // entry 6 unused
    std::array<QString, kWeekRows> m_rowSubjects; // each row's subject string as last loaded or stored
    std::array<DayKind, kWeekRows> m_rowKinds{};
    std::array<std::array<QString, kPeriodCount>, kWeekRows> m_rowContents;

    // The plan book below the week.
    QLabel* lblContent = nullptr;
    QLineEdit* txtContent = nullptr;
    QLabel* lblContentUnit = nullptr;
    QComboBox* cboContentUnit = nullptr;
    std::array<std::array<QString, kPeriodCount>, kWeekRows> m_rowUnits;
    QLabel* lblWeekAim = nullptr;
    QLineEdit* txtWeekAim = nullptr;
    QLabel* lblWeekReflection = nullptr;
    QLineEdit* txtWeekReflection = nullptr;
    int m_pickedRow = -1;
    int m_pickedPeriod = -1;
    QDate m_notesMonday; // the week whose texts the boxes show
    QToolButton* cmdCopyWeek = nullptr;
    QAction* mnuCopyFromShownBefore = nullptr;
    QAction* mnuCopyUndo = nullptr;
    QDate m_mondayShownBefore; // the week shown before this one: a week to copy from
    DayEdits m_copyUndo;       // what takes the last copy back, while its week is shown
    void updateCopyMenu();
};
