#pragma once
#include "platform/content/Codec.h"
#include "platform/core/Component.h"

/// A tower of either side. No part of the game builds one yet, so it holds nothing.
class Tower : public ll::Component {
 public:
  static void Describe(ll::Fields<Tower>&) {}
};
