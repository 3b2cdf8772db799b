#pragma once
#include <string_view>

namespace ll {

class Painter;

/// `text` in a dark panel across the top of the canvas, over everything, sized to the text: large
/// enough to read on a phone held upright.
void DrawNotice(Painter& painter, std::string_view text);

}  // namespace ll
