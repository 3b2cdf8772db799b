#include "app/sim/ScreenReader.h"

#include "app/sim/Displays.h"

namespace lastline {

const bots::Screen& ScreenReader::Read() {
  screen_.time = world_.Time().unscaledTime;
  IngameCost* purse = Kept(world_, purse_);
  screen_.money = purse ? MoneyShown(*purse) : std::nullopt;
  return screen_;
}

}  // namespace lastline
