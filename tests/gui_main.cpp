#include "germanedition.h"
#include "toolkit/application.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

int main(int argc, char **argv)
{
    readTheGermanEdition();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // What the program remembers between runs goes into a folder of these
    // tests' own, never into the home of whoever runs them.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    // Qt's own dialogs, whatever desktop the tests run on.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    Application app(argc, argv);
    return RUN_ALL_TESTS();
}
