// The plan session without the window: the copy of unsaved work it keeps while a plan is open,
// when that copy goes, and what the next start does with a copy a stopped run left behind.
#include "document/plandocument.h"
#include "planbuilder.h"
#include "planfile/planfile.h"
#include "planfile/planreader.h"
#include "planfile/planwriter.h"
#include "scripteddialogs.h"
#include "ui/common/quietservices.h"
#include "ui/main/plansession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#ifndef _WIN32
#include <sys/mount.h>
#endif

namespace {
const QDateTime kNow(QDate(2002, 10, 17), QTime(9, 0));
const QDate kTuesday(2002, 10, 15);

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesIn(const QString& folder, const QString& pattern = QStringLiteral("*.rv"))
{
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}

// A run of the program as far as its plan goes: its state, dialogs and session.
struct ProgramRun {
    explicit ProgramRun(ScriptedDialogs& dialogs)
        : services(kNow, &dialogs), session(document, services.services)
    {
    }
    // Checks the plan against its file and copy now, and waits until the disk has done its part.
    void settle()
    {
        session.keepChanges();
        session.waitForDisk();
        QCoreApplication::processEvents(); // the disk's answer
    }

    PlanDocument document;
    QuietServices services;
    PlanSession session;
};
} // namespace

class RecoveryCopyTest : public ::testing::Test {
protected:
    RecoveryCopyTest()
    {
        plan = dir.filePath(QStringLiteral("3-2.rv"));
        EXPECT_EQ(SavePlanFile(timetablePlan(2002), plan), SaveResult::Saved);
        onDisk = contentOf(plan);
    }

    // A run with the plan open, as the start page or the desktop's file leaves it.
    std::unique_ptr<ProgramRun> openRun()
    {
        auto run = std::make_unique<ProgramRun>(dialogs);
        EXPECT_FALSE(run->session.startRecovery(folder()));
        run->document.open(plan);
        return run;
    }
    // A run that registered Tuesday and then stopped without a word: its copy stays behind.
    void leaveAChangedRun()
    {
        std::unique_ptr<ProgramRun> run = openRun();
        run->document.registerDay(kTuesday, kTimetable[1], {});
        run->settle();
        ASSERT_EQ(filesIn(folder()).size(), 1);
    }
    QString folder() const { return dir.filePath(QStringLiteral("recovery")); }
    QString kept() const { return dir.filePath(QStringLiteral("recovery/kept")); }

    QTemporaryDir dir;
    QString plan;
    QByteArray onDisk;
    ScriptedDialogs dialogs;
};

TEST_F(RecoveryCopyTest, ACopyFollowsEveryChangeUntilTheSave)
{
    std::unique_ptr<ProgramRun> run = openRun();
    run->settle();
    EXPECT_TRUE(filesIn(folder()).isEmpty()) << "an unchanged plan needs no copy";

    run->document.registerDay(kTuesday, kTimetable[1], QStringLiteral("遠足"));
    run->settle();
    const QString copy = run->session.recoveryFile();
    ASSERT_FALSE(copy.isEmpty());
    const Plan read = readPlan(contentOf(copy), copy);
    ASSERT_NE(recordOf(read, kTuesday), nullptr);
    EXPECT_EQ(recordOf(read, kTuesday)->strComment, QStringLiteral("遠足"));
    QString info = copy;
    info.replace(QStringLiteral(".rv"), QStringLiteral(".json"));
    const QJsonObject about = QJsonDocument::fromJson(contentOf(info)).object();
    EXPECT_EQ(about.value(QStringLiteral("file")).toString(), plan);
    EXPECT_EQ(QDateTime::fromString(about.value(QStringLiteral("changed")).toString(), Qt::ISODate), kNow);
    EXPECT_EQ(contentOf(plan), onDisk) << "the plan file waits for the teacher's save";

    // A cancel is a change the file keeps too.
    run->document.cancelDay(kTuesday);
    run->settle();
    EXPECT_TRUE(recordOf(readPlan(contentOf(copy), copy), kTuesday)->boolNowPlanning);

    ASSERT_TRUE(run->session.save());
    run->session.waitForDisk();
    EXPECT_TRUE(filesIn(folder()).isEmpty());
    EXPECT_TRUE(run->session.recoveryFile().isEmpty());
    run->settle();
    EXPECT_TRUE(filesIn(folder()).isEmpty()) << "the saved plan is its file";
}

