// The page sequence and the start page: which page each button shows, that pages live on, that
// leaving hands the main window back, and opening a plan file from the start.
#include "wizardfixture.h"

#include "core/mirteerror.h"
#include "core/plandefaults.h"
#include "planfile/planfile.h"
#include "platform/recentplans.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

using Step = Wizard::Step;

namespace {
// kSteps gives the pages in the order Next walks them. The four arrays below are indexed in
// parallel with it, so entry i of each belongs to page kSteps[i].
const std::array<Step, 7> kSteps = {Step::Start,           Step::Class,         Step::HolidayRules,
                                    Step::HolidayCalendar, Step::PeriodLengths, Step::Timetable,
                                    Step::AnnualPlan};
// The page windows' object names. PeriodLengths is frmWiz6, Timetable frmWiz5 and AnnualPlan
// frmWiz4, so the number in a name does not give the page's place in the sequence.
const std::array<const char*, 7> kWindows = {"frmWiz0", "frmWiz1", "frmWiz2", "frmWiz3",
                                             "frmWiz6", "frmWiz5", "frmWiz4"};
// The last page has no Next button, so its entry is nullptr. Forward loops stop at i + 1 < size
// and never read it.
const std::array<const char*, 7> kNext = {"cmdWiz0Next", "cmdWiz1Next", "cmdWiz2Next", "cmdWiz3Next",
                                          "cmdWiz6Next", "cmdWiz5Next", nullptr};
// The Start page has no Before button. Backward loops run while i > 0, so entry 0 is never read.
const std::array<const char*, 7> kBefore = {nullptr,         "cmdWiz1Before", "cmdWiz2Before",
                                            "cmdWiz3Before", "cmdWiz6Before", "cmdWiz5Before",
                                            "cmdWiz4Before"};
// Every page has a cancel button, the Start page's named Command1, so loops over all seven pages
// may read any entry.
const std::array<const char*, 7> kCancel = {"Command1",      "cmdWiz1Cancel", "cmdWiz2Cancel",
                                            "cmdWiz3Cancel", "cmdWiz6Cancel", "cmdWiz5Cancel",
                                            "cmdWiz4Cancel"};

// Counts the visible pages among all seven, so a test can check that a move never leaves two pages
// shown or a stray one behind.
int visiblePages(Wizard& wizard)
{
    int n = 0;
    for (Step s : kSteps)
        n += wizard.page(s)->isVisible() ? 1 : 0;
    return n;
}
} // namespace

// Every page is checked for its object name, for being a top-level non-modal window and for the
// shared caption.
TEST_F(WizardTest, EveryPageIsItsOwnWindowWithTheWizardCaption)
{
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        QWidget* page = wizard->page(kSteps[i]);
        EXPECT_EQ(page->objectName(), QLatin1String(kWindows[i]));
        EXPECT_TRUE(page->isWindow());
        EXPECT_FALSE(page->isModal());
        EXPECT_EQ(page->windowTitle(), QStringLiteral("学級計画・授業計画ウィザード"));
        // A second page() call for the same step must return the same widget, so pages are built
        // on first use and kept.
        EXPECT_EQ(wizard->page(kSteps[i]), page) << "a page is created once";
    }
}

