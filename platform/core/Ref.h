#pragma once
// Handles to scene objects and components that know when their object is gone.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace ll {

class GameObject;
class Component;

/// Slot index plus generation; generation 0 means unset.
struct ObjectHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  friend bool operator==(ObjectHandle, ObjectHandle) = default;
};

namespace detail {
/// The current generation of every object slot, process-wide: Refs test presence here without a
/// World. Written only by ObjectSlots.
inline std::vector<std::uint32_t> slotGenerations;
// Inline: every Ref read tests it.
inline bool IsLive(ObjectHandle handle) {
  return handle.generation != 0 && handle.index < slotGenerations.size() && slotGenerations[handle.index] == handle.generation;
}
ObjectHandle HandleOf(const GameObject* object);
ObjectHandle HandleOf(const Component* component);
[[noreturn]] void AbsentRef(const std::type_info& type);
}  // namespace detail

/// The only thing kept across frames to a scene object or component.
/// Warning: present only while set and its object has not been removed (removal happens at the end
/// of the frame in which the object was destroyed); dereferencing an absent Ref stops the program.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), handle_(target ? detail::HandleOf(target) : ObjectHandle{}) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : target_(other.TryGet()), handle_(target_ ? detail::HandleOf(target_) : ObjectHandle{}) {}

  /// Presence test: set and its object still exists.
  explicit operator bool() const { return target_ && detail::IsLive(handle_); }
  /// The target, or nullptr when absent.
  T* TryGet() const { return *this ? target_ : nullptr; }
  T& Get() const {
    if (!*this) detail::AbsentRef(typeid(T));
    return *target_;
  }
  T* operator->() const { return &Get(); }
  T& operator*() const { return Get(); }
  void Reset() { *this = Ref(); }

  /// Identity, not presence: two refs to the same target compare equal even after it is gone.
  friend bool operator==(const Ref& a, const Ref& b) { return a.target_ == b.target_ && a.handle_ == b.handle_; }
  friend bool operator==(const Ref& a, const T* b) { return a.TryGet() == b; }

 private:
  T* target_ = nullptr;
  ObjectHandle handle_;
};

}  // namespace ll
