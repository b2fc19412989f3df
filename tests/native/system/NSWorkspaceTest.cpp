/*
 * Tests NSWorkspace's static file operations, trash, type identifiers and notifications against
 * real files and the real notification centre. The file tests make their own pair of source and
 * destination folders and check the result on disk, beside the returned value. The trash lies in
 * the sandbox's data folder and is shared by the tests, so the names put there must not clash.
 * Notifications may arrive only while the run loop runs: a test sets its handlers, posts, and then
 * runs the loop until the expected outcome or a time limit.
 */
#include "native/appkit/NSWorkspace.h"

#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSError.h"
#include "native/services/NSNotification.h"
#include "native/services/NSURL.h"
#include "native/system/NSRunningApplication.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Strings.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/UserLocales.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Cocoa::NSWorkspace;

std::shared_ptr<FolderItem> item(const fs::path& path) { return std::make_shared<FolderItem>(path); }

// A source folder with two files and an empty destination folder.
struct Folders {
  explicit Folders(const std::string& name) : root(name), source(root.path() / "source"), destination(root.path() / "destination") {
    fs::create_directory(source);
    fs::create_directory(destination);
    std::ofstream(source / "a.txt") << "a";
    std::ofstream(source / "b.txt") << "b";
  }
  // Has to stay declared before source and destination: members are built in the order of
  // declaration, and both paths are made from root.
  testing_support::ScratchFolder root;
  fs::path source, destination;
};

TEST(NSWorkspaceTest, FileOperationsCopyMoveAndDestroyTheNamedEntries) {
  Folders copy("copy");
  // Just a.txt is named, so b.txt must stay out of the destination, and the original must remain.
  EXPECT_TRUE(NSWorkspace::PerformCopy(item(copy.source), item(copy.destination), {"a.txt"}));
  EXPECT_EQ(testing_support::readFile(copy.destination / "a.txt"), "a");
  EXPECT_TRUE(fs::exists(copy.source / "a.txt"));
  EXPECT_FALSE(fs::exists(copy.destination / "b.txt"));

  Folders move("move");
  EXPECT_TRUE(NSWorkspace::PerformMove(item(move.source), item(move.destination), {"a.txt", "b.txt"}));
  EXPECT_TRUE(fs::exists(move.destination / "b.txt"));
  EXPECT_FALSE(fs::exists(move.source / "a.txt"));

  Folders destroy("destroy");
  EXPECT_TRUE(NSWorkspace::PerformDestroy(item(destroy.source), {"b.txt"}));
  EXPECT_FALSE(fs::exists(destroy.source / "b.txt"));
  // The file that was not named survives, so the operation works on the list and not on the whole
  // folder.
  EXPECT_TRUE(fs::exists(destroy.source / "a.txt"));
}

TEST(NSWorkspaceTest, MoveToTrashPutsTheFileInTheUsersTrash) {
  Folders trash("trash");
  ASSERT_TRUE(NSWorkspace::PerformMoveToTrash(item(trash.source), {"a.txt"}));
  EXPECT_FALSE(fs::exists(trash.source / "a.txt"));
  const fs::path trashFolder = testing_support::Sandbox::current().dataHome() / "Trash";
  // The trash keeps the content under files and a record of the origin under info, with .trashinfo
  // added to the name. The file keeps the name a.txt here because nothing else in these tests puts
  // an a.txt into the trash.
  EXPECT_EQ(testing_support::readFile(trashFolder / "files/a.txt"), "a");
  EXPECT_NE(testing_support::readFile(trashFolder / "info/a.txt.trashinfo").find("Path="), std::string::npos);
}

