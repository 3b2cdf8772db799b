#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "platform/content/Codec.h"

namespace ll {

class ContentDb;

/// How one `"kind"` of asset file is made and read.
struct AssetKind {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::shared_ptr<void>()> create;
  /// Fills `asset` from the file's JSON object (which still holds "kind").
  std::function<void(void* asset, const nlohmann::json& file, LoadContext& ctx)> read;
  /// Puts `asset` back as `create` makes it, where it stands, so that what refers to it still
  /// does (ContentDb::ReplaceFile); unset for a kind that cannot.
  std::function<void(void* asset)> clear;
  /// The file's object schema, "kind" left out: what `lastline schema` writes for the kind.
  std::function<Schema(SchemaWriter&)> schema;
};

/// The `clear` of an AssetKind whose asset is a T.
template <class T>
std::function<void(void*)> ClearOf() {
  return [](void* asset) {
    // Made anew in its own place: some assets can be neither copied nor moved.
    std::destroy_at(static_cast<T*>(asset));
    std::construct_at(static_cast<T*>(asset));
  };
}

/// Whole-content checks that no single file can make (valid indexes, non-empty lists, ...).
using ContentValidator = std::function<void(const ContentDb& db, ContentErrors& errors)>;

/// The component types, asset kinds and validators the content may use, by name.
class TypeRegistry {
 public:
  static TypeRegistry& Global();

  /// A component type, named in templates by its class name: {"type": "Unit"}.
  template <class T>
  void AddComponent() {
    const TypeInfo& type = TypeOf<T>();
    components_[type.name] = &type;
    byType_[typeid(T)] = &type;
  }
  /// A record kind, named in files by its struct name ("kind": "EntityData"), read field by field.
  template <class T>
  void AddRecord() {
    records_.push_back(&TypeOf<T>());
    AddKind({TypeOf<T>().name, typeid(T), [] { return std::static_pointer_cast<void>(std::make_shared<T>()); },
             [](void* asset, const nlohmann::json& file, LoadContext& ctx) {
               ReadFields(TypeOf<T>(), asset, file, ctx, {"kind"});
             },
             ClearOf<T>(), [](SchemaWriter& w) { return w.Object(TypeOf<T>()); }});
  }
  void AddKind(AssetKind kind) { kinds_[kind.name] = std::move(kind); }
  void AddValidator(ContentValidator validator) { validators_.push_back(std::move(validator)); }

  const TypeInfo* FindComponent(std::string_view name) const;
  /// The registered type of a live component (its most derived class), or nullptr.
  const TypeInfo* TypeOfInstance(const Component& component) const;
  const AssetKind* FindKind(std::string_view name) const;
  const std::vector<ContentValidator>& Validators() const { return validators_; }
  /// Every kind and every component type, by name.
  const std::map<std::string, AssetKind, std::less<>>& Kinds() const { return kinds_; }
  const std::map<std::string, const TypeInfo*, std::less<>>& Components() const { return components_; }
  /// Every component type (in name order), then every record kind (in the order added).
  std::vector<const TypeInfo*> Types() const;

 private:
  std::map<std::string, const TypeInfo*, std::less<>> components_;
  std::map<std::string, AssetKind, std::less<>> kinds_;
  std::unordered_map<std::type_index, const TypeInfo*> byType_;
  std::vector<ContentValidator> validators_;
  std::vector<const TypeInfo*> records_;
};

}  // namespace ll
