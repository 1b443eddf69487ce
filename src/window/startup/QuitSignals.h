// A logout's termination (SIGTERM) and hang-up (SIGHUP) turned into an ordinary event of the
// window's event loop, so the game can save and quit cleanly instead of dying where it stands.
#pragma once

#include <signal.h>

#include <QObject>
#include <QSocketNotifier>
#include <array>
#include <functional>
#include <memory>

namespace gridon {

// While it lives, either signal only writes one byte into a socket pair (all a signal handler
// may safely do); the read end's notifier then runs `quit` between two events. The handlers it
// replaced come back when it goes. One at a time: the handler reaches the socket through the
// one process-wide slot a signal handler can read.
class QuitSignals : public QObject {
 public:
  explicit QuitSignals(std::function<void(int signal)> quit);
  ~QuitSignals() override;

  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // False when the socket pair or a handler could not be set up: the signals then act as ever.
  bool Installed() const { return installed_; }

 private:
  void Arrived();

  static constexpr std::array<int, 2> kQuitSignals = {SIGTERM, SIGHUP};

  std::function<void(int)> quit_;
  std::array<struct sigaction, kQuitSignals.size()> previous_{};
  int sockets_[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier_;
  bool installed_ = false;
};

}  // namespace gridon
