/*
 * Turns timed lines of text into pointer input and other registered commands for a running world.
 * Read and Add both go through Parse, which looks the name up in types_ and lets that type's check
 * judge the arguments, so a command has to be registered before its text arrives. Accepted
 * commands wait in commands_ in time order, with next_ at the first one not yet run. Feed, called
 * once before each step, runs the postponed steps in later_ that have come due and then the due
 * commands. Objects and free corners are looked up only at that moment, because the scene changes
 * while the script plays.
 */
#include "app/ScriptDriver.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/DecimalText.h"
#include "platform/core/Time.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/RectTransform.h"

namespace lastline {

namespace {

// Commands fed before a frame whose clock is within this of their time count as due: a fixed
// delta summed up frame by frame drifts a little below the exact seconds.
constexpr double kDueTolerance = 1e-6;
// The second finger of `touch down` stays this far inside a canvas corner.
constexpr float kCornerInset = 1;
// A press aimed at the centre of the named object, as the finger the mouse is.
constexpr int kMouseFinger = 0;
// Differs from the mouse's finger, so a held touch stays down while `pointer` and `press` go on
// using finger 0.
constexpr int kTouchFinger = 1;

// Puts back together an object path that was split at its spaces. A run of several spaces comes
// back as one, so a name containing such a run cannot be matched.
std::string Join(const ScriptArgs& words) {
  std::string joined;
  for (auto& w : words) joined += (joined.empty() ? "" : " ") + w;
  return joined;
}

// The count is tested first because the lines below, and RunPointer later, index all three words.
std::string CheckPointer(const ScriptArgs& args) {
  if (args.size() != 3) return "expected pointer down|move|up X Y";
  if (args[0] != "down" && args[0] != "move" && args[0] != "up")
    return "unknown pointer action \"" + args[0] + "\" (expected down, move or up)";
  double coordinate = 0;
  for (std::size_t i = 1; i < 3; ++i)
    if (!ParseDecimal(args[i], coordinate)) return "\"" + args[i] + "\" is not a number";
  return "";
}

// The results of ParseDecimal are ignored because CheckPointer has already accepted these same
// words.
void RunPointer(ll::World& world, const ScriptArgs& args) {
  double x = 0, y = 0;
  ParseDecimal(args[1], x);
  ParseDecimal(args[2], y);
  ll::Vec2 at{static_cast<float>(x), static_cast<float>(y)};
  auto& input = world.Get<ll::PointerInput>();
  if (args[0] == "down") input.Down(kMouseFinger, at);
  else if (args[0] == "move") input.Move(kMouseFinger, at);
  else input.Up(kMouseFinger, at);
}

std::string CheckTouch(const ScriptArgs& args) {
  if (args.size() == 1 && (args[0] == "down" || args[0] == "up")) return "";
  return "expected touch down|up";
}

// Only asks for a name: whether the object exists is known when the command runs, and a miss is
// then logged as an error.
std::string CheckPress(const ScriptArgs& args) { return args.empty() ? "expected press OBJECT-ID-OR-PATH" : ""; }

// A corner of the canvas that no element covers, so that the extra finger only adds to the touch
// count; the bottom left one when every corner is covered.
ll::Vec2 EmptyCorner(ll::World& world) {
  const ll::Rect canvas = ll::CanvasRect();
  const ll::Vec2 corners[] = {{canvas.min.x + kCornerInset, canvas.min.y + kCornerInset},
                              {canvas.max.x - kCornerInset, canvas.min.y + kCornerInset},
                              {canvas.min.x + kCornerInset, canvas.max.y - kCornerInset},
                              {canvas.max.x - kCornerInset, canvas.max.y - kCornerInset}};
  for (ll::Vec2 corner : corners)
    if (!ll::HitTest(world, corner)) return corner;
  return corners[0];
}

// Matches names[depth] against `object` itself, then the rest below it. A child that matches but
// leads nowhere does not end the search: for "Canvas/Hud/Restart" with two children named Hud, the
// second is tried when the first holds no Restart. With activeOnly, an inactive object rules out
// everything under it.
ll::GameObject* FindAlong(ll::GameObject& object, const std::vector<std::string>& names, std::size_t depth,
                          bool activeOnly) {
  if (object.Name() != names[depth] || (activeOnly && !object.ActiveInHierarchy())) return nullptr;
  if (depth + 1 == names.size()) return &object;
  for (ll::GameObject* child : object.Children())
    if (auto* found = FindAlong(*child, names, depth + 1, activeOnly)) return found;
  return nullptr;
}

// The first object, depth first from `object`, that `matches`.
ll::GameObject* FindBelow(ll::GameObject& object, const std::function<bool(const ll::GameObject&)>& matches,
                          bool activeOnly) {
  if (activeOnly && !object.ActiveInHierarchy()) return nullptr;
  if (matches(object)) return &object;
  for (ll::GameObject* child : object.Children())
    if (auto* found = FindBelow(*child, matches, activeOnly)) return found;
  return nullptr;
}

// Keeps empty pieces: "a//b" gives "a", "" and "b", and an empty path gives one empty name, so the
// result has at least one entry, which FindAlong relies on.
std::vector<std::string> SplitPath(std::string_view path) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (true) {
    std::size_t slash = path.find('/', start);
    // For the last name slash is npos, and substr cuts the oversized length at the end of the
    // path.
    names.emplace_back(path.substr(start, slash - start));
    if (slash == std::string_view::npos) return names;
    start = slash + 1;
  }
}

}  // namespace

