#include "toolkit/Programmende.h"

#include <cstdio>
#include <cstdlib>

namespace toolkit {

void ProgrammBeenden()
{
    // Quitting the event loop would let every nested modal wait return and
    // its handler run on; leaving the process is the only "at once".
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

} // namespace toolkit
