// The whole-school window and sheet: plan files picked through the dialogs, the table of the
// shown school year, the date cut-off, the CSV files of this window and of the tally window, and the
// printed pages.
#include "comboboxcheck.h"
#include "reports/schoolsummarysheet.h"
#include "ui/reports/frmdisptimetable.h"
#include "ui/reports/frmschoolsummary.h"

#include "planbuilder.h"
#include "planfile/codepage.h"
#include "planfile/planwriter.h"
#include "platform/grid.h"
#include "platform/twips.h"
#include "summary/schoolsummary.h"
#include "testservices.h"
#include "totals/yeartotals.h"
#include "ui/common/weekselection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif

using namespace Qt::StringLiterals;

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// Periods 1 to 4 last three units on every weekday.
Plan classPlan(int year, int grade, const QString& cls, const QString& teacher)
{
    Plan s = PlanBuilder(year, grade).build();
    s.strClass = cls;
    s.strTeacher = teacher;
    for (QString& lengths : s.strTimeCredit)
        lengths = u"0333300"_s;
    return s;
}

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SchoolSummaryWindow : public ::testing::Test {
protected:
    SchoolSummaryWindow()
    {
        // 平成17年度 3年2組: 国語 planned 100 units a term; 国語 registered 6 + 3 + 12 units, 体育 3.
        auto a = classPlan(2005, 3, u"2"_s, u"佐藤"_s);
        for (RivoSeasonTotal* t : a.objYearPlan->terms()) {
            t->kokugo = 100;
            t->recomputeSubtotals();
        }
        calculate(*a.objYearPlan);
        addDay(a, QDate(2005, 4, 11), kE + u"国国体"_s + kE + kE + kE);
        addDay(a, QDate(2005, 10, 31), kE + u"国"_s + kE + kE + kE + kE + kE);
        addDay(a, QDate(2005, 11, 1), kE + u"国国国国"_s + kE + kE);
        fileA = save(a, u"a.rv"_s);
        // 1年1組 and, in the year before, 5年3組.
        fileB = save(classPlan(2005, 1, u"1"_s, u"鈴木"_s), u"b.rv"_s);
        fileE = save(classPlan(2004, 5, u"3"_s, u"高橋"_s), u"e.rv"_s);
        fileBad = m_dir.filePath(u"bad.rv"_s);
        QFile bad(fileBad);
        EXPECT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("0333300\r\n");

        window = std::make_unique<frmSchoolSummary>(t.services);
        t.activation.show(window.get());
    }

    QString save(const Plan& plan, const QString& name)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(serializePlan(plan));
        return path;
    }
    template <typename W> W* child(const char* name) { return window->findChild<W*>(QLatin1String(name)); }
    void click(const char* name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    Grid& grid() { return *child<Grid>("gridSummary"); }
    // The column of a field's part (0 計画, 1 実績, 2 増減) by its heading.
    int column(const QString& heading)
    {
        for (int c = 0; c < grid().cols(); ++c)
            if (grid().textMatrix(0, c) == heading)
                return c;
        ADD_FAILURE() << "no column " << heading.toStdString();
        return 0;
    }

    QTemporaryDir m_dir;
    QString fileA, fileB, fileE, fileBad;
    TestServices t;
    std::unique_ptr<frmSchoolSummary> window;
};

} // namespace

