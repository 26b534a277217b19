// The program's start-up: every start-up unit run in order and the main
// window shown, against a bare Qt application showing an empty main window.
// The figure that counts is our time in seconds (target under 0.2 s); the
// ratio to the bare window is printed beside it.

#include "app/application.h"
#include "app/startup.h"
#include "bench/bench_common.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTemporaryDir>

#include <cstdio>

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
    zk::bench::UseHome(home.path());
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
