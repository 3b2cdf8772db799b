#include "app/sim/ScreenReader.h"

#include "app/sim/Displays.h"

namespace lastline {

const bots::Screen& ScreenReader::Read() {
  screen_.time = world_.Time().unscaledTime;
  screen_.money = MoneyShown(world_);
  return screen_;
}

}  // namespace lastline
