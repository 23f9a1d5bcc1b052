// The menu commands and the plan file's life cycle: which file is current, when the teacher is
// asked about saving, the backup of save as, and the windows the menus open.
#include "calendar/dates.h"
#include "core/mirteerror.h"
#include "mainwindowfixture.h"
#include "planbuilder.h"
#include "planfile/planfile.h"
#include "platform/monthcalendar.h"
#include "ui/help/helpwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#ifndef _WIN32
#include <sys/mount.h>
#endif

namespace {
// The exact questions asked before the plan is closed and before the program exits; tests compare
// dialog texts with these.
const QString kCloseQuestion = QStringLiteral("閉じる前にファイルを保存しますか。");
const QString kExitQuestion = QStringLiteral("終了前にファイルを保存しますか。");

// Returns the bytes of a file, or the marker <missing> when it cannot be opened, so that a
// comparison fails visibly instead of matching an empty array.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The ASSERTs end only this helper, not the calling test, so callers find a failed write through
// their later checks.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Looks at every top-level widget, so a second window built under the same name is counted rather
// than hidden by the first match; returns null when there is none.
QWidget* topLevel(const QString& name)
{
    QWidget* found = nullptr;
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) {
            found = w;
            ++count;
        }
    EXPECT_LE(count, 1) << name.toStdString() << " was created more than once";
    return found;
}

// Another plan than the fixture's, saved to a file: school year 2002 with one recorded day.
void savePlanFileOf2002(const QString& path)
{
    // The plan differs from openPlan()'s in year, class and number of records, so a test can tell
    // which plan is loaded.
    Plan other = timetablePlan(2002);
    other.strClass = QStringLiteral("3");
    addDay(other, QDate(2002, 6, 3), QStringLiteral("　体体体体体　"), QStringLiteral("運動会"));
    // As in write(), a failing ASSERT here returns from this helper only.
    ASSERT_EQ(SavePlanFile(other, path), SaveResult::Saved);
}
} // namespace

// Each test gets its own temporary folder, and path() names files inside it.
class MenusTest : public MainWindowTest {
protected:
    // If the temporary folder could not be made, every path() would point nowhere, so this is
    // checked before any test body runs.
    MenusTest() { EXPECT_TRUE(dir.isValid()); }
    // Menu items are looked up as QAction children by object name and fired directly, without
    // opening a menu.
    void trigger(const char* item) { child<QAction>(QLatin1String(item))->trigger(); }
    QString path(const QString& name) const { return dir.filePath(name); }
    // The tests expect Save to be visible while the plan has a file and Open to be visible while
    // it has none.
    bool saveOffered() const { return child<QAction>(QStringLiteral("mnuFileSave"))->isVisible(); }
    bool openOffered() const { return child<QAction>(QStringLiteral("mnuFileOpen"))->isVisible(); }
    // A plan open in the window, with two recorded days.
    void openPlan()
    {
        // Both recorded days fall in the week of the fixed clock's date, Wednesday 17 October
        // 2001, which runs from Monday 15 to Saturday 20 October.
        state = timetablePlan(2001);
        addDay(state, QDate(2001, 10, 15), QStringLiteral("　国算理音体　"), QStringLiteral("遠足"));
        addDay(state, QDate(2001, 10, 16), QStringLiteral("　国算音図図　"));
        open();
    }

    QTemporaryDir dir;
};

