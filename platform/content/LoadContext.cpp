#include "platform/content/LoadContext.h"

namespace ll {

PointerStep::PointerStep(LoadContext& ctx, std::string_view key) : ctx_(ctx), length_(ctx.pointer.size()) {
  ctx.pointer += '/';
  for (char c : key) {
    if (c == '~') ctx.pointer += "~0";
    else if (c == '/') ctx.pointer += "~1";
    else ctx.pointer += c;
  }
}

PointerStep::PointerStep(LoadContext& ctx, std::size_t index) : ctx_(ctx), length_(ctx.pointer.size()) {
  ctx.pointer += '/';
  ctx.pointer += std::to_string(index);
}

}  // namespace ll
