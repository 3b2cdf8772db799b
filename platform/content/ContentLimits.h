#pragma once
// Every limit the loader puts on what content may ask of it, in one place (the README's "Limits"
// lists the same). A careless or hostile file gets an error naming it, never a crash, a hang or
// all of the memory.
#include <cstddef>
#include <cstdint>

namespace ll::limits {

/// Deepest nesting of lists and objects in a content file. Object trees nest two levels per
/// generation of children, so this also bounds how deep the recursive reading, checking and
/// instantiating of a template or scene can go.
inline constexpr int kMaxNestingDepth = 64;

/// Largest content (.json) file.
inline constexpr std::uintmax_t kMaxJsonFileBytes = 4u << 20;

/// Largest sound or picture file that content names.
inline constexpr std::uintmax_t kMaxMediaFileBytes = 16u << 20;

/// Widest and tallest sprite, drawn or decoded, in pixels: a larger one is a typo, not a sprite.
inline constexpr std::uint32_t kMaxPictureSide = 4096;

/// Longest audio clip, a synth tune or a decoded recording, in seconds; also bounds each of a
/// tone's times. At this length a clip takes about 100 MB.
inline constexpr double kMaxClipSeconds = 600;

/// Most tones in one synth tune (and in each voice of a clip made of voices).
inline constexpr std::size_t kMaxTones = 1000;

/// Most voices sounding together in one synth clip.
inline constexpr std::size_t kMaxVoices = 8;

/// Most cells a pad of the merge board holds. Each cell is interface objects of its own: a board
/// of 100,000 took 775 MB and made play crawl; a phone screen shows a few dozen.
inline constexpr int kMaxCellCount = 1000;

}  // namespace ll::limits
