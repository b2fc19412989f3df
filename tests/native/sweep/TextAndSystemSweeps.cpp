// Every public member of the Core Graphics, styled-string, font, text-system, notification, network
// service, speech, media, bundle, file, host, workspace, URL, process, defaults, pasteboard, printer
// and directory-service wrappers, with each kind of bad input.
#include "tests/native/sweep/Sweep.h"
#include "tests/native/sweep/TextAndSystemSamples.h"

#include "native/appkit/AppKitWrappers.h"
#include "native/appkit/NSApplication.h"
#include "native/foundation/FoundationWrappers.h"
#include "native/graphics/GraphicsWrappers.h"
#include "native/services/NotificationWrappers.h"
#include "native/services/ServiceWrappers.h"
#include "native/services/URLProcessWrappers.h"
#include "native/system/SystemWrappers.h"
#include "native/text/TextWrappers.h"
#include "tests/support/Daemons.h"
#include "tests/support/FreshDefaults.h"
#include "tests/support/FreshProcess.h"
#include "tests/support/ScopedVariable.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Each test here fills a sweep::Table with rows for one group of wrapper classes and runs it in a
// process of its own. The order of calls is the same throughout: enter the fresh process, set up
// what daemons, defaults or application object the group needs, register the wrappers, add the
// rows, mark the members that must not be called, name the members expected of each class, and
// hand the table to record. The table is const from there on, so everything has to be in it by
// then. The tests share helper functions and a time limit, but no objects.
void addRootMembers(sweep::Table& table);
// These declarations stand outside the anonymous namespace on purpose: they need external linkage
// to be joined to definitions in other source files. Moved inside it, they would name different
// functions, local to this file, and the link would fail.
void addGraphicsMembers(sweep::Table& table);
void addGraphicsObjectMembers(sweep::Table& table);
void addFontServerMembers(sweep::Table& table);
// Called only through addStyledStrings, so the application object and the text wrappers are
// already in place when its rows are added. A direct call from a test would have to bring that
// set-up with it.
void addStyledStringMembers(sweep::Table& table);
void addFontMembers(sweep::Table& table);
void addTextSystemMembers(sweep::Table& table);
void addTextViewMembers(sweep::Table& table);
void addServiceMembers(sweep::Table& table);
void addNotificationAndMediaMembers(sweep::Table& table);
void addBundleMembers(sweep::Table& table);
void addWorkspaceMembers(sweep::Table& table);
void addUrlAndProcessMembers(sweep::Table& table);
void addDefaultsAndPasteboardMembers(sweep::Table& table);

