// Ordinary objects and inputs of the classes of the graphics, text, services and system wrappers,
// for the sweep of those subsystems: small pictures, contexts and documents made here, the fonts
// the machine's bootstrap installs, pasteboards of a unique name. Every source file of that sweep
// with rows includes this header, so each sees the same objects and every class its rows pass is
// complete.
#pragma once

#include "tests/native/sweep/Inputs.h"

#include "native/appkit/NSPasteboard.h"
#include "native/appkit/NSScreen.h"
#include "native/appkit/NSView.h"
#include "native/appkit/NSWorkspace.h"
#include "native/corefoundation/CFAttributedString.h"
#include "native/corefoundation/CFData.h"
#include "native/corefoundation/CFDictionary.h"
#include "native/corefoundation/CFURL.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSData.h"
#include "native/foundation/NSDate.h"
#include "native/foundation/NSDateComponents.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSError.h"
#include "native/foundation/NSFileHandle.h"
#include "native/foundation/NSSet.h"
#include "native/foundation/NSString.h"
#include "native/foundation/NSTimeZone.h"
#include "native/graphics/ATSFont.h"
#include "native/graphics/CGBitmapContext.h"
#include "native/graphics/CGColor.h"
#include "native/graphics/CGColorSpace.h"
#include "native/graphics/CGContextGraphicsPort.h"
#include "native/graphics/CGDataProvider.h"
#include "native/graphics/CGFont.h"
#include "native/graphics/CGFunction.h"
#include "native/graphics/CGImage.h"
#include "native/graphics/CGPDFDocument.h"
#include "native/graphics/CGPDFPage.h"
#include "native/graphics/CGPath.h"
#include "native/graphics/CGPattern.h"
#include "native/graphics/CGShading.h"
#include "native/graphics/NSAffineTransform.h"
#include "native/graphics/NSColor.h"
#include "native/graphics/NSGraphicsContext.h"
#include "native/graphics/NSImage.h"
#include "native/services/AVAsset.h"
#include "native/services/AVAssetTrack.h"
#include "native/services/AVMetadataItem.h"
#include "native/services/NSNetService.h"
#include "native/services/NSNetServiceBrowser.h"
#include "native/services/NSNotification.h"
#include "native/services/NSNotificationCenter.h"
#include "native/services/NSProcessInfo.h"
#include "native/services/NSSpeechSynthesizer.h"
#include "native/services/NSURL.h"
#include "native/services/NSUserNotification.h"
#include "native/services/NSUserNotificationCenter.h"
#include "native/system/NSBundle.h"
#include "native/system/NSFileWrapper.h"
#include "native/system/NSHost.h"
#include "native/system/NSPasteboardItem.h"
#include "native/system/NSPrinter.h"
#include "native/system/NSRunningApplication.h"
#include "native/system/NSUserDefaults.h"
#include "native/system/ODNode.h"
#include "native/system/ODSession.h"
#include "native/text/NSAttributedString.h"
#include "native/text/NSFont.h"
#include "native/text/NSFontDescriptor.h"
#include "native/text/NSFontManager.h"
#include "native/text/NSLayoutManager.h"
#include "native/text/NSMutableAttributedString.h"
#include "native/text/NSMutableParagraphStyle.h"
#include "native/text/NSParagraphStyle.h"
#include "native/text/NSText.h"
#include "native/text/NSTextAttachment.h"
#include "native/text/NSTextBlock.h"
#include "native/text/NSTextContainer.h"
#include "native/text/NSTextList.h"
#include "native/text/NSTextStorage.h"
#include "native/text/NSTextTable.h"
#include "native/text/NSTextTableBlock.h"
#include "native/text/NSTextView.h"
#include "platform/framework/runtime/Dictionary.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/gui/Graphics.h"
#include "platform/framework/gui/Picture.h"
#include "platform/framework/gui/TextArea.h"
#include "platform/cg/CGGeometry.h"

#include <memory>
#include <vector>