// Walks forward from Start to AnnualPlan and back to Start, checking at each step that exactly one
// page is visible.
TEST_F(WizardTest, NextAndBeforeWalkTheSequenceWithOnePageVisible)
{
    editPlan([&](Plan& p) { p.intGrade = 1; });
    wizard->show(Step::Start);
    // At each page but the last, it checks activation and that Next holds focus before clicking
    // Next.
    for (std::size_t i = 0; i + 1 < kSteps.size(); ++i) {
        QWidget* page = wizard->page(kSteps[i]);
        ASSERT_TRUE(page->isVisible()) << kWindows[i];
        EXPECT_EQ(activation.lastActivated(), page);
        EXPECT_EQ(page->focusWidget(), button(kSteps[i], QLatin1String(kNext[i]))) << kWindows[i];
        EXPECT_EQ(visiblePages(*wizard), 1);
        click(button(kSteps[i], QLatin1String(kNext[i])));
    }
    QWidget* last = wizard->page(Step::AnnualPlan);
    ASSERT_TRUE(last->isVisible());
    // The backward walk begins at AnnualPlan and ends after clicking Before on Class, which brings
    // Start back. Each click must hide the current page and show the previous one.
    for (std::size_t i = kSteps.size() - 1; i > 0; --i) {
        EXPECT_EQ(visiblePages(*wizard), 1);
        click(button(kSteps[i], QLatin1String(kBefore[i])));
        EXPECT_FALSE(wizard->page(kSteps[i])->isVisible());
        EXPECT_TRUE(wizard->page(kSteps[i - 1])->isVisible()) << kWindows[i - 1];
    }
    // mainActivations counts handbacks to the main window, so zero means no Next or Before click
    // left the wizard.
    EXPECT_EQ(mainActivations, 0) << "moving through the sequence never returns to the main window";
}

// Enter presses the focused button as Space does: 次へ, 前へ, 戻る and 完了 on every page, with the
// main keyboard's Enter and the keypad's.
TEST_F(WizardTest, EnterPressesTheFocusedButtonOnEveryPage)
{
    editPlan([&](Plan& p) { p.intGrade = 1; });
    wizard->show(Step::Start);
    for (std::size_t i = 0; i + 1 < kSteps.size(); ++i) {
        QPushButton* next = button(kSteps[i], QLatin1String(kNext[i]));
        // Key_Return is the main keyboard's Enter.
        QTest::keyClick(next, Qt::Key_Return);
        ASSERT_TRUE(wizard->page(kSteps[i + 1])->isVisible()) << "Enter on " << kNext[i];
        EXPECT_FALSE(wizard->page(kSteps[i])->isVisible()) << kWindows[i];
    }
    for (std::size_t i = kSteps.size() - 1; i > 0; --i) {
        // Key_Enter with KeypadModifier is the keypad's Enter, so both keys are exercised.
        QTest::keyClick(button(kSteps[i], QLatin1String(kBefore[i])), Qt::Key_Enter, Qt::KeypadModifier);
        ASSERT_TRUE(wizard->page(kSteps[i - 1])->isVisible()) << "Enter on " << kBefore[i];
    }
    // Each page is opened on its own and closed by Enter on its cancel button.
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        wizard->show(kSteps[i]);
        QTest::keyClick(button(kSteps[i], QLatin1String(kCancel[i])), Qt::Key_Return);
        EXPECT_FALSE(wizard->page(kSteps[i])->isVisible()) << "Enter on " << kCancel[i];
    }
    // cmdWiz4End is the finish button on the last page, which has no Next. After it, no page may
    // remain visible.
    wizard->show(Step::AnnualPlan);
    QTest::keyClick(button(Step::AnnualPlan, QStringLiteral("cmdWiz4End")), Qt::Key_Return);
    EXPECT_FALSE(wizard->page(Step::AnnualPlan)->isVisible()) << "Enter on 完了";
    EXPECT_EQ(visiblePages(*wizard), 0);
}

namespace {
// Notes whether another window was still visible when the watched one was shown.
class ShowWatcher : public QObject {
public:
    // Keeps a pointer to the other window without owning it. The watcher must not outlive that
    // widget.
    explicit ShowWatcher(QWidget* other) : m_other(other) {}
    bool otherWasVisible = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Reads the other window's visibility at the moment the watched widget gets its Show
        // event. That exposes whether the old page was still up when the new one appeared.
        if (event->type() == QEvent::Show)
            otherWasVisible = m_other->isVisible();
        // The event is passed on untouched, so the watched page still shows as normal.
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_other;
};
} // namespace