TEST_F(SchoolSummaryWindow, PickedFilesShowPerSchoolYearWithTheBadFileListed)
{
    t.dialogs.answerOpenFiles({fileA, fileBad, fileE, fileB});
    click("cmdSummaryAddFiles");
    ASSERT_TRUE(t.dialogs.allAnswered());
    EXPECT_EQ(t.dialogs.calls().last().filter, kPlanFileFilter);

    QComboBox* years = child<QComboBox>("cboSummaryYear");
    ASSERT_EQ(years->count(), 2);
    EXPECT_EQ(years->itemText(0), u"平成16年度"_s);
    EXPECT_EQ(years->currentText(), u"平成17年度"_s) << "the latest year first";
    ASSERT_EQ(grid().rows(), 3);
    EXPECT_EQ(grid().textMatrix(1, 0), u"1年1組"_s);
    EXPECT_EQ(grid().textMatrix(2, 0), u"3年2組"_s);
    EXPECT_EQ(grid().textMatrix(2, 1), u"佐藤"_s);
    // 国語: 300 units planned (100.0), 21 registered (7.0), 279 short (-93.0, red).
    EXPECT_EQ(grid().textMatrix(2, column(u"国語･計画"_s)), u"100.0"_s);
    EXPECT_EQ(grid().textMatrix(2, column(u"国語･実績"_s)), u"7.0"_s);
    EXPECT_EQ(grid().textMatrix(2, column(u"国語･増減"_s)), u"-93.0"_s);
    EXPECT_EQ(grid().cellForeColor(2, column(u"国語･増減"_s)), kRed);
    EXPECT_EQ(grid().textMatrix(2, column(u"体育･増減"_s)), u"1.0"_s);
    EXPECT_EQ(grid().cellForeColor(2, column(u"体育･増減"_s)), kBlue);
    EXPECT_EQ(grid().cols(), 2 + 21 * 3);

    QListWidget* errors = child<QListWidget>("lstSummaryErrors");
    ASSERT_EQ(errors->count(), 1);
    EXPECT_TRUE(errors->item(0)->text().startsWith(fileBad + u":2: "_s))
        << errors->item(0)->text().toStdString();

    // The year before, picked from the list by keyboard.
    years->setFocus();
    QTest::keyClick(years, Qt::Key_Up);
    EXPECT_EQ(years->currentText(), u"平成16年度"_s);
    ASSERT_EQ(grid().rows(), 2);
    EXPECT_EQ(grid().textMatrix(1, 0), u"5年3組"_s);

    // Picking the same files again adds nothing.
    t.dialogs.answerOpenFiles({fileA, fileB});
    click("cmdSummaryAddFiles");
    EXPECT_EQ(window->files().size(), 4);
}

TEST_F(SchoolSummaryWindow, TheDateCutsOffLaterDays)
{
    t.dialogs.answerFolder(m_dir.path());
    click("cmdSummaryAddFolder");
    EXPECT_EQ(window->files().size(), 4) << "every .rv of the folder";
    const int actual = column(u"国語･実績"_s);
    EXPECT_EQ(grid().textMatrix(2, actual), u"7.0"_s);

    QDateEdit* until = child<QDateEdit>("dtpSummaryUntil");
    EXPECT_FALSE(until->isEnabled()) << "every registered day by default";
    QTest::mouseClick(child<QCheckBox>("chkSummaryUntil"), Qt::LeftButton);
    ASSERT_TRUE(until->isEnabled());
    until->setDate(QDate(2005, 10, 31));
    EXPECT_EQ(grid().textMatrix(2, actual), u"3.0"_s) << "11 April and 31 October: 6 + 3 units";
    until->setDate(QDate(2005, 4, 10));
    EXPECT_EQ(grid().textMatrix(2, actual), u"0.0"_s);

    QTest::mouseClick(child<QCheckBox>("chkSummaryUntil"), Qt::LeftButton);
    EXPECT_EQ(grid().textMatrix(2, actual), u"7.0"_s);

    // A folder without plans says so.
    QTemporaryDir empty;
    t.dialogs.answerFolder(empty.path());
    t.dialogs.answerMessage(Dialogs::Answer::Ok);
    click("cmdSummaryAddFolder");
    EXPECT_TRUE(t.dialogs.messages().last().contains(u"計画ファイル"_s));
}

