// window_watch: starts a program on the X display and prints the milliseconds from its start
// until its first top-level window maps ("map"), or until, once that window has mapped, its
// title becomes the given one ("title:TEXT"): the game's final title set against a bare
// window's map, measured from outside as a player sees them.
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace {

// xcb hands back each reply and event as a block the caller must free with free(); Reply owns one
// so it is released on every path out, including the early returns below.
struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// Interns the name with only_if_exists set to 0, so the server creates the atom if it is new; a
// failed request gives XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* x, std::string_view name) {
  const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// Reads at most 256 four-byte units (1024 bytes) of the property, of any type; with no reply the
// title is an empty string.
std::string TitleOf(xcb_connection_t* x, xcb_window_t window, xcb_atom_t property) {
  const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      x, xcb_get_property(x, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr));
  if (!reply) return {};
  return {static_cast<const char*>(xcb_get_property_value(reply.get())),
          static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

int Usage() {
  std::fputs("usage: window_watch map|title:TEXT PROGRAM [ARGUMENT...]\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string_view mode = argv[1];
  const bool waitForTitle = mode.starts_with("title:");
  if (!waitForTitle && mode != "map") return Usage();
  // "title:" is six characters, so substr(6) leaves the wanted text: "title:Done" waits for the
  // title "Done".
  const std::string title(waitForTitle ? mode.substr(6) : std::string_view());

  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fputs("window_watch: cannot open the display\n", stderr);
    return 1;
  }
  // Only the first screen's root is watched.
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  // New top-level windows and their maps, seen before the program starts.
  const std::uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  // Substructure events on the root report creates and maps of its direct children, the top-level
  // windows; this is sent and flushed before the fork so that no early window is missed.
  xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &rootEvents);
  const xcb_atom_t name = Atom(x, "_NET_WM_NAME");
  xcb_flush(x);

  // The clock starts before fork, so the time includes starting the process and exec.
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  double took = -1;
  bool mapped = false;
  while (took < 0) {
    // A null event means the connection failed; the loop then ends with took still negative.
    const Reply<xcb_generic_event_t> event(xcb_wait_for_event(x));
    if (!event) break;
    const auto now =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // The top bit marks an event sent by another client; masking it lets such events match too.
    switch (event->response_type & 0x7f) {
      case XCB_CREATE_NOTIFY: {
        const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event.get());
        const std::uint32_t windowEvents = XCB_EVENT_MASK_PROPERTY_CHANGE;
        // Each new top-level window is asked for its property changes, so its title changes arrive
        // below as PropertyNotify.
        xcb_change_window_attributes(x, created->window, XCB_CW_EVENT_MASK, &windowEvents);
        xcb_flush(x);
        break;
      }
      case XCB_MAP_NOTIFY:
        // In map mode only the first map counts; in title mode, mapped makes titles set before any
        // top-level map be ignored.
        if (!mapped && !waitForTitle) took = now;
        mapped = true;
        break;
      case XCB_PROPERTY_NOTIFY: {
        const auto* changed = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
        if (waitForTitle && mapped && changed->atom == name &&
            TitleOf(x, changed->window, name) == title) {
          took = now;
        }
        break;
      }
      default:
        break;
    }
  }
  // The child is stopped once the time is taken or the wait fails, and then reaped.
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  xcb_disconnect(x);
  // Without a time the status is 1; otherwise the milliseconds are printed to one decimal.
  if (took < 0) return 1;
  std::printf("%.1f\n", took);
  return 0;
}
