// The main window's menu commands: the plan file's life, kept by the session, and the windows
// the menus open; the window shows what follows.
#include "ui/main/frmmain.h"

#include "calendar/dates.h"
#include "core/mirteerror.h"
#include "core/plan.h"
#include "document/lessonbookimport.h"
#include "document/plandocument.h"
#include "document/planrollover.h"
#include "document/schoolcalendar.h"
#include "planfile/csvreader.h"
#include "planfile/nativefile.h"
#include "planfile/wholefile.h"
#include "platform/lazyprinter.h"
#include "platform/monthcalendar.h"
#include "platform/recentplans.h"
#include "summary/icalendar.h"
#include "ui/common/importreport.h"
#include "ui/common/services.h"
#include "ui/common/usercommand.h"
#include "ui/common/windowactivation.h"
#include "ui/help/helpwindow.h"
#include "ui/main/dlgicalendar.h"
#include "ui/main/dlgrollover.h"
#include "ui/main/plansession.h"
#include "ui/reports/csvsave.h"
#include "ui/reports/dlgunitplan.h"
#include "ui/reports/frmdisptimetable.h"
#include "ui/reports/frmprint.h"
#include "ui/reports/frmschoolsummary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMenu>

// ---------------------------------------------------------------------------------------------
// Menus: the plan-file life cycle, kept by the session; the window shows what follows from it

void frmMain::showEmptyPlan()
{
    // The steps' days belonged to the plan that was closed: taken back now they would land in the
    // emptied one.
    forgetUndo();
    mnuFileSave->setVisible(false);
    mnuFileOpen->setVisible(true);
    applyFileKeys();
    // July first, so that April comes into view from the same side whatever month was shown.
    MonthView1->setDisplayedDate(DateSerial(plan().intYear, 7, 1));
    MonthView1->setDisplayedDate(DateSerial(plan().intYear, 4, 1));
    subDispHoliday();
    // Acts as a click on April 1 of the plan's year, so whatever a date click updates now shows
    // that day of the emptied plan.
    MonthView1_DateClick(DateSerial(plan().intYear, 4, 1));
}

void frmMain::mnuFileNew_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        // A false close means the current plan stays, for instance when the user keeps unsaved
        // work; then neither the empty view nor the wizard appears.
        if (!m_session->close())
            return;
        showEmptyPlan();
        // A new plan starts at the wizard's Class step, the same step as the schedule edit menu.
        m_wizard.show(Wizard::Step::Class);
    });
}

void frmMain::mnuFileRollover_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        auto previous = m_session->choosePreviousPlan();
        // No previous plan chosen ends the command with nothing changed.
        if (!previous)
            return;
        // The dialog and its chosen handler are made once; each later rollover only offers a new
        // previous plan to the same dialog.
        if (!m_rollover) {
            m_rollover = std::make_unique<dlgRollover>(this);
            connect(m_rollover.get(), &dlgRollover::chosen, this, [this] {
                runUserCommand(m_services.dialogs, this, [this] {
                    // Nothing is done when chosen fires with no previous plan held, for instance a
                    // second time after one rollover already ran.
                    if (!m_previousPlan)
                        return;
                    RolloverResult result = rollOver(*m_previousPlan, m_rollover->choice());
                    m_previousPlan.reset();
                    // The report is built from the result before its plan is moved into the
                    // session, since the move leaves result.plan empty.
                    const QString report = rolloverReport(result).join(u'\n');
                    m_session->startFrom(std::move(result.plan));
                    // Runs after startFrom, so the cleared undo steps and the April view come
                    // after the rolled-over plan is in place.
                    showEmptyPlan();
                    m_services.dialogs.message(this, report, Dialogs::Buttons::Ok,
                                               Dialogs::Icon::Information);
                    m_wizard.show(Wizard::Step::Class);
                });
            });
        }
        // The previous plan lives on the heap in the window because the dialog keeps it through
        // offer and the chosen handler reads it later; second goes to the dialog with it.
        m_previousPlan = std::make_unique<Plan>(std::move(previous->first));
        m_rollover->offer(*m_previousPlan, previous->second);
        m_services.activation.show(m_rollover.get());
    });
}

