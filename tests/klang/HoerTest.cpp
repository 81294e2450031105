// Listens to the sound layer through a private PulseAudio server: every
// sound started must be heard, on time, as the platform's asynchronous
// call played it (one at a time, a new one cutting the last one off).
#include "Aufnahme.h"
#include "Einsaetze.h"
#include "Tonserver.h"

#include "toolkit/WaveSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Uhr = Aufnahme::Uhr;

namespace {

constexpr int kRufe = 20;
// The recording's clock is good to a few milliseconds: a start found this
// much before a call still counts as that call's.
constexpr auto kFrueh = 10ms;
constexpr auto kSpaet = 100ms; // a start later than this is not the call's
constexpr double kMedianMs = 30;  // the limits a player notices no delay within
constexpr double kHoechstensMs = 60;
constexpr auto kVorlauf = 300ms;  // recording before the first call...
constexpr auto kNachlauf = 500ms; // ...and after the last one

const fs::path kOrdner = MORVEDAN_ASSET_DIR;

struct Ruf {
    std::string datei;
    Uhr::duration nach; // after the previous call
};

struct Gehoert {
    int rufe = 0;
    int gehoert = 0;
    int einsaetze = 0;                // starts found in the whole recording
    std::vector<double> verspaetungMs; // of the calls heard
    std::string ungehoert;             // the files and times of the calls not heard
};

double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    const std::size_t n = werte.size();
    return n == 0 ? 0 : n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

// The calls and the starts in order: each call takes the next start from
// kFrueh before it to kSpaet after it; a call without one was not heard.
void zuordnen(const std::string& datei, const std::vector<Uhr::time_point>& rufe,
              const std::vector<Uhr::time_point>& starts, Gehoert& g)
{
    std::size_t naechster = 0;
    for (std::size_t ruf = 0; ruf < rufe.size(); ++ruf) {
        while (naechster < starts.size() && starts[naechster] < rufe[ruf] - kFrueh)
            ++naechster;
        if (naechster < starts.size() && starts[naechster] <= rufe[ruf] + kSpaet) {
            ++g.gehoert;
            g.verspaetungMs.push_back(std::chrono::duration<double, std::milli>(starts[naechster] - rufe[ruf]).count());
            ++naechster;
        } else {
            g.ungehoert += " " + datei + " (call " + std::to_string(ruf + 1) + ")";
        }
    }
}

} // namespace

// One server and one sound layer for all the tests: Qt's sound backend
// connects once per process.
class Hoerumgebung : public ::testing::Environment {
public:
    void SetUp() override
    {
        server = std::make_unique<Tonserver>();
        ASSERT_TRUE(server->Starten()) << "PulseAudio did not start";
        setenv("PULSE_SERVER", server->Adresse().c_str(), 1);
        sound = std::make_unique<toolkit::WaveSound>(kOrdner);
        sound->Vorbereiten();
        // As in the game: the output is open long before the first hit.
        std::this_thread::sleep_for(1s);
    }

    void TearDown() override
    {
        sound.reset();
        server.reset();
    }

    std::unique_ptr<Tonserver> server;
    std::unique_ptr<toolkit::WaveSound> sound;
};

auto* const umgebung = static_cast<Hoerumgebung*>(::testing::AddGlobalTestEnvironment(new Hoerumgebung));

class Hoeren : public ::testing::Test {
protected:
    static Tonserver& server() { return *umgebung->server; }
    static toolkit::WaveSound& sound() { return *umgebung->sound; }

    // Plays the calls through the sound layer and finds them in the monitor.
    static Gehoert hoeren(const std::vector<Ruf>& rufe)
    {
        Aufnahme aufnahme(server().Monitor());
        EXPECT_TRUE(aufnahme.Laeuft(5s)) << "parec records nothing";
        std::this_thread::sleep_for(kVorlauf);
        std::vector<std::pair<std::string, Uhr::time_point>> gerufen;
        Uhr::time_point zeit = Uhr::now();
        for (const Ruf& r : rufe) {
            zeit += r.nach;
            std::this_thread::sleep_until(zeit);
            gerufen.emplace_back(r.datei, Uhr::now());
            sound().sndPlaySound(kOrdner / r.datei);
        }
        std::this_thread::sleep_for(kNachlauf);
        aufnahme.Beenden();
        return auswerten(aufnahme, gerufen);
    }

