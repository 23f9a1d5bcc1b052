/*
 * The school-wide tally window: the teacher gathers class plan files into m_files, and each change
 * runs refresh(), which summarizes them again into m_summary, rebuilds the year list and the list
 * of unreadable files, and calls fillGrid(). fillGrid() takes the year picked in the combo box and
 * lays out its columns with gridColumns(), one row per class with the plan, actual and difference
 * of every field, plus the forecast parts and the line when the 見込み button is down.
 * fillForecastNote() writes the note under the grid from the same table. Saving and printing read
 * m_summary, not the grid, and every handler runs its work inside runUserCommand.
 */
#include "ui/reports/frmschoolsummary.h"

#include "calendar/dates.h"
#include "core/mirteerror.h"
#include "core/standardhours.h"
#include "document/classcalendars.h"
#include "planfile/csvreader.h"
#include "platform/grid.h"
#include "platform/lazyprinter.h"
#include "platform/printer.h"
#include "platform/twips.h"
#include "reports/schoolsummarysheet.h"
#include "summary/csvtables.h"
#include "summary/summaryforecast.h"
#include "ui/common/differencecolor.h"
#include "ui/common/importreport.h"
#include "ui/common/services.h"
#include "ui/common/usercommand.h"
#include "ui/common/windowactivation.h"
#include "ui/reports/csvsave.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Grid column c, for c at or above this count, shows columns[c - kFixedCols] of the list
// gridColumns() returns.
constexpr int kFixedCols = 2; // 学年・組 (the heading column), 担任
// Widths in twips (1440 to the inch): column 0 takes kNameTwips, column 1 kTeacherTwips, and each
// ordinary figure column kFigureTwips.
constexpr int kNameTwips = 1000;
constexpr int kTeacherTwips = 1500;
constexpr int kFigureTwips = 930;

// Background of every 実績 cell, so the actual figures stand apart from the plan and difference
// beside them.
const QColor kActualBack(230, 255, 255);

// The line column and the standard total column are wider than a figure column because their
// headings are longer.
constexpr int kLineTwips = 1800;
constexpr int kStandardTotalTwips = 1500;  // "標準の総授業時数" reads whole over its figures
const QColor kForecastBack(235, 245, 255); // as the tally window's 見込み column

// What a column of the grid shows of a class: the year's figures, a forecast part, or the line.
enum class Shows { Plan, Actual, Difference, Forecast, Line };

// One figure column of the grid; field is read by every kind but Line, while forecastPart and
// standardTotal matter only to the forecast and line kinds.
struct GridColumn {
    QString group; // the field's label, 標準の総授業時数, or the line
    QString part;  // 計画 … 見込－標準; empty for the line
    Field field = Field::kokugo;
    bool standardTotal = false;
    Shows shows = Shows::Plan;
    ForecastPart forecastPart = ForecastPart::Forecast;

    // A group X with part 計画 gives the heading X･計画; the line column, whose part is empty, is
    // headed by its group alone.
    QString heading() const { return part.isEmpty() ? group : group + u'･' + part; }
};

// Each field's 計画, 実績 and 増減; with the forecast its 見込み, 見込－計画 and 見込－標準 beside them,
// and at the end the standard's total and the ministry's line.
std::vector<GridColumn> gridColumns(const std::vector<Field>& fields, bool forecast)
{
    // Example: two fields without the forecast give six columns; with n parts in kForecastParts
    // each field gives 3 + n, and the end adds n + 1 more.
    std::vector<GridColumn> out;
    // Appends one column for each part, in the order of kForecastParts.
    const auto addForecast = [&out](const QString& group, Field f, bool standardTotal) {
        for (ForecastPart part : kForecastParts)
            out.push_back({group, forecastPartName(part), f, standardTotal, Shows::Forecast, part});
    };
    for (Field f : fields) {
        out.push_back({fieldLabel(f), u"計画"_s, f, false, Shows::Plan});
        out.push_back({fieldLabel(f), u"実績"_s, f, false, Shows::Actual});
        out.push_back({fieldLabel(f), u"増減"_s, f, false, Shows::Difference});
        if (forecast)
            addForecast(fieldLabel(f), f, false);
    }
    if (forecast) {
        // standardTotal set to true makes fillGrid read the class's forecast total rather than the
        // figures of one field.
        addForecast(standardTotalLabel(), Field::SouJyugyouJisuu, true);
        // The empty part keeps the heading to the group alone and leaves the line column without a
        // two-line heading.
        out.push_back({u"大きく上回る目安"_s, QString(), Field::SouJyugyouJisuu, true, Shows::Line});
    }
    return out;
}

