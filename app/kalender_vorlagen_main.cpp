// Builds the shipped calendar templates into the templates folder of the
// installed data: the program's units are started as at program start, on
// a machine whose only printer is "PDF-Datei" and with a user folder of
// its own, so that nothing of the builder's machine goes into the files.

#include "app/kalender_vorlagen.h"
#include "app/startup.h"
#include "base/basics_folders.h"
#include "base/environment.h"
#include "calendar/zkw_felder.h"
#include "calendar_data/kalender_dateien.h"
#include "document/document_state.h"
#include "output/printer/lum_printers.h"
#include "output/printer/printer_drivers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: zk_kalender_vorlagen <Zielordner/>\n");
        return 2;
    }
    QTemporaryDir benutzer(QDir::tempPath() + QStringLiteral("/zeitkorb-vorlagen-XXXXXX"));
    if (!benutzer.isValid()) {
        std::fprintf(stderr, "Kein temporärer Ordner\n");
        return 1;
    }
    const QByteArray home = benutzer.path().toLocal8Bit();
    setenv("HOME", home.constData(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").constData(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").constData(), 1);
    setenv("XDG_CACHE_HOME", (home + "/.cache").constData(), 1);
    QDir().mkpath(benutzer.path() + QStringLiteral("/.runtime"));
    QFile::setPermissions(benutzer.path() + QStringLiteral("/.runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("XDG_RUNTIME_DIR", (home + "/.runtime").constData(), 1);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication app(argc, argv);
    const QString ziel = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(ziel)) {
        std::fprintf(stderr, "%s kann nicht angelegt werden\n", qPrintable(ziel));
        return 1;
    }
    try {
        const TStartupSequence start(ProgramStartupUnits());
        SetSystemDrucker([] {
            return std::make_unique<TListedPrinterSystem>(std::vector<TListedPrinterSystem::TEntry>{}, QString());
        });
        SetPdfDateiDrucker(true);
        // The calendar data lists of a new user, read from (and the name
        // days copied into) the data folder of the user folder made above.
        DatenVerzeichnis = GetPersonalFolder() + QStringLiteral("Zeitkorb/Daten/");
        DataPath = DatenVerzeichnis;
        QDir().mkpath(DatenVerzeichnis);
        ReadKalenderDaten();
        TZKWFelder felder(nullptr);
        SetFelder(&felder);
        const QStringList fehler = SchreibeKalenderVorlagen(ziel.endsWith(u'/') ? ziel : ziel + u'/');
        SetFelder(nullptr);
        if (!fehler.isEmpty()) {
            std::fprintf(stderr, "Nicht geschrieben: %s\n", qPrintable(fehler.join(QStringLiteral(", "))));
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
