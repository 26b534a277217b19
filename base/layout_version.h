#pragma once

#include <cstdint>

// The layout version of the data being read. The readers of layout files,
// print files and pasted clipboard data set it before they read their
// records; the record readers compare against it to pick the record form.
// Writers always write the newest form.
constexpr int32_t NewestLayoutVersion = 37;
extern int32_t LayoutVersion;

// Sets LayoutVersion while it lives and restores the previous value after,
// also when reading raises.
class TLayoutVersionScope {
public:
    explicit TLayoutVersionScope(int32_t Version) : FOld(LayoutVersion) { LayoutVersion = Version; }
    ~TLayoutVersionScope() { LayoutVersion = FOld; }
    TLayoutVersionScope(const TLayoutVersionScope&) = delete;
    TLayoutVersionScope& operator=(const TLayoutVersionScope&) = delete;

private:
    int32_t FOld;
};
