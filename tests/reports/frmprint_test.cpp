// The print window: its options, the missing-plan message, the printer dialog before every sheet.
#include "ui/reports/frmprint.h"

#include "planbuilder.h"
#include "platform/printerpainting.h"
#include "platform/recentplans.h"
#include "testservices.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Fixture for the print window: a 2001 grade-3 plan, the scripted test services, and a frmPrint
// over both whose clock always says 15 October 2001. Members initialize in declaration order, so
// state and t are built before window receives them. Moving window above them would hand it
// unconstructed objects.
class PrintWindow : public ::testing::Test {
protected:
    // Looks up the radio button named optPrint_i. findChild returns nullptr when no such child
    // exists, which is why the first test asserts non-null before using each option.
    QRadioButton* option(int i)
    {
        return window.findChild<QRadioButton*>(QStringLiteral("optPrint_%1").arg(i));
    }
    QPushButton* button(const char* name)
    {
        return window.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // Shows the window through the services' activation object, the path the tests depend on for
    // visibility and focus.
    void open() { t.activation.show(&window); }
    // Clicks cmdPrint. Each test queues the dialog or message answer before calling this, because
    // the click consumes the next scripted answer.
    void print() { QTest::mouseClick(button("cmdPrint"), Qt::LeftButton); }

    Plan state = PlanBuilder(2001, 3).build();
    TestServices t;
    // The fixed date is the window's today. The day added on 15 October 2001 in a later test is
    // therefore the current day.
    frmPrint window{state, t.services, [] { return QDate(2001, 10, 15); }};
};

} // namespace

TEST_F(PrintWindow, OpensWithTheAnnualSheetChosenAndEverySheetOffered)
{
    open();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("印刷する表を選んでください"));
    const char16_t* captions[] = {u"年間の時数集計表",   u"1学期の時間割表",    u"1学期の時数集計表",
                                  u"２学期の時間割表",   u"２学期の時数集計表", u"３学期の時間割表",
                                  u"３学期の時数集計表", u"週間時間割計画表",   u"週案（表示している週）"};
    // All nine options, 0 to 8, must exist, carry their caption as text and accessible name, start
    // enabled, and each sit lower than the one before.
    for (int i = 0; i < 9; ++i) {
        ASSERT_NE(option(i), nullptr) << i;
        EXPECT_EQ(option(i)->text(), QString::fromUtf16(captions[i])) << i;
        EXPECT_EQ(option(i)->accessibleName(), option(i)->text()) << i;
        EXPECT_TRUE(option(i)->isEnabled()) << i;
        if (i > 0) { // stacked in order
            EXPECT_GT(option(i)->y(), option(i - 1)->y()) << i;
        }
    }
    EXPECT_TRUE(option(0)->isChecked());
    EXPECT_EQ(window.focusWidget(), button("cmdPrint"));
    EXPECT_EQ(button("cmdPrint")->text(), QStringLiteral("印刷"));
    EXPECT_EQ(button("cmdPrintClose")->text(), QStringLiteral("閉じる"));
}

TEST_F(PrintWindow, WithoutAPlanEveryOptionOnlySaysThereIsNothingToPrint)
{
    // A plan whose intYear is 0 is what the window treats as having nothing to print.
    state.intYear = 0;
    open();
    for (int i : {0, 3, 7}) {
        option(i)->setChecked(true);
        // One Ok answer is queued per click. Three options checked, three messages expected and no
        // printer opened.
        t.dialogs.answerMessage(Dialogs::Answer::Ok);
        print();
    }
    ASSERT_EQ(t.dialogs.calls().size(), 3);
    for (const ScriptedDialogs::Call& call : t.dialogs.calls()) {
        EXPECT_EQ(call.kind, ScriptedDialogs::Kind::Message);
        EXPECT_EQ(call.text, QStringLiteral("印刷するデータがありません。"));
        EXPECT_EQ(call.title, QStringLiteral("ミルテ"));
        EXPECT_EQ(call.buttons, Dialogs::Buttons::Ok);
        EXPECT_EQ(call.icon, Dialogs::Icon::None);
    }
    EXPECT_EQ(t.printersOpened, 0);
}

TEST_F(PrintWindow, AcceptedPrinterDialogPrintsTheChosenSheet)
{
    // Registers a day on the fixture's today, so the annual sheet has something registered to
    // print.
    addDay(state, QDate(2001, 10, 15), kE + QStringLiteral("国国") + kE + kE + kE + kE);
    open();
    t.dialogs.answerPrint(true);
    print();
    EXPECT_EQ(t.printersOpened, 1);
    EXPECT_EQ(t.recording.documentsEnded(), 1);
    // Option 0 prints landscape; option 7, checked below, prints portrait.
    EXPECT_EQ(t.recording.orientation(), Printer::Orientation::Landscape);
    // Printing leaves the plan's kokugo figure at 0, and the window stays visible after printing.
    EXPECT_EQ(state.objYearPlan->kokugo, 0) << "printing changes nothing of the plan";
    EXPECT_TRUE(window.isVisible());

    option(7)->setChecked(true);
    t.dialogs.answerPrint(true);
    print();
    EXPECT_EQ(t.recording.documentsEnded(), 2);
    EXPECT_EQ(t.recording.orientation(), Printer::Orientation::Portrait);
}

