/*
 * Keeps a file of newline-ended lines in which the newline marks a line as finished. Reading loads
 * the whole file and splits it after the last newline: what comes before becomes the lines, what
 * comes after goes to a side file and is cut off. Appending measures the file, writes at its end
 * and cuts back to the measured size on a short write, so it relies on nobody else appending in
 * between. A failed read is logged; a failed append is returned as text.
 */
#include "platform/services/OutboxFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fmt/format.h>
#include <fstream>

namespace ll {
namespace {

// Has to run before another call can change errno.
std::string Errno(std::string_view what) { return fmt::format("{} ({})", what, std::strerror(errno)); }

std::string ReadRegularFile(const std::filesystem::path& file, std::string& problem) {
  // Non-blocking and regular files only: a FIFO or a device in the outbox's place must not stall
  // the start.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT && errno != ENOTDIR) problem = Errno("it cannot be opened");  // else: none yet
    return {};
  }
  struct stat info {};
  std::string text;
  // Checks the open descriptor, not the path, so the file tested is the one read; a failure here
  // skips the loop but still reaches close.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) problem = "it is not a regular file";
  char buffer[4096];
  while (problem.empty()) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) problem = Errno("it cannot be read");
    // Zero is the end of the file; after an error the caller drops what was read so far.
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

std::filesystem::path FreeBrokenName(const std::filesystem::path& file) {
  for (int n = 1;; ++n) {
    auto aside = file;
    aside += ".broken-" + std::to_string(n);
    std::error_code ec;
    if (!std::filesystem::exists(aside, ec)) return aside;
  }
}

void SetAsideBrokenTail(const std::filesystem::path& file, std::string_view tail, std::size_t wholeBytes,
                        const Log& log) {
  const auto aside = FreeBrokenName(file);
  std::ofstream(aside, std::ios::binary) << tail;
  std::error_code ec;
  std::filesystem::resize_file(file, wholeBytes, ec);
  log.Error(fmt::format("The analytics outbox {} ended in a broken line of {} bytes; {}", file.string(), tail.size(),
                        ec ? "it could not be cut off (" + ec.message() + ")" : "set aside as " + aside.string()));
}

}  // namespace

std::vector<std::string> ReadOutboxLines(const std::filesystem::path& file, const Log& log) {
  std::string problem;
  const std::string text = ReadRegularFile(file, problem);
  if (!problem.empty()) {
    log.Error(fmt::format("The analytics outbox {} cannot be read: {}", file.string(), problem));
    return {};
  }
  // Five bytes with a newline as the third give 3 and a tail of two; without any newline the whole
  // text is tail.
  const std::size_t whole = text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1;
  if (whole < text.size()) SetAsideBrokenTail(file, std::string_view(text).substr(whole), whole, log);
  std::vector<std::string> lines;
  // `whole` ends just past a newline, so each find succeeds; an empty line comes out as an empty
  // string.
  for (std::size_t begin = 0; begin < whole;) {
    const std::size_t end = text.find('\n', begin);
    lines.emplace_back(text, begin, end - begin);
    begin = end + 1;
  }
  return lines;
}

std::string AppendOutboxLine(const std::filesystem::path& file, std::string_view line) {
  std::string whole(line);
  whole += '\n';
  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return Errno("cannot open it");
  struct stat info {};
  std::string problem;
  // Without the size there is no point to cut back to, so nothing is written.
  if (::fstat(fd, &info) != 0) problem = Errno("cannot read its size");
  ssize_t written = 0;
  while (problem.empty()) {
    written = ::write(fd, whole.data(), whole.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) problem = Errno("cannot write it");
    break;
  }
  // With 100 bytes before and 10 of 30 written, the file is cut to 100 again.
  if (problem.empty() && static_cast<std::size_t>(written) < whole.size()) {
    // Part of a line would glue the next event to it: take the part back.
    problem = fmt::format("only {} of its {} bytes were written", written, whole.size());
    if (::ftruncate(fd, info.st_size) != 0) problem += Errno(", and they could not be taken back");
  }
  if (::close(fd) != 0 && problem.empty()) problem = Errno("cannot close it");
  return problem;
}

}  // namespace ll
