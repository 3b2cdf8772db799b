#include "platform/physics/ScanBroadPhase.h"

namespace ll {

void ScanBroadPhase::Rebuild(const PackedCircles& circles) { hits_.resize(circles.Size()); }

template <class Query>
void ScanBroadPhase::Scan(const PackedCircles& circles, const Query& query, std::vector<std::uint32_t>& out) {
  // Branch-free compaction: hits are rare, and a mispredicted branch costs more than the write.
  std::size_t found = 0;
  auto n = static_cast<std::uint32_t>(circles.Size());
  for (std::uint32_t i = 0; i < n; ++i) {
    hits_[found] = i;
    found += query.Hits(circles, i) ? 1 : 0;
  }
  out.insert(out.end(), hits_.begin(), hits_.begin() + static_cast<std::ptrdiff_t>(found));
}

void ScanBroadPhase::Overlap(const PackedCircles& circles, const CircleQuery& query, std::vector<std::uint32_t>& out) {
  Scan(circles, query, out);
}

void ScanBroadPhase::Overlap(const PackedCircles& circles, const BoxQuery& query, std::vector<std::uint32_t>& out) {
  Scan(circles, query, out);
}

}  // namespace ll
