// Times the file routines against bare Qt: CopyFiles of 2,000 files of
// 4 KiB with the progress line running against a plain QFile::copy loop
// (target ratio <= 1.3), and SplitFile plus JoinFileParts of 64 MiB
// against one QFile::copy (target ratio <= 2.5).

#include "base/file_stuff.h"
#include "controls/progress.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>

namespace {

// Opens Name for writing and writes Bytes; a file that cannot be opened is passed over without a
// message, and the folder then holds fewer files to copy.
void Write(const QString& Name, const QByteArray& Bytes)
{
    QFile file(Name);
    if (file.open(QIODevice::WriteOnly))
        file.write(Bytes);
}

void Report(const char* What, qint64 Ours, qint64 Bare, double Target)
{
    // A bare time of zero gives a ratio of 0.0 instead of dividing by zero. For example, 390 ms
    // against 300 ms gives 1.30, exactly at the CopyFiles target.
    const double ratio = Bare > 0 ? double(Ours) / double(Bare) : 0.0;
    // %lld expects long long, hence the casts from qint64.
    std::printf("%-34s ours %7lld ms  bare %7lld ms  ratio %.2f  (target <= %.1f)\n", What,
                static_cast<long long>(Ours), static_cast<long long>(Bare), ratio, Target);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir root;
    const QString source = root.filePath(QStringLiteral("quelle/"));
    const QString ours = root.filePath(QStringLiteral("ours/"));
    const QString bare = root.filePath(QStringLiteral("bare/"));
    // mkpath creates the three subfolders of the temporary root. The trailing slashes let file
    // names be appended straight to the folder paths.
    for (const QString& dir : {source, ours, bare})
        QDir().mkpath(dir);
    const QByteArray block(4096, 'z');
    for (int i = 0; i < 2000; ++i)
        Write(source + QStringLiteral("datei%1.dat").arg(i), block);

    InitProgress();
    QWidget window;
    window.resize(400, 100);
    window.show();
    QElapsedTimer timer;
    timer.start();
    int32_t count = 0;
    // CountFiles fills count with the matching files so that InitLine can size the progress line
    // before CopyFiles runs. The line is removed before the timer is read, so its teardown counts
    // in our time.
    CountFiles(source, QStringLiteral("*.dat"), count);
    ProgressLine->InitLine(count, &window, true);
    CopyFiles(source, ours, QStringLiteral("*.dat"));
    ProgressLine->RemoveLine();
    const qint64 copyOurs = timer.elapsed();

    timer.restart();
    // The folder listing is taken inside the timed span, so listing counts towards the bare time
    // too.
    const QStringList names = QDir(source).entryList(QDir::Files);
    for (const QString& name : names)
        QFile::copy(source + name, bare + name);
    const qint64 copyBare = timer.elapsed();
    Report("CopyFiles 2000 x 4 KiB", copyOurs, copyBare, 1.3);

    const QString big = root.filePath(QStringLiteral("gross.zkp"));
    // 64 << 20 bytes is 64 MiB. The split size 5242880 is 5 MiB.
    Write(big, QByteArray(64 << 20, 'x'));
    timer.restart();
    SplitFile(big, 5242880);
    // JoinFileParts is given the first part's name, which is the file name followed by 01.
    JoinFileParts(big + QStringLiteral("01"));
    const qint64 splitOurs = timer.elapsed();
    timer.restart();
    QFile::copy(big, root.filePath(QStringLiteral("kopie.zkp")));
    const qint64 splitBare = timer.elapsed();
    Report("SplitFile + JoinFileParts 64 MiB", splitOurs, splitBare, 2.5);
    DoneProgress();
    return 0;
}
