// Every key and mouse action of the game, as Help > "Keys" lists them; the one place to change
// when a key is added or moved.
#pragma once

#include <array>

namespace gridon {

// One row of the Keys table. CreateKeysDialog reads both strings as UTF-8, so they must be string
// literals or other text that lives as long as the program.
struct KeyGuideEntry {
  // The first column: the key, click or menu path the player uses.
  const char* Keys;
  // The second column: what that key, click or menu item does in the game.
  const char* Action;
};

// The element type and count are deduced from the entries, so adding a row grows the array and the
// dialog's row count together, and the order here is the order shown. The entries are only text:
// nothing here binds a key, so an entry must be edited along with the shortcut it names. For
// example, "Ctrl+Z" matches the Edit menu's Undo shortcut, and "Ctrl+Shift+Z, Ctrl+Y" matches both
// of Redo's shortcuts.
inline constexpr std::array kKeyGuide = {
    KeyGuideEntry{"Arrow keys", "Move the cursor"},
    KeyGuideEntry{"Click on a cell (any button)", "Move the cursor there"},
    KeyGuideEntry{"1 to 9, or the buttons 1 to 9", "Write the digit in the cursor's cell"},
    KeyGuideEntry{"0, or the button BL", "Clear the cursor's cell"},
    KeyGuideEntry{"Delete, Backspace", "Nothing: 0 or BL clears a cell"},
    KeyGuideEntry{"Return, Enter, Escape, Space", "Continue, while the notice covers the board"},
    KeyGuideEntry{"Ctrl+1 to Ctrl+9", "Toggle that pencil mark in the cursor's cell"},
    KeyGuideEntry{"Ctrl+M",
                  "Pencil-mark mode: digit keys and buttons 1 to 9 toggle marks, 0 "
                  "and BL clear the cell's marks (an entry stays until the mode is off); "
                  "the cursor ring turns violet"},
    KeyGuideEntry{"Edit > Remove Marks on Entry",
                  "A digit written takes its mark out of its row, column and box"},
    KeyGuideEntry{"Ctrl+Z", "Undo"},
    KeyGuideEntry{"Ctrl+Shift+Z, Ctrl+Y", "Redo"},
    KeyGuideEntry{"Ctrl+H",
                  "Hint: the cells outlined and the technique named, then the reasoning, then the "
                  "digit placed; Escape or any move takes it away"},
    KeyGuideEntry{"Edit > Back to Last Right Board",
                  "Take back the steps since the board last had no wrong entry"},
    KeyGuideEntry{"Edit > Fill Pencil Marks", "Mark every candidate in every empty cell"},
    KeyGuideEntry{"Ctrl+C", "Copy the puzzle"},
    KeyGuideEntry{"Ctrl+V", "Paste a puzzle"},
    KeyGuideEntry{"Ctrl+N", "File > New Puzzle"},
    KeyGuideEntry{"File > Resume Last Game", "Bring back the last game"},
    KeyGuideEntry{"File > Statistics", "Games solved, best and median time per number of clues"},
    KeyGuideEntry{"File > Enter Puzzle, Start Puzzle",
                  "Type a puzzle's clues on an empty board, then play it"},
    KeyGuideEntry{"File > Difficulty", "Choose the number of clues and deal"},
    KeyGuideEntry{"Ctrl+P", "File > Print: the game on the board"},
    KeyGuideEntry{"File > Print Puzzle Sheet", "Print fresh puzzles and their solutions"},
    KeyGuideEntry{"View > Show Clock", "Hide or show the game's time"},
    KeyGuideEntry{"View > Show Clashes", "Colour digits that repeat in a row, column or box"},
    KeyGuideEntry{"View > Highlight Matching Digits",
                  "Highlight the cursor's digit wherever it stands"},
    KeyGuideEntry{"Ctrl++, Ctrl+=", "View > Zoom: a larger board (100, 150, 200 %)"},
    KeyGuideEntry{"Ctrl+-", "View > Zoom: a smaller board"},
    KeyGuideEntry{"Pause",
                  "View > Pause: hide the board and stop the clock; any key or click "
                  "resumes"},
    KeyGuideEntry{"Ctrl+Q", "File > Quit"},
    KeyGuideEntry{"F1", "This list"},
    KeyGuideEntry{"Alt+F, Alt+E, Alt+V, Alt+H", "Open the File, Edit, View or Help menu"},
};

}  // namespace gridon
