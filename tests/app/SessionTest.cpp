// A whole run in process: the trace carries every kind of event and repeats byte for byte.
#include <gtest/gtest.h>

#include <sstream>

#include "app/Session.h"
#include "platform/content/ObjectTree.h"
#include "platform/content/TypeRegistry.h"
#include "platform/services/Analytics.h"
#include "platform/services/KeyValueStore.h"
#include "tests/support/Probe.h"
#include "tests/support/TempContent.h"

namespace {

/// Does a bit of everything the trace reports, driven by the seeded random numbers.
class Chatter : public ll::Component {
 public:
  // Set from the scene's "spark" key through Describe; Update dereferences it without a check, so
  // the scene has to name a template.
  ll::ObjectTree* spark = nullptr;
  static void Describe(ll::Fields<Chatter>& f) {
    LL_FIELD(f, spark);
  }

  // One roll a frame picks what happens, and some branches draw further numbers. A single
  // different draw therefore shifts everything after it, which is what makes traces of two seeds
  // part ways.
  void Update() override {
    auto& world = GetWorld();
    int roll = world.GetRandom().Range(0, 4);
    if (roll == 0) world.GetLog().Info("roll " + std::to_string(world.GetRandom().Range(0.f, 1.f)));
    // Each spawn replaces last_, so only the newest object can be destroyed later; older ones stay
    // in the scene.
    if (roll == 1) last_ = &world.Instantiate(*spark, {world.GetRandom().Range(-5.f, 5.f), 1, 0}, {});
    if (roll == 2 && last_) world.Destroy(*last_);
    if (roll == 3) world.Store()->SetInt("rolls", ++count_);
    // Tied to the frame number and not to a roll, so every seed gets its analytics event.
    if (world.Time().frame == 5) world.Analytics()->Post("social", "frame5");
  }

 private:
  ll::Ref<ll::GameObject> last_;
  int count_ = 0;
};

std::string TraceOf(std::uint64_t seed) {
  // The types have to be registered before the session opens, because the scene below names
  // Chatter by its type.
  test::RegisterTestTypes();
  ll::TypeRegistry::Global().AddComponent<Chatter>();
  // New folders for each call, so the "rolls" value stored by one run cannot leak into the next
  // and change its trace.
  test::TempDir content, data;
  content.Write("manifest.json", R"({"kind": "Manifest", "firstScene": "scenes/Main"})");
  content.Write("scenes/Main.json",
                R"({"kind": "Scene", "objects": [{"name": "Root", "components": [{"type": "Chatter", "spark": "fx/Spark"}]}]})");
  content.Write("fx/Spark.json", R"({"kind": "Template", "name": "Spark"})");
  lastline::Options options;
  options.content = content.Path();
  options.dataDir = data.Path();
  options.seed = seed;
  options.trace = true;
  std::ostringstream err, trace;
  auto session = lastline::Session::Open(options, err, trace);
  EXPECT_NE(session, nullptr) << err.str();
  // ASSERT_NE cannot be used in a function that returns a value, so a failed open is recorded
  // above and left here by hand.
  if (!session) return "";
  session->RunFor(1, 1.0 / 60);
  session->World().LoadScene("Main");
  session->World().Step(1.0 / 60);
  return trace.str();
}

TEST(Session, TraceCarriesEveryEventKindAndRepeatsForTheSameSeed) {
  std::string first = TraceOf(7);
  // The closing quote is part of the pattern, so a longer type name that merely starts the same
  // does not count. Seed 7 has to roll every branch within the one second that is run; another
  // seed may not.
  for (const char* type : {"\"log\"", "\"spawn\"", "\"destroy\"", "\"scene\"", "\"store\"", "\"analytics\""})
    EXPECT_NE(first.find(std::string("\"type\":") + type), std::string::npos) << type;
  EXPECT_NE(first.find(R"("template":"fx/Spark","object":"Spark","position":[)"), std::string::npos);
  // The second run has its own folders and starts later, so a clock reading in the trace would
  // break this equality.
  EXPECT_EQ(first, TraceOf(7));
  EXPECT_NE(first, TraceOf(8));
}

}  // namespace
