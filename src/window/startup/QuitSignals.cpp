// The self-pipe from SIGTERM and SIGHUP into the event loop.
#include "window/startup/QuitSignals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <utility>

namespace gridon {
namespace {

// The write end of the socket pair. A signal handler can reach nothing else: this is the one
// piece of state the whole process shares, and only QuitSignals sets it.
std::atomic<int> signalSocket{-1};

extern "C" void OnQuitSignal(int signal) {
  const int saved = errno;
  const int fd = signalSocket.load();
  const unsigned char byte = static_cast<unsigned char>(signal);
  // Non-blocking: when the socket is full, a quit is on its way already.
  if (fd >= 0) {
    const ssize_t written = ::write(fd, &byte, 1);
    (void)written;
  }
  errno = saved;
}

}  // namespace

QuitSignals::QuitSignals(std::function<void(int)> quit) : quit_(std::move(quit)) {
  if (signalSocket.load() >= 0) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets_) != 0) return;
  signalSocket.store(sockets_[0]);
  notifier_ = std::make_unique<QSocketNotifier>(sockets_[1], QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { Arrived(); });
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  installed_ = true;
  for (std::size_t k = 0; k < kQuitSignals.size(); ++k) {
    if (::sigaction(kQuitSignals[k], &action, &previous_[k]) != 0) installed_ = false;
  }
}

QuitSignals::~QuitSignals() {
  if (sockets_[0] < 0) return;
  for (std::size_t k = 0; k < kQuitSignals.size(); ++k) {
    ::sigaction(kQuitSignals[k], &previous_[k], nullptr);
  }
  signalSocket.store(-1);
  notifier_.reset();
  ::close(sockets_[0]);
  ::close(sockets_[1]);
}

void QuitSignals::Arrived() {
  unsigned char byte = 0;
  int last = 0;
  while (::read(sockets_[1], &byte, 1) == 1) last = byte;
  if (last != 0 && quit_) quit_(last);
}

}  // namespace gridon
