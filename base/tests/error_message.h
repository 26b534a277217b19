#pragma once

#include <QString>

#include <functional>

// The message of the exception of kind E that f raises, or a note that it
// raised none.
template <class E>
QString ErrorMessageOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const E& e) {
        return e.Message();
    }
    return QStringLiteral("(no error raised)");
}
