#include "highscore/Dateideskriptor.h"

#include <unistd.h>

#include <utility>

namespace morvedan {

Dateideskriptor::~Dateideskriptor()
{
    if (nummer_ >= 0) {
        close(nummer_);
    }
}

Dateideskriptor::Dateideskriptor(Dateideskriptor&& anderer) noexcept : nummer_(std::exchange(anderer.nummer_, -1)) {}

Dateideskriptor& Dateideskriptor::operator=(Dateideskriptor&& anderer) noexcept
{
    if (this != &anderer) {
        Dateideskriptor alt(std::exchange(nummer_, std::exchange(anderer.nummer_, -1)));
    }
    return *this;
}

}  // namespace morvedan
