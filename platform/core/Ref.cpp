/*
 * Hands out the slots behind object handles and aborts on an absent Ref. Releasing a slot raises
 * its generation before queuing its index for reuse, so earlier handles no longer match.
 */
#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/ObjectSlots.h"

namespace ll::detail {

namespace {
std::vector<std::uint32_t>& FreeSlots() {
  static std::vector<std::uint32_t> free;
  return free;
}
}  // namespace

ObjectHandle AllocateSlot() {
  auto& free = FreeSlots();
  if (!free.empty()) {
    std::uint32_t index = free.back();
    free.pop_back();
    return {index, slotGenerations[index]};
  }
  slotGenerations.push_back(1);
  return {static_cast<std::uint32_t>(slotGenerations.size() - 1), 1};
}

// Release each handle once: a second release would queue the index twice and let two objects share
// a slot.
void ReleaseSlot(ObjectHandle handle) {
  auto& g = slotGenerations[handle.index];
  if (++g == 0) g = 1;  // 0 stays reserved for "unset"
  FreeSlots().push_back(handle.index);
}

ObjectHandle HandleOf(const GameObject* object) { return object->Handle(); }
ObjectHandle HandleOf(const Component* component) { return component->Object().Handle(); }

void AbsentRef(const std::type_info& type) {
  int status = 0;
  // The demangled name comes from malloc, so free deletes it; it is null when status is nonzero.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::fprintf(stderr, "fatal: dereferenced an absent Ref<%s> (its object is gone or it was never set)\n",
               status == 0 ? name.get() : type.name());
  std::abort();
}

}  // namespace ll::detail
