// The names the command line and the menus use for levels and for the techniques to practise.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "solver/Levels.h"

namespace gridon {

// A level by its name in any case ("fiendish") or its number, 1 (Easy) to 5 (Trial).
std::optional<Level> LevelFromName(std::string_view name);

// The techniques a practice puzzle can be made for, easiest first: the rungs of the ladder from
// the hidden single to the alternating inference chain, but for two that are never or almost
// never a puzzle's hardest step. A hidden quad's eliminations are always those of a smaller
// naked subset in its house, found first; a Jellyfish was met once in 100000 random puzzles.
// (A full house alone makes no puzzle, and a trial is no technique to practise.)
std::span<const Technique> PractisedTechniques();

// A practised technique by its name as TechniqueName spells it, in any case, with spaces,
// hyphens and a plural "s" optional ("x-wing", "XWing", "x-chains"), or a short name people
// use: "pointing", "claiming", "AIC".
std::optional<Technique> TechniqueFromName(std::string_view name);

}  // namespace gridon
