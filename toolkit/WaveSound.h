#pragma once

#include <QThread>

#include <filesystem>
#include <functional>
#include <memory>

class QPluginLoader;

namespace toolkit {

class Klangausgabe;

// Plays a wave file asynchronously and without a default sound: the call
// hands the file to a thread of its own and returns at once, reports
// nothing, and nothing plays when the file, the sound module or an audio
// device is missing. The sound module (with Qt Multimedia) is loaded in
// that thread, by Vorbereiten() or at the first sound, never before.
class WaveSound {
public:
    // The sound module is looked for in that folder.
    explicit WaveSound(std::filesystem::path modulordner);
    ~WaveSound();
    WaveSound(const WaveSound&) = delete;
    WaveSound& operator=(const WaveSound&) = delete;

    // Loads the sound module and opens the audio output in the background.
    void Vorbereiten();
    void sndPlaySound(const std::filesystem::path& datei);

private:
    void imKlangfaden(std::function<void()> schritt);
    // The rest runs in the sound thread only.
    Klangausgabe* ausgabe();
    void entladen();

    std::filesystem::path modulordner_;
    QThread faden_;
    std::unique_ptr<QObject> bote_; // lives in the sound thread and runs its steps
    std::unique_ptr<QPluginLoader> lader_;
    Klangausgabe* ausgabe_ = nullptr;
};

// Opens the sound output once the screen has painted its first picture, so
// that the start never waits for the sound module.
void NachDemErstenBild(QWidget& screen, WaveSound& sound);

} // namespace toolkit
