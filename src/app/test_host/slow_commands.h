#pragma once
// Test-host switch --test-slow-print=<ms>: both print commands wait that
// long before doing their work, as a real printer spooling a batch does.
#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

#include "bridge/native_command.h"

namespace qmh::app {

// The milliseconds of the switch, or nullopt when the argument is another.
std::optional<std::chrono::milliseconds> read_slow_print_switch(std::string_view argument);

std::unique_ptr<bridge::NativeCommands> slowed_printing(std::unique_ptr<bridge::NativeCommands> commands,
                                                        std::chrono::milliseconds pause);

}  // namespace qmh::app