// Sets both names and hands the widget back, so that each control is created, named and stored in
// one expression.
template <typename W> W* named(W* widget, const QString& name, const QString& accessibleName)
{
    widget->setObjectName(name);
    widget->setAccessibleName(accessibleName);
    return widget;
}

QString withoutMnemonic(QString caption)
{
    // Drops a bracketed mnemonic and then any stray ampersand: 印刷(&P)... becomes 印刷..., and 閉じる
    // stays as it is.
    return caption.remove(QRegularExpression(u"\\(&.\\)"_s)).remove(u'&');
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    // The caption keeps its mnemonic for the keyboard, while the accessible name is read without
    // it.
    return named(new QPushButton(caption, parent), name, withoutMnemonic(caption));
}

} // namespace

frmSchoolSummary::frmSchoolSummary(Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), m_services(services)
{
    setObjectName(u"frmSchoolSummary"_s);
    setWindowTitle(u"学校全体の集計"_s);

    cmdSummaryAddFiles = button(this, u"cmdSummaryAddFiles"_s, u"計画ファイルを追加(&A)..."_s);
    cmdSummaryAddFolder = button(this, u"cmdSummaryAddFolder"_s, u"フォルダから追加(&F)..."_s);
    cmdSummaryClear = button(this, u"cmdSummaryClear"_s, u"一覧を空にする(&L)"_s);
    cmdSummaryImportCalendar =
        button(this, u"cmdSummaryImportCalendar"_s, u"学校の行事予定を全学級に読み込む(&I)..."_s);

    chkSummaryUntil =
        named(new QCheckBox(u"この日までの実績(&D):"_s, this), u"chkSummaryUntil"_s, u"この日までの実績"_s);
    dtpSummaryUntil = named(new QDateEdit(this), u"dtpSummaryUntil"_s, u"実績を数える最後の日"_s);
    dtpSummaryUntil->setCalendarPopup(true);
    dtpSummaryUntil->setDisplayFormat(u"yyyy/MM/dd"_s);
    // The date starts at today's date from the services clock and stays disabled until the
    // checkbox is ticked, since refresh ignores it while unticked.
    dtpSummaryUntil->setDate(services.clock.today());
    dtpSummaryUntil->setEnabled(false);

    lblSummaryYear = named(new QLabel(u"年度(&Y):"_s, this), u"lblSummaryYear"_s, u"年度"_s);
    // An empty accessible name here and on the encoding combo, since the buddy label names each
    // control.
    cboSummaryYear = named(new QComboBox(this), u"cboSummaryYear"_s, QString()); // named by its label
    cboSummaryYear->setMinimumContentsLength(10);
    lblSummaryYear->setBuddy(cboSummaryYear);

    // A checkable push button used as a toggle; fillGrid and printing read its checked state.
    chkSummaryForecast = named(new QPushButton(u"見込み(&F)"_s, this), u"chkSummaryForecast"_s, u"見込み"_s);
    chkSummaryForecast->setCheckable(true);
    chkSummaryForecast->setToolTip(
        u"各学級の、日付までの実績に、その後の予定の日と時間割を足して、年度末の時数を"
        u"見込みます。日付を指定しないときは今日までの実績からです。"_s);

    lblSummaryStatus = named(new QLabel(this), u"lblSummaryStatus"_s, QString());

    // Hidden until the forecast is shown; fillForecastNote shows it and fills it.
    lblSummaryForecast = named(new QLabel(this), u"lblSummaryForecast"_s, QString());
    lblSummaryForecast->setWordWrap(true);
    lblSummaryForecast->hide();

    gridSummary = named(new Grid(this), u"gridSummary"_s, u"学校全体の集計表"_s);
    gridSummary->setGridFontName(u"ＭＳ Ｐゴシック"_s);
    QFont font = gridSummary->font();
    font.setPointSize(9);
    gridSummary->setFont(font);
    // Sixty and more columns: the classes and the headings stay in view while the figures scroll.
    gridSummary->setHeadingsFixed(true);

    lblSummaryErrors = named(new QLabel(u"読めなかったファイル(&R):"_s, this), u"lblSummaryErrors"_s,
                             u"読めなかったファイル"_s);
    lstSummaryErrors = named(new QListWidget(this), u"lstSummaryErrors"_s, u"読めなかったファイル"_s);
    lstSummaryErrors->setMaximumHeight(80);
    lblSummaryErrors->setBuddy(lstSummaryErrors);

    lblSummaryEncoding =
        named(new QLabel(u"CSV の文字コード(&E):"_s, this), u"lblSummaryEncoding"_s, u"CSV の文字コード"_s);
    cboSummaryEncoding = named(new QComboBox(this), u"cboSummaryEncoding"_s, QString()); // by its label
    // The order of these items is what cmdSummarySaveCsv_Click relies on: index 1 means Shift JIS,
    // and any other index means UTF-8.
    cboSummaryEncoding->addItem(u"UTF-8（Excel などの表計算ソフト向け）"_s);
    cboSummaryEncoding->addItem(u"シフトJIS（古いソフト向け）"_s);
    lblSummaryEncoding->setBuddy(cboSummaryEncoding);
    cmdSummarySaveCsv = button(this, u"cmdSummarySaveCsv"_s, u"CSVで保存(&S)..."_s);
    cmdSummaryPrint = button(this, u"cmdSummaryPrint"_s, u"印刷(&P)..."_s);
    cmdSummaryClose = button(this, u"cmdSummaryClose"_s, u"閉じる"_s);

    auto* files = new QHBoxLayout;
    files->addWidget(cmdSummaryAddFiles);
    files->addWidget(cmdSummaryAddFolder);
    files->addWidget(cmdSummaryClear);
    files->addStretch();
    files->addWidget(cmdSummaryImportCalendar);

    auto* filter = new QHBoxLayout;
    filter->addWidget(chkSummaryUntil);
    filter->addWidget(dtpSummaryUntil);
    filter->addSpacing(24);
    filter->addWidget(lblSummaryYear);
    filter->addWidget(cboSummaryYear);
    filter->addSpacing(24);
    filter->addWidget(chkSummaryForecast);
    filter->addSpacing(24);
    filter->addWidget(lblSummaryStatus, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblSummaryEncoding);
    bottom->addWidget(cboSummaryEncoding);
    bottom->addWidget(cmdSummarySaveCsv);
    bottom->addWidget(cmdSummaryPrint);
    bottom->addStretch();
    bottom->addWidget(cmdSummaryClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(files);
    layout->addLayout(filter);
    layout->addWidget(gridSummary, 1);
    layout->addWidget(lblSummaryForecast);
    layout->addWidget(lblSummaryErrors);
    layout->addWidget(lstSummaryErrors);
    layout->addLayout(bottom);
    // The starting size only; the grid takes the stretch, so extra room goes to the figures.
    resize(1100, 620);

    // Keyboard order follows the page: pick files, choose the date and year, read, save or print.
    setTabOrder(cmdSummaryAddFiles, cmdSummaryAddFolder);
    setTabOrder(cmdSummaryAddFolder, cmdSummaryClear);
    setTabOrder(cmdSummaryClear, cmdSummaryImportCalendar);
    setTabOrder(cmdSummaryImportCalendar, chkSummaryUntil);
    setTabOrder(chkSummaryUntil, dtpSummaryUntil);
    setTabOrder(dtpSummaryUntil, cboSummaryYear);
    setTabOrder(cboSummaryYear, chkSummaryForecast);
    setTabOrder(chkSummaryForecast, gridSummary);
    setTabOrder(gridSummary, lstSummaryErrors);
    setTabOrder(lstSummaryErrors, cboSummaryEncoding);
    setTabOrder(cboSummaryEncoding, cmdSummarySaveCsv);
    setTabOrder(cmdSummarySaveCsv, cmdSummaryPrint);
    setTabOrder(cmdSummaryPrint, cmdSummaryClose);

    connect(cmdSummaryAddFiles, &QPushButton::clicked, this, &frmSchoolSummary::cmdSummaryAddFiles_Click);
    connect(cmdSummaryAddFolder, &QPushButton::clicked, this, &frmSchoolSummary::cmdSummaryAddFolder_Click);
    connect(cmdSummaryClear, &QPushButton::clicked, this, &frmSchoolSummary::cmdSummaryClear_Click);
    connect(cmdSummaryImportCalendar, &QPushButton::clicked, this,
            &frmSchoolSummary::cmdSummaryImportCalendar_Click);
    connect(chkSummaryUntil, &QCheckBox::clicked, this, &frmSchoolSummary::chkSummaryUntil_Click);
    // dateChanged fires on every edit of the date, including typing; the handler does nothing
    // while the checkbox is off.
    connect(dtpSummaryUntil, &QDateEdit::dateChanged, this, &frmSchoolSummary::dtpSummaryUntil_Change);
    // activated is emitted only when the user chooses an item, so the clear and setCurrentIndex
    // calls in refresh do not run fillGrid a second time.
    connect(cboSummaryYear, &QComboBox::activated, this, &frmSchoolSummary::cboSummaryYear_Click);
    // clicked, unlike toggled, fires only on a user click, so programmatic state changes do not
    // refill the grid.
    connect(chkSummaryForecast, &QPushButton::clicked, this, &frmSchoolSummary::chkSummaryForecast_Click);
    connect(cmdSummarySaveCsv, &QPushButton::clicked, this, &frmSchoolSummary::cmdSummarySaveCsv_Click);
    connect(cmdSummaryPrint, &QPushButton::clicked, this, &frmSchoolSummary::cmdSummaryPrint_Click);
    connect(cmdSummaryClose, &QPushButton::clicked, this, &frmSchoolSummary::cmdSummaryClose_Click);
    services.activation.watch(this, [this] { Form_Activate(); });
    // With no files yet, this leaves a grid of the heading row alone and a status that asks for
    // plan files.
    refresh();
}

void frmSchoolSummary::Form_Activate()
{
    // Each activation summarizes the files again, so plan files saved elsewhere in the meantime
    // are read afresh.
    runUserCommand(m_services.dialogs, this, [this] {
        refresh();
        // Focus moves to the first button only when it is not already inside this window, so
        // returning to the window keeps the control last used.
        if (!focusWidget() || !isAncestorOf(focusWidget()))
            cmdSummaryAddFiles->setFocus();
    });
}

void frmSchoolSummary::cmdSummaryAddFiles_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        // A cancelled dialog adds nothing, but addFiles still runs a refresh.
        addFiles(m_services.dialogs.openFileNames(this, u"集計する計画ファイルを選んでください"_s,
                                                  kPlanFileFilter));
    });
}

