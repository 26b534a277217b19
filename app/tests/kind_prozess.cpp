/*
 * Runs chosen tests of this same test program in a child process and judges the result from the
 * exit status and gtest output. A child is marked by an environment variable that IstKind checks.
 * Locale variables are removed before the child starts, and CreateTestApplication makes a child
 * take the desktop's locale and program language. OffscreenMitBildschirm writes a screen
 * description for Qt's offscreen platform and returns the platform string that points to it.
 */
#include "app/tests/kind_prozess.h"

#include "app/application.h"
#include "app/program_language.h"
#include "testing/test_env.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>

namespace kind_prozess {

namespace {

// Only the presence of this variable marks a child; its value is not read.
constexpr char KindSchalter[] = "ZK_KINDPROZESS";

}  // namespace

bool IstKind()
{
    return qEnvironmentVariableIsSet(KindSchalter);
}

TErgebnis Starte(const QString& Filter, const QProcessEnvironment& Setzen)
{
    // The child starts from this process's environment without LANG, LANGUAGE and any LC_
    // variable; Setzen is added last, so a caller can set those or override the child marker.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : env.keys())
        if (name == QStringLiteral("LANG") || name == QStringLiteral("LANGUAGE") || name.startsWith(QStringLiteral("LC_")))
            env.remove(name);
    env.insert(QString::fromLatin1(KindSchalter), QStringLiteral("1"));
    env.insert(Setzen);
    QProcess kind;
    kind.setProcessEnvironment(env);
    // Merged channels let one readAll collect both standard output and error output.
    kind.setProcessChannelMode(QProcess::MergedChannels);
    // Runs this same executable, limited to the tests the filter names.
    kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + Filter});
    TErgebnis ergebnis;
    // Waits with no time limit; if waiting fails, the result holds Qt's error text and Bestanden
    // is left as TErgebnis starts it.
    if (!kind.waitForFinished(-1)) {
        ergebnis.Ausgabe = kind.errorString();
        return ergebnis;
    }
    ergebnis.Ausgabe = QString::fromLocal8Bit(kind.readAll());
    // A pass needs a normal exit with code 0, gtest's "[  PASSED  ]" line and no "[  SKIPPED ]"
    // line, so a run whose tests were skipped counts as not passed.
    ergebnis.Bestanden = kind.exitStatus() == QProcess::NormalExit && kind.exitCode() == 0 &&
                         ergebnis.Ausgabe.contains(QStringLiteral("[  PASSED  ]")) &&
                         !ergebnis.Ausgabe.contains(QStringLiteral("[  SKIPPED ]"));
    return ergebnis;
}

QString OffscreenMitBildschirm(int Breite, int Hoehe)
{
    // One screen at the origin with the given size, 96 dpi and a device pixel ratio of 1.
    const QJsonObject bildschirm{{QStringLiteral("name"), QStringLiteral("Bildschirm")},
                                 {QStringLiteral("x"), 0},
                                 {QStringLiteral("y"), 0},
                                 {QStringLiteral("width"), Breite},
                                 {QStringLiteral("height"), Hoehe},
                                 {QStringLiteral("logicalDpi"), 96},
                                 {QStringLiteral("logicalBaseDpi"), 96},
                                 {QStringLiteral("dpr"), 1}};
    const QJsonObject konfiguration{{QStringLiteral("screens"), QJsonArray{bildschirm}}};
    // The file name carries the size, so 1024 by 768 is written as bildschirm-1024x768.json in the
    // test home.
    const QString datei =
        QDir(zk::testing::TestHome()).filePath(QStringLiteral("bildschirm-%1x%2.json").arg(Breite).arg(Hoehe));
    zk::testing::WriteFileBytes(datei, QJsonDocument(konfiguration).toJson());
    return QStringLiteral("offscreen:configfile=") + datei;
}

}  // namespace kind_prozess

QApplication* zk::testing::CreateTestApplication(int& argc, char** argv)
{
    auto* app = new TApplication(argc, argv);
    // Only a child switches locale, and sets the program language after it.
    if (kind_prozess::IstKind()) {
        // The program starts from the desktop's locale, not from the
        // German one the tests set.
        QLocale::setDefault(QLocale::system());
        SetProgramLanguage();
    }
    return app;
}
