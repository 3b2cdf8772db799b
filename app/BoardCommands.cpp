/*
 * Puts three board commands on the script driver, each as a pair: a check of its words and an
 * action that plays it. The action has BoardGesture work out the finger's steps when the command
 * runs, then sends the first frame's steps to the pointer input and leaves the later ones with the
 * driver. A target that cannot be found ends in an error line in the log.
 */
#include "app/BoardCommands.h"

#include "app/BoardGestures.h"
#include "platform/ui/PointerInput.h"

namespace lastline {

namespace {

constexpr int kFinger = 0;

std::string CheckIndex(const ScriptArgs& args, const char* usage) {
  return args.size() == 1 && IndexOf(args[0]) >= 0 ? "" : usage;
}

// Word counts are tested before the words are read: `3 pad 1` passes with three, `3 trash` with
// two, and `3 trash 1` gets the usage text.
std::string CheckDrag(const ScriptArgs& args) {
  const char* usage = "expected drag-cell I cell J|pad K|trash|none";
  if (args.size() < 2 || IndexOf(args[0]) < 0) return usage;
  if (args[1] == "cell" || args[1] == "pad") return args.size() == 3 && IndexOf(args[2]) >= 0 ? "" : usage;
  return args.size() == 2 && (args[1] == "trash" || args[1] == "none") ? "" : usage;
}

void Fail(ll::World& world, const std::string& what) { world.GetLog().Error("script: " + what); }

void Press(ll::PointerInput& input, const PointerStep& step) {
  switch (step.kind) {
    case PointerStep::Kind::Down: input.Down(kFinger, step.at); break;
    case PointerStep::Kind::Move: input.Move(kFinger, step.at); break;
    case PointerStep::Kind::Up: input.Up(kFinger, step.at); break;
  }
}

// A command's gesture: its first frame's steps now, the others in the frames they belong to.
void Play(ScriptDriver& driver, ll::World& world, const std::string& name, const ScriptArgs& args) {
  ScriptArgs words{name};
  words.insert(words.end(), args.begin(), args.end());
  std::string why;
  // Every position is fixed here, so a target that moves during a drag is not followed.
  const std::vector<PointerStep> steps = BoardGesture(world, words, why);
  if (steps.empty()) return Fail(world, why);
  for (const PointerStep& step : steps) {
    // A drag has steps at frames 0 to 3: the press goes out now and three are queued, each holding
    // its own copy because `steps` is gone by then.
    if (step.frame == 0) Press(world.Get<ll::PointerInput>(), step);
    else driver.Later(step.frame, [step](ll::World& w) { Press(w.Get<ll::PointerInput>(), step); });
  }
}

}  // namespace

void AddBoardCommands(ScriptDriver& driver) {
  driver.AddCommand("buy", {[](const ScriptArgs& args) { return CheckIndex(args, "expected buy I"); },
                            [&driver](ll::World& world, const ScriptArgs& args) { Play(driver, world, "buy", args); }});
  driver.AddCommand("select-pad", {[](const ScriptArgs& args) { return CheckIndex(args, "expected select-pad I"); },
                                   [&driver](ll::World& world, const ScriptArgs& args) {
                                     Play(driver, world, "select-pad", args);
                                   }});
  driver.AddCommand("drag-cell", {CheckDrag, [&driver](ll::World& world, const ScriptArgs& args) {
                                    Play(driver, world, "drag-cell", args);
                                  }});
}

}  // namespace lastline
