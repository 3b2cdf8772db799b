#pragma once
// --script FILE: input fed at given times through the real pointer path.
#include <filesystem>
#include <functional>
#include <istream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace lastline {

/// A script command's words after its name.
using ScriptArgs = std::vector<std::string>;

/// How one command of a script is checked and run.
struct ScriptCommandType {
  /// Checks the arguments when the script is read; returns what is wrong, or "" when they are fine.
  std::function<std::string(const ScriptArgs& args)> check;
  /// Runs the command at the start of its frame, before the frame's pointer phase.
  std::function<void(ll::World& world, const ScriptArgs& args)> run;
};

/// Reads a script of lines `AT_SECONDS COMMAND ARGS...` ('#' starts a comment, blank lines are
/// fine) and feeds its commands into a world as their time comes. Knows `pointer down|move|up X Y`
/// (finger 0), `touch down|up` (finger 1 held at an empty corner) and `press OBJECT-ID-OR-PATH`;
/// the game adds its own commands with AddCommand before the script is read.
class ScriptDriver {
 public:
  ScriptDriver();
  ScriptDriver(const ScriptDriver&) = delete;  // the built-in commands keep `this`
  ScriptDriver& operator=(const ScriptDriver&) = delete;

  /// Adds (or replaces) a command; call before Load so that its lines are checked.
  void AddCommand(std::string name, ScriptCommandType type);

  /// The largest script file Load reads.
  static constexpr std::uintmax_t kMaxScriptBytes = 1u << 20;
  /// The most commands a script may have due within one frame of the longest kind (a third of a
  /// second): each can be as costly as a restart of the scene, and one frame would never end.
  static constexpr std::size_t kMaxCommandsPerFrame = 32;

  /// Reads and checks every line of the file (a regular file of at most kMaxScriptBytes). Returns the problems, each as "FILE:LINE: what"; the
  /// script runs only when there is none (the caller exits 2 otherwise).
  std::vector<std::string> Load(const std::filesystem::path& file);
  /// The same for text already open; `name` prefixes the messages.
  std::vector<std::string> Read(std::istream& in, std::string_view name);

  /// Adds one command, written as a line reads after its time (`buy 2`), to run at `at` after every
  /// command already due by then: how a bot's input enters. Returns what is wrong with it, or "".
  std::string Add(double at, std::string_view command);

  /// Runs, in file order among equal times, every command whose time has come by the world's
  /// unscaled clock. Call it before each World::Step.
  void Feed(ll::World& world);
  /// Whether every command has run, with every step it left for later frames.
  bool Finished() const { return next_ == commands_.size() && later_.empty(); }
  /// Runs `step` in the Feed `frames` frames after the current one (1 = the next frame), before
  /// the commands due then: how a command spreads a gesture over frames as a finger would.
  void Later(int frames, std::function<void(ll::World& world)> step);

 private:
  struct Command {
    double at;
    int line;
    std::string name;
    ScriptArgs args;
  };

  /// Reads `COMMAND ARGS...` into `parsed`; returns what is wrong, or "".
  std::string Parse(std::istream& words, Command& parsed) const;
  /// `word` as a message shows it, a byte-order mark written out.
  static std::string Readable(std::string word);
  /// "LINE: what" for the first line that makes too many commands due within one frame, or "".
  static std::string CrowdedFrame(const std::vector<Command>& sorted);

  std::map<std::string, ScriptCommandType, std::less<>> types_;
  std::vector<Command> commands_;  // by time, then by line (or by when Add came)
  std::size_t next_ = 0;
  ll::Vec2 touchAt_;  // where `touch down` put finger 1
  struct LaterStep {
    long long feed;
    std::function<void(ll::World& world)> step;
  };
  std::vector<LaterStep> later_;  // in the order they were asked for
  long long feeds_ = 0;
};

/// The object at `path`, names from its root joined by '/' ("Canvas/Hud/Restart"); a bare name
/// finds the first object of that name anywhere. Prefers active objects; nullptr when none.
/// Warning: the pointer is good only for the current step.
ll::GameObject* FindObjectByPath(ll::World& world, std::string_view path);
/// The first object authored with that "id" (active ones first), else the object at that path.
/// Warning: the pointer is good only for the current step.
ll::GameObject* FindObjectByIdOrPath(ll::World& world, std::string_view idOrPath);

/// Queues a press and release of finger 0 at the centre of the object's interface rectangle
/// (its position when it has none): a click in the coming frame.
void PressObject(ll::World& world, const ll::GameObject& object);

}  // namespace lastline
