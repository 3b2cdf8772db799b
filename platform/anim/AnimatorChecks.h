#pragma once

namespace ll {

class ContentDb;
class ContentErrors;

/// Every authored Animator whose animation calls an operation that no component of its own object
/// offers is an error at the Animator's "controller" field.
void CheckAnimatorEvents(const ContentDb& db, ContentErrors& errors);

}  // namespace ll
