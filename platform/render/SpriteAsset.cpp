/*
 * Loads sprite assets from JSON, either a PNG file or a described shape. ReadSprite reads the keys
 * into a SpriteFile, then hands over to ReadPng or to CheckShape and Sprite::FromShape. Problems
 * go to the LoadContext under the key at fault, so one load can report several of them.
 * RegisterSpriteKind hooks this reader and its schema into the type registry.
 */
#include "platform/render/SpriteAsset.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>
#include <string>

#include "platform/content/ContentDb.h"
#include "platform/content/ContentLimits.h"
#include "platform/content/MediaFile.h"
#include "platform/content/TypeRegistry.h"
#include "platform/media/MediaDecoder.h"
#include "platform/sprite/Sprite.h"

namespace ll {

namespace {

// Every key a sprite file may hold; which of them make sense is checked after reading.
struct SpriteFile {
  std::string file;
  ShapeKind shape = ShapeKind::circle;
  Vec2 size;
  Color color;
  ShapeOutline outline;
  float cornerRadius = 0;
  float thickness = 0;
  float pixelsPerUnit = 100;

  static void Describe(Fields<SpriteFile>& f) {
    LL_FIELD(f, file);
    LL_FIELD(f, shape);
    LL_FIELD(f, size);
    LL_FIELD(f, color);
    LL_FIELD(f, outline);
    LL_FIELD(f, cornerRadius);
    LL_FIELD(f, thickness);
    LL_FIELD(f, pixelsPerUnit);
  }
};

constexpr auto kLargestShape = static_cast<float>(limits::kMaxPictureSide);

// The step lasts until the function returns, so the key locates this one error and not those that
// follow.
void ErrorAt(LoadContext& ctx, std::string_view key, std::string message) {
  PointerStep step(ctx, key);
  ctx.Error(std::move(message));
}

// A PNG's size, read from its header before decoding (a small file can declare a picture of
// gigabytes); nothing when the file does not start as a PNG does.
std::optional<std::pair<std::uint32_t, std::uint32_t>> PngSize(const std::filesystem::path& path) {
  // The 8-byte signature, then the first chunk's length (4 bytes) and type (at 12), its width (at
  // 16) and height (at 20). A shorter file fails the read and gives nothing.
  unsigned char header[24] = {};
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
  if (std::memcmp(header, "\x89PNG\r\n\x1a\n", 8) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) return std::nullopt;
  auto bigEndian = [&](int at) {
    // Each byte is widened to 32 unsigned bits before shifting, so a high top byte cannot overflow
    // a signed int. Bytes 0, 0, 2, 0 give 2 << 8 = 512.
    return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 | std::uint32_t{header[at + 2]} << 8 |
           std::uint32_t{header[at + 3]};
  };
  return std::pair{bigEndian(16), bigEndian(20)};
}

bool InUnitRange(const Color& c) {
  for (float v : {c.r, c.g, c.b, c.a})
    if (v < 0 || v > 1) return false;
  return true;
}

// The PNG sprite, decoded now or, where the content is loaded for a run that draws nothing, when
// first drawn; nothing after an error.
std::optional<Sprite> ReadPng(const nlohmann::json& json, const SpriteFile& f, LoadContext& ctx) {
  // The JSON is asked rather than `f`, where a key left out looks the same as one given its
  // default value. Such an error does not stop the loading, so problems with the file itself are
  // reported too.
  for (const char* key : {"size", "color", "outline", "cornerRadius", "thickness"})
    if (json.contains(key)) ErrorAt(ctx, key, std::string("only a shape sprite has a \"") + key + "\"");
  std::filesystem::path path = ctx.db->Root() / f.file;
  if (auto problem = MediaFileProblem(path); !problem.empty()) {
    ErrorAt(ctx, "file", "\"" + f.file + "\" below the content folder: " + problem);
    return std::nullopt;
  }
  auto size = PngSize(path);
  // Refused from the header alone, before the decoder would allocate the pixels. Without a PNG
  // header `size` is empty and the decoder below gives the verdict.
  if (size && (size->first > limits::kMaxPictureSide || size->second > limits::kMaxPictureSide)) {
    ErrorAt(ctx, "file", "\"" + f.file + "\" is larger than 4096 pixels a side");
    return std::nullopt;
  }
  // Putting off the decoding needs a known size above zero on both sides; otherwise the file is
  // decoded at once. The lambda holds its own copy of `path` because it runs after this function
  // has returned.
  if (ctx.db->Options().picturesWhenDrawn && size && size->first > 0 && size->second > 0)
    return Sprite::FromImageWhenDrawn(static_cast<int>(size->first), static_cast<int>(size->second),
                                      [path] { return DecodePngFile(path).image; }, f.pixelsPerUnit);
  DecodedImage decoded = DecodePngFile(path);  // anything that is not a PNG is left for it to refuse
  if (!decoded.error.empty()) {
    ErrorAt(ctx, "file", "\"" + f.file + "\" is not a readable PNG (" + decoded.error + ")");
    return std::nullopt;
  }
  return Sprite::FromImage(std::move(decoded.image), f.pixelsPerUnit);
}

// Goes on after a failed check so that the author sees the problems together. The result compares
// error counts, so errors recorded before this call do not make the shape fail.
bool CheckShape(const nlohmann::json& json, const SpriteFile& f, LoadContext& ctx) {
  std::size_t before = ctx.errors.All().size();
  if (!json.contains("size") || f.size.x <= 0 || f.size.y <= 0 || f.size.x > kLargestShape || f.size.y > kLargestShape)
    ErrorAt(ctx, "size", "a shape needs a \"size\" [w, h] of 1 to 4096 pixels each");
  if (!InUnitRange(f.color)) ErrorAt(ctx, "color", "colour components go from 0 to 1");
  if (!InUnitRange(f.outline.color)) {
    PointerStep outline(ctx, "outline");
    ErrorAt(ctx, "color", "colour components go from 0 to 1");
  }
  // The limits below are half of this: a 100 by 40 shape allows an outline, corner radius or
  // thickness of up to 20, where the two opposite edges meet.
  float shortSide = std::min(f.size.x, f.size.y);
  if (f.outline.width < 0 || f.outline.width > shortSide / 2) {
    PointerStep outline(ctx, "outline");
    ErrorAt(ctx, "width", "an outline is 0 to half the shorter side wide");
  }
  if (f.shape == ShapeKind::roundedRect) {
    if (f.cornerRadius < 0 || f.cornerRadius > shortSide / 2)
      ErrorAt(ctx, "cornerRadius", "a corner radius goes from 0 to half the shorter side");
  } else if (json.contains("cornerRadius")) {
    ErrorAt(ctx, "cornerRadius", "only a roundedRect has a \"cornerRadius\"");
  }
  if (f.shape == ShapeKind::ring) {
    // Zero is refused here, unlike for a corner radius, so a ring that leaves the key out (default
    // 0) gets the error as well.
    if (f.thickness <= 0 || f.thickness > shortSide / 2)
      ErrorAt(ctx, "thickness", "a ring needs a \"thickness\" above 0 and up to half the shorter side");
  } else if (json.contains("thickness")) {
    ErrorAt(ctx, "thickness", "only a ring has a \"thickness\"");
  }
  return ctx.errors.All().size() == before;
}

void ReadSprite(void* asset, const nlohmann::json& json, LoadContext& ctx) {
  SpriteFile f;
  std::size_t before = ctx.errors.All().size();
  ReadFields(TypeOf<SpriteFile>(), &f, json, ctx, {"kind"});
  // Values that failed to read would still hold their defaults, and the checks below would judge
  // those instead of what the author wrote.
  if (ctx.errors.All().size() != before) return;

  bool hasFile = json.contains("file"), hasShape = json.contains("shape");
  // The two are equal when both keys are present and when neither is, so one comparison catches
  // both mistakes.
  if (hasFile == hasShape) return ctx.Error("a sprite has either a \"file\" (PNG) or a \"shape\", not both or neither");
  if (f.pixelsPerUnit <= 0) return ErrorAt(ctx, "pixelsPerUnit", "pixelsPerUnit must be above 0");

  // The cast relies on the registered factory having made a Sprite. The result is assigned into
  // that object, so its address stays the same for whoever already points to it.
  auto& sprite = *static_cast<Sprite*>(asset);
  if (hasFile) {
    if (auto png = ReadPng(json, f, ctx)) sprite = std::move(*png);
    return;
  }
  if (CheckShape(json, f, ctx))
    sprite = Sprite::FromShape({f.shape, f.size, f.color, f.outline, f.cornerRadius, f.thickness}, f.pixelsPerUnit);
}

}  // namespace

// The factory, the reader and the clearing function must agree on Sprite, since the asset passes
// between them as a void pointer. The schema comes from SpriteFile, the same description
// ReadSprite reads by, so a new field there reaches both.
void RegisterSpriteKind(TypeRegistry& registry) {
  registry.AddKind({"Sprite", typeid(Sprite), [] { return std::static_pointer_cast<void>(std::make_shared<Sprite>()); },
                    ReadSprite, ClearOf<Sprite>(), [](SchemaWriter& w) { return w.Object(TypeOf<SpriteFile>()); }});
}

}  // namespace ll
