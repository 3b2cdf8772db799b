/*
 * Registers the components that work around a stage, and one check over the content, with the type
 * registry.
 */
#include "Scripts/ShellTypes.h"

#include "Scripts/FacebookInit.h"
#include "Scripts/Managers/SceneManager.h"
#include "Scripts/Managers/StateText.h"
#include "Scripts/Managers/TimeScaleManager.h"
#include "Scripts/Managers/TutorialManager.h"
#include "Scripts/Resolution.h"
#include "Scripts/SessionTimeEvent.h"
#include "Scripts/ShellChecks.h"
#include "Scripts/UI/SlowMotionSign.h"
#include "Scripts/UI/TutorialPages.h"
#include "platform/content/TypeRegistry.h"

void RegisterShellTypes(ll::TypeRegistry& registry) {
  registry.AddComponent<TimeScaleManager>();
  registry.AddComponent<TutorialManager>();
  registry.AddComponent<TutorialPages>();
  registry.AddComponent<SlowMotionSign>();
  registry.AddComponent<SceneManager>();
  registry.AddComponent<StateText>();
  registry.AddComponent<Resolution>();
  registry.AddComponent<SessionTimeEvent>();
  registry.AddComponent<FacebookInit>();

  // Whether a button's scene exists depends on more than the button's own fields, so this is a
  // validator over the database and not a rule in a Describe.
  registry.AddValidator(CheckSceneButtons);
}