// The copy is brought up to date when the document's revision has moved, and only then: while it
// stands still, however often the timer looks, the copy on disk is not written (a marker put in its
// place stays), and the next change through the document is in the next copy.
TEST_F(RecoveryCopyTest, NothingIsWrittenWhileTheRevisionStandsStill)
{
    std::unique_ptr<ProgramRun> run = openRun();
    run->document.registerDay(kTuesday, kTimetable[1], {});
    run->settle();
    const QString copy = run->session.recoveryFile();
    ASSERT_FALSE(copy.isEmpty());
    const QByteArray marker("written by the test, not by the program\r\n");
    {
        QFile file(copy);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(marker), marker.size());
    }

    const std::uint64_t revision = run->document.revision();
    for (int tick = 0; tick < 5; ++tick)
        run->settle();
    EXPECT_EQ(run->document.revision(), revision);
    EXPECT_EQ(contentOf(copy), marker) << "nothing written while the revision stood still";

    const QDate wednesday = kTuesday.addDays(1);
    run->document.registerDay(wednesday, kTimetable[2], QStringLiteral("参観"));
    run->settle();
    ASSERT_EQ(run->session.recoveryFile(), copy);
    const Plan read = readPlan(contentOf(copy), copy);
    ASSERT_NE(recordOf(read, wednesday), nullptr);
    EXPECT_EQ(recordOf(read, wednesday)->strComment, QStringLiteral("参観"));
    ASSERT_NE(recordOf(read, kTuesday), nullptr) << "the copy is the whole plan as it now is";
    EXPECT_EQ(contentOf(plan), onDisk);
}

TEST_F(RecoveryCopyTest, TheCopyGoesWhenTheTeacherLetsTheChangesGo)
{
    const QString other = dir.filePath(QStringLiteral("other.rv"));
    QFile::copy(plan, other);
    const struct {
        const char* what;
        std::function<bool(ProgramRun&)> command;
        bool copyStays;
    } cases[] = {
        {"close answered No",
         [&](ProgramRun& run) {
             dialogs.answerMessage(Dialogs::Answer::No);
             return run.session.close();
         },
         false},
        {"exit answered No",
         [&](ProgramRun& run) {
             dialogs.answerMessage(Dialogs::Answer::No);
             return run.session.exit();
         },
         false},
        {"another plan opened",
         [&](ProgramRun& run) {
             dialogs.answerMessage(Dialogs::Answer::No);
             dialogs.answerOpenFile(other);
             return run.session.open();
         },
         false},
        {"open cancelled: the changed plan is still open",
         [&](ProgramRun& run) {
             dialogs.answerMessage(Dialogs::Answer::No);
             dialogs.answerOpenFile({});
             return !run.session.open();
         },
         true},
        {"changed back to what the file holds",
         [&](ProgramRun& run) {
             run.document.editDays({{kTuesday, std::nullopt}});
             run.settle();
             return true;
         },
         false},
    };
    for (const auto& c : cases) {
        std::unique_ptr<ProgramRun> run = openRun();
        run->document.registerDay(kTuesday, kTimetable[1], {});
        run->settle();
        ASSERT_EQ(filesIn(folder()).size(), 1) << c.what;
        EXPECT_TRUE(c.command(*run)) << c.what;
        run->settle(); // the closed plan of the same year is no change of the teacher's
        EXPECT_EQ(filesIn(folder()).size(), c.copyStays ? 1 : 0) << c.what;
        EXPECT_TRUE(dialogs.allAnswered()) << c.what;
        run.reset();
        for (const QString& name : filesIn(folder(), QStringLiteral("*")))
            QFile::remove(QDir(folder()).filePath(name));
    }
    EXPECT_EQ(contentOf(plan), onDisk);
}

