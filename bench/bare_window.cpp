// The floor for start-up time and memory: a bare Qt window with one empty widget.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(1001, 690);
    window.show();
    return app.exec();
}
