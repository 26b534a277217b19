#pragma once

// Tests that need the program's start in a setting of its own (another
// desktop language, another screen) run this test executable again as a
// child process with that setting in its environment. The child starts as
// the program does: from the desktop's locale, with the program's language
// set on top.

#include <QProcessEnvironment>
#include <QString>

namespace kind_prozess {

// True in the child process.
bool IstKind();

struct TErgebnis {
    bool Bestanden = false;
    QString Ausgabe;
};

// Runs the tests Filter in a child whose environment is this one without
// the desktop's language settings, plus Setzen.
TErgebnis Starte(const QString& Filter, const QProcessEnvironment& Setzen);

// The offscreen platform with one screen of Breite x Hoehe pixels.
QString OffscreenMitBildschirm(int Breite, int Hoehe);

}  // namespace kind_prozess
