#include "toolkit/Zufall.h"

namespace toolkit {

namespace {
// 24 random bits fill a float's mantissa exactly, so the result stays below 1.
constexpr int kBits = 24;
constexpr float kSkala = 1.0f / (1u << kBits);
} // namespace

float Zufall::Rnd()
{
    return static_cast<float>(generator_() >> (32 - kBits)) * kSkala;
}

} // namespace toolkit
