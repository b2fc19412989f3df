#include "platform/framework/xml/ExternalEntitiesRefused.h"

namespace {

xmlParserInputPtr refuseExternalEntity(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

}  // namespace

ExternalEntitiesRefused::ExternalEntitiesRefused() : previous_(xmlGetExternalEntityLoader()) {
  xmlSetExternalEntityLoader(refuseExternalEntity);
}

ExternalEntitiesRefused::~ExternalEntitiesRefused() { xmlSetExternalEntityLoader(previous_); }
