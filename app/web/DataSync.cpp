#include "app/web/DataSync.h"

#include <emscripten.h>

#include <system_error>

EM_JS(void, AskPageToSaveData, (), { Module.saveData(); });

namespace lastline {

namespace {
constexpr int kFramesBetweenLooks = 30;  // a look lists the folder: not worth doing every frame
}

DataSync::DataSync(std::filesystem::path folder) : folder_(std::move(folder)), seen_(Fingerprint()) {}

void DataSync::AfterFrame() {
  if (++frames_ % kFramesBetweenLooks != 0) return;
  std::string now = Fingerprint();
  if (now == seen_) return;
  seen_ = std::move(now);
  AskPageToSaveData();
}

std::string DataSync::Fingerprint() const {
  std::string print;
  std::error_code ec;
  for (auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    print += entry.path().filename().string();
    print += ':' + std::to_string(entry.file_size(ec));
    print += ':' + std::to_string(static_cast<long long>(entry.last_write_time(ec).time_since_epoch().count())) + '\n';
  }
  return print;
}

}  // namespace lastline
