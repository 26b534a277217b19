#pragma once

#include <QString>

namespace zk::testing {

// The controls tests run under an application that, as the program's own
// does, catches what an event handler throws. The message of the last one
// caught; taking it clears it.
QString TakeEventException();

} // namespace zk::testing