TEST_F(MenusTest, CloseWithNoShowsTheEmptyWeekOfFirstAprilOfTheSameYear)
{
    state = timetablePlan(2002); // 1 April 2002 is a Monday
    state.dateSpringTo = QDate(2002, 4, 1);
    addDay(state, QDate(2002, 4, 2), QStringLiteral("　国国国国国　"));
    fileName = path(QStringLiteral("2-2.rv"));
    // Index 14 is the fifteenth holiday, which is why intHolidayCount is 15; after the close the
    // count must drop back to 14.
    state.dateHoliday[14] = QDate(2002, 4, 3); // a day off from the holiday calendar: gone with the plan
    state.intHolidayCount = 15;
    open();
    ASSERT_TRUE(saveOffered());
    // A date far from April is picked, so the checks below show that close resets the view instead
    // of keeping the picked week.
    pick(QDate(2002, 10, 17));

    dialogs.answerMessage(Dialogs::Answer::No);
    trigger("mnuFileClose");

    // A No answer brings only the question and no save dialog after it.
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].text, kCloseQuestion);
    EXPECT_EQ(dialogs.calls()[0].buttons, Dialogs::Buttons::YesNo);
    EXPECT_FALSE(QFile::exists(document.fileName())) << "No saves nothing";
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("2-2.rv"))));

    EXPECT_EQ(plan().intYear, 2002);
    EXPECT_EQ(plan().strClass, QStringLiteral("2"));
    EXPECT_TRUE(document.fileName().isEmpty());
    EXPECT_EQ(recordCount(plan()), 0);
    EXPECT_EQ(plan().intHolidayCount, 14);
    EXPECT_FALSE(saveOffered());
    EXPECT_TRUE(openOffered());

    // 1 April 2002 is a Monday, so the week runs to Saturday 6 April, filling the window's six
    // rows.
    EXPECT_EQ(calendar()->selectionStart(), QDate(2002, 4, 1));
    EXPECT_EQ(calendar()->selectionEnd(), QDate(2002, 4, 6));
    EXPECT_EQ(dateLabel(0)->text(), QStringLiteral("04/01(月)"));
    // Row 0 is 1 April, the date set in dateSpringTo, and its register button is hidden; rows 1 to
    // 5 hold 2 to 6 April.
    EXPECT_FALSE(shown(command(0))) << "1 April lies in the spring vacation";
    for (int r = 1; r < 6; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(window->rowDates()[std::size_t(r)], QDate(2002, 4, 1 + r));
        ASSERT_TRUE(shown(command(r)));
        EXPECT_EQ(command(r)->text(), QStringLiteral("登録"));
        EXPECT_TRUE(eventBox(r)->isEnabled());
        // Each row has seven period buttons, indices 0 to 6, and all are blank because the day
        // recorded on 2 April went with the closed plan.
        for (int j = 0; j < 7; ++j) {
            EXPECT_TRUE(shown(period(r, j))) << "period " << j;
            EXPECT_TRUE(period(r, j)->isEnabled());
            EXPECT_TRUE(period(r, j)->text().isEmpty()) << "period " << j;
        }
    }
    // 3 April was a holiday only in the closed plan; in the new plan it is drawn bold again.
    EXPECT_TRUE(calendar()->isDayBold(QDate(2002, 4, 3))) << "the removed day off is a school day again";
}

// Close, new, open and exit go on only once the plan is safe: Yes with nothing saved stops them.
TEST_F(MenusTest, CommandsStopWhenTheWantedSaveDidNotHappen)
{
    // Each command is paired with the question it asks first; only exit uses the exit question.
    const struct {
        const char* item;
        const QString& question;
    } commands[] = {
        {"mnuFileClose", kCloseQuestion}, {"mnuFileNew", kCloseQuestion}, {"mnuFileRollover", kCloseQuestion},
        {"mnuFileOpen", kCloseQuestion},  {"mnuFileExit", kExitQuestion},
    };
    // A cancelled save dialog, and a chosen file that cannot be written (its folder is a file).
    write(path(QStringLiteral("folder")), "a file, not a folder");
    // The path lies under a regular file, so creating it fails whatever the folder permissions
    // are.
    const QString unwritable = path(QStringLiteral("folder/plan.rv"));
    openPlan();
    for (const auto& c : commands) {
        // Two failures for each command: an empty answer, which is what a cancelled save dialog
        // returns, and the unwritable path.
        for (const QString& chosen : {QString(), unwritable}) {
            SCOPED_TRACE(std::string(c.item) + " " + chosen.toStdString());
            dialogs.answerMessage(Dialogs::Answer::Yes);
            dialogs.answerSaveFile(chosen);
            // Only a real write failure produces an error report, and that report needs its own
            // scripted OK.
            if (!chosen.isEmpty())
                dialogs.answerMessage(Dialogs::Answer::Ok);
            // Calls pile up over all the loop rounds, so every check below is made relative to the
            // first call of this command.
            const qsizetype before = dialogs.calls().size();
            trigger(c.item);

            EXPECT_TRUE(dialogs.allAnswered());
            EXPECT_EQ(dialogs.calls()[before].text, c.question);
            EXPECT_EQ(dialogs.calls()[before + 1].kind, ScriptedDialogs::Kind::SaveFile);
            if (!chosen.isEmpty()) {
                // Expected calls in order: the question, the save dialog, then the report of the
                // failed write.
                ASSERT_EQ(dialogs.calls().size(), before + 3) << "the failed write is reported";
                const QString report = dialogs.calls()[before + 2].text;
                EXPECT_TRUE(report.contains(QStringLiteral("保存できませんでした"))) << report.toStdString();
                EXPECT_TRUE(report.contains(unwritable)) << report.toStdString();
            } else {
                EXPECT_EQ(dialogs.calls().size(), before + 2);
            }
            // After either failure the plan, its lack of a file and the window are all untouched.
            EXPECT_EQ(plan().intYear, 2001);
            EXPECT_EQ(recordCount(plan()), 2);
            EXPECT_TRUE(document.fileName().isEmpty());
            EXPECT_TRUE(window->isVisible());
            // New would go on to show the class page, so that page must still be hidden.
            EXPECT_FALSE(wizard.page(Wizard::Step::Class)->isVisible());
        }
    }
    // The window placement is saved only on a real close, and exit must not have got that far in
    // any round.
    EXPECT_EQ(placement.saves, 0);
}