TEST_F(SchoolSummaryWindow, SavesCsvInTheChosenEncoding)
{
    // Nothing to save yet.
    t.dialogs.answerMessage(Dialogs::Answer::Ok);
    click("cmdSummarySaveCsv");
    ASSERT_EQ(t.dialogs.messages().size(), 1);

    t.dialogs.answerOpenFiles({fileA, fileE});
    click("cmdSummaryAddFiles");
    const QString path = m_dir.filePath(u"学校全体"_s);
    t.dialogs.answerSaveFile(path);
    click("cmdSummarySaveCsv");
    const QByteArray utf8 = contentOf(path + u".csv"_s);
    ASSERT_TRUE(utf8.startsWith("\xEF\xBB\xBF")) << "the extension is added, a byte order mark written";
    const QStringList lines = QString::fromUtf8(utf8.mid(3)).split(u"\r\n"_s);
    ASSERT_EQ(lines.size(), 4) << "heading, two classes, and the end of the last line";
    EXPECT_TRUE(
        lines[0].startsWith(u"年度,学年,組,担任,国語 計画（時数・0.1＝15分）,国語 実績（時数・0.1＝15分）,"
                            u"国語 増減（時数・0.1＝15分）,"_s));
    EXPECT_TRUE(lines[1].startsWith(u"平成16年度,5,3,高橋,0.0,0.0,0.0,"_s));
    EXPECT_TRUE(lines[2].startsWith(u"平成17年度,3,2,佐藤,100.0,7.0,-93.0,"_s));
    EXPECT_TRUE(lines[3].isEmpty());

    QComboBox* encoding = child<QComboBox>("cboSummaryEncoding");
    encoding->setCurrentIndex(1);
    t.dialogs.answerSaveFile(m_dir.filePath(u"sjis.csv"_s));
    click("cmdSummarySaveCsv");
    const QByteArray sjis = contentOf(m_dir.filePath(u"sjis.csv"_s));
    const std::optional<QString> decoded = decodeCodePage(sjis);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, QString::fromUtf8(utf8.mid(3)));

    // Cancelled: nothing written, nothing said.
    t.dialogs.answerSaveFile(QString());
    click("cmdSummarySaveCsv");
    EXPECT_EQ(t.dialogs.messages().size(), 1);
}

TEST_F(SchoolSummaryWindow, PrintsAPagePerSchoolYearAfterThePrinterDialog)
{
    t.dialogs.answerOpenFiles({fileA, fileE, fileB});
    click("cmdSummaryAddFiles");
    t.dialogs.answerPrint(false);
    click("cmdSummaryPrint");
    EXPECT_EQ(t.printersOpened, 0) << "cancelled";

    t.dialogs.answerPrint(true);
    click("cmdSummaryPrint");
    EXPECT_EQ(t.printersOpened, 1);
    EXPECT_EQ(t.recording.pages(), 2);
    EXPECT_EQ(t.recording.documentsEnded(), 1);
    EXPECT_EQ(t.recording.orientation(), Printer::Orientation::Landscape);
    const RecordingPrinter::Text* satou = t.recording.findText(u"佐藤"_s);
    const RecordingPrinter::Text* takahashi = t.recording.findText(u"高橋"_s);
    ASSERT_TRUE(satou && takahashi);
    EXPECT_EQ(takahashi->page, 0);
    EXPECT_EQ(satou->page, 1);
}

TEST_F(SchoolSummaryWindow, EveryControlIsNamedAndReachedByTab)
{
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->objectName().startsWith(u"qt_"_s) || w->parentWidget() != window.get())
            continue;
        EXPECT_FALSE(w->objectName().isEmpty()) << w->metaObject()->className();
        // A combo box is named through its label, so that a screen reader hears its value too.
        if (w->focusPolicy() != Qt::NoFocus && !qobject_cast<QComboBox*>(w)) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        }
    }
    expectComboBoxHeard(child<QComboBox>("cboSummaryYear"), u"年度"_s);
    expectComboBoxHeard(child<QComboBox>("cboSummaryEncoding"), u"CSV の文字コード"_s);
    // Tab from the first button walks the window's controls in order and comes back.
    QWidget* first = child<QPushButton>("cmdSummaryAddFiles");
    QStringList order;
    QWidget* w = first;
    for (int i = 0; i < 60; ++i) {
        w = w->nextInFocusChain();
        if (w == first)
            break;
        if (w->parentWidget() == window.get() && (w->focusPolicy() & Qt::TabFocus))
            order << w->objectName();
    }
    const QStringList expected{
        u"cmdSummaryAddFolder"_s, u"cmdSummaryClear"_s,   u"cmdSummaryImportCalendar"_s,
        u"chkSummaryUntil"_s,     u"dtpSummaryUntil"_s,   u"cboSummaryYear"_s,
        u"chkSummaryForecast"_s,  u"gridSummary"_s,       u"lstSummaryErrors"_s,
        u"cboSummaryEncoding"_s,  u"cmdSummarySaveCsv"_s, u"cmdSummaryPrint"_s,
        u"cmdSummaryClose"_s};
    EXPECT_EQ(order, expected);
}

