// Costs of the engine core: the per-frame loop, template instantiation, content loading.
#include <benchmark/benchmark.h>

#include "platform/content/ObjectTree.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/World.h"
#include "tests/support/TempContent.h"

namespace {

// Half of the per-frame load: reads the world's clock and writes only its own field, leaving the
// object's transform alone.
class Spinner : public ll::Component {
 public:
  float angle = 0;
  static void Describe(ll::Fields<Spinner>& f) {
    // Describing the field is what lets the templates below set "angle" from their JSON.
    LL_FIELD(f, angle);
  }
  void Update() override { angle += GetWorld().Time().delta; }
};

class Drifter : public ll::Component {
 public:
  static void Describe(ll::Fields<Drifter>&) {}
  // Reads and writes the transform each frame, so the step also pays for moving every object.
  void Update() override { Object().SetLocalPosition(Object().LocalPosition() + ll::Vec3{0.01f, 0, 0}); }
};

// 10,000 objects with two components each; reports ns per whole frame.
void PerFrameStep10k(benchmark::State& state) {
  ll::World world;
  for (int i = 0; i < 10000; ++i) {
    auto& o = world.CreateObject("o");
    o.AddComponent<Spinner>();
    o.AddComponent<Drifter>();
  }
  // One step before timing keeps the new components' first-frame work out of the figure.
  world.Step(1.0 / 60);
  for (auto _ : state) world.Step(1.0 / 60);
  state.counters["components"] = 20000;
}
BENCHMARK(PerFrameStep10k)->Unit(benchmark::kMicrosecond);

// Members are destroyed in reverse order, so the database goes before the directory it was loaded
// from.
struct Content {
  test::TempDir dir;
  std::unique_ptr<ll::ContentDb> db;
};

// Built on the first call and kept in a static, since the library may run a benchmark function
// several times while it settles on an iteration count. The tree is Root with A, B and C, and D
// under C: five objects carrying five components, two on Root, one each on A, B and D, none on C.
Content& FiveObjectTemplate() {
  static Content c = [] {
    Content content;
    auto& registry = ll::TypeRegistry::Global();
    // The JSON names components by type, so both must be registered before the files load.
    registry.AddComponent<Spinner>();
    registry.AddComponent<Drifter>();
    ll::ContentErrors errors;
    content.db = test::LoadFiles(content.dir, {{"t/Five.json", R"({"kind": "Template", "name": "Root", "id": "r",
      "components": [{"type": "Spinner", "angle": 1}, {"type": "Drifter"}],
      "children": [{"name": "A", "components": [{"type": "Spinner"}]}, {"name": "B", "components": [{"type": "Spinner"}]},
                   {"name": "C", "children": [{"name": "D", "components": [{"type": "Drifter"}]}]}]})"}},
                                 errors);
    return content;
  }();
  return c;
}

// One instantiate and one destroy (with its end-of-frame removal) per iteration.
void InstantiateAndDestroyFiveObjects(benchmark::State& state) {
  auto& content = FiveObjectTemplate();
  auto* tree = content.db->Get<ll::ObjectTree>("t/Five");
  ll::World world;
  world.SetContent(content.db.get());
  for (auto _ : state) {
    auto& root = world.Instantiate(*tree, {1, 2, 0}, {});
    world.Destroy(root);
    // Destroyed objects leave at the end of a frame; without this step they would pile up over the
    // iterations.
    world.Step(1.0 / 60);
  }
}
BENCHMARK(InstantiateAndDestroyFiveObjects)->Unit(benchmark::kNanosecond);

// A content tree of 200 files: records, templates and a scene.
void Load200Files(benchmark::State& state) {
  test::TempDir dir;
  auto& registry = ll::TypeRegistry::Global();
  registry.AddComponent<Spinner>();
  registry.AddComponent<Drifter>();
  std::map<std::string, std::string> files;
  // 199 templates of two objects each, plus the manifest, make the 200 files.
  for (int i = 0; i < 199; ++i)
    files["t/T" + std::to_string(i) + ".json"] =
        R"({"kind": "Template", "name": "T", "components": [{"type": "Spinner", "angle": )" + std::to_string(i) +
        R"(}], "children": [{"name": "c", "components": [{"type": "Drifter"}]}]})";
  files["manifest.json"] = R"({"kind": "Manifest"})";
  ll::ContentErrors errors;
  // Puts the files in the directory; the timed loop then loads that same directory afresh.
  test::LoadFiles(dir, files, errors);
  for (auto _ : state) {
    ll::ContentErrors e;
    // The database dies at the end of each iteration, so its teardown is timed along with the
    // load.
    auto db = ll::ContentDb::Load(dir.Path(), e, registry);
    benchmark::DoNotOptimize(db);
  }
}
BENCHMARK(Load200Files)->Unit(benchmark::kMillisecond);

}  // namespace
