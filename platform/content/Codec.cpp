/*
 * Does the type-independent work behind the Codec templates: wording values and types for
 * messages, looking up asset ids and "#id" references, checking which components a template
 * carries, and reading short float lists. Problems are reported through the LoadContext, and the
 * lookups then return nullptr and the float reader false. The template checks look into other
 * assets' trees, so they need those trees to be read already.
 */
#include "platform/content/Codec.h"

#include <cxxabi.h>

#include <fmt/format.h>

#include <cstdlib>
#include <memory>

#include "platform/content/ContentDb.h"
#include "platform/content/ObjectTree.h"
#include "platform/content/TypeRegistry.h"

namespace ll::detail {

std::string Kind(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return j.get<bool>() ? "true" : "false";
    case nlohmann::json::value_t::string: return "the string " + j.dump();
    case nlohmann::json::value_t::array: return "a list";
    case nlohmann::json::value_t::object: return "an object";
    // Signed, unsigned and floating-point numbers are separate value types in the JSON library and
    // all land here.
    default: return "the number " + j.dump();
  }
}

std::string Demangle(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so it must be released with free, not delete.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string text = status == 0 ? name.get() : type.name();
  // Content authors know the plain class names, whatever namespace holds them.
  std::size_t templateStart = text.find('<');
  // Searching backwards from the first '<' leaves qualifiers inside template arguments alone:
  // "ns::Box<ns::Item>" becomes "Box<ns::Item>". Without a '<' the whole text is searched.
  std::size_t qualifier = text.rfind("::", templateStart);
  if (qualifier != std::string::npos) text.erase(0, qualifier + 2);
  return text;
}

void* FindAsset(LoadContext& ctx, std::string_view id, std::type_index type, std::string_view typeName) {
  const AssetEntry* entry = ctx.db ? ctx.db->Find(id) : nullptr;
  if (!entry) {
    ctx.Error("refers to \"" + std::string(id) + "\", which does not exist");
    return nullptr;
  }
  // The type must match exactly, not merely derive from it: the result is a void* that the pointer
  // codec casts straight to T*.
  if (entry->type != type) {
    ctx.Error("refers to \"" + std::string(id) + "\", which is a " + entry->kind->name + ", not a " + std::string(typeName));
    return nullptr;
  }
  return entry->value.get();
}

// Works in two modes. With liveIds it returns the actual object; otherwise it only checks the id
// against declaredIds and returns nullptr even when the reference is good, so the Ref codec leaves
// its field as it was. The text must start with '#', which that codec checks first.
GameObject* ResolveObject(LoadContext& ctx, const std::string& text, const std::function<bool(const TypeInfo&)>& has,
                          std::string_view typeName) {
  std::string id = text.substr(1);
  if (ctx.liveIds) {
    auto it = ctx.liveIds->find(id);
    if (it != ctx.liveIds->end()) return it->second;
    ctx.Error("refers to \"" + text + "\", which is not in this file");
    return nullptr;
  }
  if (!ctx.declaredIds) {
    ctx.Error("an \"#id\" reference is only possible inside a template or scene");
    return nullptr;
  }
  auto it = ctx.declaredIds->find(id);
  if (it == ctx.declaredIds->end()) {
    ctx.Error("refers to \"" + text + "\", which is not in this file");
    return nullptr;
  }
  for (auto* type : it->second)
    if (has(*type)) return nullptr;
  // An object declared without any types never reaches the test above, yet is still a valid
  // GameObject target.
  if (typeName != "GameObject") ctx.Error("refers to \"" + text + "\", which has no " + std::string(typeName));
  return nullptr;
}

std::string Number(double value) {
  return fmt::format("{}", value);
}

void CheckCarrying(const ObjectTree* tree, const std::function<bool(const TypeInfo&)>& isWanted,
                   std::string_view typeName, LoadContext& ctx) {
  if (!tree) return;  // whether it may be left out is Required's business
  // Only the first root's own components count; one on a child does not satisfy the rule.
  if (!tree->roots.empty())
    for (auto& c : tree->roots.front().components)
      if (c.type && isWanted(*c.type)) return;
  ctx.Error("the template \"" + tree->id + "\" has no " + std::string(typeName) + " on its root");
}

namespace {
bool AnyNodeCarries(const std::vector<TreeNode>& nodes, const std::function<bool(const TypeInfo&)>& isUnwanted) {
  for (const TreeNode& node : nodes) {
    for (const auto& c : node.components)
      if (c.type && isUnwanted(*c.type)) return true;
    if (AnyNodeCarries(node.children, isUnwanted)) return true;
  }
  return false;
}
}  // namespace

void CheckCarryingNone(const ObjectTree* tree, const std::function<bool(const TypeInfo&)>& isUnwanted,
                       std::string_view typeName, LoadContext& ctx) {
  if (tree && AnyNodeCarries(tree->roots, isUnwanted))
    ctx.Error("the template \"" + tree->id + "\" carries a " + std::string(typeName) + ", which has no place here");
}

Schema FloatsSchema(std::size_t min, std::size_t max) {
  const double largest = std::numeric_limits<float>::max();
  return {{"type", "array"},
          {"items", {{"type", "number"}, {"minimum", -largest}, {"maximum", largest}}},
          {"minItems", min},
          {"maxItems", max}};
}

// `out` needs room for `max` floats. Entries are written as they are read, so if the second is
// refused, the first has already been replaced.
bool ReadFloats(const nlohmann::json& j, float* out, std::size_t min, std::size_t max, LoadContext& ctx) {
  if (!j.is_array() || j.size() < min || j.size() > max) {
    ctx.Error("expected a list of " + std::to_string(min) + (min == max ? "" : " to " + std::to_string(max)) +
              " numbers, got " + Kind(j));
    return false;
  }
  for (std::size_t i = 0; i < j.size(); ++i) {
    PointerStep step(ctx, i);
    auto v = NumberUpTo(j[i], std::numeric_limits<float>::max(), ctx);
    if (!v) return false;
    out[i] = static_cast<float>(*v);
  }
  return true;
}

}  // namespace ll::detail
