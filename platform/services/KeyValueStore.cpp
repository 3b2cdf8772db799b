#include "platform/services/KeyValueStore.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>
#include <variant>

namespace ll {
namespace {

using Values = std::map<std::string, int, std::less<>>;

// A writer's temporary file is the store's name, this mark and the writer's process id.
constexpr std::string_view kTempMark = ".tmp-";

bool ProcessIsGone(std::string_view pid) {
  if (pid.empty() || pid.find_first_not_of("0123456789") != std::string_view::npos || pid.size() > 9) return true;
  return ::kill(static_cast<pid_t>(std::stoi(std::string(pid))), 0) != 0 && errno == ESRCH;
}

std::system_error ErrnoError(const std::string& what) { return {errno, std::generic_category(), what}; }

std::optional<int> AsInt(const nlohmann::json& value) {
  if (value.is_number_unsigned()) {
    const auto v = value.get<std::uint64_t>();
    if (v <= INT_MAX) return static_cast<int>(v);
  } else if (value.is_number_integer()) {
    const auto v = value.get<std::int64_t>();
    if (v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
  }
  return std::nullopt;
}

/// The stored values, or why the text is not a store.
std::variant<Values, std::string> Parse(const std::string& text) {
  const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return std::string("not valid JSON");
  if (!json.is_object()) return std::string("not a JSON object");
  Values values;
  for (const auto& [key, value] : json.items()) {
    const auto number = AsInt(value);
    if (!number) return fmt::format("the value of \"{}\" is not a 32-bit integer", key);
    values.emplace(key, *number);
  }
  return values;
}

struct StoreText {
  std::string text;
  std::string problem;  // why it cannot be a store; empty when `text` is the whole file
};

StoreText ReadBounded(const std::filesystem::path& file) {
  // Non-blocking, so that a FIFO in the store's place cannot stall the start; the type check then
  // turns down devices and folders, which could be endless.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {{}, "it cannot be opened"};
  struct stat info {};
  std::string text, problem;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) problem = "it is not a regular file";
  char buffer[4096];
  while (problem.empty()) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) problem = "it cannot be read";
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.size() > KeyValueStore::kMaxFileBytes)
      problem = fmt::format("it is larger than {} bytes", KeyValueStore::kMaxFileBytes);
  }
  ::close(fd);
  return {std::move(text), std::move(problem)};
}

void WriteAndSync(const std::filesystem::path& path, std::string_view text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw ErrnoError("cannot create " + path.string());
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const auto error = ErrnoError("cannot write " + path.string());
      ::close(fd);
      throw error;
    }
    done += static_cast<std::size_t>(n);
  }
  // The data must be on disk before the rename makes it the store, or a crash could expose an
  // empty file under the real name.
  if (::fsync(fd) != 0) {
    const auto error = ErrnoError("cannot sync " + path.string());
    ::close(fd);
    throw error;
  }
  if (::close(fd) != 0) throw ErrnoError("cannot close " + path.string());
}

std::string QuotedKey(std::string_view key) {
  // Replacing bad UTF-8 in keys keeps one odd key from making the whole store unsaveable.
  return nlohmann::json(std::string(key)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AppendInt(std::string& text, int value) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text.append(digits, end);
}

void SyncDirectory(const std::filesystem::path& dir) {
  // Makes the rename itself durable; best effort, since the new file is complete either way.
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file, Log& log)
    : file_(std::move(file)), dir_(file_.parent_path()), log_(log) {
  Load();
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
  const auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second.value;
}

void KeyValueStore::SetInt(std::string_view key, int value) {
  // Looking up first keeps a repeated write of an existing key free of allocation.
  const auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), Entry{value, QuotedKey(key)});
    changed_ = true;
  } else if (it->second.value != value) {
    it->second.value = value;
    changed_ = true;
  }
  if (onSet) onSet(key, value);
}

