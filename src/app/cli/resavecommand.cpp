// mirte-cli resave FILE OUT: reads a plan and writes it again with the program's own writer.
#include "cliargs.h"
#include "clisupport.h"
#include "commands.h"

#include "document/plandocument.h"

int runResave(const QStringList& arguments, CliContext& context)
{
    const CliArgs args = parseArgs(arguments, 2, {}, {});
    // Opened and saved under the new name as the window program does it.
    PlanDocument document;
    document.open(args.positional[0]);
    if (document.saveAs(args.positional[1]) == SaveResult::NothingToSave) {
        context.err << nothingToSaveMessage() << u'\n';
        return kExitFailed;
    }
    return kExitOk;
}
