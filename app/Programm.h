#pragma once

#include "app/Module1.h"

#include <filesystem>
#include <functional>
#include <string>

// What every screen of one run shares: the game state, the program's folder
// and the sound player.
class Programm {
public:
    using SoundPlayer = std::function<void(const std::filesystem::path&)>;

    Programm(std::filesystem::path ordner, SoundPlayer sndPlaySound)
        : module1(ordner), ordner_(std::move(ordner)), sndPlaySound_(std::move(sndPlaySound))
    {
    }

    Module1 module1;

    // A file of the program's folder.
    std::filesystem::path Datei(const std::string& name) const { return ordner_ / name; }
    void sndPlaySound(const std::string& wavedatei) const { sndPlaySound_(Datei(wavedatei)); }

private:
    std::filesystem::path ordner_;
    SoundPlayer sndPlaySound_;
};
