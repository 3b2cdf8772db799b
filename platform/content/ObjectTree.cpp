/*
 * Reads a template or scene file into tree nodes in two passes, and writes the schemas that
 * describe such files. The first pass, ReadNodeShape, fills in the nodes, finds component types
 * and collects every declared id. The second, CheckFields, needs that finished id map: it tries
 * each component's fields on a scratch instance and keeps them as JSON for instantiation. Both
 * passes report problems to the context and carry on, so one load can list many errors. The nodes
 * keep pointers to types and fields found through the registry, which must therefore stay valid as
 * long as the tree.
 */
#include "platform/content/ObjectTree.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include "platform/content/Codec.h"
#include "platform/content/TypeRegistry.h"

namespace ll {

namespace {

using DeclaredIds = std::unordered_map<std::string, std::vector<const TypeInfo*>>;

// The interface rectangle is authored beside the transform but is a component like any other.
constexpr std::string_view kRectType = "RectTransform";

// Notes the type and where the component stands in the file; its fields wait for CheckFields,
// which finds the JSON again by this pointer. An unknown type leaves `type` null, and the later
// steps skip such a component.
void ReadComponentShape(std::string typeName, AuthoredComponent& authored, LoadContext& ctx,
                        const TypeRegistry& registry) {
  authored.typeName = std::move(typeName);
  authored.pointer = ctx.pointer;
  authored.type = registry.FindComponent(authored.typeName);
  if (!authored.type) ctx.Error("unknown component type \"" + authored.typeName + "\"");
}

// `extraKeys` are accepted here without being read. The root of a template passes "kind", while
// children pass nothing, so a "kind" on a child is an unknown key. A node that is not an object
// stays in the tree with its default values.
void ReadNodeShape(const nlohmann::json& json, TreeNode& node, LoadContext& ctx, const TypeRegistry& registry,
                   DeclaredIds& ids, std::initializer_list<std::string_view> extraKeys) {
  node.pointer = ctx.pointer;
  if (!json.is_object()) return ctx.Error("expected an object, got " + detail::Kind(json));
  if (json.contains("id")) {  // before the children, so that a duplicate is reported on the later one
    PointerStep step(ctx, "id");
    Codec<std::string>::Read(json["id"], node.id, ctx);
    // Claims the id with an empty type list, which is filled at the end of this function; a failed
    // emplace means that another node already has the id.
    if (!node.id.empty() && !ids.emplace(node.id, std::vector<const TypeInfo*>{}).second)
      ctx.Error("duplicate id \"" + node.id + "\"");
  }
  for (auto& [key, value] : json.items()) {
    PointerStep step(ctx, key);
    if (key == "id") continue;
    if (key == "name") Codec<std::string>::Read(value, node.name, ctx);
    else if (key == "active") Codec<bool>::Read(value, node.active, ctx);
    else if (key == "position") Codec<Vec3>::Read(value, node.position, ctx);
    else if (key == "rotation") Codec<float>::Read(value, node.rotation, ctx);
    else if (key == "scale") Codec<Vec3>::Read(value, node.scale, ctx);
    else if (key == "rect") {
      // A rect has no "type" to read, so its type name is supplied here.
      if (!value.is_object()) ctx.Error("expected an object, got " + detail::Kind(value));
      else ReadComponentShape(std::string(kRectType), node.components.emplace_back(), ctx, registry);
    } else if (key == "components") {
      if (!value.is_array()) {
        ctx.Error("expected a list, got " + detail::Kind(value));
        continue;
      }
      for (std::size_t i = 0; i < value.size(); ++i) {
        PointerStep item(ctx, i);
        auto& c = value[i];
        // A malformed entry adds no component, so positions in node.components can differ from
        // those in the file. The stored pointer, not the index, leads back to the JSON.
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
          ctx.Error("a component is an object with a \"type\" string");
          continue;
        }
        ReadComponentShape(c["type"].get<std::string>(), node.components.emplace_back(), ctx, registry);
      }
    } else if (key == "children") {
      if (!value.is_array()) {
        ctx.Error("expected a list, got " + detail::Kind(value));
        continue;
      }
      for (std::size_t i = 0; i < value.size(); ++i) {
        PointerStep item(ctx, i);
        // The reference to the new child stays good during the recursion, because deeper nodes go
        // into the child's own list and this one does not grow until the call returns.
        ReadNodeShape(value[i], node.children.emplace_back(), ctx, registry, ids, {});
      }
    } else if (std::find(extraKeys.begin(), extraKeys.end(), key) == extraKeys.end())
      ctx.Error("unknown key \"" + key + "\" of an object");
  }
  // The rectangle is part of the object's placement: it wakes first, so that the other components'
  // creation steps see it placed.
  auto rect = std::find_if(node.components.begin(), node.components.end(),
                           [](const AuthoredComponent& c) { return c.typeName == kRectType; });
  // Brings the rectangle to the front and keeps the order of the rest: A, B, rect, C becomes rect,
  // A, B, C.
  if (rect != node.components.end()) std::rotate(node.components.begin(), rect, rect + 1);
  // Lists the known component types under the id, so that a reference can be checked against what
  // its target carries.
  if (!node.id.empty())
    for (auto& c : node.components)
      if (c.type) ids[node.id].push_back(c.type);
}

// Reads each field into a throwaway instance: the same code path as instantiation, without a world.
void CheckFields(const nlohmann::json& treeJson, TreeNode& node, LoadContext& ctx) {
  for (auto& authored : node.components) {
    if (!authored.type) continue;
    // Component pointers start at the root of the file, so treeJson must be the whole file at
    // every depth of the recursion, not the JSON of the node.
    const nlohmann::json& source = treeJson.at(nlohmann::json::json_pointer(authored.pointer));
    std::string saved = ctx.pointer;
    ctx.pointer = authored.pointer;
    CheckRequiredFields(*authored.type, source, ctx);
    auto scratch = authored.type->create();
    for (auto& [key, value] : source.items()) {
      if (key == "type" && authored.typeName != kRectType) continue;
      PointerStep step(ctx, key);
      const FieldInfo* field = authored.type->FindField(key);
      if (!field) {
        ctx.Error("unknown field \"" + key + "\" of " + authored.typeName);
        continue;
      }
      field->read(authored.type->self(scratch.get()), value, ctx);
      // Kept as JSON even if the read reported an error. The scratch instance is thrown away, and
      // each instantiation reads the value again, with "#id" then leading to that instance's own
      // objects.
      authored.fields.emplace_back(field, value);
    }
    // Runs after the loop, so that a rule sees all the fields of the instance and not just those
    // read so far.
    ApplyRules(*authored.type, authored.type->self(scratch.get()), ctx);
    ctx.pointer = saved;
  }
  for (auto& child : node.children) CheckFields(treeJson, child, ctx);
}

// A component as a template lists it: its "type" names it and picks the rest.
Schema ComponentSchema(SchemaWriter& w) {
  Schema names = Schema::array(), choices = Schema::array();
  for (auto& [name, type] : w.Registry().Components()) {
    names.push_back(name);
    Schema chosen = w.Define(name, [&w, type = type, name = name] {
      Schema s = w.Object(*type);
      // The schema from w.Object refuses keys it does not list, so "type" has to be added here or
      // each component would be rejected for naming its type.
      Schema properties = {{"type", {{"const", name}}}};
      for (auto& [key, value] : s["properties"].items()) properties[key] = value;
      s["properties"] = std::move(properties);
      return s;
    });
    // Only the branch whose name matches applies its `then`. Without a "type" every `if` holds,
    // since `properties` ignores absent keys, but `required` below already refuses such a
    // component.
    choices.push_back({{"if", {{"properties", {{"type", {{"const", name}}}}}}}, {"then", std::move(chosen)}});
  }
  return {{"type", "object"},
          {"properties", {{"type", {{"enum", std::move(names)}, {"description", "the component type"}}}}},
          {"required", {"type"}},
          {"allOf", std::move(choices)}};
}

// The keys ReadNodeShape reads, each as it reads it.
Schema NodeSchema(SchemaWriter& w) {
  // Null when the registry has no such component; "rect" then accepts any object.
  const TypeInfo* rect = w.Registry().FindComponent(kRectType);
  // Called directly for a template's root and through the "object" definition for children. Within
  // that definition "children" becomes a reference to itself, which ends the recursion. Only the
  // root is given "kind", added by SchemaWriter::File, just as ReadNodeShape accepts it only
  // there.
  Schema properties = {
      {"name", Codec<std::string>::Write(w)},
      {"id", {{"type", "string"}, {"description", "what \"#id\" references in this file name it by"}}},
      {"active", Codec<bool>::Write(w)},
      {"position", Codec<Vec3>::Write(w)},
      {"rotation", Codec<float>::Write(w)},
      {"scale", Codec<Vec3>::Write(w)},
      {"rect", rect ? w.Define("rect", [&] { return w.Object(*rect); }) : Schema{{"type", "object"}}},
      {"components", {{"type", "array"}, {"items", w.Define("component", [&] { return ComponentSchema(w); })}}},
      {"children", {{"type", "array"}, {"items", w.Define("object", [&] { return NodeSchema(w); })}}}};
  properties["rotation"]["description"] = "degrees about z";
  return {{"type", "object"}, {"properties", std::move(properties)}, {"additionalProperties", false}};
}

Schema SceneSchema(SchemaWriter& w) {
  return {{"type", "object"},
          {"properties", {{"objects", {{"type", "array"}, {"items", w.Define("object", [&] { return NodeSchema(w); })}}}}},
          {"required", {"objects"}},
          {"additionalProperties", false}};
}

}  // namespace

