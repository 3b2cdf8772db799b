#pragma once
#include "platform/content/Codec.h"
#include "platform/content/ObjectTree.h"

namespace ll {

class ContentDb;
class ContentErrors;
class ObjectTree;
class TypeRegistry;

/// `manifest.json` at the content root: what the game starts with.
struct Manifest {
  static constexpr const char* kId = "manifest";
  const ObjectTree* firstScene = nullptr;

  static void Describe(Fields<Manifest>& f) {
    LL_FIELD(f, firstScene);
  }
};

/// The manifest's first scene, or nullptr with an error when the manifest is missing or wrong.
const ObjectTree* FirstScene(const ContentDb& db, ContentErrors& errors);

/// Templates, scenes and the manifest.
void RegisterContentKinds(TypeRegistry& registry);

}  // namespace ll
