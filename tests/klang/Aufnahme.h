#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

// Records a PulseAudio source (the test sink's monitor) with parec, 44.1 kHz
// mono 16 bit, and knows when each sample was played: the pipe delivers the
// samples in small pieces as the server plays them, and the earliest piece
// to arrive, relative to its place in the stream, fixes the stream's start
// on the steady clock (any later piece was only held up on its way).
class Aufnahme {
public:
    using Uhr = std::chrono::steady_clock;
    static constexpr int kRate = 44100;

    explicit Aufnahme(const std::string& quelle);
    ~Aufnahme();
    Aufnahme(const Aufnahme&) = delete;
    Aufnahme& operator=(const Aufnahme&) = delete;

    // Waits until the first samples have arrived; false if none came.
    bool Laeuft(std::chrono::milliseconds geduld) const;
    // Ends the recording; what has arrived stays.
    void Beenden();

    const std::vector<std::int16_t>& Proben() const { return proben_; }
    // The steady-clock time at which that sample was played.
    Uhr::time_point Zeitpunkt(std::size_t probe) const;

private:
    void lesen();

    pid_t parec_ = -1;
    int rohr_ = -1;
    std::thread leser_;
    mutable std::mutex schutz_;
    std::vector<std::int16_t> proben_;
    Uhr::duration start_ = Uhr::duration::max(); // arrival less position, least seen
};