TEST_F(MenusTest, ExitAsksOnceAndTheCloseBoxAsksToo)
{
    openPlan();
    dialogs.answerMessage(Dialogs::Answer::No);
    trigger("mnuFileExit");
    // The close that exit causes must not ask the same question a second time.
    EXPECT_EQ(dialogs.messages(), QStringList{kExitQuestion}) << "the window's own clean-up asks no more";
    EXPECT_FALSE(window->isVisible());
    // After exit without saving, the document holds an empty plan, whose year is 0.
    EXPECT_EQ(plan().intYear, 0);
    // The placement is stored exactly once, on the real close.
    EXPECT_EQ(placement.saves, 1);
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(MenusTest, TheCloseBoxSavesOnYesAndStaysWhenNothingWasSaved)
{
    openPlan();
    // Yes and a cancelled dialog: the window stays open with its plan.
    dialogs.answerMessage(Dialogs::Answer::Yes);
    dialogs.answerSaveFile({});
    // close() returns false when the close event is ignored, which happens when a save was wanted
    // but did not happen.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(plan().intYear, 2001);

    // Yes and a name: the plan is written, then the window closes.
    dialogs.answerMessage(Dialogs::Answer::Yes);
    dialogs.answerSaveFile(path(QStringLiteral("2-2.rv")));
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    // The close box asks the exit question, not the close one, and asks it again on each attempt.
    EXPECT_EQ(dialogs.messages(), QStringList({kExitQuestion, kExitQuestion}));
    // Reading the file back shows that the close wrote this plan, not merely that some file
    // appeared.
    const Plan reread = LoadPlanFile(path(QStringLiteral("2-2.rv")));
    EXPECT_EQ(reread.intYear, 2001);
    EXPECT_EQ(recordCount(reread), 2);
}

TEST_F(MenusTest, SaveAsKeepsTheReplacedFileAsItsBackup)
{
    const struct {
        const char* name;
        const char* backup;
    } cases[] = {{"plan.rv", "plan.bak"}, {"my.plan.rv", "my.bak"}};
    openPlan();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString chosen = path(QString::fromUtf8(c.name));
        const QString backup = path(QString::fromUtf8(c.backup));
        // The explicit length of 17 keeps all the bytes, including the CR LF line ends and the
        // bytes above 127, so only a byte-exact copy passes the check.
        const QByteArray old("old content\r\n\x82\xa0\r\n", 17);
        write(chosen, old);
        // An older backup already in place must be replaced, not kept.
        write(backup, "an older backup");

        dialogs.answerSaveFile(chosen);
        trigger("mnuFileSaveAs");

        EXPECT_EQ(contentOf(backup), old) << "byte for byte";
        EXPECT_EQ(document.fileName(), chosen);
        const Plan reread = LoadPlanFile(chosen);
        EXPECT_EQ(reread.intYear, 2001);
        EXPECT_EQ(recordCount(reread), 2);
        // Both files are removed so the next case finds neither of its names taken by this one.
        ASSERT_TRUE(QFile::remove(chosen) && QFile::remove(backup));
    }
    // A name chosen in the save dialog is used without any message, even when a file of that name
    // already exists.
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // Saved under a name: 上書き保存 from the next activation on.
    window->Form_Activate();
    EXPECT_TRUE(saveOffered());
    EXPECT_FALSE(openOffered());
}