namespace sweep {

// The Of<T> argument carries no data; it selects the overload, since C++ cannot overload on return
// type alone. A new class needs its own declaration here and a definition in the source file.
std::shared_ptr<FolderItem> sampleOf(Of<FolderItem>);
std::shared_ptr<Picture> sampleOf(Of<Picture>);
std::shared_ptr<TextArea> sampleOf(Of<TextArea>);
std::shared_ptr<CoreFoundation::CFAttributedString> sampleOf(Of<CoreFoundation::CFAttributedString>);
// Holds the two-page PDF. The data provider, document and page samples are all built from it, so
// other contents would break those three.
std::shared_ptr<CoreFoundation::CFData> sampleOf(Of<CoreFoundation::CFData>);
// Writes its PDF under the current sandbox, so a sandbox has to be in place before this is called.
// The same holds for the three AV samples, which read a sound file there.
std::shared_ptr<CoreFoundation::CFURL> sampleOf(Of<CoreFoundation::CFURL>);
// The CGFont sample is created from this one, so if the font is not installed both are affected.
std::shared_ptr<ATSForFonts::ATSFont> sampleOf(Of<ATSForFonts::ATSFont>);
std::shared_ptr<CoreGraphics::CGBitmapContext> sampleOf(Of<CoreGraphics::CGBitmapContext>);
std::shared_ptr<CoreGraphics::CGColor> sampleOf(Of<CoreGraphics::CGColor>);
std::shared_ptr<CoreGraphics::CGColorSpace> sampleOf(Of<CoreGraphics::CGColorSpace>);
// The object behind the pointer is a bitmap context, so members of the general context are
// exercised on 8 by 8 pixels in memory.
std::shared_ptr<CoreGraphics::CGContext> sampleOf(Of<CoreGraphics::CGContext>);
// Draws into a picture of its own, made for each call and handed to `keep`, not into one the
// caller supplies.
std::shared_ptr<CoreGraphics::CGContextGraphicsPort> sampleOf(Of<CoreGraphics::CGContextGraphicsPort>);
std::shared_ptr<CoreGraphics::CGDataProvider> sampleOf(Of<CoreGraphics::CGDataProvider>);
std::shared_ptr<CoreGraphics::CGFont> sampleOf(Of<CoreGraphics::CGFont>);
std::shared_ptr<CoreGraphics::CGFunction> sampleOf(Of<CoreGraphics::CGFunction>);
// A copy taken from a new bitmap context on which nothing has been drawn.
std::shared_ptr<CoreGraphics::CGImage> sampleOf(Of<CoreGraphics::CGImage>);
std::shared_ptr<CoreGraphics::CGPDFDocument> sampleOf(Of<CoreGraphics::CGPDFDocument>);
// Each call rebuilds the whole chain of data, provider, document and page; nothing is cached
// between calls.
std::shared_ptr<CoreGraphics::CGPDFPage> sampleOf(Of<CoreGraphics::CGPDFPage>);
std::shared_ptr<CoreGraphics::CGPath> sampleOf(Of<CoreGraphics::CGPath>);
std::shared_ptr<CoreGraphics::CGPattern> sampleOf(Of<CoreGraphics::CGPattern>);
std::shared_ptr<CoreGraphics::CGShading> sampleOf(Of<CoreGraphics::CGShading>);
std::shared_ptr<Cocoa::AVAsset> sampleOf(Of<Cocoa::AVAsset>);
// Null if the sound file yields no track, so a caller cannot assume an object. The metadata sample
// behaves the same way when the file yields no common metadata.
std::shared_ptr<Cocoa::AVAssetTrack> sampleOf(Of<Cocoa::AVAssetTrack>);
std::shared_ptr<Cocoa::AVMetadataItem> sampleOf(Of<Cocoa::AVMetadataItem>);
std::shared_ptr<Cocoa::NSAffineTransform> sampleOf(Of<Cocoa::NSAffineTransform>);
std::shared_ptr<Cocoa::NSAttributedString> sampleOf(Of<Cocoa::NSAttributedString>);
// Stands for the running program's own bundle, not one made for the sweep.
std::shared_ptr<Cocoa::NSBundle> sampleOf(Of<Cocoa::NSBundle>);
std::shared_ptr<Cocoa::NSColor> sampleOf(Of<Cocoa::NSColor>);
// Opened for reading only, so members that write meet a handle that does not allow it.
std::shared_ptr<Cocoa::NSFileHandle> sampleOf(Of<Cocoa::NSFileHandle>);
std::shared_ptr<Cocoa::NSFileWrapper> sampleOf(Of<Cocoa::NSFileWrapper>);
std::shared_ptr<Cocoa::NSFont> sampleOf(Of<Cocoa::NSFont>);
std::shared_ptr<Cocoa::NSFontDescriptor> sampleOf(Of<Cocoa::NSFontDescriptor>);
std::shared_ptr<Cocoa::NSFontManager> sampleOf(Of<Cocoa::NSFontManager>);
std::shared_ptr<Cocoa::NSHost> sampleOf(Of<Cocoa::NSHost>);
std::shared_ptr<Cocoa::NSImage> sampleOf(Of<Cocoa::NSImage>);
// Has one container but is given no text storage, so members that need text meet a manager without
// any.
std::shared_ptr<Cocoa::NSLayoutManager> sampleOf(Of<Cocoa::NSLayoutManager>);
std::shared_ptr<Cocoa::NSMutableAttributedString> sampleOf(Of<Cocoa::NSMutableAttributedString>);
// A new object on each call, so it can be changed freely, unlike the shared default that the
// NSParagraphStyle sample returns.
std::shared_ptr<Cocoa::NSMutableParagraphStyle> sampleOf(Of<Cocoa::NSMutableParagraphStyle>);
std::shared_ptr<Cocoa::NSNetService> sampleOf(Of<Cocoa::NSNetService>);
std::shared_ptr<Cocoa::NSNetServiceBrowser> sampleOf(Of<Cocoa::NSNetServiceBrowser>);
std::shared_ptr<Cocoa::NSNotification> sampleOf(Of<Cocoa::NSNotification>);
// The process-wide centre: an observer added through one sample is still registered when the next
// is asked for.
std::shared_ptr<Cocoa::NSNotificationCenter> sampleOf(Of<Cocoa::NSNotificationCenter>);
std::shared_ptr<Cocoa::NSParagraphStyle> sampleOf(Of<Cocoa::NSParagraphStyle>);
// Each call asks for the same name, so contents written through one sample can be found through
// the next. The name differs from the one the answers tests use, which keeps the two apart.
std::shared_ptr<Cocoa::NSPasteboard> sampleOf(Of<Cocoa::NSPasteboard>);
std::shared_ptr<Cocoa::NSPasteboardItem> sampleOf(Of<Cocoa::NSPasteboardItem>);
std::shared_ptr<Cocoa::NSPrinter> sampleOf(Of<Cocoa::NSPrinter>);
std::shared_ptr<Cocoa::NSProcessInfo> sampleOf(Of<Cocoa::NSProcessInfo>);
// Stands for the process that runs the row, so a member that acts on an application acts on the
// child process itself.
std::shared_ptr<Cocoa::NSRunningApplication> sampleOf(Of<Cocoa::NSRunningApplication>);
std::shared_ptr<Cocoa::NSSpeechSynthesizer> sampleOf(Of<Cocoa::NSSpeechSynthesizer>);
// The object is an NSTextView seen through its base class, with the text "abc".
std::shared_ptr<Cocoa::NSText> sampleOf(Of<Cocoa::NSText>);
std::shared_ptr<Cocoa::NSTextAttachment> sampleOf(Of<Cocoa::NSTextAttachment>);
std::shared_ptr<Cocoa::NSTextBlock> sampleOf(Of<Cocoa::NSTextBlock>);
std::shared_ptr<Cocoa::NSTextContainer> sampleOf(Of<Cocoa::NSTextContainer>);
std::shared_ptr<Cocoa::NSTextList> sampleOf(Of<Cocoa::NSTextList>);
// Taken from a text view sample rather than made alone, so it already holds "abc" and has been
// part of a working text system.
std::shared_ptr<Cocoa::NSTextStorage> sampleOf(Of<Cocoa::NSTextStorage>);
std::shared_ptr<Cocoa::NSTextTable> sampleOf(Of<Cocoa::NSTextTable>);
// Made with a table of its own on each call, so two samples never belong to the same table.
std::shared_ptr<Cocoa::NSTextTableBlock> sampleOf(Of<Cocoa::NSTextTableBlock>);
std::shared_ptr<Cocoa::NSTextView> sampleOf(Of<Cocoa::NSTextView>);
// The standard defaults, shared by the process: a key set by one call is there for later ones.
std::shared_ptr<Cocoa::NSUserDefaults> sampleOf(Of<Cocoa::NSUserDefaults>);
std::shared_ptr<Cocoa::NSUserNotification> sampleOf(Of<Cocoa::NSUserNotification>);
std::shared_ptr<Cocoa::NSUserNotificationCenter> sampleOf(Of<Cocoa::NSUserNotificationCenter>);
std::shared_ptr<Cocoa::NSWorkspace> sampleOf(Of<Cocoa::NSWorkspace>);
// Opened through the default session that the ODSession sample returns, so it depends on that
// session being available.
std::shared_ptr<Cocoa::ODNode> sampleOf(Of<Cocoa::ODNode>);
std::shared_ptr<Cocoa::ODSession> sampleOf(Of<Cocoa::ODSession>);

// A text view without a container, one whose container no layout manager owns and one whose layout
// manager has no storage, as text views and as text objects.
std::vector<Input<std::shared_ptr<Cocoa::NSTextView>>> statesOf(Of<Cocoa::NSTextView>);
// Of<NSText> and Of<NSTextView> are unrelated types although the classes are related, so the text
// view's states have to be offered again for the base class.
std::vector<Input<std::shared_ptr<Cocoa::NSText>>> statesOf(Of<Cocoa::NSText>);

// The geometry the drawing members take: an ordinary value, then empty, negative, NaN and infinite ones.
template <>
std::vector<Input<CGPoint>> inputs<CGPoint>();
// Each specialization must be declared before any code uses `inputs` for that type; a use that
// came first would instantiate the general template instead, and the program would be ill-formed.
template <>
std::vector<Input<CGSize>> inputs<CGSize>();
// The longest list, with six entries. A method taking a point and a rectangle gets 1 + 3 + 5 = 9
// calls per receiver: the ordinary one, then each other point and each other rectangle in turn.
template <>
std::vector<Input<CGRect>> inputs<CGRect>();
// Adds a case the other geometry lacks: a matrix without an inverse, for members that must undo
// the transform.
template <>
std::vector<Input<CGAffineTransform>> inputs<CGAffineTransform>();
// Values of classes passed by value: an ordinary one, then an empty one.
template <>
std::vector<Input<CoreFoundation::CFAttributedString>> inputs<CoreFoundation::CFAttributedString>();
// Two sizes only, 16 bytes and none. A null block is not among them, since a parameter passed by
// value cannot be null.
template <>
std::vector<Input<MemoryBlock>> inputs<MemoryBlock>();

}  // namespace sweep
