// The plan file on disk: what a save writes, what a refused or failed save leaves behind, and files
// that cannot be opened or are no files at all.
#include "planbuilder.h"
#include "planfiletesting.h"

#include "core/mirteerror.h"
#include "planfile/planfile.h"
#include "planfile/planformat.h"
#include "planfile/planwriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

namespace {

class TempDir : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir m_dir;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Opening and saving on disk

class PlanFileOnDisk : public TempDir {};

TEST_F(PlanFileOnDisk, SaveWritesTheSerializedPlan)
{
    const Plan plan = richPlan();
    ASSERT_EQ(SavePlanFile(plan, path(u"plan.rv"_s)), SaveResult::Saved);
    EXPECT_EQ(readFile(path(u"plan.rv"_s)), serializePlan(plan));
    expectSamePlan(plan, LoadPlanFile(path(u"plan.rv"_s)));
}

TEST_F(PlanFileOnDisk, NothingToSaveWritesNothing)
{
    Plan noYear = richPlan();
    noYear.intYear = 0;
    EXPECT_EQ(SavePlanFile(noYear, path(u"a.rv"_s)), SaveResult::NothingToSave);
    EXPECT_FALSE(QFile::exists(path(u"a.rv"_s)));

    const Plan noName = richPlan();
    EXPECT_EQ(SavePlanFile(noName, QString()), SaveResult::NothingToSave);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(nothingToSaveMessage(), u"まだ保存するデータがありません。"_s);
}

// A text the file cannot hold as it is: refused with the field and the character, the old file stays.
TEST_F(PlanFileOnDisk, TextTheFileCannotHoldIsRefused)
{
    const QString file = path(u"plan.rv"_s);
    writeFile(file, "previous contents");
    struct Case {
        const char* name;
        std::function<void(Plan&)> edit;
        const char16_t* field;
        const char16_t* character;
    };
    const Case cases[] = {
        {"wave dash", [](Plan& s) { s.strTeacher = u"山田〜花子"_s; }, u"担任",
         u"U+301C）はシフトJIS（CP932）にない文字なので保存できません。「～」に直すと保存できます。"},
        {"emoji in an event", [](Plan& s) { s.objDayChain->objNextDay->strComment = u"遠足😀"_s; },
         u"2001/4/5 の行事", u"U+1F600"},
        {"accented letter", [](Plan& s) { s.strClass = u"é"_s; }, u"学級", u"U+00E9"},
        {"line break in the teacher", [](Plan& s) { s.strTeacher = u"山田\n花子"_s; }, u"担任", u"改行"},
        {"carriage return in an event", [](Plan& s) { s.objDayChain->objNextDay->strComment = u"a\rb"_s; },
         u"行事", u"改行"},
        {"line break in a timetable day", [](Plan& s) { timetableDay(s, 1).strSubject = u"国\n"_s; },
         u"週時間割の月曜日", u"改行"},
    };
    for (const Case& c : cases) {
        Plan plan = richPlan();
        c.edit(plan);
        try {
            SavePlanFile(plan, file);
            ADD_FAILURE() << c.name << ": saved";
        } catch (const PlanFileError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf16(c.field)))
                << c.name << ": " << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf16(c.character)))
                << c.name << ": " << e.message().toStdString();
        }
        EXPECT_EQ(readFile(file), QByteArray("previous contents")) << c.name;
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{u"plan.rv"_s})
            << "no temporary left";
    }
}

// One refused save names every character of every field the code page cannot hold, so that one
// round of corrections makes the plan savable.
TEST_F(PlanFileOnDisk, ARefusedSaveNamesEveryCharacterAtOnce)
{
    Plan plan = richPlan();
    plan.strTeacher = u"山田〜🎒花子"_s;
    plan.objDayChain->objNextDay->strComment = u"𠮷野家−遠足"_s;
    try {
        SavePlanFile(plan, path(u"plan.rv"_s));
        ADD_FAILURE() << "saved";
    } catch (const PlanFileError& e) {
        const QString m = e.message();
        for (
            const QString& expected :
            {u"担任の「〜」（U+301C）、「🎒」（U+1F392）はシフトJIS（CP932）にない文字なので保存できません。"_s,
             u"「〜」は「～」に直すと保存できます。"_s,
             u"2001/4/5 の行事の「𠮷」（U+20BB7）、「−」（U+2212）"_s,
             u"「−」は「－」に直すと保存できます。"_s})
            EXPECT_TRUE(m.contains(expected)) << m.toStdString() << "\nlacks " << expected.toStdString();
    }
}

