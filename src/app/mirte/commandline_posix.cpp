// The command line on POSIX systems: the bytes themselves, as QApplication::arguments() loses a name
// that is no UTF-8 (a plan named in CP932 bytes on a Windows machine and copied over).
#include "program.h"

PlanFileArgument commandLinePlanFile(int argc, char* argv[])
{
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    return planFileArgument(arguments);
}
