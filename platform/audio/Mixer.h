#pragma once
// SDL_mixer is needed both to play and, for OGG, to decode; this opens it the same way for both.
#include <string>

namespace ll {

/// SDL's audio and SDL_mixer opened in the clips' sample format (Pcm.h) for as long as it lives.
/// Nested sessions share the open mixer (SDL and SDL_mixer count their openings).
class MixerSession {
 public:
  /// `driver` forces an SDL audio driver ("dummy"); nullptr leaves the choice to SDL.
  explicit MixerSession(const char* driver);
  ~MixerSession();
  MixerSession(const MixerSession&) = delete;
  MixerSession& operator=(const MixerSession&) = delete;

  bool IsOpen() const { return mixerOpen_; }
  /// Why opening failed (SDL's message); empty when open.
  const std::string& Error() const { return error_; }

 private:
  bool audioInit_ = false;
  bool mixerOpen_ = false;
  std::string error_;
};

}  // namespace ll
