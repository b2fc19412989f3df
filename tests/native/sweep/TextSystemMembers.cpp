// Written by tests/native/sweep/generate-members addTextSystemMembers Cocoa: every public member of the classes.
#include "tests/native/sweep/Sweep.h"

// Deprecated members are swept too.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include "tests/native/sweep/TextAndSystemSamples.h"
#include "native/text/NSMutableAttributedString.h"
#include "native/text/NSMutableParagraphStyle.h"
#include "native/text/NSParagraphStyle.h"
#include "native/text/NSTextAttachment.h"
#include "native/text/NSTextBlock.h"
#include "native/text/NSTextContainer.h"
#include "native/text/NSTextList.h"
#include "native/text/NSTextStorage.h"
#include "native/text/NSTextTable.h"
#include "native/text/NSTextTableBlock.h"
#include "native/text/NSLayoutManager.h"

// Hands the sweep table a callable for each listed constructor, static function and method of the
// Cocoa text classes. Each block fetches one class's entry through table.of, passing its name and
// base names, then adds lambdas whose parameter types state what the sweep has to supply. This
// function runs none of the wrapped members: that happens when a lambda is invoked with a receiver
// and arguments. The lambdas capture nothing, so they share no state through this function.
// Results are cast to void, so a run can reveal a throw or a crash but checks no returned value.
void addTextSystemMembers(sweep::Table& table) {
  using namespace Cocoa;
  {
    // The & matters: plain auto would at best fill a copy and leave the table's own entry without
    // these members. The braces around each block end the scope of c, so the next class can reuse
    // the name. Class and base are also given as strings, which the compiler does not check
    // against the template argument, so a misspelt name would still build.
    auto& c = table.of<Cocoa::NSMutableAttributedString>("NSMutableAttributedString", {"NSAttributedString"});
    // Overloads share the label Constructor, so the label alone does not identify an entry; the
    // parameter list does. The object lives until the lambda's closing brace, so one call
    // exercises the destructor as well as the constructor. Brace initialisation also rejects
    // narrowing conversions that parentheses would let through.
    c.constructor("Constructor", [](struct objc_object * a0, bool a1) { Cocoa::NSMutableAttributedString made{a0, a1}; });
    // The empty braces are needed to build an object. Written as made(), the statement would
    // declare a function and construct nothing.
    c.constructor("Constructor", []() { Cocoa::NSMutableAttributedString made{}; });
    c.constructor("Constructor", [](const std::string & a0) { Cocoa::NSMutableAttributedString made{a0}; });
    // The range goes through as given, with no clipping to the text. An NSRange is a location and
    // a length: on five characters, {3, 2} ends at 3 + 2 = 5 and fits, while {3, 3} ends at 6 and
    // runs past the end. Whoever supplies the receiver and the range has to make the two agree.
    c.method("AddAttribute", [](Cocoa::NSMutableAttributedString& self, const std::string & a0, const Variant & a1, Cocoa::NSRange a2) { (void)self.AddAttribute(a0, a1, a2); });
    c.method("AppendAttributedString", [](Cocoa::NSMutableAttributedString& self, const std::shared_ptr<NSAttributedString> & a0) { (void)self.AppendAttributedString(a0); });
    // Cocoa expects each BeginEditing to be balanced by an EndEditing on the same object. They are
    // two separate entries here, so the balance depends on how the entries are run and not on
    // these lambdas.
    c.method("BeginEditing", [](Cocoa::NSMutableAttributedString& self) { (void)self.BeginEditing(); });
    c.method("DeleteCharactersInRange", [](Cocoa::NSMutableAttributedString& self, Cocoa::NSRange a0) { (void)self.DeleteCharactersInRange(a0); });
    c.method("EndEditing", [](Cocoa::NSMutableAttributedString& self) { (void)self.EndEditing(); });
    c.method("FixAttributes", [](Cocoa::NSMutableAttributedString& self, Cocoa::NSRange a0) { (void)self.FixAttributes(a0); });
    // The index is a position between characters, so Cocoa accepts the length itself. For a
    // five-character text, 0 inserts at the front, 5 appends, and 6 is out of range.
    c.method("InsertAttributedString", [](Cocoa::NSMutableAttributedString& self, const std::shared_ptr<NSAttributedString> & a0, long a1) { (void)self.InsertAttributedString(a0, a1); });
    c.method("RemoveAttribute", [](Cocoa::NSMutableAttributedString& self, const std::string & a0, Cocoa::NSRange a1) { (void)self.RemoveAttribute(a0, a1); });
    // The two overloads differ only in the pointee of the second argument. The typed parameter
    // settles which one is called; a bare nullptr would convert equally well to either shared_ptr
    // and make the call ambiguous.
    c.method("ReplaceCharactersInRange", [](Cocoa::NSMutableAttributedString& self, Cocoa::NSRange a0, const std::shared_ptr<NSAttributedString> & a1) { (void)self.ReplaceCharactersInRange(a0, a1); });
    c.method("ReplaceCharactersInRange", [](Cocoa::NSMutableAttributedString& self, Cocoa::NSRange a0, const std::shared_ptr<NSString> & a1) { (void)self.ReplaceCharactersInRange(a0, a1); });
    c.method("SetAttributedString", [](Cocoa::NSMutableAttributedString& self, const std::shared_ptr<NSAttributedString> & a0) { (void)self.SetAttributedString(a0); });
    c.method("SetAttributes", [](Cocoa::NSMutableAttributedString& self, const std::shared_ptr<NSDictionary> & a0, Cocoa::NSRange a1) { (void)self.SetAttributes(a0, a1); });
    c.method("Subscript", [](Cocoa::NSMutableAttributedString& self, Cocoa::NSRange a0) { (void)self.Subscript(a0); });
    c.method("Superscript", [](Cocoa::NSMutableAttributedString& self, Cocoa::NSRange a0) { (void)self.Superscript(a0); });
    c.method("Unscript", [](Cocoa::NSMutableAttributedString& self, Cocoa::NSRange a0) { (void)self.Unscript(a0); });
    // A const self turns the lambda into a compile-time check as well: if the member lost its
    // const qualifier, this line would stop building.
    c.method("IsEditing", [](const Cocoa::NSMutableAttributedString& self) { (void)self.IsEditing(); });
    c.method("MutableString", [](const Cocoa::NSMutableAttributedString& self) { (void)self.MutableString(); });
  }
  {
    // The base is named here although its own block comes later, which works because bases are
    // passed as text and not as entries. This block adds no constructor, so a receiver for the
    // method below has to come from elsewhere.
    auto& c = table.of<Cocoa::NSMutableParagraphStyle>("NSMutableParagraphStyle", {"NSParagraphStyle"});
    // This overload takes a value and needs a mutable receiver, while the reading overload is
    // listed under NSParagraphStyle. In C++ a member declared in a derived class hides base
    // members of the same name unless a using declaration brings them back, so the two are
    // exercised through their own classes.
    c.method("LineBreakMode", [](Cocoa::NSMutableParagraphStyle& self, long a0) { (void)self.LineBreakMode(a0); });
  }
  {
    auto& c = table.of<Cocoa::NSParagraphStyle>("NSParagraphStyle", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSParagraphStyle made{a0, a1}; });
    // A static member has no receiver, so it goes through c.function and its lambda has no self
    // parameter.
    c.function("Default", []() { (void)Cocoa::NSParagraphStyle::Default(); });
    c.method("LineBreakMode", [](const Cocoa::NSParagraphStyle& self) { (void)self.LineBreakMode(); });
  }
  {
    auto& c = table.of<Cocoa::NSTextAttachment>("NSTextAttachment", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSTextAttachment made{a0, a1}; });
    c.constructor("Constructor", [](const std::shared_ptr<NSFileWrapper> & a0) { Cocoa::NSTextAttachment made{a0}; });
    c.method("AttachmentCell", [](const Cocoa::NSTextAttachment& self) { (void)self.AttachmentCell(); });
    // The cell travels as a raw object pointer, whereas the file wrapper below travels as a
    // shared_ptr. The raw type says nothing about ownership, and the lambda neither retains nor
    // releases, so the object must stay alive at least for the duration of the call.
    c.method("AttachmentCell", [](Cocoa::NSTextAttachment& self, struct objc_object * a0) { (void)self.AttachmentCell(a0); });
    c.method("FileWrapper", [](const Cocoa::NSTextAttachment& self) { (void)self.FileWrapper(); });
    c.method("FileWrapper", [](Cocoa::NSTextAttachment& self, const std::shared_ptr<NSFileWrapper> & a0) { (void)self.FileWrapper(a0); });
  }
  {
    auto& c = table.of<Cocoa::NSTextBlock>("NSTextBlock", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSTextBlock made{a0, a1}; });
    c.constructor("Constructor", []() { Cocoa::NSTextBlock made{}; });
    // Three overloads share this name. A colour alone or a number with a colour needs a mutable
    // receiver, while a number alone works on a const one. Keeping the exact parameter types here
    // is what directs each entry to a different overload.
    c.method("BorderColor", [](Cocoa::NSTextBlock& self, const std::shared_ptr<NSColor> & a0) { (void)self.BorderColor(a0); });
    c.method("BorderColor", [](const Cocoa::NSTextBlock& self, long a0) { (void)self.BorderColor(a0); });
    c.method("BorderColor", [](Cocoa::NSTextBlock& self, long a0, const std::shared_ptr<NSColor> & a1) { (void)self.BorderColor(a0, a1); });
    // Bounds and Rect take the same last three arguments but start differently: an NSRect here, an
    // NSPoint in Rect. The two struct types do not convert to each other, so exchanging the member
    // names would not compile.
    c.method("Bounds", [](const Cocoa::NSTextBlock& self, Cocoa::NSRect a0, Cocoa::NSRect a1, const std::shared_ptr<NSTextContainer> & a2, Cocoa::NSRange a3) { (void)self.Bounds(a0, a1, a2, a3); });
    c.method("ContentWidth", [](const Cocoa::NSTextBlock& self) { (void)self.ContentWidth(); });
    c.method("ContentWidth", [](Cocoa::NSTextBlock& self, unsigned int a0, double a1) { (void)self.ContentWidth(a0, a1); });
    c.method("ContentWidthValueType", [](const Cocoa::NSTextBlock& self) { (void)self.ContentWidthValueType(); });
    c.method("DrawBackground", [](const Cocoa::NSTextBlock& self, Cocoa::NSRect a0, struct objc_object * a1, Cocoa::NSRange a2, const std::shared_ptr<NSLayoutManager> & a3) { (void)self.DrawBackground(a0, a1, a2, a3); });
    c.method("Rect", [](const Cocoa::NSTextBlock& self, Cocoa::NSPoint a0, Cocoa::NSRect a1, const std::shared_ptr<NSTextContainer> & a2, Cocoa::NSRange a3) { (void)self.Rect(a0, a1, a2, a3); });
    c.method("Value", [](const Cocoa::NSTextBlock& self, unsigned int a0) { (void)self.Value(a0); });
    c.method("Value", [](Cocoa::NSTextBlock& self, unsigned int a0, unsigned int a1, double a2) { (void)self.Value(a0, a1, a2); });
    c.method("ValueType", [](const Cocoa::NSTextBlock& self, unsigned int a0) { (void)self.ValueType(a0); });
    // Argument count separates the Width overloads: two numbers read on a const receiver, three or
    // four write on a mutable one. The writing forms end in a double, and the four-argument form
    // has one more long than the three-argument form.
    c.method("Width", [](const Cocoa::NSTextBlock& self, long a0, long a1) { (void)self.Width(a0, a1); });
    c.method("Width", [](Cocoa::NSTextBlock& self, unsigned int a0, long a1, long a2, double a3) { (void)self.Width(a0, a1, a2, a3); });
    c.method("Width", [](Cocoa::NSTextBlock& self, unsigned int a0, long a1, double a2) { (void)self.Width(a0, a1, a2); });
    c.method("WidthValueType", [](const Cocoa::NSTextBlock& self, long a0, long a1) { (void)self.WidthValueType(a0, a1); });
    c.method("BackgroundColor", [](const Cocoa::NSTextBlock& self) { (void)self.BackgroundColor(); });
    c.method("BackgroundColor", [](Cocoa::NSTextBlock& self, const std::shared_ptr<NSColor> & a0) { (void)self.BackgroundColor(a0); });
    c.method("VerticalAlignment", [](const Cocoa::NSTextBlock& self) { (void)self.VerticalAlignment(); });
    c.method("VerticalAlignment", [](Cocoa::NSTextBlock& self, unsigned int a0) { (void)self.VerticalAlignment(a0); });
  }
  {
    auto& c = table.of<Cocoa::NSTextContainer>("NSTextContainer", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSTextContainer made{a0, a1}; });
    c.constructor("Constructor", [](Cocoa::NSSize a0) { Cocoa::NSTextContainer made{a0}; });
    c.method("ContainsPoint", [](const Cocoa::NSTextContainer& self, Cocoa::NSPoint a0) { (void)self.ContainsPoint(a0); });
    c.method("IsSimpleRectangularTextContainer", [](const Cocoa::NSTextContainer& self) { (void)self.IsSimpleRectangularTextContainer(); });
    // The last parameter is a non-const reference, so the sweep must supply a real NSRect
    // variable; a temporary cannot bind to it. Taking a3 by value would still compile, but
    // anything the member wrote there would land in the lambda's copy and be lost.
    c.method("LineFragmentRect", [](const Cocoa::NSTextContainer& self, Cocoa::NSRect a0, unsigned int a1, unsigned int a2, Cocoa::NSRect & a3) { (void)self.LineFragmentRect(a0, a1, a2, a3); });
    // ReplaceLayoutManager and the LayoutManager setter take the same argument type, so calling
    // one in place of the other would compile unnoticed. The label and the call inside each lambda
    // have to be kept in step by hand or by the generator.
    c.method("ReplaceLayoutManager", [](Cocoa::NSTextContainer& self, const std::shared_ptr<NSLayoutManager> & a0) { (void)self.ReplaceLayoutManager(a0); });
    c.method("ContainerSize", [](const Cocoa::NSTextContainer& self) { (void)self.ContainerSize(); });
    c.method("ContainerSize", [](Cocoa::NSTextContainer& self, Cocoa::NSSize a0) { (void)self.ContainerSize(a0); });
    c.method("HeightTracksTextView", [](const Cocoa::NSTextContainer& self) { (void)self.HeightTracksTextView(); });
    c.method("HeightTracksTextView", [](Cocoa::NSTextContainer& self, bool a0) { (void)self.HeightTracksTextView(a0); });
    c.method("LayoutManager", [](const Cocoa::NSTextContainer& self) { (void)self.LayoutManager(); });
    c.method("LayoutManager", [](Cocoa::NSTextContainer& self, const std::shared_ptr<NSLayoutManager> & a0) { (void)self.LayoutManager(a0); });
    c.method("LineFragmentPadding", [](const Cocoa::NSTextContainer& self) { (void)self.LineFragmentPadding(); });
    c.method("LineFragmentPadding", [](Cocoa::NSTextContainer& self, double a0) { (void)self.LineFragmentPadding(a0); });
    c.method("TextView", [](const Cocoa::NSTextContainer& self) { (void)self.TextView(); });
    // Only a reference to a shared_ptr passes through, so a declaration of NSTextView is enough
    // for this line; the full class is not needed.
    c.method("TextView", [](Cocoa::NSTextContainer& self, const std::shared_ptr<NSTextView> & a0) { (void)self.TextView(a0); });
    c.method("WidthTracksTextView", [](const Cocoa::NSTextContainer& self) { (void)self.WidthTracksTextView(); });
    c.method("WidthTracksTextView", [](Cocoa::NSTextContainer& self, bool a0) { (void)self.WidthTracksTextView(a0); });
  }
  {
    auto& c = table.of<Cocoa::NSTextList>("NSTextList", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSTextList made{a0, a1}; });
    c.constructor("Constructor", [](const std::string & a0, unsigned int a1) { Cocoa::NSTextList made{a0, a1}; });
    c.method("Marker", [](const Cocoa::NSTextList& self, long a0) { (void)self.Marker(a0); });
    c.method("ListOptions", [](const Cocoa::NSTextList& self) { (void)self.ListOptions(); });
    c.method("MarkerFormat", [](const Cocoa::NSTextList& self) { (void)self.MarkerFormat(); });
    c.method("StartingItemNumber", [](const Cocoa::NSTextList& self) { (void)self.StartingItemNumber(); });
    c.method("StartingItemNumber", [](Cocoa::NSTextList& self, long a0) { (void)self.StartingItemNumber(a0); });
  }
  {
    // The inherited editing calls are listed under NSMutableAttributedString and are not repeated
    // here. The one constructor in this block wraps an existing native object, so making a storage
    // this way needs a native text storage first.
    auto& c = table.of<Cocoa::NSTextStorage>("NSTextStorage", {"NSMutableAttributedString"});
    c.constructor("Constructor", [](struct objc_object * a0, bool a1) { Cocoa::NSTextStorage made{a0, a1}; });
    // In Cocoa's text system ownership runs from the storage to its layout managers and from those
    // to their text containers, while the links back do not own. A sample manager therefore needs
    // its storage kept alive for as long as its text is used.
    c.method("AddLayoutManager", [](Cocoa::NSTextStorage& self, const std::shared_ptr<NSLayoutManager> & a0) { (void)self.AddLayoutManager(a0); });
    c.method("EnsureAttributesAreFixedInRange", [](Cocoa::NSTextStorage& self, Cocoa::NSRange a0) { (void)self.EnsureAttributesAreFixedInRange(a0); });
    c.method("RemoveLayoutManager", [](Cocoa::NSTextStorage& self, const std::shared_ptr<NSLayoutManager> & a0) { (void)self.RemoveLayoutManager(a0); });
    c.method("EditedRange", [](const Cocoa::NSTextStorage& self) { (void)self.EditedRange(); });
    c.method("FixesAttributesLazily", [](const Cocoa::NSTextStorage& self) { (void)self.FixesAttributesLazily(); });
    c.method("LayoutManagers", [](const Cocoa::NSTextStorage& self) { (void)self.LayoutManagers(); });
  }
  {
    auto& c = table.of<Cocoa::NSTextTable>("NSTextTable", {"NSTextBlock"});
    c.constructor("Constructor", [](struct objc_object * a0, bool a1) { Cocoa::NSTextTable made{a0, a1}; });
    c.constructor("Constructor", []() { Cocoa::NSTextTable made{}; });
    // The three Block members mirror Bounds, Rect and DrawBackground of NSTextBlock, with the
    // table block added in front. The remaining arguments keep the same order, so a change to one
    // family is best compared with the other.
    c.method("BlockBounds", [](const Cocoa::NSTextTable& self, const std::shared_ptr<NSTextTableBlock> & a0, Cocoa::NSRect a1, Cocoa::NSRect a2, const std::shared_ptr<NSTextContainer> & a3, Cocoa::NSRange a4) { (void)self.BlockBounds(a0, a1, a2, a3, a4); });
    c.method("BlockRect", [](const Cocoa::NSTextTable& self, const std::shared_ptr<NSTextTableBlock> & a0, Cocoa::NSPoint a1, Cocoa::NSRect a2, const std::shared_ptr<NSTextContainer> & a3, Cocoa::NSRange a4) { (void)self.BlockRect(a0, a1, a2, a3, a4); });
    c.method("DrawBlockBackground", [](const Cocoa::NSTextTable& self, const std::shared_ptr<NSTextTableBlock> & a0, Cocoa::NSRect a1, struct objc_object * a2, Cocoa::NSRange a3, const std::shared_ptr<NSLayoutManager> & a4) { (void)self.DrawBlockBackground(a0, a1, a2, a3, a4); });
    c.method("CollapsesBorders", [](const Cocoa::NSTextTable& self) { (void)self.CollapsesBorders(); });
    c.method("CollapsesBorders", [](Cocoa::NSTextTable& self, bool a0) { (void)self.CollapsesBorders(a0); });
    c.method("HidesEmptyCells", [](const Cocoa::NSTextTable& self) { (void)self.HidesEmptyCells(); });
    c.method("HidesEmptyCells", [](Cocoa::NSTextTable& self, bool a0) { (void)self.HidesEmptyCells(a0); });
    c.method("LayoutAlgorithm", [](const Cocoa::NSTextTable& self) { (void)self.LayoutAlgorithm(); });
    c.method("LayoutAlgorithm", [](Cocoa::NSTextTable& self, unsigned int a0) { (void)self.LayoutAlgorithm(a0); });
    c.method("NumberOfColumns", [](const Cocoa::NSTextTable& self) { (void)self.NumberOfColumns(); });
    // The count is unsigned, so a negative sample cannot arrive as such: -1 converted to a 32-bit
    // unsigned int becomes 4294967295.
    c.method("NumberOfColumns", [](Cocoa::NSTextTable& self, unsigned int a0) { (void)self.NumberOfColumns(a0); });
  }
  {
    auto& c = table.of<Cocoa::NSTextTableBlock>("NSTextTableBlock", {"NSTextBlock"});
    c.constructor("Constructor", [](struct objc_object * a0, bool a1) { Cocoa::NSTextTableBlock made{a0, a1}; });
    c.constructor("Constructor", []() { Cocoa::NSTextTableBlock made{}; });
    // The four long arguments have one type, so the compiler cannot notice if two of them change
    // places. Their order must follow the constructor's declaration exactly.
    c.constructor("Constructor", [](const std::shared_ptr<NSTextTable> & a0, long a1, long a2, long a3, long a4) { Cocoa::NSTextTableBlock made{a0, a1, a2, a3, a4}; });
    // The position and span members appear only as const readers in this block, so the entries
    // here offer no way to alter them after construction.
    c.method("ColumnSpan", [](const Cocoa::NSTextTableBlock& self) { (void)self.ColumnSpan(); });
    c.method("RowSpan", [](const Cocoa::NSTextTableBlock& self) { (void)self.RowSpan(); });
    c.method("StartingColumn", [](const Cocoa::NSTextTableBlock& self) { (void)self.StartingColumn(); });
    c.method("StartingRow", [](const Cocoa::NSTextTableBlock& self) { (void)self.StartingRow(); });
    c.method("Table", [](const Cocoa::NSTextTableBlock& self) { (void)self.Table(); });
  }
  {
    auto& c = table.of<Cocoa::NSLayoutManager>("NSLayoutManager", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSLayoutManager made{a0, a1}; });
    c.constructor("Constructor", []() { Cocoa::NSLayoutManager made{}; });
    c.method("AddTextContainer", [](Cocoa::NSLayoutManager& self, const std::shared_ptr<NSTextContainer> & a0) { (void)self.AddTextContainer(a0); });
    // Insertion and removal have different index limits in Cocoa. With two containers, inserting
    // accepts 0 to 2, where 2 appends, but removing accepts only 0 and 1. With none, inserting at
    // 0 works and no index is valid for removal.
    c.method("InsertTextContainer", [](Cocoa::NSLayoutManager& self, const std::shared_ptr<NSTextContainer> & a0, long a1) { (void)self.InsertTextContainer(a0, a1); });
    c.method("RemoveTextContainer", [](Cocoa::NSLayoutManager& self, long a0) { (void)self.RemoveTextContainer(a0); });
    // The storage is changed through ReplaceTextStorage and read through TextStorage, so here the
    // reader and the writer do not share a name as most pairs above do.
    c.method("ReplaceTextStorage", [](Cocoa::NSLayoutManager& self, const std::shared_ptr<NSTextStorage> & a0) { (void)self.ReplaceTextStorage(a0); });
    c.method("ShowsControlCharacters", [](const Cocoa::NSLayoutManager& self) { (void)self.ShowsControlCharacters(); });
    c.method("ShowsControlCharacters", [](Cocoa::NSLayoutManager& self, bool a0) { (void)self.ShowsControlCharacters(a0); });
    c.method("ShowsInvisibleCharacters", [](const Cocoa::NSLayoutManager& self) { (void)self.ShowsInvisibleCharacters(); });
    c.method("ShowsInvisibleCharacters", [](Cocoa::NSLayoutManager& self, bool a0) { (void)self.ShowsInvisibleCharacters(a0); });
    c.method("TextContainers", [](const Cocoa::NSLayoutManager& self) { (void)self.TextContainers(); });
    c.method("TextStorage", [](const Cocoa::NSLayoutManager& self) { (void)self.TextStorage(); });
  }
}
