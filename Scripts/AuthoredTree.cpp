/*
 * Searches loaded object trees by node id, by component type and by field name. Walk and FindNode
 * both recurse from a root and take a node before its children, so results follow file order.
 * Results are pointers into the tree, so the tree must outlive them, and a miss is nullptr.
 */
#include "Scripts/AuthoredTree.h"

namespace {

// When two nodes share an id, the one met first depth first wins.
const ll::TreeNode* FindNode(const ll::TreeNode& node, std::string_view id) {
  if (node.id == id) return &node;
  for (auto& child : node.children)
    if (const ll::TreeNode* found = FindNode(child, id)) return found;
  return nullptr;
}

void Walk(const ll::TreeNode& node, const std::function<bool(const ll::TypeInfo&)>& isWanted,
          const std::function<void(const Authored&)>& each) {
  for (auto& component : node.components)
    if (component.type && isWanted(*component.type)) each({&node, &component});
  for (auto& child : node.children) Walk(child, isWanted, each);
}

}  // namespace

const nlohmann::json* AuthoredField(const ll::AuthoredComponent& component, std::string_view name) {
  for (auto& [field, value] : component.fields)
    if (field->name == name) return &value;
  return nullptr;
}

// With "#wall" the search runs for "wall" through each root in turn; a value that is not a string,
// or lacks the '#', gives nullptr before any search.
const ll::TreeNode* ReferencedNode(const ll::ObjectTree& tree, const nlohmann::json& reference) {
  if (!reference.is_string()) return nullptr;
  std::string_view text = reference.get_ref<const std::string&>();
  if (!text.starts_with('#')) return nullptr;
  for (auto& root : tree.roots)
    if (const ll::TreeNode* found = FindNode(root, text.substr(1))) return found;
  return nullptr;
}

const ll::AuthoredComponent* FindAuthored(const ll::TreeNode& node, const std::function<bool(const ll::TypeInfo&)>& isWanted) {
  for (auto& component : node.components)
    if (component.type && isWanted(*component.type)) return &component;
  return nullptr;
}

void ForEachAuthored(const ll::ObjectTree& tree, const std::function<bool(const ll::TypeInfo&)>& isWanted,
                     const std::function<void(const Authored&)>& each) {
  for (auto& root : tree.roots) Walk(root, isWanted, each);
}
