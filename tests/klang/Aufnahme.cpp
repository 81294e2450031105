/*
 * Records a PulseAudio source by running parec with its raw output on a pipe. A reader thread
 * turns the bytes into 16-bit samples and estimates when the stream started on the steady clock.
 * The constructor starts parec and the thread, and Laeuft waits for the first samples. Beenden
 * stops parec, joins the thread and closes the pipe, and the destructor calls it. Zeitpunkt maps a
 * sample index to a play time from the start estimate.
 */
#include "Aufnahme.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

// The environment handed to parec, so it finds the same PulseAudio server as the tests.
extern char** environ;

namespace {

// Pieces of 5 ms: the arrival of a piece tells the time of its samples.
constexpr char kLatenzMs[] = "--latency-msec=5";
// Bytes taken from the pipe per read call.
constexpr std::size_t kLeseBytes = 4096;

// Multiplied before dividing, in 64 bits, to keep precision: 441 samples give 10 ms, and 44100
// give one second.
std::chrono::nanoseconds dauer(std::size_t proben)
{
    return std::chrono::nanoseconds(std::int64_t(proben) * 1000000000 / Aufnahme::kRate);
}

} // namespace

// If the pipe or the spawn fails, no process or thread exists and rohr_ stays -1, so Laeuft finds
// no samples and returns false.
Aufnahme::Aufnahme(const std::string& quelle)
{
    int enden[2];
    if (pipe(enden) != 0)
        return;
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    // In parec the pipe's write end becomes stdout, and both original descriptors are closed
    // there.
    posix_spawn_file_actions_adddup2(&aktionen, enden[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&aktionen, enden[0]);
    posix_spawn_file_actions_addclose(&aktionen, enden[1]);
    const std::string geraet = "--device=" + quelle;
    const char* argumente[] = {"parec", "--raw", "--format=s16le", "--rate=44100", "--channels=1",
                               kLatenzMs, geraet.c_str(), nullptr};
    const int fehler = posix_spawnp(&parec_, "parec", &aktionen, nullptr,
                                    const_cast<char* const*>(argumente), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    // The parent closes its write end, so read returns 0 once parec exits.
    close(enden[1]);
    if (fehler != 0) {
        parec_ = -1;
        close(enden[0]);
        return;
    }
    rohr_ = enden[0];
    // Started only after rohr_ holds the read end, since lesen reads from it at once.
    leser_ = std::thread([this] { lesen(); });
}

Aufnahme::~Aufnahme()
{
    Beenden();
}

// parec is killed first: its exit ends the pipe, so read returns and the thread can be joined.
// Joining first would wait for a stream that never ends.
void Aufnahme::Beenden()
{
    if (parec_ > 0) {
        kill(parec_, SIGTERM);
        waitpid(parec_, nullptr, 0);
        parec_ = -1;
    }
    if (leser_.joinable())
        leser_.join();
    if (rohr_ >= 0) {
        close(rohr_);
        rohr_ = -1;
    }
}

// Polls every 10 ms under the lock until a sample is there or the patience runs out.
bool Aufnahme::Laeuft(std::chrono::milliseconds geduld) const
{
    const auto ende = Uhr::now() + geduld;
    while (Uhr::now() < ende) {
        {
            const std::lock_guard<std::mutex> sperre(schutz_);
            if (!proben_.empty())
                return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void Aufnahme::lesen()
{
    std::vector<char> puffer(kLeseBytes);
    std::vector<char> rest;
    for (;;) {
        // The arrival time is taken right after the read returns, before any copying, so it is as
        // close as possible to when the bytes came.
        const ssize_t n = read(rohr_, puffer.data(), puffer.size());
        const Uhr::time_point angekommen = Uhr::now();
        // End of the stream (parec gone) or a read error ends the thread.
        if (n <= 0)
            return;
        // A read can end in the middle of a sample, so its odd byte waits in rest for the next
        // read.
        rest.insert(rest.end(), puffer.begin(), puffer.begin() + n);
        const std::size_t ganze = rest.size() / sizeof(std::int16_t);
        const std::lock_guard<std::mutex> sperre(schutz_);
        const std::size_t alt = proben_.size();
        proben_.resize(alt + ganze);
        std::memcpy(proben_.data() + alt, rest.data(), ganze * sizeof(std::int16_t));
        rest.erase(rest.begin(), rest.begin() + std::ptrdiff_t(ganze * sizeof(std::int16_t)));
        // Start = arrival minus the length of all samples so far. Example: 882 samples arriving at
        // 120 ms point to 100 ms. The minimum keeps the earliest such value, since late pieces
        // only point later.
        start_ = std::min(start_, angekommen.time_since_epoch() - dauer(proben_.size()));
    }
}

// Counts the sample's offset in the stream from the earliest start estimate.
Aufnahme::Uhr::time_point Aufnahme::Zeitpunkt(std::size_t probe) const
{
    return Uhr::time_point(start_ + dauer(probe));
}
