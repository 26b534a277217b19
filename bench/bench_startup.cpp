// The program's start-up: every start-up unit run in order, then the
// splash, the main window and the forms made with it until the main window
// shows, against a bare Qt application showing an empty main window in the
// same process. A first start (not timed) sets up a user folder and
// answers the questions of a first start; each round is then a fresh
// process starting in that folder, as a returning user's start does. The
// figures are the medians over the rounds. The units' sum is to stay under
// 150 ms, the whole start under 200 ms.
//
// bench_startup [rounds]: 5 rounds by default.

#include "app/application.h"
#include "app/frm_main.h"
#include "app/program_entry.h"
#include "app/startup.h"
#include "bench/bench_common.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// The arguments that make the program the first start's or one round's
// process; the user folder follows.
constexpr char FirstSwitch[] = "--first";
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

// The program's windows made until its main window shows. A question
// asked on the way is answered with its default and any "not again" box
// ticked; in a timed round it fails the round.
double ShowProgram(bool timed, bool& asked)
{
    QElapsedTimer timer;
    timer.start();
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (timed)
            std::fprintf(stderr, "asked: %s\n", dialog->metaObject()->className());
        // "Diese Meldung nicht mehr anzeigen.": a returning user has ticked
        // the hints away.
        for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
            box->setChecked(true);
        asked = true;
        dialog->accept();
    });
    answer.start(20);
    const TProgramForms forms;
    while (!forms.FrmMain().isVisible())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return double(timer.nsecsElapsed()) / 1e9;
}

// One round in the user folder given: the units one by one, the program's
// windows, then the bare window; a line "name<TAB>seconds" each. The first
// start only starts.
int Round(int argc, char** argv, bool timed)
{
    zk::bench::UseHome(QString::fromLocal8Bit(argv[2]));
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
    bool asked = false;
    {
        TStartupSequence startup(std::move(units));
        window = ShowProgram(timed, asked);
    }
    if (!timed)
        return 0;
    if (asked)
        return 1;
    const double bare = ShowWindow();
    const std::vector<TStartupUnit> names = ProgramStartupUnits();
    for (size_t i = 0; i < names.size(); ++i)
        std::printf("unit\t%s\t%.9f\n", names[i].Name, seconds[i]);
    std::printf("window\t\t%.9f\nbare\t\t%.9f\n", window, bare);
    return 0;
}

// Runs the program as one process of the kind the switch says.
bool RunProcess(const char* kind, const QString& home, QByteArray& output)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kind), home});
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        std::printf("%s %s failed: %s\n", kind, qPrintable(home), process.readAllStandardError().constData());
        return false;
    }
    output = process.readAllStandardOutput();
    return true;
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
    if (argc > 2 && (std::string(argv[1]) == RoundSwitch || std::string(argv[1]) == FirstSwitch))
        return Round(argc, argv, std::string(argv[1]) == RoundSwitch);
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    const QTemporaryDir home;
    QByteArray output;
    if (!RunProcess(FirstSwitch, home.path(), output))
        return 1;

    std::vector<std::string> order;
    std::map<std::string, std::vector<double>> units;
    std::vector<double> sums, windows, bares;
    for (int r = 0; r < rounds; ++r) {
        if (!RunProcess(RoundSwitch, home.path(), output))
            return 1;
        double sum = 0;
        for (const QByteArray& line : output.split('\n')) {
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
    std::printf("%d fresh processes after a first start, medians; bare: an empty QMainWindow shown\n", rounds);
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
    Line("all units and the program's windows shown", whole, bare,
         whole < WholeTarget ? "  target < 200 ms  ok" : "  target < 200 ms  MISSED");
    return 0;
}