void frmMain::mnuFileImportCalendar_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        // A year of 0 is taken as no plan open.
        if (plan().intYear == 0) {
            m_services.dialogs.message(
                this, QStringLiteral("行事予定を読み込む計画がありません。先に計画を開くか作ってください。"),
                Dialogs::Buttons::Ok, Dialogs::Icon::Information);
            return;
        }
        const QString csv = m_services.dialogs.openFileName(
            this, QStringLiteral("学校の行事予定（CSV）を開く"), kCsvFileFilter);
        if (csv.isEmpty())
            return;
        CsvTable table;
        try {
            // A file that cannot be read is reported and the plan is left as it was.
            table = loadCsvFile(csv);
        } catch (const PlanFileError& error) {
            m_services.dialogs.message(
                this, planFileErrorText(error, QStringLiteral("行事予定を読み込めませんでした。")),
                Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
            return;
        }
        // Changes are worked out against the plan before anything is applied: any error applies
        // none, an empty set says nothing changed, otherwise all are applied and counted by report
        // lines.
        const SchoolCalendarChanges changes = schoolCalendarChanges(plan(), table);
        const QString file = QFileInfo(csv).fileName();
        QString heading;
        QString text;
        if (!changes.errors.isEmpty()) {
            heading = QStringLiteral(
                          "%1 に誤りがあるので、計画は変えていません。直してからもう一度読み込んでください。")
                          .arg(file);
            text = changes.errors.join(u'\n');
        } else if (changes.isEmpty()) {
            heading =
                QStringLiteral("%1 を読み込みました。計画はすでにこのとおりで、変わったところはありません。")
                    .arg(file);
        } else {
            m_document.importSchoolCalendar(changes);
            heading = QStringLiteral("%1 を読み込みました（%2か所）。保存すると計画ファイルに残ります。")
                          .arg(file)
                          .arg(changes.report.size());
            text = changes.report.join(u'\n');
            // Holidays are drawn again, and the selected day, when one is selected, is clicked
            // again so it shows the imported events.
            subDispHoliday();
            if (!isZeroDate(m_selection.dateSelected))
                MonthView1_DateClick(m_selection.dateSelected);
        }
        // The report dialog is made once and reused for each import.
        if (!m_importReport)
            m_importReport = std::make_unique<dlgImportReport>(this);
        m_importReport->setReport(QStringLiteral("行事予定の読み込み"), heading, text);
        m_services.activation.show(m_importReport.get());
    });
}

void frmMain::mnuFileICalendar_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        if (plan().intYear == 0) {
            m_services.dialogs.message(
                this, QStringLiteral("書き出す計画がありません。先に計画を開くか作ってください。"),
                Dialogs::Buttons::Ok, Dialogs::Icon::Information);
            return;
        }
        // Made once; each chosen asks for a path again and writes the plan as it is at that
        // moment.
        if (!m_iCalendar) {
            m_iCalendar = std::make_unique<dlgICalendar>(this);
            connect(m_iCalendar.get(), &dlgICalendar::chosen, this, [this] {
                runUserCommand(m_services.dialogs, this, [this] {
                    const QString path =
                        m_services.dialogs.saveFileName(this, QStringLiteral("カレンダー形式で書き出す"),
                                                        QStringLiteral("iCalendar (*.ics)|*.ics"));
                    if (path.isEmpty())
                        return;
                    ICalendarOptions options;
                    options.lessons = m_iCalendar->lessons();
                    options.firstPeriodStart = m_iCalendar->firstPeriodStart();
                    // The export's stamp comes from the services' clock.
                    options.stamp = m_services.clock.now();
                    // An empty optional from writeWholeFile means the file was written; a failure
                    // names the path and the reason and skips the success message.
                    if (const std::optional<WriteFailure> failed =
                            writeWholeFile(path, planICalendar(plan(), options))) {
                        m_services.dialogs.message(
                            this,
                            QStringLiteral("カレンダー形式で書き出せませんでした。\n%1\n%2")
                                .arg(QDir::toNativeSeparators(path), fileErrorReason(failed->error)),
                            Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
                        return;
                    }
                    m_services.dialogs.message(
                        this,
                        QStringLiteral(
                            "書き出しました。\n%1\nカレンダーのアプリでこのファイルを読み込んでください。")
                            .arg(QDir::toNativeSeparators(path)),
                        Dialogs::Buttons::Ok, Dialogs::Icon::Information);
                });
            });
        }
        m_services.activation.show(m_iCalendar.get());
    });
}

void frmMain::mnuFileOpen_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        // A false open means nothing was loaded and the window stays as it was.
        if (!m_session->open())
            return;
        // Coming back from the file dialog is no new activation, so the window follows the
        // loaded plan now: its school year, today's week in it, and 上書き保存.
        Form_Activate();
    });
}

