#pragma once
// Reading what a scene or template file authors, for checks that span several files.
#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/content/ObjectTree.h"
#include "platform/content/TypeInfo.h"

/// One authored component and the object that carries it.
struct Authored {
  const ll::TreeNode* node;
  const ll::AuthoredComponent* component;
};

/// The authored value of the component's field `name`, or nullptr when it is not written.
const nlohmann::json* AuthoredField(const ll::AuthoredComponent& component, std::string_view name);
/// The object whose id `reference` ("#id") names, or nullptr.
const ll::TreeNode* ReferencedNode(const ll::ObjectTree& tree, const nlohmann::json& reference);
/// The first component of the node that is a T, or nullptr.
const ll::AuthoredComponent* FindAuthored(const ll::TreeNode& node, const std::function<bool(const ll::TypeInfo&)>& isWanted);
/// Every component in the tree, depth first in file order, whose type passes `isWanted`.
void ForEachAuthored(const ll::ObjectTree& tree, const std::function<bool(const ll::TypeInfo&)>& isWanted,
                     const std::function<void(const Authored&)>& each);

template <class T>
bool IsType(const ll::TypeInfo& type) {
  return type.IsA<T>();
}
