// mirte-cli: the plan file and its figures from the command line, for scripts and checks.
#include "commands.h"
#include "standardstreams.h"

#include "core/mirteerror.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <iterator>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One line registers a command.
const Command kCommands[] = {
    {"check", "FILE", u"計画ファイルを読み、年度・学級・記録された日数を表示します", runCheck},
    {"tally", "FILE [--date YYYY-MM-DD] [--json | --csv [--encoding cp932]]",
     u"その日の週・学期・年間の計画・実績・増減（時数集計表）", runTally},
    {"projection", "FILE [--json]", u"週間時間割から見込んだ学期ごと・年間の時数", runProjection},
    {"forecast", "FILE --date YYYY-MM-DD [--json]",
     u"その日までの実績・予定・時間割から見込んだ年度末の時数と、計画・標準授業時数との差", runForecast},
    {"standard", "FILE [--json]", u"学年の標準授業時数と基本時数・年間計画・年間実績の比較（余剰時数）",
     runStandard},
    {"schooldays", "FILE [--json]", u"学期ごと・年間の授業日数", runSchoolDays},
    {"holidays", "YEAR [--autumn-equinox DAY] [--vernal-equinox DAY] [--json]",
     u"その年度（2000～2030）の祝日14件（日曜は振替休日へ）", runHolidays},
    {"restdays", "YEAR [--json]",
     u"その年度（2000～2030）の4月1日から3月31日までの休日すべて（祝日・振替休日・国民の休日）", runRestDays},
    {"resave", "FILE OUT", u"計画ファイルを読み、このプログラムの形で OUT に書き直します", runResave},
    {"rollover", "FILE [--year YYYY] [--grade N] [--class TEXT] [--carry-days-off M/D,...] --output OUT.rv",
     u"前年度の計画から新しい年度（既定は次の年度、学年は一つ上）の計画を作ります（記録・年間計画は引き継ぎま"
     u"せん）",
     runRollover},
    {"calendar-import", "FILE IN.csv --output OUT.rv",
     u"学校の行事予定（CSV: 日付,区分,内容[,時限]。区分は "
     u"休業日・行事・短縮）を計画に読み込みます（誤りが一つでもあれば何も変えません）",
     runCalendarImport},
    {"ical", "FILE --output OUT.ics [--lessons] [--start H:MM]",
     u"年度の休業日（月～金）と行事を iCalendar 形式で書き出します（--lessons で記録・予定した日の授業も。"
     u"1時限の始まりは --start、既定は 8:45）",
     runICalendar},
    {"print",
     "FILE --sheet year|week|termN-timetable|termN-tally|weekplan [--date YYYY-MM-DD] --output OUT.pdf "
     "[--margins MM]",
     u"年間の時数集計表・学期の時間割表と時数集計表（N は 1〜3）・週間時間割計画表（--date "
     u"に使われている時間割）・"
     u"週案（--date の週）を A4 の PDF "
     u"に印刷します（余白は上下左右とも MM ミリ、既定は 5）",
     runPrint},
    {"weekplan", "FILE --date YYYY-MM-DD [--json | --csv [--encoding cp932]]",
     u"その日の週の週案: 日ごとの種類（休み・時間割どおり・計画・登録済）、時限ごとの教科と授業の内容、"
     u"今週のねらいと反省、教科ごとの時数（今週の計画・実施・実施の累計・年間計画・残り）",
     runWeekPlan},
    {"weekplan-import", "FILE IN.csv --output OUT.rv",
     u"表計算ソフトで作った週案（日付,時限,教科,内容 の CSV）を読み込み、計画した日として OUT に保存します"
     u"（誤りが一つでもあれば何も保存しません）",
     runWeekPlanImport},
    {"register", "FILE --through YYYY-MM-DD --output OUT.rv",
     u"最初の登録していない授業日から指定の日（今日より後は今日）までの授業日を、時間割（計画した日は計画）"
     u"どおりに登録して OUT に保存します",
     runRegister},
    {"units", "FILE [--date YYYY-MM-DD] [--json]",
     u"単元計画の進み具合: "
     u"教科ごとの単元の時数と年間計画、単元ごとの計画・実施（その日まで）・予定・最初と最後の日・"
     u"状態（超過・完了・遅れ・実施中・未着手）。日付の既定は今日",
     runUnits},
    {"units-import", "FILE IN.csv --output OUT.rv",
     u"表計算ソフトで作った単元計画（教科,単元,時数[,月] の CSV）を読み込み、CSV "
     u"にある教科の単元を置き換えて OUT "
     u"に保存します（誤りが一つでもあれば何も保存しません）",
     runUnitsImport},
    {"summary", "FILE... [--date YYYY-MM-DD] [--json | --csv [--encoding cp932] | --output OUT.pdf]",
     u"学校全体の集計: 学級ごとの年間の計画・その日までの実績・増減（年度ごと、学年・組の順）", runSummary},
};

