#pragma once

#include <sys/resource.h>

// The CPU seconds this process has used so far, in user and system mode.
inline double cpuSekunden()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// How often this process's threads have left the CPU so far, by waiting or
// by being pushed off. Each wake-up costs far more than the drawing on a
// virtual machine, and unlike the CPU time the count hardly varies with
// what else the machine runs.
inline long kontextwechsel()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_nvcsw + r.ru_nivcsw;
}
