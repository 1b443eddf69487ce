// The notice panel `Nag` that covers the board at start-up until the player presses Continue.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "player/KeptGamesOffer.h"

namespace gridon {

class NoticePanel : public QFrame {
 public:
  explicit NoticePanel(QWidget* parent);

  QLabel* Label1() const { return label1_; }
  QLabel* Label2() const { return label2_; }
  QPushButton* Continue() const { return continue_; }

  // The notice as a screen reader speaks it: its title, its paragraph, then how to go on.
  QString SpokenText() const;

  // Says what is true of the kept games now; it follows them while the panel shows.
  void SayKeptGames(KeptGamesNote note);

 private:
  QLabel* label1_;
  QLabel* label2_;
  QPushButton* continue_;
  KeptGamesNote note_ = KeptGamesNote::None;
};

}  // namespace gridon
