/*
 * Implements the shared bench helpers: setting up a headless German environment, timing by the
 * best of several runs, waiting on the event loop, and printing report lines. Every report goes to
 * stdout and is flushed at once.
 */
#include "bench/bench_common.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace zk::bench {

std::unique_ptr<QGuiApplication> MakeApplication(int& argc, char** argv)
{
    // Overwrite flag 0 keeps a platform the caller already set; HOME and the XDG folders below use
    // 1 and always replace.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    return std::make_unique<QGuiApplication>(argc, argv);
}

void UseHome(const QString& Folder)
{
    setenv("HOME", Folder.toLocal8Bit().constData(), 1);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        setenv(name, (Folder + QLatin1Char('/') + QLatin1String(name)).toLocal8Bit().constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

double Seconds(const std::function<void()>& work, int repeats)
{
    // The warm-up call is not timed; with repeats 0 the result stays infinity.
    work();
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e9);
    }
    return best;
}

TSideBySide SecondsSideBySide(const std::function<void()>& ours, const std::function<void()>& bare, int rounds)
{
    ours();
    bare();
    TSideBySide best{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    const auto time = [](const std::function<void()>& work) {
        QElapsedTimer timer;
        timer.start();
        work();
        return double(timer.nsecsElapsed()) / 1e9;
    };
    for (int i = 0; i < rounds; ++i) {
        // Ours and bare alternate within each round, and each keeps its own minimum.
        best.Ours = std::min(best.Ours, time(ours));
        best.Bare = std::min(best.Bare, time(bare));
    }
    return best;
}

TEventWait WaitWithEvents(const std::function<void()>& start, const std::function<bool()>& done)
{
    QElapsedTimer total;
    QElapsedTimer gap;
    total.start();
    gap.start();
    qint64 longest = 0;
    start();
    // Each gap spans done() plus one processEvents turn limited to 1 ms; the gap after the last
    // turn is added after the loop.
    while (!done()) {
        longest = std::max(longest, gap.nsecsElapsed());
        gap.restart();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    longest = std::max(longest, gap.nsecsElapsed());
    return {double(total.nsecsElapsed()) / 1e9, longest};
}

void Report(const char* name, double ours, double bare, double target)
{
    // A bare time of 0 gives ratio 0, which passes any positive target.
    const double ratio = bare > 0 ? ours / bare : 0;
    if (target <= 0) {
        std::printf("%-44s ours %9.2f ms  bare %9.2f ms  ratio %6.2f\n", name, ours * 1e3, bare * 1e3, ratio);
        std::fflush(stdout);
        return;
    }
    std::printf("%-44s ours %9.2f ms  bare %9.2f ms  ratio %6.2f  target <= %.1f  %s\n", name, ours * 1e3,
                bare * 1e3, ratio, target, ratio <= target ? "ok" : "MISSED");
    std::fflush(stdout);
}

void ReportGrowth(const char* name, double smaller, double larger, double target)
{
    // Ten times the input taking twenty times as long gives log10(20) ≈ 1.30; non-positive times
    // give 0.
    const double exponent = smaller > 0 && larger > 0 ? std::log10(larger / smaller) : 0;
    std::printf("%-44s %9.2f ms -> %9.2f ms  exponent per decade %5.2f  target <= %.1f  %s\n", name, smaller * 1e3,
                larger * 1e3, exponent, target, exponent <= target ? "ok" : "MISSED");
    std::fflush(stdout);
}

}  // namespace zk::bench
