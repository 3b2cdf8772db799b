#include "platform/render/NoticeOverlay.h"

#include <algorithm>

#include "platform/core/Canvas.h"
#include "platform/render/Painter.h"

namespace ll {

namespace {
// Canvas pixels. A phone shows the 1080-pixel canvas about 400 points wide, so 42 reads as 15.
constexpr int kTextSize = 42;
constexpr float kMargin = 24, kPadding = 30;
constexpr float kTop = 170;  // below the top bar, whose buttons stay in reach
}  // namespace

void DrawNotice(Painter& painter, std::string_view text) {
  TextStyle style;
  style.size = kTextSize;
  style.color = {1, 0.92f, 0.88f, 1};
  style.wrapWidth = static_cast<int>(kCanvasWidth - 2 * (kMargin + kPadding));
  const Vec2 size = painter.TextSize(text, style);
  const float top = kCanvasHeight - kTop;
  const float height = std::min(size.y + 2 * kPadding, top - kMargin);
  const Rect panel{{kMargin, top - height}, {kCanvasWidth - kMargin, top}};
  painter.FillRect(panel, {0.32f, 0.02f, 0.04f, 0.93f});
  painter.FillRect({{panel.min.x, panel.max.y - 10}, panel.max}, {0.95f, 0.3f, 0.25f, 1});  // a red bar on top
  const Rect inside{{panel.min.x + kPadding, panel.min.y + kPadding}, {panel.max.x - kPadding, panel.max.y - kPadding}};
  painter.Clip(&inside);
  painter.DrawText(text, style, inside, BoxAlign::Start, BoxAlign::End);
  painter.Clip(nullptr);
}

}  // namespace ll
