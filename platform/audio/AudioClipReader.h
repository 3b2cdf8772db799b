#pragma once
#include <nlohmann/json.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/content/LoadContext.h"
#include "platform/content/SchemaWriter.h"

namespace ll {

/// Fills `clip` from an "AudioClip" file (format in AudioClipReader.cpp); problems go to ctx.
void ReadAudioClip(AudioClip& clip, const nlohmann::json& file, LoadContext& ctx);
/// The schema of what ReadAudioClip takes, "kind" left out.
Schema AudioClipSchema(SchemaWriter& w);

}  // namespace ll
