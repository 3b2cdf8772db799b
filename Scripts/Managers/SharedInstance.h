#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"

/// The services' creation step: the first one created keeps the shared place; a later one, while
/// the first still exists, destroys its own object. Returns whether `self` took the place.
template <class T>
bool TakeSharedInstance(ll::Ref<T>& instance, T& self) {
  if (instance) {
    self.GetWorld().Destroy(self.Object());
    return false;
  }
  instance = &self;
  return true;
}
