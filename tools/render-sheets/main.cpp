// render-sheets [--grade N] [--class TEXT] [--date YYYY-MM-DD] PLAN.rv OUTDIR
//
// Writes year.pdf, week.pdf and termN-timetable.pdf, termN-tally.pdf (the annual sheet, the weekly
// timetable poster and the sheets of each term of the plan),
// turns them into PNGs at 80 dpi when pdftoppm is installed, and grabs the tally window (on the
// week of --date) and the print window as tally.png and print.png. --grade and --class override the
// plan's, e.g. --grade 1 for the hiragana poster.
#include "core/mirteerror.h"
#include "planfile/planfile.h"
#include "platform/japanese.h"
#include "platform/placementstore.h"
#include "platform/recordingprinter.h"
#include "reports/pdfexport.h"
#include "ui/common/quietservices.h"
#include "ui/common/services.h"
#include "ui/common/weekselection.h"
#include "ui/common/windowactivation.h"
#include "ui/reports/frmdisptimetable.h"
#include "ui/reports/frmprint.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>

namespace {

// Converts a written PDF into a PNG beside it. It returns silently when pdftoppm is not on PATH,
// so the PDFs are still produced without it. The exit status of pdftoppm is not checked.
void toPng(const QString& pdf)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        return;
    QString base = pdf;
    // Drops the four-character ".pdf" suffix. With -singlefile, pdftoppm writes only the first
    // page and appends ".png" itself, so out/year.pdf becomes out/year.png.
    base.chop(4);
    QProcess::execute(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                 QStringLiteral("-singlefile"), pdf, base});
}

// Renders the widget as it currently stands into a pixmap. The image format is chosen from the
// path's suffix. Returns false when the file cannot be written.
bool grab(QWidget& window, const QString& path)
{
    return window.grab().save(path);
}

} // namespace

int main(int argc, char** argv)
{
    // Falls back to the offscreen platform only when neither variable is set. This lets the tool
    // run headless while still using a real display when one exists.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFontSubstitutions();

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("grade"), QStringLiteral("Grade 1 to 6 instead of the plan's."),
                      QStringLiteral("N")});
    parser.addOption({QStringLiteral("class"), QStringLiteral("Class text instead of the plan's."),
                      QStringLiteral("TEXT")});
    parser.addOption({QStringLiteral("date"), QStringLiteral("Date whose week the tally window shows."),
                      QStringLiteral("YYYY-MM-DD")});
    parser.addPositionalArgument(QStringLiteral("plan"), QStringLiteral("The plan file (.rv)."));
    parser.addPositionalArgument(QStringLiteral("outdir"), QStringLiteral("Folder for the PDFs and PNGs."));
    parser.process(app);
    // showHelp prints the usage and exits the process with status 2, so nothing below runs without
    // both positional arguments.
    if (parser.positionalArguments().size() != 2)
        parser.showHelp(2);
    const QString planPath = parser.positionalArguments().at(0);
    const QDir out(parser.positionalArguments().at(1));
    // mkpath also returns true when the folder already exists, so existing files in it are
    // overwritten.
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out.path()));
        return 1;
    }

    // Both are declared outside the try because the windows built after it read them.
    Plan state;
    WeekSelection selection;
    try {
        state = LoadPlanFile(planPath);
        if (parser.isSet(QStringLiteral("grade")))
            state.intGrade = static_cast<std::int16_t>(parser.value(QStringLiteral("grade")).toInt());
        if (parser.isSet(QStringLiteral("class")))
            state.strClass = parser.value(QStringLiteral("class"));
        if (parser.isSet(QStringLiteral("date")))
            selection.dateSelected = QDate::fromString(parser.value(QStringLiteral("date")), Qt::ISODate);

        // Output and stdout order follow this table. Year and WeekPlan still carry term 1, because
        // every entry passes a term to printSheetToPdf.
        const struct {
            Sheet sheet;
            int term;
            const char* name;
        } sheets[] = {
            {Sheet::Year, 1, "year.pdf"},
            {Sheet::WeekPlan, 1, "week.pdf"},
            {Sheet::TermTimetable, 1, "term1-timetable.pdf"},
            {Sheet::TermTally, 1, "term1-tally.pdf"},
            {Sheet::TermTimetable, 2, "term2-timetable.pdf"},
            {Sheet::TermTally, 2, "term2-tally.pdf"},
            {Sheet::TermTimetable, 3, "term3-timetable.pdf"},
            {Sheet::TermTally, 3, "term3-tally.pdf"},
        };
        for (const auto& [sheet, term, name] : sheets) {
            const QString path = out.filePath(QString::fromLatin1(name));
            // A MirteError from loading or printing ends the run with status 1. PDFs already
            // written stay in the folder.
            printSheetToPdf(state, sheet, path, term);
            toPng(path);
            std::printf("%s\n", qPrintable(path));
        }
    } catch (const MirteError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }

    // Without a usable --date, or with one isZeroDate accepts, the windows open on October 17 of
    // the plan's year. For example, intYear 2001 gives 2001-10-17.
    QuietServices quiet(selection.dateSelected.isValid() && !isZeroDate(selection.dateSelected)
                            ? selection.dateSelected
                            : QDate(state.intYear, 10, 17));
    quiet.quietDialogs.echoMessages = true;
    Services& services = quiet.services;
    WindowActivation& activation = quiet.activation;
    frmDispTimeTable tally(state, selection, services);
    activation.show(&tally);
    // The lambda reads selection by reference each time it is called, so the print window sees the
    // current dateSelected. selection outlives print because both live in main.
    frmPrint print(state, services, [&selection] { return selection.dateSelected; });
    activation.show(&print);
    // Grabs are taken in this order. The first failed save returns 1 before the next window is
    // grabbed.
    for (const auto& [window, name] :
         {std::pair<QWidget*, const char*>{&tally, "tally.png"}, {&print, "print.png"}}) {
        const QString path = out.filePath(QString::fromLatin1(name));
        if (!grab(*window, path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
