// The build installed into a prefix of the test's own as `make install` installs it, started the way
// the desktop's menu starts it, and taken away again as `make uninstall` takes it.
#include <gtest/gtest.h>  // before Xlib, whose None macro it would otherwise meet

#include "common/Applescripts.h"
#include "tests/app/AppDomain.h"
#include "tests/platform/tray/TrayDisplay.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Sandbox.h"

#include <X11/Xatom.h>
#include <cairo.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {


// Runs a cmake command to its end; its exit status, or nothing when it did not end.
std::optional<int> runCMake(const std::vector<std::string>& arguments) {
  std::vector<std::string> command{GULLRAKE_CMAKE};
  command.insert(command.end(), arguments.begin(), arguments.end());
  testing_support::ChildProcess cmake(command);
  auto status = cmake.waitForExit(300);
  if (!status || !WIFEXITED(*status)) return std::nullopt;
  return WEXITSTATUS(*status);
}

std::optional<int> install(const fs::path& prefix) {
  return runCMake({"--install", GULLRAKE_BUILD_DIR, "--prefix", prefix.string()});
}

std::optional<int> uninstall(const fs::path& prefix) {
  return runCMake({"-DGULLRAKE_PREFIX=" + prefix.string(), "-P", GULLRAKE_UNINSTALL_SCRIPT});
}

// The keys of a desktop entry's [Desktop Entry] group, their values unescaped.
std::map<std::string, std::string> desktopEntry(const fs::path& file) {
  std::map<std::string, std::string> keys;
  std::ifstream in(file);
  bool inGroup = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("[")) inGroup = line == "[Desktop Entry]";
    const auto equals = line.find('=');
    if (!inGroup || equals == std::string::npos) continue;
    std::string value;
    for (std::size_t i = equals + 1; i < line.size(); ++i) {
      if (line[i] == '\\' && i + 1 < line.size()) {
        const char c = line[++i];
        value += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c;
      } else {
        value += line[i];
      }
    }
    keys[line.substr(0, equals)] = value;
  }
  return keys;
}

// The arguments of an Exec value as the desktop runs them: double quotes group, a backslash inside
// them escapes, "%%" is "%" and a field code of one letter is dropped (nothing is opened).
std::vector<std::string> execArguments(const std::string& exec) {
  std::vector<std::string> arguments;
  std::string argument;
  bool quoted = false, started = false;
  for (std::size_t i = 0; i < exec.size(); ++i) {
    const char c = exec[i];
    if (quoted && c == '\\' && i + 1 < exec.size()) argument += exec[++i];
    else if (c == '"') quoted = !quoted, started = true;
    else if (c == '%' && i + 1 < exec.size() && exec[i + 1] == '%') argument += c, ++i;
    else if (c == '%' && i + 1 < exec.size()) ++i;
    else if (c == ' ' && !quoted) {
      if (started || !argument.empty()) arguments.push_back(argument);
      argument.clear();
      started = false;
    } else {
      argument += c;
    }
  }
  if (started || !argument.empty()) arguments.push_back(argument);
  return arguments;
}

// Whether the window manager's icon of `window` (_NET_WM_ICON: width, height, then ARGB pixels) is the
// picture in `file`: the same size, and the same colour where the picture is opaque.
::testing::AssertionResult showsIcon(Display* display, Window window, const fs::path& file) {
  cairo_surface_t* picture = cairo_image_surface_create_from_png(file.c_str());
  const int width = cairo_image_surface_get_width(picture), height = cairo_image_surface_get_height(picture);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), 0, 2 + width * height, False,
                     AnyPropertyType, &type, &format, &count, &after, &data);
  const auto* icon = reinterpret_cast<const unsigned long*>(data);
  auto result = ::testing::AssertionSuccess();
  if (format != 32 || count < 2 || icon[0] != static_cast<unsigned long>(width) ||
      icon[1] != static_cast<unsigned long>(height) || count < 2 + static_cast<unsigned long>(width * height)) {
    result = ::testing::AssertionFailure() << "an icon of " << (count >= 2 ? icon[0] : 0) << "x"
                                           << (count >= 2 ? icon[1] : 0) << ", not " << width << "x" << height;
  } else {
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(picture));
    const int stride = cairo_image_surface_get_stride(picture) / 4;
    for (int y = 0; y < height && result; ++y)
      for (int x = 0; x < width && result; ++x)
        // Each value is a long of which the low 32 bits count.
        if (const std::uint32_t pixel = pixels[y * stride + x], shown = static_cast<std::uint32_t>(icon[2 + y * width + x]);
            pixel >> 24 == 0xff && shown != pixel)
          result = ::testing::AssertionFailure() << "another colour at " << x << "," << y << ": " << std::hex << shown
                                                 << " for " << pixel;
  }
  if (data != nullptr) XFree(data);
  cairo_surface_destroy(picture);
  return result;
}

// Every file and folder below `folder`, relative to it.
std::vector<std::string> contents(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& item : fs::recursive_directory_iterator(folder)) names.push_back(fs::relative(item.path(), folder));
  std::ranges::sort(names);
  return names;
}

}  // namespace