void frmMain::mnuFileClose_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        if (m_session->close())
            showEmptyPlan();
    });
}

void frmMain::mnuFileSave_Click()
{
    // Save and Save As are left wholly to the session.
    runUserCommand(m_services.dialogs, this, [this] { m_session->save(); });
}

void frmMain::mnuFileSaveAs_Click()
{
    runUserCommand(m_services.dialogs, this, [this] { m_session->saveAs(); });
}

void frmMain::mnuFilePageSetup_Click()
{
    // Cancelled or failed, the printer keeps its settings and nothing is said.
    try {
        // Runs outside runUserCommand; any exception from the dialog is swallowed here.
        m_services.dialogs.pageSetupDialog(this, *m_services.printer, QStringLiteral("ﾍﾟｰｼﾞ設定"));
    } catch (...) {
    }
}

void frmMain::mnuFilePrint_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        // Made once; the date is read through the lambda at each call, so the print form sees the
        // selection of that moment, not of when it was made.
        if (!m_print)
            m_print =
                std::make_unique<frmPrint>(plan(), m_services, [this] { return m_selection.dateSelected; });
        m_services.activation.show(m_print.get());
    });
}

void frmMain::mnuFileImportLessonBook_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        // With no plan open the command ends without a message.
        if (plan().intYear == 0)
            return;
        const QString path = m_services.dialogs.openFileName(this, QStringLiteral("週案の読み込み"),
                                                             QStringLiteral("CSV ファイル (*.csv)|*.csv"));
        if (path.isEmpty())
            return;
        // A year of rows is about 2,000 lines of 60 characters; anything far larger is no plan book.
        constexpr qint64 kMaxCsvBytes = 4 * 1024 * 1024;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw MirteError(QStringLiteral("%1 を開けません。").arg(QDir::toNativeSeparators(path)));
        // Reading one byte past the limit tells a larger file apart without reading it all: with a
        // limit of 4,194,304 bytes, a 5 MB file yields 4,194,305 bytes and is refused.
        const QByteArray bytes = file.read(kMaxCsvBytes + 1);
        if (bytes.size() > kMaxCsvBytes)
            throw MirteError(
                QStringLiteral("%1 は週案の CSV としては大きすぎます。").arg(QDir::toNativeSeparators(path)));
        // Checked whole first: with any error the message names the lines and nothing changes.
        const DayEdits edits = lessonBookImportEdits(plan(), bytes);
        m_document.editDays(edits);
        // The selected day is clicked again so its view shows the imported lesson book.
        MonthView1_DateClick(m_selection.dateSelected);
        // The count is the number of day edits, one per day.
        m_services.dialogs.message(this, QStringLiteral("%1日分の週案を読み込みました。").arg(edits.size()),
                                   Dialogs::Buttons::Ok, Dialogs::Icon::Information);
    });
}

void frmMain::mnuFileExit_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        // The window closes only when the session agrees to exit.
        if (m_session->exit())
            close();
    });
}

void frmMain::updateRecentMenu()
{
    // The list is loaded again on each call; the menu has a fixed number of slots, and slots past
    // the list's length are hidden.
    m_recentShown = RecentPlans::load();
    const QFontMetrics metrics(mnuFile->font());
    for (int i = 0; i < int(mnuFileRecent.size()); ++i) {
        QAction* a = mnuFileRecent[std::size_t(i)];
        const bool shown = i < m_recentShown.size();
        a->setVisible(shown);
        if (!shown)
            continue;
        const QString path = QDir::toNativeSeparators(m_recentShown[i]);
        // The file's name first, the folder after it, cut in its middle when long.
        const QFileInfo file(path);
        // The folder is cut in its middle to the width of 24 'あ' characters in the menu's font, so
        // long paths keep both ends.
        const QString folder = metrics.elidedText(QDir::toNativeSeparators(file.absolutePath()),
                                                  Qt::ElideMiddle, metrics.horizontalAdvance(u'あ') * 24);
        // The slot's number follows an ampersand, which makes it the item's access key.
        a->setText(QStringLiteral("&%1 %2  (%3)").arg(i + 1).arg(file.fileName(), folder));
        a->setToolTip(path);
        a->setStatusTip(path);
    }
    // The separator before the recent files shows only when there is at least one.
    mnuFileBar3->setVisible(!m_recentShown.isEmpty());
}

