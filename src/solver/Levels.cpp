// The levels' names and each technique's level, weight and name.
#include "solver/Levels.h"

#include <array>

namespace gridon {
namespace {

// One row of kFacts: a technique's level, its weight in the score and its display name. Within a
// level the weights differ: naked pair weighs 8 and hidden triple 14, both Moderate.
struct TechniqueFacts {
  gridon::Level Level;
  int Weight;
  std::string_view Name;
};

// Index by Technique.
constexpr std::array<TechniqueFacts, kTechniqueCount> kFacts = {{
    {Level::Easy, 1, "full house"},
    {Level::Easy, 2, "hidden single"},
    {Level::Easy, 3, "naked single"},
    {Level::Moderate, 6, "pointing pair"},
    {Level::Moderate, 7, "claiming pair"},
    {Level::Moderate, 8, "naked pair"},
    {Level::Moderate, 10, "hidden pair"},
    {Level::Moderate, 12, "naked triple"},
    {Level::Moderate, 14, "hidden triple"},
    {Level::Hard, 20, "naked quad"},
    {Level::Hard, 22, "hidden quad"},
    {Level::Hard, 20, "X-Wing"},
    {Level::Hard, 22, "skyscraper"},
    {Level::Hard, 22, "two-string kite"},
    {Level::Hard, 24, "XY-Wing"},
    {Level::Hard, 26, "XYZ-Wing"},
    {Level::Hard, 26, "unique rectangle"},
    {Level::Hard, 28, "Swordfish"},
    {Level::Hard, 30, "simple colouring"},
    {Level::Hard, 34, "Jellyfish"},
    {Level::Fiendish, 40, "X-chain"},
    {Level::Fiendish, 45, "XY-chain"},
    {Level::Fiendish, 55, "alternating inference chain"},
    {Level::Trial, 100, "trial"},
}};

// There is no bounds check. The technique's numeric value must be below kTechniqueCount, and
// kFacts must list its rows in the same order as Technique.
constexpr const TechniqueFacts& FactsOf(Technique technique) {
  return kFacts[static_cast<std::size_t>(technique)];
}

}  // namespace

// Each named level has a case. Level::Ungraded, and any value outside the enumerators, leaves the
// switch and gets "Ungraded".
std::string_view LevelName(Level level) {
  switch (level) {
    case Level::Easy:
      return "Easy";
    case Level::Moderate:
      return "Moderate";
    case Level::Hard:
      return "Hard";
    case Level::Fiendish:
      return "Fiendish";
    case Level::Trial:
      return "Trial";
    case Level::Ungraded:
      break;
  }
  return "Ungraded";
}

// These three accessors each read one field of the technique's kFacts row. For example, the row at
// index 11 gives Level::Hard, weight 20 and "X-Wing".
Level LevelOf(Technique technique) { return FactsOf(technique).Level; }
int WeightOf(Technique technique) { return FactsOf(technique).Weight; }
std::string_view TechniqueName(Technique technique) { return FactsOf(technique).Name; }

}  // namespace gridon
