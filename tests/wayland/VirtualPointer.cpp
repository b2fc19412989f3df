/*
 * Speaks the virtual-pointer protocol through hand-written interface tables, so libwayland can
 * marshal its requests with no generated code. The constructor connects, lets the registry
 * listener fill in the manager, then asks the manager for one pointer. Each step needs the one
 * before, and a failure leaves the later members null. The destructor therefore tests each member
 * and releases them in reverse order.
 */
#include "tests/wayland/VirtualPointer.h"

#include <gtest/gtest.h>
#include <wayland-client.h>

#include <cstring>

namespace {

// The protocol's two interfaces, as its XML describes them; only their requests are sent.
extern const wl_interface pointerInterface;
// One entry per argument, shared by two requests: the first reads seat and new pointer from index
// 0, the third reads seat, output and new pointer from index 2.
const wl_interface* managerTypes[] = {&wl_seat_interface, &pointerInterface, &wl_seat_interface, &wl_output_interface,
                                      &pointerInterface};
const wl_message managerRequests[] = {
    {"create_virtual_pointer", "?on", managerTypes},
    {"destroy", "", managerTypes},
    {"create_virtual_pointer_with_output", "2?o?on", managerTypes + 2},
};
const wl_interface managerInterface = {"zwlr_virtual_pointer_manager_v1", 2, 3, managerRequests, 0, nullptr};
const wl_interface* noTypes[4] = {};
const wl_message pointerRequests[] = {
    {"motion", "uff", noTypes},     {"motion_absolute", "uuuuu", noTypes}, {"button", "uuu", noTypes},
    {"axis", "uuf", noTypes},       {"frame", "", noTypes},                {"axis_source", "u", noTypes},
    {"axis_stop", "uu", noTypes},   {"axis_discrete", "uufi", noTypes},    {"destroy", "", noTypes},
};
const wl_interface pointerInterface = {"zwlr_virtual_pointer_v1", 2, 9, pointerRequests, 0, nullptr};
// A request is sent by its index in the tables above, so their order is part of the protocol:
// destroy is entry 1 for the manager and entry 8 for the pointer.
constexpr uint32_t kManagerDestroy = 1, kCreate = 0, kPointerDestroy = 8;

void announced(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
  if (std::strcmp(interface, managerInterface.name) == 0)
    *static_cast<wl_proxy**>(data) = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &managerInterface, 1));
}
void withdrawn(void*, wl_registry*, uint32_t) {}
const wl_registry_listener listener = {announced, withdrawn};

}  // namespace

namespace wayland_testing {

VirtualPointer::VirtualPointer() : display_(wl_display_connect(nullptr)) {
  if (display_ == nullptr) {
    ADD_FAILURE() << "no Wayland compositor at WAYLAND_DISPLAY";
    return;
  }
  wl_registry* registry = wl_display_get_registry(display_);
  wl_registry_add_listener(registry, &listener, &manager_);
  // The globals arrive as events, so manager_ stays null until this round trip has dispatched
  // them.
  wl_display_roundtrip(display_);
  wl_registry_destroy(registry);
  if (manager_ == nullptr) {
    ADD_FAILURE() << "the compositor offers no virtual pointers";
    return;
  }
  // The first nullptr is the optional seat, the second holds the place of the new object's id.
  pointer_ = wl_proxy_marshal_constructor(manager_, kCreate, &pointerInterface, nullptr, nullptr);
  wl_display_roundtrip(display_);
}

VirtualPointer::~VirtualPointer() {
  if (pointer_ != nullptr) {
    wl_proxy_marshal(pointer_, kPointerDestroy);
    wl_proxy_destroy(pointer_);
  }
  if (manager_ != nullptr) {
    wl_proxy_marshal(manager_, kManagerDestroy);
    wl_proxy_destroy(manager_);
  }
  if (display_ != nullptr) {
    // Waits until the compositor has handled the destroy requests before the connection closes.
    wl_display_roundtrip(display_);
    wl_display_disconnect(display_);
  }
}

}  // namespace wayland_testing
