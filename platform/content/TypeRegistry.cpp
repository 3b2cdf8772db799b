/*
 * Answers lookups, by name or live instance, from what the Add functions stored; a miss gives
 * nullptr.
 */
#include "platform/content/TypeRegistry.h"

namespace ll {

TypeRegistry& TypeRegistry::Global() {
  static TypeRegistry registry;
  return registry;
}

const TypeInfo* TypeRegistry::FindComponent(std::string_view name) const {
  auto it = components_.find(name);
  return it == components_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::Types() const {
  std::vector<const TypeInfo*> types;
  for (auto& [name, type] : components_) types.push_back(type);
  // Unlike components, keyed by name, a record added twice is listed twice.
  types.insert(types.end(), records_.begin(), records_.end());
  return types;
}

const AssetKind* TypeRegistry::FindKind(std::string_view name) const {
  auto it = kinds_.find(name);
  return it == kinds_.end() ? nullptr : &it->second;
}

}  // namespace ll

namespace ll {

const TypeInfo* TypeRegistry::TypeOfInstance(const Component& component) const {
  // typeid gives the dynamic class, matched exactly: an unregistered subclass of a registered
  // component yields nullptr.
  auto it = byType_.find(typeid(component));
  return it == byType_.end() ? nullptr : it->second;
}

}  // namespace ll
