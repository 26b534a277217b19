#pragma once

#include <QString>

#include <cstdint>

// The login name of the user running the program.
QString GetUserName();

// Physical memory available to new allocations and in all, in bytes
// (from /proc/meminfo); 0 when unknown.
uint64_t FreePhysicalMemory();
uint64_t TotalPhysicalMemory();

// Swap space free and in all, in bytes (from /proc/meminfo); 0 when unknown.
uint64_t FreeSwap();
uint64_t TotalSwap();

// The virtual address space this process has in use, in bytes (VmSize of
// /proc/self/status); 0 when unknown.
uint64_t ProcessVirtualSize();
