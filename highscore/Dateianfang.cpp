#include "highscore/Dateianfang.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace morvedan {
namespace {

constexpr const char* kTemporaereEndung = ".neu";

// The old file's bytes behind `ab`; empty when there is no file, nothing when it cannot be read.
std::optional<Text> AlterRest(const fs::path& pfad, std::size_t ab)
{
    std::error_code fehler;
    if (!fs::exists(pfad, fehler)) {
        return Text{};
    }
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) {
        return std::nullopt;
    }
    const Text alt{std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
    return ab < alt.size() ? alt.substr(ab) : Text{};
}

bool Schreiben(std::ostream& datei, const Text& inhalt)
{
    datei.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    datei.flush();
    return static_cast<bool>(datei);
}

// Without truncation: the old tail stays where it is.
bool AmOrtSchreiben(const fs::path& pfad, const Text& anfang, std::string& fehler)
{
    std::fstream datei(pfad, std::ios::in | std::ios::out | std::ios::binary);
    if (!datei.is_open()) {
        fehler = "cannot be opened for writing";
        return false;
    }
    if (!Schreiben(datei, anfang)) {
        fehler = "writing failed";
        return false;
    }
    return true;
}

// Puts the finished temporary file in the old one's place, or removes it when it is no good.
bool Einsetzen(const fs::path& temporaer, const fs::path& pfad, bool geschrieben, std::string& fehler)
{
    std::error_code ec;
    if (geschrieben) {
        fs::rename(temporaer, pfad, ec);
        if (!ec) {
            return true;
        }
    }
    fehler = geschrieben ? "replacing it failed: " + ec.message() : "writing the temporary file failed";
    fs::remove(temporaer, ec);
    return false;
}

}  // namespace

bool DateianfangSchreiben(const fs::path& pfad, const Text& anfang, std::string& fehler)
{
    std::error_code ec;
    if (fs::is_directory(pfad, ec)) {
        fehler = "is a directory";
        return false;
    }
    const std::optional<Text> rest = AlterRest(pfad, anfang.size());
    fs::path temporaer = pfad;
    temporaer += kTemporaereEndung;
    std::ofstream datei;
    if (rest) {
        datei.open(temporaer, std::ios::binary | std::ios::trunc);
    }
    if (!datei.is_open()) {
        return AmOrtSchreiben(pfad, anfang, fehler);
    }
    bool geschrieben = Schreiben(datei, anfang + *rest);
    datei.close();
    geschrieben = geschrieben && !datei.fail();
    return Einsetzen(temporaer, pfad, geschrieben, fehler);
}

}  // namespace morvedan
