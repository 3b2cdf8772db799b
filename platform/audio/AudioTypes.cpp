/*
 * Registers two audio asset kinds and a component, wrapping each kind's typed reader so that
 * assets can be created and filled through untyped pointers.
 */
#include "platform/audio/AudioTypes.h"

#include <memory>

#include "platform/audio/AudioClipReader.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/TypeRegistry.h"

namespace ll {

namespace {

void ReadAudioGroup(AudioGroup& group, const nlohmann::json& file, LoadContext& ctx) {
  ReadFields(TypeOf<AudioGroup>(), &group, file, ctx, {"kind"});
  // Both ends are accepted; a value outside them is reported but stays in the group.
  if (group.volume < 0 || group.volume > 1) {
    PointerStep step(ctx, "volume");
    ctx.Error("volume must be between 0 and 1");
  }
}

// The factory and the reader's wrapper share one T, so the cast back from void* holds only for an
// asset made by the same kind's factory.
template <class T>
AssetKind KindOf(std::string name, void (*read)(T&, const nlohmann::json&, LoadContext&),
                 Schema (*schema)(SchemaWriter&)) {
  return {std::move(name), typeid(T), [] { return std::static_pointer_cast<void>(std::make_shared<T>()); },
          [read](void* asset, const nlohmann::json& file, LoadContext& ctx) { read(*static_cast<T*>(asset), file, ctx); },
          ClearOf<T>(), schema};
}

Schema AudioGroupSchema(SchemaWriter& w) { return w.Object(TypeOf<AudioGroup>()); }

}  // namespace

void RegisterAudioTypes(TypeRegistry& registry) {
  // One kind stands for all three registrations, so a repeated call adds nothing.
  if (registry.FindKind("AudioClip")) return;
  registry.AddKind(KindOf<AudioClip>("AudioClip", ReadAudioClip, AudioClipSchema));
  registry.AddKind(KindOf<AudioGroup>("AudioGroup", ReadAudioGroup, AudioGroupSchema));
  registry.AddComponent<AudioSource>();
}

}  // namespace ll
