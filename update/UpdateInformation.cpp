#include "update/UpdateInformation.h"

#include "platform/framework/runtime/AsciiCase.h"
#include "platform/framework/runtime/Dictionary.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/xml/JSONItem.h"
#include "platform/framework/gui/Picture.h"
#include "update/CompiledPattern.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "update/BinaryInformation.h"
#include "update/HTTPSocketAsync.h"
#include "update/TideException.h"
#include "update/TideLocale.h"
#include "update/Versions.h"

#include <map>
#include <string_view>

namespace Tide {

namespace {

constexpr bool kSixtyFourBit = sizeof(void*) == 8;

struct CaseInsensitiveLess {
  bool operator()(const std::string& a, const std::string& b) const { return ascii::before(a, b); }
};

std::string platformName(const std::string& key) {
  const std::string prefix = key.substr(0, 3);
  if (ascii::same(prefix, "mac")) return "Mac";
  if (ascii::same(prefix, "win")) return "Windows";
  if (ascii::same(prefix, "lin")) return "Linux";
  throw TideException("Unknown platform", "Tide.UpdateInformation.IsInvalid");
}

RegEx& rxVersion() {
  static CompiledPattern pattern(R"((?mi-Us)\A\d+(\.\d+){0,2}(?:[dab]\d+|\x20\(\d+\))?\z)");
  return pattern.regex;
}

template <class T>
std::shared_ptr<T> as(const Variant& value) {
  return value.Type() == Variant::TypeObject ? value.As<T>() : nullptr;
}

Variant held(std::shared_ptr<HTTPSocketAsync> socket) {
  if (!socket) return Variant();
  return Variant(std::make_shared<Held<HTTPSocketAsync>>(std::move(socket)));
}

PropertyInfo socketProperty(const char* name, std::shared_ptr<HTTPSocketAsync> UpdateInformation::*field) {
  auto info = PropertyInfo::Named(name, "HTTPSocketAsync", false, false);
  info.Get = [field](Information& record) { return held(static_cast<UpdateInformation&>(record).*field); };
  info.Set = [field](Information& record, const Variant& value) {
    auto socket = value.As<Held<HTTPSocketAsync>>();
    if (!value.IsNull() && !socket) throw TypeMismatchException("Type mismatch: HTTPSocketAsync expected");
    static_cast<UpdateInformation&>(record).*field = socket ? socket->value : nullptr;
  };
  return info;
}

}  // namespace

UpdateInformation::UpdateInformation() = default;

UpdateInformation::UpdateInformation(const JSONItem& data) : UpdateInformation() {
  JSONToProperties(data, *this);
  for (const auto& key : BinaryNames()) {
    if (!data.HasName(key)) continue;
    const auto archive = data.Child(key);
    if (archive->IsArray()) throw TypeMismatchException("The archive " + key + " is no JSON object");
    Binaries()->Value(key, Variant(std::make_shared<BinaryInformation>(BinaryNeedsExecutableName(key), *archive)));
  }
}

UpdateInformation::UpdateInformation(const Information& other) : UpdateInformation() { CopyFrom(other); }

const TypeInfo& UpdateInformation::GetType() const {
  using namespace Properties;
  using U = UpdateInformation;
  auto self = [](Information& record) -> U& { return static_cast<U&>(record); };
  auto archive = [self](const char* name, std::shared_ptr<BinaryInformation> (U::*accessor)()) {
    return Computed(name, "BinaryInformation", [self, accessor](Information& r) { return Variant((self(r).*accessor)()); });
  };
  static const TypeInfo type{
      "Tide.UpdateInformation",
      {Stored("AppName", "String", &U::AppName), Stored("Version", "String", &U::Version),
       Stored("MinimumRequiredVersion", "String", &U::MinimumRequiredVersion),
       Stored("RequiresPayment", "Boolean", &U::RequiresPayment), Stored("ImageURL", "String", &U::ImageURL),
       Stored("ImageScale", "Int32", &U::ImageScale), Stored("UseTransparency", "Boolean", &U::UseTransparency),
       Computed(
           "ReleaseNotes", "String", [self](Information& r) { return Variant(self(r).ReleaseNotes()); },
           [self](Information& r, const Variant& value) { self(r).ReleaseNotes(value.StringValue()); }),
       Computed("ReleaseNotesFromURL", "String", [self](Information& r) { return Variant(self(r).ReleaseNotesFromURL()); }),
       Computed("DisplayReleaseNotes", "String", [self](Information& r) { return Variant(self(r).DisplayReleaseNotes()); }),
       Computed("Image", "Picture", [self](Information& r) { return Variant(self(r).Image()); }),
       archive("PlatformBinary32bit", &U::PlatformBinary32bit), archive("PlatformBinary64bit", &U::PlatformBinary64bit),
       archive("PlatformBinaryAny", &U::PlatformBinaryAny),
       archive("PlatformBinarySameBitness", &U::PlatformBinarySameBitness),
       Computed("StageCode", "Int32", [self](Information& r) { return Variant(self(r).StageCode()); }),
       Computed("VersionAsDouble", "Double", [self](Information& r) { return Variant(self(r).VersionAsDouble()); }),
       Computed("ToJSON", "JSONItem",
                [self](Information& r) { return Variant(std::make_shared<Held<JSONItem>>(self(r).ToJSON())); }),
       StoredObject("mBinaries", "Dictionary", &U::mBinaries, false),
       Stored("mReleaseNotes", "String", &U::mReleaseNotes, false),
       Stored("mReleaseNotesFromURL", "String", &U::mReleaseNotesFromURL, false),
       StoredObject("mImage", "Picture", &U::mImage, false),
       socketProperty("ReleaseNotesSocket", &U::ReleaseNotesSocket),
       socketProperty("ImageSocket", &U::ImageSocket)},
      [](const Information& other) { return std::make_shared<UpdateInformation>(other); }};
  return type;
}

bool UpdateInformation::Event_IsInvalid(std::string& reason) {
  if (!rxVersion().Search(Version)) {
    reason = TideLocale::kVersionMustBeInFormReason() + ": 1, 1.2, 1.2.3, 1.2d4, 1.2a4, 1.2b4, 1.2.4b4, 1.3.4 (232), etc.";
    return true;
  }
  if (Trim(AppName).empty()) {
    reason = TideLocale::kMissingAppNameReason();
    return true;
  }
  const auto keys = BinaryNames();
  std::vector<std::string> platforms;
  for (const auto& key : keys) platforms.push_back(platformName(key));
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const auto archive = as<BinaryInformation>(Binaries()->Lookup(keys[i], Variant()));
    if (!archive || archive->IsValid()) continue;
    reason = platforms[i] + " " + TideLocale::kBinaryInfoInvalidReason() + ": " + archive->InvalidReason();
    return true;
  }
  return false;
}