namespace {

// Each sweep runs in a process of its own: the rows' processes are forked from it and share its
// connections (to the X server among them), which it then uses no more.
constexpr int kSweepSeconds = 900;

// As the program does first: the wrapper classes and the methods GNUstep lacks.
void asTheProgramStarts() { Cocoa::RegisterFoundationWrappers(); }

// Fonts need the application object and its back end.
void addStyledStrings(sweep::Table& table) {
  // The returned object is ignored; the call is made so that the application object exists before
  // the wrappers are registered and the rows added. The rows' processes are forked later and
  // inherit the object from here.
  Cocoa::NSApplication::App();
  Cocoa::RegisterTextWrappers();
  // Registration happens once, in the test's process, before any row runs. The forked children
  // start with a copy of this process's memory, so they find the wrappers registered already.
  asTheProgramStarts();
  // The root rows come in here, so a test that calls addStyledStrings must not call addRootMembers
  // as well, or the same rows would be added to its table twice.
  addRootMembers(table);
  addStyledStringMembers(table);
}

// Runs the finished table and keeps its three totals with the test's result. The table comes by
// const reference, so rows, exceptions and expectations can't be added from here; each test
// therefore makes this its last call.
void record(const sweep::Table& table) {
  const auto size = table.run();
  // RecordProperty has an overload for int, hence the casts. It is a static member of
  // testing::Test, and since this is a free function and not a test body, it has to be named in
  // full. Recording a key again within one test replaces the earlier value, so a second call to
  // record in the same test would keep only the second table's totals.
  testing::Test::RecordProperty("classes", static_cast<int>(size.classes));
  testing::Test::RecordProperty("members", static_cast<int>(size.members));
  testing::Test::RecordProperty("calls", static_cast<int>(size.calls));
}

// The one test that adds no root rows and creates no application object. Rows added here can't
// count on either; one that needs fonts from AppKit belongs in a test that goes through
// addStyledStrings.
TEST(Sweep, CoreGraphics) {
  // This has to be the first statement. Where the call returns false the body ends at once, with
  // nothing registered and no table built; only where it returns true does the sweep go on. The
  // limit of 900 seconds is fifteen minutes for the sweep as a whole, not for a row.
  if (!testing_support::inAFreshProcessWithin(kSweepSeconds)) return;
  // The group's own wrappers are registered first and the Foundation ones after them, and both
  // before the first row is added. The other tests keep to the same order.
  Cocoa::RegisterGraphicsWrappers();
  asTheProgramStarts();
  sweep::Table table;
  // Puts twelve rows to a forked child, so thirty rows would take at least three children. Rows
  // that share a child also share its memory: what one leaves behind in a global or a shared
  // object, the next ones in that child can see.
  table.rowsPerChild(12);
  addGraphicsMembers(table);
  addGraphicsObjectMembers(table);
  addFontServerMembers(table);
  // The names are plain strings, which the compiler can't check against the wrapper class. When a
  // public member is added, renamed or removed there, its entry has to be changed here by hand.
  // Upper and lower case count as well.
  table.expect("CGImage", {"ClassID", "Event_ClassID", "ColorSpace", "CreateMask", "DataProvider", "GetAlphaInfo", "MakeNSImage", "MakePicture", "TransformDisabled", "TransformNone", "TransformSelected", "NewCGImage", "BitsPerComponent", "BitsPerPixel", "BytesPerRow", "Height", "Width", "IsMask"});
  table.expect("CGContext", {"ClassID", "Event_ClassID", "InterpolationQuality", "DrawPath", "PathContainsPoint", "SetBlendMode", "SetLineCap", "SetLineJoin", "SetRenderingIntent", "AddArc", "AddArcToPoint", "AddCurveToPoint", "AddEllipseInRect", "AddLines", "AddLineToPoint", "AddPath", "AddQuadCurveToPoint", "AddRect", "AddRects", "BeginPath", "BeginTransparencyLayer", "Clear", "Clip", "ClipBoundingBox", "ClipToMask", "ClipToRect", "ClipToRects", "ClosePath", "ConcatCTM", "ConvertToDeviceSpace", "ConvertToUserSpace", "CTM", "DrawImage", "DrawPDFPage", "DrawShading", "EndTransparencyLayer", "EOClip", "EOFillPath", "FillEllipseInRect", "FillPath", "FillRect", "FillRects", "Flush", "IsPathEmpty", "MoveToPoint", "PathBoundingBox", "PathCurrentPoint", "ReplacePathWithStrokedPath", "RestoreGState", "RotateCTM", "SaveGState", "ScaleCTM", "SetAlpha", "SetFillColor", "SetFillPattern", "SetFlatness", "SetFont", "SetFontSize", "SetLineDash", "SetLineWidth", "SetMiterLimit", "SetPatternPhase", "SetSAllowsAntialiasing", "SetShadow", "SetShouldAntialias", "SetShouldSmoothFonts", "SetStrokeColor", "SetStrokePattern", "SetTextMatrix", "SetTextPosition", "ShowText", "StrokeEllipseInRect", "StrokeLineSegments", "StrokePath", "StrokeRect", "TranslateCTM"});
  // Expectations go by class, so Event_ClassID is named here again although CGContext has it in
  // its own list. A name under one class says nothing about the same name under another.
  table.expect("CGContextGraphicsPort", {"Event_ClassID"});
  // Only the bitmap's own members are named, such as Data and CopyImage. The drawing members, such
  // as FillRect and DrawImage, are expected under CGContext alone and aren't repeated here.
  table.expect("CGBitmapContext", {"Data", "AlphaInfo", "BitmapInfo", "BitsPerComponent", "BitsPerPixel", "BytesPerRow", "Height", "Width", "Event_ClassID", "ColorSpace", "CopyImage"});
  table.expect("CGColorSpace", {"ClassID", "Event_ClassID", "CreateWithName", "DeviceRGB", "GenericGray", "GenericRGB", "ComponentCount"});
  // Has neither ClassID nor Event_ClassID, unlike CGColorSpace just above. CGPDFPage and ATSFont
  // have neither as well, so the pair can't simply be pasted into each list.
  table.expect("CGColor", {"ColorSpace", "Components", "Equals", "Pattern", "Alpha"});
  table.expect("CGPath", {"ClassID", "Event_ClassID", "BoundingBox", "ContainsPoint", "CurrentPoint", "Equals", "IsRect", "IsEmpty"});
  // For this class and CGPattern the two class identifiers are the whole list. Should either gain
  // another public member, its name has to be added along with its row.
  table.expect("CGFunction", {"ClassID", "Event_ClassID"});
  table.expect("CGPattern", {"ClassID", "Event_ClassID"});
  table.expect("CGDataProvider", {"ClassID", "Event_ClassID", "CopyData"});
  table.expect("CGPDFDocument", {"ClassID", "Event_ClassID", "Catalog", "ID", "Info", "Page", "Unlock", "Create", "AllowsCopying", "AllowsPrinting", "IsEncrypted", "IsUnlocked", "MajorVersion", "MinorVersion", "PageCount"});
  table.expect("CGPDFPage", {"BoxRect", "Document", "DrawingTransform", "Number", "RotationAngleInDegrees"});
  table.expect("CGFont", {"ClassID", "Event_ClassID", "CanCreatePostScriptSubset", "Clone", "VariationAxes", "Variations", "Create", "PostScriptName"});
  table.expect("ATSFont", {"FindFromName", "FindFromPostScriptName", "File", "HorizontalMetrics", "VerticalMetrics", "Name", "PostScriptName"});
  // Comes after the last expectation because it starts the run. A line that adds to the table
  // below this one would have no effect on the totals recorded.
  record(table);
}

TEST(Sweep, StyledStringsAndFonts) {
  if (!testing_support::inAFreshProcessWithin(kSweepSeconds)) return;
  sweep::Table table;
  table.rowsPerChild(12);
  // Brings the application object, the wrapper registration and the root rows along with the
  // styled-string rows, which is why no Register call appears in this test. It must come before
  // addFontMembers, since fonts need the application object.
  addStyledStrings(table);
  addFontMembers(table);
  // NSAttributedString is expected in this test only, and NSMutableAttributedString only in
  // TextSystem, though both tests fill their tables through addStyledStrings. A member added to
  // the two classes therefore needs an entry in two tests.
  table.expect("NSAttributedString", {"Length", "StringValue", "Description", "AttributeAtIndex", "AttributedSubstringFromRange", "AttributesAtIndex_LongestEffectiveRange", "BlockRange", "BoundingRect", "ContainsAttachments", "DoubleClickRange", "Draw", "FontAttributes", "GetURL", "IsEqual", "ListIndex", "NextWord", "PreviousHyphenation", "PreviousLineBreak", "RulerAttributes", "Size", "StringAttribute", "StringAttributes", "Substring", "TableRange", "NSDocumentTypeDocumentOption", "NSRTFTextDocumentType", "NSHTMLTextDocumentType", "NSBaseURLDocumentOption", "NSCharacterEncodingDocumentOption", "NSTextEncodingNameDocumentOption", "NSDefaultAttributesDocumentOption", "NSTimeoutDocumentOption", "CreateFromAttachment", "CreateFromDocFormat", "CreateFromFile", "CreateFromHTML", "CreateFromRTF", "CreateFromRTFD", "CreateFromString_NoAttributes", "CreateFromString_WithAttributes", "CreateFromURL", "NSDocumentTypeDocumentAttribute", "NSDocFormatTextDocumentType", "Data"});
  // Members called on a font, such as Ascender, and those that make one, such as FontWithName,
  // stand in one flat list. The expectation draws no line between static and instance members.
  table.expect("NSFont", {"VariantValue", "AdvancementForGlyph", "Ascender", "BoundingRectForFont", "BoundingRectForGlyph", "CapHeight", "CoveredCharacterSet", "Descender", "DisplayName", "FamilyName", "FontDescriptor", "FontName", "GlyphWithName", "IsFixedPitch", "IsVertical", "ItalicAngle", "Leading", "Matrix", "MaximumAdvancement", "MostCompatibleStringEncoding", "NumberOfGlyphs", "PrinterFont", "RenderingMode", "ScreenFont", "ScreenFontWithRenderingMode", "Set", "TextTransform", "UnderlinePosition", "UnderlineThickness", "VerticalFont", "XHeight", "PointSize", "SystemFontSizeForControlSize", "BoldSystemFontOfSize", "ControlContentFontOfSize", "LabelFont", "MenuBarFont", "MenuFont", "MessageFont", "PaletteFont", "SystemFontOfSize", "TitleBarFont", "ToolTipsFont", "UserFixedPitchFont", "UserFont", "FontWithName", "FontWithDescriptor", "LabelFontSize", "SmallSystemFontSize", "SystemFontSize", "SetUserFont", "SetUserFixedPitchFont"});
  table.expect("NSFontDescriptor", {"VariantValue", "FontAttributes", "FontDescriptorByAddingAttributes", "FontDescriptorWithFace", "FontDescriptorWithFamily", "FontDescriptorWithMatrix", "FontDescriptorWithSize", "FontDescriptorWithSymbolicTraits", "MatchingFontDescriptorsWithMandatoryKeys", "MatchingFontDescriptorWithMandatoryKeys", "Matrix", "ObjectForKey", "PointSize", "PostscriptName", "SymbolicTraits", "FontDescriptorWithFontAttributes", "FontDescriptorWithName"});
  // AppKit has one shared font manager for each process, so a font set through SetSelectedFont
  // stays selected for later rows in the same child. Rows about SelectedFont should set what they
  // need and not count on a fresh manager.
  table.expect("NSFontManager", {"SharedManager", "VariantValue", "AddCollection", "AddFontDescriptors", "AvailableFontFamilies", "AvailableFonts", "AvailableMembersOfFontFamily", "CollectionNames", "ConvertFontToFace", "ConvertFontToFamily", "ConvertFontToHaveTrait", "ConvertFontToNotHaveTrait", "ConvertFontToSize", "ConvertWeight", "FontDescriptorsInCollection", "FontHasTraits", "GetFont", "GetFontFromFamily", "IsMultiple", "LocalizedName", "RemoveCollection", "RemoveFontDescriptor", "SelectedFont", "SetSelectedFont", "TraitsOfFont", "WeightOfFont", "Enabled"});
  record(table);
}

TEST(Sweep, TextSystem) {
  if (!testing_support::inAFreshProcessWithin(kSweepSeconds)) return;
  sweep::Table table;
  table.rowsPerChild(12);
  // The styled-string rows run in this test too, because they come with the set-up. The totals of
  // StyledStringsAndFonts and of this test both include them, so adding the two together counts
  // those rows twice.
  addStyledStrings(table);
  addTextSystemMembers(table);
  addTextViewMembers(table);
  // The editing actions that reach the general, font, ruler or selection pasteboard, which a row
  // must leave as it is; in a row's forked process GNUstep also waits for a pasteboard daemon past
  // the limit (the text tests run them in the test's own process).
  for (const char* member : {"Copy", "CopyFont", "CopyRuler", "Cut", "Paste", "PasteFont", "PasteRuler", "SelectAll"})
    table.leaveOut("NSText", member, "reaches a shared pasteboard");
  // A selection set is written to the selection pasteboard.
  table.leaveOut("NSText", "SelectedRange", "reaches the selection pasteboard");
  // An exception is given for a class and a member together, so the NSText entry for SelectedRange
  // doesn't cover this one: both the class and the name differ.
  table.leaveOut("NSTextView", "SelectedRanges", "reaches the selection pasteboard");
  // Only the start is left out. StopSpeaking remains in the run and is called with nothing being
  // spoken.
  table.leaveOut("NSTextView", "StartSpeaking", "speaks out loud");
  // The wait would use up the row's own time limit, so the row would fail however the wrapper
  // behaved. CheckSpelling isn't left out and still runs.
  table.leaveOut("NSText", "ShowGuessPanel", "GNUstep's spelling panel waits for a spelling server longer than a row may run");
  table.expect("NSMutableAttributedString", {"BeginEditing", "EndEditing", "IsEditing", "MutableString", "Description", "Length", "StringValue", "VariantValue", "AttributeAtIndex", "AttributedSubstringFromRange", "AttributesAtIndex_LongestEffectiveRange", "BlockRange", "BoundingRect", "ContainsAttachments", "Data", "DocFormat", "DoubleClickRange", "Draw", "FontAttributes", "GetURL", "IsEqual", "ListIndex", "NextWord", "PreviousHyphenation", "PreviousLineBreak", "RTF", "RTFD", "RTFDFileWrapper", "RulerAttributes", "Size", "StringAttribute", "StringAttributes", "Substring", "TableRange", "AddAttribute", "AppendAttributedString", "DeleteCharactersInRange", "FixAttributes", "InsertAttributedString", "RemoveAttribute", "ReplaceCharactersInRange", "SetAttributedString", "SetAttributes", "Subscript", "Superscript", "Unscript"});
  table.expect("NSParagraphStyle", {"VariantValue", "LineBreakMode"});
  // A member that is left out keeps its place in this list: Cut, Paste, SelectedRange and
  // ShowGuessPanel are all named here and above. Copy and Copy_ are two different members; only
  // Copy, the pasteboard action, is left out.
  table.expect("NSText", {"VariantValue", "Alignment", "BaseWritingDirection", "AlignCenter", "AlignLeft", "AlignRight", "ChangeFont", "CheckSpelling", "Copy", "CopyFont", "CopyRuler", "Cut", "Delete", "Paste", "PasteFont", "PasteRuler", "ReadRTFD", "ReplaceWithRTF", "ReplaceWithRTFD", "ReplaceWithString", "RTFData", "RTFDData", "ScrollRangeToVisible", "SelectAll", "SetFont", "SetTextColor", "ShowGuessPanel", "SizeToFit", "Subscript", "Superscript", "ToggleRuler", "Underline", "Unscript", "WriteRTFD", "Copy_", "BackgroundColor", "DrawsBackground", "Editable", "FieldEditor", "Font", "HorizontallyResizable", "ImportsGraphics", "MaxSize", "MinSize", "RichText", "RulerVisible", "Selectable", "SelectedRange", "StringValue", "TextColor", "UsesFontPanel", "VerticallyResizable"});
  // Length, StringValue, IsEditing and MutableString are named here as well as under
  // NSMutableAttributedString. Editing members such as AppendAttributedString are expected only
  // there.
  table.expect("NSTextStorage", {"VariantValue", "Description", "AddLayoutManager", "EnsureAttributesAreFixedInRange", "RemoveLayoutManager", "Length", "StringValue", "IsEditing", "MutableString", "EditedRange", "FixesAttributesLazily", "LayoutManagers"});
  table.expect("NSLayoutManager", {"AddTextContainer", "InsertTextContainer", "RemoveTextContainer", "ReplaceTextStorage", "ShowsControlCharacters", "ShowsInvisibleCharacters", "TextContainers", "TextStorage"});
  table.expect("NSTextContainer", {"ContainsPoint", "IsSimpleRectangularTextContainer", "LineFragmentRect", "ReplaceLayoutManager", "ContainerSize", "HeightTracksTextView", "WidthTracksTextView", "LayoutManager", "LineFragmentPadding", "TextView"});
  // SelectedRanges and StartSpeaking are named although they are left out above. To take a member
  // out of the run, add a leaveOut with its reason and leave this list alone.
  table.expect("NSTextView", {"VariantValue", "BreakUndoCoalescing", "Complete", "StartSpeaking", "StopSpeaking", "Description", "BackgroundColor", "StringValue", "BacgroundColor", "SelectedRanges", "SelectionGranularity", "TextContainer", "TextStorage", "TypingAttributes"});
  table.expect("NSTextAttachment", {"VariantValue", "Description", "AttachmentCell"});
  table.expect("NSTextList", {"Marker", "ListOptions", "MarkerFormat", "StartingItemNumber"});
  table.expect("NSTextBlock", {"VariantValue", "BorderColor", "Bounds", "ContentWidth", "ContentWidthValueType", "DrawBackground", "Rect", "Value", "ValueType", "Width", "WidthValueType", "BackgroundColor", "VerticalAlignment"});
  // WidthValueType is expected both here and under NSTextBlock. DrawBlockBackground here and
  // DrawBackground there are separate names, each with its own entry.
  table.expect("NSTextTable", {"VariantValue", "WidthValueType", "BlockBounds", "BlockRect", "DrawBlockBackground", "CollapsesBorders", "HidesEmptyCells", "LayoutAlgorithm", "NumberOfColumns"});
  table.expect("NSTextTableBlock", {"ColumnSpan", "RowSpan", "StartingColumn", "StartingRow", "Table"});
  record(table);
}

// Network services see a private bus without a daemon as the system bus: nothing is published.
TEST(Sweep, NotificationsServicesSpeechAndMedia) {
  if (!testing_support::inAFreshProcessWithin(kSweepSeconds)) return;
  // The daemons come before any wrapper is registered and before the first row, so that whatever
  // connects later finds them. The object has a name so that it lasts to the end of the test; an
  // unnamed temporary would be destroyed at the end of this line, before the run.
  testing_support::Daemons daemons{testing_support::Daemon::SessionBus, testing_support::Daemon::NotificationCenter};
  // The session bus address is read after daemons is built, and the order matters: read earlier,
  // it would be whatever the environment held before the private bus was there. Locals are
  // destroyed in reverse order, so systemBus goes before the daemons whose address it holds.
  testing_support::ScopedVariable systemBus("DBUS_SYSTEM_BUS_ADDRESS", std::getenv("DBUS_SESSION_BUS_ADDRESS"));
  Cocoa::RegisterNotificationWrappers();
  Cocoa::RegisterServiceWrappers();
  asTheProgramStarts();
  sweep::Table table;
  table.rowsPerChild(12);
  // Added directly, since this test doesn't go through addStyledStrings. It is also the only test
  // with an expected list for NSObject itself.
  addRootMembers(table);
  addServiceMembers(table);
  addNotificationAndMediaMembers(table);
  // Speaks out loud; StartSpeakingStringToURL is the same member writing to a file instead.
  table.leaveOut("NSSpeechSynthesizer", "StartSpeakingText", "speaks out loud");
  table.expect("NSNetService", {"SetDelegate", "GetDelegate", "InitForPublishing", "InitForResolving", "TXTData", "State", "ServiceTXTDictionary", "Resolve", "Stop", "Publish", "StartMonitoring", "StopMonitoring", "Addresses", "Domain", "HostName", "Name", "Port", "RemoveFromRunLoop", "ScheduleInRunLoop", "Type", "sockaddrToString", "DataFromTXTRecordDictionary", "DictionaryFromTXTRecordData"});
  table.expect("NSUserNotificationCenter", {"VariantValue", "DeliveredNotifications", "DeliverNotification", "RemoveAllDeliveredNotifications", "RemoveDeliveredNotification", "RemoveScheduledNotification", "ScheduledNotifications", "ScheduleNotification"});
  table.expect("NSUserNotification", {"VariantValue", "Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "Print", "Available", "ActionButtonTitle", "ActivationType", "ActualDeliveryDate", "ContentImage", "DeliveryDate", "DeliveryRepeatInterval", "DeliveryTimeZone", "HasActionButton", "InformativeText", "IsPresented", "IsRemote", "otherButtonTitle", "SoundName", "Subtitle", "Title", "UserInfo"});
  table.expect("NSNotification", {"VariantValue", "Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "AssociatedObject", "Name", "UserInfo", "Create"});
  table.expect("NSNotificationCenter", {"VariantValue", "Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "AddObserver", "PostNotification", "RemoveObserver", "DefaultCenter"});
  // The ten members of the root class. Many lists repeat them by name, NSNotification and AVAsset
  // among them, while NSNetService has none and NSUserNotificationCenter only VariantValue. A new
  // root member has to be added to each list that repeats them, not just here.
  table.expect("NSObject", {"VariantValue", "Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass"});
  table.expect("NSNetServiceBrowser", {"SearchForAllServiceTypes", "SearchForBrowsableDomains", "SearchForServicesOfType", "StopSearch"});
  table.expect("NSSpeechSynthesizer", {"VariantValue", "Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "ContinueSpeaking", "GetDelegate", "IsSpeaking", "ObjectForProperty", "PauseSpeakingAtBoundary", "PhonemesFromText", "StartSpeakingStringToURL", "StartSpeakingText", "StopSpeaking", "StopSpeakingAtBoundary", "Rate", "Voice", "Volume", "Description", "AttributesForVoice", "AvailableVoices", "DefaultVoice", "IsAnyApplicationSpeaking"});
  table.expect("AVAsset", {"VariantValue", "Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "AvailableMetadataFormats", "CommonMetadata", "MetadataForFormat", "Tracks", "CreationDate", "Duration", "DurationInSeconds", "HasProtectedContent", "Lyrics", "PreferredRate", "PreferredVolume", "Description", "AssetWithURL"});
  // No member that creates a track is listed, while AVAsset has AssetWithURL and Tracks. In
  // AVFoundation a track is reached through its asset, so a sample track depends on an asset that
  // loads.
  table.expect("AVAssetTrack", {"VariantValue", "Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "AvailableMetadataFormats", "AvailableTrackAssociationTypes", "CommonMetadata", "MetadataForFormat", "Asset", "Enabled", "ExtendedLanguageTag", "LanguageCode", "MediaType", "PreferredVolume", "Description"});
  table.expect("AVMetadataItem", {"Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "VariantValue", "CommonKey", "DataValue", "DateValue", "Duration", "DurationInSeconds", "ExtraAttributes", "Key", "KeySpace", "Locale", "NumberValue", "PictureValue", "StringValue", "Time", "Value"});
  record(table);
}

TEST(Sweep, BundlesFilesAndHosts) {
  if (!testing_support::inAFreshProcessWithin(kSweepSeconds)) return;
  // The same registration is used by the workspace test below, so a change to what it registers
  // touches both tests.
  Cocoa::RegisterSystemWrappers();
  asTheProgramStarts();
  sweep::Table table;
  table.rowsPerChild(12);
  addRootMembers(table);
  addBundleMembers(table);
  // Load and Unload change the code loaded in a process. A forked child has its own copy of that
  // state, so neither the test's process nor children forked later see the change; rows in the
  // same child do.
  table.expect("NSBundle", {"VariantValue", "IsLoaded", "MainBundle", "Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "AppStoreReceiptDirectory", "AppStoreReceiptURL", "BuiltInPlugInsDirectory", "BuiltInPlugInsPath", "BuiltInPlugInsURL", "BundleDirectory", "BundleIdentifier", "BundlePath", "BundleURL", "ContextHelp", "DevelopmentLocalization", "ExecutableArchitectures", "ExecutableFile", "ExecutablePath", "ExecutableURL", "FileForAuxiliaryExecutable", "FileForImageResource", "FileForResource", "FilesForResources", "InfoDictionary", "Load", "LoadAndReturnError", "LoadClass", "Localizations", "LocalizedInfoDictionary", "LocalizedString", "NSLoadedClasses", "ObjectForInfoDictionaryKey", "PathForAuxiliaryExecutable", "PathForImageResource", "PathForResource", "PathForSoundResource", "PathsForResources", "PreferredLocalizations", "PreflightAndReturnError", "PrincipalClass", "PrivateFrameworksDirectory", "PrivateFrameworksPath", "PrivateFrameworksURL", "ResourcePath", "ResourcesDirectory", "ResourceURL", "SharedFrameworksDirectory", "SharedFrameworksPath", "SharedFrameworksURL", "SharedSupportDirectory", "SharedSupportPath", "SharedSupportURL", "Unload", "URLForAuxiliaryExecutable", "URLForImageResource", "URLForResource", "URLsForResources", "AllBundles", "AllFrameworks", "LoadFromClass", "LoadFromFile", "LoadFromIdentifier", "LoadFromPath", "LoadFromURL"});
  // Closing a handle in a forked child leaves the parent's descriptor open, because each process
  // has its own table. The file offset is shared across a fork, though, so a seek or read on an
  // inherited descriptor also moves the parent's position.
  table.expect("NSFileHandle", {"VariantValue", "FileDescriptor", "Offset", "Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "AvailableData", "Close", "Read", "ReadAll", "SeekToEndofFile", "Synchronize", "Truncate", "Write", "NewReadHandle", "NewWriteHandle", "NewReadWriteHandle", "Null", "Stdin", "Stdout", "Stderr"});
  table.expect("NSHost", {"VariantValue", "Address", "Addresses", "LocalizedName", "Name", "Names", "Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "CurrentHost", "GetByName", "CreateWithName", "GetByAddress", "CreateWithAddress"});
  // isDirectory, isRegularFile and isSymbolicLink begin with a small letter, unlike their
  // neighbours. The strings follow the members' spelling and shouldn't be evened out.
  table.expect("NSFileWrapper", {"VariantValue", "FileAttributes", "Filename", "PreferredFilename", "isDirectory", "isRegularFile", "isSymbolicLink", "Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "AddFileWrapper", "AddRegularFile", "FileWrappers", "Key", "MatchesContents", "Read", "RegularFileContents", "RemoveFileWrapper", "SerializedRepresentation", "SymbolicLinkURL", "Write"});
  record(table);
}

// The defaults and the pasteboards are put back as they were; the rows' pasteboard has a name of its own.
TEST(Sweep, WorkspaceUrlsProcessesDefaultsAndPasteboards) {
  if (!testing_support::inAFreshProcessWithin(kSweepSeconds)) return;
  // Declared first so that it is destroyed last: the defaults are put back after the table and the
  // daemons are gone. Moving it below App() would let the application object start with the user's
  // defaults instead.
  testing_support::FreshDefaults defaults;
  testing_support::Daemons daemons{testing_support::Daemon::Pasteboard};
  // Made after the defaults and the pasteboard daemon are in place, since the application object
  // may use either, and before any wrapper is registered.
  Cocoa::NSApplication::App();
  Cocoa::RegisterAppKitWrappers();
  Cocoa::RegisterURLProcessWrappers();
  Cocoa::RegisterSystemWrappers();
  asTheProgramStarts();
  sweep::Table table;
  table.rowsPerChild(12);
  addRootMembers(table);
  addWorkspaceMembers(table);
  addUrlAndProcessMembers(table);
  addDefaultsAndPasteboardMembers(table);
  // Each starts an application, a file manager or a browser, or changes the desktop.
  for (const char* member : {"OpenFile", "OpenURL", "LaunchApplication", "SelectFile", "RevealFiles", "RevealFileURLs",
                             "ShowSearchResults", "SetDesktopImageURL"})
    table.leaveOut("NSWorkspace", member, "starts another application or changes the desktop");
  // This one reaches beyond the test, to applications the user has open, so it can't be run even
  // in a child process.
  table.leaveOut("NSRunningApplication", "TerminateAutomaticallyTerminableApplications", "ends other applications");
  // The one running application a row can have is its own process, which these end.
  table.leaveOut("NSRunningApplication", "Terminate", "ends the row's own process");
  // Ending the child would also take away the rows that come after this one in the same group of
  // twelve, and their results with them.
  table.leaveOut("NSRunningApplication", "ForceTerminate", "ends the row's own process");
  // The eight members left out above are named here too. PerformDestroy, PerformMoveToTrash,
  // RecycleURLs and UnmountAndEjectDevice have no exception, so the arguments in their rows decide
  // what is touched; change those with care.
  table.expect("NSWorkspace", {"VariantValue", "RegisterNotifications", "SharedWorkspace", "Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "NSWorkspaceApplicationKey", "NSWorkspaceVolumeLocalizedNameKey", "NSWorkspaceVolumeOldLocalizedNameKey", "NSWorkspaceVolumeOldURLKey", "NSWorkspaceVolumeURLKey", "URLForAppToOpenURL", "ApplicationFile", "BundleFile", "ApplicationURL", "URLForApplicationWithBundleIdentifier", "ApplicationURLForFileURL", "FrontmostApplication", "HideOtherApplications", "LaunchApplication", "NSWorkspaceLaunchConfigurationAppleEvent", "NSWorkspaceLaunchConfigurationArchitecture", "NSWorkspaceLaunchConfigurationArguments", "NSWorkspaceLaunchConfigurationEnvironment", "OpenFile", "OpenURL", "ShowSearchResults", "SetDesktopImageURL", "PerformCopy", "PerformMove", "PerformDestroy", "PerformMoveToTrash", "IconForFile", "IconForFiles", "FileTypeIcon", "SelectFile", "RevealFiles", "RevealFileURLs", "FileInfo", "FileSystemInfo", "IsFilePackage", "IsValidExtension", "FinderLabels", "FinderLabelColors", "UTIOfFile", "UTIConformsTo", "UTILocalizedDescription", "UTIPreferredFilenameExtension", "PerformFileOperation", "DuplicateURLs", "RecycleURLs", "DesktopImageURL", "UnmountAndEjectDevice", "NSApplicationFileType", "NSDirectoryFileType", "NSFilesystemFileType", "NSPlainFileType", "NSShellCommandFileType", "NSWorkspaceCompressOperation", "NSWorkspaceCopyOperation", "NSWorkspaceDecompressOperation", "NSWorkspaceDecryptOperation", "NSWorkspaceDestroyOperation", "NSWorkspaceDuplicateOperation", "NSWorkspaceEncryptOperation", "NSWorkspaceLinkOperation", "NSWorkspaceMoveOperation", "NSWorkspaceRecycleOperation", "NSWorkspaceDesktopImageAllowClippingKey", "NSWorkspaceDesktopImageFillColorKey", "NSWorkspaceDesktopImageScalingKey"});
  // Activate, Hide and Unhide aren't left out, as they leave the process alive. Of this class,
  // only the three members that end a process are kept from running.
  table.expect("NSRunningApplication", {"VariantValue", "ExecutableArchitecture", "Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "Activate", "ForceTerminate", "Hide", "Terminate", "Unhide", "CurrentApplication", "RunningApplication", "TerminateAutomaticallyTerminableApplications", "ActivationPolicy", "Active", "BundleIdentifier", "BundleURL", "ExecutableURL", "FinishedLaunching", "Hidden", "Icon", "LaunchDate", "LocalizedName", "OwnsMenuBar", "ProcessIdentifier", "Terminated"});
  // pathExtension and PathExtension are two entries that differ only in the case of one letter.
  // Both are expected, so neither is a duplicate to be removed.
  table.expect("NSURL", {"VariantValue", "IsReachable", "LastError", "Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "AppendComponent", "AppendExtension", "BaseURL", "BookmarkData", "DeleteExtension", "DeleteLastComponent", "IsEqual", "PathComponents", "pathExtension", "ResourceSpecifier", "ResourceValue", "ResourceValuePtr", "ResourceValues", "StartAccessingSecurityScopedResource", "StopAccessingSecurityScopedResource", "WriteToPasteboard", "PathExtension", "Create", "CreateWithString", "CreateWithFile", "CreateFromPasteboard", "CreateWithBookmark", "absoluteString", "Fragment", "Host", "LastPathComponent", "ParameterString", "Password", "Path", "Query", "RelativePath", "RelativeString", "Scheme", "User", "Port", "absoluteURL", "FilePathURL", "FileReferenceURL", "ResolveSymlinks", "StandardizedPathURL", "StandardizedURL", "IsFile", "IsFileReference", "IsDirectory", "Item", "WriteBookmark"});
  // ClearContents, SetData and WriteObjects change what a pasteboard holds. Their rows should stay
  // on the pasteboard with its own name and not move to the one from GeneralPasteboard, which
  // other applications share.
  table.expect("NSPasteboard", {"VariantValue", "DragPboard", "FindPboard", "FontPboard", "RulerPboard", "NSDragPboard", "NSFindPboard", "NSFontPboard", "NSGeneralPboard", "ChangeCount", "Items", "Name", "Types", "Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "AvailableType", "CanReadItem", "CanReadObject", "ClearContents", "DataForType", "IndexOf", "PropertyList", "ReadObjects", "ReleaseGlobally", "SetData", "SetPropertyList", "SetStringData", "StringData", "TypesFilterable", "WriteObjects", "GeneralPasteboard", "GetPasteboard"});
  table.expect("NSPasteboardItem", {"VariantValue", "Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "AvailableTypeFromArray", "DataForType", "PropertyList", "PropertyListForType", "SetDataForType", "SetPropertyListForType", "SetStringForType", "StringForType", "Types"});
  // Remove and RegisterDefaults change the defaults, and Synchronize is there to write them out,
  // which is why this test begins with FreshDefaults. A row for these in another test would need
  // the same guard.
  table.expect("NSUserDefaults", {"StandardUserDefaults", "VariantValue", "DictionaryRepresentation", "Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "ArrayValue", "BooleanValue", "DataValue", "DictionaryValue", "DoubleValue", "FloatValue", "IntegerValue", "ObjectIsForcedForKey", "ObjectValue", "RegisterDefaults", "Remove", "StringValue", "Synchronize", "URLValue"});
  table.expect("NSProcessInfo", {"VariantValue", "ProcessInfo", "ActiveProcessorCount", "AutomaticTerminationSupportEnabled", "Environment", "GloballyUniqueString", "HostName", "OperatingSystem", "OperatingSystemName", "OperatingSystemVersion", "OperatingSystemVersionString", "PhysicalMemory", "ProcessIdentifier", "ProcessName", "ProcessorCount", "SystemUptime", "Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "DisableAutomaticTermination", "DisableSuddenTermination", "EnableAutomaticTermination", "EnableSuddenTermination"});
  table.expect("NSPrinter", {"VariantValue", "LanguageLevel", "Name", "Type", "Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "BooleanValue", "DeviceDescription", "IntegerValue", "IsKeyInTable", "NSRectValue", "NSSizeValue", "PageSize", "SingleValue", "StringListValue", "StringValue", "TableStatus", "CreateWithName", "CreateWithType", "Get", "Names", "Types"});
  table.expect("ODSession", {"VariantValue", "Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "NodeNames"});
  // Just the one member: unlike ODSession above, this list doesn't repeat the root members.
  table.expect("ODNode", {"SubnodeNames"});
  record(table);
}

}  // namespace
