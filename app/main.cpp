#include "app/application.h"
#include "app/program_language.h"
#include "app/program_entry.h"
#include "app/startup.h"

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TApplication::setApplicationName(QStringLiteral("Zeitkorb"));
    SetProgramLanguage();
    TStartupSequence startup(ProgramStartupUnits());
    return RunProgram();
}