TEST_F(MenusTest, SaveAsToANewNameWritesNoBackup)
{
    openPlan();
    // The second name has no extension and must end up as 2-3.rv.
    for (const char* name : {"2-2.rv", "2-3"}) {
        dialogs.answerSaveFile(path(QString::fromUtf8(name)));
        trigger("mnuFileSaveAs");
    }
    // A name typed without ".rv" gets it; no backup of a file that was not there.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), QStringList({"2-2.rv", "2-3.rv"}));
    // Both saves wrote the same plan, so their bytes must match.
    EXPECT_EQ(contentOf(path(QStringLiteral("2-2.rv"))), contentOf(path(QStringLiteral("2-3.rv"))));
    EXPECT_EQ(document.fileName(), path(QStringLiteral("2-3.rv")));

    // Save writes the current file again, and touches no other.
    document.registerDay(QDate(2001, 11, 1), QStringLiteral("　算算算算算　"), {});
    trigger("mnuFileSave");
    const Plan reread = LoadPlanFile(path(QStringLiteral("2-3.rv")));
    EXPECT_EQ(recordCount(reread), 3);
    // Still two files: a plain Save writes no backup.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(MenusTest, AFailedSaveAsReportsAndLeavesTheCurrentFileAsItWas)
{
    openPlan();
    const QString current = path(QStringLiteral("2-2.rv"));
    dialogs.answerSaveFile(current);
    // The first save as binds the plan to the current file; its bytes are kept to compare after
    // the failure.
    trigger("mnuFileSaveAs");
    const QByteArray saved = contentOf(current);

    write(path(QStringLiteral("folder")), "a file, not a folder");
    const QString unwritable = path(QStringLiteral("folder/2-2.rv"));
    // The plan changes before the failing save, so an unchanged current file shows that nothing
    // was written to it.
    document.registerDay(QDate(2001, 11, 1), QStringLiteral("　算算算算算　"), {});
    dialogs.answerSaveFile(unwritable);
    dialogs.answerMessage(Dialogs::Answer::Ok);
    trigger("mnuFileSaveAs");

    ASSERT_EQ(dialogs.messages().size(), 1) << "the error is not swallowed";
    const ScriptedDialogs::Call& report = dialogs.calls().last();
    EXPECT_EQ(report.title, QStringLiteral("ミルテ"));
    // The report starts with its fixed first line and the chosen path, and the reason follows
    // later in the text.
    EXPECT_TRUE(report.text.startsWith(QStringLiteral("計画ファイルを保存できませんでした。\n") + unwritable))
        << report.text.toStdString();
    EXPECT_TRUE(report.text.contains(QStringLiteral("書き込めません"))) << "and the reason";
    // A failed save as leaves the document bound to its earlier file.
    EXPECT_EQ(document.fileName(), current) << "the plan still belongs to its file";
    EXPECT_EQ(contentOf(current), saved);
    // The added day stays in memory even though the save failed.
    EXPECT_EQ(recordCount(plan()), 3);
}

// On a file system that is full, the save fails and the previous file stays byte for byte. Only
// the write that empties the buffer at the end meets the full disk, so that is what this checks.
TEST_F(MenusTest, SavingOnAFullDiskLeavesThePreviousFile)
{
#ifdef _WIN32
    GTEST_SKIP() << "a small file system to fill is mounted the Linux way";
#else
    const QString mountPoint = path(QStringLiteral("tiny"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("tiny")));
    // Mounting tmpfs usually needs privileges; without them the test is skipped rather than
    // failed.
    if (::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "mounting a small file system is not allowed here";
    // A lazy detach runs however the test ends, including an early return from an ASSERT, so the
    // temporary folder can be removed afterwards.
    struct Unmount {
        QByteArray at;
        ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
    } unmount{QFile::encodeName(mountPoint)};

    openPlan();
    // saveAs binds the document to a file on the small file system, so the menu save after it
    // writes there.
    ASSERT_EQ(document.saveAs(mountPoint + QStringLiteral("/2-2.rv")), SaveResult::Saved);
    trigger("mnuFileSave");
    const QByteArray saved = contentOf(document.fileName());
    // The file must be large enough that a shortened rewrite would differ from it.
    ASSERT_GT(saved.size(), 100);
    {
        // Fill what is left, to the last byte.
        QFile filler(mountPoint + QStringLiteral("/filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        // Writes 4096-byte pieces until one fails, then single bytes, so no free byte is left;
        // unbuffered writes make each call report its own shortfall.
        for (const qsizetype piece : {qsizetype(4096), qsizetype(1)}) {
            const QByteArray bytes(piece, 'x');
            while (filler.write(bytes) == piece) {
            }
        }
    }
    // If any space were left, the save might succeed and the test would prove nothing.
    ASSERT_EQ(QStorageInfo(mountPoint).bytesAvailable(), 0);
    // The added day makes the next save differ from the stored bytes.
    document.registerDay(QDate(2001, 11, 1), QStringLiteral("　算算算算算　"), {});
    dialogs.answerMessage(Dialogs::Answer::Ok);
    trigger("mnuFileSave");

    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].contains(document.fileName()));
    EXPECT_TRUE(dialogs.messages()[0].contains(QStringLiteral("ディスクの空きが足りません")))
        << dialogs.messages()[0].toStdString();
    // The earlier bytes must survive the failed save unchanged.
    EXPECT_EQ(contentOf(document.fileName()), saved);
#endif
}

TEST_F(MenusTest, SavingWithoutAPlanWritesNothing)
{
    // A default Plan has nothing to save, so both Save and Save as must refuse before touching any
    // file.
    state = Plan();
    open();
    dialogs.answerMessage(Dialogs::Answer::Ok);
    trigger("mnuFileSave");
    const QString chosen = path(QStringLiteral("empty.rv"));
    // An existing file at the chosen path must survive, and no backup of it may be made.
    write(chosen, "someone's plan");
    dialogs.answerSaveFile(chosen);
    dialogs.answerMessage(Dialogs::Answer::Ok);
    trigger("mnuFileSaveAs");

    const QString nothing = QStringLiteral("まだ保存するデータがありません。");
    EXPECT_EQ(dialogs.messages(), QStringList({nothing, nothing}));
    // The refusal offers only an OK button.
    EXPECT_EQ(dialogs.calls()[0].buttons, Dialogs::Buttons::Ok);
    EXPECT_EQ(contentOf(chosen), QByteArray("someone's plan"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("empty.bak"))));
    EXPECT_TRUE(document.fileName().isEmpty());
    // Nothing open: close and exit ask nothing.
    trigger("mnuFileClose");
    EXPECT_EQ(dialogs.messages().size(), 2);
}

TEST_F(MenusTest, NewClosesFirstWithItsQuestionThenShowsTheClassPage)
{
    openPlan();
    dialogs.answerMessage(Dialogs::Answer::No);
    trigger("mnuFileNew");
    EXPECT_EQ(dialogs.messages(), QStringList{kCloseQuestion});
    EXPECT_EQ(recordCount(plan()), 0);
    EXPECT_TRUE(plan().strTimeCredit[0].isEmpty());
    // New clears the records and period lengths but keeps the year, which the class page starts
    // from.
    EXPECT_EQ(plan().intYear, 2001) << "the class page starts from the closed plan's year";
    EXPECT_TRUE(wizard.page(Wizard::Step::Class)->isVisible());
    // The class page is also the window activated last.
    EXPECT_EQ(activation.lastActivated(), wizard.page(Wizard::Step::Class));
}

TEST_F(MenusTest, OpenReplacesThePlanAndAddsNothingOfThePreviousOne)
{
    const QString file = path(QStringLiteral("3-3.rv"));
    savePlanFileOf2002(file);
    // The wizard plan has no file, so Open is offered.
    openPlan(); // a new plan from the wizard, never saved
    ASSERT_TRUE(openOffered());

    dialogs.answerMessage(Dialogs::Answer::No);
    dialogs.answerOpenFile(file);
    trigger("mnuFileOpen");

    EXPECT_EQ(dialogs.messages(), QStringList{kCloseQuestion});
    // The second call is the open-file dialog, checked for its title and its filter.
    EXPECT_EQ(dialogs.calls()[1].text, QStringLiteral("開く"));
    EXPECT_EQ(dialogs.calls()[1].filter, QStringLiteral("zuviziz (*.rv)|*.rv"));
    EXPECT_EQ(plan().intYear, 2002);
    EXPECT_EQ(plan().strClass, QStringLiteral("3"));
    EXPECT_EQ(document.fileName(), file);
    ASSERT_EQ(recordCount(plan()), 1);
    EXPECT_NE(recordOf(plan(), QDate(2002, 6, 3)), nullptr);
    EXPECT_TRUE(saveOffered());
    EXPECT_FALSE(openOffered());
    // The window follows the plan at once: today's week in its school year.
    EXPECT_EQ(calendar()->minDate(), QDate(2002, 4, 1));
    EXPECT_EQ(calendar()->maxDate(), QDate(2003, 3, 31));
    EXPECT_EQ(calendar()->selectionStart(), QDate(2002, 10, 14));
    EXPECT_EQ(window->selection().dateSelected, QDate(2002, 10, 17));
}

TEST_F(MenusTest, OpeningABadFileReportsItsLineAndKeepsThePlan)
{
    const QString file = path(QStringLiteral("bad.rv"));
    savePlanFileOf2002(file);
    QByteArray bytes = contentOf(file);
    // Replacing five bytes turns the year into something unreadable and keeps the file's length,
    // so only that line is broken.
    const qsizetype year = bytes.indexOf(" 2002\r\n"); // the school year's line
    ASSERT_GT(year, 0);
    bytes.replace(year, 5, " 20x2");
    write(file, bytes);
    openPlan();

    dialogs.answerMessage(Dialogs::Answer::No);
    dialogs.answerOpenFile(file);
    // One more OK, for the report of the failed read.
    dialogs.answerMessage(Dialogs::Answer::Ok);
    trigger("mnuFileOpen");

    ASSERT_EQ(dialogs.messages().size(), 2);
    const QString report = dialogs.messages()[1];
    EXPECT_TRUE(report.startsWith(QStringLiteral("計画ファイルを読み込めませんでした。\n") + file))
        << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("\n7 行目: "))) << report.toStdString();
    // The earlier plan stays open and still has no file.
    EXPECT_EQ(plan().intYear, 2001);
    EXPECT_EQ(recordCount(plan()), 2);
    EXPECT_TRUE(document.fileName().isEmpty());
    EXPECT_TRUE(openOffered());
}

