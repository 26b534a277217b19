#pragma once

#include <cstdint>

// The layout version of the data being read. The readers of layout files,
// print files and pasted clipboard data set it before they read their
// records; the record readers compare against it to pick the record form.
// Writers always write the newest form.
constexpr int32_t NewestLayoutVersion = 37;
extern int32_t LayoutVersion;

// The version of the layout or print file being read, set beside the
// layout version (files older than file version 17 use one number for
// both). Writers always write the newest.
constexpr int32_t NewestDateiVersion = 24;
extern int32_t DateiVersion;

// Sets LayoutVersion (and DateiVersion when given) while it lives and
// restores the previous values after, also when reading raises.
class TLayoutVersionScope {
public:
    explicit TLayoutVersionScope(int32_t Version) : FOld(LayoutVersion), FOldDatei(DateiVersion)
    {
        LayoutVersion = Version;
    }
    TLayoutVersionScope(int32_t Version, int32_t FileVersion) : TLayoutVersionScope(Version)
    {
        DateiVersion = FileVersion;
    }
    ~TLayoutVersionScope()
    {
        LayoutVersion = FOld;
        DateiVersion = FOldDatei;
    }
    TLayoutVersionScope(const TLayoutVersionScope&) = delete;
    TLayoutVersionScope& operator=(const TLayoutVersionScope&) = delete;

private:
    int32_t FOld;
    int32_t FOldDatei;
};
