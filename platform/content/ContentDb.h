#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/content/ContentErrors.h"
#include "platform/content/LoadContext.h"

namespace ll {

class TypeRegistry;
class ObjectTree;
struct AssetKind;

/// One loaded asset file.
struct AssetEntry {
  std::string id;    // path below the content root, no extension, '/' separated
  std::string file;  // path below the content root, as written in errors
  const AssetKind* kind = nullptr;
  std::type_index type = typeid(void);
  std::shared_ptr<void> value;
};

/// How a content tree is loaded.
struct LoadOptions {
  /// PNG sprites are decoded when first drawn, their header alone read at load: for runs that
  /// draw nothing (a fault in a picture's body then shows as nothing drawn, not as an error).
  bool picturesWhenDrawn = false;
};

/// Every asset of a content tree, by id. Records are shared by everything that refers to them.
class ContentDb {
 public:
  /// Loads every .json file under `root`, then runs the registry's validators; every problem goes
  /// to `errors`. Returns the db even with errors, so that `check` can list them all.
  static std::unique_ptr<ContentDb> Load(const std::filesystem::path& root, ContentErrors& errors,
                                         const TypeRegistry& registry, LoadOptions options = {});

  /// Reads `text` as the file `file` (below the root, as in errors) in place of the one loaded,
  /// every other asset kept as it was and still referring to it; its reading errors go to
  /// `errors`. Then Check finds what a load of the folder with that one file changed would, at
  /// the cost of one file. Text that is no content file leaves the asset empty, with the error.
  /// Returns false, changing nothing, when `file` is not one of the db's or `text` is a file of
  /// another kind: load the folder then.
  /// Warning: no session may run on the db while it changes.
  bool ReplaceFile(std::string_view file, const std::string& text, ContentErrors& errors, const TypeRegistry& registry);
  /// Runs every field rule and validator again, as the end of Load does.
  void Check(ContentErrors& errors, const TypeRegistry& registry) const;

  const std::filesystem::path& Root() const { return root_; }
  const LoadOptions& Options() const { return options_; }
  const AssetEntry* Find(std::string_view id) const;
  /// The asset of that id when it has type T, else nullptr. Assets are read-only once loaded.
  template <class T>
  const T* Get(std::string_view id) const {
    auto* e = Find(id);
    return e && e->type == typeid(T) ? static_cast<const T*>(e->value.get()) : nullptr;
  }
  /// Every asset of type T, in id order.
  template <class T>
  std::vector<const AssetEntry*> AllOf() const {
    std::vector<const AssetEntry*> found;
    for (auto& [id, e] : entries_)
      if (e.type == typeid(T)) found.push_back(&e);
    return found;
  }
  /// A scene by id ("scenes/Game") or by file name ("Game").
  const ObjectTree* FindScene(std::string_view name) const;

 private:
  std::filesystem::path root_;
  LoadOptions options_;
  std::map<std::string, AssetEntry, std::less<>> entries_;
  std::vector<DeferredCheck> deferred_;  // every file's field rules, kept for ReplaceFile
};

}  // namespace ll