TEST_F(MenusTest, APlanOpenedOnTheStartPageOffersSave)
{
    const QString file = path(QStringLiteral("3-3.rv"));
    savePlanFileOf2002(file);
    state = Plan();
    startWizard = true;
    open();
    QWidget* start = wizard.page(Wizard::Step::Start);
    ASSERT_TRUE(start->isVisible());
    // Chooses the second option of the start page; with it, Next asks for a file to open, which is
    // answered below.
    QTest::mouseClick(start->findChild<QRadioButton*>(QStringLiteral("optWiz0NewOrOld_1")), Qt::LeftButton,
                      {}, QPoint(8, 8));
    dialogs.answerOpenFile(file);
    QTest::mouseClick(start->findChild<QPushButton*>(QStringLiteral("cmdWiz0Next")), Qt::LeftButton);

    EXPECT_FALSE(start->isVisible());
    EXPECT_EQ(document.fileName(), file);
    EXPECT_TRUE(saveOffered());
    EXPECT_FALSE(openOffered());
}

TEST_F(MenusTest, PrintAndTallyWindowsAreCreatedOnceAndPageSetupIsQuiet)
{
    openPlan();
    // Each command is triggered twice; topLevel() below fails if the second trigger built another
    // window.
    for (int i = 0; i < 2; ++i) {
        trigger("mnuFilePrint");
        trigger("mnuViewShowTimeTable");
    }
    QWidget* print = topLevel(QStringLiteral("frmPrint"));
    QWidget* tally = topLevel(QStringLiteral("frmDispTimeTable"));
    ASSERT_NE(print, nullptr);
    ASSERT_NE(tally, nullptr);
    EXPECT_TRUE(print->isVisible());
    EXPECT_TRUE(tally->isVisible());
    // The tally window, triggered last, is also the one activated last.
    EXPECT_EQ(activation.lastActivated(), tally);

    dialogs.answerPageSetup(false);
    trigger("mnuFilePageSetup");
    // Page setup shows only its own dialog, and cancelling it brings no further message.
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].kind, ScriptedDialogs::Kind::PageSetup);
    EXPECT_EQ(dialogs.calls()[0].text, QStringLiteral("ﾍﾟｰｼﾞ設定"));

    // Closing the main window hides them with it.
    dialogs.answerMessage(Dialogs::Answer::No);
    window->close();
    EXPECT_FALSE(print->isVisible());
    EXPECT_FALSE(tally->isVisible());
}

