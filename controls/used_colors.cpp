/*
 * Keeps the program-wide list of recently used colours, turns it into and out of a TReader/TWriter
 * block, and moves it to and from the per-user file. LoadUsedColors falls back to
 * DefaultUsedColors when there is no file or the file cannot be read. For an unreadable file it
 * also keeps a copy of those defaults in UnsavedDefaults, so SaveUsedColors leaves the damaged
 * file alone until the list differs. AddUsedColor keeps the newest colour first and trims the
 * list.
 */
#include "controls/used_colors.h"

#include "base/basics_folders.h"
#include "base/color_names.h"
#include "base/filer.h"
#include "base/safe_file.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <optional>

std::vector<ARGB> UsedColors;

namespace {

// The list as loaded from a file that could not be read; while the list is
// unchanged the damaged file is left as it is.
std::optional<std::vector<ARGB>> UnsavedDefaults;

}  // namespace

std::vector<ARGB> DefaultUsedColors()
{
    // The result is fourteen entries: black, the hues 0, 30, … 330, then white.
    std::vector<ARGB> colors{0xFF000000};
    for (int h = 0; h < 360; h += 30)
        colors.push_back(HSVToGPColor(h, 100, 100));
    colors.push_back(0xFFFFFFFF);
    return colors;
}

void ReadUsedColors(TReader& Reader)
{
    const int32_t count = Reader.ReadInteger();
    std::vector<ARGB> colors;
    // A count of zero or less gives an empty list, not an error.
    if (count > 0) {
        // Every colour takes at least two bytes.
        if (count > Reader.Remaining() / 2)
            RaiseReadError();
        // The size check above raises before reserve, so a damaged count cannot cause a huge
        // allocation. For example, 10 bytes left and a count of 6 raises, because 6 > 5.
        colors.reserve(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i)
            colors.push_back(static_cast<ARGB>(Reader.ReadInt64()));
    }
    // The list is replaced only after every colour has been read, so an exception in the loop
    // leaves the old list in place.
    UsedColors = std::move(colors);
}

void WriteUsedColors(TWriter& Writer)
{
    Writer.WriteInteger(static_cast<int32_t>(UsedColors.size()));
    for (const ARGB color : UsedColors)
        Writer.WriteInteger(static_cast<int32_t>(color));
}

QString UsedColorsFileName()
{
    return LocalAppDataPath + ExeBaseName + QStringLiteral(".clrs");
}

void LoadUsedColors()
{
    // Clearing first means a damaged-file state from an earlier load cannot block a later save.
    UnsavedDefaults.reset();
    const QString fileName = UsedColorsFileName();
    if (QFile::exists(fileName)) {
        try {
            TFileStream stream(fileName, fmOpenRead);
            TReader reader(stream);
            ReadUsedColors(reader);
            return;
        } catch (const Exception&) {
            UsedColors = DefaultUsedColors();
            UnsavedDefaults = UsedColors;
            return;
        }
    }
    UsedColors = DefaultUsedColors();
}

bool SaveUsedColors()
{
    // While the list still equals the defaults that replaced an unreadable file, nothing is
    // written and the call reports success.
    if (UnsavedDefaults && *UnsavedDefaults == UsedColors)
        return true;
    try {
        TMemoryStream stream;
        {
            TWriter writer(stream);
            WriteUsedColors(writer);
        }
        // The folder may not exist on first save; the result of mkpath is not checked, so a
        // failure shows up as the write's exception.
        QDir().mkpath(LocalAppDataPath);
        SpeichereDateiSicher(UsedColorsFileName(), stream.Bytes());
    } catch (const Exception&) {
        return false;
    }
    // Once the file has been rewritten, there is no damaged file left to protect.
    UnsavedDefaults.reset();
    return true;
}

void AddUsedColor(ARGB Color)
{
    const auto found = std::find(UsedColors.begin(), UsedColors.end(), Color);
    // A known colour only moves, so the size stays the same and nothing is trimmed.
    if (found != UsedColors.end()) {
        UsedColors.erase(found);
        UsedColors.insert(UsedColors.begin(), Color);
        return;
    }
    UsedColors.insert(UsedColors.begin(), Color);
    // At most one entry is dropped. A list of 70 loaded from a file plus one new colour drops to
    // 70, not 60.
    if (static_cast<int>(UsedColors.size()) > MaxUsedColors)
        UsedColors.pop_back();
}
