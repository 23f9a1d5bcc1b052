#include "ui/main/plansession.h"

#include "core/mirteerror.h"
#include "document/plandocument.h"
#include "planfile/nativefile.h"
#include "planfile/planbackup.h"
#include "planfile/planfile.h"
#include "planfile/planreader.h"
#include "planfile/planwriter.h"
#include "platform/dialogs.h"
#include "ui/common/services.h"
#include "ui/common/usercommand.h"
#include "ui/main/recoverycopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

namespace {
const QString kCloseQuestion = QStringLiteral("閉じる前にファイルを保存しますか。");
const QString kExitQuestion = QStringLiteral("終了前にファイルを保存しますか。");
// Often enough that a change reaches the disk within a second, seldom enough to cost nothing.
constexpr int kCopyCheckInterval = 500; // ms
} // namespace

PlanSession::PlanSession(PlanDocument& document, Services& services, QWidget* window)
    : m_document(document), m_services(services), m_window(window)
{
    connect(&m_document, &PlanDocument::markedClean, this, &PlanSession::markUnchanged);
}

PlanSession::~PlanSession() = default;

QString PlanSession::defaultRecoveryFolder()
{
    // The machine's own data folder: %LOCALAPPDATA% on Windows, not the roaming profile a school network
    // may copy at every logon; elsewhere it is the same folder as AppDataLocation.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("recovery"));
}

void PlanSession::showPlanFileError(const PlanFileError& error, const QString& what)
{
    m_services.dialogs.message(m_window, planFileErrorText(error, what), Dialogs::Buttons::Ok,
                               Dialogs::Icon::Warning);
}

bool PlanSession::save()
{
    try {
        if (m_document.save() == SaveResult::NothingToSave) {
            m_services.dialogs.message(m_window, nothingToSaveMessage());
            return false;
        }
    } catch (const PlanFileError& error) {
        showPlanFileError(error, QStringLiteral("計画ファイルを保存できませんでした。"));
        return false;
    }
    return true;
}

bool PlanSession::saveAs()
{
    QString path =
        m_services.dialogs.saveFileName(m_window, QStringLiteral("ファイル名を付けて保存"), kPlanFileFilter);
    if (path.isEmpty())
        return false;
    if (m_document.plan().intYear == 0) {
        // Nothing would be written, so the chosen file is left alone, backup step included.
        m_services.dialogs.message(m_window, nothingToSaveMessage());
        return false;
    }
    // A name typed without the plan files' ending gets it, so the file shows among the plans; the
    // dialog asked about replacing the name as typed only, so a file under the longer name is asked
    // about here.
    if (!path.endsWith(QStringLiteral(".rv"), Qt::CaseInsensitive)) {
        path += QStringLiteral(".rv");
        if (QFileInfo::exists(path) &&
            m_services.dialogs.message(m_window,
                                       QStringLiteral("%1 は既にあります。上書きしますか？")
                                           .arg(QDir::toNativeSeparators(QFileInfo(path).fileName())),
                                       Dialogs::Buttons::YesNoDefaultNo,
                                       Dialogs::Icon::Warning) != Dialogs::Answer::Yes)
            return false;
    }
    // The file's old content survives as its backup; the new one replaces it only once written
    // whole, so a failed backup need not stop the save. A failed save leaves the plan where it was.
    copyToBackup(path);
    try {
        m_document.saveAs(path);
    } catch (const PlanFileError& error) {
        showPlanFileError(error, QStringLiteral("計画ファイルを保存できませんでした。"));
        return false;
    }
    return true;
}

bool PlanSession::offerToSave(const QString& question)
{
    if (m_document.plan().intYear == 0)
        return true;
    if (m_services.dialogs.message(m_window, question, Dialogs::Buttons::YesNo) != Dialogs::Answer::Yes)
        return true;
    return m_document.fileName().isEmpty() ? saveAs() : save();
}

bool PlanSession::close()
{
    if (!offerToSave(kCloseQuestion))
        return false;
    m_document.close();
    return true;
}

bool PlanSession::open()
{
    if (!offerToSave(kCloseQuestion))
        return false;
    const QString path = m_services.dialogs.openFileName(m_window, QStringLiteral("開く"), kPlanFileFilter);
    if (path.isEmpty())
        return false;
    return read(path);
}

bool PlanSession::open(const QString& path)
{
    if (!offerToSave(kCloseQuestion))
        return false;
    return read(path);
}

bool PlanSession::read(const QString& path)
{
    try {
        // The plan is replaced only once the whole file was read.
        m_document.open(path);
    } catch (const PlanFileError& error) {
        showPlanFileError(error, QStringLiteral("計画ファイルを読み込めませんでした。"));
        return false;
    }
    return true;
}

std::optional<std::pair<Plan, QString>> PlanSession::choosePreviousPlan()
{
    if (!offerToSave(kCloseQuestion))
        return std::nullopt;
    const QString path =
        m_services.dialogs.openFileName(m_window, QStringLiteral("前年度の計画を開く"), kPlanFileFilter);
    if (path.isEmpty())
        return std::nullopt;
    try {
        return std::make_pair(LoadPlanFile(path), path);
    } catch (const PlanFileError& error) {
        showPlanFileError(error, QStringLiteral("計画ファイルを読み込めませんでした。"));
        return std::nullopt;
    }
}

void PlanSession::startFrom(Plan plan)
{
    // The plan that goes was saved or is not to be kept, as after 閉じる.
    discardCopy();
    m_document.startFrom(std::move(plan));
    m_unchanged.clear(); // no file holds it yet
}

bool PlanSession::exit()
{
    if (!offerToSave(kExitQuestion))
        return false;
    m_document.letGo();
    discardCopy(); // saved, or not to be kept: a run that ends so leaves no copy behind
    return true;
}

