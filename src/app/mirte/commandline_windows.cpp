// The command line on Windows: argv holds it in the ANSI code page, which cannot hold every name;
// QApplication::arguments() reads the UTF-16 command line itself (leaving out Qt's own options), so
// a plan named in Japanese opens from Explorer whatever the PC's code page.
#include "program.h"

#include <QApplication>

PlanFileArgument commandLinePlanFile(int, char*[])
{
    return planFileArgumentFromText(QApplication::arguments());
}
