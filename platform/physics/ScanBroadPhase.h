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

  std::vector<std::uint32_t> hit_;  // per circle, 1 when the current query hits it
};

}  // namespace ll