// Expects an object whose "kind", if present, is a string; json.value throws otherwise. Any kind
// but "Scene" is read as a template with the file itself as its root.
void ObjectTree::Read(const nlohmann::json& json, LoadContext& ctx, const TypeRegistry& registry) {
  DeclaredIds ids;
  isScene = json.value("kind", "") == "Scene";
  if (isScene) {
    for (auto& [key, value] : json.items())
      if (key != "kind" && key != "objects") {
        PointerStep step(ctx, key);
        ctx.Error("unknown key \"" + key + "\" of a scene");
      }
    PointerStep step(ctx, "objects");
    // Without a usable list the scene ends up with no roots, and the second pass does not run.
    if (!json.contains("objects") || !json["objects"].is_array()) return ctx.Error("a scene has an \"objects\" list");
    for (std::size_t i = 0; i < json["objects"].size(); ++i) {
      PointerStep item(ctx, i);
      ReadNodeShape(json["objects"][i], roots.emplace_back(), ctx, registry, ids, {});
    }
  } else {
    ReadNodeShape(json, roots.emplace_back(), ctx, registry, ids, {"kind"});
  }
  // A new context starts with an empty pointer, which suits the absolute pointers stored in the
  // components. `ids` is complete by now, so a field may name an object further down the file. The
  // map ends with this call, so nothing may keep declaredIds beyond it.
  LoadContext check(ctx.errors, ctx.db, ctx.file);
  check.declaredIds = &ids;
  check.deferred = ctx.deferred;
  for (auto& root : roots) CheckFields(json, root, check);
}

void RegisterObjectTreeKinds(TypeRegistry& registry) {
  for (const char* kind : {"Template", "Scene"}) {
    registry.AddKind({kind, typeid(ObjectTree), [] { return std::static_pointer_cast<void>(std::make_shared<ObjectTree>()); },
                      [&registry](void* asset, const nlohmann::json& file, LoadContext& ctx) {
                        auto* tree = static_cast<ObjectTree*>(asset);
                        tree->file = ctx.file;
                        // The id is the path without its last extension and with forward slashes:
                        // "ui/menu.json" becomes "ui/menu".
                        tree->id = std::filesystem::path(ctx.file).replace_extension().generic_string();
                        tree->Read(file, ctx, registry);
                      },
                      ClearOf<ObjectTree>(), std::string_view(kind) == "Scene" ? SceneSchema : NodeSchema});
  }
}

}  // namespace ll
