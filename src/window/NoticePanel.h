// The notice panel `Nag` that covers the board at start-up until the player presses Continue.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace gridon {

class NoticePanel : public QFrame {
 public:
  explicit NoticePanel(QWidget* parent);

  QLabel* Label1() const { return label1_; }
  QLabel* Label2() const { return label2_; }
  QPushButton* Continue() const { return continue_; }

  // The notice as a screen reader speaks it: its title, its paragraph, then how to go on.
  QString SpokenText() const;

  // Tells the player that File > "Resume Last Game" brings back the last game.
  void SaySavedGameWaits();

 private:
  QLabel* label1_;
  QLabel* label2_;
  QPushButton* continue_;
};

}  // namespace gridon
