#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/ObjectSlots.h"

namespace ll::detail {

namespace {
struct Slots {
  std::vector<std::uint32_t> generation;
  std::vector<std::uint32_t> free;
};
Slots& TheSlots() {
  static Slots slots;
  return slots;
}
}  // namespace

ObjectHandle AllocateSlot() {
  auto& s = TheSlots();
  if (!s.free.empty()) {
    std::uint32_t index = s.free.back();
    s.free.pop_back();
    return {index, s.generation[index]};
  }
  s.generation.push_back(1);
  return {static_cast<std::uint32_t>(s.generation.size() - 1), 1};
}

void ReleaseSlot(ObjectHandle handle) {
  auto& s = TheSlots();
  auto& g = s.generation[handle.index];
  if (++g == 0) g = 1;  // 0 stays reserved for "unset"
  s.free.push_back(handle.index);
}

bool IsLive(ObjectHandle handle) {
  auto& s = TheSlots();
  return handle.generation != 0 && handle.index < s.generation.size() && s.generation[handle.index] == handle.generation;
}

ObjectHandle HandleOf(const GameObject* object) { return object->Handle(); }
ObjectHandle HandleOf(const Component* component) { return component->Object().Handle(); }

void AbsentRef(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::fprintf(stderr, "fatal: dereferenced an absent Ref<%s> (its object is gone or it was never set)\n",
               status == 0 ? name.get() : type.name());
  std::abort();
}

}  // namespace ll::detail
