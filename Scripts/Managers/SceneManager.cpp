#include "Scripts/Managers/SceneManager.h"

#include "platform/core/World.h"

void SceneManager::Start() {
  button->onClick.AddListener(this, [this] { LoadScene(); });
}

// An unknown name is logged by the world; `check` refuses one in content.
void SceneManager::LoadScene() { GetWorld().LoadScene(sceneName); }
