/*
 * Turns changes in a folder into save requests to the page. The constructor takes a first
 * fingerprint, so files already there ask for no save; after that, a frame's look compares a fresh
 * fingerprint with the last one and calls the page's JavaScript only when they differ.
 */
#include "app/web/DataSync.h"

#include <emscripten.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <system_error>

EM_JS(void, AskPageToSaveData, (), { Module.saveData(); });

namespace lastline {

namespace {
constexpr double kMillisecondsBetweenLooks = 500;  // a look reads the folder: not worth every frame
}

DataSync::DataSync(std::filesystem::path folder)
    : folder_(std::move(folder)), seen_(Fingerprint()), lastLook_(emscripten_get_now()) {}

void DataSync::AfterFrame() {
  double now = emscripten_get_now();
  // After a look at 1000 ms, a frame at 1499 returns here and one at 1500 looks again.
  if (now - lastLook_ < kMillisecondsBetweenLooks) return;
  lastLook_ = now;
  std::string print = Fingerprint();
  if (print == seen_) return;
  seen_ = std::move(print);
  AskPageToSaveData();
}

std::string DataSync::Fingerprint() const {
  std::string print;
  std::error_code ec;
  // With the error code, a folder that can't be opened yields no entries, hence an empty
  // fingerprint.
  for (auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string content{std::istreambuf_iterator<char>(in), {}};
    print += entry.path().filename().string() + ':' + std::to_string(std::hash<std::string>{}(content)) + '\n';
  }
  return print;
}

}  // namespace lastline