    static Gehoert auswerten(const Aufnahme& aufnahme,
                             const std::vector<std::pair<std::string, Uhr::time_point>>& gerufen)
    {
        Gehoert g;
        g.rufe = int(gerufen.size());
        for (const std::string datei : {"laser.wav", "tada.wav"}) {
            std::vector<Uhr::time_point> rufe;
            for (const auto& [name, zeit] : gerufen)
                if (name == datei)
                    rufe.push_back(zeit);
            std::vector<Uhr::time_point> starts;
            const auto anfang = WaveAnfang(kOrdner / datei, kVorlageProben);
            for (std::size_t stelle : EinsaetzeFinden(aufnahme.Proben(), anfang, kStartSchwelle, kStartAbstand))
                starts.push_back(aufnahme.Zeitpunkt(stelle));
            g.einsaetze += int(starts.size());
            zuordnen(datei, rufe, starts, g);
        }
        return g;
    }

    static void erwartePuenktlich(const Gehoert& g, const std::string& was)
    {
        const double mitte = median(g.verspaetungMs);
        const double spaetester =
            g.verspaetungMs.empty() ? 0 : *std::max_element(g.verspaetungMs.begin(), g.verspaetungMs.end());
        std::cout << was << ": " << g.gehoert << "/" << g.rufe << " heard, " << g.einsaetze
                  << " starts in the recording, late by median " << mitte << " ms, at most " << spaetester
                  << " ms\n";
        EXPECT_EQ(g.gehoert, g.rufe) << was << ", not heard:" << g.ungehoert;
        EXPECT_EQ(g.einsaetze, g.gehoert) << was << ": a start that no call made";
        EXPECT_LE(mitte, kMedianMs) << was;
        EXPECT_LE(spaetester, kHoechstensMs) << was;
    }
};

class HoerenImAbstand : public Hoeren, public ::testing::WithParamInterface<int> {};

TEST_P(HoerenImAbstand, everyLaserIsHeardOnTime)
{
    const auto abstand = std::chrono::milliseconds(GetParam());
    const Gehoert g = hoeren(std::vector<Ruf>(kRufe, Ruf{"laser.wav", abstand}));
    erwartePuenktlich(g, "laser every " + std::to_string(GetParam()) + " ms");
}

INSTANTIATE_TEST_SUITE_P(Abstaende, HoerenImAbstand, ::testing::Values(300, 150, 80, 40));

TEST_F(Hoeren, theWinSoundCutsTheLaserOffAndIsHeardOnTime)
{
    const Gehoert g = hoeren({{"laser.wav", 0ms}, {"tada.wav", 100ms}, {"laser.wav", 2s}});
    erwartePuenktlich(g, "laser, tada 100 ms later, laser");
}

TEST_F(Hoeren, aMissingFileLeavesTheSoundPlayingAndSaysNothing)
{
    ::testing::internal::CaptureStderr();
    const Gehoert g = hoeren({{"laser.wav", 0ms}, {"fehlt.wav", 40ms}, {"laser.wav", 300ms}});
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(g.gehoert, 2);
    EXPECT_EQ(g.einsaetze, 2);
}

// The stream pauses after a long silence; the next sound wakes it on time.
TEST_F(Hoeren, theFirstSoundAfterALongSilenceIsHeardOnTime)
{
    std::this_thread::sleep_for(11s);
    erwartePuenktlich(hoeren({{"laser.wav", 0ms}, {"laser.wav", 300ms}, {"tada.wav", 300ms}}),
                      "laser, laser, tada after 11 s of silence");
}

// The player's sound server restarts while the game runs: the calls in
// between neither block nor crash, and the sound comes back.
TEST_F(Hoeren, theSoundComesBackAfterTheServerRestarts)
{
    ::testing::internal::CaptureStderr();
    server().Beenden();
    for (int i = 0; i < 5; ++i) {
        sound().sndPlaySound(kOrdner / "laser.wav");
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(server().Starten());
    // Qt's sound backend reconnects every few seconds; until then a call is silent.
    bool zurueck = false;
    for (const auto ende = Uhr::now() + 15s; !zurueck && Uhr::now() < ende;)
        zurueck = hoeren({{"laser.wav", 0ms}}).gehoert == 1;
    ASSERT_TRUE(zurueck) << "no sound within 15 s of the server's restart";
    const std::string gesagt = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(gesagt, "") << "the game is to stay quiet on the terminal";
    erwartePuenktlich(hoeren(std::vector<Ruf>(kRufe, Ruf{"laser.wav", 150ms})), "after the restart, every 150 ms");
}
