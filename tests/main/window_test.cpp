// The main window as a whole: menus, activation, placement, status bar, names and layout; and the
// splash window.
#include "layoutchecks.h"
#include "mainwindowfixture.h"
#include "planbuilder.h"
#include "platform/monthcalendar.h"
#include "ui/main/columnheading.h"
#include "ui/main/frmsplash.h"
#include "ui/main/schoolevents.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

// Checks the menu bar's four menus in order: each item's object name and caption, where the
// separators fall, four shortcuts and the window title.
TEST_F(MainWindowTest, MenusAsTheTeacherKnowsThem)
{
    state = timetablePlan(2001);
    open();
    struct Item {
        const char* name;
        const char* caption; // empty: a separator; none: a recent plan, named by its file
    };
    const std::pair<const char*, std::vector<Item>> menus[] = {
        {"ﾌｧｲﾙ(&F)",
         {{"mnuFileNew", "新規作成(&N)"},
          {"mnuFileRollover", "前年度の計画から新規作成(&R)..."},
          {"mnuFileImportCalendar", "学校の行事予定を読み込む(&I)..."},
          {"mnuFileOpen", "開く(&O)..."},
          {"mnuFileClose", "閉じる(&C)"},
          {"mnuFileBar0", ""},
          {"mnuFileSave", "上書き保存(&S)"},
          {"mnuFileSaveAs", "名前を付けて保存(&A)..."},
          {"mnuFileICalendar", "カレンダー形式で書き出す(&K)..."},
          {"mnuFileBar1", ""},
          {"mnuFilePageSetup", "ﾍﾟｰｼﾞ設定(&U)..."},
          {"mnuFilePrint", "印刷(&P)..."},
          {"mnuFileImportLessonBook", "週案の読み込み(&W)..."},
          {"mnuFileBar3", ""},
          {"mnuFileRecent_0", nullptr},
          {"mnuFileRecent_1", nullptr},
          {"mnuFileRecent_2", nullptr},
          {"mnuFileRecent_3", nullptr},
          {"mnuFileRecent_4", nullptr},
          {"mnuFileBar2", ""},
          {"mnuFileExit", "終了(&X)"}}},
        {"編集(&E)",
         {{"mnuEditUndo", "元に戻す(&U)"},
          {"mnuEditBar0", ""},
          {"mnuEditModifyScedule", "計画を最初から変更"},
          {"mnuEditModifyHoliday", "休日の変更"},
          {"mnuEditModifySpecial", "特別な休日の変更"},
          {"mnuEditModifyTimeCredit", "週間時間表の変更"},
          {"mnuEditModifyWeek", "週間時間割の変更"},
          {"mnuEditModifyYear", "年間授業計画の変更"}}},
        {"表示(&V)",
         {{"mnuViewShowTimeTable", "集計表"},
          {"mnuViewSchoolSummary", "学校全体の集計..."},
          {"mnuViewUnitPlan", "単元計画..."}}},
        {"ﾍﾙﾌﾟ(&H)", {{"mnuHelpContents", "ﾍﾙﾌﾟ"}}},
    };
    const QList<QAction*> bar = window->menuBar()->actions();
    // The loop below indexes the bar by each expected menu's position, so with fewer than four
    // actions bar[m] would be out of range; ASSERT stops the test first.
    ASSERT_EQ(bar.size(), 4);
    for (std::size_t m = 0; m < std::size(menus); ++m) {
        EXPECT_EQ(bar[qsizetype(m)]->text(), QString::fromUtf8(menus[m].first));
        const QList<QAction*> items = bar[qsizetype(m)]->menu()->actions();
        // The inner loop indexes the expected list by the real item's index, so a menu with more
        // items than expected would read past the list; ASSERT ends the test instead.
        ASSERT_EQ(items.size(), qsizetype(menus[m].second.size()));
        for (qsizetype i = 0; i < items.size(); ++i) {
            const Item& expected = menus[m].second[std::size_t(i)];
            EXPECT_EQ(items[i]->objectName(), QLatin1String(expected.name));
            if (!expected.caption) // the recent plans: their text is the plan's file
                continue;
            // An empty caption's first character is 0, so that item must be a separator, and any
            // other caption must not be one: mnuFileBar0 expects true, mnuFileSave expects false.
            EXPECT_EQ(items[i]->isSeparator(), *expected.caption == 0) << expected.name;
            if (*expected.caption) {
                EXPECT_EQ(items[i]->text(), QString::fromUtf8(expected.caption));
            }
        }
    }
    // Each shortcut is compared as a QKeySequence parsed from portable text, so "Ctrl+N" matches
    // whatever form the platform shows it in.
    for (const auto& [item, keys] : {std::pair{"mnuFileNew", "Ctrl+N"}, std::pair{"mnuFileOpen", "Ctrl+O"},
                                     std::pair{"mnuFilePrint", "Ctrl+P"}, std::pair{"mnuEditUndo", "Ctrl+Z"}})
        EXPECT_EQ(child<QAction>(QLatin1String(item))->shortcut(), QKeySequence(QLatin1String(keys))) << item;
    EXPECT_EQ(window->windowTitle(), QStringLiteral("ミルテ Ver1.2.3"));
}

