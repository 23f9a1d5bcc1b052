#include "platform/printdialog.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

// Qt's own dialog lists the printers and offers printing to a PDF file.
bool choosePrintTarget(QWidget* parent, QPrinter& printer)
{
    // Printing to a file needs a name; offer one rather than the bare folder Qt would show.
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())
        printer.setOutputFileName(QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                      .filePath(QStringLiteral("ミルテ.pdf")));
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}
