#pragma once

#include <ostream>

// A day and month as the date routines return them, printable in test output.
struct TTagMonat {
    int Tag, Monat;
    bool operator==(const TTagMonat&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const TTagMonat& t)
{
    return os << t.Tag << '.' << t.Monat << '.';
}
