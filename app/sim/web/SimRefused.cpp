// `lastline sim` in a WebAssembly build: the sweep plays every run in a forked process of its own,
// and WebAssembly has no processes to fork.
#include "app/sim/Sim.h"

namespace lastline {

int RunSim(const Options&, std::ostream&, std::ostream& err) {
  err << "lastline: sim plays each run in a process of its own, which a WebAssembly build cannot start;"
         " run it on the native build\n";
  return 2;
}

}  // namespace lastline
