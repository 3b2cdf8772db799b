#pragma once

namespace ll {

class TypeRegistry;

/// The "AudioClip" and "AudioGroup" kinds and the AudioSource component (once per registry).
void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace ll
