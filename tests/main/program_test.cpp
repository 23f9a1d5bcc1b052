// Start-up of the window program: splash, defaults, the main window loaded and shown, and the
// wizard's start page opened by its first activation, or the plan file the desktop handed over.
#include "app/mirte/program.h"
#include "planbuilder.h"
#include "planfile/planfile.h"
#include "scripteddialogs.h"
#include "ui/main/frmmain.h"
#include "ui/wizard/wizard.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

TEST(Program, StartsWithTheMainWindowAndTheWizardsStartPage)
{
    Program program;
    program.Main();
    frmMain* main = program.mainWindow();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("ミルテ Ver1.2.3"));
    EXPECT_EQ(main->size(), QSize(715, 712));

    QStringList shown;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown << w->objectName();
    EXPECT_FALSE(shown.contains(QStringLiteral("frmSplash")));
    EXPECT_TRUE(shown.contains(QStringLiteral("frmMain")));
    EXPECT_TRUE(shown.contains(QStringLiteral("frmWiz0"))) << shown.join(u' ').toStdString();
    // Making the printer loads the print system; page set-up or printing does it when first asked.
    EXPECT_FALSE(program.printer().isMade());

    // The defaults of a program that has no plan yet.
    const Plan& state = program.document().plan();
    EXPECT_EQ(state.intYear, 0);
    EXPECT_TRUE(program.document().fileName().isEmpty());
    for (int d = 0; d < 6; ++d)
        EXPECT_TRUE(state.strTimeCredit[std::size_t(d)].isEmpty());
    ASSERT_NE(state.objDayChain, nullptr);
    EXPECT_EQ(state.objDayChain->objNextDay, nullptr);
    EXPECT_EQ(state.intHolidayCount, 14);
    ASSERT_NE(state.objWeekTimetable, nullptr);
    EXPECT_NE(state.objWeekTimetable->objFirstDay, nullptr);
}

TEST(Program, TakesAPlanFileOnlyAsItsOneArgument)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plan = dir.filePath(QStringLiteral("2-2.rv"));
    const QByteArray native = QFile::encodeName(plan);
    const QString missing = dir.filePath(QStringLiteral("missing.rv"));
#ifndef _WIN32
    // 佐藤.rv in CP932 bytes, as a file copied from a Windows machine is named; Windows itself names
    // files in UTF-16, so there no name is bytes that no text holds.
    const QByteArray sato("\x8d\xb2\x93\xa1.rv");
#endif
    const struct {
        QList<QByteArray> arguments;
        QString path;
        QByteArray nativeName;
    } cases[] = {
        {{"mirte"}, {}, {}},
        {{"mirte", native}, plan, {}},
        {{"mirte", native, native}, {}, {}},
        // Whatever else it is, the one argument is what the teacher asked to open, and is told about.
        {{"mirte", QFile::encodeName(missing)}, missing, {}},
        {{"mirte", QFile::encodeName(dir.path())}, dir.path(), {}},
        {{"mirte", "--help"}, {}, {}},
#ifndef _WIN32
        {{"mirte", QFile::encodeName(dir.path()) + '/' + sato},
         dir.filePath(QStringLiteral("佐藤.rv")),
         QFile::encodeName(dir.path()) + '/' + sato},
#endif
    };
    for (const auto& c : cases) {
        const PlanFileArgument argument = planFileArgument(c.arguments);
        EXPECT_EQ(argument.path, c.path) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(argument.nativeName, c.nativeName) << c.arguments.join(' ').toStdString();
    }

    // A system that hands the command line over as text (Windows) gives every name as it is.
    const QString japanese = dir.filePath(QStringLiteral("４年２組.rv"));
    const struct {
        QStringList arguments;
        QString path;
    } texts[] = {
        {{QStringLiteral("mirte")}, {}},
        {{QStringLiteral("mirte"), japanese}, japanese},
        {{QStringLiteral("mirte"), japanese, japanese}, {}},
        {{QStringLiteral("mirte"), QStringLiteral("--help")}, {}},
        {{QStringLiteral("mirte"), QString()}, {}},
    };
    for (const auto& c : texts) {
        const PlanFileArgument argument = planFileArgumentFromText(c.arguments);
        EXPECT_EQ(argument.path, c.path) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(argument.nativeName.isEmpty());
    }
}

class ProgramWithAFile : public ::testing::Test {
protected:
    void start(const QByteArray& planFile)
    {
        program =
            std::make_unique<Program>(Program::Overrides{&dialogs, &clock, &placement, {}, recovery.path()});
        program->Main(planFileArgument({"mirte", planFile}));
    }
    ~ProgramWithAFile() override
    {
        if (program) // a test that skipped started none
            program->wizard().hideAll();
    }

    ScriptedDialogs dialogs;
    FixedClock clock{QDate(2002, 10, 17)};
    PlacementStore placement;
    QTemporaryDir dir;
    QTemporaryDir recovery;
    std::unique_ptr<Program> program;
};

