// Tests of the batch generator's command line and its progress line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/GenerateOptions.h"
#include "generator/ProgressLine.h"

namespace gridon {
namespace {

TEST(GenerateOptionsTest, DefaultsAreTheWholeLibraryOnEveryCoreIntoPuzzlesTxt) {
  const auto parsed = ParseGenerateOptions({});
  ASSERT_TRUE(std::holds_alternative<GenerateOptions>(parsed));
  const auto& options = std::get<GenerateOptions>(parsed);
  EXPECT_EQ(options.Range.From, 1);
  EXPECT_EQ(options.Range.To, 10000);
  // With no arguments Jobs stays 0, whereas an explicit --jobs 0 is refused below.
  EXPECT_EQ(options.Jobs, 0);
  EXPECT_EQ(options.Output, "Puzzles.txt");
  EXPECT_FALSE(options.Quiet);
}

TEST(GenerateOptionsTest, EveryOptionInBothSpellings) {
  // Options are accepted as "--name value" or "--name=value", in any order, with the same result.
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {"--from", "5", "--to", "9", "--jobs", "3", "--output", "x.txt", "--quiet"},
           {"--quiet", "--output=x.txt", "--jobs=3", "--to=9", "--from=5"}}) {
    const auto parsed = ParseGenerateOptions(arguments);
    ASSERT_TRUE(std::holds_alternative<GenerateOptions>(parsed)) << std::get<std::string>(parsed);
    const auto& options = std::get<GenerateOptions>(parsed);
    EXPECT_EQ(options.Range.From, 5);
    EXPECT_EQ(options.Range.To, 9);
    EXPECT_EQ(options.Jobs, 3);
    EXPECT_EQ(options.Output, "x.txt");
    EXPECT_TRUE(options.Quiet);
  }
}

TEST(GenerateOptionsTest, BadArgumentsAreRefusedWithAReason) {
  // The list covers out-of-range values (0, negatives, jobs 0 and 100000) and numbers past the
  // 32-bit range or with trailing text. It also covers From above To, missing or empty values, a
  // value on a flag, unknown names and a bare word.
  const std::vector<std::vector<std::string>> bad = {
      {"--from", "0"},
      {"--from", "-3"},
      {"--to", "12x"},
      {"--from", "9", "--to", "8"},
      {"--to", "2147483648"},
      {"--jobs", "0"},
      {"--jobs", "100000"},
      {"--jobs"},
      {"--output", ""},
      {"--output"},
      {"--quiet=yes"},
      {"--frm", "3"},
      {"extra"},
      {"--from", ""},
      {"--from", "1", "--from", "5"},
      {"--from=1", "--from", "1"},
      {"--output", "a.txt", "--output=b.txt"},
      {"--quiet", "--quiet"},
      {"--help", "-h"},
      {"--version", "--version"},
      {"--version=1"},
      {"--check"},
      {"--check", ""},
      {"--check", "a.all", "--check", "b.all"},
      {"--check", "a.all", "--from", "3"},
      {"--output=x.txt", "--check=a.all"},
      {"--grade"},
      {"--grade", ""},
      {"--grade", "a.all", "--to", "9"},
      {"--grade", "a.all", "--check", "a.all"},
      {"--explain"},
      {"--explain", "1.2", "--grade", "a.all"},
      {"--explain", "1.2", "--output", "x.txt"},
  };
  // Repeats are refused in either spelling, including -h with --help. So is --check, --grade or
  // --explain without its value, or mixed with generation options or with each other. Each must
  // yield a non-empty reason.
  for (const auto& arguments : bad) {
    const auto parsed = ParseGenerateOptions(arguments);
    std::string shown;
    for (const auto& a : arguments) shown += a + " ";
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << shown;
    EXPECT_FALSE(std::get<std::string>(parsed).empty()) << shown;
  }
}

TEST(GenerateOptionsTest, CheckTakesAFileAndGeneratesNothing) {
  const auto parsed = ParseGenerateOptions({"--check", "Puzzles.all", "--quiet"});
  ASSERT_TRUE(std::holds_alternative<GenerateOptions>(parsed)) << std::get<std::string>(parsed);
  EXPECT_EQ(std::get<GenerateOptions>(parsed).Check, std::filesystem::path("Puzzles.all"));
  const auto mixed = ParseGenerateOptions({"--check=Puzzles.all", "--jobs", "2"});
  ASSERT_TRUE(std::holds_alternative<std::string>(mixed));
  // The refusal names the generation option that cannot go with --check.
  EXPECT_NE(std::get<std::string>(mixed).find("--jobs"), std::string::npos);
}

