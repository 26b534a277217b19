/*
 * Forwards layout progress reports to the handlers the status window sets; while a handler is
 * unset, its function does nothing.
 */
#include "document/layout_progress.h"

std::function<void(int64_t Position)> OnLayoutFortschritt;
std::function<void()> OnLayoutSchritt;
std::function<void()> OnStatusSchritt;

void LayoutFortschritt(int64_t Position)
{
    if (OnLayoutFortschritt)
        OnLayoutFortschritt(Position);
}

void LayoutSchritt()
{
    if (OnLayoutSchritt)
        OnLayoutSchritt();
}

void StatusSchritt()
{
    if (OnStatusSchritt)
        OnStatusSchritt();
}
