/*
 * Builds the application, starts the units, and runs the program; the units shut down before the
 * application ends.
 */
#include "app/application.h"
#include "app/program_entry.h"
#include "app/startup.h"

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TApplication::setApplicationName(QStringLiteral("Zeitkorb"));
    TStartupSequence startup(ProgramStartupUnits());
    return RunProgram();
}