// Sixty-five columns are wider than the window: scrolled to the totals at the right end, by the bar
// or by the keyboard, the classes and the headings stay in view.
TEST_F(SchoolSummaryWindow, ClassesAndHeadingsStayInViewWhileTheFiguresScroll)
{
    t.dialogs.answerOpenFiles({fileA, fileB});
    click("cmdSummaryAddFiles");
    ASSERT_EQ(grid().rows(), 3);
    const int last = grid().cols() - 1;
    ASSERT_EQ(grid().textMatrix(0, last), u"総時数･増減"_s);
    ASSERT_GT(grid().horizontalScrollBar()->maximum(), 0) << "the table is wider than its window";

    // Row 0 and column 0 are shown by the fixed headings, which do not scroll.
    QHeaderView* rows = grid().verticalHeader();
    QHeaderView* columns = grid().horizontalHeader();
    ASSERT_TRUE(rows->isVisible());
    ASSERT_TRUE(columns->isVisible());
    EXPECT_TRUE(grid().isColumnHidden(0));
    EXPECT_TRUE(grid().isRowHidden(0));
    EXPECT_EQ(grid().model()->headerData(2, Qt::Vertical).toString(), u"3年2組"_s);
    // The headings read whole on two lines over columns too narrow for one.
    EXPECT_EQ(grid().model()->headerData(last, Qt::Horizontal).toString(), u"総時数\n増減"_s);
    const int lessons = column(u"総授業時数･計画"_s);
    EXPECT_EQ(grid().model()->headerData(lessons, Qt::Horizontal).toString(), u"総授業時数\n計画"_s);
    EXPECT_LE(QFontMetrics(columns->font()).horizontalAdvance(u"総授業時数"_s),
              columns->sectionSize(lessons));
    EXPECT_GE(rows->width(), twipsToPixels(1000));

    // The teacher goes to the row's last figure with End, as in a spreadsheet.
    grid().setFocus();
    grid().setCurrentCell(2, 2);
    QTest::keyClick(&grid(), Qt::Key_End);
    EXPECT_EQ(grid().currentColumn(), last);
    EXPECT_EQ(grid().horizontalScrollBar()->value(), grid().horizontalScrollBar()->maximum());
    const QRect lastCell = grid().visualRect(grid().model()->index(2, last));
    EXPECT_TRUE(grid().viewport()->rect().contains(lastCell)) << "the total is in view";
    // The class of the row is still beside it, left of the figures, and still reads 3年2組.
    EXPECT_TRUE(rows->isVisible());
    EXPECT_LE(rows->geometry().right(), grid().viewport()->geometry().left());
    EXPECT_EQ(rows->sectionViewportPosition(2), grid().visualRect(grid().model()->index(2, last)).top());
    EXPECT_EQ(grid().textMatrix(2, 0), u"3年2組"_s);
}