// The printer is made when first needed, not at start-up, and is then the one printer of the program:
// the paper and margins of the page set-up are those the print window prints with.
TEST_F(MenusTest, PageSetupChoosesThePaperThePrintWindowPrintsOn)
{
    openPlan();
    // Opening a plan must not create the printer.
    EXPECT_FALSE(printer.isMade()) << "the main window does not wait for the print system";

    const QPageLayout b5(QPageSize(QPageSize::JisB5), QPageLayout::Landscape, QMarginsF(30, 25, 20, 15),
                         QPageLayout::Millimeter);
    // The scripted page-setup dialog accepts and sets landscape JIS B5 with millimetre margins on
    // the printer it is shown.
    dialogs.answerPageSetup(true, [&](QPrinter& chosen) { chosen.setPageLayout(b5); });
    trigger("mnuFilePageSetup");

    trigger("mnuFilePrint");
    QWidget* print = topLevel(QStringLiteral("frmPrint"));
    ASSERT_NE(print, nullptr);
    QPageLayout printedOn;
    // The print dialog is cancelled, but its callback first records the layout of the printer it
    // was given.
    dialogs.answerPrint(false, [&](QPrinter& shown) { printedOn = shown.pageLayout(); });
    click(print->findChild<QPushButton*>(QStringLiteral("cmdPrint")));

    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(printedOn.pageSize().id(), QPageSize::JisB5);
    EXPECT_EQ(printedOn.orientation(), QPageLayout::Landscape);
    // Matching size, orientation and margins show that printing uses the printer the page setup
    // changed.
    EXPECT_EQ(printedOn.margins(QPageLayout::Millimeter), QMarginsF(30, 25, 20, 15));
}

