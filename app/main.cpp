#include "app/application.h"
#include "app/startup.h"

#include "base/program_identity.h"

#include <QMainWindow>

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TApplication::setApplicationName(QStringLiteral("Zeitkorb"));

    TStartupSequence startup(ProgramStartupUnits());
    TApplication::setApplicationDisplayName(ProgTitleVersion);

    QMainWindow mainWindow;
    mainWindow.setWindowTitle(ProgTitleVersion);
    mainWindow.resize(1024, 700);
    mainWindow.show();
    return TApplication::exec();
}
