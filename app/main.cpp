/*
 * Parses the command line into options and hands them to the runner of the chosen mode, whose
 * return value becomes the process's exit code.
 */
#include <iostream>

#include "app/Options.h"
#include "app/SchemaCommand.h"
#include "app/Session.h"
#include "app/sim/Sim.h"

int main(int argc, char** argv) {
  lastline::Options options;
  // A value here ends the program with that code before a mode runs.
  if (auto exit = lastline::ParseCommandLine(argc, argv, options)) return *exit;
  switch (options.mode) {
    case lastline::Options::Mode::Check: return lastline::RunCheck(options, std::cout);
    case lastline::Options::Mode::Schema: return lastline::RunSchema(options, std::cout, std::cerr);
    case lastline::Options::Mode::Headless: return lastline::RunHeadless(options);
    case lastline::Options::Mode::Window: return lastline::RunWindowed(options);
    case lastline::Options::Mode::Sim: return lastline::RunSim(options, std::cout, std::cerr);
  }
  return 1;
}
