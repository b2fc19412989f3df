// A native drawing destination: for a framework graphics object, a window, a bitmap or a Core
// Graphics context; the process's current context, its graphics state and drawing settings.
#pragma once

#include "native/core/NSObject.h"
#include "native/core/NSPoint.h"
#include "native/graphics/NSImage.h"

#include <cstdint>
#include <memory>

class Graphics;
class Window;

namespace CoreGraphics {
class CGContextGraphicsPort;
}

namespace Cocoa {

class CIContext;
class NSBitmapImageRep;
class NSDictionary;

class NSGraphicsContext : public NSObject {
 public:
  // The platform's colour rendering intent and image interpolation, their numbers unchanged.
  enum class NSColorRenderingIntent : std::int64_t { Default = 0, AbsoluteColorimetric = 1, RelativeColorimetric = 2, Perceptual = 3, Saturation = 4 };
  enum class NSImageInterpolation : std::int64_t { Default = 0, None = 1, Low = 2, High = 3 };

  using NSObject::NSObject;
  // A context over the Core Graphics context of `graphics`, drawing on its surface; a wrapper of nil,
  // sending nothing, for nullptr. The Graphics, bitmap and Core Graphics forms throw
  // UnsupportedOperationException before the application object exists.
  explicit NSGraphicsContext(Graphics* graphics);
  NSGraphicsContext(Graphics* graphics, bool flipped);

  // New wrappers, nullptr when the platform makes no context; nullptr attributes send nil, no bitmap
  // or window answers nullptr and sends nothing.
  static std::shared_ptr<NSGraphicsContext> CreateWithAttributes(const std::shared_ptr<NSDictionary>& attributes);
  static std::shared_ptr<NSGraphicsContext> CreateWithBitmapImageRep(const std::shared_ptr<NSBitmapImageRep>& bitmap);
  // nullptr, sending nothing, for nullptr.
  static std::shared_ptr<NSGraphicsContext> CreateWithGraphicsPort(Graphics* graphics, bool flipped);
  static std::shared_ptr<NSGraphicsContext> CreateWithGraphicsPort(void* context, bool flipped);
  static std::shared_ptr<NSGraphicsContext> CreateWithWindow(const std::shared_ptr<NSObject>& window);
  static std::shared_ptr<NSGraphicsContext> CreateWithWindow(const Window* window);

  // Sends the drawing to the screen; a bitmap's context writes its pixels back to the bitmap (as it
  // does when it stops being current and when it goes).
  void Flush();
  // Push and pop the graphics state of this context, or (the Current forms) of the current one.
  void SaveState();
  void RestoreState();
  static void SaveCurrentState();
  static void RestoreCurrentState();
  static void GraphicsState(std::int64_t state);

  bool Antialias() const;
  void Antialias(bool value);
  std::shared_ptr<NSDictionary> Attribs() const;
  // Default where the platform keeps no intent.
  NSColorRenderingIntent ColorRenderingIntent() const;
  void ColorRenderingIntent(NSColorRenderingIntent value);
  NSImage::NSComposite CompositingOperation() const;
  void CompositingOperation(NSImage::NSComposite value);
  // nullptr where the platform has no Core Image context.
  std::shared_ptr<CIContext> CoreIMageContext() const;
  bool DrawingToScreen() const;
  bool Flipped() const;
  // The raw Core Graphics context, not retained.
  void* GraphicsPort() const;
  NSImageInterpolation ImageInterpolation() const;
  void ImageInterpolation(NSImageInterpolation value);
  NSPoint PatternPhase() const;
  void PatternPhase(NSPoint value);

  // nullptr when no context is current; nullptr clears the current context.
  static std::shared_ptr<NSGraphicsContext> CurrentContext();
  static void CurrentContext(const std::shared_ptr<NSGraphicsContext>& context);
  static bool CurrentContextDrawingToScreen();

 private:
  // Looked up once.
  static Class ClassRef();
  NSGraphicsContext(std::shared_ptr<CoreGraphics::CGContextGraphicsPort> port, bool flipped);

  // The Core Graphics context made for a framework graphics object, kept while the wrapper lives.
  std::shared_ptr<CoreGraphics::CGContextGraphicsPort> port_;
};

}  // namespace Cocoa