// Save and Open are never visible together. The menus change only when Form_Activate runs, so it
// is called again after each change to the document: a plan with no file offers Open, a saved one
// offers Save, and a closed one offers Open again.
TEST_F(MainWindowTest, EitherSaveOrOpenIsOffered)
{
    state = timetablePlan(2001);
    open();
    auto* save = child<QAction>(QStringLiteral("mnuFileSave"));
    auto* openItem = child<QAction>(QStringLiteral("mnuFileOpen"));
    EXPECT_FALSE(save->isVisible());
    EXPECT_TRUE(openItem->isVisible());
    // The directory and the saved file are deleted when dir goes out of scope at the end of the
    // test.
    QTemporaryDir dir;
    ASSERT_EQ(document.saveAs(dir.filePath(QStringLiteral("2-2.rv"))), SaveResult::Saved);
    window->Form_Activate();
    EXPECT_TRUE(save->isVisible());
    EXPECT_FALSE(openItem->isVisible());
    document.close();
    window->Form_Activate();
    EXPECT_FALSE(save->isVisible());
    EXPECT_TRUE(openItem->isVisible());
}

TEST_F(MainWindowTest, EditItemsOpenTheirWizardPages)
{
    state = timetablePlan(2001);
    open();
    const std::pair<const char*, Wizard::Step> items[] = {
        {"mnuEditModifyScedule", Wizard::Step::Class},
        {"mnuEditModifyHoliday", Wizard::Step::HolidayRules},
        {"mnuEditModifySpecial", Wizard::Step::HolidayCalendar},
        {"mnuEditModifyTimeCredit", Wizard::Step::PeriodLengths},
        {"mnuEditModifyWeek", Wizard::Step::Timetable},
        {"mnuEditModifyYear", Wizard::Step::AnnualPlan},
    };
    // Each page is left before the next item is triggered, so the next visibility check can't pass
    // because of a page that is still open.
    for (const auto& [name, step] : items) {
        child<QAction>(QLatin1String(name))->trigger();
        EXPECT_TRUE(wizard.page(step)->isVisible()) << name;
        EXPECT_TRUE(window->isVisible()) << "the main window stays behind the page";
        wizard.leave(step);
        EXPECT_FALSE(wizard.page(step)->isVisible()) << name;
    }
}

TEST_F(MainWindowTest, FirstActivationOpensTheStartPage)
{
    state = timetablePlan(2001);
    startWizard = true;
    open();
    EXPECT_TRUE(wizard.page(Wizard::Step::Start)->isVisible());
    // The main window's own activation went on: its week is shown behind the page.
    EXPECT_EQ(dateLabel(0)->text(), QStringLiteral("10/15(月)"));
    // Leaving the Start page and activating again must not reopen it, because startWizard takes
    // effect on the first activation only.
    wizard.leave(Wizard::Step::Start);
    EXPECT_FALSE(wizard.page(Wizard::Step::Start)->isVisible());
    window->Form_Activate();
    EXPECT_FALSE(wizard.page(Wizard::Step::Start)->isVisible()) << "once per run";
}

// Placement is stored in twips, 15 to a pixel here. The stored {3000, 1500, 12000, 8400} loads as
// position (200, 100) and size 800×560. Activation then forces the width to 10725 / 15 = 715 but
// keeps the stored height.
TEST_F(MainWindowTest, PlacementIsRestoredWithTheFormsWidth)
{
    state = timetablePlan(2001);
    placement.stored = {3000, 1500, 12000, 8400}; // lower than the form: its lower part scrolls
    document.restore(std::move(state), {});
    // The window is built by hand instead of through open(), so its size can be checked after
    // Form_Load and before activation.
    window = std::make_unique<frmMain>(document, services, wizard);
    window->setStartWizard(false);
    window->Form_Load();
    EXPECT_EQ(window->pos(), QPoint(200, 100));
    EXPECT_EQ(window->size(), QSize(800, 560)); // loading keeps the stored width
    activation.show(window.get());
    EXPECT_EQ(window->size(), QSize(715, 560)); // activation forces the form's width

    // Moving and resizing by hand does not last: the next activation puts back the stored position
    // and the 715×560 size.
    window->move(10, 20);
    window->resize(600, 300);
    window->Form_Activate();
    EXPECT_EQ(window->pos(), QPoint(200, 100));
    EXPECT_EQ(window->size(), QSize(715, 560));

    window->move(40, 30);
    // The answer No lets the close go ahead without saving the plan.
    dialogs.answerMessage(Dialogs::Answer::No); // 終了前にファイルを保存しますか。
    window->close();
    // One save on close: position (40, 30) becomes 600 and 450 twips, the width 715 becomes 10725
    // and the height 560 becomes 8400.
    EXPECT_EQ(placement.saves, 1);
    EXPECT_EQ(placement.stored.left, 600);
    EXPECT_EQ(placement.stored.top, 450);
    EXPECT_EQ(placement.stored.width, 10725);
    EXPECT_EQ(placement.stored.height, 8400);
}

