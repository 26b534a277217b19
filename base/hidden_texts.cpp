/*
 * Looks up a hidden text by key, first in the user's copy of the ini file and then in the
 * installed defaults.
 */
#include "base/hidden_texts.h"

#include "base/basics_folders.h"
#include "base/mem_ini_file.h"
#include "platform/vcl/ansi_codec.h"
#include "platform/win/known_folders.h"

namespace {

const QString Section = QStringLiteral("HiddenTexts");

}  // namespace

QString HiddenTextsFileName()
{
    return QStringLiteral("hidden_texts.ini");
}

QString BuildHiddenText(const QString& key)
{
    // An empty AppDataPath falls back to the user data folder.
    const QString userFolder = AppDataPath.isEmpty() ? GetUserDataFolder() : AppDataPath;
    const TMemIniFile user(userFolder + HiddenTextsFileName());
    // A key that exists in the user file wins even when its value is empty; otherwise the
    // installed defaults apply, and a key found in neither gives an empty string.
    if (user.ValueExists(Section, key))
        return user.ReadString(Section, key, QString());
    const TMemIniFile defaults(InstalledDataPath() + PathDelim + HiddenTextsFileName());
    return defaults.ReadString(Section, key, QString());
}

QByteArray BuildHiddenAnsiText(const QString& key)
{
    return StringToAnsi(BuildHiddenText(key));
}
