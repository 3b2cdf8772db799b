#pragma once
#include "platform/physics/BroadPhase.h"

namespace ll {

/// A uniform grid rebuilt from scratch whenever the circles change (a counting sort, no
/// allocation once its arrays have grown). Each circle sits in the cell of its centre; queries
/// widen by the largest radius instead.
class GridBroadPhase : public BroadPhase {
 public:
  void Rebuild(const PackedCircles& circles) override;
  void Overlap(const PackedCircles& circles, const CircleQuery& query, std::vector<std::uint32_t>& out) override;
  void Overlap(const PackedCircles& circles, const BoxQuery& query, std::vector<std::uint32_t>& out) override;

 private:
  template <class Query>
  void Find(const PackedCircles& circles, const Query& query, std::vector<std::uint32_t>& out);
  int Column(float x) const;
  int Row(float y) const;

  Vec2 origin_;
  float inverseCell_ = 1;  // cells per world unit
  int columns_ = 0, rows_ = 0;
  std::vector<std::uint32_t> cellStart_;  // columns × rows + 1 offsets into items_
  std::vector<std::uint32_t> items_;      // circle indices by cell, ascending within a cell
  std::vector<std::uint32_t> cellOf_;
};

}  // namespace ll