TEST_F(RecoveryCopyTest, TheNextStartBringsTheWorkBackOnYes)
{
    leaveAChangedRun();

    dialogs.answerMessage(Dialogs::Answer::Yes);
    ProgramRun next(dialogs);
    EXPECT_TRUE(next.session.startRecovery(folder())) << "the start page does not come";
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0],
              QStringLiteral(
                  "前回の作業内容が保存されていません。復元しますか。\n\n%1\n最後の変更: 2002/10/17 9:00")
                  .arg(QDir::toNativeSeparators(plan)));
    EXPECT_EQ(dialogs.calls()[0].buttons, Dialogs::Buttons::YesNo);

    EXPECT_EQ(next.document.plan().intYear, 2002);
    EXPECT_EQ(next.document.fileName(), plan);
    ASSERT_NE(recordOf(next.document.plan(), kTuesday), nullptr);
    EXPECT_EQ(contentOf(plan), onDisk) << "nothing is written until the teacher saves";

    // The copy stays this run's own: still there should this run stop too, gone with the save.
    next.settle();
    EXPECT_EQ(filesIn(folder()).size(), 1);
    ASSERT_TRUE(next.session.save());
    next.session.waitForDisk();
    EXPECT_TRUE(filesIn(folder()).isEmpty());
    EXPECT_NE(recordOf(readPlan(contentOf(plan), plan), kTuesday), nullptr);
}

TEST_F(RecoveryCopyTest, NoSetsTheCopyAsideUnderItsDate)
{
    {
        // A new plan that never had a file.
        ProgramRun run(dialogs);
        run.session.startRecovery(folder());
        run.document.restore(timetablePlan(2002), {});
        run.settle();
        ASSERT_EQ(filesIn(folder()).size(), 1);
    }
    const QByteArray copy = contentOf(QDir(folder()).filePath(filesIn(folder())[0]));

    dialogs.answerMessage(Dialogs::Answer::No);
    ProgramRun next(dialogs);
    EXPECT_FALSE(next.session.startRecovery(folder()));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].endsWith(QStringLiteral("\n\n新しい計画\n最後の変更: 2002/10/17 9:00")))
        << dialogs.messages()[0].toStdString();
    EXPECT_EQ(next.document.plan().intYear, 0);
    EXPECT_TRUE(filesIn(folder()).isEmpty());
    EXPECT_EQ(filesIn(kept()), QStringList{QStringLiteral("2002-10-17 0900 新しい計画.rv")});
    EXPECT_EQ(contentOf(QDir(kept()).filePath(filesIn(kept())[0])), copy);

    // Nothing is asked again about it.
    ProgramRun third(dialogs);
    EXPECT_FALSE(third.session.startRecovery(folder()));
    EXPECT_EQ(dialogs.messages().size(), 1);
}

TEST_F(RecoveryCopyTest, ADamagedCopyIsReportedAndSetAsideUnread)
{
    ASSERT_TRUE(QDir().mkpath(folder()));
    const QByteArray damaged = onDisk.left(onDisk.size() / 2) + "\xff\xff\r\n";
    const QString path = QDir(folder()).filePath(QStringLiteral("20021017-090000-77.rv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();

    dialogs.answerMessage(Dialogs::Answer::Ok);
    ProgramRun next(dialogs);
    EXPECT_FALSE(next.session.startRecovery(folder()));
    ASSERT_EQ(dialogs.calls().size(), 1);
    const QString text = dialogs.messages()[0];
    EXPECT_TRUE(text.startsWith(QStringLiteral("前回の作業内容を復元できませんでした。\n") +
                                QDir::toNativeSeparators(path)))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(" 行目: ")));
    EXPECT_EQ(dialogs.calls()[0].buttons, Dialogs::Buttons::Ok);
    EXPECT_EQ(next.document.plan().intYear, 0);
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_EQ(filesIn(kept()).size(), 1);
    EXPECT_TRUE(text.endsWith(QDir::toNativeSeparators(QDir(kept()).filePath(filesIn(kept())[0]))));
    EXPECT_EQ(contentOf(QDir(kept()).filePath(filesIn(kept())[0])), damaged);
}

TEST_F(RecoveryCopyTest, ACopyOfARunningProgramIsNotOffered)
{
    std::unique_ptr<ProgramRun> first = openRun();
    first->document.registerDay(kTuesday, kTimetable[1], {});
    first->settle();

    ProgramRun second(dialogs); // would fail on a question nobody expected
    EXPECT_FALSE(second.session.startRecovery(folder()));
    EXPECT_TRUE(dialogs.calls().isEmpty());
    EXPECT_EQ(filesIn(folder()).size(), 1);
}

