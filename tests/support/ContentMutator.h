#pragma once
// The content fuzz target's own mutations: changes an author could make by mistake, which byte
// flips almost never reach. An input is "PATH\nTEXT" (see ContentFuzzer); the path is kept.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace test {

class ContentMutator {
 public:
  /// `kinds`: the kind of every asset id of the content; `bounds`: the numbers each field name's
  /// rules compare with (TypeRegistry::Types).
  ContentMutator(std::map<std::string, std::string> kinds, std::map<std::string, std::vector<double>> bounds);

  /// One of: a reference to an asset swapped for another asset's (mostly of the same kind), an
  /// "#id" for another id of the file, a number for a boundary value of its field's rules, a list
  /// entry dropped or duplicated. Returns the new text, or nothing when the text is no JSON or
  /// holds nothing to change.
  std::optional<std::string> Mutate(const std::string& text, std::uint32_t seed) const;
  /// `path` when it is a file of the content of the kind `text` names, else one that is: inputs for
  /// new files or another kind's file, which must be tried on the whole folder, come back to the
  /// files read in place.
  std::string KnownPath(const std::string& path, const std::string& text, std::uint32_t seed) const;

 private:
  bool SwapReference(nlohmann::json& value, std::mt19937& random) const;
  bool SwapLocalId(nlohmann::json& value, const std::vector<std::string>& localIds, std::mt19937& random) const;
  void SetBoundary(nlohmann::json& value, const std::string& field, std::mt19937& random) const;

  std::map<std::string, std::string> kinds_;
  std::map<std::string, std::vector<std::string>> idsByKind_;
  std::vector<std::string> allIds_;
  std::map<std::string, std::vector<double>> bounds_;
};

/// The mutator for the shipped content, with the bounds of every registered type.
const ContentMutator& ShippedContentMutator();

}  // namespace test
