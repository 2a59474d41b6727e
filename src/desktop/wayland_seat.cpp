/*
 * Tells whether the Wayland compositor the environment names can take the game, before SDL is
 * started on it. It checks that the display socket can be located, loads libwayland-client at run
 * time into a table of its functions, connects, and asks for the registry; the first round trip
 * brings the globals, and the listener notes whether a wl_seat is among them. The connection is
 * closed and the library unloaded before the answer returns.
 */
#include "desktop/wayland_seat.h"

#include <dlfcn.h>
#include <wayland-client.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace skid {

namespace {

// libwayland-client's calls the question needs, looked up by name as SDL looks them up.
struct WaylandClient {
  wl_display* (*connect)(const char*);
  void (*disconnect)(wl_display*);
  int (*roundtrip)(wl_display*);
  wl_proxy* (*marshalConstructor)(wl_proxy*, uint32_t, const wl_interface*, ...);
  int (*addListener)(wl_proxy*, void (**)(void), void*);
  void (*destroy)(wl_proxy*);
  const wl_interface* registryInterface;
};

struct LibraryClose {
  void operator()(void* library) const { dlclose(library); }
};
using Library = std::unique_ptr<void, LibraryClose>;

template <class T>
bool find(void* library, const char* name, T& into) {
  into = reinterpret_cast<T>(dlsym(library, name));
  return into != nullptr;
}

bool load(void* library, WaylandClient& c) {
  return find(library, "wl_display_connect", c.connect) && find(library, "wl_display_disconnect", c.disconnect) &&
         find(library, "wl_display_roundtrip", c.roundtrip) &&
         find(library, "wl_proxy_marshal_constructor", c.marshalConstructor) &&
         find(library, "wl_proxy_add_listener", c.addListener) && find(library, "wl_proxy_destroy", c.destroy) &&
         find(library, "wl_registry_interface", c.registryInterface);
}

void noteGlobal(void* seatSeen, wl_registry*, uint32_t, const char* interface, uint32_t) {
  if (std::strcmp(interface, "wl_seat") == 0) *static_cast<bool*>(seatSeen) = true;
}
void forgetGlobal(void*, wl_registry*, uint32_t) {}

// Whether the compositor announces a seat among its globals, which it does on the first round trip.
bool offersSeat(const WaylandClient& c, wl_display* display) {
  // The registry is asked for through the generic constructor call, nullptr standing for the new
  // object's id, as the protocol header's request wrappers are inline and have no symbol to look
  // up.
  wl_proxy* registry =
      c.marshalConstructor(reinterpret_cast<wl_proxy*>(display), WL_DISPLAY_GET_REGISTRY, c.registryInterface, nullptr);
  if (!registry) return false;
  static const wl_registry_listener kListener{noteGlobal, forgetGlobal};
  bool seatSeen = false;
  // seatSeen lives in this frame, so the registry is destroyed before returning.
  c.addListener(registry, reinterpret_cast<void (**)(void)>(const_cast<wl_registry_listener*>(&kListener)), &seatSeen);
  // A failed round trip (negative) reports no seat, whatever was noted.
  const bool answered = c.roundtrip(display) >= 0;
  c.destroy(registry);
  return answered && seatSeen;
}

}  // namespace

std::string waylandSeatProblem() {
  const char* named = std::getenv("WAYLAND_DISPLAY");
  const std::string where = std::string("WAYLAND_DISPLAY=") + (named && *named ? named : "wayland-0");
  // libwayland-client would print its own complaint about this before the game's message.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // An absolute WAYLAND_DISPLAY is a socket path needing no runtime directory; otherwise the
  // socket lies under XDG_RUNTIME_DIR, which must be absolute.
  if ((!named || named[0] != '/') && (!runtime || runtime[0] != '/'))
    return "XDG_RUNTIME_DIR is not set, so " + where + " cannot be found";

  const Library library(dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL));
  WaylandClient client{};
  if (!library || !load(library.get(), client)) return "libwayland-client.so.0 cannot be loaded";
  wl_display* display = client.connect(named && *named ? named : nullptr);
  if (!display) return "no Wayland compositor answers at " + where;
  const bool seat = offersSeat(client, display);
  client.disconnect(display);
  if (!seat) return "the Wayland compositor at " + where + " has no seat (no keyboard or pointer to play with)";
  return "";
}

}  // namespace skid
