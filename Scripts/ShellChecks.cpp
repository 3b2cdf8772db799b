/*
 * Walks every object tree in the content database, root by root and depth first, and reports scene
 * names that match no scene. Errors are collected rather than thrown, so one run lists them all.
 */
#include "Scripts/ShellChecks.h"

#include "Scripts/Managers/SceneManager.h"
#include "platform/content/ContentDb.h"
#include "platform/content/ObjectTree.h"
#include "platform/content/TypeInfo.h"

namespace {

void CheckNode(const ll::TreeNode& node, const ll::ObjectTree& tree, const ll::ContentDb& db, ll::ContentErrors& errors) {
  for (const ll::AuthoredComponent& component : node.components) {
    // Components without a resolved type are skipped. IsA is asked of the type, and only the
    // authored fields are read, so no component is built for the check.
    if (!component.type || !component.type->IsA<SceneManager>()) continue;
    for (const auto& [field, value] : component.fields)
      if (field->name == "sceneName" && value.is_string() && !db.FindScene(value.get<std::string>()))
        errors.Error(tree.file, component.pointer + "/sceneName", "no scene \"" + value.get<std::string>() + "\"");
  }
  for (const ll::TreeNode& child : node.children) CheckNode(child, tree, db, errors);
}

}  // namespace

void CheckSceneButtons(const ll::ContentDb& db, ll::ContentErrors& errors) {
  for (const ll::AssetEntry* entry : db.AllOf<ll::ObjectTree>()) {
    // The entry holds its value untyped; the cast relies on AllOf having selected object trees.
    const auto& tree = *static_cast<const ll::ObjectTree*>(entry->value.get());
    for (const ll::TreeNode& root : tree.roots) CheckNode(root, tree, db, errors);
  }
}
