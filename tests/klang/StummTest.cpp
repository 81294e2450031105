// Without a sound server or without the sound module the game is silent:
// the calls return, nothing plays and nothing is printed.
#include "toolkit/WaveSound.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const fs::path kOrdner = MORVEDAN_ASSET_DIR;
// Long enough for the module to load and to look for a server.
constexpr auto kGeduld = 1s;

void hitUndSieg(toolkit::WaveSound& sound, const fs::path& klaenge)
{
    sound.Vorbereiten();
    sound.sndPlaySound(klaenge / "laser.wav");
    sound.sndPlaySound(klaenge / "tada.wav");
    std::this_thread::sleep_for(kGeduld);
}

} // namespace

TEST(Stumm, withoutASoundServerNothingIsPrinted)
{
    const QTemporaryDir leer;
    setenv("PULSE_SERVER", ("unix:" + leer.filePath("native")).toUtf8().constData(), 1);
    ::testing::internal::CaptureStderr();
    {
        toolkit::WaveSound sound(kOrdner);
        hitUndSieg(sound, kOrdner);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST(Stumm, withoutTheSoundModuleNothingIsPrinted)
{
    const QTemporaryDir ohneModul;
    ::testing::internal::CaptureStderr();
    {
        toolkit::WaveSound sound(ohneModul.path().toStdString());
        hitUndSieg(sound, kOrdner);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}
