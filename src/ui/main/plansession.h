// The open plan's life with its file: save, save as with its backup, the save questions of close,
// new and exit, opening another plan, and the recovery copy that brings unsaved work back after the
// program or the machine stopped. The main window's menu items call it and then show the result;
// tests drive it without the window.
#pragma once

#include "core/plan.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

class PlanDocument;
struct Services;
class PlanFileError;
class QTimer;
class QWidget;
class RecoveryCopy;
struct LeftCopy;

class PlanSession : public QObject {
    Q_OBJECT

public:
    // window is the parent of the session's dialogs (none in tests without a window).
    PlanSession(PlanDocument& document, Services& services, QWidget* window = nullptr);
    ~PlanSession() override;
    PlanSession(const PlanSession&) = delete;
    PlanSession& operator=(const PlanSession&) = delete;

    // 上書き保存 and 名前を付けて保存: each true only when the plan was written.
    bool save();
    bool saveAs();
    // Asks whether to save the open plan (if any) and saves it on Yes; true when the plan may go.
    bool offerToSave(const QString& question);
    // 閉じる: the save question, then the empty plan of the same school year. True when it was
    // closed; the caller then shows the week of 1 April.
    bool close();
    // 開く: the save question, the file dialog and the reader. True when another plan was read.
    bool open();
    // The same for a plan named already (one of the recent plans): no file dialog.
    bool open(const QString& path);
    // 前年度の計画から新規作成, first step: the save question, the file dialog and the reader. The
    // previous plan and its file, or none when the teacher stopped or the file could not be read.
    std::optional<std::pair<Plan, QString>> choosePreviousPlan();
    // Its last step: the new plan in place of the open one, with no file yet and a copy of unsaved
    // work from the next check on.
    void startFrom(Plan plan);
    // The first step of 終了: the save question, then no plan, so the close that follows asks no
    // second time. False when the program must stay open.
    bool exit();

    // Start-up, before the start page: offers each copy a stopped run left in the folder, newest
    // first, and from then on keeps a copy of the open plan there whenever it differs from its
    // file. True when the teacher took a copy back: it is then the open plan, under its own file
    // name, with nothing written to that file.
    bool startRecovery(const QString& folder);
    // The recovery folder of the teacher's account.
    static QString defaultRecoveryFolder();

    // What the copy's timer does twice a second: once the document's revision has moved, compare the
    // plan with its file and its copy, and hand a changed plan to the disk; while the revision stands
    // still nothing is read or written. Public for tests and benchmarks, as is waiting for the disk.
    void keepChanges();
    void waitForDisk();
    // The copy of the open plan; empty while there is none or recovery was not started.
    QString recoveryFile() const;

private:
    // Reads a plan file in place of the open plan; a file that cannot be read is reported.
    bool read(const QString& path);
    void showPlanFileError(const PlanFileError& error, const QString& what);
    // The plan as it now is counts as its file's content (opened, saved, closed); its copy goes.
    void markUnchanged();
    void discardCopy();
    // Offers one left copy; true when the teacher took it back.
    bool offer(LeftCopy& copy);
    void copyWritten(bool ok, const QString& error);
    void copyFailed(const QString& why);

    PlanDocument& m_document;
    Services& m_services;
    QWidget* m_window;

    QString m_folder;
    std::unique_ptr<RecoveryCopy> m_copy;
    QTimer* m_timer = nullptr;
    QByteArray m_unchanged; // the plan as its file holds it (empty: not known)
    QByteArray m_copied;    // the plan as its copy holds it (empty: no copy, or a copy to write again)
    // The revision the copy was last brought up to date with; a copy that could not be written is
    // tried again at the next check, whatever the revision.
    std::uint64_t m_checkedRevision = 0;
    bool m_checkAgain = false;
    bool m_hasCopy = false;
    bool m_failing = false; // the teacher was told that the copy cannot be written
};