TEST_F(MenusTest, SchoolSummaryOpensWithOrWithoutAPlanAndClosesWithTheMainWindow)
{
    // The teacher in charge may have no plan of their own open.
    open();
    trigger("mnuViewSchoolSummary");
    trigger("mnuViewSchoolSummary");
    QWidget* summary = topLevel(QStringLiteral("frmSchoolSummary"));
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(summary->isVisible());
    EXPECT_EQ(summary->windowTitle(), QStringLiteral("学校全体の集計"));
    EXPECT_EQ(activation.lastActivated(), summary);
    // The summary opens without asking anything, even with no plan.
    EXPECT_TRUE(dialogs.calls().isEmpty());

    window->close();
    EXPECT_FALSE(summary->isVisible());
}

TEST_F(MenusTest, HelpOpensAtItsContents)
{
    openPlan();
    trigger("mnuHelpContents");
    trigger("mnuHelpContents");
    auto* help = qobject_cast<HelpWindow*>(topLevel(QStringLiteral("frmHelp")));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    // The page shown first contains the contents heading.
    EXPECT_TRUE(help->browser()->toPlainText().contains(QStringLiteral("目次")));
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(MenusTest, HelpThatCannotBeShownSaysSo)
{
    openPlan();
    // A viewer that returns false makes the window show its fixed message; the second viewer
    // throws a MirteError, whose text is shown instead.
    window->setHelpViewer([](QWidget*) { return false; });
    dialogs.answerMessage(Dialogs::Answer::Ok);
    trigger("mnuHelpContents");
    window->setHelpViewer([](QWidget*) -> bool { throw MirteError(QStringLiteral("ヘルプを開けません。")); });
    dialogs.answerMessage(Dialogs::Answer::Ok);
    trigger("mnuHelpContents");

    ASSERT_EQ(dialogs.calls().size(), 2);
    const ScriptedDialogs::Call& missing = dialogs.calls()[0];
    EXPECT_EQ(
        missing.text,
        QStringLiteral("ﾍﾙﾌﾟの目次を表示できません。 このﾌﾟﾛｼﾞｪｸﾄに関連付けられたﾍﾙﾌﾟが存在しません。"));
    EXPECT_EQ(missing.buttons, Dialogs::Buttons::Ok);
    EXPECT_EQ(missing.icon, Dialogs::Icon::Information);
    // The fixed message and the error report carry different titles.
    EXPECT_EQ(missing.title, QStringLiteral("ミルテ Ver1.2.3"));
    EXPECT_EQ(dialogs.calls()[1].text, QStringLiteral("ヘルプを開けません。"));
    EXPECT_EQ(dialogs.calls()[1].title, QStringLiteral("ミルテ"));
}