bool KeyValueStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void KeyValueStore::Flush() {
  if (!changed_ || file_.empty()) return;
  // Cleared before trying: a data directory that refuses writes is reported once, not every frame;
  // the next change tries again with every value.
  changed_ = false;
  try {
    Write();
  } catch (const std::system_error& e) {
    std::string message = fmt::format("Could not save the key-value store {}: {}", file_.string(), e.what());
    if (loggedErrors_.contains(message)) ++repeatedErrors_;
    else log_.Error(*loggedErrors_.insert(std::move(message)).first);
  }
}

KeyValueStore::~KeyValueStore() {
  if (repeatedErrors_ > 0)
    log_.Error(fmt::format("The key-value store {} failed to save {} more times with an error above", file_.string(),
                           repeatedErrors_));
}

void KeyValueStore::Load() {
  RemoveStaleTemps();
  std::error_code ec;
  if (std::filesystem::symlink_status(file_, ec).type() == std::filesystem::file_type::not_found) return;
  const auto read = ReadBounded(file_);
  if (!read.problem.empty()) return SetAside(read.problem);
  auto parsed = Parse(read.text);
  if (auto* reason = std::get_if<std::string>(&parsed)) return SetAside("it is " + *reason);
  for (auto& [key, value] : std::get<Values>(parsed)) values_.emplace(key, Entry{value, QuotedKey(key)});
}

void KeyValueStore::RemoveStaleTemps() const {
  // A writer killed between creating its temp file and the rename leaves it behind; one whose
  // process still runs may be about to rename it, and is left alone.
  const std::string prefix = file_.filename().string() + std::string(kTempMark);
  const std::string legacy = file_.filename().string() + ".tmp";  // the one shared name of before
  std::error_code ec;
  const auto dir = file_.parent_path().empty() ? std::filesystem::path(".") : file_.parent_path();
  for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const bool stale =
        name == legacy || (name.rfind(prefix, 0) == 0 && ProcessIsGone(std::string_view(name).substr(prefix.size())));
    std::error_code ignored;
    if (stale) std::filesystem::remove(it->path(), ignored);
  }
}

void KeyValueStore::SetAside(std::string_view reason) {
  // Never delete or overwrite what the player had: the first free number keeps every earlier copy.
  std::filesystem::path aside;
  for (int n = 1;; ++n) {
    aside = file_;
    aside += ".corrupt-" + std::to_string(n);
    std::error_code ec;
    if (!std::filesystem::exists(aside, ec)) break;
  }
  std::error_code ec;
  std::filesystem::rename(file_, aside, ec);
  const auto outcome =
      ec ? fmt::format("could not set it aside ({})", ec.message()) : fmt::format("set aside as {}", aside.string());
  log_.Error(fmt::format("The key-value store {} is unusable ({}); {}; starting with an empty store.", file_.string(),
                         reason, outcome));
}

void KeyValueStore::Write() {
  // Every part of a write reuses what the earlier ones made: saving the play time every second
  // keeps a steady frame free of heap allocations.
  if (!dirMade_ && !dir_.empty()) std::filesystem::create_directories(dir_);
  dirMade_ = true;
  // A name of this process's own (named again in a forked child): a second game on the same data
  // folder writes its own temp file, so each rename publishes one whole store and the later one wins.
  if (const pid_t pid = ::getpid(); pid != tempOwner_) {
    tempOwner_ = pid;
    temp_ = file_;
    temp_ += std::string(kTempMark) + std::to_string(pid);
  }
  text_.clear();
  text_ += '{';
  std::string_view separator = "\n  ";
  for (const auto& [key, entry] : values_) {
    text_ += separator;
    text_ += entry.quoted;
    text_ += ": ";
    AppendInt(text_, entry.value);
    separator = ",\n  ";
  }
  text_ += values_.empty() ? "}\n" : "\n}\n";
  try {
    WriteAndSync(temp_, text_);
    if (::rename(temp_.c_str(), file_.c_str()) != 0) throw ErrnoError("cannot rename " + temp_.string());
  } catch (const std::system_error&) {
    dirMade_ = false;  // the folder may be what went away: the next write makes it again
    ::unlink(temp_.c_str());
    throw;
  }
  SyncDirectory(dir_);
}

}  // namespace ll
