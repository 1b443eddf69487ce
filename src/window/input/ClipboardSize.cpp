// Asking the X11 clipboard's owner for the size of its text over a connection of our own, so
// that the toolkit's connection and its events are left alone.
#include "window/input/ClipboardSize.h"

#include <QClipboard>
#include <QGuiApplication>

#ifdef GRIDON_HAVE_XCB
#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string_view>
#endif

namespace gridon {

#ifdef GRIDON_HAVE_XCB
namespace {

using Clock = std::chrono::steady_clock;
// An owner that has not answered by then is not waited for any longer.
constexpr std::chrono::milliseconds kAnswerTime{2000};
constexpr std::chrono::milliseconds kPieceTime{2000};

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

struct Disconnect {
  void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};

xcb_atom_t Atom(xcb_connection_t* c, std::string_view name) {
  const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The next event of `type` (a response type without the sent flag), waiting until `deadline`.
Reply<xcb_generic_event_t> WaitFor(xcb_connection_t* c, std::uint8_t type,
                                   Clock::time_point deadline) {
  for (;;) {
    while (Reply<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
      if ((event->response_type & 0x7F) == type) return event;
    }
    if (xcb_connection_has_error(c) != 0) return nullptr;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return nullptr;
    pollfd wait{xcb_get_file_descriptor(c), POLLIN, 0};
    ::poll(&wait, 1, static_cast<int>(left));
  }
}

// Takes the pieces of a text sent piece by piece and drops each as it comes, until the empty
// piece that ends it (the owner waits for every one to be taken): the text's size, or nothing
// when the owner stopped before the end.
std::optional<std::uint64_t> DropPieces(xcb_connection_t* c, xcb_window_t window,
                                        xcb_atom_t property) {
  xcb_delete_property(c, window, property);
  xcb_flush(c);
  std::uint64_t size = 0;
  for (;;) {
    const auto event = WaitFor(c, XCB_PROPERTY_NOTIFY, Clock::now() + kPieceTime);
    if (!event) return std::nullopt;
    const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
    if (notify->atom != property || notify->state != XCB_PROPERTY_NEW_VALUE) continue;
    const Reply<xcb_get_property_reply_t> piece(xcb_get_property_reply(
        c, xcb_get_property(c, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0x10000000),
        nullptr));
    xcb_flush(c);
    if (!piece) return std::nullopt;
    const int length = xcb_get_property_value_length(piece.get());
    if (length == 0) return size;
    size += static_cast<std::uint64_t>(length);
  }
}

}  // namespace

std::optional<std::uint64_t> ClipboardTextBytes() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return std::nullopt;
  if (QGuiApplication::clipboard()->ownsClipboard()) return std::nullopt;
  int screenNumber = 0;
  const std::unique_ptr<xcb_connection_t, Disconnect> connection(
      xcb_connect(nullptr, &screenNumber));
  xcb_connection_t* c = connection.get();
  if (xcb_connection_has_error(c) != 0) return std::nullopt;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (int k = 0; k < screenNumber && screens.rem > 0; ++k) xcb_screen_next(&screens);
  if (screens.rem == 0) return std::nullopt;
  const xcb_atom_t clipboard = Atom(c, "CLIPBOARD");
  const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");
  const xcb_atom_t incremental = Atom(c, "INCR");
  const xcb_atom_t property = Atom(c, "GRIDON_CLIPBOARD_SIZE");
  const Reply<xcb_get_selection_owner_reply_t> owner(
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr));
  if (!owner || owner->owner == XCB_NONE) return std::nullopt;

  const xcb_window_t window = xcb_generate_id(c);
  const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screens.data->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
  xcb_convert_selection(c, window, clipboard, utf8, property, XCB_CURRENT_TIME);
  xcb_flush(c);
  const auto answer = WaitFor(c, XCB_SELECTION_NOTIFY, Clock::now() + kAnswerTime);
  if (!answer) return std::nullopt;
  if (reinterpret_cast<const xcb_selection_notify_event_t*>(answer.get())->property == XCB_NONE) {
    return std::nullopt;
  }
  // The first four bytes only: enough for the size a piece-by-piece text announces.
  const Reply<xcb_get_property_reply_t> head(xcb_get_property_reply(
      c, xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1), nullptr));
  if (!head) return std::nullopt;
  std::optional<std::uint64_t> size;
  if (head->type == incremental) {
    // The size announced is only a lower bound, and some owners announce none: the pieces tell.
    size = DropPieces(c, window, property);
  } else {
    size =
        static_cast<std::uint64_t>(xcb_get_property_value_length(head.get())) + head->bytes_after;
    xcb_delete_property(c, window, property);
  }
  xcb_destroy_window(c, window);
  xcb_flush(c);
  return size;
}

#else

std::optional<std::uint64_t> ClipboardTextBytes() { return std::nullopt; }

#endif

}  // namespace gridon
