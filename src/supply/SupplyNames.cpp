// Level and technique names read as people type them.
#include "supply/SupplyNames.h"

#include <array>
#include <cctype>
#include <string>

namespace gridon {
namespace {

// Lower case, letters and digits only: "Two-string kite" and "twostringkite" read alike.
std::string Folded(std::string_view name) {
  std::string folded;
  for (const char c : name) {
    // isalnum and tolower need an unsigned char's value; a negative char would be undefined.
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) != 0) folded.push_back(static_cast<char>(std::tolower(u)));
  }
  return folded;
}

// Only these techniques can be found by name, so FullHouse and Trial are never returned.
constexpr std::array kPractised = {
    Technique::HiddenSingle,
    Technique::NakedSingle,
    Technique::PointingCandidates,
    Technique::ClaimingCandidates,
    Technique::NakedPair,
    Technique::HiddenPair,
    Technique::NakedTriple,
    Technique::HiddenTriple,
    Technique::NakedQuad,
    Technique::XWing,
    Technique::Skyscraper,
    Technique::TwoStringKite,
    Technique::XYWing,
    Technique::XYZWing,
    Technique::UniqueRectangle,
    Technique::Swordfish,
    Technique::SimpleColouring,
    Technique::XChain,
    Technique::XYChain,
    Technique::AlternatingChain,
};

struct ShortName {
  std::string_view Name;
  Technique Kind;
};
// Entries are compared with the folded input as they stand, so each must be lower case letters and
// digits only, or it never matches.
constexpr std::array kShortNames = {
    ShortName{"pointing", Technique::PointingCandidates},
    ShortName{"pointingcandidates", Technique::PointingCandidates},
    ShortName{"pointingpair", Technique::PointingCandidates},
    ShortName{"pointingtriple", Technique::PointingCandidates},
    ShortName{"claiming", Technique::ClaimingCandidates},
    ShortName{"claimingpair", Technique::ClaimingCandidates},
    ShortName{"claimingtriple", Technique::ClaimingCandidates},
    ShortName{"claimingcandidates", Technique::ClaimingCandidates},
    ShortName{"aic", Technique::AlternatingChain},
    ShortName{"alternatingchain", Technique::AlternatingChain},
    ShortName{"colouring", Technique::SimpleColouring},
    ShortName{"coloring", Technique::SimpleColouring},
    ShortName{"simplecoloring", Technique::SimpleColouring},
    ShortName{"kite", Technique::TwoStringKite},
};

}  // namespace

std::optional<Level> LevelFromName(std::string_view name) {
  const std::string folded = Folded(name);
  // A name that loses characters in folding is rejected: "Fiendish" passes, while "fiend-ish"
  // folds to 8 of its 9 characters and fails. Only case may differ.
  if (folded.empty() || folded.size() != name.size()) return std::nullopt;
  for (int n = 1; n <= kLevelCount; ++n) {
    const auto level = static_cast<Level>(n);
    // The level numbered n matches both the text "n" and its folded name.
    if (folded == std::to_string(n) || folded == Folded(LevelName(level))) return level;
  }
  return std::nullopt;
}

std::span<const Technique> PractisedTechniques() { return kPractised; }

std::optional<Technique> TechniqueFromName(std::string_view name) {
  std::string folded = Folded(name);
  if (folded.empty()) return std::nullopt;
  // Names that end in "s" of their own match on the first pass. The second pass drops one trailing
  // "s", so "x-chains" folds to "xchains", fails, and then matches as "xchain".
  for (int plural = 0; plural < 2; ++plural) {
    for (const Technique kind : kPractised) {
      if (folded == Folded(TechniqueName(kind))) return kind;
    }
    for (const ShortName& alias : kShortNames) {
      if (folded == alias.Name) return alias.Kind;
    }
    // The size check keeps a lone "s" from being cut down to nothing.
    if (folded.size() < 2 || folded.back() != 's') break;
    folded.pop_back();
  }
  return std::nullopt;
}

}  // namespace gridon
