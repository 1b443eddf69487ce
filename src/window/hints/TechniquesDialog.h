// Help > "Techniques": a page per technique of the ladder, its few sentences and its example
// drawn by the game's own renderer with the step's picture over it.
#pragma once

#include "solver/Step.h"

class QDialog;
class QImage;
class QWidget;

namespace gridon {

// A window-modal dialog that deletes itself when closed, open at `first`'s page; the caller
// opens it.
QDialog* CreateTechniquesDialog(QWidget* parent, Technique first = Technique::FullHouse);

// The example of a technique's page as the board shows it, its step's picture over it, cut to
// the board.
QImage TechniqueExampleImage(Technique technique);

}  // namespace gridon
