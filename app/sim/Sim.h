#pragma once
#include <ostream>

#include "app/Options.h"

namespace lastline {

/// `lastline sim`: plays every chosen stage with every chosen bot over the seeds, each run in a
/// process of its own, then prints the table to `out` and writes the CSV, JSON and plot files.
/// Progress and problems go to `err`. 0 once it ran, whatever the results; 2 for bad arguments or
/// content; 1 when the results cannot be written.
int RunSim(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace lastline
