// Written by tests/native/sweep/generate-members addNotificationAndMediaMembers Cocoa: every public member of the classes.
#include "tests/native/sweep/Sweep.h"

// Deprecated members are swept too.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include "tests/native/sweep/TextAndSystemSamples.h"
#include "native/services/AVAsset.h"
#include "native/services/AVAssetTrack.h"
#include "native/services/AVMetadataItem.h"
#include "native/services/NSNotification.h"
#include "native/services/NSNotificationCenter.h"
#include "native/services/NSUserNotification.h"
#include "native/services/NSUserNotificationCenter.h"

// Adds seven media and notification wrapper classes to the caller's table, one block for each
// class. A block obtains the class's entry by name, then attaches named lambdas that each make one
// wrapper call or build one object. Nothing is called on a wrapper during registration; the
// lambdas hold the calls for later. They capture nothing, so they stay usable after this function
// returns, and their parameter lists are the one place where a row states what inputs it needs.
// The compiler checks the member used inside a lambda, but not the string beside it, so a rename
// must change both.
void addNotificationAndMediaMembers(sweep::Table& table) {
  using namespace Cocoa;
  {
    // Binding by reference matters: rows are added to the entry that the table handed out, where a
    // plain auto would ask for a copy. The braces end the scope of c, so the next class can reuse
    // the name. The base is given as a string, separate from the C++ type.
    auto& c = table.of<Cocoa::AVAsset>("AVAsset", {"NSObject"});
    // The object is a local of the lambda, so one call covers both construction and destruction.
    // The id is written with a leading :: to name the global Objective-C type, whatever the using
    // directive brings in.
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::AVAsset made{a0, a1}; });
    // A static member has no object to act on, so the lambda takes no self and goes through
    // function instead of method. Its shared_ptr argument can be empty, which makes a null URL a
    // possible input.
    c.function("AssetWithURL", [](const std::shared_ptr<NSURL> & a0) { (void)Cocoa::AVAsset::AssetWithURL(a0); });
    // Taking self as const proves at compile time that the member can be called on a const
    // wrapper. The cast to void drops the result on purpose: the row makes the call and doesn't
    // look at what came back.
    c.method("AvailableMetadataFormats", [](const Cocoa::AVAsset& self) { (void)self.AvailableMetadataFormats(); });
    c.method("CommonMetadata", [](const Cocoa::AVAsset& self) { (void)self.CommonMetadata(); });
    c.method("MetadataForFormat", [](const Cocoa::AVAsset& self, const std::shared_ptr<NSString> & a0) { (void)self.MetadataForFormat(a0); });
    c.method("Tracks", [](const Cocoa::AVAsset& self) { (void)self.Tracks(); });
    c.method("CreationDate", [](const Cocoa::AVAsset& self) { (void)self.CreationDate(); });
    c.method("Duration", [](const Cocoa::AVAsset& self) { (void)self.Duration(); });
    c.method("DurationInSeconds", [](const Cocoa::AVAsset& self) { (void)self.DurationInSeconds(); });
    c.method("HasProtectedContent", [](const Cocoa::AVAsset& self) { (void)self.HasProtectedContent(); });
    c.method("Lyrics", [](const Cocoa::AVAsset& self) { (void)self.Lyrics(); });
    c.method("PreferredRate", [](const Cocoa::AVAsset& self) { (void)self.PreferredRate(); });
    c.method("PreferredVolume", [](const Cocoa::AVAsset& self) { (void)self.PreferredVolume(); });
  }
  {
    auto& c = table.of<Cocoa::AVAssetTrack>("AVAssetTrack", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::AVAssetTrack made{a0, a1}; });
    c.method("AvailableMetadataFormats", [](const Cocoa::AVAssetTrack& self) { (void)self.AvailableMetadataFormats(); });
    c.method("AvailableTrackAssociationTypes", [](const Cocoa::AVAssetTrack& self) { (void)self.AvailableTrackAssociationTypes(); });
    c.method("CommonMetadata", [](const Cocoa::AVAssetTrack& self) { (void)self.CommonMetadata(); });
    // This has the same shape as the row of that name on AVAsset, but it calls the track's own
    // member, so both classes need their row.
    c.method("MetadataForFormat", [](const Cocoa::AVAssetTrack& self, const std::shared_ptr<NSString> & a0) { (void)self.MetadataForFormat(a0); });
    c.method("Asset", [](const Cocoa::AVAssetTrack& self) { (void)self.Asset(); });
    c.method("Enabled", [](const Cocoa::AVAssetTrack& self) { (void)self.Enabled(); });
    c.method("ExtendedLanguageTag", [](const Cocoa::AVAssetTrack& self) { (void)self.ExtendedLanguageTag(); });
    c.method("LanguageCode", [](const Cocoa::AVAssetTrack& self) { (void)self.LanguageCode(); });
    c.method("MediaType", [](const Cocoa::AVAssetTrack& self) { (void)self.MediaType(); });
    c.method("PreferredVolume", [](const Cocoa::AVAssetTrack& self) { (void)self.PreferredVolume(); });
  }
  {
    auto& c = table.of<Cocoa::AVMetadataItem>("AVMetadataItem", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::AVMetadataItem made{a0, a1}; });
    c.method("CommonKey", [](const Cocoa::AVMetadataItem& self) { (void)self.CommonKey(); });
    c.method("KeySpace", [](const Cocoa::AVMetadataItem& self) { (void)self.KeySpace(); });
    // The string, data, date and number readings are separate rows because each is its own member.
    // In AVFoundation, a typed reading gives nil when the item's value can't be represented as
    // that type, so an empty answer is an ordinary outcome and the row doesn't judge it.
    c.method("StringValue", [](const Cocoa::AVMetadataItem& self) { (void)self.StringValue(); });
    c.method("DataValue", [](const Cocoa::AVMetadataItem& self) { (void)self.DataValue(); });
    c.method("DateValue", [](const Cocoa::AVMetadataItem& self) { (void)self.DateValue(); });
    c.method("ExtraAttributes", [](const Cocoa::AVMetadataItem& self) { (void)self.ExtraAttributes(); });
    c.method("Locale", [](const Cocoa::AVMetadataItem& self) { (void)self.Locale(); });
    c.method("NumberValue", [](const Cocoa::AVMetadataItem& self) { (void)self.NumberValue(); });
    c.method("Key", [](const Cocoa::AVMetadataItem& self) { (void)self.Key(); });
    c.method("Value", [](const Cocoa::AVMetadataItem& self) { (void)self.Value(); });
    c.method("Duration", [](const Cocoa::AVMetadataItem& self) { (void)self.Duration(); });
    c.method("Time", [](const Cocoa::AVMetadataItem& self) { (void)self.Time(); });
    c.method("DurationInSeconds", [](const Cocoa::AVMetadataItem& self) { (void)self.DurationInSeconds(); });
    c.method("PictureValue", [](const Cocoa::AVMetadataItem& self) { (void)self.PictureValue(); });
  }
  {
    auto& c = table.of<Cocoa::NSNotification>("NSNotification", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSNotification made{a0, a1}; });
    // The name is a std::string, which can be empty but never null, while the object and the
    // dictionary are shared_ptrs and can each be null. With those two pointers set or empty, there
    // are four null combinations for any one name.
    c.function("Create", [](const std::string & a0, const std::shared_ptr<NSObject> & a1, const std::shared_ptr<NSDictionary> & a2) { (void)Cocoa::NSNotification::Create(a0, a1, a2); });
    c.method("Name", [](const Cocoa::NSNotification& self) { (void)self.Name(); });
    c.method("AssociatedObject", [](const Cocoa::NSNotification& self) { (void)self.AssociatedObject(); });
    c.method("UserInfo", [](const Cocoa::NSNotification& self) { (void)self.UserInfo(); });
    // The conversion is reached as a method with an ordinary name, so the row must spell it out;
    // no implicit C++ conversion takes place here.
    c.method("Operator_Convert", [](const Cocoa::NSNotification& self) { (void)self.Operator_Convert(); });
    c.method("VariantValue", [](const Cocoa::NSNotification& self) { (void)self.VariantValue(); });
  }
  {
    auto& c = table.of<Cocoa::NSNotificationCenter>("NSNotificationCenter", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSNotificationCenter made{a0, a1}; });
    // In Foundation the default center is one object shared by the whole process, so observers
    // added to it or removed from it affect later users in the same process.
    c.function("DefaultCenter", []() { (void)Cocoa::NSNotificationCenter::DefaultCenter(); });
    // From here on self is not const in this block, because these calls are made on a mutable
    // center. A const self would rule out any member not declared const.
    c.method("AddObserver", [](Cocoa::NSNotificationCenter& self) { (void)self.AddObserver(); });
    // Three rows share this name, and the argument list inside each lambda selects the overload: a
    // ready notification, a name with an object, or those two plus a dictionary. Foundation
    // delivers posts synchronously, so observers run before the post returns, and what they do is
    // part of the call.
    c.method("PostNotification", [](Cocoa::NSNotificationCenter& self, const std::shared_ptr<NSNotification> & a0) { (void)self.PostNotification(a0); });
    c.method("PostNotification", [](Cocoa::NSNotificationCenter& self, const std::string & a0, const std::shared_ptr<NSObject> & a1) { (void)self.PostNotification(a0, a1); });
    c.method("PostNotification", [](Cocoa::NSNotificationCenter& self, const std::string & a0, const std::shared_ptr<NSObject> & a1, const std::shared_ptr<NSDictionary> & a2) { (void)self.PostNotification(a0, a1, a2); });
    c.method("RemoveObserver", [](Cocoa::NSNotificationCenter& self, const std::shared_ptr<NSObject> & a0) { (void)self.RemoveObserver(a0); });
    // The three-argument form narrows the removal by name and object, while the row above passes
    // the observer alone. Both are registered under one name, so that name by itself doesn't tell
    // which overload was called.
    c.method("RemoveObserver", [](Cocoa::NSNotificationCenter& self, const std::shared_ptr<NSObject> & a0, const std::string & a1, const std::shared_ptr<NSObject> & a2) { (void)self.RemoveObserver(a0, a1, a2); });
  }
  {
    auto& c = table.of<Cocoa::NSUserNotification>("NSUserNotification", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSUserNotification made{a0, a1}; });
    // Empty braces construct the object with no arguments, so this row starts from a fresh
    // notification and not from an id supplied by the table. It shares its name with the row
    // above, and only the parameter list tells them apart.
    c.constructor("Constructor", []() { Cocoa::NSUserNotification made{}; });
    // This is static, so it can be asked without having a notification at hand.
    c.function("Available", []() { (void)Cocoa::NSUserNotification::Available(); });
    c.method("Print", [](const Cocoa::NSUserNotification& self) { (void)self.Print(); });
    c.method("ActionButtonTitle", [](const Cocoa::NSUserNotification& self) { (void)self.ActionButtonTitle(); });
    // Reading and writing share one name in this class. The getter row takes a const self and no
    // argument; the setter row takes a mutable self and one value. For this title, that makes two
    // rows under a single name.
    c.method("ActionButtonTitle", [](Cocoa::NSUserNotification& self, const std::string & a0) { (void)self.ActionButtonTitle(a0); });
    c.method("ActivationType", [](const Cocoa::NSUserNotification& self) { (void)self.ActivationType(); });
    c.method("ActualDeliveryDate", [](const Cocoa::NSUserNotification& self) { (void)self.ActualDeliveryDate(); });
    c.method("ContentImage", [](const Cocoa::NSUserNotification& self) { (void)self.ContentImage(); });
    // The image comes as a shared_ptr, so an empty one is a value the setter can receive. The same
    // holds for the date, interval, time zone and dictionary setters further down.
    c.method("ContentImage", [](Cocoa::NSUserNotification& self, const std::shared_ptr<NSImage> & a0) { (void)self.ContentImage(a0); });
    c.method("DeliveryDate", [](const Cocoa::NSUserNotification& self) { (void)self.DeliveryDate(); });
    c.method("DeliveryDate", [](Cocoa::NSUserNotification& self, const std::shared_ptr<NSDate> & a0) { (void)self.DeliveryDate(a0); });
    c.method("DeliveryRepeatInterval", [](const Cocoa::NSUserNotification& self) { (void)self.DeliveryRepeatInterval(); });
    c.method("DeliveryRepeatInterval", [](Cocoa::NSUserNotification& self, const std::shared_ptr<NSDateComponents> & a0) { (void)self.DeliveryRepeatInterval(a0); });
    c.method("DeliveryTimeZone", [](const Cocoa::NSUserNotification& self) { (void)self.DeliveryTimeZone(); });
    c.method("DeliveryTimeZone", [](Cocoa::NSUserNotification& self, const std::shared_ptr<NSTimeZone> & a0) { (void)self.DeliveryTimeZone(a0); });
    c.method("HasActionButton", [](const Cocoa::NSUserNotification& self) { (void)self.HasActionButton(); });
    c.method("HasActionButton", [](Cocoa::NSUserNotification& self, bool a0) { (void)self.HasActionButton(a0); });
    c.method("InformativeText", [](const Cocoa::NSUserNotification& self) { (void)self.InformativeText(); });
    c.method("InformativeText", [](Cocoa::NSUserNotification& self, const std::string & a0) { (void)self.InformativeText(a0); });
    c.method("IsPresented", [](const Cocoa::NSUserNotification& self) { (void)self.IsPresented(); });
    c.method("IsRemote", [](const Cocoa::NSUserNotification& self) { (void)self.IsRemote(); });
    c.method("IsRemote", [](Cocoa::NSUserNotification& self, bool a0) { (void)self.IsRemote(a0); });
    // The lower-case first letter matches the member's real spelling. C++ names are
    // case-sensitive, so changing it in the call would not compile unless the wrapper changed too.
    c.method("otherButtonTitle", [](const Cocoa::NSUserNotification& self) { (void)self.otherButtonTitle(); });
    c.method("otherButtonTitle", [](Cocoa::NSUserNotification& self, const std::string & a0) { (void)self.otherButtonTitle(a0); });
    c.method("SoundName", [](const Cocoa::NSUserNotification& self) { (void)self.SoundName(); });
    // The setter takes a Variant where the title and text setters take a std::string, so this row
    // asks the table for a different kind of input.
    c.method("SoundName", [](Cocoa::NSUserNotification& self, const Variant & a0) { (void)self.SoundName(a0); });
    c.method("Subtitle", [](const Cocoa::NSUserNotification& self) { (void)self.Subtitle(); });
    c.method("Subtitle", [](Cocoa::NSUserNotification& self, const std::string & a0) { (void)self.Subtitle(a0); });
    c.method("Title", [](const Cocoa::NSUserNotification& self) { (void)self.Title(); });
    c.method("Title", [](Cocoa::NSUserNotification& self, const std::string & a0) { (void)self.Title(a0); });
    c.method("UserInfo", [](const Cocoa::NSUserNotification& self) { (void)self.UserInfo(); });
    c.method("UserInfo", [](Cocoa::NSUserNotification& self, const std::shared_ptr<NSDictionary> & a0) { (void)self.UserInfo(a0); });
  }
  {
    auto& c = table.of<Cocoa::NSUserNotificationCenter>("NSUserNotificationCenter", {"NSObject"});
    // Only construction without arguments is registered here; the six blocks above each have a row
    // that builds from an id and a bool.
    c.constructor("Constructor", []() { Cocoa::NSUserNotificationCenter made{}; });
    // The argument type is spelled through the class's nested name Notification, so this row and
    // the three after it follow that name if its definition changes. It has to stay public for
    // these lambdas to compile.
    c.method("DeliverNotification", [](Cocoa::NSUserNotificationCenter& self, const Cocoa::NSUserNotificationCenter::Notification & a0) { (void)self.DeliverNotification(a0); });
    c.method("ScheduleNotification", [](Cocoa::NSUserNotificationCenter& self, const Cocoa::NSUserNotificationCenter::Notification & a0) { (void)self.ScheduleNotification(a0); });
    c.method("RemoveDeliveredNotification", [](Cocoa::NSUserNotificationCenter& self, const Cocoa::NSUserNotificationCenter::Notification & a0) { (void)self.RemoveDeliveredNotification(a0); });
    c.method("RemoveScheduledNotification", [](Cocoa::NSUserNotificationCenter& self, const Cocoa::NSUserNotificationCenter::Notification & a0) { (void)self.RemoveScheduledNotification(a0); });
    c.method("RemoveAllDeliveredNotifications", [](Cocoa::NSUserNotificationCenter& self) { (void)self.RemoveAllDeliveredNotifications(); });
    c.method("DeliveredNotifications", [](const Cocoa::NSUserNotificationCenter& self) { (void)self.DeliveredNotifications(); });
    c.method("ScheduledNotifications", [](const Cocoa::NSUserNotificationCenter& self) { (void)self.ScheduledNotifications(); });
    // The two Array forms are members in their own right beside the plain ones above, so each has
    // its own row and neither stands in for the other.
    c.method("DeliveredNotificationsArray", [](const Cocoa::NSUserNotificationCenter& self) { (void)self.DeliveredNotificationsArray(); });
    c.method("ScheduledNotificationsArray", [](const Cocoa::NSUserNotificationCenter& self) { (void)self.ScheduledNotificationsArray(); });
  }
}
