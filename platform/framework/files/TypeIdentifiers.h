// The desktop's file types: the freedesktop shared-mime-info database (globs, magic, aliases,
// subclasses), and uniform type identifiers over it: the platform's public identifiers stand for
// their MIME types by one table ("public.plain-text" for text/plain, "public.c-source" for
// text/x-csrc), any other MIME type is its own identifier, and
// conformance follows the database's subclass lines (every text/* type is plain text, every file
// is data).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

  // The MIME type of an extension (without its dot) by the globs; "" for none.
  std::string TypeOfExtension(const std::string& extension) const;
  // The MIME type the first bytes of the file show by the magic; "" when no rule matches.
  std::string TypeOfContent(const std::filesystem::path& file) const;
  // Whether the MIME type is `ancestor` or, by the subclass lines, inherits from it.
  bool Inherits(const std::string& mimeType, const std::string& ancestor) const;
  // Whether opening a file of the MIME type runs it: desktop entries, executables, shared
  // objects, installers, scripts and what inherits from them.
  bool RunsWhenOpened(const std::string& mimeType) const;

  // The MIME type an identifier stands for (itself when it is none of the well-known ones).
  std::string MimeTypeOf(const std::string& type) const;
  // The identifier of a MIME type.
  std::string IdentifierOf(const std::string& mimeType) const;

 private:
  struct Glob {
    int weight;
    std::string mimeType;
  };
  // One line of a magic section: `value` (under `mask`, when given) at one of `range` offsets
  // from `offset`; the lines that follow with a deeper indent must match as well.
  struct MagicRule {
    int indent;
    std::size_t offset;
    std::string value;
    std::string mask;
    std::size_t range;
  };
  struct MagicSection {
    std::string mimeType;
    std::vector<MagicRule> rules;
  };
  void readGlobs();
  void readMagic();
  static bool anyMatches(const std::vector<MagicRule>& rules, std::size_t begin, std::size_t end, std::string_view head);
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
  // The sections by falling priority, as the database keeps them, and how far into a file they look.
  std::vector<MagicSection> magic_;
  std::size_t magicExtent_ = 0;
};
