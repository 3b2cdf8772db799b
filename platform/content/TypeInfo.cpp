/*
 * Looks up a described class's members by name and reads JSON objects into it. ReadFields reports
 * unset required fields, reads each key, then queues the rules, which need the values already in
 * the target.
 */
#include "platform/content/TypeInfo.h"

#include <algorithm>

#include "platform/content/LoadContext.h"

namespace ll {

// The result points into `fields`, so adding fields later may invalidate it.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  for (auto& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operation) const {
  for (auto& o : operations)
    if (o.name == operation) return &o;
  return nullptr;
}

const Component& TypeInfo::Prototype() const {
  // Made on first use and then kept; `create` must be set, so this is for component types only.
  if (!prototype_) prototype_ = create();
  return *prototype_;
}

void CheckRequiredFields(const TypeInfo& type, const nlohmann::json& object, LoadContext& ctx) {
  for (auto& f : type.fields)
    if (f.required && (!object.contains(f.name) || object[f.name].is_null()))
      ctx.Error("the required field \"" + f.name + "\" of " + type.name + " is not set");
}

void ApplyRules(const TypeInfo& type, const void* target, LoadContext& ctx) {
  if (!ctx.deferred) return;
  for (auto& f : type.fields) {
    // Defer copies the current pointer, so the step makes a later error name this field.
    PointerStep step(ctx, f.name);
    for (auto& rule : f.rules) ctx.Defer(rule(target));
  }
}

void ReadFields(const TypeInfo& type, void* target, const nlohmann::json& object, LoadContext& ctx,
                std::initializer_list<std::string_view> skip) {
  CheckRequiredFields(type, object, ctx);
  for (auto& [key, value] : object.items()) {
    if (std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
    PointerStep step(ctx, key);
    if (auto* field = type.FindField(key)) field->read(target, value, ctx);
    else ctx.Error("unknown field \"" + key + "\" of " + type.name);
  }
  ApplyRules(type, target, ctx);
}

}  // namespace ll
