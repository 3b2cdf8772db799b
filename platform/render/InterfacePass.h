#pragma once

namespace ll {

class Painter;
class World;

/// The interface on top of the world: every object with a RectTransform, parents before their
/// children and later siblings over earlier ones.
void DrawInterface(Painter& painter, World& world);

}  // namespace ll
