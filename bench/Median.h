#pragma once

#include <algorithm>
#include <vector>

// The middle of the measured values; timing runs on a busy machine have
// outliers that a mean would follow.
inline double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    const std::size_t n = werte.size();
    return n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}