TEST(Install, TheInstalledEntryStartsTheInstalledProgramAndUninstallLeavesThePrefixEmpty) {
  if (!tray_test::onPath("trayer")) GTEST_SKIP() << "trayer is not installed";
  // A space and a quote in the prefix: the Exec line must quote them.
  const fs::path prefix = testing_support::Sandbox::current().makeFolder("installed \"here\"");
  ASSERT_EQ(install(prefix), 0);

  const fs::path entryFile = prefix / "share/applications/com.kestly.gullrake.desktop";
  ASSERT_TRUE(fs::exists(entryFile));
  auto entry = desktopEntry(entryFile);
  EXPECT_EQ(entry["Type"], "Application");
  EXPECT_EQ(entry["Name"], "Gullrake");
  for (const auto& icon : {"scalable/apps/" + entry["Icon"] + ".svg", "256x256/apps/" + entry["Icon"] + ".png"})
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/icons/hicolor" / icon)) << icon;
  // The status icons a tray host draws by name: in the bundle, the folder the item names, and in
  // the icon theme.
  for (const char* status : {"rakebutton", "rakefeed", "import"})
    for (const fs::path& folder : {prefix / "lib/gullrake/Gullrake.app/Resources/icons",
                                  prefix / "share/icons/hicolor/scalable/status"})
      EXPECT_TRUE(fs::is_regular_file(folder / (std::string("gullrake-") + status + "-symbolic.svg"))) << folder;
  const auto command = execArguments(entry["Exec"]);
  ASSERT_EQ(command.size(), 1u) << entry["Exec"];
  EXPECT_EQ(fs::path(command[0]), prefix / "bin/gullrake") << "the launcher by its absolute path";

  Display* display = nullptr;
  std::unique_ptr<testing_support::ChildProcess> trayer;
  ASSERT_TRUE(tray_test::openTrayDisplay(display, trayer));
  testing_support::HttpServer server{R"({"/online": {"body": "<html>online</html>"}})"};
  app_testing::setAppPreference("ConnectivityTestURL", server.url("/online"));
  app_testing::setAppPreference("FirstBoot", true);
  {
    testing_support::ChildProcess app(command);
    ASSERT_EQ(app.readLine(60), "Gullrake started");
    EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(app.pid()) + "/exe"),
              prefix / "lib/gullrake/Gullrake.app/Gullrake")
        << "the launcher runs the installed bundle in its own process";
    const Window root = DefaultRootWindow(display);
    EXPECT_TRUE(tray_test::waitFor([&] { return tray_test::findIcon(display, root) != None; }, 60)) << "the icon docks";
    // Shown and drawn: the middle of the window is the light window background.
    const bool preferences = tray_test::waitFor([&] {
      const Window window = tray_test::namedWindow(display, "Preferences");
      XWindowAttributes shape{};
      return window != None && XGetWindowAttributes(display, window, &shape) &&
             tray_test::pixelAt(display, window, shape.width / 2, shape.height / 2).red > 0x80;
    }, 60);
    tray_test::screenshot(display, "gullrake-installed-first-start.png");
    ASSERT_TRUE(preferences) << "the first start opens Preferences";
    EXPECT_TRUE(showsIcon(display, tray_test::namedWindow(display, "Preferences"),
                          prefix / "share/icons/hicolor/256x256/apps" / (entry["Icon"] + ".png")))
        << "the title bar and the task list show the program's own icon";
    const int status = app.stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  trayer.reset();
  XCloseDisplay(display);

  ASSERT_EQ(uninstall(prefix), 0);
  EXPECT_EQ(contents(prefix), std::vector<std::string>{});
}

// Uninstall takes away the bundle whole, files an update brought in included, and the folders the
// first of two installs made, and leaves alone what was under the prefix before.
TEST(Install, UninstallTakesTheUpdatedBundleAndLeavesTheUsersFiles) {
  const fs::path prefix = testing_support::Sandbox::current().makeFolder("prefix");
  fs::create_directories(prefix / "share/applications");
  std::ofstream(prefix / "share/applications/other.desktop") << "[Desktop Entry]\n";
  fs::create_directories(prefix / "share/icons");
  const auto before = contents(prefix);
  ASSERT_EQ(install(prefix), 0);
  ASSERT_EQ(install(prefix), 0);
  std::ofstream(prefix / "lib/gullrake/Gullrake.app/Resources/brought-by-an-update.png") << "png";
  // Start at login: the installed program's entry goes with it, another program's stays.
  ASSERT_TRUE(Applescripts::CreateLogin("Gullrake", (prefix / "lib/gullrake/Gullrake.app/Gullrake").string()));
  ASSERT_TRUE(Applescripts::CreateLogin("Other", (testing_support::Sandbox::current().root() / "other").string()));

  ASSERT_EQ(uninstall(prefix), 0);
  EXPECT_EQ(contents(prefix), before);
  EXPECT_EQ(Applescripts::LoginItems(), std::vector<std::string>{"Other"});
  Applescripts::RemoveLogin("Other");
}
