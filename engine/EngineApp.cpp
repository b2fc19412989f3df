/*
 * Holds an unowned pointer to the one live application object.
 */
#include "engine/EngineApp.h"

#include "platform/framework/runtime/Exceptions.h"

namespace {

EngineApp* current = nullptr;

}  // namespace

EngineApp::EngineApp() {
  // Throwing here skips the destructor, so the first object stays registered.
  if (current != nullptr) throw UnsupportedOperationException("there is an application object already");
  current = this;
}

EngineApp::~EngineApp() { current = nullptr; }

EngineApp& EngineApp::Current() {
  if (current == nullptr) throw NilObjectException("there is no application object");
  return *current;
}
