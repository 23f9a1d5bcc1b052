// The start-up floor: a bare Qt Widgets window holding one line of Japanese text. With --answer it
// answers each line on its standard input with the name of its window, from its event loop, as
// mirte's test driver does, so bench/floor/answerwait can time it on the off-screen platform.
#include <QApplication>
#include <QLabel>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("平成13年度 3年2組 授業時数"));
    label.setObjectName(QStringLiteral("floor-window"));
    label.setWindowTitle(QStringLiteral("floor-window"));
    label.show();
    if (QApplication::arguments().contains(QStringLiteral("--answer"))) {
        auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
        QObject::connect(input, &QSocketNotifier::activated, input, [input] {
            char chunk[256];
            if (read(STDIN_FILENO, chunk, sizeof chunk) <= 0) {
                input->setEnabled(false);
                return;
            }
            std::printf("windows floor-window\n");
            std::fflush(stdout);
        });
    }
    return QApplication::exec();
}
