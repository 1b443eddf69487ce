// The box of the message when a level has no puzzle to deal.
#include "window/menus/LevelMessage.h"

#include <QMessageBox>

#include "core/GameConstants.h"
#include "player/LibraryLevels.h"

namespace gridon {

void TellNoPuzzleOfLevel(QWidget* window, Level level, int clues,
                         const std::vector<int>& givensWithLevel) {
  auto* box =
      new QMessageBox(QMessageBox::Information, QString::fromUtf8(kGameTitle),
                      QString::fromStdString(NoPuzzleOfLevelText(level, clues, givensWithLevel)),
                      QMessageBox::Ok, window);
  box->setObjectName(QStringLiteral("NoPuzzleOfLevel"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace gridon
