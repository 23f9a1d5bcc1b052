// Entry point of every widget test binary: GoogleTest inside a headless QApplication.
#include "platform/japanese.h"

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    installFontSubstitutions(); // the fonts as the program has them from its start
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