void frmSchoolSummary::cmdSummaryAddFolder_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        const QString folder =
            m_services.dialogs.folderName(this, u"計画ファイルのあるフォルダを選んでください"_s);
        if (folder.isEmpty())
            return;
        // Only when the folder holds plan files does the list grow; otherwise the teacher is told
        // and m_files stays as it was.
        const QStringList found = planFilesInFolder(folder);
        if (found.isEmpty()) {
            m_services.dialogs.message(this, u"このフォルダには計画ファイル（.rv）がありません。"_s,
                                       Dialogs::Buttons::Ok, Dialogs::Icon::Information, kApplicationTitle);
            return;
        }
        addFiles(found);
    });
}

void frmSchoolSummary::cmdSummaryImportCalendar_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        const QString folder = m_services.dialogs.folderName(
            this, u"行事予定を読み込む学級の計画ファイルのあるフォルダを選んでください"_s);
        if (folder.isEmpty())
            return;
        const QString csv =
            m_services.dialogs.openFileName(this, u"学校の行事予定（CSV）を開く"_s, kCsvFileFilter);
        if (csv.isEmpty())
            return;
        CsvTable table;
        // A CSV that cannot be read ends the command with a warning before any class plan is
        // touched; other exceptions go on to runUserCommand.
        try {
            table = loadCsvFile(csv);
        } catch (const PlanFileError& error) {
            m_services.dialogs.message(this, planFileErrorText(error, u"行事予定を読み込めませんでした。"_s),
                                       Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
            return;
        }
        // Writes the calendar into the class plans of the folder; an empty result means the folder
        // held no plan files.
        const ClassCalendarsImport result = importIntoClassPlans(folder, table);
        if (result.isEmpty()) {
            m_services.dialogs.message(this, u"このフォルダには計画ファイル（.rv）がありません。"_s,
                                       Dialogs::Buttons::Ok, Dialogs::Icon::Information, kApplicationTitle);
            return;
        }
        const auto saved = std::count_if(result.classes.begin(), result.classes.end(),
                                         [](const ClassCalendarImport& c) { return c.saved; });
        // When there were errors and nothing was saved, the heading says no plan was changed.
        // Otherwise it counts the classes read against those saved: five classes with two changed
        // read 5 学級 and 2 学級.
        const QString heading =
            result.hasErrors() && saved == 0
                ? u"%1 を読み込めない学級があったので、どの学級の計画も変えていません。"_s.arg(
                      QFileInfo(csv).fileName())
                : u"%1 を %2 学級の計画に読み込み、変わった %3 学級の計画を保存しました。"_s
                      .arg(QFileInfo(csv).fileName())
                      .arg(result.classes.size())
                      .arg(saved);
        // The report dialog is made once, as a child of this window, and reused for later imports.
        if (!m_importReport)
            m_importReport = new dlgImportReport(this);
        m_importReport->setReport(u"行事予定の読み込み"_s, heading, classCalendarsReport(result));
        m_services.activation.show(m_importReport);
        // The saved plans may belong to files in the list, so their figures are read again.
        refresh();
    });
}

