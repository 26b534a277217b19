// The program's start-up: every start-up unit run in order and the main
// window shown, against a bare Qt application showing an empty main window.
// The figure that counts is our time in seconds (target under 0.2 s); the
// ratio to the bare window is printed beside it.

#include "app/application.h"
#include "app/startup.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QMainWindow>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

double ShowWindow()
{
    QElapsedTimer timer;
    timer.start();
    QMainWindow window;
    window.resize(1024, 700);
    window.show();
    QApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e9;
}

}  // namespace

int main(int argc, char** argv)
{
    // The start-up reads and writes the user's folders: keep them apart.
    const QTemporaryDir home;
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        setenv(name, (home.path() + QLatin1Char('/') + QLatin1String(name)).toLocal8Bit().constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TApplication app(argc, argv);

    // Ours first, so that it pays for what a first window costs; the bare
    // window after it finds the platform warm.
    QElapsedTimer timer;
    timer.start();
    double ours = 0;
    {
        TStartupSequence startup(ProgramStartupUnits());
        ours = double(timer.nsecsElapsed()) / 1e9 + ShowWindow();
    }
    const double bare = ShowWindow();
    std::printf("%-44s ours %9.2f ms  bare %9.2f ms  ratio %6.2f  target < 200 ms  %s\n",
                "start-up to the main window", ours * 1e3, bare * 1e3, bare > 0 ? ours / bare : 0,
                ours < 0.2 ? "ok" : "MISSED");
    return 0;
}
