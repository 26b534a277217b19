#pragma once

// The texture packages of the makers' server: which of them are missing
// here, and installing one from its archive. A package is installed when
// its information text lies in the fill-pattern folder as <name>.txt.

#include <QByteArray>
#include <QString>

class TStringList;

namespace online {
class THTTPClient;
}

// The server folder that the listing of packages is asked for.
extern const QString TexturePackageFolder;

// Fills List with the packages that the server lists and that are not
// installed; names with separators, ".." or control characters are
// passed over. True when any remain; false on any error.
bool GetMissingTextures(online::THTTPClient& Client, TStringList& List);

// Writes the archive's text files and pictures (.bmp, .jpg, .png, .gif)
// into the texture folder, adds the pictures to the texture library and
// stores Info as the package's mark; other entries are skipped. A bad or
// unsafe archive raises EZipError before anything is written.
void InstallTexturePackage(const QString& Name, const QByteArray& Archive, const QString& Info);
