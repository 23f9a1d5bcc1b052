#include "ui/reports/frmprint.h"

#include "calendar/dates.h"
#include "core/mirteerror.h"
#include "core/plan.h"
#include "platform/lazyprinter.h"
#include "platform/recentplans.h"
#include "reports/lessonbooksheet.h"
#include "reports/termtallysheet.h"
#include "reports/termtimetablesheet.h"
#include "reports/weekplansheet.h"
#include "reports/yearsheet.h"
#include "ui/common/services.h"
#include "ui/common/usercommand.h"
#include "ui/common/windowactivation.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {
const char16_t* const kCaptions[] = {
    u"年間の時数集計表",   u"1学期の時間割表",    u"1学期の時数集計表",
    u"２学期の時間割表",   u"２学期の時数集計表", u"３学期の時間割表",
    u"３学期の時数集計表", u"週間時間割計画表",   u"週案（表示している週）",
};
// What each sheet is called in its file's name.
const char16_t* const kFileNames[] = {
    u"年間時間割",     u"1学期 時間割表",   u"1学期 時数集計表", u"2学期 時間割表", u"2学期 時数集計表",
    u"3学期 時間割表", u"3学期 時数集計表", u"週間時間割計画表", u"週案",
};
} // namespace

QString proposedPdfName(const Plan& plan, int sheet, const QDate& shownDate)
{
    QStringList parts;
    if (plan.intYear != 0)
        parts << schoolYearName(plan.intYear);
    QString klass = plan.intGrade > 0 ? QStringLiteral("%1年").arg(plan.intGrade) : QString();
    const QString strClass = plan.strClass.trimmed();
    if (!strClass.isEmpty())
        klass += strClass.endsWith(u'組') ? strClass : strClass + u'組';
    if (!klass.isEmpty())
        parts << klass;
    parts << QString::fromUtf16(kFileNames[sheet >= 0 && sheet < int(std::size(kFileNames)) ? sheet : 0]);
    if (sheet == 8 && shownDate.isValid())
        parts << QStringLiteral("%1月%2日の週").arg(shownDate.month()).arg(shownDate.day());
    // A class named with a character no file name may hold still gives a name that can be saved.
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    return parts.join(u' ').replace(unsafe, QStringLiteral("_")) + QStringLiteral(".pdf");
}

frmPrint::frmPrint(const Plan& plan, Services& services, std::function<QDate()> shownDate, QWidget* parent)
    : QWidget(parent, Qt::Window), m_plan(plan), m_services(services), m_shownDate(std::move(shownDate))
{
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(QStringLiteral("印刷する表を選んでください"));

    auto* options = new QVBoxLayout;
    options->setSpacing(4);
    m_options = new QButtonGroup(this);
    for (int i = 0; i < int(optPrint.size()); ++i) {
        auto* option = new QRadioButton(QString::fromUtf16(kCaptions[i]), this);
        option->setObjectName(QStringLiteral("optPrint_%1").arg(i));
        option->setAccessibleName(option->text());
        m_options->addButton(option, i);
        optPrint[static_cast<std::size_t>(i)] = option;
        // The term options come in pairs, timetable above tally.
        if (i == 1 || i == 3 || i == 5 || i == 7 || i == 8)
            options->addSpacing(8);
        options->addWidget(option);
    }
    optPrint[0]->setChecked(true);

    cmdPrint = new QPushButton(QStringLiteral("印刷"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setAccessibleName(cmdPrint->text());
    cmdPrint->setDefault(true);
    cmdPrintClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdPrintClose->setObjectName(QStringLiteral("cmdPrintClose"));
    cmdPrintClose->setAccessibleName(cmdPrintClose->text());

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdPrintClose);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(24);
    layout->addLayout(options);
    layout->addLayout(buttons);
    setFixedSize(sizeHint());

    connect(cmdPrint, &QPushButton::clicked, this, &frmPrint::cmdPrint_Click);
    connect(cmdPrintClose, &QPushButton::clicked, this, &frmPrint::cmdPrintClose_Click);
    services.activation.watch(this, [this] { Form_Activate(); });
}

void frmPrint::Form_Activate()
{
    cmdPrint->setFocus();
}

void frmPrint::cmdPrint_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        if (m_plan.intYear == 0) {
            m_services.dialogs.message(this, QStringLiteral("印刷するデータがありません。"),
                                       Dialogs::Buttons::Ok, Dialogs::Icon::None, kApplicationTitle);
            return;
        }
        switch (m_options->checkedId()) {
        case 0: subPrintYear(); break;
        case 1: subPrintSeasonTimeChart(1); break;
        case 2: subPrintSeasonTotal(1); break;
        case 3: subPrintSeasonTimeChart(2); break;
        case 4: subPrintSeasonTotal(2); break;
        case 5: subPrintSeasonTimeChart(3); break;
        case 6: subPrintSeasonTotal(3); break;
        case 7: subPrintWeekPlan(); break;
        case 8: subPrintLessonBook(); break;
        default: break;
        }
    });
}

