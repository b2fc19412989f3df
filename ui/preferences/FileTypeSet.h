// Building a file-type set: each row's type is made, stored in its property, given its values and
// registered, one row after the other. An exception ends the set where it is raised.
#pragma once

#include <initializer_list>
#include <memory>

class FileType;

namespace FileTypeSet {

struct Row {
  std::shared_ptr<FileType>* property;
  const char* name;
  const char* extensions;
  const char* macType;
  const char* macCreator;
  // nullptr: no UTI is assigned.
  const char* uti;
};

void Build(std::initializer_list<Row> rows);

}  // namespace FileTypeSet

// The start-up step that builds the six sets, in order; an exception ends it where it is raised.
void _InitFileTypes();