ScriptDriver::ScriptDriver() {
  AddCommand("pointer", {CheckPointer, RunPointer});
  AddCommand("touch", {CheckTouch, [this](ll::World& world, const ScriptArgs& args) {
                         auto& input = world.Get<ll::PointerInput>();
                         if (args[0] == "down") {
                           // Remembered for the matching `up`: the corner found free may be
                           // covered by then, and the finger must lift where it was put down.
                           touchAt_ = EmptyCorner(world);
                           input.Down(kTouchFinger, touchAt_);
                         } else {
                           input.Up(kTouchFinger, touchAt_);
                         }
                       }});
  AddCommand("press", {CheckPress, [](ll::World& world, const ScriptArgs& args) {
                         const std::string path = Join(args);
                         if (ll::GameObject* object = FindObjectByIdOrPath(world, path)) PressObject(world, *object);
                         else world.GetLog().Error("script: press: no object \"" + path + "\"");
                       }});
}

void ScriptDriver::AddCommand(std::string name, ScriptCommandType type) { types_[std::move(name)] = std::move(type); }

std::vector<std::string> ScriptDriver::Load(const std::filesystem::path& file) {
  // Read whole, so a device or pipe given as the script (endless, or never answering) is refused.
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return {file.string() + ": cannot open the script: no such file"};
  if (!std::filesystem::is_regular_file(file, ec)) return {file.string() + ": a script is a regular file"};
  // When the size cannot be read, file_size returns the largest uintmax_t, so this test refuses
  // that file too.
  if (std::filesystem::file_size(file, ec) > kMaxScriptBytes)
    return {file.string() + ": a script has at most " + std::to_string(kMaxScriptBytes) + " bytes"};
  std::ifstream in(file);
  if (!in) return {file.string() + ": cannot open the script"};
  return Read(in, file.string());
}

// Expects the stream just after the time. The name is stored only once the check has passed, so a
// command that reaches commands_ has a registered type.
std::string ScriptDriver::Parse(std::istream& words, Command& parsed) const {
  std::string command;
  if (!(words >> command)) return "a command must follow the time";
  auto type = types_.find(command);
  if (type == types_.end()) return "unknown command \"" + Readable(command) + "\"";
  for (std::string word; words >> word;) parsed.args.push_back(word);
  if (std::string wrong = type->second.check(parsed.args); !wrong.empty()) return wrong;
  parsed.name = command;
  return "";
}

// Goes on after a bad line so that one run reports them all. commands_ and next_ are replaced only
// at the very end, so a script with problems leaves the earlier commands and position as they
// were.
std::vector<std::string> ScriptDriver::Read(std::istream& in, std::string_view name) {
  std::vector<std::string> problems;
  std::vector<Command> commands;
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    auto problem = [&](const std::string& what) { problems.push_back(std::string(name) + ":" + std::to_string(line) + ": " + what); };
    // Cuts at the first '#' wherever it stands, even inside an argument; without one, find gives
    // npos and the whole line stays.
    text = text.substr(0, text.find('#'));
    std::istringstream words(text);
    std::string at;
    if (!(words >> at)) continue;  // blank or comment only
    Command parsed{0, line, {}, {}};
    if (!ParseDecimal(at, parsed.at) || parsed.at < 0) {
      problem(fmt::format("\"{}\" is not a time in seconds", Readable(at)));
      continue;
    }
    if (std::string wrong = Parse(words, parsed); !wrong.empty()) {
      problem(wrong);
      continue;
    }
    commands.push_back(std::move(parsed));
  }
  if (!problems.empty()) return problems;
  // The stable sort keeps file order among equal times, and CrowdedFrame needs ascending times.
  std::stable_sort(commands.begin(), commands.end(), [](const Command& a, const Command& b) { return a.at < b.at; });
  if (std::string crowded = CrowdedFrame(commands); !crowded.empty()) return {std::string(name) + ":" + crowded};
  commands_ = std::move(commands);
  next_ = 0;
  return {};
}

