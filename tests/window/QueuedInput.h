// Input queued for the window and handed out by timers, as the window system hands out its queue.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace gridon::testing {

// Input waiting to be delivered, handed out one event at a time by several zero-interval
// timers, as the window system hands out its queue: whenever events are let run, the next
// timer delivers the next event, also to a handler that is running inside another one's drawing.
// Where nothing bounds that nesting, every timer ends up on the stack at once.
class InputQueue {
 public:
  explicit InputQueue(int timers) {
    for (int t = 0; t < timers; ++t) {
      auto* timer = new QTimer(&owner_);
      timer->setInterval(0);
      QObject::connect(timer, &QTimer::timeout, &owner_, [this] { DeliverNext(); });
      timers_.push_back(timer);
    }
  }

  void Add(std::function<void()> deliver) { inputs_.push_back(std::move(deliver)); }
  void Start() {
    for (QTimer* timer : timers_) timer->start();
  }
  bool Empty() const { return inputs_.empty(); }

  // Starts the timers and lets events run at the top level, as the event loop does, until
  // every input is delivered or a minute has gone.
  bool Run() {
    Start();
    QElapsedTimer waiting;
    waiting.start();
    while (!Empty() && waiting.elapsed() < 60000) QCoreApplication::processEvents();
    return Empty();
  }

 private:
  void DeliverNext() {
    if (inputs_.empty()) {
      for (QTimer* timer : timers_) timer->stop();
      return;
    }
    const std::function<void()> deliver = std::move(inputs_.front());
    inputs_.pop_front();
    deliver();
  }

  QObject owner_;
  std::vector<QTimer*> timers_;
  std::deque<std::function<void()>> inputs_;
};

// A key press as the window system delivers it to the focused control.
inline void SendKey(QWidget* focused, Qt::Key key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(focused, &press);
}

// A left click, press and release, at a point of `area`.
inline void SendClick(QWidget* area, QPointF at) {
  for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent click(type, at, area->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(area, &click);
  }
}

}  // namespace gridon::testing
