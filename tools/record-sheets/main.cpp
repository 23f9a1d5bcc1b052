// record-sheets OUTDIR PLAN.rv...
//
// Writes every call each printed sheet makes of its printer, in order, one line a call: for each plan
// (OUTDIR/<plan name>/) the annual sheet, the weekly timetable poster and the timetable and tally
// sheets of each term, each once on the usual page and once on a small one (wide margins), and for all
// plans together the whole-school sheet (OUTDIR/summary.calls). A picture is written as its size and a
// digest of its pixels. Two recordings of the same plans are compared with diff -r: a change of the
// code that should not change what is printed must leave them equal.
#include "core/mirteerror.h"
#include "planfile/planfile.h"
#include "platform/japanese.h"
#include "platform/printer.h"
#include "reports/schoolsummarysheet.h"
#include "reports/termtallysheet.h"
#include "reports/termtimetablesheet.h"
#include "reports/weekplansheet.h"
#include "reports/yearsheet.h"
#include "summary/schoolsummary.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <functional>

namespace {

QString number(double value)
{
    return QString::number(value, 'g', 12);
}

// A printer that writes down what it is asked to do.
class LoggingPrinter final : public Printer {
public:
    explicit LoggingPrinter(QTextStream& out) : m_out(out) {}

    void setColorMode(int mode) override { log(QStringLiteral("colorMode %1").arg(mode)); }
    void setOrientation(Orientation o) override
    {
        log(o == Orientation::Landscape ? QStringLiteral("orientation landscape")
                                        : QStringLiteral("orientation portrait"));
    }
    void setFontName(const QString& name) override { log(QStringLiteral("font ") + name); }
    void setFontSize(double points) override { log(QStringLiteral("fontSize ") + number(points)); }
    void setCurrentX(double twips) override
    {
        m_x = twips;
        log(QStringLiteral("x ") + number(twips));
    }
    void setCurrentY(double twips) override
    {
        m_y = twips;
        log(QStringLiteral("y ") + number(twips));
    }
    double currentX() const override { return m_x; }
    double currentY() const override { return m_y; }
    void print(const QString& text) override { log(QStringLiteral("print ") + text); }
    void setDrawWidth(int pixels) override { log(QStringLiteral("drawWidth %1").arg(pixels)); }
    void setForeColor(const QColor& color) override
    {
        log(QStringLiteral("color ") + color.name(QColor::HexArgb));
    }
    void line(double x1, double y1, double x2, double y2) override
    {
        log(QStringLiteral("line %1 %2 %3 %4").arg(number(x1), number(y1), number(x2), number(y2)));
    }
    void paintPicture(const QImage& picture, double x, double y, double width, double height) override
    {
        const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
        QCryptographicHash digest(QCryptographicHash::Sha256);
        for (int row = 0; row < argb.height(); ++row)
            digest.addData(QByteArrayView(reinterpret_cast<const char*>(argb.constScanLine(row)),
                                          qsizetype(argb.width()) * 4));
        log(QStringLiteral("picture %1x%2 %3 at %4 %5 %6 %7")
                .arg(argb.width())
                .arg(argb.height())
                .arg(QString::fromLatin1(digest.result().toHex().left(16)))
                .arg(number(x), number(y), number(width), number(height)));
    }
    void newPage() override { log(QStringLiteral("newPage")); }
    void endDoc() override { log(QStringLiteral("endDoc")); }

private:
    void log(const QString& line) { m_out << line << '\n'; }

    QTextStream& m_out;
    double m_x = 0;
    double m_y = 0;
};

bool record(const QString& path, const std::function<void(Printer&)>& sheet)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    QTextStream out(&file);
    LoggingPrinter printer(out);
    try {
        sheet(printer);
    } catch (const MirteError& e) {
        out << "error " << e.description() << '\n';
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    installFontSubstitutions();
    const QStringList args = QGuiApplication::arguments().mid(1);
    if (args.size() < 2) {
        std::fputs("usage: record-sheets OUTDIR PLAN.rv...\n", stderr);
        return 2;
    }
    const QDir out(args.first());
    const QStringList plans = args.mid(1);
    // A page smaller than the sheets, as wide margins leave it: every sheet is drawn smaller.
    const PrintableArea small{9000, 6000};
    const PrintableArea smallPortrait{6000, 9000};
    bool ok = true;
    for (const QString& planPath : plans) {
        const QDir dir(out.filePath(QFileInfo(planPath).completeBaseName()));
        QDir().mkpath(dir.path());
        Plan state;
        try {
            state = LoadPlanFile(planPath);
        } catch (const MirteError& e) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(planPath), qPrintable(e.description()));
            ok = false;
            continue;
        }
        for (const bool shrunk : {false, true}) {
            const QString suffix = shrunk ? QStringLiteral("-small.calls") : QStringLiteral(".calls");
            ok = record(
                     dir.filePath(QStringLiteral("year") + suffix),
                     [&](Printer& p) { shrunk ? subPrintYear(state, p, small) : subPrintYear(state, p); }) &&
                 ok;
            ok = record(dir.filePath(QStringLiteral("week") + suffix),
                        [&](Printer& p) {
                            shrunk ? subPrintWeekPlan(state, p, smallPortrait) : subPrintWeekPlan(state, p);
                        }) &&
                 ok;
            for (int term = 1; term <= 3; ++term) {
                ok = record(dir.filePath(QStringLiteral("term%1-timetable").arg(term) + suffix),
                            [&](Printer& p) {
                                shrunk ? subPrintSeasonTimeChart(state, p, term, small)
                                       : subPrintSeasonTimeChart(state, p, term);
                            }) &&
                     ok;
                ok = record(dir.filePath(QStringLiteral("term%1-tally").arg(term) + suffix),
                            [&](Printer& p) {
                                shrunk ? subPrintSeasonTotal(state, p, term, small)
                                       : subPrintSeasonTotal(state, p, term);
                            }) &&
                     ok;
            }
        }
    }
    for (const QDate& until : {QDate(2001, 10, 17), QDate()}) {
        const SchoolSummary summary = summarizePlanFiles(plans, until);
        const QString name =
            until.isValid() ? QStringLiteral("summary-2001-10-17.calls") : QStringLiteral("summary.calls");
        ok = record(out.filePath(name), [&](Printer& p) { subPrintSchoolSummary(summary, p); }) && ok;
    }
    return ok ? 0 : 1;
}
