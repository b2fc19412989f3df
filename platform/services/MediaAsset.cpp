/*
 * Offers media files as AVAsset, AVAssetTrack and AVMetadataItem objects, whose classes are built
 * at run time and whose contents come from libavformat. installMediaClasses must run first,
 * because new objects are made from the class variables it fills. assetWithURL: then reads the
 * whole container at once: readAsset gathers tags, pictures and streams into records attached to
 * the objects, and the getters merely look those records up. The libavformat context is closed
 * when the reading ends, so the records hold their own copies of what they need.
 */
#include "platform/services/MediaAsset.h"

#include "platform/framework/runtime/SymbolRegistry.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Strings.h"
#include "platform/services/MediaTime.h"
#include "platform/services/Records.h"
#include "platform/services/SharedLibrary.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

namespace services {

namespace {

// The limit itself is still accepted: a picture of 16777216 bytes is taken, one byte more is not.
constexpr std::size_t maximumPictureBytes = 16 * 1024 * 1024;

// The functions of libavformat (and of libavutil, which it loads) that read an asset.
struct AVFormat {
  decltype(avformat_open_input)* openInput;
  decltype(avformat_find_stream_info)* findStreamInfo;
  decltype(avformat_close_input)* closeInput;
  decltype(av_dict_get)* dictGet;
};

// libavformat, opened at the first asset read and quiet; nullptr when it cannot be loaded.
const AVFormat* avformat() {
  static const AVFormat* loaded = []() -> const AVFormat* {
    // The major version comes from the headers this was compiled with, because the code reads
    // libavformat's structures directly and their layout changes between major versions. The
    // library is static since the function pointers lead into it.
    static SharedLibrary library("libavformat.so." + std::to_string(LIBAVFORMAT_VERSION_MAJOR));
    static const AVFormat functions{library.function<decltype(avformat_open_input)>("avformat_open_input"),
                                    library.function<decltype(avformat_find_stream_info)>("avformat_find_stream_info"),
                                    library.function<decltype(avformat_close_input)>("avformat_close_input"),
                                    library.function<decltype(av_dict_get)>("av_dict_get")};
    auto setLogLevel = library.function<decltype(av_log_set_level)>("av_log_set_level");
    // One missing function makes the whole library count as absent, so callers need not test
    // single pointers. The outcome is kept, and a failed load is not tried again.
    if (!functions.openInput || !functions.findStreamInfo || !functions.closeInput || !functions.dictGet || !setLogLevel)
      return nullptr;
    setLogLevel(AV_LOG_QUIET);
    return &functions;
  }();
  return loaded;
}

// `commonKey` stays nil for a tag without a common meaning. `date` and `number` are worked out
// once, when the item is made, and stay nil when the value does not read as such.
struct ItemRecord {
  Retained key, keySpace, commonKey, value, date, number;
};

// The asset's record retains the array that holds its tracks, so retaining the asset from here
// would form a cycle and neither would be freed.
struct TrackRecord {
  id asset = nullptr;  // not retained: the asset clears it when it goes
  Retained mediaType, languageCode, commonMetadata, formatMetadata, formats;
  bool enabled = false;
};

// `formats` holds the container's key space, or nothing when there is no metadata. `creationDate`
// is a metadata item and not a date; its own dateValue gives the date.
struct AssetRecord {
  MediaTime duration;
  Retained tracks, commonMetadata, formatMetadata, formats, lyrics, creationDate;
  bool protectedContent = false;
};

Class itemClass = nullptr;
Class trackClass = nullptr;
Class assetClass = nullptr;

id emptyArray() { return objc::send<id, "array">(objc::cls<"NSArray">()); }

// The array retains its members, so items that are only autoreleased stay alive once the array is
// kept in a record.
id arrayOf(const std::vector<id>& objects) {
  id array = objc::send<id, "arrayWithObjects:count:">(objc::cls<"NSArray">(), objects.data(),
                                                          static_cast<unsigned long>(objects.size()));
  return array == nullptr ? emptyArray() : array;
}

// "2024-05-01T12:30:00.000000Z" or "2024-05-01 12:30:00" (UTC), or a bare year.
id dateFrom(const std::string& text) {
  std::tm parts{};
  // The format ends with the seconds, and what follows stays unread: "2024-05-01T12:30:00.000000Z"
  // gives 12:30:00. The later formats are tried when this one does not fit.
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
  if (end == nullptr) end = strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &parts);
  if (end == nullptr) end = strptime(text.c_str(), "%Y-%m-%d", &parts);
  if (end == nullptr) return nullptr;
  // timegm takes the parts as UTC, where mktime would apply the machine's time zone. "1970-01-02"
  // gives 86400.
  return objc::send<id, "dateWithTimeIntervalSince1970:">(objc::cls<"NSDate">(), static_cast<double>(timegm(&parts)));
}

id numberFrom(const std::string& text) {
  if (text.empty()) return nullptr;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // The whole text must be a number: "7" gives 7.0, while "3/12" stops at the slash and gives nil.
  // The test for a finite value turns away "inf" and "nan", which strtod accepts.
  if (end == nullptr || *end != '\0' || !std::isfinite(value)) return nullptr;
  return objc::send<id, "numberWithDouble:">(objc::cls<"NSNumber">(), value);
}

// A new autoreleased item.
id makeItem(const std::string& key, const std::string& keySpace, const char* commonKey, id value) {
  id item = objc::send<id, "autorelease">(objc::send<id, "new">(itemClass));
  // The record is made before anything is filled in, and the getters find it through the item.
  ItemRecord& record = Records<ItemRecord>::Make(item);
  record.key = Retained(objc::string(key));
  record.keySpace = Retained(objc::string(keySpace));
  if (commonKey != nullptr) record.commonKey = Retained(objc::string(commonKey));
  record.value = Retained(value);
  // Data such as a picture has no text to parse, so its number and date stay nil. A date is looked
  // for under the common key creationDate alone, so a title such as "2024-05-01" does not become
  // one.
  if (objc::send<BOOL, "isKindOfClass:">(value, objc::cls<"NSString">())) {
    const std::string text = objc::text(value);
    record.number = Retained(numberFrom(text));
    if (commonKey != nullptr && std::string(commonKey) == "creationDate") record.date = Retained(dateFrom(text));
  }
  return item;
}

// The common key a tag stands for, or nullptr.
const char* commonKeyOf(const std::string& tag) {
  // The comparison is exact, including case. Both "creation_time" and "date" lead to creationDate,
  // so one file can yield two items with that key.
  static const std::pair<const char*, const char*> keys[] = {
      {"title", "title"},           {"artist", "artist"},       {"album", "albumName"},
      {"creation_time", "creationDate"}, {"date", "creationDate"}, {"comment", "description"},
      {"description", "description"}};
  for (const auto& [name, common] : keys)
    if (tag == name) return common;
  return nullptr;
}

struct Metadata {
  std::vector<id> common;
  std::vector<id> format;
};

// Fills both lists in the dictionary's order. The tag "album" gives one item with the key "album"
// in the container's key space and another with the key "albumName" in "comn"; a tag without a
// common key gives the first kind only.
void readTags(const AVDictionary* tags, const std::string& keySpace, Metadata& into) {
  const AVDictionaryEntry* entry = nullptr;
  // The entry found last is passed back in, so each call goes on behind it until nullptr ends the
  // loop.
  while ((entry = avformat()->dictGet(tags, "", entry, AV_DICT_IGNORE_SUFFIX)) != nullptr) {
    const std::string key = entry->key;
    id value = objc::string(entry->value);
    into.format.push_back(makeItem(key, keySpace, commonKeyOf(key), value));
    if (const char* common = commonKeyOf(key)) into.common.push_back(makeItem(common, "comn", common, value));
  }
}

id pictureItem(const AVPacket& picture, const std::string& keySpace, Metadata& into) {
  // Nothing has been added to the lists at this point, so a refused picture leaves no trace and
  // the caller can try the next one.
  if (picture.size <= 0 || static_cast<std::size_t>(picture.size) > maximumPictureBytes) return nullptr;
  id data = objc::send<id, "dataWithBytes:length:">(objc::cls<"NSData">(), static_cast<const void*>(picture.data),
                                                     static_cast<unsigned long>(picture.size));
  // Both items share one data object, so the picture's bytes are not copied a second time.
  into.format.push_back(makeItem("artwork", keySpace, "artwork", data));
  id item = makeItem("artwork", "comn", "artwork", data);
  into.common.push_back(item);
  return item;
}

// The first match wins, so with several items under one common key the order of the tags decides.
id findItem(const std::vector<id>& items, const char* commonKey) {
  for (id item : items) {
    const ItemRecord* record = Records<ItemRecord>::Of(item);
    if (record != nullptr && objc::text(record->commonKey.get()) == commonKey) return item;
  }
  return nullptr;
}

// nullptr marks a stream that is not offered as a track; readAsset skips it before makeTrack is
// reached.
const char* mediaTypeOf(const AVCodecParameters& codec) {
  switch (codec.codec_type) {
    case AVMEDIA_TYPE_AUDIO: return "soun";
    case AVMEDIA_TYPE_VIDEO: return "vide";
    case AVMEDIA_TYPE_SUBTITLE: return codec.codec_id == AV_CODEC_ID_TEXT ? "text" : "sbtl";
    case AVMEDIA_TYPE_DATA: return "meta";
    default: return nullptr;
  }
}

// One piece of encryption set-up data on a stream is enough, and readAsset marks the whole asset
// as protected for it.
bool encrypted(const AVStream& stream) {
  for (int i = 0; i < stream.nb_side_data; ++i)
    if (stream.side_data[i].type == AV_PKT_DATA_ENCRYPTION_INIT_INFO) return true;
  return false;
}

// Closes the container on each way out of readAsset. When opening fails the context is null, which
// avformat_close_input accepts. Create it only after avformat() has given a library, since the
// destructor uses that pointer untested.
struct Input {
  AVFormatContext* context = nullptr;
  ~Input() { avformat()->closeInput(&context); }
};

id makeTrack(id asset, const AVStream& stream, bool onlyOfItsType, const std::string& keySpace) {
  id track = objc::send<id, "autorelease">(objc::send<id, "new">(trackClass));
  TrackRecord& record = Records<TrackRecord>::Make(track);
  record.asset = asset;
  // The stream must have a media type here, because a null pointer cannot be turned into a string
  // view.
  record.mediaType = Retained(objc::string(mediaTypeOf(*stream.codecpar)));
  if (const AVDictionaryEntry* language = avformat()->dictGet(stream.metadata, "language", nullptr, 0))
    record.languageCode = Retained(objc::string(language->value));
  // A stream that is alone in its type counts as enabled even without the default flag. Of two
  // audio streams, only those flagged as default are enabled.
  record.enabled = (stream.disposition & AV_DISPOSITION_DEFAULT) != 0 || onlyOfItsType;
  Metadata metadata;
  readTags(stream.metadata, keySpace, metadata);
  record.commonMetadata = Retained(arrayOf(metadata.common));
  record.formatMetadata = Retained(arrayOf(metadata.format));
  record.formats = Retained(metadata.format.empty() ? emptyArray() : arrayOf({objc::string(keySpace)}));
  return track;
}

// Reads the container at `path` into the asset's record; false when libavformat cannot.
bool readAsset(id asset, const std::string& path) {
  if (avformat() == nullptr) return false;
  Input input;
  if (avformat()->openInput(&input.context, path.c_str(), nullptr, nullptr) < 0) return false;
  // Some containers do not state everything in their header, so libavformat reads a few packets to
  // complete the streams' parameters.
  if (avformat()->findStreamInfo(input.context, nullptr) < 0) return false;
  AVFormatContext& context = *input.context;
  const std::string keySpace = context.iformat->name;
  // Made after both reads have succeeded. An asset that failed earlier has no record, which the
  // getters and deallocAsset allow for.
  AssetRecord& record = Records<AssetRecord>::Make(asset);
  // libavformat counts the duration in millionths of a second, hence the timescale; the 1 after it
  // is the valid flag that timeInSeconds tests. A file of 2.5 seconds gives 2500000 over 1000000.
  // An unknown duration leaves the record's default in place.
  if (context.duration != AV_NOPTS_VALUE) record.duration = {context.duration, 1000000, 1, 0};
  Metadata metadata;
  readTags(context.metadata, keySpace, metadata);
  std::vector<id> tracks;
  id artwork = nullptr;
  for (unsigned i = 0; i < context.nb_streams; ++i) {
    const AVStream& stream = *context.streams[i];
    record.protectedContent = record.protectedContent || encrypted(stream);
    // Cover art arrives as a video stream. It becomes metadata and not a track, and once one
    // picture has been accepted the others are passed over.
    if ((stream.disposition & AV_DISPOSITION_ATTACHED_PIC) != 0) {
      if (artwork == nullptr) artwork = pictureItem(stream.attached_pic, keySpace, metadata);
      continue;
    }
    if (mediaTypeOf(*stream.codecpar) == nullptr) continue;
    // The stream counts itself, so 1 means that it is alone in its type. Attached pictures are
    // left out, so a film with one video stream and a cover still gets 1 and its video track is
    // enabled.
    int sameType = 0;
    for (unsigned j = 0; j < context.nb_streams; ++j)
      sameType += context.streams[j]->codecpar->codec_type == stream.codecpar->codec_type &&
                  (context.streams[j]->disposition & AV_DISPOSITION_ATTACHED_PIC) == 0;
    tracks.push_back(makeTrack(asset, stream, sameType == 1, keySpace));
  }
  // Set after the loop, because pictures found among the streams add to the metadata lists too.
  record.tracks = Retained(arrayOf(tracks));
  record.commonMetadata = Retained(arrayOf(metadata.common));
  record.formatMetadata = Retained(arrayOf(metadata.format));
  record.formats = Retained(metadata.format.empty() ? emptyArray() : arrayOf({objc::string(keySpace)}));
  // Ignoring the suffix lets a tag with a language behind its name match as well, such as
  // "lyrics-eng".
  if (const AVDictionaryEntry* lyrics = avformat()->dictGet(context.metadata, "lyrics", nullptr, AV_DICT_IGNORE_SUFFIX))
    record.lyrics = Retained(objc::string(lyrics->value));
  // Searches the asset's own common metadata and not that of its tracks. Without such an item the
  // property stays nil.
  record.creationDate = Retained(findItem(metadata.common, "creationDate"));
  return true;
}

// The metadata of `format` among what the record answers as its formats.
template <class Record>
id metadataForFormat(id self, SEL, id format) {
  const Record* record = Records<Record>::Of(self);
  if (record == nullptr) return emptyArray();
  // The records here hold at most one format, so a match can answer the complete list without
  // filtering it.
  for (unsigned long i = 0; i < objc::send<unsigned long, "count">(record->formats.get()); ++i)
    if (objc::send<BOOL, "isEqualToString:">(objc::send<id, "objectAtIndex:">(record->formats.get(), i), format))
      return record->formatMetadata.get();
  return emptyArray();
}

// The member is a template argument, so each property gets a plain function of receiver and
// selector that the runtime can call. An object without a record, as one made with alloc and init,
// answers nil.
template <class Record, Retained Record::*Member>
id objectOf(id self, SEL) {
  const Record* record = Records<Record>::Of(self);
  return record == nullptr ? nullptr : (record->*Member).get();
}

id assetWithURL(id, SEL, id url) {
  return objc::guard<id>(nullptr, [url]() -> id {
    // A URL that is not a file's is turned down here, because just its path would reach
    // libavformat.
    if (url == nullptr || !objc::send<BOOL, "isFileURL">(url)) return nullptr;
    // `new` hands over an owned reference: it is released when reading fails and autoreleased when
    // the asset is returned.
    id asset = objc::send<id, "new">(assetClass);
    if (!readAsset(asset, objc::text(objc::send<id, "path">(url)))) {
      objc::send<void, "release">(asset);
      return nullptr;
    }
    return objc::send<id, "autorelease">(asset);
  });
}

// Returned by value as a structure, so the method is registered with timeType and not with an
// object encoding.
MediaTime assetDuration(id self, SEL) {
  const AssetRecord* record = Records<AssetRecord>::Of(self);
  return record == nullptr ? MediaTime{} : record->duration;
}

BOOL hasProtectedContent(id self, SEL) {
  const AssetRecord* record = Records<AssetRecord>::Of(self);
  return record != nullptr && record->protectedContent ? YES : NO;
}

// Stands in for both rate and volume, which are the same for all assets and tracks.
float unitValue(id, SEL) { return 1.0f; }

MediaTime noTime(id, SEL) { return MediaTime{}; }

id noObject(id, SEL) { return nullptr; }

id noArray(id, SEL) { return emptyArray(); }

id trackAsset(id self, SEL) {
  const TrackRecord* record = Records<TrackRecord>::Of(self);
  return record == nullptr ? nullptr : record->asset;
}

BOOL trackEnabled(id self, SEL) {
  const TrackRecord* record = Records<TrackRecord>::Of(self);
  return record != nullptr && record->enabled ? YES : NO;
}

id itemStringValue(id self, SEL) {
  const ItemRecord* record = Records<ItemRecord>::Of(self);
  // An artwork item holds data, so it answers nil here and gives its bytes through itemDataValue.
  if (record == nullptr || !objc::send<BOOL, "isKindOfClass:">(record->value.get(), objc::cls<"NSString">()))
    return nullptr;
  return record->value.get();
}

id itemDataValue(id self, SEL) {
  const ItemRecord* record = Records<ItemRecord>::Of(self);
  if (record == nullptr || !objc::send<BOOL, "isKindOfClass:">(record->value.get(), objc::cls<"NSData">()))
    return nullptr;
  return record->value.get();
}

template <class Record>
void dealloc(id self, SEL s) {
  // The record goes while the object still exists; left behind, it would keep the objects it
  // retains alive.
  Records<Record>::Drop(self);
  deallocAsRoot(self, s);
}

// An asset's tracks lose their way back to it when it goes.
void deallocAsset(id self, SEL s) {
  // This must come before the record is dropped, because the tracks are reached through it. A
  // track that someone still retains then answers nil for its asset and not a dangling pointer.
  if (const AssetRecord* record = Records<AssetRecord>::Of(self)) {
    id tracks = record->tracks.get();
    for (unsigned long i = 0; i < objc::send<unsigned long, "count">(tracks); ++i)
      if (TrackRecord* track = Records<TrackRecord>::Of(objc::send<id, "objectAtIndex:">(tracks, i))) track->asset = nullptr;
  }
  dealloc<AssetRecord>(self, s);
}

double timeInSeconds(MediaTime time) {
  constexpr std::uint32_t valid = 1, positiveInfinity = 4, negativeInfinity = 8, indefinite = 16;
  // Validity is tested before the infinities: flags 5 (valid and positive infinity) give infinity,
  // while 4 alone gives NaN.
  if ((time.flags & valid) == 0 || (time.flags & indefinite) != 0) return std::numeric_limits<double>::quiet_NaN();
  if ((time.flags & positiveInfinity) != 0) return std::numeric_limits<double>::infinity();
  if ((time.flags & negativeInfinity) != 0) return -std::numeric_limits<double>::infinity();
  if (time.timescale == 0) return std::numeric_limits<double>::quiet_NaN();
  // The value becomes a double before the division, so 1 over a timescale of 2 gives 0.5 and not
  // 0.
  return static_cast<double>(time.value) / time.timescale;
}

// Describes a structure of a 64-bit, two 32-bit and a 64-bit integer, followed by receiver and
// selector. It has to match the layout of MediaTime, since callers that go by the encoding read
// the result with it.
constexpr const char* timeType = "{?=qiIq}@:";

// Each encoding must agree with the function registered beside it, as the runtime does not compare
// them. Properties that the records have no data for are still registered and answer nil or a
// default time, so asking for them does not raise.
void buildItemClass() {
  objc::ClassBuilder builder("AVMetadataItem", "NSObject");
  builder.method("dealloc", objc::implementation(dealloc<ItemRecord>), "v@:");
  builder.method("key", objc::implementation(objectOf<ItemRecord, &ItemRecord::key>), "@@:");
  builder.method("keySpace", objc::implementation(objectOf<ItemRecord, &ItemRecord::keySpace>), "@@:");
  builder.method("commonKey", objc::implementation(objectOf<ItemRecord, &ItemRecord::commonKey>), "@@:");
  builder.method("value", objc::implementation(objectOf<ItemRecord, &ItemRecord::value>), "@@:");
  builder.method("dateValue", objc::implementation(objectOf<ItemRecord, &ItemRecord::date>), "@@:");
  builder.method("numberValue", objc::implementation(objectOf<ItemRecord, &ItemRecord::number>), "@@:");
  builder.method("stringValue", objc::implementation(itemStringValue), "@@:");
  builder.method("dataValue", objc::implementation(itemDataValue), "@@:");
  builder.method("locale", objc::implementation(noObject), "@@:");
  builder.method("extraAttributes", objc::implementation(noObject), "@@:");
  builder.method("time", objc::implementation(noTime), timeType);
  builder.method("duration", objc::implementation(noTime), timeType);
  itemClass = builder.registerClass();
}

void buildTrackClass() {
  objc::ClassBuilder builder("AVAssetTrack", "NSObject");
  builder.method("dealloc", objc::implementation(dealloc<TrackRecord>), "v@:");
  builder.method("asset", objc::implementation(trackAsset), "@@:");
  builder.method("mediaType", objc::implementation(objectOf<TrackRecord, &TrackRecord::mediaType>), "@@:");
  builder.method("languageCode", objc::implementation(objectOf<TrackRecord, &TrackRecord::languageCode>), "@@:");
  builder.method("extendedLanguageTag", objc::implementation(noObject), "@@:");
  // BOOL is an unsigned char in GNU's runtime, hence "C".
  builder.method("isEnabled", objc::implementation(trackEnabled), "C@:");
  builder.method("preferredVolume", objc::implementation(unitValue), "f@:");
  builder.method("commonMetadata", objc::implementation(objectOf<TrackRecord, &TrackRecord::commonMetadata>), "@@:");
  builder.method("availableMetadataFormats", objc::implementation(objectOf<TrackRecord, &TrackRecord::formats>), "@@:");
  builder.method("metadataForFormat:", objc::implementation(metadataForFormat<TrackRecord>), "@@:@");
  builder.method("availableTrackAssociationTypes", objc::implementation(noArray), "@@:");
  trackClass = builder.registerClass();
}

// Uses its own dealloc, unlike the other two classes, because the tracks' way back must be cleared
// first.
void buildAssetClass() {
  objc::ClassBuilder builder("AVAsset", "NSObject");
  builder.method("dealloc", objc::implementation(deallocAsset), "v@:");
  builder.method("duration", objc::implementation(assetDuration), timeType);
  builder.method("tracks", objc::implementation(objectOf<AssetRecord, &AssetRecord::tracks>), "@@:");
  builder.method("commonMetadata", objc::implementation(objectOf<AssetRecord, &AssetRecord::commonMetadata>), "@@:");
  builder.method("availableMetadataFormats", objc::implementation(objectOf<AssetRecord, &AssetRecord::formats>), "@@:");
  builder.method("metadataForFormat:", objc::implementation(metadataForFormat<AssetRecord>), "@@:@");
  builder.method("lyrics", objc::implementation(objectOf<AssetRecord, &AssetRecord::lyrics>), "@@:");
  builder.method("creationDate", objc::implementation(objectOf<AssetRecord, &AssetRecord::creationDate>), "@@:");
  builder.method("hasProtectedContent", objc::implementation(hasProtectedContent), "C@:");
  builder.method("preferredRate", objc::implementation(unitValue), "f@:");
  builder.method("preferredVolume", objc::implementation(unitValue), "f@:");
  assetClass = builder.registerClass();
  // A class method belongs to the metaclass, which is the class of the class object, so it is
  // added there and not through the builder's instance methods.
  class_addMethod(object_getClass(objc::asId(assetClass)), objc::selector("assetWithURL:"),
                  objc::implementation(assetWithURL), "@@:@");
}

}  // namespace

double MediaTimeInSeconds(MediaTime time) { return timeInSeconds(time); }

void installMediaClasses() {
  // The static makes later calls do nothing.
  static const bool installed = [] {
    // When the runtime already has an AVAsset, none of the three classes is built and the class
    // variables stay null. The function behind CMTimeGetSeconds is registered either way.
    if (objc::lookUpClass("AVAsset") == nullptr) {
      buildItemClass();
      buildTrackClass();
      buildAssetClass();
    }
    SymbolRegistry::Register("CMTimeGetSeconds", reinterpret_cast<void*>(&MediaTimeInSeconds));
    return true;
  }();
  (void)installed;
}

}  // namespace services
