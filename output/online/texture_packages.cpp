/*
 * Compares the server's listing of texture packages with the information texts on disk, and
 * installs one downloaded package: its pictures and texts go into the texture folder, its pictures
 * into the library, and its information text is written last as the mark that it is installed.
 */
#include "output/online/texture_packages.h"

#include "base/environment.h"
#include "base/file_stuff.h"
#include "drawing/texture_library.h"
#include "output/online/http_client_stuff.h"
#include "output/online/zip_reader.h"
#include "platform/vcl/string_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

const QString TexturePackageFolder = QStringLiteral("texturen");

namespace {

const QString InfoSuffix = QStringLiteral(".txt");

// Compares the lowercased suffix, so "Stein.PNG" is accepted; a name without a suffix is not.
bool IsPackageEntry(const QString& Name)
{
    const QString suffix = QFileInfo(Name).suffix().toLower();
    return suffix == QLatin1String("txt") || suffix == QLatin1String("bmp") || suffix == QLatin1String("jpg") ||
           suffix == QLatin1String("png") || suffix == QLatin1String("gif");
}

}  // namespace

bool GetMissingTextures(online::THTTPClient& Client, TStringList& List)
{
    TStringList files;
    if (!Client.GetTextFiles(TexturePackageFolder, files))
        return false;
    // Listing entries may come with or without ".txt": "Holz.txt" and "Holz" both become "Holz"
    // and are looked up as PatternPath + "Holz.txt".
    for (int32_t i = 0; i < files.Count(); ++i) {
        QString name = files[i];
        if (name.endsWith(InfoSuffix, Qt::CaseInsensitive))
            name.chop(InfoSuffix.size());
        if (IsPlainEntryName(name) && !QFile::exists(PatternPath + name + InfoSuffix))
            List.Add(name);
    }
    // Entries that List held before the call count as well.
    return List.Count() > 0;
}

void InstallTexturePackage(const QString& Name, const QByteArray& Archive, const QString& Info)
{
    if (!IsPlainEntryName(Name))
        throw EZipError(QStringLiteral("Das Füllmuster-Paket enthält einen unzulässigen Dateinamen."));
    // All wanted entries are unpacked and checked in memory before the folder is made or any file
    // is written.
    const std::vector<TZipEntry> entries = ReadZipArchive(Archive, IsPackageEntry);
    QDir().mkpath(PatternTexturePath);
    for (const TZipEntry& entry : entries) {
        QSaveFile file(PatternTexturePath + entry.Name);
        if (!file.open(QIODevice::WriteOnly) || file.write(entry.Data) != entry.Data.size() || !file.commit())
            throw EZipError(QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(entry.Name));
    }
    if (GPTextures)
        for (const TZipEntry& entry : entries)
            if (!entry.Name.endsWith(InfoSuffix, Qt::CaseInsensitive))
                GPTextures->AddItem(PatternTexturePath + entry.Name);
    // Written last, so the package counts as installed only after its files were stored.
    SaveTextToFile(Info, PatternPath + Name + InfoSuffix);
}