// The record's path is percent-encoded alike in every locale: UTF-8's bytes are no letters to keep
// where a Latin-1 locale takes them for some.
TEST(NSWorkspaceTest, TheTrashRecordEncodesThePathAlikeInEveryLocale) {
  // Without the needed locales built on the machine the test is skipped, not failed.
  if (const auto missing = testing_support::UnbuiltLocales()) GTEST_SKIP() << *missing;
  testing_support::ScratchFolder root("trashed");
  const fs::path info = testing_support::Sandbox::current().dataHome() / "Trash/info";
  int index = 0;
  for (const std::string& locale : testing_support::UserLocales()) {
    // Holds for one turn of the loop, so the file is named, trashed and recorded under this
    // locale.
    const testing_support::ScopedLocale in(locale);
    // The number gives each locale a file name of its own; the same name twice would clash in the
    // shared trash. The space and the tilde also end the hex escapes before them, which would
    // otherwise take in a following hex digit.
    const std::string name = "\xc3\xaa\xc3\x9f \xc2\xaa~" + std::to_string(++index);
    std::ofstream(root.path() / name) << "x";
    ASSERT_TRUE(NSWorkspace::PerformMoveToTrash(item(root.path()), {name}));
    const std::string record = testing_support::readFile(info / (name + ".trashinfo"));
    // The newlines on both sides pin the whole line, so nothing may follow the path. In the first
    // turn it ends in /%C3%AA%C3%9F%20%C2%AA~1: the bytes above ASCII and the space are encoded,
    // the tilde and the digit are not. The root's path is inserted as it is, so it must hold no
    // character that needs encoding.
    EXPECT_NE(record.find("\nPath=" + root.path().string() + "/%C3%AA%C3%9F%20%C2%AA~" + std::to_string(index) + "\n"),
              std::string::npos)
        << record;
  }
}

TEST(NSWorkspaceTest, UrlsAreDuplicatedAndRecycledAndTheDesktopPictureIsRefused) {
  Folders urls("urls");
  auto a = std::make_shared<Cocoa::NSURL>(item(urls.source / "a.txt"));
  NSWorkspace::DuplicateURLs({a});
  std::size_t entries = 0;
  for (const auto& entry : fs::directory_iterator(urls.source)) entries += entry.is_regular_file() ? 1 : 0;
  // Two files from the start and one copy. Counting leaves the copy's name open.
  EXPECT_EQ(entries, 3u);
  EXPECT_TRUE(fs::exists(urls.source / "a.txt"));

  NSWorkspace::RecycleURLs({std::make_shared<Cocoa::NSURL>(item(urls.source / "b.txt"))});
  EXPECT_FALSE(fs::exists(urls.source / "b.txt"));
  EXPECT_THROW(NSWorkspace::RecycleURLs({nullptr}), NilObjectException);
  // One Nil entry is enough for an exception, even after a valid URL.
  EXPECT_THROW(NSWorkspace::DuplicateURLs({a, nullptr}), NilObjectException);

  std::shared_ptr<Cocoa::NSError> error;
  // The refusal must come with an error object, not just with false.
  EXPECT_FALSE(NSWorkspace::SetDesktopImageURL(nullptr, nullptr, error, a));
  EXPECT_NE(error, nullptr);
  EXPECT_FALSE(NSWorkspace::ShowSearchResults("anything"));
}

TEST(NSWorkspaceTest, FileOperationsRefuseMissingArgumentsAndEscapingNames) {
  Folders refused("refused");
  EXPECT_FALSE(NSWorkspace::PerformCopy(nullptr, item(refused.destination), {"a.txt"}));
  EXPECT_FALSE(NSWorkspace::PerformCopy(item(refused.source), nullptr, {"a.txt"}));
  EXPECT_FALSE(NSWorkspace::PerformDestroy(nullptr, {"a.txt"}));
  EXPECT_FALSE(NSWorkspace::PerformCopy(item(refused.source), item(refused.destination), {"missing.txt"}));
  // The name leads from source up and into its sibling, source/../destination. It must be refused
  // although that folder exists, and the next line checks that it was not removed.
  EXPECT_FALSE(NSWorkspace::PerformDestroy(item(refused.source), {"../" + refused.destination.filename().string()}));
  EXPECT_TRUE(fs::exists(refused.destination));
  std::int64_t tag = -1;
  EXPECT_FALSE(NSWorkspace::PerformFileOperation("no-such-operation", item(refused.source), item(refused.destination),
                                                 {"a.txt"}, tag));
  // The unknown operation, like the refused ones before it, must leave the source file in place.
  EXPECT_TRUE(fs::exists(refused.source / "a.txt"));
}