// Drawing a sheet needs fonts and a paint device, so that one command runs under a GUI application,
// off screen: it never shows a window, and connecting to a display would cost a fifth of its run
// for nothing. A platform the caller chose still wins. Every other command stays a plain console
// program.
// Standard error carries "FILE:LINE: message" for scripts; the toolkit's own notes (a missing runtime
// folder, say) would get in their way, so only its real errors pass.
void toolkitMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Debug, info and warning messages are dropped; critical and fatal ones go to standard error.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

bool drawsSheet(int argc, char* argv[])
{
    if (argc < 2)
        return false;
    if (qstrcmp(argv[1], "print") == 0)
        return true;
    if (qstrcmp(argv[1], "summary") != 0)
        return false;
    for (int i = 2; i < argc; ++i)
        if (qstrcmp(argv[i], "--output") == 0 || qstrncmp(argv[i], "--output=", 9) == 0)
            return true;
    return false;
}

std::unique_ptr<QCoreApplication> makeApplication(int& argc, char* argv[])
{
    if (drawsSheet(argc, argv)) {
        // The handler and the platform variable are set before the QGuiApplication is constructed,
        // because the platform is chosen during construction.
        qInstallMessageHandler(toolkitMessages);
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Returned as the base type, so main uses the same code for both kinds of application.
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

void printUsage(QTextStream& to)
{
    // Each command takes two lines: its name with its arguments, then its summary indented below.
    to << u"使い方: mirte-cli コマンド 引数…\n"_s;
    for (const Command& c : kCommands)
        to << u"  mirte-cli "_s << c.name << u' ' << c.arguments << u"\n      "_s
           << QString::fromUtf16(c.summary) << u'\n';
}

const Command* findCommand(const QString& name)
{
    // Linear search with an exact, case-sensitive match on the name; the first entry that matches
    // wins.
    for (const Command& c : kCommands)
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    // Switched before anything is written to the standard streams.
    useBinaryStandardStreams();
    const std::unique_ptr<QCoreApplication> app = makeApplication(argc, argv);
    QFile outFile;
    QFile errFile;
    // The QFiles wrap the process's own stdout and stderr, and the text streams over them write
    // UTF-8.
    outFile.open(stdout, QIODevice::WriteOnly);
    errFile.open(stderr, QIODevice::WriteOnly);
    QTextStream out(&outFile);
    QTextStream err(&errFile);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    CliContext context{out, err};

    // Drops the program name, so arguments[0] is the command.
    const QStringList arguments = app->arguments().mid(1);
    if (arguments.isEmpty() || arguments[0] == u"--help"_s || arguments[0] == u"-h"_s) {
        // Bare mirte-cli prints usage to standard error and exits with kExitUsage; --help or -h
        // prints it to standard output and succeeds.
        printUsage(arguments.isEmpty() ? err : out);
        return arguments.isEmpty() ? kExitUsage : kExitOk;
    }
    const Command* command = findCommand(arguments[0]);
    if (!command) {
        err << u"知らないコマンドです: "_s << arguments[0] << u'\n';
        printUsage(err);
        return kExitUsage;
    }
    try {
        // The command receives only the arguments after its own name.
        return command->run(arguments.mid(1), context);
    } catch (const UsageError& e) {
        // A usage error repeats the command's own argument line, not the whole table.
        err << e.message() << u'\n' << u"使い方: mirte-cli "_s << command->name << u' ' << command->arguments
            << u'\n';
        return kExitUsage;
    } catch (const PlanFileError& e) {
        // PlanFileError is handled before the general MirteError, so its FILE:LINE text prints
        // without the argument prefix.
        err << e.description() << u'\n'; // FILE:LINE: message
        return kExitFailed;
    } catch (const MirteError& e) {
        // Prefixed with the first argument after the command, usually FILE, as in "a.rv: message".
        // Nothing is prefixed when that argument is missing.
        err << (arguments.size() > 1 ? arguments[1] + u": "_s : QString()) << e.description() << u'\n';
        return kExitFailed;
    }
}
