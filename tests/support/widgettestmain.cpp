// Entry point of every widget test binary: GoogleTest inside a headless QApplication.
#include "platform/japanese.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QStandardPaths::setTestModeEnabled(true);
    // Each test process keeps the per-user settings (placement, recent plans, last folder) in a folder
    // of its own: ctest runs tests side by side, and one's saved plans must not show in another's
    // recent list. In files, not the system's store: on Windows that is the registry, one for all.
    const QTemporaryDir settings;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    QApplication app(argc, argv);
    installFontSubstitutions(); // the fonts as the program has them from its start
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