void frmSchoolSummary::cmdSummaryClear_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        // An empty list summarizes to no years, which empties the grid and the year box.
        m_files.clear();
        refresh();
    });
}

void frmSchoolSummary::chkSummaryUntil_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        // Ticking or unticking changes the last day counted, so the summary is made again, not
        // only the grid.
        dtpSummaryUntil->setEnabled(chkSummaryUntil->isChecked());
        refresh();
    });
}

void frmSchoolSummary::dtpSummaryUntil_Change()
{
    // While unticked the date is not used, so a change then needs no new summary.
    if (!chkSummaryUntil->isChecked())
        return;
    runUserCommand(m_services.dialogs, this, [this] { refresh(); });
}

void frmSchoolSummary::cboSummaryYear_Click()
{
    // The year choice only picks which table of m_summary to show, so no files are read again.
    runUserCommand(m_services.dialogs, this, [this] { fillGrid(); });
}

void frmSchoolSummary::chkSummaryForecast_Click()
{
    // The forecasts are already in m_summary, so showing or hiding them only redraws the grid.
    runUserCommand(m_services.dialogs, this, [this] { fillGrid(); });
}

void frmSchoolSummary::cmdSummarySaveCsv_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        if (!hasClasses())
            return;
        const CsvEncoding encoding =
            cboSummaryEncoding->currentIndex() == 1 ? CsvEncoding::Cp932 : CsvEncoding::Utf8WithBom;
        // The rows come from m_summary rather than from the grid, so neither the forecast button
        // nor the layout changes what is written.
        saveCsvFile(m_services, this, u"学校全体の集計を CSV で保存"_s, summaryCsvRows(m_summary), encoding);
    });
}

