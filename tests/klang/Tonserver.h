#pragma once

#include <QTemporaryDir>

#include <chrono>
#include <string>
#include <sys/types.h>

// A private PulseAudio server with a null sink for one test, started by
// tests/support/pulseaudio_starten.sh in a temporary folder. It can be
// ended and started again on the same socket, as when a player's sound
// server restarts.
class Tonserver {
public:
    static constexpr char kSenke[] = "morvedan_test";

    Tonserver();
    ~Tonserver();
    Tonserver(const Tonserver&) = delete;
    Tonserver& operator=(const Tonserver&) = delete;

    // True once the server takes connections.
    bool Starten();
    void Beenden();

    // For PULSE_SERVER.
    std::string Adresse() const;
    std::string Monitor() const { return std::string(kSenke) + ".monitor"; }

private:
    bool erreichbar() const;

    QTemporaryDir ordner_;
    pid_t pid_ = -1;
};