// Checks the order of steps on both Next and Before. The watcher would see the old page already
// hidden if the wizard hid it before showing the next one.
TEST_F(WizardTest, TheNextPageIsShownBeforeTheCurrentOneIsHidden)
{
    wizard->show(Step::Class);
    // Forward case: the watcher sits on HolidayRules and notes whether Class was still visible
    // when HolidayRules appeared.
    ShowWatcher forward(wizard->page(Step::Class));
    wizard->page(Step::HolidayRules)->installEventFilter(&forward);
    click(button(Step::Class, QStringLiteral("cmdWiz1Next")));
    EXPECT_TRUE(forward.otherWasVisible);
    EXPECT_FALSE(wizard->page(Step::Class)->isVisible());

    // On the way back the roles swap. Class is watched while HolidayRules should still be up.
    ShowWatcher back(wizard->page(Step::HolidayRules));
    wizard->page(Step::Class)->installEventFilter(&back);
    click(button(Step::HolidayRules, QStringLiteral("cmdWiz2Before")));
    EXPECT_TRUE(back.otherWasVisible);
    EXPECT_FALSE(wizard->page(Step::HolidayRules)->isVisible());
}

// Cancel on each page must hide that page and activate the main window exactly once.
TEST_F(WizardTest, BackOnAnyPageHandsTheMainWindowBackAndKeepsWhatWasStored)
{
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        wizard->show(kSteps[i]);
        // Taken per page, so each cancel is checked for adding exactly one activation.
        const int before = mainActivations;
        click(button(kSteps[i], QLatin1String(kCancel[i])));
        EXPECT_FALSE(wizard->page(kSteps[i])->isVisible()) << kWindows[i];
        EXPECT_EQ(mainActivations, before + 1) << kWindows[i];
        EXPECT_EQ(activation.lastActivated(), &mainWindow);
    }
    // The class page stored its year on "次へ"; "戻る" on the next page undoes nothing.
    wizard->show(Step::Class);
    // Index 4 of the year box is chosen. The final assertion shows it is stored as 2004 once Next
    // is clicked.
    choose(control<QComboBox>(Step::Class, QStringLiteral("cboWiz1Year")), 4);
    click(button(Step::Class, QStringLiteral("cmdWiz1Next")));
    // Cancel on the following page leaves that stored year untouched.
    click(button(Step::HolidayRules, QStringLiteral("cmdWiz2Cancel")));
    EXPECT_EQ(plan().intYear, 2004);
}

// A page opened directly, here PeriodLengths, still has working neighbours.
TEST_F(WizardTest, PagesOpenedSinglyCarryOnThroughTheSequence)
{
    wizard->show(Step::PeriodLengths);
    click(button(Step::PeriodLengths, QStringLiteral("cmdWiz6Next")));
    EXPECT_TRUE(wizard->page(Step::Timetable)->isVisible());
    // Two Before clicks go from Timetable to PeriodLengths and then to HolidayCalendar, showing
    // the sequence holds past the page first opened.
    click(button(Step::Timetable, QStringLiteral("cmdWiz5Before")));
    click(button(Step::PeriodLengths, QStringLiteral("cmdWiz6Before")));
    EXPECT_TRUE(wizard->page(Step::HolidayCalendar)->isVisible());
}

// Two pages are shown directly without moving between them, and hideAll must leave none visible
// whatever state they were in.
TEST_F(WizardTest, HideAllHidesEveryPage)
{
    wizard->show(Step::Start);
    wizard->show(Step::AnnualPlan);
    wizard->hideAll();
    EXPECT_EQ(visiblePages(*wizard), 0);
}

