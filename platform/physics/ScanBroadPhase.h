#pragma once
#include "platform/physics/BroadPhase.h"

namespace ll {

/// Tests every circle: no structure to keep up to date, a tight loop over packed arrays.
class ScanBroadPhase : public BroadPhase {
 public:
  void Rebuild(const PackedCircles& circles) override;
  void Overlap(const PackedCircles& circles, const CircleQuery& query, std::vector<std::uint32_t>& out) override;
  void Overlap(const PackedCircles& circles, const BoxQuery& query, std::vector<std::uint32_t>& out) override;

 private:
  template <class Query>
  void Scan(const PackedCircles& circles, const Query& query, std::vector<std::uint32_t>& out);

  std::vector<std::uint32_t> hits_;  // one slot per circle, so the loop can write without branching
};

}  // namespace ll
