// Turning authored object trees into live scene objects.
#include <unordered_map>

#include "platform/content/ContentDb.h"
#include "platform/content/ObjectTree.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/World.h"

namespace ll {

namespace {

// What one BuildTree call gathers while creating objects: `ids` later resolves "#id" fields, and
// `made` says which authored fields go into which component and in what order the components wake.
struct Build {
  World& world;
  std::unordered_map<std::string, GameObject*> ids;
  std::vector<std::pair<const AuthoredComponent*, Component*>> made;  // tree order
};

// Appends a node's own components to `made` before going down to its children, so a parent's
// components are filled and woken before those below it. Components of unknown type are left out,
// and an empty id is not entered.
GameObject& CreateNode(Build& build, const TreeNode& node, GameObject* parent) {
  GameObject& object = build.world.CreateObject(node.name, parent);
  object.SetAuthored(node.id, node.active);
  object.SetLocalPosition(node.position);
  object.SetLocalRotation(Quat::FromZDegrees(node.rotation));
  object.SetLocalScale(node.scale);
  if (!node.id.empty()) build.ids[node.id] = &object;
  for (auto& authored : node.components)
    if (authored.type) build.made.emplace_back(&authored, &object.Attach(authored.type->create()));
  for (auto& child : node.children) CreateNode(build, child, &object);
  return object;
}

struct Placement {
  Vec3 position;
  Quat rotation;
};

// Objects first, so that "#id" fields can point anywhere in the tree; creation steps last, so that
// each one sees every authored field of the tree, and its own placement, already set.
std::vector<GameObject*> BuildTree(World& world, const ObjectTree& tree, GameObject* parent,
                                   const Placement* placement, bool traceSpawn) {
  Build build{world, {}, {}};
  std::vector<GameObject*> roots;
  for (auto& root : tree.roots) roots.push_back(&CreateNode(build, root, parent));
  // Overrides the authored position and rotation of the first root only, which must exist; its
  // authored scale stays.
  if (placement) {
    roots.front()->SetPosition(placement->position);
    roots.front()->SetRotation(placement->rotation);
  }
  ContentErrors errors;
  LoadContext ctx(errors, world.Content(), tree.file);
  ctx.liveIds = &build.ids;
  for (auto& [authored, component] : build.made) {
    void* self = authored->type->self(component);
    for (auto& [field, value] : authored->fields) field->read(self, value, ctx);
  }
  // A field that fails to read is logged, and the tree is still built and woken.
  for (auto& e : errors.All()) world.GetLog().Error(e.ToString());
  if (traceSpawn && world.GetTrace().Enabled()) {  // before the creation steps, which may trace events of their own
    Vec3 p = roots.front()->Position();
    world.GetTrace().Emit("spawn", {{"template", tree.id}, {"object", roots.front()->Path()}, {"position", {p.x, p.y, p.z}}});
  }
  // An earlier creation step may have destroyed an object of this tree, so each object is asked
  // right before its component would wake.
  for (auto& [authored, component] : build.made)
    if (!component->Object().IsDestroyed()) component->Awake();
  return roots;
}

GameObject& InstantiateTemplate(World& world, const ObjectTree& tree, GameObject* parent, const Placement* placement) {
  return *BuildTree(world, tree, parent, placement, true).front();
}

}  // namespace

GameObject& World::Instantiate(const ObjectTree& tree, GameObject* parent) {
  return InstantiateTemplate(*this, tree, parent, nullptr);
}

GameObject& World::Instantiate(const ObjectTree& tree, Vec3 position, Quat rotation, GameObject* parent) {
  Placement placement{position, rotation};
  return InstantiateTemplate(*this, tree, parent, &placement);
}

bool World::InstantiateScene(std::string_view name) {
  const ObjectTree* tree = content_ ? content_->FindScene(name) : nullptr;
  if (!tree) {
    log_.Error("no scene named \"" + std::string(name) + "\"");
    return false;
  }
  // Set before the build, so that the new id is already in place when creation steps run.
  currentScene_ = tree->id;
  BuildTree(*this, *tree, nullptr, nullptr, false);
  return true;
}

// Checks the name and notes it; no object is made or removed here. An unknown name leaves an
// earlier pending scene as it was, while a second valid call replaces it.
bool World::LoadScene(std::string_view name) {
  if (!content_ || !content_->FindScene(name)) {
    log_.Error("no scene named \"" + std::string(name) + "\"");
    return false;
  }
  pendingScene_ = name;
  return true;
}

}  // namespace ll