TEST_F(WizardTest, StartPageNewPlanGoesToTheClassPage)
{
    wizard->show(Step::Start);
    // optWiz0NewOrOld_0 is the new-plan option and is checked by default, so Next goes to the
    // class page without any dialog.
    auto* fresh = control<QRadioButton>(Step::Start, QStringLiteral("optWiz0NewOrOld_0"));
    EXPECT_TRUE(fresh->isChecked());
    EXPECT_EQ(fresh->text(), QStringLiteral("新規作成"));
    click(button(Step::Start, QStringLiteral("cmdWiz0Next")));
    EXPECT_TRUE(wizard->page(Step::Class)->isVisible());
    EXPECT_FALSE(wizard->page(Step::Start)->isVisible());
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(WizardTest, StartPageCancelledOpenDialogChangesNothing)
{
    wizard->show(Step::Start);
    clickOption(control<QRadioButton>(Step::Start, QStringLiteral("optWiz0NewOrOld_1")));
    // The open dialog is answered with an empty path, which the wizard must treat as no file
    // chosen.
    dialogs.answerOpenFile(QString());
    click(button(Step::Start, QStringLiteral("cmdWiz0Next")));

    // Only the open dialog is raised, with its caption and its filter in "name (*.rv)|*.rv" form.
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].text, QStringLiteral("開く"));
    EXPECT_EQ(dialogs.calls()[0].filter, QStringLiteral("zuviziz (*.rv)|*.rv"));
    EXPECT_TRUE(wizard->page(Step::Start)->isVisible());
    // Year 0, an empty file name and no main-window activation together show that nothing was
    // loaded and the wizard stayed on Start.
    EXPECT_EQ(plan().intYear, 0);
    EXPECT_TRUE(document.fileName().isEmpty());
    EXPECT_EQ(mainActivations, 0);
}

TEST_F(WizardTest, StartPageOpensAPlanFileAndSkipsTheWizard)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plan.rv"));
    {
        Plan saved;
        saved.intYear = 2002;
        saved.intGrade = 4;
        saved.strClass = QStringLiteral("さくら");
        saved.strTeacher = QStringLiteral("髙橋");
        ASSERT_EQ(SavePlanFile(saved, path), SaveResult::Saved);
    }
    // Counts the document's replaced signal, so the test can check the loaded plan replaced the
    // current one exactly once.
    QSignalSpy opened(&document, &PlanDocument::replaced);
    wizard->show(Step::Start);
    clickOption(control<QRadioButton>(Step::Start, QStringLiteral("optWiz0NewOrOld_1")));
    dialogs.answerOpenFile(path);
    click(button(Step::Start, QStringLiteral("cmdWiz0Next")));

    // One replacement, the new file name and the saved fields confirm the file was read.
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(document.fileName(), path);
    EXPECT_EQ(plan().intYear, 2002);
    EXPECT_EQ(plan().strTeacher, QStringLiteral("髙橋"));
    // Start and Class both hidden, with one main-window activation, show that opening a file
    // leaves the wizard instead of continuing to the class page.
    EXPECT_FALSE(wizard->page(Step::Start)->isVisible());
    EXPECT_FALSE(wizard->page(Step::Class)->isVisible());
    EXPECT_EQ(mainActivations, 1);

    // The class page shows the file's plan when opened later.
    wizard->show(Step::Class);
    // The stored year 2002 is shown in era form.
    EXPECT_EQ(control<QComboBox>(Step::Class, QStringLiteral("cboWiz1Year"))->currentText(),
              QStringLiteral("平成14年度"));
    // cboWiz1Class_0 shows the grade and cboWiz1Class_1 the class name, matching the saved values
    // 4 and さくら.
    EXPECT_EQ(control<QComboBox>(Step::Class, QStringLiteral("cboWiz1Class_0"))->currentText(),
              QStringLiteral("4"));
    EXPECT_EQ(control<QComboBox>(Step::Class, QStringLiteral("cboWiz1Class_1"))->currentText(),
              QStringLiteral("さくら"));
    EXPECT_EQ(control<QLineEdit>(Step::Class, QStringLiteral("txtWiz1Teacher"))->text(),
              QStringLiteral("髙橋"));
}