// Every class's end of year beside its figures: 令和8年度 3年2組 is mondaysOf2026 (its school Mondays
// counted by hand in tests/totals/forecast_test.cpp): on 15 October 国語 9 units done, 3 registered
// on 19 October and 96 by the timetable (the 18 Mondays ahead but 19 and 26 October, × 6) make 108
// (36.0) against 120 planned (40.0) and 245 hours standard; 学校行事 3 units registered on 20 October,
// none planned.
TEST_F(SchoolSummaryWindow, TheForecastStandsBesideEachFieldWithTheTallysMarks)
{
    Plan mondays = mondaysOf2026(3);
    mondays.strTeacher = u"佐藤"_s;
    for (RivoSeasonTotal* term : mondays.objYearPlan->terms()) {
        term->kokugo = 40;
        term->recomputeSubtotals();
    }
    calculate(*mondays.objYearPlan);
    addDay(mondays, QDate(2026, 10, 5), kE + u"国国国"_s);
    addDay(mondays, QDate(2026, 10, 19), kE + u"国算"_s);
    addDay(mondays, QDate(2026, 10, 20), kE + u"行"_s);
    addDay(mondays, QDate(2026, 10, 26), kE + u"算算算"_s, {}, true); // planned
    // 令和8年度 5年1組: 181 days of six 国語 lessons (18 units each) are 3258 units, 1086 hours.
    Plan line = classPlan(2026, 5, u"1"_s, u"高木"_s);
    line.strTimeCredit.fill(u"0333333"_s);
    QDate d(2026, 4, 1);
    for (int n = 0; n < 181; d = d.addDays(1))
        if (d.dayOfWeek() != Qt::Sunday && ++n)
            addDay(line, d, kE + u"国国国国国国"_s);
    t.dialogs.answerOpenFiles({save(mondays, u"m.rv"_s), save(line, u"l.rv"_s)});
    click("cmdSummaryAddFiles");
    QTest::mouseClick(child<QCheckBox>("chkSummaryUntil"), Qt::LeftButton);
    child<QDateEdit>("dtpSummaryUntil")->setDate(QDate(2026, 10, 15));
    const int before = grid().cols();
    EXPECT_EQ(before, 2 + 23 * 3) << "as before until the forecast is asked for";

    auto* forecast = child<QPushButton>("chkSummaryForecast");
    EXPECT_EQ(forecast->accessibleName(), u"見込み"_s);
    QTest::mouseClick(forecast, Qt::LeftButton);
    ASSERT_EQ(grid().cols(), 2 + 23 * 6 + 3 + 1);
    ASSERT_EQ(grid().textMatrix(1, 0), u"3年2組"_s);
    // Beside 国語's own three columns.
    EXPECT_EQ(column(u"国語･見込み"_s), column(u"国語･増減"_s) + 1);
    EXPECT_EQ(grid().textMatrix(1, column(u"国語･実績"_s)), u"3.0"_s) << "9 units up to 15 October";
    EXPECT_EQ(grid().textMatrix(1, column(u"国語･見込み"_s)), u"36.0"_s);
    EXPECT_EQ(grid().cellForeColor(1, column(u"国語･見込み"_s)), kRed) << "under the standard";
    EXPECT_EQ(grid().textMatrix(1, column(u"国語･見込－計画"_s)), u"-4.0"_s);
    EXPECT_EQ(grid().textMatrix(1, column(u"国語･見込－標準"_s)), u"-209.0"_s);
    EXPECT_EQ(grid().cellForeColor(1, column(u"国語･見込－標準"_s)), kRed);
    EXPECT_EQ(grid().textMatrix(1, column(u"学校行事･見込み"_s)), u"1.0"_s);
    EXPECT_EQ(grid().cellForeColor(1, column(u"学校行事･見込み"_s)), kBlue) << "over its plan, no standard";
    EXPECT_EQ(grid().textMatrix(1, column(u"学校行事･見込－標準"_s)), QString());
    EXPECT_EQ(grid().textMatrix(2, column(u"大きく上回る目安"_s)), u"1086時間に達する"_s);
    EXPECT_EQ(grid().textMatrix(1, column(u"大きく上回る目安"_s)), u"1051時間に達しない"_s);
    EXPECT_EQ(grid().item(1, column(u"国語･見込み"_s))->data(Qt::AccessibleDescriptionRole).toString(),
              u"3年2組 国語･見込み"_s);

    auto* note = child<QLabel>("lblSummaryForecast");
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(
        note->accessibleName().startsWith(u"2026年10月15日 までの実績からの見込み（年度末まで）です。"_s))
        << note->accessibleName().toStdString();
    // 3年2組 is short in eleven subjects of the 2017 course's grade 3 (all but 国語 and 算数 have none
    // at all), 国語 first.
    EXPECT_TRUE(note->accessibleName().contains(u"学級：3年2組（国語・社会・算数ほか8教科）"_s))
        << note->accessibleName().toStdString();
    EXPECT_TRUE(note->accessibleName().contains(u"目安に達する見込みの学級：5年1組"_s))
        << note->accessibleName().toStdString();

    // Printed, each year's forecast follows on a page of its own.
    t.dialogs.answerPrint(true);
    click("cmdSummaryPrint");
    EXPECT_EQ(t.recording.pages(), 2);
    const RecordingPrinter::Text* title = t.recording.findText(u"学校全体の授業時数の見込み"_s);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->page, 1);
    const RecordingPrinter::Text* line1086 = t.recording.findText(u"1086時間に達する"_s);
    ASSERT_NE(line1086, nullptr);
    EXPECT_EQ(line1086->page, 1);

    QTest::mouseClick(forecast, Qt::LeftButton);
    EXPECT_EQ(grid().cols(), before);
    EXPECT_FALSE(note->isVisible());
}

