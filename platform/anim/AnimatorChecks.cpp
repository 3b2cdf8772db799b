/*
 * Finds animation events that no component of the animated object can answer. CheckAnimatorEvents
 * walks every ObjectTree in the database from its roots, follows each Animator's authored
 * controller id to its AnimationController, and looks for the called operations on the same node.
 * Errors point into the tree's file, where the controller is chosen.
 */
#include "platform/anim/AnimatorChecks.h"

#include <set>

#include "platform/anim/Animator.h"
#include "platform/content/ContentDb.h"
#include "platform/content/ObjectTree.h"

namespace ll {

namespace {

const nlohmann::json* ControllerField(const AuthoredComponent& authored) {
  for (auto& [field, value] : authored.fields)
    if (field->name == "controller") return &value;
  return nullptr;
}

bool AnyComponentOffers(const TreeNode& node, const std::string& operation) {
  for (auto& c : node.components)
    if (c.type && c.type->FindOperation(operation)) return true;
  return false;
}

void CheckNode(const ContentDb& db, const ObjectTree& tree, const TreeNode& node, ContentErrors& errors) {
  for (auto& authored : node.components) {
    if (!authored.type || !authored.type->IsA<Animator>()) continue;
    const nlohmann::json* field = ControllerField(authored);
    // Checked first because get_ref throws when the value is not a string.
    if (!field || !field->is_string()) continue;
    const std::string& id = field->get_ref<const std::string&>();
    const auto* controller = db.Get<AnimationController>(id);
    if (!controller) continue;  // a dangling id is already reported where the field was read
    std::set<std::string> missing;  // one error per operation, however many events call it
    // The insert is tried only for an unanswered call and succeeds once, so the error names the
    // first state making that call.
    for (auto& state : controller->states)
      for (auto& event : state.events)
        if (!AnyComponentOffers(node, event.call) && missing.insert(event.call).second)
          errors.Error(tree.file, authored.pointer + "/controller",
                       "\"" + id + "\" calls \"" + event.call + "\" (state \"" + state.name +
                           "\"), which no component of this object offers");
  }
  // A child is judged by its own components; operations offered by its parent do not count.
  for (auto& child : node.children) CheckNode(db, tree, child, errors);
}

}  // namespace

void CheckAnimatorEvents(const ContentDb& db, ContentErrors& errors) {
  for (const AssetEntry* entry : db.AllOf<ObjectTree>()) {
    const auto& tree = *static_cast<const ObjectTree*>(entry->value.get());
    for (auto& root : tree.roots) CheckNode(db, tree, root, errors);
  }
}

}  // namespace ll
