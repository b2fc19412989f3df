// The report texts of the feedback window: the System tab, the error report and the mail.
#include "ui/feedback/wndFeedback.h"

#include "app/AppSettings.h"
#include "app/QelSmartPreferences.h"
#include "common/Helpers.h"
#include "native/appkit/NSScreen.h"
#include "native/core/WindowExtensions.h"
#include "platform/framework/files/ApplicationBundle.h"
#include "platform/framework/gui/CheckBox.h"
#include "platform/framework/gui/Clipboard.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/gui/Label.h"
#include "platform/framework/gui/MessageDialog.h"
#include "platform/framework/files/Opener.h"
#include "platform/framework/gui/PopupMenu.h"
#include "platform/framework/gui/TextArea.h"
#include "platform/framework/gui/TextField.h"
#include "sysinfo/MacSystemProfiler.h"
#include "ui/feedback/RatingCanvas.h"

#include <ctime>

namespace {

// The executable's creation time as YYYY-MM-DDTHH:MM:SS in local time; "Unknown" when unreadable.
std::string buildDate() {
  auto created = FolderItem(System::ExecutableFile()).CreationDate();
  if (!created) return "Unknown";
  std::time_t time = std::chrono::system_clock::to_time_t(*created);
  std::tm local{};
  char text[32];
  if (localtime_r(&time, &local) == nullptr || std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local) == 0)
    return "Unknown";
  return text;
}

}  // namespace

FeedbackReport::MachineFacts wndFeedback::machineFacts() {
  FeedbackReport::MachineFacts facts;
  facts.operatingSystem = Helpers::OSVersion();
  facts.cpuSpeed = MacSystemProfiler::HW_ProcessorSpeed();
  facts.cpuType = MacSystemProfiler::HW_CPUType();
  facts.memoryBytes = MacSystemProfiler::HW_MemoryAsBytes();
  facts.machineModel = MacSystemProfiler::HW_ModelIdentifier();
  facts.osVersion = MacSystemProfiler::SystemSoftwareVersion();
  if (auto screen = Cocoa::NSScreen::MainScreen()) {
    auto frame = screen->Frame();
    facts.screenWidth = static_cast<int>(frame.size.width);
    facts.screenHeight = static_cast<int>(frame.size.height);
  }
  // Called while the window is built, before anyone shares it: a pointer that does not own it.
  facts.scalingFactor = WindowExtensions::ScalingFactor(std::shared_ptr<Window>(std::shared_ptr<Window>(), this));
  return facts;
}

FeedbackReport::Form wndFeedback::form() const {
  FeedbackReport::Form form;
  form.type = popFeedbackType_->Text();
  form.typeIndex = popFeedbackType_->ListIndex();
  form.sendSystemProfile = chkSendSystemProfile_->Value();
  form.rating = cvsRating_->Rating();
  form.email = edtEmail_->Text();
  form.description = edtDescription_->Text();
  return form;
}

void wndFeedback::edtSystemSettings_Open() {
  pInfoSystem = FeedbackReport::MachineInfo(machineFacts());
  const std::string updates = AppSettings::Prefs().Value("TUCheckForUpdatesAtStartUp", false).StringValue();
  pInfoSettings = FeedbackReport::SettingsInfo(updates);
  edtSystemSettings_->Text(FeedbackReport::PlainText(pInfoSystem + pInfoSettings));
}

void wndFeedback::AddErrorLog(const RuntimeException* error, const std::string& location) {
  popFeedbackType_->ListIndex(2);
  popFeedbackType_->Visible(false);
  lblInstructions_->Text(kDescriptionError());
  if (error == nullptr) return;
  FeedbackReport::ErrorFacts facts;
  facts.type = Helpers::TypeOfException(*error);
  facts.errorNumber = error->ErrorNumber();
  facts.message = error->Message();
  facts.reason = error->Message();  // the framework's exceptions carry one text for both
  facts.location = location;
  facts.frames = Helpers::CleanStack(error);
  facts.log = Helpers::LogMessages();
  pInfoError = FeedbackReport::ErrorInfo(facts);
  edtErrorLog_->Text(FeedbackReport::PlainText(pInfoError));
}

void wndFeedback::SendMail() {
  Hide();
  const auto filled = form();
  const std::string heading = FeedbackReport::Heading(filled.type, AppSettings::PrettyVersion(), buildDate());
  const std::string body = FeedbackReport::PlainText(
      FeedbackReport::Body(filled, heading, pInfoSystem, pInfoSettings, pInfoError));
  const std::string subject = FeedbackReport::Subject(AppSettings::PrettyVersion(), filled.type);
  const std::string address = AppSettings::InfoValue("FeedbackAddress");
  if (FeedbackReport::ValidAddress(address) && ShowURL(FeedbackReport::MailLink(address, subject, body))) {
    Close();
    return;
  }
  Clipboard().Text(subject + "\n\n" + body);
  Show();
  MsgBox(kMailNotOpened() + " " + address);
}
