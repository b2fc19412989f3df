// The updater’s texts: each looks its key ("TideLocale." and the name) up in the language given ("" for the
// user’s own) every time, with the English text as the default.
#pragma once

#include "app/LocalizableText.h"

namespace TideLocale {

// The constant holds just a key and a default text; calling it, as in kWindowTitle(), does the
// lookup and gives a string. Being inline, it is one object shared by all the sources that include
// this header.
inline constexpr LocalizableText kBadDownloadMessage{"TideLocale.kBadDownloadMessage",
    "The downloaded file appears to be corrupted."};
inline constexpr LocalizableText kBadArchiveMessage{"TideLocale.kBadArchiveMessage",
    "The downloaded archive is damaged or unsafe, so it was not unpacked."};
inline constexpr LocalizableText kDiskFullMessage{"TideLocale.kDiskFullMessage",
    "The disk is full, so the update could not be unpacked. Make some room and try again."};
inline constexpr LocalizableText kDiskFullDownloadMessage{"TideLocale.kDiskFullDownloadMessage",
    "The disk is full, so the update could not be downloaded. Make some room and try again."};
inline constexpr LocalizableText kBinaryInfoInvalidReason{"TideLocale.kBinaryInfoInvalidReason",
    "Binary information is not valid"};
// The single "&" marks the shortcut letter. TideUpdateWindow::ButtonCaption drops it, so a caption
// passed through it reads "Cancel".
inline constexpr LocalizableText kCancelButton{"TideLocale.kCancelButton", "&Cancel"};
// The lookup returns <<Version>> as written, so the marker has to be replaced before the text is
// shown. A translation must keep its exact spelling.
inline constexpr LocalizableText kCannotSkipVersionsMessage{"TideLocale.kCannotSkipVersionsMessage",
    "You cannot skip versions until you have updated to version <<Version>> or beyond."};
inline constexpr LocalizableText kChoose64bitMessage{"TideLocale.kChoose64bitMessage",
    "The update is only available as 64-bit. Proceed?"};
inline constexpr LocalizableText kChooseBetweenBitsMessage{"TideLocale.kChooseBetweenBitsMessage",
    "This update is also available as 64-bit. Which would you prefer?"};
// The key repeats the spelling of the constant's name, and the lookup goes by that string.
// Changing the key here alone would part it from the translations stored under it and leave the
// English default.
inline constexpr LocalizableText kCurrenlyUsing32bitMessage{"TideLocale.kCurrenlyUsing32bitMessage",
    "You are currently using the 32-bit version."};
inline constexpr LocalizableText kDownloadTooLargeMessage{"TideLocale.kDownloadTooLargeMessage",
    "The download was stopped: it is larger than any release could be."};
// Also the first text of the window's install message label, which starts hidden;
// ShowInstallMessage replaces the text when it makes the label visible.
inline constexpr LocalizableText kDownloadingMessage{"TideLocale.kDownloadingMessage", "Downloading..."};
inline constexpr LocalizableText kDryRunMessage{"TideLocale.kDryRunMessage", "(Dry run, not really installing)"};
inline constexpr LocalizableText kErrorBadUpdateData{"TideLocale.kErrorBadUpdateData",
    "The update data cannot be read."};
inline constexpr LocalizableText kErrorIncorrectPacketMarker{"TideLocale.kErrorIncorrectPacketMarker",
    "The update packet signature marker was incorrect."};
inline constexpr LocalizableText kErrorIncorrectPacketSignature{"TideLocale.kErrorIncorrectPacketSignature",
    "The RSA signature of the update packet cannot be verified."};
inline constexpr LocalizableText kErrorNoUpdateData{"TideLocale.kErrorNoUpdateData", "No update data was available."};
// Carries the same <<Status>> marker as kServerStatusMessage, but under its own key, so the two
// are translated separately.
inline constexpr LocalizableText kErrorServerStatus{"TideLocale.kErrorServerStatus",
    "The server answered with HTTP status <<Status>>."};
inline constexpr LocalizableText kErrorUntrustedCertificate{"TideLocale.kErrorUntrustedCertificate",
    "The server\u2019s certificate is not trusted by this system."};
inline constexpr LocalizableText kErrorUpdateDataTooLarge{"TideLocale.kErrorUpdateDataTooLarge",
    "The update information is larger than it may be."};
inline constexpr LocalizableText kErrorOccurredMessage{"TideLocale.kErrorOccurredMessage",
    "An error has occurred. Would you like to try again now or later?"};
inline constexpr LocalizableText kExplain64bitMessage{"TideLocale.kExplain64bitMessage",
    "Your system may not be able to run the 64-bit version. If you\u2019re not sure, do not select it."};
inline constexpr LocalizableText kGenericErrorMessage{"TideLocale.kGenericErrorMessage", "An error has occurred."};
// The first caption of the window's default button, which is 150 wide; a translation has to fit
// that width.
inline constexpr LocalizableText kInstallButton{"TideLocale.kInstallButton", "Install Update"};
inline constexpr LocalizableText kLaterButton{"TideLocale.kLaterButton", "Later"};
// DisplayVersionInfo replaces <<AppName>> with the window's AppName(). If a translation misspells
// the marker, the replacement finds nothing and the marker itself is shown to the user.
inline constexpr LocalizableText kMainNotice{"TideLocale.kMainNotice", "A new version of <<AppName>> is available!"};
inline constexpr LocalizableText kMissingAppNameReason{"TideLocale.kMissingAppNameReason", "Missing app name"};
inline constexpr LocalizableText kMissingReason{"TideLocale.kMissingReason", "Missing"};
inline constexpr LocalizableText kNoApplicationMessage{"TideLocale.kNoApplicationMessage",
    "The downloaded archive holds no application that could be installed."};
inline constexpr LocalizableText kNoUpdateInfoMessage{"TideLocale.kNoUpdateInfoMessage", "NO UPDATE INFORMATION"};
inline constexpr LocalizableText kPaymentRequiredMessage{"TideLocale.kPaymentRequiredMessage",
    "This update is not free and will require payment. Proceed anyway?"};
inline constexpr LocalizableText kProceedButton{"TideLocale.kProceedButton", "Proceed"};
inline constexpr LocalizableText kProcessingFileMessage{"TideLocale.kProcessingFileMessage", "Processing file..."};
// "&&" stands for one visible ampersand: ButtonCaption turns this into "Quit & Install". With a
// single "&" the sign would vanish and leave two spaces between the words.
inline constexpr LocalizableText kQuitButton{"TideLocale.kQuitButton", "Quit && Install"};
inline constexpr LocalizableText kReadyMessage{"TideLocale.kReadyMessage", "Ready to install"};
inline constexpr LocalizableText kReleaseNotesLabel{"TideLocale.kReleaseNotesLabel", "Release Notes:"};
inline constexpr LocalizableText kRemindMeLaterButton{"TideLocale.kRemindMeLaterButton", "Remind Me Later"};
// Used when the popup does not have exactly one row. Only <<ThisVersion>> is replaced on this
// path, so a translation that adds <<NewVersion>> would show that marker unreplaced.
inline constexpr LocalizableText kSecondaryNoticeMultiple{"TideLocale.kSecondaryNoticeMultiple",
    "You have version <<ThisVersion>> and there are multiple updates available. Install one?"};
// Used when the popup has exactly one row. <<NewVersion>> is filled first, then <<ThisVersion>>:
// with 1.0 installed and 2.0 offered it reads "You have version 1.0. Would you like to install
// version 2.0?"
inline constexpr LocalizableText kSecondaryNoticeOne{"TideLocale.kSecondaryNoticeOne",
    "You have version <<ThisVersion>>. Would you like to install version <<NewVersion>>?"};
inline constexpr LocalizableText kServerStatusMessage{"TideLocale.kServerStatusMessage",
    "The server did not hand over the update (HTTP status <<Status>>)."};
inline constexpr LocalizableText kSkipVersionButton{"TideLocale.kSkipVersionButton", "Skip Version"};
inline constexpr LocalizableText kStopButton{"TideLocale.kStopButton", "Stop"};
// Stands in for an empty application name. It is lower case because it lands inside a sentence: "A
// new version of this application is available!"
inline constexpr LocalizableText kThisApplication{"TideLocale.kThisApplication", "this application"};
inline constexpr LocalizableText kTimedOutMessage{"TideLocale.kTimedOutMessage", "The operation has timed out."};
inline constexpr LocalizableText kTryAgainButton{"TideLocale.kTryAgainButton", "Try Again"};
inline constexpr LocalizableText kTryLaterButton{"TideLocale.kTryLaterButton", "Try Later"};
inline constexpr LocalizableText kUse32bitLabel{"TideLocale.kUse32bitLabel", "Stay With 32-bit"};
inline constexpr LocalizableText kUse64bitLabel{"TideLocale.kUse64bitLabel", "Switch To 64-bit"};
inline constexpr LocalizableText kVersionMustBeInFormReason{"TideLocale.kVersionMustBeInFormReason",
    "Version must be in one of these forms"};
// Heads the version popup in a label only 117 wide and 20 high, so a translation must be short.
// ChooseUpdate hides it together with the popup when a single update is offered.
inline constexpr LocalizableText kVersionsLabel{"TideLocale.kVersionsLabel", "Available Versions:"};
inline constexpr LocalizableText kWindowTitle{"TideLocale.kWindowTitle", "Update Available"};

}  // namespace TideLocale