void frmPrint::cmdPrintClose_Click()
{
    hide();
}

template <typename Sheet> void frmPrint::printWith(Sheet&& sheet)
{
    // A PDF is offered under the class's and the sheet's name in the folder last used, and a printer
    // that prints to a file takes the same name.
    QPrinter& target = *m_services.printer;
    const QString name =
        proposedPdfName(m_plan, m_options->checkedId(), m_shownDate ? m_shownDate() : QDate());
    target.setDocName(QFileInfo(name).completeBaseName());
    if (target.outputFormat() == QPrinter::PdfFormat)
        target.setOutputFileName(QDir(RecentPlans::lastFolder()).filePath(name));
    if (!m_services.dialogs.printDialog(this, target))
        return;
    if (target.outputFormat() == QPrinter::PdfFormat && !target.outputFileName().isEmpty()) {
        // The folder chosen (the Documents folder itself on a new account) may not exist yet.
        const QString folder = QFileInfo(target.outputFileName()).absolutePath();
        if (!QDir().mkpath(folder))
            throw MirteError(QStringLiteral("フォルダ %1 を作れませんでした。別のフォルダを選んでください。")
                                 .arg(QDir::toNativeSeparators(folder)));
        RecentPlans::setLastFolder(folder);
    }
    const std::unique_ptr<Printer> printer = m_services.openPrinter(*m_services.printer);
    sheet(*printer);
    // A printer that refused the document must not pass for a printed sheet.
    if (printer->hasFailed())
        throw MirteError(QStringLiteral("印刷できませんでした。プリンタの設定を確かめてください。"));
}

// Both sheets keep within the margins of the page set-up, measured once the printer dialog has
// closed: paper and margins may have been changed there.
void frmPrint::subPrintYear()
{
    printWith(
        [this](Printer& printer) { ::subPrintYear(m_plan, printer, landscapeArea(*m_services.printer)); });
}

void frmPrint::subPrintWeekPlan()
{
    // The timetable in force on the date the main window shows.
    printWith([this](Printer& printer) {
        ::subPrintWeekPlan(m_plan, printer, portraitArea(*m_services.printer), m_shownDate());
    });
}

// The term sheets measure the page after the printer dialog, where the paper or margins may change.
void frmPrint::subPrintSeasonTimeChart(int term)
{
    printWith([this, term](Printer& printer) {
        ::subPrintSeasonTimeChart(m_plan, printer, term, landscapeArea(*m_services.printer));
    });
}

void frmPrint::subPrintSeasonTotal(int term)
{
    printWith([this, term](Printer& printer) {
        ::subPrintSeasonTotal(m_plan, printer, term, landscapeArea(*m_services.printer));
    });
}

void frmPrint::subPrintLessonBook()
{
    printWith([this](Printer& printer) {
        ::subPrintLessonBook(m_plan, m_shownDate(), printer, landscapeArea(*m_services.printer));
    });
}