TEST_F(ProgramWithAFile, OpensTheFileInsteadOfTheStartPage)
{
    const QString path = dir.filePath(QStringLiteral("3-3.rv"));
    Plan plan = timetablePlan(2002);
    addDay(plan, QDate(2002, 10, 15), QStringLiteral("　国算理音体　"));
    ASSERT_EQ(SavePlanFile(plan, path), SaveResult::Saved);

    start(QFile::encodeName(path));
    EXPECT_TRUE(dialogs.calls().isEmpty());
    EXPECT_FALSE(program->wizard().page(Wizard::Step::Start)->isVisible());
    EXPECT_EQ(program->document().plan().intYear, 2002);
    EXPECT_EQ(program->document().fileName(), path);
    EXPECT_EQ(recordCount(program->document().plan()), 1);
    EXPECT_TRUE(program->mainWindow()->findChild<QAction*>(QStringLiteral("mnuFileSave"))->isVisible());
    EXPECT_EQ(program->mainWindow()->rowDates()[1], QDate(2002, 10, 15));
}

TEST_F(ProgramWithAFile, ABadFileIsReportedThenTheStartPageComes)
{
    const QString path = dir.filePath(QStringLiteral("bad.rv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1333330\r\nnot a plan\r\n");
    file.close();

    dialogs.answerMessage(Dialogs::Answer::Ok);
    start(QFile::encodeName(path));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(
        dialogs.messages()[0].startsWith(QStringLiteral("計画ファイルを読み込めませんでした。\n") + path))
        << dialogs.messages()[0].toStdString();
    EXPECT_TRUE(dialogs.messages()[0].contains(QStringLiteral(" 行目: ")));
    EXPECT_TRUE(program->wizard().page(Wizard::Step::Start)->isVisible());
    EXPECT_EQ(program->document().plan().intYear, 0);
    EXPECT_TRUE(program->document().fileName().isEmpty());
}

// Given anything but a plan file, the program says why it did not open it, then the start page comes.
TEST_F(ProgramWithAFile, WhatIsNoPlanFileIsToldNotPassedOver)
{
    struct Case {
        QString path;
        const char16_t* why;
    };
    std::vector<Case> cases = {
        {dir.path(), u"フォルダーです。計画ファイルではありません。"},
        {dir.filePath(QStringLiteral("missing.rv")), u"ファイルを開けません（ファイルが見つかりません）。"},
    };
#ifndef _WIN32 // named pipes, devices and links that lead in a circle are among the files of Linux only
    const QString fifo = dir.filePath(QStringLiteral("pipe.rv"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString loop = dir.filePath(QStringLiteral("loop.rv"));
    ASSERT_TRUE(QFile::link(loop, loop));
    cases.insert(
        cases.end(),
        {{fifo, u"通常のファイルではありません。計画ファイルではありません。"},
         {QStringLiteral("/dev/null"), u"通常のファイルではありません。計画ファイルではありません。"},
         {loop, u"ファイルを開けません（リンクが循環していて、ファイルにたどり着けません）。"}});
#endif
    qsizetype told = 0;
    for (const auto& c : cases) {
        if (program) {
            program->wizard().hideAll();
            program.reset();
        }
        dialogs.answerMessage(Dialogs::Answer::Ok);
        start(QFile::encodeName(c.path));
        ASSERT_EQ(dialogs.messages().size(), ++told) << c.path.toStdString();
        EXPECT_EQ(dialogs.messages().last(), QStringLiteral("計画ファイルを読み込めませんでした。\n%1\n%2")
                                                 .arg(c.path, QString::fromUtf16(c.why)));
        EXPECT_TRUE(program->wizard().page(Wizard::Step::Start)->isVisible()) << c.path.toStdString();
        EXPECT_EQ(program->document().plan().intYear, 0);
    }
}

// A plan named in CP932 bytes opens through them; it cannot be saved under that name, which is said.
TEST_F(ProgramWithAFile, AFileNamedInCodePageBytesOpens)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows names files in UTF-16: every name is a QString";
#endif
    const QString written = dir.filePath(QStringLiteral("plan.rv"));
    Plan plan = timetablePlan(2002);
    addDay(plan, QDate(2002, 10, 15), QStringLiteral("　国算理音体　"));
    ASSERT_EQ(SavePlanFile(plan, written), SaveResult::Saved);
    const QByteArray name =
        QFile::encodeName(dir.path()) + "/\x82\x53\x94\x4e\x82\x51\x91\x67.rv"; // ４年２組.rv
    ASSERT_EQ(std::rename(QFile::encodeName(written).constData(), name.constData()), 0);

    dialogs.answerMessage(Dialogs::Answer::Ok);
    start(name);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].startsWith(QStringLiteral("計画ファイルを開きました。\n%1\n\n")
                                                     .arg(dir.filePath(QStringLiteral("４年２組.rv")))))
        << dialogs.messages()[0].toStdString();
    EXPECT_TRUE(dialogs.messages()[0].contains(QStringLiteral("「名前を付けて保存」")));
    EXPECT_FALSE(program->wizard().page(Wizard::Step::Start)->isVisible());
    EXPECT_EQ(program->document().plan().intYear, 2002);
    EXPECT_EQ(recordCount(program->document().plan()), 1);
    EXPECT_TRUE(program->document().fileName().isEmpty());
}
