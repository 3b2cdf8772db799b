/*
 * Registers the kinds a content folder needs and resolves the manifest to its first scene.
 */
#include "platform/content/Manifest.h"

#include "platform/content/ContentDb.h"
#include "platform/content/ObjectTree.h"
#include "platform/content/TypeRegistry.h"

namespace ll {

void RegisterContentKinds(TypeRegistry& registry) {
  // Manifest is added last, so finding it means the object tree kinds are registered too.
  if (registry.FindKind("Manifest")) return;
  RegisterObjectTreeKinds(registry);
  registry.AddRecord<Manifest>();
}

const ObjectTree* FirstScene(const ContentDb& db, ContentErrors& errors) {
  auto* entry = db.Find(Manifest::kId);
  auto* manifest = db.Get<Manifest>(Manifest::kId);
  if (!manifest) {
    // An entry with this id may exist without being a Manifest; the error then names that entry's
    // file.
    errors.Error(entry ? entry->file : "manifest.json", "", "the content has no manifest naming the first scene");
    return nullptr;
  }
  if (!manifest->firstScene || !manifest->firstScene->isScene) {
    errors.Error(entry->file, "/firstScene", "the first scene must name a Scene");
    return nullptr;
  }
  return manifest->firstScene;
}

}  // namespace ll