void frmSchoolSummary::cmdSummaryPrint_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        if (!hasClasses())
            return;
        // A cancelled printer dialog ends the command without printing.
        if (!m_services.dialogs.printDialog(this, *m_services.printer))
            return;
        const std::unique_ptr<Printer> printer = m_services.openPrinter(*m_services.printer);
        // The page area is measured after the dialog, where the paper or margins may have changed,
        // and the sheet follows the on-screen forecast choice.
        subPrintSchoolSummary(m_summary, *printer, landscapeArea(*m_services.printer),
                              chkSummaryForecast->isChecked());
        // A printer that refused the document must not look like a printed sheet, so the failure
        // becomes an error message.
        if (printer->hasFailed())
            throw MirteError(u"印刷できませんでした。プリンタの設定を確かめてください。"_s);
    });
}

void frmSchoolSummary::cmdSummaryClose_Click()
{
    hide();
}

void frmSchoolSummary::addFiles(const QStringList& files)
{
    // A path already in the list is skipped and the order of first adding is kept: picking the
    // same file twice lists it once.
    for (const QString& f : files)
        if (!m_files.contains(f))
            m_files << f;
    refresh();
}

bool frmSchoolSummary::hasClasses()
{
    // The message doubles as the answer when there is nothing to save or print, so the callers
    // simply return.
    if (!m_summary.isEmpty())
        return true;
    m_services.dialogs.message(this,
                               u"集計できる計画ファイルがありません。計画ファイルを追加してください。"_s,
                               Dialogs::Buttons::Ok, Dialogs::Icon::Information, kApplicationTitle);
    return false;
}