// What a teacher reads is Japanese through and through: no English text of the toolkit or the system.
bool hasLatinLetters(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); });
}

TEST_F(PlanFileOnDisk, FailedWriteIsAnErrorAndLeavesNoFile)
{
    Plan plan = richPlan();
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(u"folder.rv"_s));
    const struct {
        QString file;
        const char16_t* reason;
    } cases[] = {
        {path(u"no-such-folder/plan.rv"_s), u"ファイルに書き込めません（保存先のフォルダーがありません）。"},
        {path(u"folder.rv"_s), u"ファイルに書き込めません（同じ名前のフォルダーがあります）。"},
    };
    for (const auto& c : cases) {
        try {
            SavePlanFile(plan, c.file);
            ADD_FAILURE() << "saved to " << c.file.toStdString();
        } catch (const PlanFileError& e) {
            EXPECT_EQ(e.file(), c.file);
            EXPECT_EQ(e.message(), QString::fromUtf16(c.reason));
        }
    }
    EXPECT_FALSE(QFile::exists(path(u"no-such-folder/plan.rv"_s)));
    EXPECT_TRUE(QFileInfo(path(u"folder.rv"_s)).isDir()) << "the folder stays what it was";
}

// A disk that takes only part of the file: the write comes back short. The limit on the size of
// files this process writes gives exactly that. The previous file stays, and is spoken of only where
// there was one.
TEST_F(PlanFileOnDisk, ShortWriteSaysTheDiskIsFullAndKeepsThePreviousFile)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no limit on the size of the files a process writes";
#else
    for (const bool hadFile : {true, false}) {
        const Plan plan = richPlan();
        const QString file = path(hadFile ? u"plan.rv"_s : u"new.rv"_s);
        if (hadFile)
            writeFile(file, "previous contents");

        rlimit before{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = before;
        small.rlim_cur = 1000;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        QString message;
        try {
            SavePlanFile(plan, file);
        } catch (const PlanFileError& e) {
            message = e.message();
        }
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);

        EXPECT_EQ(
            message,
            hadFile
                ? u"ファイルに書き込めません（ディスクの空きが足りません）。前のファイルはそのまま残っています。"_s
                : u"ファイルに書き込めません（ディスクの空きが足りません）。"_s);
        EXPECT_EQ(readFile(file), hadFile ? QByteArray("previous contents") : QByteArray());
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{u"plan.rv"_s})
            << "no temporary left";
    }
#endif
}

// Why a file was not opened, in words: no error number a teacher cannot read.
TEST_F(PlanFileOnDisk, AFileThatCannotBeOpenedSaysWhy)
{
    const struct {
        QString file;
        QString message;
    } cases[] = {
#ifndef _WIN32 // a link on Windows is a shortcut file, read as any other file
        {path(u"loop.rv"_s), u"ファイルを開けません（リンクが循環していて、ファイルにたどり着けません）。"_s},
#endif
        {path(u"missing.rv"_s), u"ファイルを開けません（ファイルが見つかりません）。"_s},
        {path(u"missing/plan.rv"_s), u"ファイルを開けません（ファイルが見つかりません）。"_s},
    };
#ifndef _WIN32
    ASSERT_TRUE(QFile::link(cases[0].file, cases[0].file));
#endif
    for (const auto& c : cases) {
        try {
            LoadPlanFile(c.file);
            ADD_FAILURE() << "opened " << c.file.toStdString();
        } catch (const PlanFileError& e) {
            EXPECT_EQ(e.message(), c.message);
            EXPECT_EQ(e.line(), 0);
        }
    }
}

