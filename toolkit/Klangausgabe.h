#pragma once

#include <QtPlugin>

#include <filesystem>

namespace toolkit {

// What the sound module, loaded only when the game first needs sound,
// offers the program. Its calls come from the one thread that created it.
class Klangausgabe {
public:
    virtual ~Klangausgabe() = default;

    // Opens the audio output, if there is one, and keeps it running on silence.
    virtual void Oeffnen() = 0;
    // Starts the wave file at once, cutting off the sound that is playing;
    // without an output or a readable file nothing plays.
    virtual void Abspielen(const std::filesystem::path& datei) = 0;
};

} // namespace toolkit

#define MORVEDAN_KLANGAUSGABE_IID "de.morvedan.Klangausgabe/1"
Q_DECLARE_INTERFACE(toolkit::Klangausgabe, MORVEDAN_KLANGAUSGABE_IID)
