#include "app/tfinter.h"
#include "toolkit/application.h"

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    Application::setApplicationName(QStringLiteral("zedazud"));
    Application::setApplicationDisplayName(QStringLiteral("Satz des Thales"));
    Application::setApplicationVersion(QStringLiteral(ZEDAZUD_VERSION));

    TFInter FInter;
    FInter.show();
    return app.exec();
}
