// The notice panel `Nag`: a title line, how to play, and Continue.
#include "window/view/NoticePanel.h"

#include <QFont>
#include <QPalette>

#include "core/GameConstants.h"
#include "window/view/ParagraphLabel.h"

namespace gridon {
namespace {

QFont PanelFont(double points, bool bold) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// Three short paragraphs, one to a line; the label is 169 pixels high, and the substitute fonts
// run wide.
constexpr const char* kHowToPlay =
    "Fill the board: every row, column and 3\u00d73 block holds 1 to 9 once.\n"
    "Move with the arrow keys or the mouse; write with the digit keys or the buttons; "
    "\u201cBL\u201d or 0 clears.\n";
constexpr const char* kMenuNote = "The File menu deals a new puzzle and sets the number of clues.";
// In place of the menu note, when there are kept games.
constexpr const char* kLastGameWaitsNote =
    "Your last game was kept: File > \u201cResume Last Game\u201d brings it back.";
constexpr const char* kKeptGameBackNote = "Your kept game is back on the board, as you left it.";
constexpr const char* kEarlierGamesNote =
    "Your earlier games are kept: File > \u201cRecent Games\u201d brings them back.";

const char* NoteText(KeptGamesNote note) {
  switch (note) {
    case KeptGamesNote::LastGameWaits:
      return kLastGameWaitsNote;
    case KeptGamesNote::KeptGameBack:
      return kKeptGameBackNote;
    case KeptGamesNote::EarlierGamesKept:
      return kEarlierGamesNote;
    case KeptGamesNote::None:
      break;
  }
  return kMenuNote;
}

}  // namespace

NoticePanel::NoticePanel(QWidget* parent)
    : QFrame(parent),
      label1_(new QLabel(QStringLiteral("Welcome to ") + QString::fromUtf8(kGameTitle), this)),
      label2_(
          new ParagraphLabel(QString::fromUtf8(kHowToPlay) + QString::fromUtf8(kMenuNote), this)),
      continue_(new QPushButton(QStringLiteral("Continue"), this)) {
  setObjectName(QStringLiteral("Nag"));
  setGeometry(8, 8, 385, 385);
  setFont(PanelFont(13.5, false));
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(2);
  // The window around it is black; the panel brings its own light face and dark text.
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(236, 236, 228));
  colours.setColor(QPalette::WindowText, Qt::black);
  setPalette(colours);
  setAutoFillBackground(true);
  // Clicks on the panel and its labels stay here instead of reaching the board beneath.
  setAttribute(Qt::WA_NoMousePropagation);

  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setGeometry(16, 32, 353, 25);
  label1_->setFont(PanelFont(13.5, false));
  label1_->setAlignment(Qt::AlignCenter);

  label2_->setObjectName(QStringLiteral("Label2"));
  label2_->setGeometry(16, 80, 353, 169);
  label2_->setFont(PanelFont(12.0, true));

  continue_->setObjectName(QStringLiteral("Continue"));
  continue_->setGeometry(120, 296, 137, 25);
  continue_->setFont(PanelFont(12.0, true));
}

QString NoticePanel::SpokenText() const {
  // The paragraph's line breaks are pauses.
  QString paragraph = label2_->text().trimmed();
  paragraph.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return label1_->text() + QStringLiteral(". ") + paragraph + QStringLiteral(" Return continues.");
}

void NoticePanel::SayKeptGames(KeptGamesNote note) {
  if (note == note_) return;
  note_ = note;
  label2_->setText(QString::fromUtf8(kHowToPlay) + QString::fromUtf8(NoteText(note)));
}

}  // namespace gridon
