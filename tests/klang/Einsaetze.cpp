/*
 * Finds where a template sound begins in a recording and reads that template from a wave file
 * through libsndfile. A window the template's length slides along the samples, and each position
 * is scored by normalised cross-correlation. The window's energy is updated one sample in and one
 * out per step, so each position costs a single dot product. Windows whose mean squared sample is
 * 1 or less are skipped. Hits within the given gap of the last kept start merge, keeping the
 * best-scoring position.
 */
#include "Einsaetze.h"

#include <sndfile.h>

#include <cmath>

namespace {

// Below this energy a window of the recording is silence: no start there.
constexpr double kStilleEnergie = 1.0;

// Divides the dot product of window and template by the square root of both energies. A window
// that is a positive multiple of the template scores 1, and an inverted one scores toward -1.
// fenster must have anfang.size() readable samples.
double korrelation(const std::int16_t* fenster, const std::vector<std::int16_t>& anfang, double anfangEnergie,
                   double fensterEnergie)
{
    double summe = 0;
    for (std::size_t i = 0; i < anfang.size(); ++i)
        summe += double(fenster[i]) * anfang[i];
    return summe / std::sqrt(anfangEnergie * fensterEnergie);
}

} // namespace

std::vector<std::size_t> EinsaetzeFinden(const std::vector<std::int16_t>& aufnahme,
                                         const std::vector<std::int16_t>& anfang, double schwelle,
                                         std::size_t abstand)
{
    std::vector<std::size_t> einsaetze;
    const std::size_t laenge = anfang.size();
    // An empty template, or a recording shorter than it, gives no starts; this also keeps the
    // first window in range.
    if (laenge == 0 || aufnahme.size() < laenge)
        return einsaetze;
    double anfangEnergie = 0;
    for (std::int16_t p : anfang)
        anfangEnergie += double(p) * p;
    double fensterEnergie = 0;
    for (std::size_t i = 0; i < laenge; ++i)
        fensterEnergie += double(aufnahme[i]) * aufnahme[i];
    double besteKorrelation = 0;
    // stelle runs from 0 to aufnahme.size() - laenge, and the break comes after scoring so the
    // last full window is scored. Example: with 10 samples and a template of 4, positions 0 to 6
    // are scored and the loop breaks at 6.
    for (std::size_t stelle = 0;; ++stelle) {
        if (fensterEnergie > kStilleEnergie * double(laenge)) {
            const double k = korrelation(&aufnahme[stelle], anfang, anfangEnergie, fensterEnergie);
            // Within abstand of the last kept start, a higher score moves that start here instead
            // of adding one; besteKorrelation holds the last kept start's score. Example with
            // abstand 441: a start at 1000 scoring 0.96 gives way to 1003 scoring 0.99, while 1445
            // opens a new start.
            const bool neu = einsaetze.empty() || stelle - einsaetze.back() > abstand;
            if (k >= schwelle && (neu || k > besteKorrelation)) {
                if (!neu)
                    einsaetze.pop_back();
                einsaetze.push_back(stelle);
                besteKorrelation = k;
            }
        }
        if (stelle + laenge >= aufnahme.size())
            break;
        // The sums hold integers far below 2^53, so sliding the energy in double stays exact.
        fensterEnergie += double(aufnahme[stelle + laenge]) * aufnahme[stelle + laenge]
                          - double(aufnahme[stelle]) * aufnahme[stelle];
    }
    return einsaetze;
}

std::vector<std::int16_t> WaveAnfang(const std::filesystem::path& datei, std::size_t proben)
{
    SF_INFO info{};
    // proben counts items, not frames, so a multi-channel file would yield interleaved samples.
    SNDFILE* wave = sf_open(datei.c_str(), SFM_READ, &info);
    if (!wave)
        return {};
    std::vector<std::int16_t> anfang(proben);
    // sf_read_short returns how many items it read, so a short file leaves a shorter vector.
    anfang.resize(std::size_t(sf_read_short(wave, anfang.data(), sf_count_t(anfang.size()))));
    sf_close(wave);
    return anfang;
}
