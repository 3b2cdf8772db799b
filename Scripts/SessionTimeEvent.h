#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/SessionTimeEventInfo.h"
#include "platform/content/Codec.h"
#include "platform/core/Component.h"

/// Counts total play time over every launch in the persistent store and reports each milestone
/// once to both analytics services. It outlives scene loads; the one created first counts.
class SessionTimeEvent : public ll::Component {
 public:
  static constexpr std::string_view KeyPrefix = "SessionTime_";
  static const std::string KeySessionTimeSecond;
  /// The milestones in ascending minutes: sending goes through them in this order.
  static const std::vector<SessionTimeEventInfo> Events;
  /// The counter that counts; a later one destroys itself.
  static ll::Ref<SessionTimeEvent> Instance;

  // A double: a float stops growing by a frame's time after about 146 hours of play.
  double sessionTime = 0;
  int lastSaved = 0;
  int evtIdx = 0;

  void Awake() override;
  void Update() override;
  /// The store key that says milestone `idx` was sent. Warning: `idx` must be below Events.size().
  static std::string KeyOfIdx(int idx);
  /// Sends milestone `idx` to both services and marks it sent. Warning: as for KeyOfIdx.
  void SendEvent(int idx);

  static void Describe(ll::Fields<SessionTimeEvent>&) {}

 private:
  /// Whether both services already hold milestone `idx`.
  bool InOutbox(int idx);

  bool counting_ = false;  // false inside the editor or without a store
};
