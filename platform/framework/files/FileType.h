// A file type: a name ("group/kind") with its extensions (".a;.b"), four-character type and creator
// codes, MIME type, UTI, conforms-to and imported flag. Converting a type to text registers it with
// the process's registry (once) and answers its name; changing a registered type or releasing it
// withdraws the registration. File dialogs find registered types by name.
#pragma once

#include <memory>
#include <string>
#include <vector>

class FileType {
 public:
  FileType() = default;
  ~FileType();
  FileType(const FileType&) = delete;
  FileType& operator=(const FileType&) = delete;

  std::string Name() const { return name_; }
  void Name(const std::string& value) { change(name_, value); }
  std::string Extensions() const { return extensions_; }
  void Extensions(const std::string& value) { change(extensions_, value); }
  std::string MacType() const { return macType_; }
  void MacType(const std::string& value) { change(macType_, value); }
  std::string MacCreator() const { return macCreator_; }
  void MacCreator(const std::string& value) { change(macCreator_, value); }
  std::string MIMEType() const { return mimeType_; }
  void MIMEType(const std::string& value) { change(mimeType_, value); }
  std::string UTI() const { return uti_; }
  void UTI(const std::string& value) { change(uti_, value); }
  std::string ConformsTo() const { return conformsTo_; }
  void ConformsTo(const std::string& value) { change(conformsTo_, value); }
  bool Imported() const { return imported_; }
  void Imported(bool value);

  // Registers the type unless it is registered; answers its name.
  std::string ToString();
  bool IsRegistered() const { return registered_; }

  // What registering handed over, kept per registration.
  struct Registration {
    std::string name, macCreator, macType, extensions, uti;
    const FileType* type;
  };
  // The registrations in force, oldest first.
  static std::vector<Registration> Registrations();
  // The extensions (without their ".") of the registered type of that name, in order; empty when
  // no type of that name is registered.
  static std::vector<std::string> RegisteredExtensions(const std::string& name);

 private:
  void change(std::string& field, const std::string& value);
  void withdraw();

  std::string name_, extensions_, macType_, macCreator_, mimeType_, uti_, conformsTo_;
  bool imported_ = false;
  bool registered_ = false;
};
