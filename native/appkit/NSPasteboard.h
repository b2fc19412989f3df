// A pasteboard: the general one, the named and standard ones, a unique one, or a filter
// pasteboard. Strings, raw bytes, property lists, objects and items per type. Setters take the
// value first and the type second.
#pragma once

#include "native/core/NSObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class FolderItem;

namespace Cocoa {

class NSArray;
class NSData;
class NSDictionary;
class NSPasteboardItem;

class NSPasteboard : public NSObject {
 public:
  using NSObject::NSObject;

  static std::shared_ptr<NSPasteboard> GeneralPasteboard();
  // A pasteboard of a unique name.
  static std::shared_ptr<NSPasteboard> GetPasteboard();
  static std::shared_ptr<NSPasteboard> GetPasteboard(const std::string& name);
  // nullptr for a nullptr item, without a message.
  static std::shared_ptr<NSPasteboard> GetPasteboard(const std::shared_ptr<FolderItem>& item);
  static std::shared_ptr<NSPasteboard> GetPasteboard(const std::shared_ptr<NSPasteboard>& pasteboard);
  // The bytes of `data` exactly as they are, under `type`.
  static std::shared_ptr<NSPasteboard> GetPasteboard(const std::string& data, const std::string& type);
  static std::shared_ptr<NSPasteboard> DragPboard();
  static std::shared_ptr<NSPasteboard> FindPboard();
  static std::shared_ptr<NSPasteboard> FontPboard();
  static std::shared_ptr<NSPasteboard> RulerPboard();
  static std::shared_ptr<NSPasteboard> NSDragPboard();
  static std::shared_ptr<NSPasteboard> NSFindPboard();
  static std::shared_ptr<NSPasteboard> NSFontPboard();
  static std::shared_ptr<NSPasteboard> NSGeneralPboard();

  // The platform's type names, read once.
  static std::string NSPasteboardTypeColor();
  static std::string NSPasteboardTypeFindPanelSearchOptions();
  static std::string NSPasteboardTypeFont();
  static std::string NSPasteboardTypeHTML();
  static std::string NSPasteboardTypeMultipleTextSelection();
  static std::string NSPasteboardTypePDF();
  static std::string NSPasteboardTypePNG();
  static std::string NSPasteboardTypeRTF();
  static std::string NSPasteboardTypeRTFD();
  static std::string NSPasteboardTypeRuler();
  static std::string NSPasteboardTypeSound();
  static std::string NSPasteboardTypeString();
  static std::string NSPasteboardTypeTabularText();
  static std::string NSPasteboardTypeTIFF();
  static std::string NSPasteboardURLReadingContentsConformToTypesKey();
  static std::string NSPasteboardURLReadingFileURLsOnlyKey();

  // "" for no types, without a message.
  std::string AvailableType(const std::vector<std::string>& types) const;
  bool CanReadItem(const std::vector<std::string>& types) const;
  bool CanReadObject(const std::shared_ptr<NSArray>& classes, const std::shared_ptr<NSDictionary>& options) const;
  void ClearContents();
  // Always a wrapper, of nil for a type the pasteboard lacks.
  std::shared_ptr<NSData> DataForType(const std::string& type) const;
  // The platform's index cut to its low 32 bits: 4294967295 (its not-found marker, so cut) for an
  // item that is not on the pasteboard.
  std::uint32_t IndexOf(const std::shared_ptr<NSPasteboardItem>& item) const;
  std::vector<std::shared_ptr<NSPasteboardItem>> Items() const;
  // The platform's property list, neither retained nor wrapped.
  ::id PropertyList(const std::string& type) const;
  std::shared_ptr<NSArray> ReadObjects(const std::shared_ptr<NSArray>& classes, const std::shared_ptr<NSDictionary>& options) const;
  void ReleaseGlobally();
  bool SetData(const std::string& data, const std::string& type);
  // A nil property list raises NilObjectException.
  bool SetPropertyList(::id propertyList, const std::string& type);
  bool SetStringData(const std::string& value, const std::string& type);
  std::string StringData(const std::string& type) const;
  std::vector<std::string> Types() const;
  std::vector<std::string> TypesFilterable(const std::string& type) const;
  bool WriteObjects(const std::shared_ptr<NSArray>& objects);

  std::int64_t ChangeCount() const;
  std::shared_ptr<NSArray> ItemsArray() const;
  // Writes the array's objects; nullptr raises NilObjectException. Nothing is cleared first.
  void ItemsArray(const std::shared_ptr<NSArray>& objects);
  std::string Name() const;
  // Always a wrapper.
  std::shared_ptr<NSArray> TypesArray() const;

 private:
  static Class ClassRef();
  static std::shared_ptr<NSPasteboard> WithName(const std::string& name);
};

}  // namespace Cocoa