// ---------------------------------------------------------------------------------------------
// The recovery copy

bool PlanSession::startRecovery(const QString& folder)
{
    m_folder = folder;
    bool recovered = false;
    {
        std::vector<LeftCopy> left = claimLeftCopies(folder);
        // Only one plan can be open: after one was taken back, the others wait for the next start
        // (their locks go with the list).
        for (LeftCopy& copy : left)
            if (!recovered)
                recovered = offer(copy);
    }
    if (!m_copy)
        m_copy = RecoveryCopy::create(folder, m_services.clock.now());
    connect(m_copy.get(), &RecoveryCopy::done, this, &PlanSession::copyWritten);
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("recoveryTimer"));
    connect(m_timer, &QTimer::timeout, this, &PlanSession::keepChanges);
    m_timer->start(kCopyCheckInterval);
    return recovered;
}

bool PlanSession::offer(LeftCopy& copy)
{
    QByteArray bytes;
    Plan plan;
    try {
        const QString shown = QDir::toNativeSeparators(copy.planPath);
        QFile file(copy.planPath);
        clearFileError();
        if (!file.open(QIODevice::ReadOnly))
            throw PlanFileError(shown, 0,
                                QStringLiteral("開けません（%1）。").arg(fileErrorReason(lastFileError())));
        bytes = file.readAll();
        // A copy is offered only as it was written: one cut short may still read as a plan.
        const std::optional<RecoveryInfo> info = copy.infoOf(bytes);
        if (!info)
            throw PlanFileError(shown, 0,
                                bytes.isEmpty() ? QStringLiteral("控えが空です。")
                                                : QStringLiteral("控えが書き込みの途中で切れています。"));
        copy.info = *info;
        plan = readPlan(bytes, shown);
    } catch (const PlanFileError& error) {
        // Never deleted unread: it goes aside like a copy the teacher declined.
        const QString kept = setAside(copy, m_folder);
        m_services.dialogs.message(
            m_window,
            planFileErrorText(error, QStringLiteral("前回の作業内容を復元できませんでした。")) +
                QStringLiteral("\n\n控えは次の場所に残しました。\n") + QDir::toNativeSeparators(kept),
            Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
        return false;
    }

    const QString name = copy.info.planFileName.isEmpty() ? QStringLiteral("新しい計画")
                                                          : QDir::toNativeSeparators(copy.info.planFileName);
    const QString question =
        QStringLiteral("前回の作業内容が保存されていません。復元しますか。\n\n%1\n最後の変更: %2")
            .arg(name, copy.info.changed.toString(QStringLiteral("yyyy/MM/dd H:mm")));
    if (m_services.dialogs.message(m_window, question, Dialogs::Buttons::YesNo, Dialogs::Icon::Question) !=
        Dialogs::Answer::Yes) {
        setAside(copy, m_folder); // a wrong answer loses nothing
        return false;
    }

    // It belongs where it came from, so 上書き保存 writes it there; until then it is written nowhere.
    m_document.restore(std::move(plan), copy.info.planFileName);
    // The copy stays this run's own until the plan is saved or let go.
    m_unchanged.clear();
    m_copied = bytes;
    m_hasCopy = true;
    m_checkedRevision = m_document.revision();
    m_copy = RecoveryCopy::adopt(std::move(copy), bytes);
    return true;
}

void PlanSession::keepChanges()
{
    const Plan& plan = m_document.plan();
    if (!m_copy || plan.intYear == 0)
        return;
    if (m_document.revision() == m_checkedRevision && !m_checkAgain)
        return;
    m_checkedRevision = m_document.revision();
    m_checkAgain = false;
    QByteArray bytes;
    try {
        bytes = serializePlan(plan);
    } catch (const PlanFileError& error) {
        copyFailed(error.message());
        return;
    }
    if (bytes == (m_hasCopy ? m_copied : m_unchanged))
        return;
    if (bytes == m_unchanged) { // changed back to what the file holds
        discardCopy();
        return;
    }
    m_copied = bytes;
    m_hasCopy = true;
    m_copy->write(bytes, RecoveryInfo{m_document.fileName(), m_services.clock.now()});
}

void PlanSession::waitForDisk()
{
    if (m_copy)
        m_copy->waitForDisk();
}

QString PlanSession::recoveryFile() const
{
    return m_copy && m_hasCopy ? m_copy->planPath() : QString();
}

void PlanSession::markUnchanged()
{
    if (!m_copy)
        return;
    try {
        m_unchanged = serializePlan(m_document.plan());
    } catch (const PlanFileError&) {
        m_unchanged.clear();
    }
    m_checkedRevision = m_document.revision();
    discardCopy();
}

void PlanSession::discardCopy()
{
    if (m_copy && m_hasCopy)
        m_copy->remove();
    m_hasCopy = false;
    m_copied.clear();
}

void PlanSession::copyWritten(bool ok, const QString& error)
{
    if (ok) {
        m_failing = false;
        return;
    }
    if (!m_hasCopy)
        return;       // a removal that failed: at worst the next start asks about work that was kept
    m_copied.clear(); // written again at the next check
    m_checkAgain = true;
    copyFailed(error);
}

void PlanSession::copyFailed(const QString& why)
{
    // Told once, not at every change, until a copy could be written again.
    if (m_failing)
        return;
    m_failing = true;
    m_services.dialogs.message(m_window,
                               QStringLiteral("作業内容の控えを書き込めません。このままでは、停電などで"
                                              "終了したときに、保存していない作業が失われます。"
                                              "早めに保存してください。\n%1")
                                   .arg(why),
                               Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
}
