/*
 * Turns the command line's plan-file argument into the file to open, and starts the window
 * program. planFileArgument keeps a name as a plain absolute path when its bytes survive a round
 * trip through QString; otherwise it keeps the raw bytes and builds a readable name from them. The
 * constructor binds every service to an override or to a member default. Main then shows the
 * splash, builds the main window and tries recovery before opening any given file, reporting a
 * file that fails to load.
 */
#include "program.h"

#include "core/mirteerror.h"
#include "planfile/codepage.h"
#include "planfile/planfile.h"
#include "platform/printerpainting.h"
#include "ui/main/frmmain.h"
#include "ui/main/frmsplash.h"
#include "ui/main/plansession.h"
#include "ui/wizard/wizard.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A name as the teacher would read it: each part of the path in the encoding its bytes have, UTF-8
// or else CP932, as a file copied from a Windows machine is often named.
QString shownName(const QByteArray& native)
{
    QStringList parts;
    // Each part between slashes is decoded on its own. A valid UTF-8 part is read as UTF-8, else
    // as decodeCodePage reads it, else by QFile::decodeName. A path can therefore mix encodings
    // part by part.
    for (const QByteArray& part : native.split('/')) {
        if (QUtf8StringView(part).isValidUtf8())
            parts << QString::fromUtf8(part);
        else if (const std::optional<QString> text = decodeCodePage(part))
            parts << *text;
        else
            parts << QFile::decodeName(part);
    }
    return parts.join(u'/');
}

// The one argument after the program's name, when it is no option.
template <typename Arguments> bool namesOnePlanFile(const Arguments& arguments)
{
    // One template serves both the byte list and the UTF-16 list. Anything but exactly one
    // non-empty argument after the program name, not starting with '-', yields an empty path.
    return arguments.size() == 2 && !arguments.at(1).isEmpty() && !arguments.at(1).startsWith('-');
}

} // namespace

PlanFileArgument planFileArgument(const QList<QByteArray>& arguments)
{
    if (!namesOnePlanFile(arguments))
        return {};
    QByteArray native = arguments.at(1);
    const QString path = QFile::decodeName(native);
    // If decoding and re-encoding gives the same bytes back, the QString names the file itself and
    // no native bytes are kept.
    if (QFile::encodeName(path) == native)
        return {QFileInfo(path).absoluteFilePath(), {}};
    // A relative name is made absolute on the bytes themselves, by prefixing the current folder's
    // encoded path.
    if (!native.startsWith('/'))
        native = QFile::encodeName(QDir::currentPath()) + '/' + native;
    return {shownName(native), native};
}

PlanFileArgument planFileArgumentFromText(const QStringList& arguments)
{
    if (!namesOnePlanFile(arguments))
        return {};
    return {QFileInfo(arguments.at(1)).absoluteFilePath(), {}};
}

// The members these references bind to are declared before m_services and so are built first.
// m_wizard comes after m_services and gets it fully built, so this declaration order must stay.
Program::Program(Overrides overrides)
    : m_services{overrides.dialogs ? *overrides.dialogs : m_qtDialogs,
                 overrides.clock ? *overrides.clock : m_systemClock,
                 overrides.placement ? *overrides.placement : m_settings,
                 m_printer,
                 overrides.openPrinter ? std::move(overrides.openPrinter)
                                       : OpenPrinter([](QPrinter& printer) -> std::unique_ptr<Printer> {
                                             return paintOnPrinter(printer);
                                         }),
                 m_activation},
      m_recoveryFolder(overrides.recoveryFolder.isEmpty() ? PlanSession::defaultRecoveryFolder()
                                                          : overrides.recoveryFolder),
      m_wizard(std::make_unique<Wizard>(m_document, m_services))
{
}

Program::Program() : Program(Overrides{}) {}

Program::~Program() = default;

void Program::Main(const PlanFileArgument& planFile)
{
    frmSplash splash;
    splash.show();
    // Paint it now: nothing else runs the event loop until the main window is up.
    splash.repaint();
    // User input is excluded, so clicks on the splash go nowhere while it paints.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    m_main = std::make_unique<frmMain>(m_document, m_services, *m_wizard);
    m_main->Form_Load();

    splash.close();

    PlanSession& session = m_main->session();
    // Recovery is tried first. When work comes back, the given file is not opened at all.
    const bool recovered = session.startRecovery(m_recoveryFolder);
    // Work brought back is the open plan: no start page.
    m_main->setStartWizard(!recovered);
    if (!recovered && !planFile.path.isEmpty()) {
        try {
            // Without native bytes the path opens the file. With them, the bytes open it and the
            // readable path names it, followed by a note that the name cannot be kept when saving.
            if (planFile.nativeName.isEmpty()) {
                m_document.open(planFile.path);
            } else {
                m_document.open(planFile.nativeName, planFile.path);
                m_services.dialogs.message(
                    m_main.get(),
                    QStringLiteral(
                        "計画ファイルを開きました。\n%1\n\nこのファイルの名前はシフトJIS（CP932）の文字で"
                        "書かれていて、このコンピューターではその名前のまま保存できません。保存するときは"
                        "「名前を付けて保存」で名前を付け直してください。")
                        .arg(planFile.path),
                    Dialogs::Buttons::Ok, Dialogs::Icon::Information);
            }
            m_main->setStartWizard(false); // the plan is there: no start page
        } catch (const PlanFileError& error) {
            // A positive line number is put before the message; otherwise the message stands
            // alone.
            const QString where = error.line() > 0
                                      ? QStringLiteral("%1 行目: %2").arg(error.line()).arg(error.message())
                                      : error.message();
            m_services.dialogs.message(
                m_main.get(),
                QStringLiteral("計画ファイルを読み込めませんでした。\n%1\n%2").arg(error.file(), where),
                Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
        }
    }
    // The main window is shown only after any message about the file.
    m_activation.show(m_main.get());
}