TEST_F(MainWindowTest, PlacementOnAMissingScreenFallsBackToTheDefaults)
{
    state = timetablePlan(2001);
    // 60000 twips is 4000 pixels, so the stored left edge lies on no screen. Position and size
    // both fall back to the defaults, even though the width matches the form's own.
    placement.stored = {60000, 1500, 10725, 9855}; // 4000 pixels to the right
    open();
    EXPECT_EQ(window->pos(), QPoint(67, 67));
    EXPECT_EQ(window->size(), QSize(715, 712));
}

TEST_F(MainWindowTest, MinimizedWindowKeepsTheStoredPlacement)
{
    state = timetablePlan(2001);
    open();
    window->showMinimized();
    ASSERT_TRUE(window->isMinimized());
    dialogs.answerMessage(Dialogs::Answer::No);
    window->close();
    // While the window is minimized, closing it stores nothing, so the placement from before it
    // was minimized is what the next run restores.
    EXPECT_EQ(placement.saves, 0);
}

TEST_F(MainWindowTest, ClosingHidesTheOtherWindows)
{
    state = timetablePlan(2001);
    open();
    child<QAction>(QStringLiteral("mnuEditModifyScedule"))->trigger();
    ASSERT_TRUE(wizard.page(Wizard::Step::Class)->isVisible());
    dialogs.answerMessage(Dialogs::Answer::No);
    window->close();
    // Closing the main window also hides a wizard page that was opened from it.
    EXPECT_FALSE(wizard.page(Wizard::Step::Class)->isVisible());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, StatusBarShowsTheClock)
{
    state = timetablePlan(2001);
    open();
    // The fixture's clock starts at 2001/10/17 9:00. The date and time panels show it without
    // seconds or a leading zero on the hour.
    EXPECT_EQ(child<QLabel>(QStringLiteral("sbStatusBar_0"))->text(), QStringLiteral("ｽﾃｰﾀｽ"));
    EXPECT_EQ(child<QLabel>(QStringLiteral("sbStatusBar_1"))->text(), QStringLiteral("2001/10/17"));
    EXPECT_EQ(child<QLabel>(QStringLiteral("sbStatusBar_2"))->text(), QStringLiteral("9:00"));
    clock.set(QDateTime(QDate(2001, 10, 18), QTime(13, 5)));
    // The labels do not follow clock.set at once. The test waits 1100 ms so the window's timed
    // refresh can pick up 13:05 on the 18th.
    QTest::qWait(1100);
    EXPECT_EQ(child<QLabel>(QStringLiteral("sbStatusBar_1"))->text(), QStringLiteral("2001/10/18"));
    EXPECT_EQ(child<QLabel>(QStringLiteral("sbStatusBar_2"))->text(), QStringLiteral("13:05"));
}

TEST_F(MainWindowTest, EveryControlHasAnAccessibleName)
{
    state = timetablePlan(2001);
    open();
    // A day is picked first, so the check covers the window with a week on show.
    pick(QDate(2001, 10, 15));
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Unnamed widgets and Qt's internal "qt_" children are skipped. Every other named control
        // needs an accessible interface with a non-empty name.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(a, nullptr) << w->objectName().toStdString();
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
    }
    for (int i = 0; i < 16; ++i) {
        auto* b = child<QPushButton>(QStringLiteral("cmdSubject_%1").arg(i));
        EXPECT_EQ(b->accessibleName(), b->text());
        EXPECT_TRUE(b->icon().isNull()); // the palette shows its captions only
    }
}

