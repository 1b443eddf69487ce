// The board for assistive technology: the table, its cells and the verdict notice.
#include "window/access/BoardAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>
#include <QPointer>
#include <array>
#include <cmath>

#include "core/Geometry.h"
#include "window/QtText.h"

namespace gridon {
namespace {

// The table's place at 100 %: from the blue bars' outer edge to the board's far edge.
QRect BoardAt100() {
  // Its width is the table's width at 100 % zoom, so CellRect divides the table's current width by
  // it to get the zoom.
  return QRect(QPoint(CellEdge(0) - 1, CellEdge(0) - 1), QPoint(CellEdge(9), CellEdge(9)));
}

// The board is 9 by 9, so the table has 81 children and every cell index lies in 0..80.
constexpr int kSide = 9;

// Children are numbered row by row, as tables are read: child y * 9 + x is cell (x, y).
int ChildIndex(int x, int y) { return y * kSide + x; }

// One cell. Not a QObject: the table creates each cell once, registers it with Qt and deletes it
// with itself.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  // The table is held through a QPointer, so a cell whose table has gone reports itself invalid
  // and answers with empty text, an empty rect and no window.
  CellAccessible(BoardTable* table, int x, int y) : table_(table), x_(x), y_(y) {}

  bool isValid() const override { return !table_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return table_ ? table_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  // Qt caches one interface per object, so this returns the same BoardTableAccessible that created
  // the cell.
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(table_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  // Only the name has text, taken from the narration each time it is asked, so a changed digit
  // needs only a NameChanged event.
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !table_) return {};
    return FromStd(table_->Narration().CellName(x_, y_));
  }
  void setText(QAccessible::Text, const QString&) override {}
  // The cell's own pixels, from its near edges to its far edges.
  QRect rect() const override {
    if (!table_) return {};
    const QWidget* area = table_->parentWidget();
    const QRect local = table_->CellRect(x_, y_);
    return QRect(area->mapToGlobal(local.topLeft()), local.size());
  }
  // Not a table cell: Orca reads a whole row of table cells whenever the focus enters another
  // row, so a move up or down would read nine cells. A list item in the table is read alone,
  // by its name, and the table still finds it by row and column.
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  // Every cell can take focus and selection, but only the cursor's cell, and only while the
  // narration has focus, is both focused and selected.
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    state.selectable = true;
    state.focused = state.selected = IsCursor();
    return state;
  }
  // Only the table-cell interface is offered; any other type yields nullptr.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface) {
      return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
  }

  bool isSelected() const override { return IsCursor(); }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return x_; }
  int rowIndex() const override { return y_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  // False while the narration has no focus, even if the stored focus coordinates match this cell.
  bool IsCursor() const {
    if (!table_) return false;
    const BoardNarration& narration = table_->Narration();
    return narration.HasFocus() && narration.FocusX() == x_ && narration.FocusY() == y_;
  }

  QPointer<BoardTable> table_;
  const int x_;
  const int y_;
};

// The table's interface, which creates the 81 cell interfaces lazily on first request, keeps their
// ids and deletes them with itself.
class BoardTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit BoardTableAccessible(BoardTable* table)
      : QAccessibleWidget(table, QAccessible::Table), table_(table) {}
  ~BoardTableAccessible() override {
    // An id of 0 marks a cell never asked for, so only registered cells are deleted.
    for (QAccessible::Id id : ids_) {
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
  }
  BoardTableAccessible(const BoardTableAccessible&) = delete;
  BoardTableAccessible& operator=(const BoardTableAccessible&) = delete;

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  int childCount() const override { return kSide * kSide; }
  // Index to cell, row by row: index 23 gives x = 23 % 9 = 5 and y = 23 / 9 = 2.
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= kSide * kSide) return nullptr;
    return Cell(index % kSide, index / kSide);
  }
  // A linear scan over created cells only; a cell not yet created cannot be the one passed in, so
  // its absence gives -1.
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int index = 0; index < kSide * kSide; ++index) {
      if (ids_[static_cast<std::size_t>(index)] != 0 &&
          QAccessible::accessibleInterface(ids_[static_cast<std::size_t>(index)]) == child) {
        return index;
      }
    }
    return -1;
  }
  // The screen point is mapped into drawing-area coordinates, the same ones CellRect uses; a point
  // on the lines between cells matches no cell and gives nullptr.
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint local = table_->parentWidget()->mapFromGlobal(QPoint(x, y));
    for (int cellX = 0; cellX < kSide; ++cellX) {
      for (int cellY = 0; cellY < kSide; ++cellY) {
        if (table_->CellRect(cellX, cellY).contains(local)) return Cell(cellX, cellY);
      }
    }
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const BoardNarration& narration = table_->Narration();
    return narration.HasFocus() ? Cell(narration.FocusX(), narration.FocusY()) : nullptr;
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // Qt asks by row then column, while Cell takes x then y, hence the swap.
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= kSide || column < 0 || column >= kSide) return nullptr;
    return Cell(column, row);
  }
  // At most one cell, the cursor's, is ever selected.
  int selectedCellCount() const override { return table_->Narration().HasFocus() ? 1 : 0; }
  QList<QAccessibleInterface*> selectedCells() const override {
    QAccessibleInterface* cursor = focusChild();
    return cursor != nullptr ? QList<QAccessibleInterface*>{cursor}
                             : QList<QAccessibleInterface*>{};
  }
  // Descriptions count from 1: column 0 is described as "column 1".
  QString columnDescription(int column) const override {
    return QStringLiteral("column %1").arg(column + 1);
  }
  QString rowDescription(int row) const override { return QStringLiteral("row %1").arg(row + 1); }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return kSide; }
  int rowCount() const override { return kSide; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  // The cursor moves by the game's own keys and clicks only.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  // Const accessors create cells, so ids_ is mutable; once registered, Qt holds the cell until the
  // destructor deletes it by id.
  QAccessibleInterface* Cell(int x, int y) const {
    QAccessible::Id& id = ids_[static_cast<std::size_t>(ChildIndex(x, y))];
    if (id == 0) id = QAccessible::registerAccessibleInterface(new CellAccessible(table_, x, y));
    return QAccessible::accessibleInterface(id);
  }

  BoardTable* table_;
  mutable std::array<QAccessible::Id, kSide * kSide> ids_{};
};

