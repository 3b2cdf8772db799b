/*
 * Turns the registered types and kinds into JSON Schemas for content files. ContentSchemas gives
 * each kind its own SchemaWriter; the kind's callback builds a body through it, and File then
 * wraps that body. File has to come last, because it copies the definitions gathered in defs_
 * while the body was made. The other shared state, rulesApply_, tells nested calls whether field
 * rules are to be written.
 */
#include "platform/content/SchemaWriter.h"

#include <algorithm>

#include "platform/content/TypeInfo.h"
#include "platform/content/TypeRegistry.h"

namespace ll {

namespace {

constexpr const char* kDraft = "https://json-schema.org/draft/2020-12/schema";
// An id is a path below the content root without ".json"; "#id" is the other kind of reference.
constexpr const char* kAssetIdPattern = R"(^(?![#/])(?!.*\.json$).+$)";

// True only for exactly {"type": "null"}; a branch with any further key is kept.
bool IsNullType(const Schema& s) { return s.is_object() && s.size() == 1 && s.value("type", "") == "null"; }

// A required field (or an entry of a list whose entries must all be set) refuses null.
Schema WithoutNull(Schema s) {
  // {"type": ["string", "null"]} becomes {"type": "string"}.
  if (auto type = s.find("type"); type != s.end() && type->is_array()) {
    type->erase(std::remove(type->begin(), type->end(), "null"), type->end());
    if (type->size() == 1) *type = Schema(type->front());
  }
  if (auto any = s.find("anyOf"); any != s.end()) {
    any->erase(std::remove_if(any->begin(), any->end(), IsNullType), any->end());
    if (any->size() == 1) {
      // A lone remaining branch is merged into the schema itself. It is copied first because
      // erasing "anyOf" destroys it, and its keys replace equal ones already there.
      Schema only = any->front();
      s.erase("anyOf");
      for (auto& [key, value] : only.items()) s[key] = value;
    }
  }
  return s;
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (auto& p : parts)
    if (!p.empty()) text += (text.empty() ? "" : "; ") + p;
  return text;
}

}  // namespace

// `make` runs once per name; later calls get the reference without any comparison, so two
// different shapes need two names.
Schema SchemaWriter::Define(const std::string& name, const std::function<Schema()>& make) {
  if (!defs_.contains(name)) {
    defs_[name] = Schema::object();  // taken before it is made, so that it may refer to itself
    Schema made = make();
    defs_[name] = std::move(made);
  }
  return {{"$ref", "#/$defs/" + name}};
}

Schema SchemaWriter::Ref(const TypeInfo& type) {
  // A type can be wanted both with its rules and without. With a single name, whichever was asked
  // for first would decide both.
  return Define(rulesApply_ ? type.name : type.name + "Unchecked", [&] { return Object(type); });
}

Schema SchemaWriter::Object(const TypeInfo& type) {
  Schema properties = Schema::object(), required = Schema::array();
  for (auto& f : type.fields) {
    properties[f.name] = Field(f);
    if (f.required) required.push_back(f.name);
  }
  Schema s = {{"type", "object"}, {"properties", std::move(properties)}};
  if (!required.empty()) s["required"] = std::move(required);
  s["additionalProperties"] = false;  // the loader refuses an unknown key
  return s;
}

Schema SchemaWriter::Field(const FieldInfo& field) {
  const bool rulesApplied = rulesApply_;
  // An unchecked field switches the rules off for everything inside it, and nothing deeper can
  // switch them on again. The field's own keywords below still follow the enclosing state, and
  // restoring it keeps the next fields unaffected.
  rulesApply_ = rulesApplied && !field.unchecked;
  Schema s = field.schema(*this);
  rulesApply_ = rulesApplied;
  // Required is part of reading a record whole; the other rules are checked after reading.
  if (field.required) s = WithoutNull(std::move(s));
  if (rulesApplied && field.eachSet && s.contains("items")) s["items"] = WithoutNull(s["items"]);
  // Written after the type's own schema, so a keyword of the field wins over one of the same name.
  if (rulesApplied)
    for (auto& [key, value] : field.keywords.items()) s[key] = value;
  auto said = [rulesApplied](const std::string& type, const char* what) {
    return !rulesApplied || type.empty() ? std::string() : what + type;
  };
  std::string description =
      Joined({field.about, s.value("description", ""), said(field.carrying, "a template whose root has a "),
              said(field.carryingNone, "a template none of whose objects has a ")});
  if (!description.empty()) s["description"] = description;
  return s;
}

Schema SchemaWriter::AssetId(std::type_index type) const {
  std::vector<std::string> kinds;
  for (auto& [name, kind] : registry_.Kinds())
    if (kind.type == type) kinds.push_back(name);
  std::string which;
  // Two kinds read "A or B", three read "A, B or C".
  for (std::size_t i = 0; i < kinds.size(); ++i) which += (i == 0 ? "" : i + 1 == kinds.size() ? " or " : ", ") + kinds[i];
  if (which.empty()) which = "content";
  const bool vowel = std::string_view("AEIOU").find(which.front()) != std::string_view::npos;
  return {{"type", {"string", "null"}},
          {"pattern", kAssetIdPattern},
          {"description", std::string(vowel ? "the id of an " : "the id of a ") + which +
                              " file: its path below the content folder without .json"}};
}

// The pattern wants at least one character after "#". That the object exists and has the component
// is only described here, since the pattern cannot express it.
Schema SchemaWriter::ObjectId(const std::string& typeName) {
  return {{"type", {"string", "null"}},
          {"pattern", "^#."},
          {"description", "\"#id\" of an object of this file" + (typeName.empty() ? "" : " that has a " + typeName)}};
}

Schema SchemaWriter::File(const std::string& kind, Schema body) {
  Schema properties = {{"kind", {{"const", kind}}}};
  for (auto& [key, value] : body["properties"].items()) properties[key] = value;
  Schema required = {"kind"};
  for (auto& name : body.value("required", Schema::array())) required.push_back(name);
  Schema file = {{"$schema", kDraft}, {"title", "Last Line " + kind + " file"}};
  // The body's keys are copied before "properties" and "required" are set; the other way round,
  // the body's own lists would drop "kind".
  for (auto& [key, value] : body.items()) file[key] = value;
  file["properties"] = std::move(properties);
  file["required"] = std::move(required);
  if (!defs_.empty()) file["$defs"] = Schema(defs_);
  return file;
}

std::map<std::string, Schema> ContentSchemas(const TypeRegistry& registry) {
  std::map<std::string, Schema> files;
  Schema kinds = Schema::array(), choices = Schema::array();
  for (auto& [name, kind] : registry.Kinds()) {
    SchemaWriter writer(registry);
    Schema body = kind.schema ? kind.schema(writer) : Schema{{"type", "object"}};
    std::string file = name + ".schema.json";
    files[file] = writer.File(name, std::move(body));
    kinds.push_back(name);
    // `required` belongs in the `if`: without it a file that lacks "kind" would match every branch
    // and be held to all the schemas at once.
    choices.push_back({{"if", {{"properties", {{"kind", {{"const", name}}}}}, {"required", {"kind"}}}},
                       {"then", {{"$ref", file}}}});
  }
  files["content.schema.json"] = {
      {"$schema", kDraft},
      {"title", "Last Line content file"},
      {"description", "every content file is an object whose \"kind\" picks the rest of its schema"},
      {"type", "object"},
      {"properties", {{"kind", {{"enum", kinds}}}}},
      {"required", {"kind"}},
      {"allOf", choices}};
  return files;
}

}  // namespace ll
