#include "platform/content/ContentDb.h"

#include <algorithm>

#include "platform/content/JsonFile.h"
#include "platform/content/ObjectTree.h"
#include "platform/content/TypeRegistry.h"

namespace ll {

namespace {

std::vector<std::filesystem::path> JsonFilesUnder(const std::filesystem::path& root) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec); !ec && it != std::filesystem::end(it);
       it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
  std::sort(files.begin(), files.end());  // a stable order keeps error lists and loads repeatable
  return files;
}

/// The kind a content file's JSON names, or nullptr with the error that leaves the file out.
const AssetKind* KindOfFile(const std::string& file, const nlohmann::json& json, ContentErrors& errors,
                            const TypeRegistry& registry) {
  if (!json.is_object() || !json.contains("kind") || !json["kind"].is_string()) {
    errors.Error(file, "/kind", "every content file is an object with a \"kind\" string");
    return nullptr;
  }
  const AssetKind* kind = registry.FindKind(json["kind"].get<std::string>());
  if (!kind) errors.Error(file, "/kind", "unknown kind \"" + json["kind"].get<std::string>() + "\"");
  return kind;
}

struct ParsedFile {
  std::string id;
  std::string file;
  nlohmann::json json;
  const AssetKind* kind;
};

}  // namespace

std::unique_ptr<ContentDb> ContentDb::Load(const std::filesystem::path& root, ContentErrors& errors,
                                           const TypeRegistry& registry, LoadOptions options) {
  auto db = std::make_unique<ContentDb>();
  db->root_ = root;
  db->options_ = options;
  if (!std::filesystem::is_directory(root)) {
    errors.Error(root.string(), "", "the content folder does not exist");
    return db;
  }

  // First every asset exists, so that any file may refer to any other; then each is read.
  std::vector<ParsedFile> parsed;
  for (auto& path : JsonFilesUnder(root)) {
    // The walk spells each path as the root followed by the names below it, so the file's place
    // is a matter of the strings: std::filesystem::relative would resolve links, part by part.
    auto relative = path.lexically_relative(root);
    std::string file = relative.generic_string();
    std::string id = relative.replace_extension().generic_string();
    auto read = ReadContentJson(path);
    if (auto* error = std::get_if<JsonFileError>(&read)) {
      errors.Error(file, error->pointer, error->message);
      continue;
    }
    auto& json = std::get<nlohmann::json>(read);
    const AssetKind* kind = KindOfFile(file, json, errors, registry);
    if (!kind) continue;
    db->entries_.emplace(id, AssetEntry{id, file, kind, kind->type, kind->create()});
    parsed.push_back({id, file, std::move(json), kind});
  }

  for (auto& p : parsed) {
    LoadContext ctx(errors, db.get(), p.file);
    ctx.deferred = &db->deferred_;
    p.kind->read(db->entries_.at(p.id).value.get(), p.json, ctx);
  }
  db->Check(errors, registry);
  return db;
}

void ContentDb::Check(ContentErrors& errors, const TypeRegistry& registry) const {
  // Field rules may look into other assets (a template's components), which are all read now.
  for (auto& d : deferred_) {
    LoadContext ctx(errors, this, d.file);
    ctx.pointer = d.pointer;
    d.check(ctx);
  }
  for (auto& validate : registry.Validators()) validate(*this, errors);
}

bool ContentDb::ReplaceFile(std::string_view file, const std::string& text, ContentErrors& errors,
                            const TypeRegistry& registry) {
  auto entry = std::find_if(entries_.begin(), entries_.end(), [&](auto& e) { return e.second.file == file; });
  if (entry == entries_.end() || !entry->second.kind->clear) return false;
  auto read = ParseContentJson(text);
  auto* json = std::get_if<nlohmann::json>(&read);
  ContentErrors kindErrors;
  const AssetKind* kind = json ? KindOfFile(std::string(file), *json, kindErrors, registry) : nullptr;
  if (kind && kind != entry->second.kind) return false;
  std::erase_if(deferred_, [&](const DeferredCheck& d) { return d.file == file; });
  // Text that is no file of any kind leaves its asset empty, as a load leaves out the file.
  entry->second.kind->clear(entry->second.value.get());
  if (auto* error = std::get_if<JsonFileError>(&read)) {
    errors.Error(std::string(file), error->pointer, error->message);
  } else if (!kind) {
    for (const ContentError& e : kindErrors.All()) errors.Error(e.file, e.pointer, e.message);
  } else {
    LoadContext ctx(errors, this, std::string(file));
    ctx.deferred = &deferred_;
    kind->read(entry->second.value.get(), *json, ctx);
  }
  return true;
}

const AssetEntry* ContentDb::Find(std::string_view id) const {
  // The map's std::less<> allows this lookup by string_view without building a string.
  auto it = entries_.find(id);
  return it == entries_.end() ? nullptr : &it->second;
}

// Ids are tried in order and the first match wins: with scenes "a/Game" and "b/Game", the name
// "Game" finds "a/Game".
const ObjectTree* ContentDb::FindScene(std::string_view name) const {
  for (auto* e : AllOf<ObjectTree>()) {
    auto* tree = static_cast<const ObjectTree*>(e->value.get());
    if (!tree->isScene) continue;
    std::string_view id = e->id;
    auto slash = id.rfind('/');
    if (id == name || id.substr(slash == std::string_view::npos ? 0 : slash + 1) == name) return tree;
  }
  return nullptr;
}

}  // namespace ll