// ---------------------------------------------------------------------------------------------
// The tally window's CSV: the grid as it stands, the same figures in minutes, and whose week it is.

TEST(TallyWindowCsv, TheShownWeekTermAndYear)
{
    TestServices t;
    auto plan = classPlan(2005, 3, u"2"_s, u"佐藤"_s);
    addDay(plan, QDate(2005, 10, 31), kE + u"国算"_s + kE + kE + kE + kE + kE);
    const WeekSelection selection;
    frmDispTimeTable window(plan, selection, t.services);
    t.activation.show(&window);
    window.mvTimeTable_DateClick(QDate(2005, 11, 2));

    QTemporaryDir dir;
    t.dialogs.answerSaveFile(dir.filePath(u"week.csv"_s));
    QTest::mouseClick(window.findChild<QPushButton*>(u"cmdCsvTimeTable"_s), Qt::LeftButton);
    const QByteArray bytes = contentOf(dir.filePath(u"week.csv"_s));
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(u"\r\n"_s);
    ASSERT_EQ(lines.size(), 23);
    // The grid's ten columns come first, in their places; the headings say the figures are hour text.
    const Grid& grid = *window.findChild<Grid*>(u"gridTimeTable"_s);
    for (int r = 0; r < 22; ++r) {
        QStringList cells;
        for (int c = 0; c < 10; ++c)
            cells << (r == 0 && c > 0 ? grid.textMatrix(r, c) + u"（時数・0.1＝15分）"_s
                                      : grid.textMatrix(r, c));
        EXPECT_EQ(lines[r].split(u',').mid(0, 10), cells) << r;
    }
    // The week of 31 October: 国語 and 算数 one hour each (45 minutes), in 3年2組 of 平成17年度.
    EXPECT_EQ(lines[1], u"国語,0.0,1.0,1.0,0.0,1.0,1.0,0.0,1.0,1.0,0,45,45,0,45,45,0,45,45,"
                        u"平成17年度,3,2,佐藤,2005-10-31,2005-11-05,2"_s);
}

// A full disk: the table is not written whole, the teacher is told, and the file already there stays.
TEST(TallyWindowCsv, AFileThatCannotBeWrittenWholeIsReportedAndTheOldOneKept)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no limit on the size of the files a process writes";
#else
    TestServices t;
    auto plan = classPlan(2005, 3, u"2"_s, u"佐藤"_s);
    const WeekSelection selection;
    frmDispTimeTable window(plan, selection, t.services);
    t.activation.show(&window);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"week.csv"_s);
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("previous table");
    }

    // Files may grow to 1000 bytes: the table (about 4 KB) runs out of room as on a full disk.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    t.dialogs.answerSaveFile(path);
    t.dialogs.answerMessage(Dialogs::Answer::Ok);
    QTest::mouseClick(window.findChild<QPushButton*>(u"cmdCsvTimeTable"_s), Qt::LeftButton);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_EQ(t.dialogs.messages().size(), 1);
    EXPECT_TRUE(t.dialogs.messages()[0].contains(u"保存できませんでした（ディスクの空きが足りません）"_s))
        << t.dialogs.messages()[0].toStdString();
    EXPECT_EQ(contentOf(path), QByteArray("previous table"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"week.csv"_s}) << "no temporary left";
#endif
}

// ---------------------------------------------------------------------------------------------
// The sheet

