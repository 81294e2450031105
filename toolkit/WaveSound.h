#pragma once

#include <QObject>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

class QSoundEffect;

namespace toolkit {

// Plays a wave file asynchronously and without a default sound: it starts
// the file and returns at once, reports nothing, and stays silent when the
// file or an audio device is missing.
class WaveSound : public QObject {
    Q_OBJECT
public:
    WaveSound();
    ~WaveSound() override;

    void sndPlaySound(const std::filesystem::path& datei);

private:
    bool geraetDa();

    std::optional<bool> geraetDa_; // asked once, at the first sound
    std::map<std::filesystem::path, std::unique_ptr<QSoundEffect>> effekte_;
};

} // namespace toolkit
