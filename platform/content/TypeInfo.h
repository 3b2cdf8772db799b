#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/SchemaWriter.h"
#include "platform/core/Component.h"

namespace ll {

struct LoadContext;

/// An authored field: its name, how to read a JSON value into it, and the rules its value keeps.
struct FieldInfo {
  /// A rule's verdict on a value it has already taken, run once every asset has been read (a
  /// template's components are only known then).
  using Check = std::function<void(LoadContext& ctx)>;

  std::string name;
  /// `target` is the described class itself (see TypeInfo::Self).
  std::function<void(void* target, const nlohmann::json& value, LoadContext& ctx)> read;
  bool required = false;  // the code relies on it: `check` refuses it missing or null
  /// The numbers its bound rules (Above, AtLeast, AtMost) compare with, for tools that need to
  /// know them (the content fuzzer's boundary values).
  std::vector<double> bounds;
  /// Each takes the field's value from its owner right after reading.
  std::vector<std::function<Check(const void* owner)>> rules;
  /// The value's schema as its type alone gives it; the rules below narrow it.
  std::function<Schema(SchemaWriter&)> schema;
  Schema keywords = Schema::object();  // the bounds and lengths the rules set
  bool eachSet = false;                // no entry of the list may be null
  bool unchecked = false;              // a nested record whose own fields' rules do not apply
  std::string carrying;                // a template whose root carries this component type
  std::string carryingNone;            // a template none of whose objects carries this type
  std::string about;                   // what it means, in a few words
};

/// A public operation that content may call by name (animation events call `Attack`, `Destroy`, ...).
struct OperationInfo {
  std::string name;
  std::function<void(Component& target)> call;  // `target` is of the described class
};

/// What the content loader knows of a described class: its authored fields and, for components,
/// how to make one.
class TypeInfo {
 public:
  std::string name;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;  // components only
  std::function<std::unique_ptr<Component>()> create;  // components only
  std::function<void*(Component*)> self;               // components only: the Component as the class

  const FieldInfo* FindField(std::string_view field) const;
  const OperationInfo* FindOperation(std::string_view operation) const;
  bool IsComponent() const { return static_cast<bool>(create); }
  /// Whether this component type is, or derives from, T.
  template <class T>
  bool IsA() const {
    return dynamic_cast<const T*>(&Prototype()) != nullptr;
  }

 private:
  const Component& Prototype() const;
  mutable std::unique_ptr<Component> prototype_;
};

/// Reports every required field of `type` that `object` leaves out or sets to null.
void CheckRequiredFields(const TypeInfo& type, const nlohmann::json& object, LoadContext& ctx);

/// Queues the rules of every field of `target` (of `type`) as checks of the load in progress.
/// Does nothing outside a load (instantiation reads fields without rules).
void ApplyRules(const TypeInfo& type, const void* target, LoadContext& ctx);

/// Reads every key of `object` into the described `target`; unknown keys are errors, and so are
/// missing required fields.
/// `skip` names keys that the caller handles itself.
void ReadFields(const TypeInfo& type, void* target, const nlohmann::json& object, LoadContext& ctx,
                std::initializer_list<std::string_view> skip = {});

}  // namespace ll