void frmMain::mnuFileRecent_Click(int index)
{
    runUserCommand(m_services.dialogs, this, [this, index] {
        // The index is checked against the list loaded by the last updateRecentMenu, the one the
        // slots were built from.
        if (index < 0 || index >= m_recentShown.size())
            return;
        const QString path = m_recentShown[index];
        // A missing file is dropped from the list and the menu rebuilt; nothing is opened.
        if (RecentPlans::dropIfMissing(m_services.dialogs, this, path)) {
            updateRecentMenu();
            return;
        }
        if (!m_session->open(path))
            return;
        // As after the file dialog, the window follows the loaded plan at once.
        Form_Activate();
    });
}

// ---------------------------------------------------------------------------------------------
// Menus: edit, view, help

void frmMain::mnuViewShowTimeTable_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        // Made once with the plan, the shared selection and services it was given then; later
        // calls only show it again.
        if (!m_timeTable)
            m_timeTable = std::make_unique<frmDispTimeTable>(plan(), m_selection, m_services);
        m_services.activation.show(m_timeTable.get());
    });
}

void frmMain::mnuViewSchoolSummary_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        if (!m_schoolSummary)
            m_schoolSummary = std::make_unique<frmSchoolSummary>(m_services);
        m_services.activation.show(m_schoolSummary.get());
    });
}

void frmMain::mnuViewUnitPlan_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        // With no plan open the command ends without a message.
        if (plan().intYear == 0)
            return;
        if (!m_unitPlan) {
            m_unitPlan = std::make_unique<dlgUnitPlan>(m_document, m_services);
            // The signal is connected once, when the dialog is made, so units changed there reload
            // the row contents.
            connect(m_unitPlan.get(), &dlgUnitPlan::unitsChanged, this, &frmMain::reloadRowContents);
        }
        // The shown date follows the selection on each call, even when the dialog already exists.
        m_unitPlan->setShownDate(m_selection.dateSelected);
        m_services.activation.show(m_unitPlan.get());
    });
}

bool frmMain::showHelp(QWidget* owner)
{
    // Without a help file, or when the contents cannot be shown, false is returned and the caller
    // reports it.
    if (helpFileName().isEmpty())
        return false;
    if (!m_help)
        m_help = std::make_unique<HelpWindow>();
    if (!m_help->showContents())
        return false;
    // Centred on the owner only when not already visible, so an open help window stays where the
    // user put it.
    if (owner && !m_help->isVisible())
        m_help->move(owner->frameGeometry().center() - m_help->rect().center());
    m_services.activation.show(m_help.get());
    return true;
}

void frmMain::mnuHelpContents_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        // A help viewer set on the window takes the place of showHelp.
        const bool shown = m_helpViewer ? m_helpViewer(this) : showHelp(this);
        if (!shown)
            m_services.dialogs.message(this,
                                       QStringLiteral("ﾍﾙﾌﾟの目次を表示できません。 "
                                                      "このﾌﾟﾛｼﾞｪｸﾄに関連付けられたﾍﾙﾌﾟが存在しません。"),
                                       Dialogs::Buttons::Ok, Dialogs::Icon::Information, windowTitle());
    });
}

void frmMain::mnuEditModifyScedule_Click()
{
    // Each edit menu opens the same wizard at its own step; what the step changes is left to the
    // wizard.
    runUserCommand(m_services.dialogs, this, [this] { m_wizard.show(Wizard::Step::Class); });
}
void frmMain::mnuEditModifyHoliday_Click()
{
    runUserCommand(m_services.dialogs, this, [this] { m_wizard.show(Wizard::Step::HolidayRules); });
}
void frmMain::mnuEditModifySpecial_Click()
{
    runUserCommand(m_services.dialogs, this, [this] { m_wizard.show(Wizard::Step::HolidayCalendar); });
}
void frmMain::mnuEditModifyTimeCredit_Click()
{
    runUserCommand(m_services.dialogs, this, [this] { m_wizard.show(Wizard::Step::PeriodLengths); });
}
void frmMain::mnuEditModifyWeek_Click()
{
    runUserCommand(m_services.dialogs, this, [this] { m_wizard.show(Wizard::Step::Timetable); });
}
void frmMain::mnuEditModifyYear_Click()
{
    runUserCommand(m_services.dialogs, this, [this] { m_wizard.show(Wizard::Step::AnnualPlan); });
}
