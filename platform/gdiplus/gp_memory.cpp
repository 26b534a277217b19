#include "platform/gdiplus/gp_memory.h"

#include <cstdlib>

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

QImage ZeroPixels(int width, int height, QImage::Format format)
{
    const qsizetype rowBytes = qsizetype(width) * 4;
    void* bits = std::calloc(size_t(height), size_t(rowBytes));
    if (!bits)
        return QImage();
    return QImage(static_cast<uchar*>(bits), width, height, rowBytes, format, [](void* memory) { std::free(memory); },
                  bits);
}
