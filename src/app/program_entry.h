#pragma once

namespace qmh::app {

// The shipped host's entry: real parts, no switches.
[[noreturn]] void program_entry();

}  // namespace qmh::app
