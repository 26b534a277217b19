// The program's start-up: every start-up unit run in order and a main window
// shown, against a bare Qt application showing an empty main window in the
// same process. Each round is a fresh process with a fresh user folder, so
// that every unit pays what it pays at a real start; the figures are the
// medians over the rounds. The units' sum is to stay under 150 ms.
//
// bench_startup [rounds]: 5 rounds by default.

#include "app/application.h"
#include "app/startup.h"
#include "bench/bench_common.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// The argument that makes the program one round's process.
constexpr char RoundSwitch[] = "--round";
// The units that made up most of the start-up before they drew their
// pictures on first use: always listed.
const char* const WatchedUnits[] = {"PassepartoutFormen", "GPExtPolygons", "StdImages"};
// A unit taking less than this (median) is counted with the rest.
constexpr double ListedFrom = 0.5e-3;
constexpr double UnitsTarget = 0.150;
constexpr double WholeTarget = 0.200;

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

// One round: the units one by one, our first window, then the bare window;
// a line "name<TAB>seconds" each.
int Round(int argc, char** argv)
{
    const QTemporaryDir home;
    zk::bench::UseHome(home.path());
    TApplication app(argc, argv);
    std::vector<TStartupUnit> units = ProgramStartupUnits();
    std::vector<double> seconds(units.size(), 0);
    for (size_t i = 0; i < units.size(); ++i) {
        if (!units[i].Init)
            continue;
        units[i].Init = [init = units[i].Init, &spent = seconds[i]] {
            QElapsedTimer timer;
            timer.start();
            init();
            spent = double(timer.nsecsElapsed()) / 1e9;
        };
    }
    double window = 0;
    {
        TStartupSequence startup(std::move(units));
        window = ShowWindow();
    }
    const double bare = ShowWindow();
    const std::vector<TStartupUnit> names = ProgramStartupUnits();
    for (size_t i = 0; i < names.size(); ++i)
        std::printf("unit\t%s\t%.9f\n", names[i].Name, seconds[i]);
    std::printf("window\t\t%.9f\nbare\t\t%.9f\n", window, bare);
    return 0;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Line(const char* name, double ours, double bare, const char* target)
{
    std::printf("%-44s ours %9.2f ms  bare %9.2f ms  ratio %6.2f%s\n", name, ours * 1e3, bare * 1e3,
                bare > 0 ? ours / bare : 0, target);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == RoundSwitch)
        return Round(argc, argv);
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;

    std::vector<std::string> order;
    std::map<std::string, std::vector<double>> units;
    std::vector<double> sums, windows, bares;
    for (int r = 0; r < rounds; ++r) {
        QProcess round;
        round.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(RoundSwitch)});
        if (!round.waitForFinished(120000) || round.exitCode() != 0) {
            std::printf("round %d failed: %s\n", r + 1, round.readAllStandardError().constData());
            return 1;
        }
        double sum = 0;
        for (const QByteArray& line : round.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() != 3)
                continue;
            const double seconds = fields[2].toDouble();
            if (fields[0] == "window")
                windows.push_back(seconds);
            else if (fields[0] == "bare")
                bares.push_back(seconds);
            else {
                const std::string name = fields[1].toStdString();
                if (r == 0)
                    order.push_back(name);
                units[name].push_back(seconds);
                sum += seconds;
            }
        }
        sums.push_back(sum);
    }

    const double bare = Median(bares);
    std::printf("%d fresh processes, medians; bare: an empty QMainWindow shown\n", rounds);
    double rest = 0;
    for (const std::string& name : order) {
        const double median = Median(units[name]);
        const bool watched = std::find_if(std::begin(WatchedUnits), std::end(WatchedUnits), [&](const char* w) {
                                 return name == w;
                             }) != std::end(WatchedUnits);
        if (watched || median >= ListedFrom)
            Line(("unit " + name).c_str(), median, bare, "");
        else
            rest += median;
    }
    Line("the other units", rest, bare, "");
    const double sum = Median(sums);
    const double whole = sum + Median(windows);
    Line("all start-up units", sum, bare, sum < UnitsTarget ? "  target < 150 ms  ok" : "  target < 150 ms  MISSED");
    Line("all units and the first main window", whole, bare,
         whole < WholeTarget ? "  target < 200 ms  ok" : "  target < 200 ms  MISSED");
    return 0;
}
