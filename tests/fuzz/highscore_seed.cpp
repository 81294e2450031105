// Writes a valid highscore.dat of the default rows into the given folder, as a seed for the fuzzer.
#include <cstdint>
#include <iostream>

#include "highscore/HighscoreDatei.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: highscore_seed <folder>\n";
        return 2;
    }
    std::int16_t punktestand = 0;
    return morvedan::HighscoreDatei(argv[1]).HighscoreSpeichern(morvedan::Standardtabelle(), "", punktestand) ? 0 : 1;
}
