/*
 * Turns the JSON array of version records into the list offered to the user. Each record is read,
 * matched to an archive for this platform and filtered by stage, version and the ignore list. What
 * remains goes to the update window through UpdateWindowLink, and mResult tells what was found.
 * Exceptions raised on the way, apart from EndException, end in HandleError, so one malformed
 * record stops the whole choice.
 */
#include "common/Helpers.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/xml/JSONItem.h"
#include "platform/framework/net/ResolveURL.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "update/BinaryInformation.h"
#include "update/TideException.h"
#include "update/TideLocale.h"
#include "update/UpdateChecker.h"
#include "update/UpdateInformation.h"
#include "update/UpdateWindowLink.h"
#include "update/Versions.h"

#include <strings.h>

#include <algorithm>

namespace Tide {

namespace {

constexpr bool kSixtyFourBit = sizeof(void*) == 8;

// Why the record cannot be offered with this archive; "" when it can.
std::string unusable(UpdateInformation& record, BinaryInformation& archive) {
  if (Trim(record.Version).empty()) return TideLocale::kMissingReason() + " Version";
  if (!archive.IsValid()) return archive.InvalidReason();
  const std::string scheme = URLScheme(Trim(archive.URL));
  if (scheme != "https" && scheme != "http") return "The archive address is no http or https address";
  if (archive.FileName().empty()) return "The archive address names no file";
  return "";
}

std::string securityToken(const JSONItem& element) {
  if (!element.HasName("Security Token")) return "";
  const JSONValue token = element.Value("Security Token");
  // A nested object or array counts as no token, which makes the caller refuse the data.
  return token.Type() == JSONValue::Kind::Item ? "" : Properties::FromJSON(token).StringValue();
}

}  // namespace

// Returns true when the choice is finished, even with nothing to offer, and false when the user
// wants another try. This is the reverse of HandleError, hence the negation at the end.
bool UpdateChecker::ProcessUpdateData(const std::string& json) {
  mResult = NoUpdates;
  try {
    const JSONItem data(json);
    if (!data.IsArray()) throw JSONException("The update data hold no JSON array");
    // In a dry run -1 lies below every version number from zero up, so the version test drops none
    // of those records.
    const double running = DryRun() ? -1 : VersionToDouble(AppVersionString());
    std::vector<std::shared_ptr<UpdateInformation>> offered;
    bool required = false;
    for (int i = 0; i < data.Count(); ++i) {
      const auto element = data.ChildAt(i);
      if (element->IsArray()) throw TypeMismatchException("A version record is no JSON object");
      if (securityToken(*element).empty())
        throw TideException(TideLocale::kMissingReason() + " security token", "Tide.UpdateChecker.ProcessUpdateData");
      auto record = std::make_shared<UpdateInformation>(*element);
      // A 64-bit process takes only an archive of its own bitness; a 32-bit one may take either if
      // the switch allows it.
      const auto archive = kSixtyFourBit || !Allow32bitTo64bitUpdates ? record->PlatformBinarySameBitness()
                                                                      : record->PlatformBinaryAny();
      if (!archive) continue;
      if (const std::string reason = unusable(*record, *archive); !reason.empty()) {
        Helpers::Log("Tide.UpdateChecker: version " + record->Version + " left out: " + reason, Helpers::kDebug);
        continue;
      }
      if (record->StageCode() < AllowedStage) continue;
      if (record->VersionAsDouble() <= running) continue;
      // With 2.0 running, a record 3.0 with minimum 2.5 is required, while one with minimum 1.5 is
      // optional. A single required record makes the whole result RequiredUpdate.
      const bool isRequired =
          !record->MinimumRequiredVersion.empty() && VersionToDouble(record->MinimumRequiredVersion) > running;
      required = required || isRequired;
      // A required version is offered even if the user skipped it earlier.
      const bool ignored = !isRequired && HonorIgnored &&
                           std::any_of(IgnoreVersionsPref.begin(), IgnoreVersionsPref.end(), [&](const auto& skipped) {
                             return strcasecmp(skipped.c_str(), record->Version.c_str()) == 0;
                           });
      if (ignored) {
        // Stays the result only if no record is offered; otherwise it is overwritten after the
        // loop.
        mResult = UpdatesIgnored;
        continue;
      }
      offered.push_back(std::move(record));
    }
    if (offered.empty()) return true;
    mResult = required ? RequiredUpdate : UpdatesAvailable;
    const auto& choose = UpdateWindowLink::Current().ChooseUpdate;
    if (IsAllowed(InteractionUpdateWindow) && choose) choose(shared_from_this(), offered);
    return true;
  } catch (const EndException&) {
    throw;
  } catch (const std::exception& error) {
    const std::string message = error.what();  // HandleError logs it
    std::string explanation = TideLocale::kErrorBadUpdateData();
    if (!message.empty()) explanation += " - " + message;
    return !HandleError(explanation);
  }
}

}  // namespace Tide
