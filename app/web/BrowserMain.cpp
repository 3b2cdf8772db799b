// The game in a browser page. main opens the game as the page's command line asks and hands the
// frames to the browser, which calls Frame once per display refresh; each is the window back end's
// RunOneFrame. Nothing blocks and nothing sleeps, so main returns at once and the game lives on in
// the page.
#include <GLES2/gl2.h>
#include <emscripten.h>

#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "app/Options.h"
#include "app/Session.h"
#include "app/web/DataSync.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Mixer.h"
#include "platform/render/WindowFrame.h"
#include "platform/services/Log.h"

// The page's hook for a frame's cost (what its timing report averages): the game's own work
// (stepping, drawing, presenting) and, when the page times frames, the time until the GPU had
// drawn it too (-1 otherwise).
EM_JS(void, TellPageFrameDone, (double work, double drawn), {
  if (Module.onFrame) Module.onFrame(work, drawn);
});

// Whether the page times frames: then each one waits for the GPU, which players' frames never do.
EM_JS(bool, PageTimesFrames, (), { return !!Module.timeFrames; });

// A log line at its own level of the browser's console: information among the page's messages,
// errors marked as errors. The text is the one stderr gets natively.
EM_JS(void, WriteToConsole, (bool error, const char* text, int length), {
  console[error ? 'error' : 'info'](UTF8ToString(text, length));
});

// Tells the page the game stopped after --seconds, as a window would close.
EM_JS(void, TellPageStopped, (), {
  if (Module.onStopped) Module.onStopped();
});

namespace lastline {

namespace {

/// Everything the page's frames use; made once, never destroyed (the page closing ends it all).
struct BrowserGame {
  Options options;
  // Opened before the content loads: SDL_mixer decodes OGG only into an open mixer, and a
  // WebAssembly build has no threads for SDL's dummy driver.
  ll::MixerSession sound{nullptr};
  std::unique_ptr<Session> session;
  std::unique_ptr<ll::WindowFrame> frame;
  std::unique_ptr<DataSync> data;
  bool timeFrames = false;
};

void Frame(void* arg) {
  auto& game = *static_cast<BrowserGame*>(arg);
  const ll::World& world = game.session->World();
  if (game.options.seconds && world.Time().unscaledTime >= *game.options.seconds) {
    // As a window closes after --seconds: the last frame stays on the page.
    emscripten_cancel_main_loop();
    TellPageStopped();
    return;
  }
  double start = emscripten_get_now();
  game.session->BeforeFrame();
  if (!game.frame->RunOneFrame()) emscripten_cancel_main_loop();  // the page is going away
  game.data->AfterFrame();
  double work = emscripten_get_now() - start;
  double drawn = -1;
  if (game.timeFrames) {
    // Reading a pixel back waits for the picture (glFinish does not, in Chromium).
    unsigned char pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    drawn = emscripten_get_now() - start;
  }
  TellPageFrameDone(work, drawn);
}

// Options keeps --dt for headless runs; in a page it asks for fixed steps only when given.
bool AskedForFixedDelta(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--dt", 4) == 0) return true;
  return false;
}

int Start(int argc, char** argv) {
  auto* game = new BrowserGame();  // for the page's life: the frames use it after main returns
  if (auto exit = ParseCommandLine(argc, argv, game->options)) return *exit;
  if (game->options.mode == Options::Mode::Check) return RunCheck(game->options, std::cout);
  if (game->options.mode == Options::Mode::Headless) return RunHeadless(game->options);
  game->session = Session::Open(game->options, std::cerr, std::cout, [](ll::LogLevel level, std::string_view message) {
    std::string line = "[" + std::string(ll::ToString(level)) + "] " + std::string(message);
    WriteToConsole(level == ll::LogLevel::Error, line.data(), static_cast<int>(line.size()));
  });
  if (!game->session) return 2;
  ll::World& world = game->session->World();
  world.Get<ll::Audio>().UseDevice();
  // The page's CSS sizes the canvas; SDL follows it at the screen's pixel density.
  game->frame = std::make_unique<ll::WindowFrame>(world, "Last Line", game->options.windowWidth,
                                                  game->options.windowHeight);
  if (!game->frame->Problem().empty()) {
    std::cerr << "lastline: " << game->frame->Problem() << '\n';
    return 1;
  }
  if (AskedForFixedDelta(argc, argv)) game->frame->UseFixedDelta(game->options.dt);
  game->data = std::make_unique<DataSync>(game->options.dataDir);
  game->timeFrames = PageTimesFrames();
  // 0: at the display's own rate; false: main returns now and the frames go on.
  emscripten_set_main_loop_arg(Frame, game, 0, false);
  Frame(game);  // the first one now, not at the next display refresh
  return 0;
}

}  // namespace

}  // namespace lastline

int main(int argc, char** argv) {
  int code = lastline::Start(argc, argv);
  // The page learns of a failed start through Module.onExit; a started game keeps the page alive.
  if (code != 0) emscripten_force_exit(code);
  return code;
}
