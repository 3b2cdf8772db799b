#include "platform/physics/ScanBroadPhase.h"

namespace ll {

void ScanBroadPhase::Rebuild(const PackedCircles& circles) { hit_.resize(circles.Size()); }

template <class Query>
void ScanBroadPhase::Scan(const PackedCircles& circles, const Query& query, std::vector<std::uint32_t>& out) {
  // Two passes: the tests alone form a loop the compiler turns into SIMD; hits are rare, so the
  // second pass's branch is nearly always predicted.
  auto n = static_cast<std::uint32_t>(circles.Size());
  for (std::uint32_t i = 0; i < n; ++i) hit_[i] = query.Hits(circles, i) ? 1 : 0;
  for (std::uint32_t i = 0; i < n; ++i)
    if (hit_[i]) out.push_back(i);
}

void ScanBroadPhase::Overlap(const PackedCircles& circles, const CircleQuery& query, std::vector<std::uint32_t>& out) {
  Scan(circles, query, out);
}

void ScanBroadPhase::Overlap(const PackedCircles& circles, const BoxQuery& query, std::vector<std::uint32_t>& out) {
  Scan(circles, query, out);
}

}  // namespace ll