// A file copied from a Windows machine keeps its name in CP932 bytes, which no QString holds on a
// system naming files in UTF-8: it is read through those bytes, and has no file name to save to.
TEST_F(PlanFileOnDisk, AFileNamedInCodePageBytesIsReadThroughThem)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows names files in UTF-16: every name is a QString";
#else
    const QByteArray name = QFile::encodeName(m_dir.path()) + '/' + cp932(u"４年２組.rv"_s);
    ASSERT_FALSE(QUtf8StringView(name).isValidUtf8());
    const Plan plan = richPlan();
    const QString written = path(u"plan.rv"_s);
    writeFile(written, serializePlan(plan));
    ASSERT_EQ(std::rename(QFile::encodeName(written).constData(), name.constData()), 0);
    const QByteArray fifo = QFile::encodeName(m_dir.path()) + '/' + cp932(u"管.rv"_s);
    // QTemporaryDir cannot name these files to remove them.
    const auto removed = qScopeGuard([&] {
        std::remove(name.constData());
        std::remove(fifo.constData());
    });

    expectSamePlan(plan, LoadPlanFile(name, u"４年２組.rv"_s));

    // What is no file is refused without waiting, as by a name.
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    const struct {
        QByteArray name;
        const char16_t* message;
    } cases[] = {
        {fifo, u"通常のファイルではありません。計画ファイルではありません。"},
        {QFile::encodeName(m_dir.path()), u"フォルダーです。計画ファイルではありません。"},
        {QFile::encodeName(m_dir.path()) + '/' + cp932(u"無い.rv"_s),
         u"ファイルを開けません（ファイルが見つかりません）。"},
    };
    for (const auto& c : cases) {
        try {
            LoadPlanFile(c.name, u"shown.rv"_s);
            ADD_FAILURE() << "opened " << c.name.toStdString();
        } catch (const PlanFileError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf16(c.message));
            EXPECT_EQ(e.file(), u"shown.rv"_s);
        }
    }
#endif
}

// A named pipe would block the reader until someone writes into it; a folder or a device is no plan.
TEST_F(PlanFileOnDisk, AnythingButARegularFileIsRefusedWithoutWaiting)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no named pipes or devices among its files";
#else
    const QString fifo = path(u"pipe.rv"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& file : {fifo, m_dir.path(), u"/dev/zero"_s}) {
        auto attempt = std::async(std::launch::async, [&] {
            try {
                LoadPlanFile(file);
            } catch (const PlanFileError& e) {
                return e.message();
            }
            return QString();
        });
        if (attempt.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
            QFile writer(fifo); // lets the blocked reader go on, so the test ends
            writer.open(QIODevice::WriteOnly);
            writer.close();
            ADD_FAILURE() << "waited on " << file.toStdString();
        }
        const QString message = attempt.get();
        EXPECT_TRUE(message.endsWith(u"計画ファイルではありません。"_s)) << message.toStdString();
        EXPECT_FALSE(hasLatinLetters(message)) << message.toStdString();
    }
#endif
}

TEST_F(PlanFileOnDisk, PlanTooLongForTheReaderIsNotSaved)
{
    // Days of two school years, as after the year of a plan was changed: more lines than a file may hold.
    Plan plan = plainPlan(2001, 3);
    writeFile(path(u"plan.rv"_s), "previous contents");
    for (int i = 0; i < 600; ++i)
        addDay(plan, QDate(2001, 4, 1).addDays(i), u"国国国国国国国"_s);
    ASSERT_GT(planFileLineCount(plan.intHolidayCount, 600), kMaxPlanFileLines);
    try {
        SavePlanFile(plan, path(u"plan.rv"_s));
        ADD_FAILURE() << "saved a file the reader refuses";
    } catch (const PlanFileError& e) {
        EXPECT_TRUE(e.message().contains(u"3001"_s)) << e.message().toStdString();
    }
    EXPECT_EQ(readFile(path(u"plan.rv"_s)), QByteArray("previous contents"));
}
