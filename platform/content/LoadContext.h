#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/content/ContentErrors.h"

namespace ll {

class ContentDb;
class GameObject;
class TypeInfo;

struct LoadContext;

/// A check of a field's value queued while reading, with where to report it.
struct DeferredCheck {
  std::string file;
  std::string pointer;
  std::function<void(LoadContext& ctx)> check;
};

/// Where a field value is being read: which file, which JSON pointer, what it may refer to.
struct LoadContext {
  LoadContext(ContentErrors& errors, const ContentDb* db, std::string file)
      : errors(errors), db(db), file(std::move(file)) {}

  ContentErrors& errors;
  const ContentDb* db = nullptr;
  std::string file;
  std::string pointer;
  /// While checking an object tree: each "#id" of the file and the component types on it.
  const std::unordered_map<std::string, std::vector<const TypeInfo*>>* declaredIds = nullptr;
  /// While instantiating: each "#id" and the object made for it.
  const std::unordered_map<std::string, GameObject*>* liveIds = nullptr;
  /// While loading: checks of field rules, run once every asset has been read. Null otherwise.
  std::vector<DeferredCheck>* deferred = nullptr;

  void Error(std::string message) { errors.Error(file, pointer, std::move(message)); }
  /// Queues `check` to run at the current file and pointer once every asset has been read.
  void Defer(std::function<void(LoadContext& ctx)> check) {
    if (deferred) deferred->push_back({file, pointer, std::move(check)});
  }
};

/// Appends "/" and `key` to a JSON pointer, escaped as pointers escape '~' and '/'.
void AppendPointerToken(std::string& pointer, std::string_view key);

/// Appends one step to the context's JSON pointer for its lifetime.
class PointerStep {
 public:
  PointerStep(LoadContext& ctx, std::string_view key);
  PointerStep(LoadContext& ctx, std::size_t index);
  ~PointerStep() { ctx_.pointer.resize(length_); }
  PointerStep(const PointerStep&) = delete;
  PointerStep& operator=(const PointerStep&) = delete;

 private:
  LoadContext& ctx_;
  std::size_t length_;
};

}  // namespace ll
