#pragma once

namespace toolkit {

// Ends the program at once from a click handler: every screen vanishes and
// no waiting handler resumes, however deeply modal screens are nested.
[[noreturn]] void ProgrammBeenden();

} // namespace toolkit