TEST(NSWorkspaceTest, TypeIdentifiersOfFilesAndExtensions) {
  Folders types("types");
  std::shared_ptr<Cocoa::NSError> error;
  EXPECT_EQ(NSWorkspace::UTIOfFile(item(types.source / "a.txt"), error), "public.plain-text");
  EXPECT_EQ(error, nullptr);
  EXPECT_EQ(NSWorkspace::UTIOfFile(item(types.source), error), "public.folder");
  EXPECT_TRUE(NSWorkspace::UTIConformsTo("public.plain-text", "public.text"));
  EXPECT_TRUE(NSWorkspace::UTIConformsTo("public.plain-text", "public.plain-text"));
  // Conformance runs one way: plain text is a kind of text, but text is not a kind of plain text.
  // A type does conform to itself, as the line above shows.
  EXPECT_FALSE(NSWorkspace::UTIConformsTo("public.text", "public.plain-text"));
  EXPECT_FALSE(NSWorkspace::UTIConformsTo("", ""));
  EXPECT_EQ(NSWorkspace::UTIPreferredFilenameExtension("public.png"), "png");
  // Types with many extensions give the database's first (not the alphabetical first).
  const std::pair<const char*, const char*> preferred[] = {
      {"public.plain-text", "txt"}, {"public.jpeg", "jpg"}, {"public.xml", "xml"}, {"public.mpeg-4", "mp4"},
      {"text/html", "html"}};
  // The type is added to the message, since a failure in the loop would not otherwise tell which
  // pair it was.
  for (const auto& [type, extension] : preferred) EXPECT_EQ(NSWorkspace::UTIPreferredFilenameExtension(type), extension) << type;
  EXPECT_TRUE(NSWorkspace::IsValidExtension("txt", "public.plain-text"));
  EXPECT_FALSE(NSWorkspace::IsValidExtension("png", "public.plain-text"));
  EXPECT_FALSE(NSWorkspace::UTILocalizedDescription("public.png").empty());

  NSWorkspace::UTIOfFile(item(types.source / "missing"), error);
  EXPECT_NE(error, nullptr);
}

// GNUstep's workspace centre delivers some notifications only from the run loop.
void runUntil(const std::function<bool()>& done) {
  ::id loop = objc::send<::id, "currentRunLoop">(objc::cls<"NSRunLoop">());
  // The condition is checked before each slice, so nothing runs if it already holds. At most 200
  // slices of 0.05 seconds are run, about 10 seconds; after that the function returns without a
  // word, and the caller has to check the outcome itself.
  for (int slice = 0; slice < 200 && !done(); ++slice)
    objc::send<void, "runUntilDate:">(loop, objc::send<::id, "dateWithTimeIntervalSinceNow:">(objc::cls<"NSDate">(), 0.05));
}

// The notification may still be waiting when this returns, so callers go on to runUntil before
// they check anything. The sender is Nil, and userInfo may be Nil as well.
void post(const char* name, ::id userInfo) {
  objc::send<void, "postNotificationName:object:userInfo:">(NSWorkspace::NotificationCenter()->Id(), objc::string(name),
                                                            ::id{nullptr}, userInfo);
}