TEST_F(PrintWindow, AnnualSheetKeepsWithinTheMarginsOfThePageSetUp)
{
    t.printer->setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    open();
    t.dialogs.answerPrint(true);
    print();
    double lowest = 0;
    for (const auto& l : t.recording.lines())
        lowest = std::max({lowest, l.y1, l.y2});
    EXPECT_GT(lowest, 9000);
    // With 20 mm margins the landscape printable height is (210 − 40) / 25.4 × 1440 ≈ 9638 twips;
    // 1 twip of tolerance. The lower bound of 9000 checks the sheet uses most of that height
    // rather than shrinking far below it.
    EXPECT_LE(lowest, (210 - 40) / 25.4 * 1440 + 1);
}

// Margins changed in the printer dialog itself count: the fit is measured once the dialog has closed.
TEST_F(PrintWindow, BothSheetsKeepWithinMarginsChosenInThePrinterDialog)
{
    t.printer->setPageSize(QPageSize(QPageSize::A4));
    t.printer->setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    open();
    // The scripted print dialog applies this callback to the printer before printing, as if the
    // margins were changed inside the dialog.
    const auto thirtyMillimetres = [](QPrinter& printer) {
        printer.setPageMargins(QMarginsF(30, 30, 30, 30), QPageLayout::Millimeter);
    };
    // By hand: A4 is 210 × 297 mm; 30 mm on every side leaves 150 × 237 mm.
    const double shortSide = 150 / 25.4 * 1440;
    // 150 / 25.4 × 1440 ≈ 8504 and 237 / 25.4 × 1440 ≈ 13436 twips.
    const double longSide = 237 / 25.4 * 1440;
    for (const int sheet : {0, 7}) {
        option(sheet)->setChecked(true);
        // Only lines recorded after this count are measured, so each pass checks its own sheet and
        // not the one printed before it.
        const qsizetype before = t.recording.lines().size();
        t.dialogs.answerPrint(true, thirtyMillimetres);
        print();
        // Sheet 0 is landscape, so its width is the long side; sheet 7 is portrait.
        const double width = sheet == 0 ? longSide : shortSide;
        const double height = sheet == 0 ? shortSide : longSide;
        double right = 0, lowest = 0;
        for (const auto& l : t.recording.lines().mid(before)) {
            right = std::max({right, l.x1, l.x2});
            lowest = std::max({lowest, l.y1, l.y2});
        }
        EXPECT_LE(right, width + 1e-6) << sheet;
        EXPECT_LE(lowest, height + 1e-6) << sheet;
        // At least one dimension must come within 1 twip of the area, so the sheet was scaled to
        // fit and not shrunk further.
        EXPECT_TRUE(right > width - 1 || lowest > height - 1)
            << sheet << ": shrunk to the area, not below it: " << right << " × " << lowest;
        // The callback altered the shared printer, so the 5 mm setup is restored before the next
        // sheet.
        t.printer->setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    }
}

TEST_F(PrintWindow, CancelledPrinterDialogPrintsNothing)
{
    open();
    for (int i : {0, 7}) {
        option(i)->setChecked(true);
        t.dialogs.answerPrint(false);
        print();
    }
    EXPECT_EQ(t.printersOpened, 0);
    EXPECT_TRUE(t.recording.texts().isEmpty());
}

TEST_F(PrintWindow, EachTermOptionPrintsItsTermsSheet)
{
    open();
    const char16_t* titles[] = {u"１学期の時間割表",   u"１学期の時数集計表", u"２学期の時間割表",
                                u"２学期の時数集計表", u"３学期の時間割表",   u"３学期の時数集計表"};
    // Options 1 to 6 print titles[i − 1]. documentsEnded counts across the loop, so after option i
    // it equals i.
    for (int i = 1; i <= 6; ++i) {
        option(i)->setChecked(true);
        t.dialogs.answerPrint(true);
        print();
        EXPECT_EQ(t.recording.documentsEnded(), i) << i;
        EXPECT_EQ(t.recording.orientation(), Printer::Orientation::Landscape) << i;
        const QString title = QStringLiteral("平成13年度　") + QString::fromUtf16(titles[i - 1]) +
                              QStringLiteral("   ３年２組");
        EXPECT_NE(t.recording.findText(title), nullptr) << i;
    }
    EXPECT_EQ(t.printersOpened, 6);
}

