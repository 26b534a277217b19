#pragma once

// What every benchmark program shares: a headless application, a timer that
// takes the best of several runs, and the report lines.

#include <QGuiApplication>
#include <QString>

#include <functional>
#include <memory>

namespace zk::bench {

// A GUI application on the offscreen platform (fonts, painting), in German.
std::unique_ptr<QGuiApplication> MakeApplication(int& argc, char** argv);

// Points HOME and the XDG folders into Folder, so that what a start-up
// reads and writes stays apart from the user's, and sets the offscreen
// platform and German: before the application is made.
void UseHome(const QString& Folder);

// Seconds one call of work takes: the best of repeats calls after a warm-up.
double Seconds(const std::function<void()>& work, int repeats = 3);

// The seconds ours and bare each take, timed in turns one right after the
// other, so that a machine slowing down for a while slows both sides of a
// ratio alike: the best of rounds turns of each after a warm-up.
struct TSideBySide {
    double Ours = 0;
    double Bare = 0;
};
TSideBySide SecondsSideBySide(const std::function<void()>& ours, const std::function<void()>& bare, int rounds = 9);

// Background work that the UI thread waits for while it handles its
// events: the seconds from the start until the work is done, and the
// longest gap between two turns of the event loop, in nanoseconds.
struct TEventWait {
    double Seconds = 0;
    qint64 LongestGap = 0;
};
TEventWait WaitWithEvents(const std::function<void()>& start, const std::function<bool()>& done);

// "name: ours … ms, bare … ms, ratio …, target ≤ …"; no target when it is 0.
void Report(const char* name, double ours, double bare, double target);

// The growth of a time over one decade of input size, as the exponent of
// n: log10(larger / smaller).
void ReportGrowth(const char* name, double smaller, double larger, double target);

// A4 at 300 dpi, in pixels.
constexpr int PageWidth = 2480;
constexpr int PageHeight = 3508;

}  // namespace zk::bench
