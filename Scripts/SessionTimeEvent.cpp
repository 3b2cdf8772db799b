#include "Scripts/SessionTimeEvent.h"

#include <fmt/format.h>

#include <climits>

#include "Scripts/Managers/SharedInstance.h"
#include "platform/core/World.h"
#include "platform/services/Analytics.h"
#include "platform/services/KeyValueStore.h"

// The total is found again by this key at the next launch; under a changed key it would restart
// from 0.
const std::string SessionTimeEvent::KeySessionTimeSecond = std::string(KeyPrefix) + "TimeSecond";

const std::vector<SessionTimeEventInfo> SessionTimeEvent::Events{
    {2, "tpa901", "SESSION_TIME_2_MIN"},   {5, "mrc274", "SESSION_TIME_5_MIN"},
    {10, "fbn618", "SESSION_TIME_10_MIN"}, {20, "ucz735", "SESSION_TIME_20_MIN"},
    {30, "hse049", "SESSION_TIME_30_MIN"}, {60, "wdy583", "SESSION_TIME_60_MIN"}};

ll::Ref<SessionTimeEvent> SessionTimeEvent::Instance;

void SessionTimeEvent::Awake() {
  ll::World& world = GetWorld();
  if (world.IsEditor()) return;
  // Loading the game scene again brings a second counter; two would count every second twice.
  if (!TakeSharedInstance(Instance, *this)) return;
  world.KeepAcrossLoads(Object());
  ll::KeyValueStore* store = world.Store();
  if (!store) return;  // nowhere to keep the total or the sent flags
  counting_ = true;
  lastSaved = store->GetInt(KeySessionTimeSecond, 0);
  sessionTime = lastSaved;
  while (evtIdx < static_cast<int>(Events.size()) && (store->HasKey(KeyOfIdx(evtIdx)) || InOutbox(evtIdx))) {
    // Gone out before the game died, but its flag never reached the disk: flag it, send it not.
    store->SetInt(KeyOfIdx(evtIdx), 1);
    ++evtIdx;
  }
}

bool SessionTimeEvent::InOutbox(int idx) {
  const ll::AnalyticsOutbox* outbox = GetWorld().Analytics();
  const std::string key = KeyOfIdx(idx);
  return outbox && outbox->Holds(ll::AttributionService::kName, key) && outbox->Holds(ll::SocialService::kName, key);
}

void SessionTimeEvent::Update() {
  if (!counting_ || GetWorld().IsEditor()) return;
  sessionTime += GetWorld().Time().unscaledDelta;  // a paused or slowed game is still played
  // The store holds an int: the count stops there rather than wrap.
  const int whole = sessionTime >= INT_MAX ? INT_MAX : static_cast<int>(sessionTime);
  if (whole <= lastSaved) return;
  lastSaved = whole;
  GetWorld().Store()->SetInt(KeySessionTimeSecond, whole);
  if (evtIdx >= static_cast<int>(Events.size())) return;
  if (lastSaved / 60 >= Events[evtIdx].Minute) {
    SendEvent(evtIdx);
    ++evtIdx;
  }
}

// Built from the minutes, not the index: index 0 gives "SessionTime_2_Send".
std::string SessionTimeEvent::KeyOfIdx(int idx) { return fmt::format("{}{}_Send", KeyPrefix, Events[idx].Minute); }

void SessionTimeEvent::SendEvent(int idx) {
  ll::World& world = GetWorld();
  world.GetLog().Info(fmt::format("Send Session Time Event : {}", idx));
  const SessionTimeEventInfo& milestone = Events[idx];
  if (ll::AnalyticsOutbox* outbox = world.Analytics()) {
    // Keyed by the flag: a service that already holds the milestone (the game died before the
    // flag was saved) is not told twice.
    const std::string key = KeyOfIdx(idx);
    outbox->Attribution().TrackEvent(milestone.AdjustToken, key);
    outbox->Social().LogAppEvent(milestone.FBEventKey, key);
  }
  if (ll::KeyValueStore* store = world.Store()) store->SetInt(KeyOfIdx(idx), 1);
}