void frmSchoolSummary::refresh()
{
    // The shown year is read before the combo is cleared, so it can be picked again; 0 stands for
    // none shown.
    const int shownYear = cboSummaryYear->currentData().isValid() ? cboSummaryYear->currentData().toInt() : 0;
    // An invalid date when unticked; the forecast then starts from today.
    const QDate until = chkSummaryUntil->isChecked() ? dtpSummaryUntil->date() : QDate();
    // Forecasts are always made, so that the CSV carries them; the grid shows them on request.
    m_summary = summarizePlanFiles(m_files, until, until.isValid() ? until : m_services.clock.today());

    cboSummaryYear->clear();
    // With no years this is -1, which leaves the combo without a current item and makes fillGrid
    // find no table. Example: years 2024 and 2025 with 2024 shown pick index 0; at the first fill,
    // with 0 shown, index 1 is picked.
    int pick = static_cast<int>(m_summary.years.size()) - 1; // the latest year unless one was shown
    for (std::size_t i = 0; i < m_summary.years.size(); ++i) {
        const int year = m_summary.years[i].schoolYear;
        cboSummaryYear->addItem(schoolYearName(year), year);
        if (year == shownYear)
            pick = static_cast<int>(i);
    }
    cboSummaryYear->setCurrentIndex(pick);
    // One year or none gives nothing to choose between.
    cboSummaryYear->setEnabled(m_summary.years.size() > 1);

    lstSummaryErrors->clear();
    for (const SummaryError& e : m_summary.errors)
        lstSummaryErrors->addItem(PlanFileError(e.file, e.line, e.message).description());
    fillGrid();
}

