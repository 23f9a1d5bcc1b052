// The main window's menu commands: the plan file's life, kept by the session, and the windows
// the menus open; the window shows what follows.
#include "ui/main/frmmain.h"

#include "core/mirteerror.h"
#include "document/lessonbookimport.h"
#include "document/plandocument.h"

#include <QDir>
#include <QFile>

#include "calendar/dates.h"
#include "core/plan.h"
#include "platform/lazyprinter.h"
#include "platform/monthcalendar.h"
#include "ui/common/services.h"
#include "ui/common/usercommand.h"
#include "ui/common/windowactivation.h"
#include "ui/help/helpwindow.h"
#include "ui/main/plansession.h"
#include "ui/reports/frmdisptimetable.h"
#include "ui/reports/frmprint.h"
#include "ui/reports/frmschoolsummary.h"

// ---------------------------------------------------------------------------------------------
// Menus: the plan-file life cycle, kept by the session; the window shows what follows from it

void frmMain::showEmptyPlan()
{
    mnuFileSave->setVisible(false);
    mnuFileOpen->setVisible(true);
    // July first, so that April comes into view from the same side whatever month was shown.
    MonthView1->setDisplayedDate(DateSerial(plan().intYear, 7, 1));
    MonthView1->setDisplayedDate(DateSerial(plan().intYear, 4, 1));
    subDispHoliday();
    MonthView1_DateClick(DateSerial(plan().intYear, 4, 1));
}

void frmMain::mnuFileNew_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        if (!m_session->close())
            return;
        showEmptyPlan();
        m_wizard.show(Wizard::Step::Class);
    });
}

void frmMain::mnuFileOpen_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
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
        m_services.dialogs.pageSetupDialog(this, *m_services.printer, QStringLiteral("ﾍﾟｰｼﾞ設定"));
    } catch (...) {
    }
}

void frmMain::mnuFilePrint_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        if (!m_print)
            m_print =
                std::make_unique<frmPrint>(plan(), m_services, [this] { return m_selection.dateSelected; });
        m_services.activation.show(m_print.get());
    });
}

void frmMain::mnuFileImportLessonBook_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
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
        const QByteArray bytes = file.read(kMaxCsvBytes + 1);
        if (bytes.size() > kMaxCsvBytes)
            throw MirteError(
                QStringLiteral("%1 は週案の CSV としては大きすぎます。").arg(QDir::toNativeSeparators(path)));
        // Checked whole first: with any error the message names the lines and nothing changes.
        const DayEdits edits = lessonBookImportEdits(plan(), bytes);
        m_document.editDays(edits);
        MonthView1_DateClick(m_selection.dateSelected);
        m_services.dialogs.message(this, QStringLiteral("%1日分の週案を読み込みました。").arg(edits.size()),
                                   Dialogs::Buttons::Ok, Dialogs::Icon::Information);
    });
}

void frmMain::mnuFileExit_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        if (m_session->exit())
            close();
    });
}

// ---------------------------------------------------------------------------------------------
// Menus: edit, view, help

void frmMain::mnuViewShowTimeTable_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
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

bool frmMain::showHelp(QWidget* owner)
{
    if (helpFileName().isEmpty())
        return false;
    if (!m_help)
        m_help = std::make_unique<HelpWindow>();
    if (!m_help->showContents())
        return false;
    if (owner && !m_help->isVisible())
        m_help->move(owner->frameGeometry().center() - m_help->rect().center());
    m_services.activation.show(m_help.get());
    return true;
}

void frmMain::mnuHelpContents_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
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
