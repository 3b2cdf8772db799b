#pragma once
#include <string_view>
#include <vector>

#include "Scripts/Entity/Hurtable.h"
#include "Scripts/UI/SpawnTextElement.h"
#include "Scripts/UI/TextType.h"
#include "platform/anim/Animator.h"
#include "platform/content/ObjectTree.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

/// One kind of floating text and its template (an interface object with a SpawnTextElement).
struct SpawnTextInfo {
  ::TextType TextType = ::TextType::Toast;
  const ll::ObjectTree* textPrefab = nullptr;

  static void Describe(ll::Fields<SpawnTextInfo>& f) {
    LL_FIELD(f, TextType);
    // Its animation is what ends it (an event calls Destroy).
    LL_FIELD(f, textPrefab).Carrying<SpawnTextElement>().Carrying<ll::Animator>().CarryingNone<Hurtable>();
  }
};

/// The shared floating-text service: toasts at their template's place, damage numbers over the
/// screen point of a world position.
class TextSpawner : public ll::Component {
 public:
  /// The shared service; the first one created keeps the place.
  static ll::Ref<TextSpawner> Instance;

  std::vector<SpawnTextInfo> spawnTextInfos;

  void Awake() override;
  /// A text at its template's own place relative to the service.
  void Spawn(TextType textType, std::string_view message);
  /// A text at the main camera's screen point of `pos`.
  void Spawn(TextType textType, std::string_view message, ll::Vec3 pos);

  static void Describe(ll::Fields<TextSpawner>& f) {
    LL_FIELD(f, spawnTextInfos);
  }

 private:
  const ll::ObjectTree* TemplateOf(TextType textType) const;
};
