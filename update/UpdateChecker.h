// The update checker: fetches the signed update information, verifies it, chooses the versions to
// offer and hands them to the update window; keeps the user's skipped versions in its own file.
// The outcome of a check is left in Result. Held by a shared_ptr (the window and the asynchronous
// check keep it).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class FolderItem;
class JSONItem;
class Picture;
class RuntimeException;

namespace Tide {

class HTTPSocketAsync;

class UpdateChecker : public std::enable_shared_from_this<UpdateChecker> {
 public:
  enum ResultType {
    NotChecked = -9999,
    AlreadyInProgress = -100,
    OSNotSupported = -70,
    NoWritePermission = -50,
    ErrorTryLater = -1,
    NoUpdates = 0,
    UpdatesIgnored = 1,
    UpdatesAvailable = 2,
    RequiredUpdate = 3,
    CheckRunning = 4,
    FeedNotFound = 404,
  };
  static constexpr std::uint32_t InteractionErrorDialog = 8;
  static constexpr std::uint32_t InteractionUpdateWindow = 128;
  // Seconds that one blocking request may take in all, however slowly its bytes arrive.
  static constexpr int kRequestTimeLimit = 10;

  // The preferences file is `preferencesFileName` in `preferencesFolder`; a damaged one is renamed
  // aside (".corrupt" appended) and the checker starts with an empty ignore list.
  UpdateChecker(std::shared_ptr<FolderItem> preferencesFolder, std::string preferencesFileName);
  virtual ~UpdateChecker();
  UpdateChecker(const UpdateChecker&) = delete;
  UpdateChecker& operator=(const UpdateChecker&) = delete;

  // A complete check on this thread; TideException when UpdateURL is blank. In an application the
  // event loop runs while it waits for the server; a check started meanwhile ends at once with
  // AlreadyInProgress.
  virtual void Execute();
  // The same checks, then a fetch that reports through ExecuteAsyncComplete.
  virtual void ExecuteAsync();
  // Whether the last check was a dry run (TestUpdate).
  virtual bool DryRun() const { return mDryRun; }
  // The version choice on `json` (the JSON array of version records) as a dry run: nothing is
  // fetched or verified, and the running version counts as older than every record.
  virtual void TestUpdate(const std::string& json);
  // Adds a version to the ignore list (letter case ignored; "" is not added) and saves it.
  virtual void IgnoreVersion(const std::string& version);
  virtual void ResetIgnored();
  // The ignore list, in the order the versions were added.
  const std::vector<std::string>& IgnoredVersions() const { return IgnoreVersionsPref; }

  int Result() const { return mResult; }
  bool UpdateWindowIsOpen() const;
  // Whether the installer's tools (bash, flock) are on the PATH.
  static bool OSIsSupported();

  bool Allow32bitTo64bitUpdates = true;
  std::uint32_t AllowedInteraction = 65535;
  int AllowedStage = 0;
  bool AllowRedirection = false;
  std::shared_ptr<Picture> DefaultImage;
  bool DefaultUseTransparency = true;
  bool HonorIgnored = true;
  std::shared_ptr<RuntimeException> LastError;
  bool QuitOnCancelIfRequired = true;
  // The hexadecimal DER of the RSA public key (SubjectPublicKeyInfo) that signs the update
  // information: RSASSA-PKCS1-v1_5 with SHA-256.
  std::string ServerPublicRSAKey;
  std::string UpdateURL;
  // The cap of each blocking request of a check, in seconds.
  int RequestTimeLimit = kRequestTimeLimit;

  // Raised once when an asynchronous check is over.
  std::function<void(UpdateChecker&)> ExecuteAsyncComplete;

 private:
  bool Precheck();
  void FetchAndProcess();
  bool HandleError(const std::string& message);
  bool IsAllowed(std::uint32_t flag) const;

  bool ProcessRaw(const std::string& raw);
  static void SeparatePacket(const std::string& packet, std::string& firstLine, std::string& rest);
  bool ProcessUpdateData(const std::string& json);

  void LoadPrefs();
  void SavePrefs();
  // SavePrefs, logging a failure instead of raising it.
  void SavePrefsLogged();
  static std::vector<std::string> JSONToStringArray(const JSONItem& data);
  static std::shared_ptr<JSONItem> StringArrayToJSON(const std::vector<std::string>& texts);

  void FetchAsync();
  std::shared_ptr<HTTPSocketAsync> GetAsyncHTTPSocket();
  void AsyncHTTP_PageReceived(HTTPSocketAsync& sender, const std::string& url, int httpStatus,
                              const std::string& content);
  void AsyncHTTP_Error(HTTPSocketAsync& sender, const RuntimeException& error);
  void RaiseExecuteAsyncComplete();
  // Takes the checker out of AsyncCheckers.
  void LeaveAsyncCheckers();
  static std::vector<std::shared_ptr<UpdateChecker>>& AsyncCheckers();

  int mResult = NotChecked;
  bool mDryRun = false;
  bool fetching_ = false;
  std::shared_ptr<FolderItem> PrefFile;
  std::vector<std::string> IgnoreVersionsPref;
  std::shared_ptr<HTTPSocketAsync> AsyncHTTP;
};

}  // namespace Tide
