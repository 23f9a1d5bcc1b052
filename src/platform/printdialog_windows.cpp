// Windows's own printer dialog handles real printers only (a PDF is one of them from Windows 10 on).
// A PC with no printer at all gives Qt a PDF printer, which that dialog refuses without a word; the
// teacher then picks the PDF file to print to instead.
#include "platform/printdialog.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

bool choosePrintTarget(QWidget* parent, QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
    // The printer keeps the name offered, as Qt's own dialog does elsewhere.
    if (printer.outputFileName().isEmpty())
        printer.setOutputFileName(QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                      .filePath(QStringLiteral("ミルテ.pdf")));
    const QString file =
        QFileDialog::getSaveFileName(parent, QStringLiteral("PDF ファイルに印刷"), printer.outputFileName(),
                                     QStringLiteral("PDF ファイル (*.pdf)"));
    if (file.isEmpty())
        return false;
    printer.setOutputFileName(file);
    return true;
}
