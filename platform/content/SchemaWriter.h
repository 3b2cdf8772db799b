#pragma once
// JSON Schema (draft 2020-12) for content files, written from the same field declarations the
// loader reads them with, so that an editor and `check` never disagree about a field's type.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>

namespace ll {

class TypeInfo;
struct FieldInfo;
class TypeRegistry;

using Schema = nlohmann::ordered_json;

/// Builds the schema of one file kind; described types it meets go to its "$defs" once each.
class SchemaWriter {
 public:
  explicit SchemaWriter(const TypeRegistry& registry) : registry_(registry) {}

  /// {"$ref": "#/$defs/NAME"}, with `make`'s schema written into the defs on first use (a
  /// definition may refer to itself).
  Schema Define(const std::string& name, const std::function<Schema()>& make);
  /// Define of the type's object schema, under the type's name (inside an Unchecked field, a
  /// definition of its own without the rules).
  Schema Ref(const TypeInfo& type);
  /// The object schema of a described type: its fields as properties, nothing else allowed.
  Schema Object(const TypeInfo& type);
  /// A field's value: the codec's schema with the field's rules and description worked in.
  Schema Field(const FieldInfo& field);
  /// A string naming another content file of that C++ type by its id (or null: unset).
  Schema AssetId(std::type_index type) const;
  /// A string "#id" naming an object of the same file carrying `typeName` (or null: unset).
  static Schema ObjectId(const std::string& typeName);
  /// The component types the registry knows, by name.
  const TypeRegistry& Registry() const { return registry_; }

  /// A whole file: "$schema", title, the kind's own schema and the defs it used.
  Schema File(const std::string& kind, Schema body);

 private:
  const TypeRegistry& registry_;
  bool rulesApply_ = true;  // false inside an Unchecked field: types only, no rules
  std::map<std::string, Schema> defs_;  // by type name: the files come out in one order
};

/// Every file `lastline schema` writes, by file name: one `KIND.schema.json` per file kind and
/// `content.schema.json`, which picks a file's schema by its "kind".
std::map<std::string, Schema> ContentSchemas(const TypeRegistry& registry);

}  // namespace ll
