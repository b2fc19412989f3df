/*
 * Drives sway and looks at its screen through command-line tools: each action is a swaymsg call,
 * each look a fresh grim capture parsed into pixels. Nothing announces that a window, a menu or
 * the bar has been drawn, so the code polls captures until the expected change shows or the time
 * runs out. Comparisons go by the largest channel difference, with a threshold chosen per use. The
 * Waybar class builds on these functions and adds a bus client, which tells what the tray host has
 * registered.
 */
#include "tests/wayland/WaylandSession.h"

#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace wayland_test {

namespace {

// What `command` (a shell line) writes to its output; nothing (and a test failure) when it fails.
std::optional<std::string> output(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot run " << command;
    return std::nullopt;
  }
  std::string text;
  char buffer[65536];
  // Appends by byte count, so a picture's zero bytes are kept.
  for (std::size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, read);
  // A command that ends with a non-zero status also counts as failed, and what it wrote is
  // dropped.
  if (pclose(pipe) != 0) {
    ADD_FAILURE() << command << " failed";
    return std::nullopt;
  }
  return text;
}

// The command stands in single quotes for the shell, so it must not contain one itself.
void sway(const std::string& command) { output("swaymsg -q -- '" + command + "'"); }

// The first node of sway's tree, depth first, for which `matches` holds.
const nlohmann::json* findNode(const nlohmann::json& node, const std::function<bool(const nlohmann::json&)>& matches) {
  // A node is tested before its children, and tiled children before floating ones. The result
  // points into the caller's tree, which must outlive it.
  if (matches(node)) return &node;
  for (const char* children : {"nodes", "floating_nodes"})
    if (node.contains(children))
      for (const auto& child : node[children])
        if (const auto* found = findNode(child, matches)) return found;
  return nullptr;
}

// The program answers the host's calls itself: this process has nothing to serve meanwhile.
void idle() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }

}  // namespace

int distance(const Pixel& a, const Pixel& b) {
  return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

bool inSession() { return std::getenv("WAYLAND_DISPLAY") != nullptr && std::getenv("SWAYSOCK") != nullptr; }

Frame capture() {
  Frame frame;
  const auto data = output("grim -t ppm -");
  if (!data) return frame;
  std::istringstream header(*data);
  std::string magic;
  int maximum = 0;
  header >> magic >> frame.width >> frame.height >> maximum;
  // Exactly one white-space byte parts the header from the pixels. Skipping more could swallow
  // pixel bytes that look like white space. After "P6\n1280 720\n255\n" the pixels start at byte
  // 16.
  header.get();
  const auto start = static_cast<std::size_t>(header.tellg());
  const auto count = static_cast<std::size_t>(frame.width) * frame.height;
  // Checked before any pixel is read: three bytes a pixel, so 1280 by 720 needs 2764800 bytes
  // after the header. A header that fails to parse leaves maximum at 0 and is refused here too.
  if (magic != "P6" || maximum != 255 || data->size() < start + 3 * count) {
    ADD_FAILURE() << "grim gave no picture";
    return Frame{};
  }
  frame.pixels.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const auto* p = reinterpret_cast<const unsigned char*>(data->data() + start + 3 * i);
    frame.pixels.push_back({p[0], p[1], p[2]});
  }
  return frame;
}

void screenshot(const std::string& name) {
  const auto path = testing_support::Sandbox::current().root() / name;
  output("grim '" + path.string() + "'");
  if (const char* keep = std::getenv("GULLRAKE_SCREENSHOT_DIR"))
    std::filesystem::copy_file(path, std::filesystem::path(keep) / name, std::filesystem::copy_options::overwrite_existing);
}

void pointerTo(int x, int y) { sway("seat seat0 cursor set " + std::to_string(x) + " " + std::to_string(y)); }

namespace {

std::string at(int x, int y) { return "seat seat0 cursor set " + std::to_string(x) + " " + std::to_string(y); }

// A person's press, held a while.
void personsPress() {
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  sway("seat seat0 cursor press button1");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  sway("seat seat0 cursor release button1");
}

}  // namespace

void click(int x, int y, Speed speed) {
  if (speed == Speed::Machine) {
    // The commas make one message of three commands, which sway runs in order.
    sway(at(x, y) + ", seat seat0 cursor press button1, seat seat0 cursor release button1");
    return;
  }
  pointerTo(x, y);
  personsPress();
}

// Takes a capture just to learn the output's height.
void pointerAway() { pointerTo(0, capture().height - 1); }

bool clickRow(int x, int y, Speed speed, double seconds) {
  if (speed == Speed::Machine) {
    click(x, y, speed);
    return true;
  }
  // Clear of the pointer's picture, which starts at its tip.
  const int left = x - 24;
  // Taken before the pointer moves, so that it holds the row's colour without the highlight. The
  // point must lie on the output, as Frame::at checks no bounds.
  const Pixel before = capture().at(left, y);
  pointerTo(x, y);
  // Small differences up to 8 do not count as a highlight: a channel going from 0x22 to 0x2c
  // differs by 10 and does.
  if (!tray_test::waitFor([&] { return distance(capture().at(left, y), before) > 8; }, seconds)) return false;
  personsPress();
  return true;
}

Area changed(const Frame& before, const Frame& now) {
  // Frames of different sizes cannot be compared pixel by pixel and give the same empty area as no
  // change.
  if (now.width != before.width || now.height != before.height) return Area{};
  // Starts inside out, so the first differing pixel sets all four edges. The edges are inclusive:
  // a change over rows 30 to 209 gives top 30 and bottom 209.
  Area area{now.width, now.height, -1, -1};
  for (int y = 0; y < now.height; ++y)
    for (int x = 0; x < now.width; ++x)
      if (distance(now.at(x, y), before.at(x, y)) > 0x20)
        area = {std::min(area.left, x), std::min(area.top, y), std::max(area.right, x), std::max(area.bottom, y)};
  // With no difference the inside-out start values remain; they are replaced so that empty areas
  // compare equal.
  return area.empty() ? Area{} : area;
}

