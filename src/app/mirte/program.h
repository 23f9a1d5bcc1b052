// The window program's parts: the document of the open plan and the services every window is
// handed, the wizard and the main window. They live from start-up until the program ends.
#pragma once

#include "core/clock.h"
#include "document/plandocument.h"
#include "platform/lazyprinter.h"
#include "platform/placementstore.h"
#include "platform/printer.h"
#include "platform/qtdialogs.h"
#include "ui/common/services.h"
#include "ui/common/windowactivation.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class Wizard;
class frmMain;

// The plan file the desktop hands over (mirte FILE.rv): the one argument after the program's name,
// taken from the bytes the system gave it. Options (beginning with "-") and a second argument are no
// plan file; nothing else of the command line is read.
struct PlanFileArgument {
    QString path;          // absolute; empty for none. A name the system holds in other bytes is shown so.
    QByteArray nativeName; // the system's bytes of a name no QString holds (CP932 bytes on a UTF-8
                           // system); empty when `path` names the file itself
};
PlanFileArgument planFileArgument(const QList<QByteArray>& arguments);
// The same for a system that hands the arguments over as text (Windows, in UTF-16).
PlanFileArgument planFileArgumentFromText(const QStringList& arguments);
// The plan file of this process's own command line, read as its system hands it over (one source
// per system); called once QApplication has taken its own options off.
PlanFileArgument commandLinePlanFile(int argc, char* argv[]);

class Program {
public:
    using OpenPrinter = std::function<std::unique_ptr<Printer>(QPrinter&)>;

    // What a test puts in place of the real dialogs, clock, settings store and printer surface;
    // whatever is left empty is the real one.
    struct Overrides {
        Dialogs* dialogs = nullptr;
        const Clock* clock = nullptr;
        PlacementStore* placement = nullptr;
        OpenPrinter openPrinter;
        // Where copies of unsaved work are kept; empty for the teacher's own data folder.
        QString recoveryFolder;
    };

    Program();
    explicit Program(Overrides overrides);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Start-up: the splash window, the plan defaults, the main window loaded but not shown, the
    // splash closed, the question about work a stopped run left unsaved, the main window shown.
    // Its first activation opens the wizard's start page, unless work was brought back or a plan
    // file was given and could be read; a file that cannot be read (or is no file) is reported
    // first, and the start page follows as usual. Brought-back work takes the place of the given file.
    void Main(const PlanFileArgument& planFile = {});

    frmMain* mainWindow() const { return m_main.get(); }
    Wizard& wizard() const { return *m_wizard; }
    PlanDocument& document() { return m_document; }
    LazyPrinter& printer() { return m_printer; }

private:
    PlanDocument m_document;
    QtDialogs m_qtDialogs;
    SystemClock m_systemClock;
    PlacementStore m_settings;
    LazyPrinter m_printer{QPrinter::HighResolution};
    WindowActivation m_activation;
    Services m_services;
    QString m_recoveryFolder;
    std::unique_ptr<Wizard> m_wizard;
    std::unique_ptr<frmMain> m_main;
};
