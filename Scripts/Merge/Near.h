#pragma once
#include "platform/core/Ref.h"

class CellTransform;

/// A slot's neighbours in its pad's grid, linked when the slots are built.
struct Near {
  ll::Ref<CellTransform> Right;   // none in the last column and at the end of a short last row
  ll::Ref<CellTransform> Bottom;  // none in the last row
};