std::string ScriptDriver::Readable(std::string word) {
  // An editor's byte-order mark is invisible in a message: name it.
  static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // The replacement text contains no mark itself, so searching on from the same place ends.
  for (auto at = word.find(kByteOrderMark); at != std::string::npos; at = word.find(kByteOrderMark, at))
    word.replace(at, kByteOrderMark.size(), "\\uFEFF");
  return word;
}

// Slides a window over the sorted times: `first` moves up until the window spans at most
// kMaxDelta, and the commands from `first` to `last` could then share a frame. With 33 commands
// all at 2 s, `last` = 32 and `first` = 0 give 33, above the limit of 32, and the 33rd command's
// line is reported.
std::string ScriptDriver::CrowdedFrame(const std::vector<Command>& sorted) {
  for (std::size_t first = 0, last = 0; last < sorted.size(); ++last) {
    // The frame loop never takes a longer step than the world allows.
    while (sorted[last].at - sorted[first].at > ll::FrameTime::kMaxDelta) ++first;
    if (last - first + 1 > kMaxCommandsPerFrame)
      return fmt::format("{}: more than {} commands are due within a third of a second (from {:g} s on), which "
                         "one frame would have to run",
                         sorted[last].line, kMaxCommandsPerFrame, sorted[first].at);
  }
  return "";
}

std::string ScriptDriver::Add(double at, std::string_view command) {
  std::istringstream words{std::string(command)};
  Command parsed{at, 0, {}, {}};
  if (std::string wrong = Parse(words, parsed); !wrong.empty()) return wrong;
  // Searches only from next_, so a time already past still lands among the waiting commands and
  // runs in the next Feed. With 1, 2, 2 and 3 waiting, a new 2 goes just before the 3.
  auto after = std::upper_bound(commands_.begin() + static_cast<std::ptrdiff_t>(next_), commands_.end(), at,
                                [](double t, const Command& c) { return t < c.at; });
  commands_.insert(after, std::move(parsed));
  return "";
}

// Feed raises feeds_ before running anything, so a command run in the fifth Feed that asks for 1
// frame gets its step in the sixth.
void ScriptDriver::Later(int frames, std::function<void(ll::World& world)> step) {
  later_.push_back({feeds_ + frames, std::move(step)});
}

void ScriptDriver::Feed(ll::World& world) {
  ++feeds_;
  // Steps asked for while these run belong to later frames, so the count taken now is enough.
  const std::size_t waiting = later_.size();
  for (std::size_t i = 0; i < waiting; ++i)
    if (later_[i].feed <= feeds_) {
      // The step is moved out before it runs because it may call Later, which can reallocate
      // later_; the loop uses indexes for the same reason. A moved-from function need not be
      // empty, so it is cleared to mark the entry as done.
      auto step = std::move(later_[i].step);
      later_[i].step = nullptr;
      step(world);
    }
  // Erased only after the loop, so that the indexes above stay valid.
  std::erase_if(later_, [](const LaterStep& s) { return !s.step; });
  const double now = world.Time().unscaledTime + kDueTolerance;
  for (; next_ < commands_.size() && commands_[next_].at <= now; ++next_) {
    const Command& command = commands_[next_];
    // The lookup finds its type: Parse accepted the name, and AddCommand adds or replaces types
    // but removes none.
    types_.find(command.name)->second.run(world, command.args);
  }
}

ll::GameObject* FindObjectByPath(ll::World& world, std::string_view path) {
  const std::vector<std::string> names = SplitPath(path);
  // All roots are searched for active objects first, so an active match under a later root beats
  // an inactive one under an earlier root.
  for (bool activeOnly : {true, false})
    for (ll::GameObject* root : world.Roots()) {
      ll::GameObject* found =
          names.size() == 1 ? FindBelow(*root, [&](const ll::GameObject& o) { return o.Name() == path; }, activeOnly)
                            : FindAlong(*root, names, 0, activeOnly);
      if (found) return found;
    }
  return nullptr;
}

ll::GameObject* FindObjectByIdOrPath(ll::World& world, std::string_view idOrPath) {
  // Both passes finish before the path is tried, so even an inactive object with this id wins over
  // an active one at the path.
  for (bool activeOnly : {true, false})
    for (ll::GameObject* root : world.Roots())
      if (auto* found = FindBelow(*root, [&](const ll::GameObject& o) { return o.AuthoredId() == idOrPath; }, activeOnly))
        return found;
  return FindObjectByPath(world, idOrPath);
}

// Calls nothing on the object: it only queues the two events at one point, down before up.
void PressObject(ll::World& world, const ll::GameObject& object) {
  const auto* rect = object.GetComponent<ll::RectTransform>();
  const ll::Vec2 centre = rect ? rect->ScreenRect().Center() : object.Position().XY();
  auto& input = world.Get<ll::PointerInput>();
  input.Down(kMouseFinger, centre);
  input.Up(kMouseFinger, centre);
}

}  // namespace lastline