TEST(NSWorkspaceTest, NotificationsWithAPayloadButNoUserInformationRaiseAndRaiseNoEvent) {
  auto observing = std::make_shared<NSWorkspace>();
  int events = 0, other = 0;
  std::vector<std::string> failures;
  // Takes the exceptions that leave a notification callback, which cannot reach the test as
  // ordinary throws. The handler refers to local variables, so the previous one must be put back
  // before the test returns.
  const auto previous = objc::setUnhandledHandler([&](std::exception_ptr failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const NilObjectException& e) {
      failures.push_back(e.Message());
    } catch (...) {
      // This text contains no notification name, so an exception of another type fails the last
      // check of the test.
      failures.push_back("another kind");
    }
  });
  observing->NSWorkspaceDidLaunchApplicationNotification = [&](const auto&, const auto&) { ++events; };
  observing->NSWorkspaceDidMountNotification = [&](const auto&, const auto&, const std::string&) { ++events; };
  observing->NSWorkspaceDidRenameVolumeNotification = [&](const auto&, const auto&, const std::string&, const auto&,
                                                          const std::string&) { ++events; };
  observing->NSWorkspaceDidPerformFileOperationNotification = [&](const auto&, std::int64_t) { ++events; };
  // Receives notifications that have no handler member of their own, such as
  // NSWorkspaceSomethingElse below.
  observing->NSWorkspaceOtherNotification = [&](const auto&) { ++other; };
  const char* withPayload[] = {"NSWorkspaceDidLaunchApplicationNotification", "NSWorkspaceDidMountNotification",
                               "NSWorkspaceDidRenameVolumeNotification", "NSWorkspaceDidPerformFileOperationNotification"};
  for (const char* name : withPayload) post(name, nullptr);
  post("NSWorkspaceSomethingElse", nullptr);
  // Four failures and one call of the general handler make five. Wrongly raised events count too,
  // so a wrong outcome also ends the wait early and is then reported by the checks.
  runUntil([&] { return failures.size() + events + other == 5; });
  // Restored before the checks, because a failing ASSERT_EQ leaves the function at once.
  objc::setUnhandledHandler(previous);
  EXPECT_EQ(events, 0);
  EXPECT_EQ(other, 1);
  ASSERT_EQ(failures.size(), 4u);
  // Compares by position: the failures must arrive in the order of posting, and each message must
  // name its notification.
  for (std::size_t i = 0; i < failures.size(); ++i) EXPECT_NE(failures[i].find(withPayload[i]), std::string::npos) << failures[i];
}

TEST(NSWorkspaceTest, VolumePayloadAndGlobalMode) {
  auto observing = std::make_shared<NSWorkspace>();
  // In this mode the global handler gets the notification and the named one does not, although
  // both are set.
  observing->RegisterNotifications(1);
  int global = 0, named = 0;
  observing->globalNSWorkspaceNotification = [&](const auto&) { ++global; };
  observing->NSWorkspaceWillUnmountNotification = [&](const auto&, const auto&, const std::string&) { ++named; };
  ::id info = objc::send<::id, "dictionaryWithObject:forKey:">(objc::cls<"NSDictionary">(), objc::string("Backup Disk"),
                                                               NSWorkspace::NSWorkspaceVolumeLocalizedNameKey()->Id());
  post("NSWorkspaceWillUnmountNotification", info);
  runUntil([&] { return global == 1; });
  EXPECT_EQ(global, 1);
  EXPECT_EQ(named, 0);

  std::string volume;
  // Switches the same object back to named handlers. The count of global calls must then stay at
  // 1, as the last line checks.
  observing->RegisterNotifications(0);
  observing->NSWorkspaceWillUnmountNotification = [&](const auto&, const auto&, const std::string& name) { volume = name; };
  post("NSWorkspaceWillUnmountNotification", info);
  // An empty name means that the handler has not run yet, so the wait ends once the payload's name
  // has arrived.
  runUntil([&] { return !volume.empty(); });
  EXPECT_EQ(volume, "Backup Disk");
  EXPECT_EQ(global, 1);
}

}  // namespace
