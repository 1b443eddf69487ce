// The wording and the box of the message when a level has no puzzle to deal.
#include "window/LevelMessage.h"

#include <QMessageBox>

#include "core/GameConstants.h"

namespace gridon {

// With {26, 27, 28}, commas separate the numbers and " or " comes before the last, giving "26, 27
// or 28"; with {30} it is just "30". An empty list instead says the library has no puzzle of that
// level at all.
QString NoPuzzleOfLevelText(Level level, int clues, const std::vector<int>& givensWithLevel) {
  const QString name =
      QString::fromUtf8(LevelName(level).data(), static_cast<qsizetype>(LevelName(level).size()));
  const QString first = QStringLiteral("No %1 puzzle has %2 givens.").arg(name).arg(clues);
  if (givensWithLevel.empty()) {
    return first + QStringLiteral(" No puzzle of the library is %1.").arg(name);
  }
  QString list;
  for (std::size_t i = 0; i < givensWithLevel.size(); ++i) {
    if (i > 0)
      list += i + 1 == givensWithLevel.size() ? QStringLiteral(" or ") : QStringLiteral(", ");
    list += QString::number(givensWithLevel[i]);
  }
  // The two-argument arg() fills %1 and %2 in one pass, so a % in the name is not substituted
  // again.
  return first + QStringLiteral(" %1 puzzles have %2 givens.").arg(name, list);
}

void TellNoPuzzleOfLevel(QWidget* window, Level level, int clues,
                         const std::vector<int>& givensWithLevel) {
  // The box is a child of `window` and deletes itself on close; open() returns at once without an
  // event loop of its own.
  auto* box =
      new QMessageBox(QMessageBox::Information, QString::fromUtf8(kGameTitle),
                      NoPuzzleOfLevelText(level, clues, givensWithLevel), QMessageBox::Ok, window);
  box->setObjectName(QStringLiteral("NoPuzzleOfLevel"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace gridon