// Anything else gets nullptr, leaving it to other factories and Qt's defaults.
QAccessibleInterface* BoardAccessibilityFactory(const QString& /*className*/, QObject* object) {
  if (auto* table = dynamic_cast<BoardTable*>(object)) return new BoardTableAccessible(table);
  if (auto* notice = dynamic_cast<VerdictNotice*>(object)) {
    return new QAccessibleWidget(notice, QAccessible::Notification);
  }
  return nullptr;
}

// Goes through the table's interface so the cell is created and registered once and then reused;
// gives nullptr if Qt offers no interface for the table.
QAccessibleInterface* CellOf(BoardTable* table, int x, int y) {
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(table);
  return board != nullptr ? board->child(ChildIndex(x, y)) : nullptr;
}

}  // namespace

// It takes no space, no focus and no clicks, and stays hidden until AnnounceNotice shows it with a
// verdict.
VerdictNotice::VerdictNotice(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("VerdictNotice"));
  setGeometry(0, 0, 0, 0);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

QRect BoardTable::CellRect(int x, int y) const {
  // The zoom scales the table's place as it scales every control over the board.
  const double zoom = static_cast<double>(width()) / BoardAt100().width();
  const auto scaled = [zoom](int edge) { return static_cast<int>(std::lround(edge * zoom)); };
  const QPoint nearEdge(CellEdge(x), CellEdge(y));
  // A cell's far edges lie 40 pixels past its near edges at 100 %.
  const QPoint farEdge(CellEdge(x) + 40, CellEdge(y) + 40);
  return QRect(QPoint(scaled(nearEdge.x()), scaled(nearEdge.y())),
               QPoint(scaled(farEdge.x()), scaled(farEdge.y())));
}

BoardTable::BoardTable(const BoardNarration& narration, Announcer& announcer, QWidget* parent)
    : QWidget(parent),
      narration_(narration),
      announcer_(announcer),
      // In the announcer's status bar: shown, it is spoken as the announcer's own texts are.
      notice_(new VerdictNotice(&announcer)) {
  setObjectName(QStringLiteral("BoardTable"));
  setAccessibleName(QStringLiteral("Board"));
  setAccessibleDescription(QStringLiteral(
      "9 rows by 9 columns. Arrow keys move the cursor, digit keys write a digit, 0 clears."));
  // Placed at its 100 % size; CellRect works out the zoom from whatever width it is given later.
  setGeometry(BoardAt100());
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
}

// Nothing is reported, and no cell's interface made, while no assistive technology listens.
void BoardTable::HandFocusToCursorCell() {
  // Returning early also keeps any cell interface from being created.
  if (!QAccessible::isActive()) return;
  // Queued: Qt reports the focus holder itself after its focus-in event has been delivered.
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Checked again when the queued call runs, because the narration may have lost the focus
        // in between.
        if (narration_.HasFocus()) ReportFocus(narration_.FocusX(), narration_.FocusY());
      },
      Qt::QueuedConnection);
}

void BoardTable::CellFocused(int x, int y) {
  if (QAccessible::isActive()) ReportFocus(x, y);
}

void BoardTable::CellChanged(int x, int y) {
  if (!QAccessible::isActive()) return;
  // Makes the screen reader read the cell's name again after its content changes.
  QAccessibleEvent event(CellOf(this, x, y), QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void BoardTable::ChangeSaid(const std::string& words) {
  // The announcer is used only while assistive technology is active, so nothing is said otherwise.
  if (QAccessible::isActive()) announcer_.Say(FromStd(words));
}

// The name and visibility are updated even with no listener, so a screen reader that starts later
// finds the notice as it stands; the alert is sent only for a non-empty text.
void AnnounceNotice(QWidget& notice, const QString& text) {
  notice.setAccessibleName(text);
  notice.setVisible(!text.isEmpty());
  if (text.isEmpty() || !QAccessible::isActive()) return;
  QAccessibleEvent alert(&notice, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

void BoardTable::VerdictChanged(const std::string& verdict) {
  AnnounceNotice(*notice_, FromStd(verdict));
}

// Focus first, then selection, both for the same cell; nothing is sent if the table yields no cell
// interface.
void BoardTable::ReportFocus(int x, int y) {
  QAccessibleInterface* cell = CellOf(this, x, y);
  if (cell == nullptr) return;
  QAccessibleEvent focus(cell, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
  QAccessibleEvent selection(cell, QAccessible::Selection);
  QAccessible::updateAccessibility(&selection);
}

void InstallBoardAccessibility() { QAccessible::installFactory(BoardAccessibilityFactory); }

}  // namespace gridon
