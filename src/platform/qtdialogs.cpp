/*
 * Implements the application's dialogs on Qt widgets: message boxes with fixed button texts and
 * object names, file and folder choosers that share a remembered last folder, and print and page
 * setup. Every file dialog starts in RecentPlans::lastFolder and records the folder of what was
 * chosen through chosen or setLastFolder. Page setup uses Qt's dialog for native printers and the
 * application's own PageSetupDialog otherwise.
 */
#include "platform/qtdialogs.h"

#include "platform/recentplans.h"

#include "platform/filefilter.h"
#include "platform/pagesetupdialog.h"
#include "platform/printdialog.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>

namespace {
// Every enumerator is handled; the final return covers a value cast from outside the enum.
QMessageBox::Icon toQtIcon(Dialogs::Icon icon)
{
    switch (icon) {
    case Dialogs::Icon::None: return QMessageBox::NoIcon;
    case Dialogs::Icon::Information: return QMessageBox::Information;
    case Dialogs::Icon::Question: return QMessageBox::Question;
    case Dialogs::Icon::Warning: return QMessageBox::Warning;
    case Dialogs::Icon::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}
} // namespace

// Builds but does not show the box; the caller runs it. Plain-text format shows any markup in the
// text literally.
std::unique_ptr<QMessageBox> QtDialogs::makeMessageBox(QWidget* parent, const QString& text, Buttons buttons,
                                                       Icon icon, const QString& title)
{
    auto box = std::make_unique<QMessageBox>(toQtIcon(icon), title, text, QMessageBox::NoButton, parent);
    box->setTextFormat(Qt::PlainText);
    // With a single button, that button is both the Enter and the Escape answer.
    if (buttons == Buttons::Ok) {
        QPushButton* ok = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        ok->setObjectName(QStringLiteral("OKButton"));
        box->setDefaultButton(ok);
        box->setEscapeButton(ok);
        return box;
    }
    QPushButton* yes = box->addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
    yes->setObjectName(QStringLiteral("YesButton"));
    QPushButton* no = box->addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
    no->setObjectName(QStringLiteral("NoButton"));
    // Only YesNoDefaultNo puts the default on No; any other yes/no choice defaults to Yes.
    box->setDefaultButton(buttons == Buttons::YesNoDefaultNo ? no : yes);
    // Escape or the close box is the cautious answer.
    box->setEscapeButton(no);
    return box;
}

// Ok boxes always answer Ok. Otherwise the Yes button is found by its object name, and every other
// way of closing counts as No: the No button, Escape or the close box.
Dialogs::Answer QtDialogs::message(QWidget* parent, const QString& text, Buttons buttons, Icon icon,
                                   const QString& title)
{
    const std::unique_ptr<QMessageBox> box = makeMessageBox(parent, text, buttons, icon, title);
    box->exec();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return box->clickedButton() == box->findChild<QAbstractButton*>(QStringLiteral("YesButton")) ? Answer::Yes
                                                                                                 : Answer::No;
}

namespace {
// Every file dialog starts in the folder the teacher last used, and a chosen file's folder is the
// next one's start.
QString chosen(const QString& path)
{
    // A cancelled dialog gives an empty path and leaves the remembered folder as it was.
    if (!path.isEmpty())
        RecentPlans::setLastFolder(QFileInfo(path).absolutePath());
    return path;
}
} // namespace

QString QtDialogs::openFileName(QWidget* parent, const QString& title, const QString& filter)
{
    return chosen(
        QFileDialog::getOpenFileName(parent, title, RecentPlans::lastFolder(), toQtFileFilter(filter)));
}

// A dialog object is used instead of the static helper so the default suffix can be cleared.
QString QtDialogs::saveFileName(QWidget* parent, const QString& title, const QString& filter)
{
    // The name is returned as typed: the caller decides about extensions.
    QFileDialog dialog(parent, title, RecentPlans::lastFolder(), toQtFileFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QString());
    // Cancelling, or accepting with nothing selected, returns an empty string and keeps the last
    // folder.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return chosen(dialog.selectedFiles().constFirst());
}

// Only the first path's folder is remembered.
QStringList QtDialogs::openFileNames(QWidget* parent, const QString& title, const QString& filter)
{
    const QStringList paths =
        QFileDialog::getOpenFileNames(parent, title, RecentPlans::lastFolder(), toQtFileFilter(filter));
    if (!paths.isEmpty())
        chosen(paths.constFirst());
    return paths;
}

// The chosen folder itself, not its parent, becomes the next start.
QString QtDialogs::folderName(QWidget* parent, const QString& title)
{
    const QString folder = QFileDialog::getExistingDirectory(parent, title, RecentPlans::lastFolder());
    if (!folder.isEmpty())
        RecentPlans::setLastFolder(folder);
    return folder;
}

bool QtDialogs::printDialog(QWidget* parent, QPrinter& printer)
{
    return choosePrintTarget(parent, printer);
}

// Qt's page-setup dialog writes to a native printer itself. For a PDF printer the own dialog is
// used, and its layout is applied only on acceptance, so a refused layout also returns false.
bool QtDialogs::pageSetupDialog(QWidget* parent, QPrinter& printer, const QString& title)
{
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        QPageSetupDialog dialog(&printer, parent);
        dialog.setWindowTitle(title);
        return dialog.exec() == QDialog::Accepted;
    }
    PageSetupDialog dialog(printer, title, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return dialog.applyTo(printer);
}
