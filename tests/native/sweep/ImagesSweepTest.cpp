// Every public member of the image, image representation, bitmap and Core Image wrappers, with each
// kind of bad input.
#include "tests/native/sweep/MenuImageInputs.h"
#include "tests/native/sweep/Sweep.h"

#include <gtest/gtest.h>

// Declared by hand because no included header has it, so the signature must match the definition
// elsewhere exactly; a difference shows up only when the test is linked.
void addRootMembers(sweep::Table& table);
void addImageMembers(sweep::Table& table);

namespace {

TEST(Sweep, Images) {
  sweep::Table table;
  // The function is handed over rather than called, so the application starts in the child
  // processes that run the calls and not in the test's own process, which only builds the table.
  table.inEachChild(sweep::startAsTheProgram);
  // Twelve rows share one child process. A smaller number separates the rows better, but starts
  // the application more often, since the start function belongs to each child.
  table.rowsPerChild(12);
  // The base classes' rows go in ahead of the image rows, whose classes build on them.
  addRootMembers(table);
  addImageMembers(table);
  // The expected names are written out apart from the rows, so a member added or renamed there has
  // to be changed here too. Pairs such as UserGuest and NSImageNameUserGuest, or HintCTM and
  // NSImageHintCTM, are separate entries, as are Copy_ and Copy.
  table.expect("NSImage", {"Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "VariantValue", "AddRepresentation", "AddRepresentations", "BestRepresentation", "CancelIncrementalLoad", "CGImageForProposedRect", "Copy", "Draw", "HitTest", "LockFocus", "LockFocusFlipped", "MakeCGImage", "MakePicture", "Recache", "RemoveRepresentation", "Representations", "SetMaxSize", "SetSize", "TIFFRepresentation", "UnlockFocus", "CacheMode", "CreateFromPicture", "CreateWithPicture", "ResolveSymbol", "CanInitWithPasteboard", "AccessibilityDescription", "AlignmentRect", "BackgroundColor", "MatchesOnMultipleResolution", "Name", "PrefersColorMatch", "Size", "Template", "UsesEPSOnResolutionMismatch", "Valid", "ActionTemplate", "NSImageNameActionTemplate", "AddTemplate", "Advanced", "ApplicationIcon", "BluetoothTemplate", "Bonjour", "BookmarksTemplate", "Caution", "ColorPanel", "ColumnViewTemplate", "Computer", "DotMac", "EnterFullScreenTemplate", "Everyone", "ExitFullScreenTemplate", "FlowViewTemplate", "Folder", "FolderBurnable", "FolderSmart", "FollowLinkFreestandingTemplate", "FontPanel", "GoLeftTemplate", "GoRightTemplate", "HomeTemplate", "IChatTheaterTemplate", "IconViewTemplate", "Info", "InvalidDataFreestandingTemplate", "LeftFacingTriangleTemplate", "ListViewTemplate", "LockLockedTemplate", "LockUnlockedTemplate", "MenuMixedStateTemplate", "MenuOnStateTemplate", "MobileMe", "MultipleDocuments", "Network", "PathTemplate", "PreferencesGeneral", "QuickLookTemplate", "RefreshFreestandingTemplate", "RefreshTemplate", "RemoveTemplate", "RevealFreestandingTemplate", "RightFacingTriangleTemplate", "ShareTemplate", "SlideshowTemplate", "SmartBadgeTemplate", "StatusAvailable", "StatusNone", "StatusPartiallyAvailable", "StatusUnavailable", "StopProgressFreestandingTemplate", "StopProgressTemplate", "TrashEmpty", "TrashFull", "User", "UserAccounts", "UserGroup", "UserGuest", "NSImageHintCTM", "NSImageHintInterpolation", "HintCTM", "HintInterpolation", "LoadByName", "LoadByNameWithSymbolResolution", "NSImageNameUserGuest", "ImageFileTypes", "ImageTypes", "ImageUnfilteredFileTypes", "ImageUnfilteredPasteboardTypes", "ImageUnfilteredTypes", "PasteboardTypes"});
  table.expect("NSImageRep", {"Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "VariantValue", "CGImageForProposedRect", "Draw", "BitsPerSample", "ColorSpaceName", "HasAlpha", "IsOpaque", "PixelsHigh", "PixelsWide", "Size", "CanInitWithData", "CanInitWithPasteboard", "ClassForData", "ClassForFileType", "ClassForPasteboardType", "ClassForType", "CreatesWithFile", "CreatesWithPasteboard", "CreatesWithURL", "CreateWithFile", "CreateWithPasteboard", "CreateWithURL", "RegisteredImageRepClasses", "RegisterImageRepClass", "UnregisterImageRepClass", "ImageFileTypes", "ImagePasteboardTypes", "ImageTypes", "ImageUnfilteredFileTypes", "ImageUnfilteredPasteboardTypes", "ImageUnfilteredTypes"});
  // Some names of the NSImageRep list, such as Draw and ImageFileTypes, are repeated here for the
  // bitmap class, while others, such as PixelsWide and HasAlpha, stand only in the NSImageRep
  // list.
  table.expect("NSBitmapImageRep", {"Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "VariantValue", "BitmapData", "BitmapDataPlanes", "CanBeCompressed", "CGImageValue", "ColorizeByMappingGray", "ConvertToColorSpace", "GetColor", "GetCompression", "GetPixel", "GetProperty", "IncrementalLoad", "Representation", "RetagToColorSpace", "SetColor", "SetCompression", "SetPixel", "SetProperty", "TIFFRepresentation", "BitmapFormat", "BitsPerPixel", "BytesPerPlane", "BytesPerRow", "ColorSpace", "IsPlanar", "NumberOfPlanes", "SamplesPerPixel", "TIFFCompressionTypes", "TIFFCompressionTypeLocalizedName", "NSImageColorSyncProfileData", "NSImageCompressionFactor", "NSImageCompressionMethod", "NSImageCurrentFrame", "NSImageCurrentFrameDuration", "NSImageDitherTransparency", "NSImageEXIFData", "NSImageFallbackBackgroundColor", "NSImageFrameCount", "NSImageGamma", "NSImageInterlaced", "NSImageLoopCount", "NSImageProgressive", "NSImageRGBColorTable", "ImageFileTypes", "ImagePasteboardTypes", "ImageTypes", "ImageUnfilteredFileTypes", "ImageUnfilteredPasteboardTypes", "ImageUnfilteredTypes", "CGImageForProposedRect", "Draw", "CreatesWithData", "CreateWithData"});
  // For the two Core Image classes VariantValue is the one name expected; unlike the three lists
  // above, theirs hold none of the reference-counting names such as Retain and Release.
  table.expect("CIImage", {"VariantValue"});
  table.expect("CIContext", {"VariantValue"});
  // The rows and the expected lists must be complete before this point, because the counts
  // recorded below come from what this call returns.
  const auto size = table.run();
  // RecordProperty puts the counts into the test report without checking them, so a sweep that
  // shrinks shows there but does not fail. The casts choose the integer form.
  RecordProperty("classes", static_cast<int>(size.classes));
  RecordProperty("members", static_cast<int>(size.members));
  RecordProperty("calls", static_cast<int>(size.calls));
}

}  // namespace
