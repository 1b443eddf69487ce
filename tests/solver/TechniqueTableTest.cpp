// Each technique on hand-built boards: what it places or takes out, and that it finds nothing
// where its pattern is broken.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SolverPosition.h"
#include "solver/Levels.h"
#include "solver/Techniques.h"

namespace gridon {
namespace {

using testing::CandidatesText;
using testing::Position;

using Finder = std::function<bool(const SolverGrid&, Step&)>;

// Placements and Eliminations are in CandidatesText form, with "" for none.
struct TechniqueCase {
  const char* Name;
  Finder Find;
  const char* Board;
  Technique Kind;
  const char* Placements;
  const char* Eliminations;
};

// Naked and hidden subsets and fish sizes are wrapped into the common Finder signature, with the
// arguments captured by value.
Finder Subset(bool naked, int size) {
  return [=](const SolverGrid& g, Step& s) {
    return naked ? FindNakedSubset(g, size, s) : FindHiddenSubset(g, size, s);
  };
}
Finder Fish(int size) {
  return [=](const SolverGrid& g, Step& s) { return FindFish(g, size, s); };
}

// In ClaimingPair, 3 in row 4 lies only in r4c4 and r4c5, so it leaves the rest of box 5 (r5c6 and
// r6c4) but not r1c1. In Skyscraper, r2c8 sees r1c7 through box 3 and r5c8 through column 8.
const TechniqueCase kCases[] = {
    {"FullHouse", FindFullHouse, "r1c1:1 r1c2:2 r1c3:3 r1c4:4 r1c5:5 r1c6:6 r1c7:7 r1c8:8",
     Technique::FullHouse, "9r1c9", ""},
    {"HiddenSingle", FindHiddenSingle, "5@r5c5,r1c1,r9c9", Technique::HiddenSingle, "5r1c1", ""},
    {"HiddenSingleInABoxOfItsOwn", FindHiddenSingle, "5@r5c5,r4c1,r4c2,r6c8,r6c9",
     Technique::HiddenSingle, "5r5c5", ""},
    {"NakedSingle", FindNakedSingle, "r4c6=7", Technique::NakedSingle, "7r4c6", ""},
    {"PointingPair", FindPointingCandidates, "3@r4c4,r4c5,r4c1,r4c9,r1c4,r7c5",
     Technique::PointingCandidates, "", "3r4c1 3r4c9"},
    {"ClaimingPair", FindClaimingCandidates, "3@r4c4,r4c5,r5c6,r6c4,r1c1",
     Technique::ClaimingCandidates, "", "3r5c6 3r6c4"},
    {"NakedPair", Subset(true, 2), "3@r4c1,r4c2,r4c7 7@r4c1,r4c2,r4c8,r1c8 r4c1=37 r4c2=37",
     Technique::NakedPair, "", "3r4c7 7r4c8"},
    {"HiddenPair", Subset(false, 2),
     "1@r2c3,r2c7,r5c3,r8c7 2@r2c3,r2c7,r6c3,r9c7 r2c3=129 r2c7=1278", Technique::HiddenPair, "",
     "9r2c3 7r2c7 8r2c7"},
    {"NakedTriple", Subset(true, 3),
     "1@r1c1,r1c9,r1c4,r5c1 2@r1c1,r1c5,r1c6 3@r1c5,r1c9,r9c9 r1c1=12 r1c5=23 r1c9=13",
     Technique::NakedTriple, "", "1r1c4 2r1c6"},
    {"HiddenTriple", Subset(false, 3),
     "1@r5c1,r5c2,r9c9 2@r5c2,r5c3,r8c8 3@r5c1,r5c3,r7c7 r5c1=139 r5c2=12 r5c3=238",
     Technique::HiddenTriple, "", "9r5c1 8r5c3"},
    {"NakedQuad", Subset(true, 4),
     "1@r1c1,r1c4,r1c9 2@r1c1,r1c2 3@r1c2,r1c3 4@r1c3,r1c4,r1c8 r1c1=12 r1c2=23 r1c3=34 "
     "r1c4=14",
     Technique::NakedQuad, "", "4r1c8 1r1c9"},
    {"HiddenQuad", Subset(false, 4),
     "1@r5c1,r5c2 2@r5c2,r5c3 3@r5c3,r5c4 4@r5c4,r5c1 r5c1=149 r5c2=12 r5c3=23 r5c4=348",
     Technique::HiddenQuad, "", "9r5c1 8r5c4"},
    {"XWing", Fish(2), "4@r2c3,r2c8,r7c3,r7c8,r5c3,r9c8", Technique::XWing, "", "4r5c3 4r9c8"},
    {"Swordfish", Fish(3), "4@r1c1,r1c5,r5c5,r5c9,r9c1,r9c9,r3c1,r7c9", Technique::Swordfish, "",
     "4r3c1 4r7c9"},
    {"Jellyfish", Fish(4), "4@r1c1,r1c3,r3c3,r3c5,r5c5,r5c7,r7c7,r7c1,r9c1,r2c5",
     Technique::Jellyfish, "", "4r2c5 4r9c1"},
    {"Skyscraper", FindSkyscraper, "6@r1c2,r1c7,r5c2,r5c8,r2c8,r9c9", Technique::Skyscraper, "",
     "6r2c8"},
    {"TwoStringKite", FindTwoStringKite, "2@r1c2,r1c6,r3c1,r7c1,r7c6,r9c9",
     Technique::TwoStringKite, "", "2r7c6"},
    {"XYWing", FindXYWing, "3@r5c1,r2c5,r2c1,r9c9 r5c5=12 r5c1=13 r2c5=23", Technique::XYWing, "",
     "3r2c1"},
    {"XYZWing", FindXYZWing, "3@r5c5,r5c4,r2c5,r6c5,r9c9 r5c5=123 r5c4=13 r2c5=23",
     Technique::XYZWing, "", "3r6c5"},
    {"UniqueRectangle", FindUniqueRectangle, "r1c1=57 r1c4=57 r2c1=57 r2c4=579",
     Technique::UniqueRectangle, "", "5r2c4 7r2c4"},
    {"SimpleColouringTrap", FindSimpleColouring, "8@r1c1,r2c2,r3c3,r5c3,r2c7,r8c7,r8c3",
     Technique::SimpleColouring, "", "8r3c3"},
    {"SimpleColouringWrap", FindSimpleColouring, "8@r1c1,r2c2,r3c3,r2c7,r8c7,r8c3",
     Technique::SimpleColouring, "", "8r2c2 8r3c3 8r8c7"},
    {"XChain", FindXChain, "8@r1c1,r3c3,r7c3,r9c1,r5c1", Technique::XChain, "", "8r5c1"},
    {"XYChain", FindXYChain, "1@r1c1,r4c9,r1c9,r4c1 r1c1=12 r1c5=23 r4c5=34 r4c9=14",
     Technique::XYChain, "", "1r1c9 1r4c1"},
    // r1c1 = 2 leaves 1 in row 5 only at r5c2, and box 1 without a place for 1.
    {"AlternatingChain", FindAlternatingChain,
     "1@r1c1,r5c6,r5c2,r3c2,r8c8 2@r1c1,r1c6,r5c6 r1c1=12 r5c6=125", Technique::AlternatingChain,
     "", "2r1c1"},
};

class TechniqueTable : public ::testing::TestWithParam<TechniqueCase> {};

TEST_P(TechniqueTable, FindsTheExpectedStep) {
  const TechniqueCase& c = GetParam();
  const SolverGrid grid = Position(c.Board);
  Step step;
  ASSERT_TRUE(c.Find(grid, step));
  EXPECT_EQ(step.Kind, c.Kind);
  EXPECT_EQ(CandidatesText(step.Placements), c.Placements);
  EXPECT_EQ(CandidatesText(step.Eliminations), c.Eliminations);
  // What a step takes out is there to take.
  for (const Candidate& e : step.Eliminations) EXPECT_TRUE(grid.Has(e.Cell, e.Digit));
}

// Each case's Name becomes its test name, so names must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Techniques, TechniqueTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Boards one candidate away from a pattern: nothing is found.
struct NearMiss {
  const char* Name;
  Finder Find;
  const char* Board;
};

// A third 4 in row 7, a pointing pair with nothing outside to remove, pincers that both lack the
// pivot's 2, corners in four boxes, and a skyscraper whose columns line up (an X-Wing) each break
// the pattern.
const NearMiss kNearMisses[] = {
    {"XWingWithAThirdColumn", Fish(2), "4@r2c3,r2c8,r7c3,r7c8,r7c5,r5c3,r9c8"},
    {"PointingWithNothingToTakeOut", FindPointingCandidates, "3@r4c4,r4c5,r1c4,r7c5"},
    {"NakedPairOfDifferentPairs", Subset(true, 2), "3@r4c1,r4c2,r4c7 r4c1=37 r4c2=38"},
    {"XYWingWhosePincersShareTheirPivotsDigit", FindXYWing,
     "3@r5c1,r2c5,r2c1 r5c5=12 r5c1=13 r2c5=13"},
    {"RectangleInFourBoxes", FindUniqueRectangle, "r1c1=57 r1c4=57 r5c1=57 r5c4=579"},
    {"SkyscraperThatIsAnXWing", FindSkyscraper, "6@r1c2,r1c7,r5c2,r5c7,r9c9"},
};

class TechniqueNearMiss : public ::testing::TestWithParam<NearMiss> {};

TEST_P(TechniqueNearMiss, FindsNothing) {
  Step step;
  // Only the result is checked; the contents of the step are ignored.
  EXPECT_FALSE(GetParam().Find(Position(GetParam().Board), step));
}

INSTANTIATE_TEST_SUITE_P(Techniques, TechniqueNearMiss, ::testing::ValuesIn(kNearMisses),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace gridon
