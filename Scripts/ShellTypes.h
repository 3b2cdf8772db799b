#pragma once

namespace ll {
class TypeRegistry;
}

/// The shell around a stage: pause and slow motion, the tutorial, scene buttons, state labels,
/// screen fit and the play-time analytics.
void RegisterShellTypes(ll::TypeRegistry& registry);
