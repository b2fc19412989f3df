/*
 * Makes, selects and drives the platform's drawing contexts. A framework Graphics is first turned
 * into a Core Graphics port, which the wrapper then keeps; a raw context, bitmap or window goes to
 * the platform directly. The Graphics, bitmap and raw forms first pass needApplication, which
 * demands an application object and installs the target contexts. State and settings calls on an
 * instance go to its own context, while the static ones go to the class and so concern whichever
 * context is current.
 */
#include "native/graphics/NSGraphicsContext.h"

#include "native/appkit/Wrapping.h"
#include "native/core/ClassNames.h"
#include "native/foundation/NSDictionary.h"
#include "native/graphics/CGContextGraphicsPort.h"
#include "native/graphics/CIContext.h"
#include "native/graphics/NSBitmapImageRep.h"
#include "native/appkit/Unsupported.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/Window.h"
#include "platform/shims/TargetContexts.h"

// Declared outside the namespace so that it names the platform's own global.
extern id NSApp;

namespace Cocoa {

namespace {

// GNUstep makes no context before the application object (it waits for ever); with it, the contexts
// made here land their drawing.
void needApplication() {
  // Checked before anything is sent: a throw here leaves no context half made.
  if (NSApp == nullptr) throw UnsupportedOperationException("NSGraphicsContext: no application object yet.");
  // Runs for each context made through here and again in Flush, so it has to tolerate repeated
  // calls.
  shims::installTargetContexts();
}

std::shared_ptr<CoreGraphics::CGContextGraphicsPort> portFor(Graphics* graphics) {
  return graphics == nullptr ? nullptr : std::make_shared<CoreGraphics::CGContextGraphicsPort>(graphics);
}

::id contextWithPort(Class classObject, const CoreGraphics::CGContextGraphicsPort* port, bool flipped) {
  // Tested before needApplication, so a null Graphics gives a wrapper of nil even when no
  // application object exists, instead of throwing.
  if (port == nullptr) return nullptr;
  needApplication();
  // The selector takes a plain void*, hence the const_cast. What is passed is a bare pointer; the
  // port behind it has to be kept alive by the caller.
  return objc::send<::id, "graphicsContextWithGraphicsPort:flipped:">(classObject, const_cast<void*>(port->Reference()),
                                                                       static_cast<BOOL>(flipped));
}

// GNUstep raises for a context of no window: nullptr, sending nothing.
std::shared_ptr<NSGraphicsContext> windowContext(::id window) {
  if (window == nullptr) return nullptr;
  // This free function cannot reach the private ClassRef, so it names the class itself.
  return wrapOrNil<NSGraphicsContext>(objc::send<::id, "graphicsContextWithWindow:">(objc::cls<"NSGraphicsContext">(), window));
}

}  // namespace

Class NSGraphicsContext::ClassRef() {
  static const Class classObject = NSClassFromString("NSGraphicsContext");
  return classObject;
}

// The public constructors delegate in a chain: unflipped by default, then Graphics to port, then
// port to native context.
NSGraphicsContext::NSGraphicsContext(Graphics* graphics) : NSGraphicsContext(graphics, false) {}

// In the constructor this leads to, the NSObject base is initialised before port_, so port.get()
// is read while the pointer is still held and the move comes after. Swapping those roles would
// hand over an empty port.
NSGraphicsContext::NSGraphicsContext(Graphics* graphics, bool flipped) : NSGraphicsContext(portFor(graphics), flipped) {}

// The class is looked up by name here, on every call.
NSGraphicsContext::NSGraphicsContext(std::shared_ptr<CoreGraphics::CGContextGraphicsPort> port, bool flipped)
    : NSObject(contextWithPort(NSClassFromString("NSGraphicsContext"), port.get(), flipped), false), port_(std::move(port)) {}

std::shared_ptr<NSGraphicsContext> NSGraphicsContext::CreateWithAttributes(const std::shared_ptr<NSDictionary>& attributes) {
  return wrapOrNil<NSGraphicsContext>(objc::send<::id, "graphicsContextWithAttributes:">(ClassRef(), idOf(attributes)));
}
std::shared_ptr<NSGraphicsContext> NSGraphicsContext::CreateWithBitmapImageRep(const std::shared_ptr<NSBitmapImageRep>& bitmap) {
  ::id reference = idOf(bitmap);
  // No bitmap is an ordinary nullptr answer, so it is settled before needApplication can throw.
  if (reference == nullptr) return nullptr;
  needApplication();
  return wrapOrNil<NSGraphicsContext>(objc::send<::id, "graphicsContextWithBitmapImageRep:">(ClassRef(), reference));
}
std::shared_ptr<NSGraphicsContext> NSGraphicsContext::CreateWithGraphicsPort(Graphics* graphics, bool flipped) {
  if (graphics == nullptr) return nullptr;
  // Uses new because the constructor taking a port is private and std::make_shared could not call
  // it.
  auto context = std::shared_ptr<NSGraphicsContext>(new NSGraphicsContext(portFor(graphics), flipped));
  // The constructor leaves a wrapper of nil when the platform refuses; the factory turns that into
  // nullptr, as the other Create methods do.
  return context->Id() == nullptr ? nullptr : context;
}
// Takes a Core Graphics context as it is and sets no port_. A framework Graphics must arrive typed
// as Graphics*, since passed as void* it would be sent as if it were such a context.
std::shared_ptr<NSGraphicsContext> NSGraphicsContext::CreateWithGraphicsPort(void* context, bool flipped) {
  if (context == nullptr) return nullptr;
  needApplication();
  return wrapOrNil<NSGraphicsContext>(
      objc::send<::id, "graphicsContextWithGraphicsPort:flipped:">(ClassRef(), context, static_cast<BOOL>(flipped)));
}
std::shared_ptr<NSGraphicsContext> NSGraphicsContext::CreateWithWindow(const std::shared_ptr<NSObject>& window) {
  return windowContext(idOf(window));
}
std::shared_ptr<NSGraphicsContext> NSGraphicsContext::CreateWithWindow(const Window* window) {
  // Unwraps the framework window to its native handle; a window whose handle is null ends like no
  // window at all.
  return windowContext(window == nullptr ? nullptr : window->Handle());
}

// A context of no window writes a bitmap's pixels back.
void NSGraphicsContext::Flush() {
  // A wrapper can also come from CurrentContext or a window, neither of which passes
  // needApplication, so the target contexts are installed here before the flush. A missing
  // application object does not throw on this path.
  if (Id() != nullptr) shims::installTargetContexts();
  objc::send<void, "flushGraphics">(Id());
}
// Saves and restores must balance, each restore popping the latest save.
void NSGraphicsContext::SaveState() { objc::send<void, "saveGraphicsState">(Id()); }
void NSGraphicsContext::RestoreState() { objc::send<void, "restoreGraphicsState">(Id()); }
// Sent to the class, so they act on whichever context is current at that moment; changing the
// current context between the two would pop a different context's state.
void NSGraphicsContext::SaveCurrentState() { objc::send<void, "saveGraphicsState">(ClassRef()); }
void NSGraphicsContext::RestoreCurrentState() { objc::send<void, "restoreGraphicsState">(ClassRef()); }
void NSGraphicsContext::GraphicsState(std::int64_t state) { objc::send<void, "setGraphicsState:">(ClassRef(), state); }

bool NSGraphicsContext::Antialias() const { return objc::send<BOOL, "shouldAntialias">(Id()) != 0; }
void NSGraphicsContext::Antialias(bool value) { objc::send<void, "setShouldAntialias:">(Id(), static_cast<BOOL>(value)); }
std::shared_ptr<NSDictionary> NSGraphicsContext::Attribs() const {
  return wrapOrNil<NSDictionary>(objc::send<::id, "attributes">(Id()));
}
NSGraphicsContext::NSColorRenderingIntent NSGraphicsContext::ColorRenderingIntent() const {
  // The zero of an unsupported platform reads as Default, which is 0.
  return static_cast<NSColorRenderingIntent>(sendSupported<std::int64_t, "NSGraphicsContext", "colorRenderingIntent">(Id()));
}
void NSGraphicsContext::ColorRenderingIntent(NSColorRenderingIntent value) {
  sendSupported<void, "NSGraphicsContext", "setColorRenderingIntent:">(Id(), static_cast<std::int64_t>(value));
}
NSImage::NSComposite NSGraphicsContext::CompositingOperation() const {
  // Read and written as an unsigned 64-bit number, unlike the interpolation below; each width has
  // to match the platform's own type.
  return static_cast<NSImage::NSComposite>(objc::send<std::uint64_t, "compositingOperation">(Id()));
}
void NSGraphicsContext::CompositingOperation(NSImage::NSComposite value) {
  objc::send<void, "setCompositingOperation:">(Id(), static_cast<std::uint64_t>(value));
}
std::shared_ptr<CIContext> NSGraphicsContext::CoreIMageContext() const {
  return wrapOrNil<CIContext>(sendSupported<::id, "NSGraphicsContext", "CIContext">(Id()));
}
bool NSGraphicsContext::DrawingToScreen() const { return objc::send<BOOL, "isDrawingToScreen">(Id()) != 0; }
bool NSGraphicsContext::Flipped() const { return objc::send<BOOL, "isFlipped">(Id()) != 0; }
void* NSGraphicsContext::GraphicsPort() const { return objc::send<void*, "graphicsPort">(Id()); }
// A 4-byte enumeration on this platform.
NSGraphicsContext::NSImageInterpolation NSGraphicsContext::ImageInterpolation() const {
  return static_cast<NSImageInterpolation>(objc::send<objc::NativeEnum, "imageInterpolation">(Id()));
}
void NSGraphicsContext::ImageInterpolation(NSImageInterpolation value) {
  // Narrowed to the same type the getter reads, so High goes out as 3 and comes back as 3.
  objc::send<void, "setImageInterpolation:">(Id(), static_cast<objc::NativeEnum>(value));
}
NSPoint NSGraphicsContext::PatternPhase() const { return objc::send<NSPoint, "patternPhase">(Id()); }
void NSGraphicsContext::PatternPhase(NSPoint value) { objc::send<void, "setPatternPhase:">(Id(), value); }

std::shared_ptr<NSGraphicsContext> NSGraphicsContext::CurrentContext() {
  // The wrapper answered has an empty port_. For a context made from a Graphics, the port stays
  // with the wrapper that made it, so keep that one while drawing.
  return wrapOrNil<NSGraphicsContext>(objc::send<::id, "currentContext">(ClassRef()));
}
void NSGraphicsContext::CurrentContext(const std::shared_ptr<NSGraphicsContext>& context) {
  objc::send<void, "setCurrentContext:">(ClassRef(), idOf(context));
}
bool NSGraphicsContext::CurrentContextDrawingToScreen() {
  return objc::send<BOOL, "currentContextDrawingToScreen">(ClassRef()) != 0;
}

}  // namespace Cocoa