TEST(SchoolSummarySheet, ThirtySixClassesAPageAndEverythingOnThePage)
{
    SchoolSummary summary;
    SchoolYearTable table;
    table.schoolYear = 2005;
    table.fields = summaryFields(2005);
    for (int i = 0; i < 37; ++i) {
        ClassYear c;
        c.schoolYear = 2005;
        c.grade = 1 + i / 7;
        c.strClass = QString::number(1 + i % 7);
        c.teacher = u"担任%1"_s.arg(i);
        UnitCounts plan;
        plan.SouJyugyouJisuu = 3045; // 1015.0
        plan.SouJisuu = 3045;
        c.year = compareCounts(plan, UnitCounts{});
        table.rows.push_back({u"x.rv"_s, c});
    }
    summary.years.push_back(table);

    RecordingPrinter page;
    subPrintSchoolSummary(summary, page);
    EXPECT_EQ(page.pages(), 2) << "36 classes on the first page, the 37th on the second";
    EXPECT_EQ(summarySheetPages(summary), 2);
    EXPECT_EQ(page.findText(u"担任35"_s)->page, 0);
    EXPECT_EQ(page.findText(u"担任36"_s)->page, 1);
    EXPECT_EQ(page.settings().mid(0, 3),
              (QStringList{u"colorMode 2"_s, u"orientation landscape"_s, u"font ＭＳ ゴシック"_s}));
    // The widest figure of a total, "-1015.0", ends inside the page; nothing is drawn beyond it.
    const PrintableArea a4;
    for (const RecordingPrinter::Text& text : page.texts()) {
        EXPECT_GE(text.x, 0) << text.text.toStdString();
        EXPECT_LE(text.x + text.text.size() * text.fontSize * 10, a4.width) << text.text.toStdString();
        EXPECT_LE(text.y + text.fontSize * 20, a4.height) << text.text.toStdString();
    }
    for (const RecordingPrinter::Line& line : page.lines()) {
        EXPECT_LE(std::max(line.x1, line.x2), a4.width);
        EXPECT_LE(std::max(line.y1, line.y2), a4.height);
    }
    const RecordingPrinter::Text* shortfall = page.findText(u"-1015.0"_s);
    ASSERT_NE(shortfall, nullptr);
    EXPECT_EQ(shortfall->color, QColor(255, 0, 0));

    // The subjects of the sheet: no subtotal but the two totals, which come last.
    const std::vector<Field> subjects = summarySheetSubjects(table);
    ASSERT_EQ(subjects.size(), 17u);
    EXPECT_EQ(subjects[0], Field::kokugo);
    EXPECT_EQ(subjects[15], Field::SouJyugyouJisuu);
    EXPECT_EQ(subjects[16], Field::SouJisuu);
}

// The school's calendar for every class of a folder: the report names each class and what changed, and
// the plans are saved with their backups.
TEST_F(SchoolSummaryWindow, TheSchoolsCalendarGoesIntoEveryClassOfAFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile::copy(fileA, folder.filePath(u"3-2.rv"_s));
    QFile::copy(fileB, folder.filePath(u"1-1.rv"_s));
    const QByteArray before = contentOf(folder.filePath(u"3-2.rv"_s));
    const QString csv = m_dir.filePath(u"gyouji.csv"_s);
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("日付,区分,内容\r\n2005/6/1,休業日,開校記念日\r\n2005/10/14,行事,運動会\r\n");
    file.close();

    t.dialogs.answerFolder(folder.path());
    t.dialogs.answerOpenFile(csv);
    click("cmdSummaryImportCalendar");
    ASSERT_TRUE(t.dialogs.allAnswered());
    auto* report = window->findChild<QPlainTextEdit*>(u"txtImportReport"_s);
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isVisible());
    const QString text = report->toPlainText();
    EXPECT_TRUE(text.startsWith(
        u"■ 平成17年度 1年 1組（1-1.rv）\n6月1日（水） 休業日: 開校記念日\n10月14日（金） 行事: 運動会"_s))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u"保存しました（前のファイルは 3-2.bak）。"_s)) << text.toStdString();
    EXPECT_EQ(contentOf(folder.filePath(u"3-2.bak"_s)), before);
    EXPECT_NE(contentOf(folder.filePath(u"3-2.rv"_s)), before);
}