TEST(GenerateOptionsTest, GradeTakesAFileAndExplainATextAndNeitherGenerates) {
  const auto grade = ParseGenerateOptions({"--grade", "Puzzles.all"});
  ASSERT_TRUE(std::holds_alternative<GenerateOptions>(grade)) << std::get<std::string>(grade);
  EXPECT_EQ(std::get<GenerateOptions>(grade).Grade, std::filesystem::path("Puzzles.all"));
  // The puzzle text is taken as it stands, spaces, dots and "=" included.
  const auto explain = ParseGenerateOptions({"--explain=1.. 4=5"});
  ASSERT_TRUE(std::holds_alternative<GenerateOptions>(explain)) << std::get<std::string>(explain);
  EXPECT_EQ(std::get<GenerateOptions>(explain).Explain, "1.. 4=5");
  const auto both = ParseGenerateOptions({"--grade", "a.all", "--explain", "x"});
  ASSERT_TRUE(std::holds_alternative<std::string>(both));
  // The exact wording is fixed, so the message text must not change.
  EXPECT_EQ(std::get<std::string>(both), "options --grade and --explain do not go together");
}

TEST(GenerateOptionsTest, ARepeatedOptionIsNamedInTheMessage) {
  const auto parsed = ParseGenerateOptions({"--from", "1", "--to", "9", "--from", "5"});
  ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
  // The repeated option's own name appears in the message, not just a general refusal.
  EXPECT_EQ(std::get<std::string>(parsed), "option --from is given twice");
}

TEST(GenerateOptionsTest, VersionAndHelpAreFlags) {
  const auto parsed = ParseGenerateOptions({"--version"});
  ASSERT_TRUE(std::holds_alternative<GenerateOptions>(parsed));
  EXPECT_TRUE(std::get<GenerateOptions>(parsed).Version);
  // A flag set alone leaves the other one false.
  EXPECT_FALSE(std::get<GenerateOptions>(parsed).Help);
  const auto help = ParseGenerateOptions({"-h"});
  ASSERT_TRUE(std::holds_alternative<GenerateOptions>(help));
  EXPECT_TRUE(std::get<GenerateOptions>(help).Help);
}

TEST(GenerateOptionsTest, LargestPuzzleNumberIsAccepted) {
  // 2147483647 is the largest 32-bit value and is accepted, while one more is refused among the
  // bad arguments.
  const auto parsed = ParseGenerateOptions({"--from", "2147483647", "--to", "2147483647"});
  ASSERT_TRUE(std::holds_alternative<GenerateOptions>(parsed));
  EXPECT_EQ(std::get<GenerateOptions>(parsed).Range.To, 2147483647);
}

TEST(GenerateOptionsTest, UsageNamesEveryOption) {
  const std::string usage = GenerateUsage("gridon-generate");
  for (const char* option : {"--from", "--to", "--jobs", "--output", "--quiet", "-h, --help",
                             "--version", "--check", "--grade", "--explain"}) {
    // The help flag is looked for in its combined short and long form.
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

TEST(ProgressLineTest, ShowsDoneOfTotalSpeedAndTimeLeft) {
  // The bar has 30 places: 2500 of 10000 is 7.5 places, shown as 7. The speed is 2500 / 5 s =
  // 500.0, and 7500 left at 500 per second is 0:15. With nothing done and no time passed, the
  // speed and time left show as "-".
  EXPECT_EQ(ProgressLine(2500, 10000, 5.0),
            "[#######.......................] 2500/10000  500.0 puzzles/s  0:15 left");
  EXPECT_EQ(ProgressLine(10000, 10000, 20.0),
            "[##############################] 10000/10000  500.0 puzzles/s  0:00 left");
  EXPECT_EQ(ProgressLine(0, 10000, 0.0),
            "[..............................] 0/10000  - puzzles/s  - left");
}

TEST(ProgressLineTest, ClockTextOfLongRuns) {
  // Seconds are shown as two digits: 59.4 gives 0:59. Hours appear only past an hour, so 10862
  // seconds is 3:01:02, with the minutes padded too.
  EXPECT_EQ(ClockText(59.4), "0:59");
  EXPECT_EQ(ClockText(61), "1:01");
  EXPECT_EQ(ClockText(3 * 3600 + 62), "3:01:02");
}

}  // namespace
}  // namespace gridon
