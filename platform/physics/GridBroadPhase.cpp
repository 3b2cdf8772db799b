#include "platform/physics/GridBroadPhase.h"

#include <algorithm>
#include <cmath>

namespace ll {

void GridBroadPhase::Rebuild(const PackedCircles& circles) {
  std::size_t n = circles.Size();
  columns_ = rows_ = 0;
  if (n == 0) return;
  auto [minX, maxX] = std::minmax_element(circles.x.begin(), circles.x.end());
  auto [minY, maxY] = std::minmax_element(circles.y.begin(), circles.y.end());
  origin_ = {*minX, *minY};
  float width = *maxX - *minX, height = *maxY - *minY;
  // About one circle per cell over the occupied square, but no cell narrower than a circle, so a
  // query widened by the largest radius reaches only its neighbours.
  float cell = std::max({2 * circles.maxRadius, std::max(width, height) / std::sqrt(static_cast<float>(n)), 1e-3f});
  inverseCell_ = 1 / cell;
  columns_ = static_cast<int>(width / cell) + 1;
  rows_ = static_cast<int>(height / cell) + 1;

  cellStart_.assign(static_cast<std::size_t>(columns_) * rows_ + 1, 0);
  cellOf_.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    cellOf_[i] = static_cast<std::uint32_t>(Row(circles.y[i]) * columns_ + Column(circles.x[i]));
    ++cellStart_[cellOf_[i] + 1];
  }
  for (std::size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
  items_.resize(n);
  // Filling in index order keeps each cell ascending; each cell's start serves as its write cursor.
  for (std::size_t i = 0; i < n; ++i) {
    std::uint32_t& cursor = cellStart_[cellOf_[i]];
    items_[cursor++] = static_cast<std::uint32_t>(i);
  }
  // The cursors now stand at each cell's end, which is the next cell's start: shift them back.
  for (std::size_t c = cellStart_.size() - 1; c > 0; --c) cellStart_[c] = cellStart_[c - 1];
  cellStart_[0] = 0;
}

int GridBroadPhase::Column(float x) const {
  return std::clamp(static_cast<int>(std::floor((x - origin_.x) * inverseCell_)), 0, columns_ - 1);
}

int GridBroadPhase::Row(float y) const {
  return std::clamp(static_cast<int>(std::floor((y - origin_.y) * inverseCell_)), 0, rows_ - 1);
}

template <class Query>
void GridBroadPhase::Find(const PackedCircles& circles, const Query& query, std::vector<std::uint32_t>& out) {
  if (columns_ == 0) return;
  Vec2 lo = query.Min(), hi = query.Max();
  float reach = circles.maxRadius;
  // Clamping folds far-away queries onto the edge cells, which is harmless: the exact test decides.
  int c0 = Column(lo.x - reach), c1 = Column(hi.x + reach);
  int r0 = Row(lo.y - reach), r1 = Row(hi.y + reach);
  std::size_t first = out.size();
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) {
      auto cell = static_cast<std::size_t>(r * columns_ + c);
      for (std::uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k)
        if (query.Hits(circles, items_[k])) out.push_back(items_[k]);
    }
  std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());  // creation order across cells
}

void GridBroadPhase::Overlap(const PackedCircles& circles, const CircleQuery& query, std::vector<std::uint32_t>& out) {
  Find(circles, query, out);
}

void GridBroadPhase::Overlap(const PackedCircles& circles, const BoxQuery& query, std::vector<std::uint32_t>& out) {
  Find(circles, query, out);
}

}  // namespace ll
