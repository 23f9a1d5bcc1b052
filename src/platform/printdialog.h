// The printer dialog of the system: where a sheet goes (a printer, or a PDF file) and with what.
#pragma once

class QPrinter;
class QWidget;

// Shows the dialog for `printer`; false when the teacher cancelled it.
bool choosePrintTarget(QWidget* parent, QPrinter& printer);
