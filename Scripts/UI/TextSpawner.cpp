/*
 * Finds the template for a kind of text, instantiates it as a child of this object and hands the
 * message to its SpawnTextElement. The overload with a position first projects that point through
 * the camera the world finds first.
 */
#include "Scripts/UI/TextSpawner.h"

#include "Scripts/Managers/SharedInstance.h"
#include "Scripts/UI/SpawnTextElement.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

ll::Ref<TextSpawner> TextSpawner::Instance;

void TextSpawner::Awake() { TakeSharedInstance(Instance, *this); }

const ll::ObjectTree* TextSpawner::TemplateOf(TextType textType) const {
  // The first entry of a kind wins; a later duplicate is never reached.
  for (auto& info : spawnTextInfos)
    if (info.TextType == textType) return info.textPrefab;
  return nullptr;
}

void TextSpawner::Spawn(TextType textType, std::string_view message) {
  const ll::ObjectTree* prefab = TemplateOf(textType);
  if (!prefab) return;  // `check` requires an entry for every kind
  auto& object = GetWorld().Instantiate(*prefab, &Object());
  if (auto* element = object.GetComponent<SpawnTextElement>()) element->Init(message);
}

void TextSpawner::Spawn(TextType textType, std::string_view message, ll::Vec3 pos) {
  const ll::ObjectTree* prefab = TemplateOf(textType);
  auto* camera = GetWorld().FindFirst<ll::Camera>();
  // Without a camera there is no screen point, so nothing is created.
  if (!prefab || !camera) return;
  // Interface positions are canvas pixels, so the screen point is where the element goes.
  ll::Vec3 screen = camera->WorldToScreen(pos);
  auto& object = GetWorld().Instantiate(*prefab, {screen.x, screen.y, 0}, ll::Quat{}, &Object());
  if (auto* element = object.GetComponent<SpawnTextElement>()) element->Init(message);
}
