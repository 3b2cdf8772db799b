// The game in a browser page. main opens the game as the page's command line asks and hands the
// frames to the browser, which calls Frame once per display refresh: nothing blocks and nothing
// sleeps, so main returns at once and the game lives on in the page.
#include <SDL.h>
#include <emscripten.h>

#include <cstring>
#include <iostream>
#include <memory>

#include "app/Options.h"
#include "app/Session.h"
#include "app/web/DataSync.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Mixer.h"
#include "platform/render/Renderer.h"
#include "platform/render/WindowBackend.h"

// The page's hook for a frame's cost (what its timing report averages).
EM_JS(void, TellPageFrameDone, (double milliseconds), {
  if (Module.onFrame) Module.onFrame(milliseconds);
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
  bool fixedDelta = false;  // the page asked for --dt: tests step exactly as the headless run does
  // Opened before the content loads: SDL_mixer decodes OGG only into an open mixer, and a
  // WebAssembly build has no threads for SDL's dummy driver.
  ll::MixerSession sound{nullptr};
  std::unique_ptr<Session> session;
  std::unique_ptr<ll::WindowBackend> window;
  std::unique_ptr<DataSync> data;
  double lastSeconds = 0;
};

double NowSeconds() { return emscripten_get_now() / 1000; }

void Frame(void* arg) {
  auto& game = *static_cast<BrowserGame*>(arg);
  ll::World& world = game.session->World();
  if (game.options.seconds && world.Time().unscaledTime >= *game.options.seconds) {
    // As a window closes after --seconds: the last frame stays on the page.
    emscripten_cancel_main_loop();
    TellPageStopped();
    return;
  }
  double start = NowSeconds();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
  }
  game.session->BeforeFrame();
  world.Step(game.fixedDelta ? game.options.dt : start - game.lastSeconds);
  game.lastSeconds = start;
  game.data->AfterFrame();
  TellPageFrameDone((NowSeconds() - start) * 1000);
}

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
  game->fixedDelta = AskedForFixedDelta(argc, argv);
  game->session = Session::Open(game->options, std::cerr, std::cout);
  if (!game->session) return 2;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::cerr << "lastline: the page has no canvas to draw on (" << SDL_GetError() << ")\n";
    return 1;
  }
  game->window = std::make_unique<ll::WindowBackend>("Last Line", game->options.windowWidth, game->options.windowHeight);
  if (!game->window->Problem().empty()) {
    std::cerr << "lastline: " << game->window->Problem() << '\n';
    return 1;
  }
  ll::World& world = game->session->World();
  world.Get<ll::Audio>().UseDevice();
  if (std::string problem = world.Get<ll::Renderer>().Attach(game->window.get()); !problem.empty()) {
    std::cerr << "lastline: " << problem << '\n';
    return 1;
  }
  game->data = std::make_unique<DataSync>(game->options.dataDir);
  game->lastSeconds = NowSeconds();
  // 0: at the display's own rate; false: main returns now and the frames go on.
  emscripten_set_main_loop_arg(Frame, game, 0, false);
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
