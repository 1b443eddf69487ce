// Level and technique names as people type them.
#include <gtest/gtest.h>

#include "supply/SupplyNames.h"

namespace gridon {
namespace {

// Levels are read by name in any case, or by their number as a single digit, so "2" gives
// Moderate. The wrong inputs show that "0" and "6" fall outside the numbers, that Ungraded is no
// level to ask for, and that no trimming or partial matching happens: a trailing "!", a leading
// space or an extra word each fail.
TEST(SupplyNamesTest, LevelsByNameInAnyCaseOrByNumber) {
  EXPECT_EQ(LevelFromName("fiendish"), Level::Fiendish);
  EXPECT_EQ(LevelFromName("EASY"), Level::Easy);
  EXPECT_EQ(LevelFromName("Trial"), Level::Trial);
  EXPECT_EQ(LevelFromName("2"), Level::Moderate);
  for (const char* wrong : {"", "0", "6", "Ungraded", "hard!", " hard", "very hard"}) {
    EXPECT_FALSE(LevelFromName(wrong).has_value()) << wrong;
  }
}

TEST(SupplyNamesTest, TechniquesAsTheyAreSpelledAndAsPeopleType) {
  EXPECT_EQ(TechniqueFromName("X-Wing"), Technique::XWing);
  EXPECT_EQ(TechniqueFromName("xwing"), Technique::XWing);
  EXPECT_EQ(TechniqueFromName("x-chains"), Technique::XChain);
  EXPECT_EQ(TechniqueFromName("Two-String Kite"), Technique::TwoStringKite);
  EXPECT_EQ(TechniqueFromName("pointing"), Technique::PointingCandidates);
  EXPECT_EQ(TechniqueFromName("claiming"), Technique::ClaimingCandidates);
  EXPECT_EQ(TechniqueFromName("AIC"), Technique::AlternatingChain);
  EXPECT_EQ(TechniqueFromName("hidden single"), Technique::HiddenSingle);
  // The printed name of every practised technique reads back as that technique.
  for (const Technique kind : PractisedTechniques()) {
    EXPECT_EQ(TechniqueFromName(TechniqueName(kind)), kind) << TechniqueName(kind);
  }
  // Bare fragments such as "wing" and "chain" match no technique. Neither does the level name
  // "trial".
  for (const char* wrong : {"", "trial", "full house", "wing", "chain", "hidden quad", "Jellyfish"}) {
    EXPECT_FALSE(TechniqueFromName(wrong).has_value()) << wrong;
  }
}

}  // namespace
}  // namespace gridon
