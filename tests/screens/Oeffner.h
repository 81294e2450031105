#pragma once

#include "app/Programm.h"
#include "toolkit/Screen.h"

#include <functional>
#include <type_traits>

// Opens one kind of screen for a test's table of screens, whether or not
// the screen takes the run's state.
using Oeffnen = std::function<toolkit::Screen*(Programm&)>;

template <class S>
Oeffnen oeffner()
{
    if constexpr (std::is_constructible_v<S, Programm&>)
        return [](Programm& p) -> toolkit::Screen* { return toolkit::oeffnen<S>(p); };
    else
        return [](Programm&) -> toolkit::Screen* { return toolkit::oeffnen<S>(); };
}