TEST_F(MainWindowTest, LayoutAtNinetySixDpi)
{
    state = timetablePlan(2001);
    open();
    pick(QDate(2001, 10, 15));
    EXPECT_EQ(window->size(), QSize(715, 712));
    // At the form's size everything shows without scrolling.
    auto* scroll = child<QScrollArea>(QStringLiteral("frmMainScroll"));
    QCoreApplication::processEvents(); // the scroll bars follow the window's size on its events
    EXPECT_GE(scroll->viewport()->height(), scroll->widget()->height());
    EXPECT_GE(scroll->viewport()->width(), scroll->widget()->width());

    // The longest captions on every period.
    for (int i : {12, 13, 15}) {
        // For each of subjects 12, 13 and 15, every shown period that does not already show that
        // subject's caption is clicked. When expectTextsFit runs, all periods carry the longest
        // captions.
        pickSubject(i);
        for (int r = 0; r < 6; ++r)
            for (int j = 0; j < 7; ++j)
                if (shown(period(r, j)) &&
                    period(r, j)->text() !=
                        child<QPushButton>(QStringLiteral("cmdSubject_%1").arg(i))->text())
                    click(period(r, j));
        expectTextsFit(window.get());
    }

    // Palette: even indexes down the first column, odd ones down the second, eight rows.
    for (int i = 0; i < 16; ++i) {
        const QRect g = child<QPushButton>(QStringLiteral("cmdSubject_%1").arg(i))->geometry();
        const QRect first = child<QPushButton>(QStringLiteral("cmdSubject_%1").arg(i % 2))->geometry();
        EXPECT_EQ(g.x(), first.x()) << i;
        // Rows are 36 px apart. For example, i = 5 must share cmdSubject_1's x, with y =
        // cmdSubject_1.y + 2 × 36 = +72.
        EXPECT_EQ(g.y(), first.y() + (i / 2) * 36) << i;
    }
    // Rows and columns 720 twips apart; buttons 735 twips square; each row in its order.
    for (int r = 0; r < 6; ++r) {
        for (int j = 0; j < 7; ++j) {
            const QRect g = period(r, j)->geometry();
            EXPECT_EQ(g.size(), QSize(49, 49));
            // 720 twips is 48 px and 735 twips is 49 px at 15 twips a pixel, so neighbouring
            // period buttons overlap by one pixel.
            EXPECT_EQ(g.topLeft(), period(0, 0)->geometry().topLeft() + QPoint(48 * j, 48 * r));
        }
        EXPECT_EQ(command(r)->geometry().size(), QSize(49, 49));
        EXPECT_EQ(command(r)->y(), period(r, 0)->y());
        // Left to right, each row holds the date label, the seven periods, the event box and the
        // command button, with no overlap between them.
        EXPECT_LT(dateLabel(r)->geometry().right(), period(r, 0)->x());
        EXPECT_LT(period(r, 6)->geometry().right(), eventBox(r)->x());
        EXPECT_LT(eventBox(r)->geometry().right(), command(r)->x());
    }
    // Every event of the list shows whole in its box.
    QLineEdit* edit = eventBox(0)->lineEdit();
    for (const QString& event : schoolEvents())
        EXPECT_LE(edit->fontMetrics().horizontalAdvance(event), edit->width() - 4) << event.toStdString();

    // The headings stand over their columns and inside the label.
    auto* heading = child<ColumnHeading>(QStringLiteral("Label7"));
    const QStringList words = heading->words();
    ASSERT_EQ(words.size(), 10);
    EXPECT_EQ(words.last(), QStringLiteral("登録・取消"));
    const QFontMetrics metrics(heading->font());
    // "登録・取消" is centred over the command column, so half its width must fit between the button's
    // centre and the heading's right edge.
    EXPECT_LE(metrics.horizontalAdvance(words.last()) / 2,
              heading->width() - (command(0)->geometry().center().x() - heading->x()));
}

TEST(Splash, ShowsTheProductAndItsVersion)
{
    frmSplash splash;
    // ASSERT cannot be used in a lambda that returns a value. A missing label is therefore
    // reported with EXPECT and read as an empty string.
    const auto text = [&](const char* name) {
        auto* label = splash.findChild<QLabel*>(QLatin1String(name));
        EXPECT_NE(label, nullptr) << name;
        return label ? label->text() : QString();
    };
    EXPECT_EQ(text("lblProductName"), QStringLiteral("ミルテ"));
    EXPECT_EQ(text("lblVersion"), QStringLiteral("Version 1.2.3"));
    EXPECT_EQ(text("lblPlatform"), QStringLiteral("Window95/98/NT/2000"));
    EXPECT_EQ(
        text("lblWarning"),
        QStringLiteral("警告: 本製品に関して生じた逸失利益,特別事情による損害,本製品以外のソフトウェア・"
                       "データ・ハードウェアなどに生じた損害については一切の責任を負わないものとします。"));
    EXPECT_FALSE(text("lblCompany").isEmpty());
    EXPECT_FALSE(text("lblCopyright").isEmpty());
    const QImage logo = splash.findChild<QLabel*>(QStringLiteral("picLogo"))->pixmap().toImage();
    ASSERT_FALSE(logo.isNull());
    // The centre pixel must have non-zero alpha, so the logo is not a blank or fully transparent
    // image.
    EXPECT_GT(qAlpha(logo.pixel(logo.width() / 2, logo.height() / 2)), 0);
    splash.show();
    // The texts are measured after show(), once the splash has been laid out.
    expectTextsFit(&splash);
}
