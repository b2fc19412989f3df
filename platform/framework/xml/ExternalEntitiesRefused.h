// Internal to the XML classes: while one lives, libxml2 reads nothing outside the text it parses,
// whatever the document names.
#pragma once

#include <libxml/parserInternals.h>

class ExternalEntitiesRefused {
 public:
  ExternalEntitiesRefused();
  ~ExternalEntitiesRefused();
  ExternalEntitiesRefused(const ExternalEntitiesRefused&) = delete;
  ExternalEntitiesRefused& operator=(const ExternalEntitiesRefused&) = delete;

 private:
  xmlExternalEntityLoader previous_;
};
