#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace ll {

class TypeInfo;
struct FieldInfo;
struct LoadContext;
class TypeRegistry;

/// One authored component of a tree node, its fields already matched to the type.
struct AuthoredComponent {
  const TypeInfo* type = nullptr;
  std::string typeName;
  std::vector<std::pair<const FieldInfo*, nlohmann::json>> fields;
  std::string pointer;  // JSON pointer of the component in its file
};

/// One authored object.
struct TreeNode {
  std::string name;
  std::string id;  // referred to as "#id" within the file
  bool active = true;
  Vec3 position;
  float rotation = 0;  // degrees about z
  Vec3 scale{1, 1, 1};
  std::vector<AuthoredComponent> components;
  std::vector<TreeNode> children;
  std::string pointer;
};

/// A template or a scene: trees of objects read from one file. A template has one root.
class ObjectTree {
 public:
  std::string id;
  std::string file;
  bool isScene = false;
  std::vector<TreeNode> roots;

  /// Parses `file` (a "Template" object or a "Scene" with "objects"); errors go to ctx. Checks
  /// keys, field types, asset references and "#id" references.
  void Read(const nlohmann::json& json, LoadContext& ctx, const TypeRegistry& registry);
};

/// Registers the "Template" and "Scene" kinds.
void RegisterObjectTreeKinds(TypeRegistry& registry);

}  // namespace ll
