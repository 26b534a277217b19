#include "platform/gdiplus/gp_memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

void KeepPaintingMemory()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}