TEST_F(PrintWindow, TermSheetKeepsWithinTheMarginsOfThePageSetUp)
{
    t.printer->setPageMargins(QMarginsF(30, 30, 30, 30), QPageLayout::Millimeter);
    open();
    option(3)->setChecked(true);
    t.dialogs.answerPrint(true);
    print();
    double right = 0, lowest = 0;
    for (const auto& l : t.recording.lines()) {
        right = std::max({right, l.x1, l.x2});
        lowest = std::max({lowest, l.y1, l.y2});
    }
    // With 30 mm margins the landscape area is about 13436 × 8504 twips, plus 1 of tolerance.
    // lowest > 7000 rules out a collapsed sheet.
    EXPECT_LE(right, (297 - 60) / 25.4 * 1440 + 1);
    EXPECT_LE(lowest, (210 - 60) / 25.4 * 1440 + 1);
    EXPECT_GT(lowest, 7000);
}

TEST_F(PrintWindow, PrinterThatRefusesTheDocumentIsReported)
{
    QPrinter unwritable;
    unwritable.setOutputFormat(QPrinter::PdfFormat);
    unwritable.setOutputFileName(QStringLiteral("/nonexistent/folder/sheet.pdf"));
    // The printer-opening service is replaced so painting goes to a PDF whose folder does not
    // exist. The captured reference stays valid because unwritable lives to the end of the test.
    t.open = [&](QPrinter&) { return paintOnPrinter(unwritable); };
    open();
    t.dialogs.answerPrint(true);
    t.dialogs.answerMessage(Dialogs::Answer::Ok);
    print();
    // The refused document must produce exactly one message, with the expected opening.
    ASSERT_EQ(t.dialogs.messages().size(), 1);
    EXPECT_TRUE(t.dialogs.messages().first().startsWith(QStringLiteral("印刷できませんでした。")));
}

// Closing only hides the window, so reopening it finds option 7 still checked.
TEST_F(PrintWindow, ClosingHidesAndKeepsTheChoiceForNextTime)
{
    open();
    option(7)->setChecked(true);
    QTest::mouseClick(button("cmdPrintClose"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());

    open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(option(7)->isChecked());
}

// The sheet index selects the name's ending. Index 8, the week plan, also uses the date of the
// week. A class already ending in 組 gets no second 組, and a slash becomes an underscore.
TEST(PrintFileName, NamesTheYearTheClassAndTheSheet)
{
    Plan plan = PlanBuilder(2026, 4).classOf(QStringLiteral("2"), QStringLiteral("山田 花子")).build();
    EXPECT_EQ(proposedPdfName(plan, 0, {}), QStringLiteral("令和8年度 4年2組 年間時間割.pdf"));
    EXPECT_EQ(proposedPdfName(plan, 4, {}), QStringLiteral("令和8年度 4年2組 2学期 時数集計表.pdf"));
    EXPECT_EQ(proposedPdfName(plan, 8, QDate(2026, 10, 12)),
              QStringLiteral("令和8年度 4年2組 週案 10月12日の週.pdf"));
    // A class already named with 組, and characters no file name may hold.
    plan.strClass = QStringLiteral("さくら組");
    EXPECT_EQ(proposedPdfName(plan, 7, {}), QStringLiteral("令和8年度 4年さくら組 週間時間割計画表.pdf"));
    plan.strClass = QStringLiteral("1/2");
    EXPECT_EQ(proposedPdfName(plan, 0, {}), QStringLiteral("令和8年度 4年1_2組 年間時間割.pdf"));
}

TEST_F(PrintWindow, APdfIsOfferedUnderItsNameInTheLastFolderWhichIsCreated)
{
    state = PlanBuilder(2026, 4).classOf(QStringLiteral("2"), QStringLiteral("山田 花子")).build();
    // QTemporaryDir removes its folder when it goes out of scope, so the created subfolders vanish
    // with it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("まだない/フォルダ"));
    RecentPlans::setLastFolder(dir.path());
    t.printer->setOutputFormat(QPrinter::PdfFormat);
    open();
    QString offered;
    // The teacher keeps the offered name but picks a folder that does not exist yet.
    t.dialogs.answerPrint(true, [&](QPrinter& printer) {
        offered = printer.outputFileName();
        printer.setOutputFileName(missing + QStringLiteral("/年間.pdf"));
    });
    print();
    EXPECT_EQ(offered, QDir(dir.path()).filePath(QStringLiteral("令和8年度 4年2組 年間時間割.pdf")));
    EXPECT_TRUE(QFileInfo(missing).isDir()) << "the folder was made rather than the printing refused";
    EXPECT_EQ(t.recording.documentsEnded(), 1);
    EXPECT_TRUE(t.dialogs.messages().isEmpty());
    // The last folder is updated to the folder actually used, compared in QDir::cleanPath form.
    EXPECT_EQ(RecentPlans::lastFolder(), QDir::cleanPath(missing));
}
