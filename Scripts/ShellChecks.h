#pragma once

namespace ll {
class ContentDb;
class ContentErrors;
}  // namespace ll

/// Every scene button names a scene that exists: a press on one naming nothing would do nothing.
void CheckSceneButtons(const ll::ContentDb& db, ll::ContentErrors& errors);
