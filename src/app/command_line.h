// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// What the command line asks of this start. It is read before any display is opened, so
// that --help, --version and a mistyped option answer on a terminal without one.
struct CommandLine
{
    // Set when the program has printed its answer and should exit with this code.
    std::optional<int> exitCode;
    // --reset-places: the rulers and windows back at their first places, in the running
    // instance if there is one.
    bool resetPlaces = false;
    // --measure: measure mode on, or off when it is on, in the running instance if there
    // is one: what a desktop's own shortcut for it runs.
    bool measure = false;
};

CommandLine readCommandLine(int argc, char **argv);
