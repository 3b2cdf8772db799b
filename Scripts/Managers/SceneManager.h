#pragma once
#include <string>

#include "platform/content/Codec.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"

/// A button that replaces the current scene with the one it names.
class SceneManager : public ll::Component {
 public:
  ll::Ref<ll::Button> button;
  /// The scene to load, by id ("scenes/Title") or file name ("Title").
  std::string sceneName;

  void Start() override;
  /// Loads `sceneName` at the end of this frame, replacing the current scene.
  void LoadScene();

  static void Describe(ll::Fields<SceneManager>& f) {
    LL_FIELD(f, button).Required();
    LL_FIELD(f, sceneName).Required();
  }
};