TEST_F(RecoveryCopyTest, AFailingCopyIsToldOnceNotAtEveryChange)
{
    // A folder that cannot be made: its parent is a file.
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ProgramRun run(dialogs);
    run.session.startRecovery(dir.filePath(QStringLiteral("blocker/recovery")));
    run.document.open(plan);

    dialogs.answerMessage(Dialogs::Answer::Ok);
    for (int change = 0; change < 3; ++change) {
        run.document.registerDay(kTuesday.addDays(change), kTimetable[1], {});
        run.settle();
    }
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].startsWith(QStringLiteral("作業内容の控えを書き込めません。")))
        << dialogs.messages()[0].toStdString();
    EXPECT_EQ(dialogs.calls()[0].icon, Dialogs::Icon::Warning);
}

#ifndef _WIN32 // the test below says why it is skipped on Windows
namespace {

// A disk of its own, small enough to fill: a tmpfs mounted over a temporary folder for the test
// (which takes root; the test says so and is skipped elsewhere).
class SmallDisk {
public:
    SmallDisk()
    {
        const QByteArray where = QFile::encodeName(m_mountPoint.path());
        if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k") == 0)
            m_mounted = true;
        else
            m_why = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~SmallDisk()
    {
        m_filler.close();
        if (m_mounted)
            ::umount2(QFile::encodeName(m_mountPoint.path()).constData(), MNT_DETACH);
    }
    bool isMounted() const { return m_mounted; }
    QString whyNot() const { return m_why; }
    QString path(const QString& name) const { return m_mountPoint.filePath(name); }

    // Takes every byte left, then gives back `pages` pages of it.
    void fill(int pages = 0)
    {
        m_filler.close();
        m_filler.setFileName(path(QStringLiteral("filler")));
        ASSERT_TRUE(m_filler.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered));
        const QByteArray block(kPage, 'x');
        while (m_filler.write(block) == kPage) {
        }
        ASSERT_TRUE(m_filler.resize(m_filler.size() - qint64(pages) * kPage));
    }
    void empty() { ASSERT_TRUE(m_filler.resize(0)); }

private:
    static constexpr int kPage = 4096;
    QTemporaryDir m_mountPoint;
    QFile m_filler;
    bool m_mounted = false;
    QString m_why;
};

} // namespace
#endif

// A full disk: the copy cannot be written whole, which is said once for the run of failures; the
// good copy on disk is never replaced by a short one, and is what the next start offers.
TEST_F(RecoveryCopyTest, AFullDiskKeepsTheLastWholeCopyAndSaysSoOnce)
{
#ifdef _WIN32
    GTEST_SKIP() << "a small file system to fill is mounted the Linux way";
#else
    SmallDisk disk;
    if (!disk.isMounted())
        GTEST_SKIP() << "no small disk to fill: mounting a tmpfs failed (" << disk.whyNot().toStdString()
                     << "); the test needs root";
    const QString recovery = disk.path(QStringLiteral("recovery"));
    auto run = std::make_unique<ProgramRun>(dialogs);
    EXPECT_FALSE(run->session.startRecovery(recovery));
    run->document.open(plan);
    run->document.registerDay(kTuesday, kTimetable[1], {});
    run->settle();
    const QString copy = run->session.recoveryFile();
    const QByteArray whole = contentOf(copy);
    ASSERT_FALSE(whole.isEmpty());

    // No room at all: neither the info nor the plan can be written.
    disk.fill();
    dialogs.answerMessage(Dialogs::Answer::Ok);
    QDateTime later = kNow;
    for (int day = 1; day <= 3; ++day) {
        later = later.addSecs(60);
        run->services.clock.set(later);
        run->document.registerDay(kTuesday.addDays(day), kTimetable[1], {});
        run->settle();
    }
    // Room for the small info but not for the plan, which five months of days make larger than the page left.
    disk.empty();
    disk.fill(1);
    run->services.clock.set(later.addSecs(60));
    for (QDate d(2002, 11, 1); d <= QDate(2003, 3, 31); d = d.addDays(1))
        run->document.registerDay(d, kTimetable[1], QStringLiteral("家庭訪問"));
    ASSERT_GT(serializePlan(run->document.plan()).size(), 4096);
    run->settle();

    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].startsWith(QStringLiteral("作業内容の控えを書き込めません。")));
    EXPECT_TRUE(dialogs.messages()[0].endsWith(QStringLiteral("（ディスクの空きが足りません）")))
        << dialogs.messages()[0].toStdString();
    EXPECT_EQ(contentOf(copy), whole) << "the last whole copy stays";
    // The info went ahead of its plan: it knows the copy on disk as the one before.
    QString infoPath = copy;
    infoPath.replace(QStringLiteral(".rv"), QStringLiteral(".json"));
    const QJsonObject info = QJsonDocument::fromJson(contentOf(infoPath)).object();
    EXPECT_EQ(QDateTime::fromString(info.value(QStringLiteral("changed")).toString(), Qt::ISODate),
              later.addSecs(60));
    EXPECT_EQ(QDateTime::fromString(
                  info.value(QStringLiteral("before"))[QStringLiteral("changed")].toString(), Qt::ISODate),
              kNow);

    // The program stops without a word; the next start offers the whole copy, with its own time.
    run.reset();
    dialogs.answerMessage(Dialogs::Answer::Yes);
    ProgramRun next(dialogs);
    EXPECT_TRUE(next.session.startRecovery(recovery));
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_TRUE(dialogs.messages()[1].endsWith(QStringLiteral("最後の変更: 2002/10/17 9:00")))
        << dialogs.messages()[1].toStdString();
    EXPECT_EQ(serializePlan(next.document.plan()), whole);

    // Told once for each run of failures: again after a copy could be written in between.
    const struct {
        bool full;
        int told;
    } steps[] = {{true, 3}, {true, 3}, {false, 3}, {true, 4}};
    int day = 1;
    for (const auto& step : steps) {
        if (step.full) {
            disk.fill();
            if (step.told > dialogs.messages().size())
                dialogs.answerMessage(Dialogs::Answer::Ok);
        } else {
            disk.empty();
        }
        next.document.registerDay(kTuesday.addDays(day++), kTimetable[1], {});
        next.settle();
        EXPECT_EQ(dialogs.messages().size(), step.told) << "after change " << day - 1;
    }
