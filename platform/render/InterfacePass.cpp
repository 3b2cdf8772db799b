#include "platform/render/InterfacePass.h"

namespace ll {

void DrawInterface(Painter&, World&) {}

}  // namespace ll
