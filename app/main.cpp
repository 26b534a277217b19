#include "app/application.h"
#include "app/startup.h"

#include <QMainWindow>

namespace {

const QString ProgTitleVersion = QStringLiteral("Lumak`s Zeitkorb 6.04");

}  // namespace

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TApplication::setApplicationName(QStringLiteral("Zeitkorb"));
    TApplication::setApplicationDisplayName(ProgTitleVersion);

    TStartupSequence startup(ProgramStartupUnits());

    QMainWindow mainWindow;
    mainWindow.setWindowTitle(ProgTitleVersion);
    mainWindow.resize(1024, 700);
    mainWindow.show();
    return TApplication::exec();
}
