// The floor for start-up time and memory: a bare Qt window with one empty
// widget. With --text it carries one line of text, so it also loads a font:
// the floor for any window that shows a word.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(1001, 690);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0)
        new QLabel(QStringLiteral("Satz des Thales"), &window);
    window.show();
    return app.exec();
}
