#pragma once

namespace ll {
class TypeRegistry;

/// Every engine kind and component the content may use: templates and scenes, audio, ...
void RegisterPlatformTypes(TypeRegistry& registry);
}  // namespace ll
