#pragma once

#include <cstdio>
#include <string>

#include "highscore/HighscoreTabelle.h"

namespace morvedan::test {

// A byte text as part of a test's name: letters and digits as they are,
// every other byte as its hexadecimal code; a long text is cut short.
inline std::string AlsTestname(const Text& text)
{
    constexpr std::size_t kLaengeMax = 24;
    std::string name;
    for (unsigned char c : text) {
        if (name.size() >= kLaengeMax) {
            return name + "etc";
        }
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            name += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "x%02X", c);
            name += hex;
        }
    }
    return name.empty() ? "empty" : name;
}

} // namespace morvedan::test