void frmSchoolSummary::fillGrid()
{
    const int index = cboSummaryYear->currentIndex();
    // No year in the combo gives index -1 and so no table; the headings are still drawn below.
    const SchoolYearTable* table = index >= 0 && index < static_cast<int>(m_summary.years.size())
                                       ? &m_summary.years[std::size_t(index)]
                                       : nullptr;

    // Example: three files, a year with two classes and one unreadable file give 3 個のファイル, the
    // year's name with 2 学級, and 読めなかったファイル 1 個.
    QString status =
        m_files.isEmpty() ? u"計画ファイルを追加してください。"_s : u"%1 個のファイル"_s.arg(m_files.size());
    if (table)
        status += u"　%1は %2 学級"_s.arg(schoolYearName(table->schoolYear)).arg(table->rows.size());
    if (!m_summary.errors.empty())
        status += u"　読めなかったファイル %1 個"_s.arg(m_summary.errors.size());
    lblSummaryStatus->setText(status);
    lblSummaryStatus->setAccessibleName(status);

    const bool forecast = chkSummaryForecast->isChecked();
    const std::vector<GridColumn> columns =
        gridColumns(table ? table->fields : std::vector<Field>{}, forecast);
    // Row 0 holds the headings; each class of the table takes the row after it, in the table's
    // order.
    const int rows = 1 + (table ? static_cast<int>(table->rows.size()) : 0);
    const int cols = kFixedCols + static_cast<int>(columns.size());
    // Clearing first keeps no colours or text from an earlier layout when the columns change.
    gridSummary->clear();
    gridSummary->setRows(rows);
    gridSummary->setCols(cols);
    gridSummary->setColWidthTwips(0, kNameTwips);
    gridSummary->setColWidthTwips(1, kTeacherTwips);
    gridSummary->setTextMatrix(0, 0, u"学年･組"_s);
    gridSummary->setTextMatrix(0, 1, u"担任"_s);
    for (int c = 0; c < cols; ++c) {
        if (c >= kFixedCols) {
            const GridColumn& col = columns[std::size_t(c - kFixedCols)];
            gridSummary->setColWidthTwips(c, col.shows == Shows::Line ? kLineTwips
                                             : col.standardTotal      ? kStandardTotalTwips
                                                                      : kFigureTwips);
            gridSummary->setTextMatrix(0, c, col.heading());
            // The fixed heading shows it on two lines, so 総授業時数 reads whole over its figures.
            gridSummary->horizontalHeaderItem(c)->setText(col.part.isEmpty() ? col.group
                                                                             : col.group + u'\n' + col.part);
            if (col.standardTotal)
                gridSummary->horizontalHeaderItem(c)->setToolTip(
                    u"総授業時数から、標準授業時数のないクラブ・児童会・学校行事を除いた時数"_s);
            if (col.shows == Shows::Line)
                gridSummary->horizontalHeaderItem(c)->setToolTip(u"出典："_s +
                                                                 QString::fromUtf16(ministryLines().source));
        }
        // Centring covers the two fixed heading cells too, as the loop starts at column 0.
        gridSummary->setCellCentered(0, c);
    }
    // Called before the return below, so the note is hidden when there is no table to show.
    fillForecastNote(table, forecast);
    if (!table)
        return;
    for (int r = 1; r < rows; ++r) {
        const ClassYear& y = table->rows[std::size_t(r - 1)].figures;
        const QString name = className(y);
        gridSummary->setTextMatrix(r, 0, name);
        gridSummary->setCellCentered(r, 0);
        gridSummary->setTextMatrix(r, 1, y.teacher);
        for (int c = kFixedCols; c < cols; ++c) {
            const GridColumn& col = columns[std::size_t(c - kFixedCols)];
            const Field f = col.field;
            QString text;
            switch (col.shows) {
            case Shows::Plan: text = UnitsToText(y.year.plan[f]); break;
            case Shows::Actual:
                text = UnitsToText(y.year.actual[f]);
                gridSummary->setCellBackColor(r, c, kActualBack);
                break;
            case Shows::Difference: {
                // An empty difference takes the colour of -1, and differenceText gives the text to
                // show in its place.
                const std::optional<Units> d = y.year.difference(f);
                gridSummary->setCellForeColor(r, c, differenceColor(d ? *d : -1)); // 桁あふれ in red
                text = differenceText(y.year, f);
                break;
            }
            case Shows::Forecast: {
                if (col.forecastPart == ForecastPart::Forecast)
                    gridSummary->setCellBackColor(r, c, kForecastBack);
                // The standard total column reads the forecast total; a field without forecast
                // figures leaves x null and the cell blank.
                const ForecastFigures* x = !y.forecast         ? nullptr
                                           : col.standardTotal ? &y.forecast->total
                                                               : forecastFigures(y, f);
                // A class with no forecast shows 桁あふれ in every forecast column.
                if (!y.forecast) {
                    text = u"桁あふれ"_s;
                    gridSummary->setCellForeColor(r, c, differenceColor(-1));
                } else if (x) {
                    // As the tally window marks them: the forecast red under the standard and blue
                    // over the plan, a difference by its sign.
                    gridSummary->setCellForeColor(r, c,
                                                  differenceColor(forecastPartSign(*x, col.forecastPart)));
                    text = forecastPartText(*x, col.forecastPart);
                }
                break;
            }
            case Shows::Line:
                // The line column stays empty for a class that has no forecast.
                if (y.forecast)
                    text = lineText(*y.forecast);
                break;
            }
            gridSummary->setTextMatrix(r, c, text);
            // setTextMatrix has just set the text, so an item is there to take the alignment and
            // the description.
            QTableWidgetItem* cell = gridSummary->item(r, c);
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // A screen reader names the cell by its class and what it counts, not only by its figure.
            cell->setData(Qt::AccessibleDescriptionRole, name + u' ' + gridSummary->textMatrix(0, c));
        }
    }
}