#endif
}

// A copy that is not what was written (cut short by a disk that lost its end, or empty) is never
// offered, even where what is left still reads as a plan; it is set aside, not deleted.
TEST_F(RecoveryCopyTest, ACopyCutShortIsNotOffered)
{
    leaveAChangedRun();
    const QString copy = QDir(folder()).filePath(filesIn(folder())[0]);
    // Cut before the Tuesday's block, the copy's last five lines: a plan without that day.
    QList<QByteArray> lines = contentOf(copy).split('\n');
    lines.resize(lines.size() - 1 - 5);
    const QByteArray cut = lines.join('\n') + '\n';
    ASSERT_NO_THROW(readPlan(cut, copy));
    for (const QByteArray& left : {cut, QByteArray()}) {
        QFile file(copy);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(left);
        file.close();

        dialogs.answerMessage(Dialogs::Answer::Ok);
        {
            ProgramRun next(dialogs);
            EXPECT_FALSE(next.session.startRecovery(folder()));
            EXPECT_EQ(next.document.plan().intYear, 0);
        }
        const QString text = dialogs.messages().last();
        EXPECT_TRUE(text.startsWith(QStringLiteral("前回の作業内容を復元できませんでした。")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(left.isEmpty() ? QStringLiteral("控えが空です。")
                                                 : QStringLiteral("控えが書き込みの途中で切れています。")))
            << text.toStdString();
        EXPECT_TRUE(filesIn(folder()).isEmpty());
        ASSERT_EQ(filesIn(kept()).size(), 1);
        const QString keptCopy = QDir(kept()).filePath(filesIn(kept())[0]);
        EXPECT_EQ(contentOf(keptCopy), left);
        // Back where it was, with its info, for the second round.
        QFile::rename(keptCopy, copy);
        QString keptInfo = keptCopy;
        keptInfo.replace(QStringLiteral(".rv"), QStringLiteral(".json"));
        QString info = copy;
        info.replace(QStringLiteral(".rv"), QStringLiteral(".json"));
        QFile::rename(keptInfo, info);
    }
}

// ---------------------------------------------------------------------------------------------
// Durability, seen in the system calls: every plan file and copy is flushed to the disk before it
// takes its name, and its folder after, so a power cut leaves either the old file or the new one.

// What the durability test runs under strace: a plan saved anew and over itself, and a copy of
// unsaved work. Not a test of its own.
TEST(DurabilityProbe, DISABLED_SavesAndCopies)
{
    QTemporaryDir dir;
    const Plan plan = timetablePlan(2002);
    const QString file = dir.filePath(QStringLiteral("plan.rv"));
    ASSERT_EQ(SavePlanFile(plan, file), SaveResult::Saved);
    ASSERT_EQ(SavePlanFile(plan, file), SaveResult::Saved);

    ScriptedDialogs dialogs;
    ProgramRun run(dialogs);
    run.session.startRecovery(dir.filePath(QStringLiteral("recovery")));
    run.document.open(file);
    run.document.registerDay(kTuesday, kTimetable[1], {});
    run.settle();
    ASSERT_FALSE(run.session.recoveryFile().isEmpty());
}

TEST(Durability, EachFileReachesTheDiskBeforeItsNameAndItsFolderAfter)
{
#ifdef _WIN32
    GTEST_SKIP() << "strace watches the system calls of a Linux process; Windows flushes through other calls";
#endif
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        GTEST_SKIP() << "strace is not installed";
    QTemporaryDir logs;
    const QString prefix = logs.filePath(QStringLiteral("trace"));
    QProcess traced;
    traced.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // LeakSanitizer cannot run under ptrace; the same saves are checked for leaks by the other tests.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), asan.isEmpty()
                                                           ? QStringLiteral("detect_leaks=0")
                                                           : asan + QStringLiteral(":detect_leaks=0"));
    traced.setProcessEnvironment(environment);
    traced.start(strace,
                 {QStringLiteral("-ff"), QStringLiteral("-y"), QStringLiteral("-qq"), QStringLiteral("-e"),
                  QStringLiteral("trace=fsync,fdatasync,rename,renameat,renameat2,linkat"),
                  QStringLiteral("-o"), prefix, QCoreApplication::applicationFilePath(),
                  QStringLiteral("--gtest_filter=DurabilityProbe.DISABLED_SavesAndCopies"),
                  QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(traced.waitForFinished(120000));
    const QStringList threads = QDir(logs.path()).entryList({QStringLiteral("trace.*")}, QDir::Files);
    if (traced.exitCode() != 0 && threads.isEmpty())
        GTEST_SKIP() << "strace cannot trace here (ptrace not permitted)";
    ASSERT_EQ(traced.exitCode(), 0) << "the probe failed";

    // fsync(4</tmp/x/#1234>(deleted)) = 0, linkat(…, "/tmp/x/plan.rv", …) = 0,
    // rename("/tmp/x/plan.rv.AbCdEf", "/tmp/x/plan.rv") = 0, fsync(4</tmp/x>) = 0
    static const QRegularExpression flush(
        QStringLiteral(R"re(^f(?:data)?sync\(\d+<([^>]*)>(?:\(deleted\))?\)\s+= 0$)re"));
    static const QRegularExpression named(
        QStringLiteral(R"re(^(?:rename|renameat2?|linkat)\(.*"([^"]+\.(?:rv|json))"(?:, \w+)?\)\s+= 0$)re"));
    int placed = 0;
    for (const QString& thread : threads) {
        QFile log(QDir(logs.path()).filePath(thread));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QStringList calls = QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
        QStringList flushedSince; // files and folders flushed since the last file took its name
        QString waitingFolder;    // the folder of the last file named, until it is flushed
        for (const QString& call : calls) {
            if (const QRegularExpressionMatch m = flush.match(call); m.hasMatch()) {
                flushedSince << m.captured(1);
                if (m.captured(1) == waitingFolder)
                    waitingFolder.clear();
            } else if (const QRegularExpressionMatch n = named.match(call); n.hasMatch()) {
                const QString file = n.captured(1);
                const QString folder = QFileInfo(file).absolutePath();
                EXPECT_TRUE(waitingFolder.isEmpty())
                    << "folder never flushed: " << waitingFolder.toStdString();
                EXPECT_TRUE(std::any_of(flushedSince.begin(), flushedSince.end(),
                                        [&](const QString& f) { return f != folder; }))
                    << file.toStdString() << " named before its content was flushed";
                flushedSince.clear();
                waitingFolder = folder;
                ++placed;
            }
        }
        EXPECT_TRUE(waitingFolder.isEmpty()) << "folder never flushed: " << waitingFolder.toStdString();
    }
    // The plan twice, and the copy's two files.
    EXPECT_EQ(placed, 4);
}
