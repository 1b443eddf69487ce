// Help > "Techniques".
#include "window/hints/TechniquesDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include "board/BoardRenderer.h"
#include "core/Geometry.h"
#include "solver/Ladder.h"
#include "solver/StepPicture.h"
#include "solver/StepWording.h"
#include "solver/TechniqueGuide.h"
#include "solver/Techniques.h"
#include "window/hints/StepPicturePainter.h"
#include "window/view/ImageSurface.h"

namespace gridon {
namespace {

// Copies exactly the view's bytes as UTF-8, so a view that is not null-terminated is read to its
// end and no further.
QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "Hard: X-Wing".
QString ItemText(const TechniquePage& page) {
  return FromView(LevelName(LevelOf(page.Technique))) + QStringLiteral(": ") +
         FromView(TechniqueName(page.Technique));
}

}  // namespace

// Builds a fresh state from the page's example digits and marks, draws it as the board draws, then
// paints the example's first step over a cut of the board.
QImage TechniqueExampleImage(Technique technique) {
  const TechniquePage& page = PageOf(technique);
  GameState state;
  ComputeCellRectangles(state);
  // Givens are marked in Given and written in Entry, as a deal leaves them.
  state.Given = ExampleDigits(page);
  state.Entry = state.Given;
  state.Marks = ExampleMarks(page);
  ImageSurface surface;
  BoardRenderer renderer(state, surface);
  renderer.DrawGrid();
  // DrawCell is given no cell, so the cursor is set on each of the 81 cells in turn before the
  // call, and every cell of the example gets drawn.
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      state.CursorX = x;
      state.CursorY = y;
      renderer.DrawCell();
    }
  }
  // Both corner points lie inside the cut, so it runs from two pixels before the board's near edge
  // to one past its far edge: CellEdge(9) - CellEdge(0) + 4 pixels each way.
  QImage image = surface.Image().copy(
      QRect(QPoint(CellEdge(0) - 2, CellEdge(0) - 2), QPoint(CellEdge(9) + 1, CellEdge(9) + 1)));
  const SolverGrid grid = ExampleGrid(page);
  Step step;
  // The easiest step first, a trial when none is found; with neither, the image is the bare
  // example.
  if (FindEasiestStep(grid, step) || FindTrial(grid, step)) {
    QPainter painter(&image);
    // Shifts the painter by the cut's corner, so a point at CellEdge(0) in board pixels lands at 2
    // in the image.
    painter.translate(-(CellEdge(0) - 2), -(CellEdge(0) - 2));
    PaintStepPicture(painter, PictureOfStep(grid, step));
  }
  return image;
}

QDialog* CreateTechniquesDialog(QWidget* parent, Technique first) {
  auto* dialog = new QDialog(parent);
  dialog->setObjectName(QStringLiteral("TechniquesDialog"));
  dialog->setWindowTitle(QStringLiteral("Techniques"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(Qt::WindowModal);

  auto* list = new QListWidget(dialog);
  list->setObjectName(QStringLiteral("TechniqueList"));
  list->setAccessibleName(QStringLiteral("Techniques"));
  // Rows follow TechniquePages() in order, so the lambda below takes a row straight as an index
  // into it.
  for (const TechniquePage& page : TechniquePages()) list->addItem(ItemText(page));
  list->setMinimumWidth(230);

  auto* text = new QLabel(dialog);
  text->setObjectName(QStringLiteral("TechniqueText"));
  text->setWordWrap(true);
  text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  auto* picture = new QLabel(dialog);
  picture->setObjectName(QStringLiteral("TechniqueExample"));

  // Captures the two labels by pointer; a row of -1, sent when the list has no current row,
  // changes nothing.
  const auto show = [=](int row) {
    if (row < 0) return;
    const TechniquePage& page = TechniquePages()[static_cast<std::size_t>(row)];
    text->setText(FromView(page.Text));
    const QImage image = TechniqueExampleImage(page.Technique);
    picture->setPixmap(QPixmap::fromImage(image));
    // A screen reader hears the example's first step in words.
    const SolverGrid grid = ExampleGrid(page);
    Step step;
    if (FindEasiestStep(grid, step) || FindTrial(grid, step)) {
      picture->setAccessibleName(QStringLiteral("Example: ") +
                                 QString::fromStdString(DescribeStep(step)));
    }
  };
  // Connected before the row is set, so setting it fills the text and picture for `first`, whose
  // enum value is taken as the row.
  QObject::connect(list, &QListWidget::currentRowChanged, dialog, show);
  list->setCurrentRow(static_cast<int>(first));

  auto* page = new QVBoxLayout;
  page->addWidget(text);
  page->addWidget(picture, 0, Qt::AlignHCenter);
  page->addStretch();
  auto* body = new QHBoxLayout;
  body->addWidget(list);
  // The page takes all the spare width; the list keeps its own.
  body->addLayout(page, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(dialog);
  layout->addLayout(body);
  layout->addWidget(buttons);
  dialog->resize(720, 520);
  return dialog;
}

}  // namespace gridon