void frmSchoolSummary::fillForecastNote(const SchoolYearTable* table, bool forecast)
{
    // The note is shown only when the forecast is on and a year is there to describe.
    lblSummaryForecast->setVisible(forecast && table);
    if (!forecast || !table)
        return;
    QStringList lines;
    QString shortLine;
    // The first line states the basis of the forecast; without a chosen date it adds that the
    // forecast starts from today.
    lines << forecastBasis(table->schoolYear, m_summary.forecastOn) +
                 (chkSummaryUntil->isChecked() ? u"（年度末まで）です。"_s
                                               : u"（年度末まで）です。日付を選ばないときは今日からです。"_s);
    const QStringList under = classesShortOfStandard(*table);
    if (!under.isEmpty()) {
        shortLine = u"標準授業時数に足りない見込みの教科がある学級："_s + under.join(u"、"_s);
        lines << shortLine;
    } else if (standardCourseOf(table->schoolYear)) {
        lines << u"どの学級も、どの教科も標準授業時数に届く見込みです。"_s;
    }
    // The part about the line appears only for years in which greatlyAboveLineHours gives a value.
    if (greatlyAboveLineHours(table->schoolYear, 1)) {
        // Said as information: the ministry counts such years, it does not forbid them.
        const QStringList above = classesReachingTheLine(*table);
        lines << (above.isEmpty()
                      ? u"「標準授業時数を大きく上回る」目安に達する見込みの学級はありません。"_s
                      : u"「標準授業時数を大きく上回る」目安に達する見込みの学級："_s + above.join(u"、"_s));
    }
    // Each line is escaped on its own, and only the line of classes short of the standard is set
    // in red; shortLine stays empty when no class is short.
    QStringList html;
    for (const QString& line : lines)
        html << (line == shortLine ? u"<span style=\"color:#ff0000\">%1</span>"_s.arg(line.toHtmlEscaped())
                                   : line.toHtmlEscaped());
    lblSummaryForecast->setTextFormat(Qt::RichText);
    lblSummaryForecast->setText(html.join(u"<br>"_s));
    // Screen readers get the plain lines, without the markup of the label text.
    lblSummaryForecast->setAccessibleName(lines.join(u'\n'));
    lblSummaryForecast->setToolTip(u"出典："_s + QString::fromUtf16(ministryLines().source));
}
