// The mouse and the keyboard as the test's X server delivers them, apart from the framework's
// headers (X11 names a type Window).
#pragma once

#include <functional>
#include <string>
#include <vector>

struct _XDisplay;

namespace gui_testing {

// The test's own connection to the X server (made on first use), or nullptr without one.
_XDisplay* serverConnection();

// How input reaches the server: as machines send it (xdotool, remote desktops, tap-to-click: a
// button's press and release in one batch, keys one after another with no pause), or as a person
// does (a button held a while, a pause before each key).
enum class Speed { Machine, Person };
// Both speeds, for tests that run each way, and a name of each for the test's name.
inline constexpr Speed kSpeeds[] = {Speed::Machine, Speed::Person};
inline const char* speedName(Speed speed) { return speed == Speed::Machine ? "Machine" : "Person"; }
// Names each test of a suite run at both speeds after its speed.
struct SpeedNames {
  template <class Info>
  std::string operator()(const Info& info) const {
    return speedName(info.param);
  }
};

// Moves the pointer to (x, y) of the root window, top-left origin.
void serverMove(int x, int y);
// Moves the pointer to (x, y) of the root window, top-left origin, and presses and releases `button`.
void serverClick(int x, int y, unsigned button = 1, Speed speed = Speed::Person);
// Presses or releases `button` where the pointer is.
void serverButton(unsigned button, bool down);
// Presses or releases the key named (an X keysym name).
void serverKey(const std::string& key, bool down);
// Whether the key named (an X keysym name) is down on the server now.
bool heldOnServer(const std::string& key);
// Presses the keys named (X keysym names, as "Alt_L", "F4") in order and releases them in reverse; a
// person pauses before each press and each release.
void serverKeys(const std::vector<std::string>& keys, Speed speed = Speed::Machine);
// A chord as `speed` sends it: a machine's presses and releases in one batch, handled by the program
// only after the last release; a person's keys pressed one by one and held while the program handles
// its events until `handled` holds, then released in reverse. Whether `handled` came to hold.
bool serverChord(const std::vector<std::string>& keys, Speed speed, const std::function<bool()>& handled);
// Types `text` key by key, with Shift held for a character on a shifted key; Tab, Return and Escape
// are "\t", "\r" and "\x1b". A machine sends all the keys in one batch; a person pauses before each.
void serverType(const std::string& text, Speed speed = Speed::Person);

// Reads the server's keyboard mapping again, after a tool has changed it: the keys named from then
// on are those of the new mapping.
void serverKeymapChanged();

// Shows a window of another X client at (x, y) and answers it: another program's window.
unsigned long serverShowOtherWindow(int x, int y);
// Gives `window` the keyboard once it is on the screen, as its program would; whether it has it.
bool serverGiveFocus(unsigned long window);
// Closes a window `serverShowOtherWindow` showed.
void serverCloseOtherWindow(unsigned long window);

// Asks the window manager to minimize `window` (WM_CHANGE_STATE to iconic, as a pager does; the
// frame's button does the same) and watches the window's mapping from then on.
void serverMinimize(unsigned long window);
// Whether `window` has been taken off the screen since `serverMinimize` and is on it again.
bool serverShownAgain(unsigned long window);
// Whether `window` is on the screen.
bool serverViewable(unsigned long window);
// Asks the window manager to activate `window` (_NET_ACTIVE_WINDOW from a pager, as a task bar does
// when its entry is clicked).
void serverActivate(unsigned long window);
// The windows the window manager lists as its clients (_NET_CLIENT_LIST): those a task bar shows.
std::vector<unsigned long> serverClients();
// Whether the window manager lists `window` among its clients.
bool serverListed(unsigned long window);
// Once the application has handled the events it was sent and the window manager the requests that
// made (it handles requests in order, and answers one of the test's own last): a window the
// application showed again meanwhile is back on the screen. Whether the window manager answered
// within 10 s.
bool serverSettled();

// The X window the window manager has made active (_NET_ACTIVE_WINDOW), or 0.
unsigned long serverActiveWindow();
// The X window that has the keyboard.
unsigned long serverFocusWindow();

}  // namespace gui_testing