Managed window(const std::string& title) {
  Managed seen;
  const auto tree = output("swaymsg -r -t get_tree");
  if (!tree) return seen;
  const auto parsed = nlohmann::json::parse(*tree, nullptr, false);
  const auto* node = findNode(parsed, [&](const nlohmann::json& n) {
    // Workspaces have names too, and one could equal the title. The name may also be null, hence
    // the string check.
    return n.value("type", "") != "workspace" && n.contains("name") && n["name"].is_string() && n["name"] == title;
  });
  if (node == nullptr) return seen;
  seen.found = true;
  seen.focused = node->value("focused", false);
  seen.id = node->value("id", 0L);
  if (const auto rect = node->find("rect"); rect != node->end() && rect->is_object()) {
    seen.x = rect->value("x", 0);
    seen.y = rect->value("y", 0);
    seen.width = rect->value("width", 0);
    seen.height = rect->value("height", 0);
  }
  return seen;
}

void closeWindow(long id) { sway("[con_id=" + std::to_string(id) + "] kill"); }

void focusWindow(long id) { sway("[con_id=" + std::to_string(id) + "] focus"); }

Waybar::Waybar(Pixel background) : background_(background), client_(idle) {
  // Just room for "#", six hex digits and the closing zero, as in "#222222".
  char colour[8];
  std::snprintf(colour, sizeof colour, "#%02x%02x%02x", background.red, background.green, background.blue);
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before waybar starts and reads it.
  std::ofstream(folder_ / "config") << R"({"layer": "top", "position": "top", "height": )" << kHeight
                                    << R"(, "modules-left": [], "modules-center": [], "modules-right": ["tray"],
 "tray": {"icon-size": 22, "spacing": 6}})";
  // The text colour opposes the background, as a theme's does.
  const bool dark = background.red + background.green + background.blue < 3 * 0x80;
  std::ofstream(folder_ / "style.css") << "* { border: none; border-radius: 0; min-height: 0; }\n"
                                       << "window#waybar { background: " << colour
                                       << "; color: " << (dark ? "#ffffff" : "#000000") << "; }\n";
  bar_ = std::make_unique<testing_support::ChildProcess>(std::vector<std::string>{
      "waybar", "-c", (folder_ / "config").string(), "-s", (folder_ / "style.css").string()});
  const bool up = tray_test::waitFor([&] {
    if (!client_.hostRegistered()) return false;
    const Frame frame = capture();
    // The bar's middle shows bare background, since only the right end has a module. The width
    // test keeps a failed capture's empty frame from being indexed.
    return frame.width > 0 && distance(frame.at(frame.width / 2, kHeight / 2), background_) <= 2;
  });
  if (!up) {
    screenshot("waybar-missing.png");
    ADD_FAILURE() << "waybar's tray did not become the host, or the bar was not drawn";
  }
}

Waybar::~Waybar() {
  // Runs before the members are destroyed, so the bar stops while its configuration folder still
  // exists.
  if (bar_ != nullptr) bar_->stop();
}

std::vector<std::string> Waybar::items() { return client_.registeredItems(); }

std::string Waybar::itemText(const std::string& property) {
  const auto listed = items();
  if (listed.size() != 1) {
    ADD_FAILURE() << listed.size() << " items where one was expected";
    return "";
  }
  // Splits at the first slash: ":1.52/StatusNotifierItem" gives the name ":1.52" and the path
  // "/StatusNotifierItem". An entry without a slash is all name and gets the usual path.
  const auto slash = listed[0].find('/');
  const std::string name = listed[0].substr(0, slash);
  const std::string path = slash == std::string::npos ? "/StatusNotifierItem" : listed[0].substr(slash);
  return client_.property(name, path, "org.kde.StatusNotifierItem", property).text;
}

int Waybar::drawnPixels() {
  // The pointer is drawn into captures and would be counted if it lay over the bar.
  pointerAway();
  const Frame frame = capture();
  int count = 0;
  for (int y = 0; y < std::min(kHeight, frame.height); ++y)
    for (int x = 0; x < frame.width; ++x) count += distance(frame.at(x, y), background_) > 0x40;
  return count;
}

std::optional<std::pair<int, int>> Waybar::icon(int least) {
  pointerAway();
  const auto look = [&]() -> std::optional<std::pair<int, int>> {
    const Frame frame = capture();
    long sumX = 0, sumY = 0, count = 0;
    for (int y = 0; y < std::min(kHeight, frame.height); ++y)
      for (int x = 0; x < frame.width; ++x)
        if (distance(frame.at(x, y), background_) > 0x40) sumX += x, sumY += y, ++count;
    // Also guards the division below, so `least` must be at least 1.
    if (count < least) return std::nullopt;
    // The mean position of the counted pixels: columns 1240 to 1261, evenly filled, give 1250.
    return std::pair{static_cast<int>(sumX / count), static_cast<int>(sumY / count)};
  };
  std::optional<std::pair<int, int>> last = look(), now;
  // Each try moves the previous look into `now` and a new one into `last`. Two looks that both
  // found nothing are equal as well, hence the has_value test.
  if (!tray_test::waitFor([&] { return (now = std::exchange(last, look())) == last && last.has_value(); }))
    return std::nullopt;
  return last;
}

}  // namespace wayland_test
