/*
 * Builds ordinary objects of the wrapper classes for the sweep to call members on or pass as
 * arguments, and the lists of good and bad values for geometry and by-value parameters. Simple
 * samples feed larger ones: one two-page PDF becomes data, then a provider, a document and a page,
 * and a text view also serves as the text object and the source of the text storage. Some samples
 * stand for objects the whole process shares, so a change to one is seen by later calls in the
 * same child. In each input list the first entry must stay the ordinary one, because `vary` passes
 * entry 0 for the parameters it is not varying.
 */
#include "tests/native/sweep/TextAndSystemSamples.h"

#include "platform/cg/CGPath.h"
#include "platform/objc/Message.h"
#include "tests/native/graphics/PdfDocument.h"
#include "tests/native/services/MediaFiles.h"
#include "tests/support/Sandbox.h"

#include <fstream>

namespace sweep {

namespace {

using namespace CoreGraphics;

// A PDF document of two pages.
std::string twoPages() {
  // The references resolve only if the strings take object numbers 1 to 4 in list order: 1 is the
  // catalog, 2 the page tree, 3 and 4 the pages. The pages name no media box of their own and
  // inherit 20 by 10 from object 2.
  return graphics_test::pdfDocument({"<< /Type /Catalog /Pages 2 0 R >>",
                                     "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 /MediaBox [0 0 20 10] >>",
                                     "<< /Type /Page /Parent 2 0 R >>", "<< /Type /Page /Parent 2 0 R >>"});
}

// Turns one input into four outputs, the three colour components and an opaque alpha: 0.25 gives
// 0.25, 0.25, 0.25, 1. It writes out[3], so the function that uses it must declare four output
// ranges.
void grey(void*, const CGFloat* in, CGFloat* out) {
  out[0] = out[1] = out[2] = in[0];
  out[3] = 1;
}

// Paints a 2 by 2 corner of the pattern's 4 by 4 cell, so a quarter of each tile is covered and
// the rest stays clear.
void cell(void*, CGContextRef context) { CGContextFillRect(context, CGRectMake(0, 0, 2, 2)); }

// The file is written on the first call in a sandbox and found again by later ones, so the asset,
// track and metadata samples read the same sound.
std::filesystem::path media() {
  const auto file = testing_support::Sandbox::current().makeFolder("sweep-media") / "silence.wav";
  // INAM is the title tag of a WAV file's info list. It gives the asset a metadata item for the
  // AVMetadataItem sample to pick.
  if (!std::filesystem::exists(file)) media_test::writeWav(file, 8000, 80, {{"INAM", "Title"}});
  return file;
}

// An empty list gives null, since front() on an empty vector is undefined. A sample made through
// here can therefore be null.
template <class T>
std::shared_ptr<T> firstOf(const std::vector<std::shared_ptr<T>>& all) {
  return all.empty() ? nullptr : all.front();
}

}  // namespace

// The first of the shared path inputs, the same one the NSFileHandle sample opens.
std::shared_ptr<FolderItem> sampleOf(Of<FolderItem>) { return std::make_shared<FolderItem>(paths()[0].make()); }
std::shared_ptr<Picture> sampleOf(Of<Picture>) { return std::make_shared<Picture>(8, 8); }
std::shared_ptr<TextArea> sampleOf(Of<TextArea>) { return std::make_shared<TextArea>(); }
std::shared_ptr<CoreFoundation::CFAttributedString> sampleOf(Of<CoreFoundation::CFAttributedString>) {
  return std::make_shared<CoreFoundation::CFAttributedString>(std::string("abc"));
}
std::shared_ptr<CoreFoundation::CFData> sampleOf(Of<CoreFoundation::CFData>) {
  // The bytes are a whole PDF rather than arbitrary data, because the data provider and the
  // document made from it need something that parses.
  return std::make_shared<CoreFoundation::CFData>(MemoryBlock(twoPages()));
}
std::shared_ptr<CoreFoundation::CFURL> sampleOf(Of<CoreFoundation::CFURL>) {
  const auto file = testing_support::Sandbox::current().makeFolder("sweep-pdf") / "two.pdf";
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the URL to the file is made. Each call writes the file again from the start.
  std::ofstream(file, std::ios::binary) << twoPages();
  return std::make_shared<CoreFoundation::CFURL>(std::make_shared<FolderItem>(file), false);
}
// Installed by the machine's bootstrap (fonts-dejavu-core), as the font tests use it.
std::shared_ptr<ATSForFonts::ATSFont> sampleOf(Of<ATSForFonts::ATSFont>) {
  return ATSForFonts::ATSFont::FindFromName("DejaVu Sans");
}
std::shared_ptr<CGBitmapContext> sampleOf(Of<CGBitmapContext>) {
  return std::make_shared<CGBitmapContext>(8, 8, CGColorSpace::DeviceRGB(), 0, 8, kCGImageAlphaPremultipliedFirst);
}
std::shared_ptr<CGColor> sampleOf(Of<CGColor>) {
  // Three RGB components followed by alpha: an opaque red.
  return std::make_shared<CGColor>(CGColorSpace::DeviceRGB(), std::vector<double>{1, 0, 0, 1});
}
std::shared_ptr<CGColorSpace> sampleOf(Of<CGColorSpace>) { return CGColorSpace::DeviceRGB(); }
std::shared_ptr<CGContext> sampleOf(Of<CGContext>) { return sampleOf(Of<CGBitmapContext>{}); }
std::shared_ptr<CGContextGraphicsPort> sampleOf(Of<CGContextGraphicsPort>) {
  const auto picture = sampleOf(Of<Picture>{});
  // The port gets a bare pointer into the picture, and the local shared_ptr ends with this
  // function. Handing the picture to `keep` is what lets the pointer outlast the return.
  keep(picture);
  return std::make_shared<CGContextGraphicsPort>(&picture->Graphics());
}
std::shared_ptr<CGDataProvider> sampleOf(Of<CGDataProvider>) {
  return std::make_shared<CGDataProvider>(sampleOf(Of<CoreFoundation::CFData>{}));
}
std::shared_ptr<CGFont> sampleOf(Of<CGFont>) { return CGFont::Create(sampleOf(Of<ATSForFonts::ATSFont>{})); }
std::shared_ptr<CGFunction> sampleOf(Of<CGFunction>) {
  // The domain has one pair, so one input from 0 to 1; the range has four pairs, so four outputs,
  // each from 0 to 1. These counts must match what `grey` reads and writes. `grey` ignores the
  // info block.
  return std::make_shared<CGFunction>(std::make_shared<MemoryBlock>(1), std::vector<double>{0, 1},
                                      std::vector<double>{0, 1, 0, 1, 0, 1, 0, 1}, CGFunctionCallbacks{0, grey, nullptr});
}
std::shared_ptr<CGImage> sampleOf(Of<CGImage>) { return sampleOf(Of<CGBitmapContext>{})->CopyImage(); }
std::shared_ptr<CGPDFDocument> sampleOf(Of<CGPDFDocument>) { return CGPDFDocument::Create(sampleOf(Of<CGDataProvider>{})); }
// PDF pages are counted from 1, so this is the first of the two.
std::shared_ptr<CGPDFPage> sampleOf(Of<CGPDFPage>) { return sampleOf(Of<CGPDFDocument>{})->Page(1); }
std::shared_ptr<CGPath> sampleOf(Of<CGPath>) {
  CGMutablePathRef path = CGPathCreateMutable();
  CGPathAddRect(path, nullptr, CGRectMake(1, 1, 4, 3));
  // CGPathCreateMutable returns a reference that its caller must release. Nothing here releases
  // it; it goes to the wrapper, with true as the second argument.
  return std::make_shared<CGPath>(path, true);
}
std::shared_ptr<CGPattern> sampleOf(Of<CGPattern>) {
  // The steps equal the cell's width and height, so tiles meet without gap or overlap. The info
  // pointer can be null because `cell` does not read it.
  return std::make_shared<CGPattern>(nullptr, CGRectMake(0, 0, 4, 4), CoreGraphics::CGAffineTransformIdentity(), 4.0, 4.0,
                                     kCGPatternTilingConstantSpacing, true, CGPatternCallbacks{0, cell, nullptr});
}
std::shared_ptr<CGShading> sampleOf(Of<CGShading>) {
  // An axial shading along the x axis from 0 to 8, the width of the bitmap sample. The function's
  // four outputs fit the RGB space, three components plus alpha, and neither end is extended.
  return std::make_shared<CGShading>(CGColorSpace::DeviceRGB(), CGPointMake(0, 0), CGPointMake(8, 0),
                                     sampleOf(Of<CGFunction>{}), false, false);
}

std::shared_ptr<Cocoa::AVAsset> sampleOf(Of<Cocoa::AVAsset>) {
  return Cocoa::AVAsset::AssetWithURL(Cocoa::NSURL::CreateWithFile(std::make_shared<FolderItem>(media())));
}
// The asset is a temporary that lives to the end of the expression, long enough for `firstOf` to
// copy the pointer out of the track list.
std::shared_ptr<Cocoa::AVAssetTrack> sampleOf(Of<Cocoa::AVAssetTrack>) { return firstOf(sampleOf(Of<Cocoa::AVAsset>{})->Tracks()); }
std::shared_ptr<Cocoa::AVMetadataItem> sampleOf(Of<Cocoa::AVMetadataItem>) {
  return firstOf(sampleOf(Of<Cocoa::AVAsset>{})->CommonMetadata());
}
std::shared_ptr<Cocoa::NSAffineTransform> sampleOf(Of<Cocoa::NSAffineTransform>) {
  return std::make_shared<Cocoa::NSAffineTransform>();
}
std::shared_ptr<Cocoa::NSAttributedString> sampleOf(Of<Cocoa::NSAttributedString>) {
  return std::make_shared<Cocoa::NSAttributedString>(std::string("abc"));
}
std::shared_ptr<Cocoa::NSBundle> sampleOf(Of<Cocoa::NSBundle>) { return Cocoa::NSBundle::MainBundle(); }
std::shared_ptr<Cocoa::NSColor> sampleOf(Of<Cocoa::NSColor>) { return Cocoa::NSColor::ColorWithRGB(1, 0, 0, 1); }
std::shared_ptr<Cocoa::NSFileHandle> sampleOf(Of<Cocoa::NSFileHandle>) {
  return Cocoa::NSFileHandle::NewReadHandle(paths()[0].make().string());
}
std::shared_ptr<Cocoa::NSFileWrapper> sampleOf(Of<Cocoa::NSFileWrapper>) {
  return std::make_shared<Cocoa::NSFileWrapper>(std::make_shared<Cocoa::NSData>(std::string("abc")));
}
// NSFont looks fonts up by PostScript name, which has no space, unlike the "DejaVu Sans" the
// ATSFont sample asks for.
std::shared_ptr<Cocoa::NSFont> sampleOf(Of<Cocoa::NSFont>) { return Cocoa::NSFont::FontWithName("DejaVuSans", 12); }
std::shared_ptr<Cocoa::NSFontDescriptor> sampleOf(Of<Cocoa::NSFontDescriptor>) {
  return Cocoa::NSFontDescriptor::FontDescriptorWithName("DejaVuSans", 12);
}
std::shared_ptr<Cocoa::NSFontManager> sampleOf(Of<Cocoa::NSFontManager>) { return Cocoa::NSFontManager::SharedManager(); }
std::shared_ptr<Cocoa::NSHost> sampleOf(Of<Cocoa::NSHost>) { return Cocoa::NSHost::GetByAddress("127.0.0.1"); }
// Only a size is given; no image representation is added here.
std::shared_ptr<Cocoa::NSImage> sampleOf(Of<Cocoa::NSImage>) { return std::make_shared<Cocoa::NSImage>(Cocoa::NSSize{4, 4}); }
std::shared_ptr<Cocoa::NSLayoutManager> sampleOf(Of<Cocoa::NSLayoutManager>) {
  auto manager = std::make_shared<Cocoa::NSLayoutManager>();
  // Without this the manager would have no container, and members that take a container index
  // would have no valid one to be given.
  manager->AddTextContainer(sampleOf(Of<Cocoa::NSTextContainer>{}));
  return manager;
}
std::shared_ptr<Cocoa::NSMutableAttributedString> sampleOf(Of<Cocoa::NSMutableAttributedString>) {
  return std::make_shared<Cocoa::NSMutableAttributedString>(std::string("abc"));
}
std::shared_ptr<Cocoa::NSMutableParagraphStyle> sampleOf(Of<Cocoa::NSMutableParagraphStyle>) {
  // The default style is shared and immutable; mutableCopy makes a separate object, so setters
  // called on the sample leave the default alone. The copy comes back owned by its caller, hence
  // the true.
  return std::make_shared<Cocoa::NSMutableParagraphStyle>(
      objc::send<::id, "mutableCopy">(Cocoa::NSParagraphStyle::Default()->Id()), true);
}
// On the loopback only: a service that is resolved, never published.
std::shared_ptr<Cocoa::NSNetService> sampleOf(Of<Cocoa::NSNetService>) {
  return Cocoa::NSNetService::InitForResolving("sweep", "local.", "_sweep._tcp.");
}
std::shared_ptr<Cocoa::NSNetServiceBrowser> sampleOf(Of<Cocoa::NSNetServiceBrowser>) {
  return Cocoa::NSNetServiceBrowser::Create();
}
std::shared_ptr<Cocoa::NSNotification> sampleOf(Of<Cocoa::NSNotification>) {
  return Cocoa::NSNotification::Create("SweepNotification", nullptr, nullptr);
}
std::shared_ptr<Cocoa::NSNotificationCenter> sampleOf(Of<Cocoa::NSNotificationCenter>) {
  return Cocoa::NSNotificationCenter::DefaultCenter();
}
std::shared_ptr<Cocoa::NSParagraphStyle> sampleOf(Of<Cocoa::NSParagraphStyle>) { return Cocoa::NSParagraphStyle::Default(); }
// A pasteboard of its own: nothing lands on the general one.
std::shared_ptr<Cocoa::NSPasteboard> sampleOf(Of<Cocoa::NSPasteboard>) {
  return Cocoa::NSPasteboard::GetPasteboard(std::string("GullrakeSweepBoard"));
}
std::shared_ptr<Cocoa::NSPasteboardItem> sampleOf(Of<Cocoa::NSPasteboardItem>) {
  return std::make_shared<Cocoa::NSPasteboardItem>();
}
std::shared_ptr<Cocoa::NSPrinter> sampleOf(Of<Cocoa::NSPrinter>) { return Cocoa::NSPrinter::CreateWithType("Generic PostScript"); }
std::shared_ptr<Cocoa::NSProcessInfo> sampleOf(Of<Cocoa::NSProcessInfo>) { return Cocoa::NSProcessInfo::ProcessInfo(); }
std::shared_ptr<Cocoa::NSRunningApplication> sampleOf(Of<Cocoa::NSRunningApplication>) {
  return Cocoa::NSRunningApplication::CurrentApplication();
}
std::shared_ptr<Cocoa::NSSpeechSynthesizer> sampleOf(Of<Cocoa::NSSpeechSynthesizer>) {
  return Cocoa::NSSpeechSynthesizer::Create();
}
std::shared_ptr<Cocoa::NSText> sampleOf(Of<Cocoa::NSText>) { return sampleOf(Of<Cocoa::NSTextView>{}); }
std::shared_ptr<Cocoa::NSTextAttachment> sampleOf(Of<Cocoa::NSTextAttachment>) {
  return std::make_shared<Cocoa::NSTextAttachment>(sampleOf(Of<Cocoa::NSFileWrapper>{}));
}
std::shared_ptr<Cocoa::NSTextBlock> sampleOf(Of<Cocoa::NSTextBlock>) { return std::make_shared<Cocoa::NSTextBlock>(); }
std::shared_ptr<Cocoa::NSTextContainer> sampleOf(Of<Cocoa::NSTextContainer>) {
  return std::make_shared<Cocoa::NSTextContainer>(Cocoa::NSSize{100, 100});
}
std::shared_ptr<Cocoa::NSTextList> sampleOf(Of<Cocoa::NSTextList>) {
  // In a marker format {decimal} stands for the item's number, so the first item is marked "1.".
  return std::make_shared<Cocoa::NSTextList>("{decimal}.", 0);
}
std::shared_ptr<Cocoa::NSTextStorage> sampleOf(Of<Cocoa::NSTextStorage>) {
  return sampleOf(Of<Cocoa::NSTextView>{})->TextStorage();
}
std::shared_ptr<Cocoa::NSTextTable> sampleOf(Of<Cocoa::NSTextTable>) { return std::make_shared<Cocoa::NSTextTable>(); }
std::shared_ptr<Cocoa::NSTextTableBlock> sampleOf(Of<Cocoa::NSTextTableBlock>) {
  // The numbers are starting row, row span, starting column and column span: one cell at row 0,
  // column 0.
  return std::make_shared<Cocoa::NSTextTableBlock>(sampleOf(Of<Cocoa::NSTextTable>{}), 0, 1, 0, 1);
}
std::shared_ptr<Cocoa::NSTextView> sampleOf(Of<Cocoa::NSTextView>) {
  auto view = std::make_shared<Cocoa::NSTextView>(sampleOf(Of<TextArea>{}));
  // A range of length 0 at position 0 replaces nothing and inserts the text at the start. With
  // three characters in the view, ranges inside and beyond the text can both be tried.
  view->ReplaceWithString(Cocoa::NSMakeRange(0, 0), "abc");
  return view;
}
// Each entry breaks the chain from view to container to layout manager to storage one link further
// along. The lambdas build a new view whenever they are called, so no call inherits a view that
// another has changed.
std::vector<Input<std::shared_ptr<Cocoa::NSTextView>>> statesOf(Of<Cocoa::NSTextView>) {
  return {{"a text view without a container",
           [] {
             auto view = sampleOf(Of<Cocoa::NSTextView>{});
             view->TextContainer(nullptr);
             return view;
           }},
          {"a text view whose container has no layout manager",
           [] {
             auto view = sampleOf(Of<Cocoa::NSTextView>{});
             // The new container was never added to a layout manager, so the chain from the view
             // stops there.
             view->TextContainer(sampleOf(Of<Cocoa::NSTextContainer>{}));
             return view;
           }},
          {"a text view whose layout manager has no storage", [] {
             auto view = sampleOf(Of<Cocoa::NSTextView>{});
             auto manager = std::make_shared<Cocoa::NSLayoutManager>();
             auto container = sampleOf(Of<Cocoa::NSTextContainer>{});
             manager->AddTextContainer(container);
             // A text container does not retain its layout manager. Without `keep` the manager
             // could go when the lambda returns, and this case would become the previous one.
             keep(manager);
             view->TextContainer(container);
             return view;
           }}};
}
std::vector<Input<std::shared_ptr<Cocoa::NSText>>> statesOf(Of<Cocoa::NSText>) {
  std::vector<Input<std::shared_ptr<Cocoa::NSText>>> all;
  // The capture copies each maker, because the list being walked is gone after the loop. The
  // return type turns the text view pointer into one to its base class.
  for (auto& state : statesOf(Of<Cocoa::NSTextView>{}))
    all.push_back({state.name, [make = state.make]() -> std::shared_ptr<Cocoa::NSText> { return make(); }});
  return all;
}
std::shared_ptr<Cocoa::NSUserDefaults> sampleOf(Of<Cocoa::NSUserDefaults>) {
  return Cocoa::NSUserDefaults::StandardUserDefaults();
}
std::shared_ptr<Cocoa::NSUserNotification> sampleOf(Of<Cocoa::NSUserNotification>) {
  return std::make_shared<Cocoa::NSUserNotification>();
}
std::shared_ptr<Cocoa::NSUserNotificationCenter> sampleOf(Of<Cocoa::NSUserNotificationCenter>) {
  return Cocoa::NSUserNotificationCenter::Create();
}
std::shared_ptr<Cocoa::NSWorkspace> sampleOf(Of<Cocoa::NSWorkspace>) { return Cocoa::NSWorkspace::SharedWorkspace(); }
std::shared_ptr<Cocoa::ODNode> sampleOf(Of<Cocoa::ODNode>) {
  // "/Search" is the Open Directory node that looks through the directories on the machine's
  // search path.
  return Cocoa::ODNode::CreateFromSessionAndName(sampleOf(Of<Cocoa::ODSession>{}), "/Search");
}
std::shared_ptr<Cocoa::ODSession> sampleOf(Of<Cocoa::ODSession>) { return Cocoa::ODSession::DefaultSession(); }

namespace {

// Comparisons such as less-than are false for NaN, so it slips past range checks written that way;
// infinity passes a check for a positive number. In this namespace the name hides the C library's
// nan function.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

}  // namespace

template <>
std::vector<Input<CGPoint>> inputs<CGPoint>() {
  // The infinite point has opposite signs, so adding its coordinates gives NaN.
  return {{"a point", [] { return CGPointMake(1, 2); }},
          {"a negative point", [] { return CGPointMake(-1e9, -3); }},
          {"a point of NaN", [] { return CGPointMake(nan, nan); }},
          {"an infinite point", [] { return CGPointMake(infinity, -infinity); }}};
}
template <>
std::vector<Input<CGSize>> inputs<CGSize>() {
  // A member taking one size gets five calls per receiver: the ordinary one and one for each of
  // the other four entries.
  return {{"a size", [] { return CGSizeMake(2, 3); }},
          {"an empty size", [] { return CGSizeMake(0, 0); }},
          {"a negative size", [] { return CGSizeMake(-2, -3); }},
          {"a size of NaN", [] { return CGSizeMake(nan, nan); }},
          {"an infinite size", [] { return CGSizeMake(infinity, infinity); }}};
}
template <>
std::vector<Input<CGRect>> inputs<CGRect>() {
  // The rectangle of negative size covers the same area as one at (1, 2) of size 3 by 2, since 4 -
  // 3 = 1 and 4 - 2 = 2. The far edge of the infinite one is -infinity + infinity, which is NaN.
  // The null rectangle means no rectangle at all, whereas the empty one still has a position.
  return {{"a rectangle", [] { return CGRectMake(1, 1, 4, 3); }},
          {"an empty rectangle", [] { return CGRectMake(0, 0, 0, 0); }},
          {"a rectangle of negative size", [] { return CGRectMake(4, 4, -3, -2); }},
          {"a rectangle of NaN", [] { return CGRectMake(nan, nan, nan, nan); }},
          {"an infinite rectangle", [] { return CGRectMake(-infinity, -infinity, infinity, infinity); }},
          {"the null rectangle", [] { return CoreGraphics::CGRectNull(); }}};
}
template <>
std::vector<Input<CGAffineTransform>> inputs<CGAffineTransform>() {
  // The all-zero matrix has determinant 0 * 0 - 0 * 0 = 0, so it has no inverse. The infinite one
  // sends x = 0 to infinity * 0, which is NaN.
  return {{"the identity", [] { return CoreGraphics::CGAffineTransformIdentity(); }},
          {"a transform that cannot be inverted", [] { return CGAffineTransform{0, 0, 0, 0, 0, 0}; }},
          {"a transform of NaN", [] { return CGAffineTransform{nan, nan, nan, nan, nan, nan}; }},
          {"an infinite transform", [] { return CGAffineTransform{infinity, 0, 0, infinity, 0, 0}; }}};
}
template <>
std::vector<Input<CoreFoundation::CFAttributedString>> inputs<CoreFoundation::CFAttributedString>() {
  // The second entry is a wrapper object that exists but holds no reference, which is as close to
  // null as a by-value parameter gets.
  return {{"a styled text", [] { return CoreFoundation::CFAttributedString(std::string("abc")); }},
          {"a wrapper of null", [] { return CoreFoundation::CFAttributedString(nullptr, false); }}};
}
template <>
std::vector<Input<MemoryBlock>> inputs<MemoryBlock>() {
  // Zero bytes is the edge case here: reading even the first byte would already be out of bounds.
  return {{"a block of 16 bytes", [] { return MemoryBlock(16); }}, {"an empty block", [] { return MemoryBlock(0); }}};
}

}  // namespace sweep