std::shared_ptr<BinaryInformation> UpdateInformation::PlatformBinary32bit() {
  return as<BinaryInformation>(Binaries()->Lookup("LinuxBinary", Variant()));
}

std::shared_ptr<BinaryInformation> UpdateInformation::PlatformBinary64bit() {
  return as<BinaryInformation>(Binaries()->Lookup("LinuxBinary64bit", Variant()));
}

std::shared_ptr<BinaryInformation> UpdateInformation::PlatformBinaryAny() {
  auto wide = PlatformBinary64bit();
  return wide ? wide : PlatformBinary32bit();
}

std::shared_ptr<BinaryInformation> UpdateInformation::PlatformBinarySameBitness() {
  return kSixtyFourBit ? PlatformBinary64bit() : PlatformBinary32bit();
}

int UpdateInformation::StageCode() const {
  const auto letter = Version.find_first_of("dabDAB");
  if (letter == std::string::npos) return 3;
  switch (ascii::lower(Version[letter])) {
    case 'd': return 0;
    case 'a': return 1;
    default: return 2;
  }
}

double UpdateInformation::VersionAsDouble() const { return VersionToDouble(Version); }

std::shared_ptr<JSONItem> UpdateInformation::ConvertToJSON() {
  auto json = Information::ConvertToJSON();
  for (const auto& key : BinaryNames()) {
    if (const auto archive = as<BinaryInformation>(Binaries()->Lookup(key, Variant())))
      json->SetValue(key, JSONValue(archive->ToJSON()));
  }
  return json;
}

std::shared_ptr<Dictionary> UpdateInformation::Binaries() {
  if (!mBinaries) mBinaries = std::make_shared<Dictionary>();
  return mBinaries;
}

std::shared_ptr<BinaryInformation> UpdateInformation::FetchBinary(const std::string& key) {
  if (auto archive = as<BinaryInformation>(Binaries()->Lookup(key, Variant()))) return archive;
  auto made = std::make_shared<BinaryInformation>(BinaryNeedsExecutableName(key));
  Binaries()->Value(key, Variant(made));
  return made;
}

void UpdateInformation::RemoveBinary(const std::string& key) {
  if (Binaries()->HasKey(key)) Binaries()->Remove(key);
}

std::vector<std::string> UpdateInformation::BinaryNames() {
  return {"MacBinary", "WindowsBinary", "LinuxBinary", "WindowsBinary64bit", "LinuxBinary64bit"};
}

bool UpdateInformation::BinaryNeedsExecutableName(const std::string& key) {
  return !ascii::same(std::string_view(key).substr(0, 3), "mac");
}

const PropertyInfo& UpdateInformation::PropInfoDictionary(const std::string& name) {
  static const auto table = [] {
    std::map<std::string, const PropertyInfo*, CaseInsensitiveLess> made;
    for (const auto& property : UpdateInformation().GetType().GetProperties()) made.emplace(property.Name, &property);
    return made;
  }();
  const auto found = table.find(name);
  if (found == table.end()) throw KeyNotFoundException("No property named " + name);
  return *found->second;
}

Variant UpdateInformation::GetByName(const std::string& name) {
  const auto& property = PropInfoDictionary(name);
  if (!property.CanRead()) throw UnsupportedOperationException("The property " + name + " cannot be read");
  return property.Get(*this);
}

void UpdateInformation::SetByName(const std::string& name, const Variant& value) {
  const auto& property = PropInfoDictionary(name);
  if (!property.CanWrite()) throw UnsupportedOperationException("The property " + name + " is read-only");
  const bool yes = value.Type() == Variant::TypeString && ascii::same(value.StringValue(), "yes");
  property.Set(*this, yes && property.PropertyType == "Boolean" ? Variant(true) : value);
}

}  // namespace Tide
