// One offered version of the application as the update information describes it: version texts,
// release notes (perhaps fetched from a page), a background picture and one archive per platform
// and bitness.
#pragma once

#include "update/Information.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Dictionary;
class JSONItem;
class Picture;

namespace Tide {

class BinaryInformation;
class HTTPSocketAsync;

class UpdateInformation : public Information {
 public:
  struct Handlers {
    std::function<void(UpdateInformation&)> ImageReceived;
    std::function<void(UpdateInformation&)> ReleaseNotesReceived;
  };

  UpdateInformation();
  // The record of one JSON object of the update information. TypeMismatchException when an archive
  // key holds no object.
  explicit UpdateInformation(const JSONItem& data);
  // The clone constructor.
  explicit UpdateInformation(const Information& other);
  ~UpdateInformation() override;

  std::string AppName;
  std::string Version;
  std::string MinimumRequiredVersion;
  bool RequiresPayment = false;
  std::string ImageURL;
  int ImageScale = 1;
  bool UseTransparency = true;

  // Setting notes that open with an http(s) address, on a line of its own or in an HTML comment,
  // fetches that page; the rest is stored. Blank notes store a bold "no information" text.
  std::string ReleaseNotes() const { return mReleaseNotes; }
  void ReleaseNotes(const std::string& notes);
  std::string ReleaseNotesFromURL() const { return mReleaseNotesFromURL; }
  // The fetched page once one has arrived, else the stored notes.
  std::string DisplayReleaseNotes() const;
  // The picture of ImageURL once it has arrived; nil until then (a read starts the fetch).
  std::shared_ptr<Picture> Image();

  // The archives of this system: "LinuxBinary" (32-bit) and "LinuxBinary64bit".
  std::shared_ptr<BinaryInformation> PlatformBinary32bit();
  std::shared_ptr<BinaryInformation> PlatformBinary64bit();
  std::shared_ptr<BinaryInformation> PlatformBinaryAny();
  std::shared_ptr<BinaryInformation> PlatformBinarySameBitness();
  // 0 development, 1 alpha, 2 beta by the first d, a or b of Version; 3 final.
  int StageCode() const;
  double VersionAsDouble() const;
  std::shared_ptr<JSONItem> ToJSON() { return ConvertToJSON(); }
  // The eight plain properties, then each archive under its key.
  std::shared_ptr<JSONItem> ConvertToJSON() override;

  std::shared_ptr<Dictionary> Binaries();
  // The archive under `key`, made empty when there is none.
  std::shared_ptr<BinaryInformation> FetchBinary(const std::string& key);
  void RemoveBinary(const std::string& key);
  static std::vector<std::string> BinaryNames();
  static bool BinaryNeedsExecutableName(const std::string& key);

  // A property by name (letter case ignored); KeyNotFoundException for a name that is none.
  Variant GetByName(const std::string& name);
  // "yes" sets a Boolean property true; UnsupportedOperationException for a read-only one.
  void SetByName(const std::string& name, const Variant& value);

  Handlers Events;

  const TypeInfo& GetType() const override;

 protected:
  bool Event_IsInvalid(std::string& reason) override;

 private:
  void ImageSocket_PageReceived(HTTPSocketAsync& sender, const std::string& url, int httpStatus,
                                const std::string& content);
  void ReleaseNotesSocket_PageReceived(HTTPSocketAsync& sender, const std::string& url, int httpStatus,
                                       const std::string& content);
  std::shared_ptr<HTTPSocketAsync> MakeSocket(
      void (UpdateInformation::*handler)(HTTPSocketAsync&, const std::string&, int, const std::string&));
  static const PropertyInfo& PropInfoDictionary(const std::string& name);

  std::shared_ptr<Dictionary> mBinaries;
  std::string mReleaseNotes;
  std::string mReleaseNotesFromURL;
  std::shared_ptr<Picture> mImage;
  // A picture answer that did not decode: the picture is not asked for again.
  bool mImageRefused = false;
  std::shared_ptr<HTTPSocketAsync> ReleaseNotesSocket;
  std::shared_ptr<HTTPSocketAsync> ImageSocket;
};

}  // namespace Tide
