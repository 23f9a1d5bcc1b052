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
    QString file = printer.outputFileName();
    if (file.isEmpty())
        file = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                   .filePath(QStringLiteral("ミルテ.pdf"));
    file = QFileDialog::getSaveFileName(parent, QStringLiteral("PDF ファイルに印刷"), file,
                                        QStringLiteral("PDF ファイル (*.pdf)"));
    if (file.isEmpty())
        return false;
    printer.setOutputFileName(file);
    return true;
}
