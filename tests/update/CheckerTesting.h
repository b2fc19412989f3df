// The set-up of the checker tests: a running bundle of version 1.0, a signing key, a stand-in for
// the update window that records what it is shown, and signed feeds on a local server.
#pragma once

#include "common/Helpers.h"
#include "platform/framework/files/ApplicationBundle.h"
#include "platform/framework/files/FolderItem.h"
#include "tests/support/HttpServer.h"
#include "tests/update/TestFolder.h"
#include "tests/update/UpdateFeed.h"
#include "update/UpdateChecker.h"
#include "update/UpdateInformation.h"
#include "update/UpdateWindowLink.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace update_testing {

class CheckerTest : public testing::Test {
 protected:
  void SetUp() override {
    bundle_ = UseBundleOfVersion("1.0");
    prefs_ = folder_.Make("support");
    auto& link = Tide::UpdateWindowLink::Current();
    programLink_ = link;
    link.IsOpen = [this] { return windowOpen_; };
    link.ChooseUpdate = [this](const std::shared_ptr<Tide::UpdateChecker>&,
                               const std::vector<std::shared_ptr<Tide::UpdateInformation>>& updates) {
      ++windowCalls_;
      shown_.clear();
      for (const auto& update : updates) shown_.push_back(update->Version);
    };
  }

  void TearDown() override {
    Tide::UpdateWindowLink::Current() = programLink_;
    System::SetBundleFolder({});
  }

  // A checker without dialogs (AllowedInteraction: the window only), verifying with key_.
  std::shared_ptr<Tide::UpdateChecker> makeChecker() {
    auto checker = std::make_shared<Tide::UpdateChecker>(std::make_shared<FolderItem>(prefs_), "Tide_Preferences");
    checker->ServerPublicRSAKey = key_.PublicKeyHex();
    checker->AllowedInteraction = Tide::UpdateChecker::InteractionUpdateWindow;
    checker->AllowRedirection = true;
    return checker;
  }

  // A route answering `body`, as JSON.
  static std::string route(const std::string& path, const std::string& body) {
    return "\"" + path + "\": {\"body\": " + JSONQuoted(body) + "}";
  }

  // The latest log line.
  static std::string lastLogged() {
    const auto& lines = Helpers::LogMessages();
    return lines.empty() ? "" : lines.back();
  }

  TestFolder folder_;  // first: what follows is made in it
  std::filesystem::path bundle_;
  std::filesystem::path prefs_;
  SigningKey key_;
  bool windowOpen_ = false;
  int windowCalls_ = 0;
  std::vector<std::string> shown_;
  Tide::UpdateWindowLink programLink_;  // the program's own link to the update window, put back at the end
};

}  // namespace update_testing
