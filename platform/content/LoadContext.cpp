/*
 * Keeps a context's JSON pointer on the value being read. Each PointerStep notes the length before
 * it appends, so steps must end in reverse order of creation.
 */
#include "platform/content/LoadContext.h"

namespace ll {

// The key "a/b" is appended as "/a~1b".
void AppendPointerToken(std::string& pointer, std::string_view key) {
  pointer += '/';
  for (char c : key) {
    if (c == '~') pointer += "~0";
    else if (c == '/') pointer += "~1";
    else pointer += c;
  }
}

PointerStep::PointerStep(LoadContext& ctx, std::string_view key) : ctx_(ctx), length_(ctx.pointer.size()) {
  AppendPointerToken(ctx.pointer, key);
}

PointerStep::PointerStep(LoadContext& ctx, std::size_t index) : ctx_(ctx), length_(ctx.pointer.size()) {
  ctx.pointer += '/';
  ctx.pointer += std::to_string(index);
}

}  // namespace ll
