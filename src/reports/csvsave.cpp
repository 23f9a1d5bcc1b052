#include "reports/csvsave.h"

#include "core/mirteerror.h"
#include "ui/common/services.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

QString saveCsvFile(Services& services, QWidget* parent, const QString& title, const QList<QStringList>& rows,
                    CsvEncoding encoding)
{
    // Encoded first: a table the code page cannot hold is refused before a file is chosen.
    const QByteArray bytes = csvBytes(rows, encoding);
    QString path = services.dialogs.saveFileName(parent, title, kCsvFileFilter);
    if (path.isEmpty())
        return {};
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    const auto failed = [&path](const QString& reason) {
        return MirteError(QStringLiteral("CSV ファイル %1 を保存できませんでした（%2）。")
                              .arg(QDir::toNativeSeparators(path), reason));
    };
    // Unbuffered and flushed before the commit, as the plan file is: on a full disk Qt 6.4's commit
    // can report success after its own flush failed, leaving an empty file in place of the table.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw failed(QStringLiteral("書き込めない場所です"));
    const qint64 written = file.write(bytes);
    if (written != bytes.size() || !file.flush()) {
        file.cancelWriting();
        throw failed(written >= 0 && written < bytes.size() ? QStringLiteral("ディスクの空きが足りません")
                                                            : QStringLiteral("書き込みに失敗しました"));
    }
    if (!file.commit())
        throw failed(QStringLiteral("書き込みに失敗しました"));
    return path;
}