TEST_F(WizardTest, StartPageReportsABadFileWithItsLineAndKeepsThePlan)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.rv"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Writes a file the reader refuses, as the try block below checks. Its lines end in CRLF
        // and its last line holds text.
        file.write("1333320\r\n1333300\r\n1333330\r\n0333300\r\n1333300\r\n0330000\r\n 2001\r\n 2\r\n1\r\n"
                   "teacher\r\n 4\r\n not a day\r\n");
    }
    // What the reader itself says about the file.
    int line = 0;
    QString reason;
    // The file is loaded directly first to learn the line and message the reader reports. The
    // page's message is then compared against them without hard-coding either.
    try {
        LoadPlanFile(path);
        FAIL() << "the fixture file should be refused";
    } catch (const PlanFileError& error) {
        line = error.line();
        reason = error.message();
    }

    // Gives the document a year and a file name, so the test can check that a failed open keeps
    // both.
    editPlan([&](Plan& p) { p.intYear = 2003; }, QStringLiteral("/old/plan.rv"));
    QSignalSpy opened(&document, &PlanDocument::replaced);
    wizard->show(Step::Start);
    clickOption(control<QRadioButton>(Step::Start, QStringLiteral("optWiz0NewOrOld_1")));
    dialogs.answerOpenFile(path);
    // Queues Ok as the answer to the error message box the failed open should raise.
    dialogs.answerMessage(Dialogs::Answer::Ok);
    click(button(Step::Start, QStringLiteral("cmdWiz0Next")));

    ASSERT_EQ(dialogs.messages().size(), 1);
    const QString message = dialogs.messages()[0];
    // The message must carry the reader's own reason and "N 行目" with its line. Checking line > 0
    // shows a real line was reported.
    EXPECT_TRUE(message.contains(reason)) << message.toStdString();
    EXPECT_GT(line, 0);
    EXPECT_TRUE(message.contains(QStringLiteral("%1 行目").arg(line))) << message.toStdString();
    EXPECT_EQ(dialogs.calls().last().title, QStringLiteral("ミルテ"));
    // No replacement signal, the Start page still shown, and the old year and file name kept.
    EXPECT_EQ(opened.count(), 0);
    EXPECT_TRUE(wizard->page(Step::Start)->isVisible());
    EXPECT_EQ(plan().intYear, 2003);
    EXPECT_EQ(document.fileName(), QStringLiteral("/old/plan.rv"));
}

TEST_F(WizardTest, StartPageListsTheRecentPlansAndOpensOneWithoutTheDialog)
{
    // Removes the Settings group from the user-scope settings for ミルテ before adding entries, so
    // the list holds just the two plans added below.
    QSettings(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("ミルテ"),
              QStringLiteral("ミルテ"))
        .remove(QStringLiteral("Settings"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("4年2組.rv"));
    {
        Plan saved = plainPlan(2026, 4);
        ASSERT_EQ(SavePlanFile(saved, path), SaveResult::Saved);
    }
    // This path is never written, so its entry names a file that does not exist.
    RecentPlans::add(dir.filePath(QStringLiteral("消えた計画.rv")));
    // Added last, this plan appears as item 0, so the list puts the newest entry first and starts
    // its text with the file name.
    RecentPlans::add(path);
    wizard->show(Step::Start);
    auto* list = control<QListWidget>(Step::Start, QStringLiteral("lstWiz0Recent"));
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 2);
    EXPECT_TRUE(list->item(0)->text().startsWith(QStringLiteral("4年2組.rv")))
        << list->item(0)->text().toStdString();

    // Picking the gone one says so and takes it off the list; the page stays.
    list->setCurrentRow(1);
    // Selecting a row also checks the open option, so Next opens the selected file without asking
    // for a new plan.
    EXPECT_TRUE(control<QRadioButton>(Step::Start, QStringLiteral("optWiz0NewOrOld_1"))->isChecked());
    // Queues Ok for the message that says the missing file cannot be found.
    dialogs.answerMessage(Dialogs::Answer::Ok);
    click(button(Step::Start, QStringLiteral("cmdWiz0Next")));
    // The missing entry is dropped from the list, and the page stays so another entry can be
    // picked.
    EXPECT_EQ(list->count(), 1);
    EXPECT_TRUE(wizard->page(Step::Start)->isVisible());

    // The other opens at once, no file dialog, and the wizard is left.
    list->setCurrentRow(0);
    click(button(Step::Start, QStringLiteral("cmdWiz0Next")));
    EXPECT_EQ(document.fileName(), path);
    EXPECT_EQ(plan().intYear, 2026);
    EXPECT_FALSE(wizard->page(Step::Start)->isVisible());
    // The only dialog call is the message about the missing file, so the existing file opened
    // without the file dialog.
    EXPECT_EQ(dialogs.calls().size(), 1);
}
