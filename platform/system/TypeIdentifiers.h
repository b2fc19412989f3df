// Uniform type identifiers over the freedesktop shared-mime-info database: the well-known
// identifiers stand for their MIME types ("public.plain-text" for text/plain), any other MIME type
// is its own identifier, and conformance follows the database's subclass lines (every text/* type
// is plain text, every file is data).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace systemshims {

class TypeIdentifiers {
 public:
  // The database of the first folder of $XDG_DATA_DIRS (else /usr/share) that has one, read once.
  static const TypeIdentifiers& Shared();
  // The database in `mimeFolder` (its globs2, subclasses and aliases files and <type>.xml files).
  explicit TypeIdentifiers(std::filesystem::path mimeFolder);

  // "public.folder" for a folder, the type of the name's extension, else "public.data";
  // nothing for a path that does not exist.
  std::optional<std::string> TypeOfFile(const std::filesystem::path& path) const;
  bool ConformsTo(const std::string& type, const std::string& parent) const;
  // The extension without its dot; "" when the type has none.
  std::string PreferredExtension(const std::string& type) const;
  // The database's English comment of the type; "" when it has none.
  std::string Description(const std::string& type) const;
  bool IsValidExtension(const std::string& extension, const std::string& type) const;

  // The MIME type an identifier stands for (itself when it is none of the well-known ones).
  std::string MimeTypeOf(const std::string& type) const;
  // The identifier of a MIME type.
  std::string IdentifierOf(const std::string& mimeType) const;

 private:
  struct Glob {
    int weight;
    std::string mimeType;
  };
  void readGlobs();
  void readPairs(const std::string& file, std::multimap<std::string, std::string>& into) const;
  std::vector<std::string> ancestors(const std::string& mimeType) const;
  std::string canonical(const std::string& mimeType) const;

  std::filesystem::path folder_;
  // The text of the type's own file in the database; "" for none.
  std::string typeFile(const std::string& mimeType) const;
  // The value of an attribute in the text of an element; "" for none.
  static std::string attribute(const std::string& element, const std::string& name);

  std::multimap<std::string, Glob> byExtension_;  // lower-case extension
  std::multimap<std::string, std::string> parents_;
  std::multimap<std::string, std::string> aliases_;
};

}  // namespace systemshims
