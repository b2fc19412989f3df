// Values of property-list nodes: storing, reading, folder items, and reading and writing
// property-list text and files.
#include "native/corefoundation/CFPropertyList.h"
#include "platform/framework/runtime/Date.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/runtime/MemoryBlock.h"
#include "sysinfo/MacPListBrowser.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <stdexcept>

namespace {

using Node = std::shared_ptr<MacPListBrowser>;
using Type = MacPListBrowser::ValueType;

// TypeVariant marks an array of mixed values, the form a node accepts. An array marked with
// TypeString is refused in a test below.
std::shared_ptr<VariantArray> variants(std::vector<Variant> items) {
  return std::make_shared<VariantArray>(VariantArray{Variant::TypeVariant, std::move(items)});
}

std::shared_ptr<FolderItem> sandboxFile(const std::string& name, const std::string& contents) {
  auto path = testing_support::Sandbox::current().temporary() / name;
  // The stream is a temporary, so it is closed and its contents are written out before the path is
  // used. Binary mode keeps the bytes exactly as given.
  std::ofstream(path, std::ios::binary) << contents;
  return std::make_shared<FolderItem>(path);
}

// Six entries cover text, whole and fractional numbers, a boolean, nested containers with a date,
// and bytes. The text ends in a newline, which the cutting test takes off to get a second form.
const std::string kDocument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n<key>name</key><string>Gull</string>\n"
    "<key>count</key><integer>3</integer>\n<key>ratio</key><real>0.5</real>\n<key>on</key><true/>\n"
    "<key>list</key><array><string>a</string><dict><key>deep</key><date>2020-01-02T03:04:05Z</date></dict></array>\n"
    "<key>bytes</key><data>AAEC</data>\n</dict>\n</plist>\n";

// The values of kDocument, whatever order its dictionaries list their keys in.
void expectSampleDocument(const Node& tree) {
  // A fatal assertion ends only this function, not the test that called it, so a caller that goes
  // on to use the tree has to check for null itself.
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->Count(), 6);
  // The key is "name" in the document, so only trees read without case sensitivity can be passed
  // here.
  EXPECT_EQ(tree->Child("NAME")->StringValue(), "Gull");
  EXPECT_EQ(tree->Child("count")->VariantValue().Int64Value(), 3);
  EXPECT_EQ(tree->Child("ratio")->VariantValue().DoubleValue(), 0.5);
  EXPECT_TRUE(tree->Child("on")->VariantValue().BooleanValue());
  EXPECT_EQ(tree->Child("on")->Type(), Type::Boolean);
  EXPECT_EQ(tree->Child("list")->Child(0)->StringValue(), "a");
  EXPECT_EQ(tree->Child("list")->Child(1)->Child("deep")->StringValue(), "2020-01-02 03:04:05");
  EXPECT_EQ(tree->Child("list")->Child(1)->Child("deep")->Type(), Type::Date);
  // The explicit length is needed because the first byte is zero and would otherwise end the
  // string at once.
  EXPECT_EQ(tree->Child("bytes")->StringValue(), std::string("\x00\x01\x02", 3));
  EXPECT_EQ(tree->Child("bytes")->Type(), Type::Data);
}

TEST(PListValuesTest, EachKindOfValueGivesItsKindOfNode) {
  auto date = std::make_shared<Date>(2020, 1, 2, 3, 4, 5, 0.0);
  auto block = std::make_shared<MemoryBlock>(std::string("\x00\x01", 2));
  // The large number is 2 to the power of 40, too big for 32 bits, so it shows that whole numbers
  // keep 64. The containers have no text of their own and give an empty string.
  const struct {
    Variant value;
    Type type;
    std::string text;
  } cases[] = {
      {Variant("text"), Type::String, "text"},
      {Variant(5), Type::Number, "5"},
      {Variant(std::int64_t{1} << 40), Type::Number, "1099511627776"},
      {Variant(2.5), Type::Number, "2.5"},
      {Variant(true), Type::Boolean, "True"},
      {Variant(date), Type::Date, "2020-01-02 03:04:05"},
      {Variant(block), Type::Data, std::string("\x00\x01", 2)},
      {Variant(std::make_shared<Dictionary>()), Type::Dictionary, ""},
      {Variant(variants({})), Type::Array, ""},
  };
  for (const auto& c : cases) {
    auto node = MacPListBrowser::New(c.value);
    EXPECT_EQ(node->Type(), c.type) << c.text;
    EXPECT_EQ(node->StringValue(), c.text);
  }
  // Dates and memory blocks come back as the very objects that were stored, so a change to one
  // would be seen through the node as well.
  EXPECT_EQ(MacPListBrowser::New(Variant(date))->VariantValue().DateValue(), date);
  EXPECT_EQ(MacPListBrowser::New(Variant(block))->VariantValue().As<MemoryBlock>(), block);
}

TEST(PListValuesTest, RefusedValuesLeaveTheNodeAsItWas) {
  auto node = MacPListBrowser::New(Variant("kept"));
  auto other = MacPListBrowser::New(Variant("other"));
  // The element would be fine by itself; the array is refused because it is typed as strings and
  // not as variants.
  auto texts = std::make_shared<VariantArray>(VariantArray{Variant::TypeString, {Variant("a")}});
  const std::string refused = "This is not an acceptable type for a plist.";
  EXPECT_THROW(node->VariantValue(Variant()), NilObjectException);
  EXPECT_THROW(node->VariantValue(Variant(texts)), TypeMismatchException);
  // A node is refused as a value even though it may be assigned as a child or sit inside a stored
  // array.
  for (const Variant& value : {Variant(other), Variant(Color{}), Variant(std::make_shared<Object>())}) {
    try {
      node->VariantValue(value);
      ADD_FAILURE() << "accepted";
    } catch (const RuntimeException& e) {
      EXPECT_EQ(e.Message(), refused);
    }
  }
  // The first element is acceptable, so the failure comes partway through the array. The old text
  // must survive that too.
  EXPECT_ANY_THROW(node->VariantValue(Variant(variants({Variant("fine"), Variant(Color{})}))));
  EXPECT_EQ(node->Type(), Type::String);
  EXPECT_EQ(node->StringValue(), "kept");
}

TEST(PListValuesTest, KeysOfEqualTextBecomeOneChildHoldingTheLaterValue) {
  auto source = std::make_shared<Dictionary>();
  // The number 1 and the text "1" are separate keys in the source but the same text in the node.
  // Four entries become three children: "1" keeps its first place and takes the later value.
  source->Value(1, "number key");
  source->Value("1", "text key");
  source->Value("a", "lower");
  source->Value(2, "two");
  auto node = MacPListBrowser::New(Variant(source));
  EXPECT_EQ(node->ChildrenKeys(), (std::vector<std::string>{"1", "a", "2"}));
  EXPECT_EQ(node->Child("1")->StringValue(), "text key");
}

TEST(PListValuesTest, NodesInsideStoredContainersAreCopiedAndReadsGiveFreshContainers) {
  auto inner = MacPListBrowser::New(Variant("original"));
  // The node inside the array is copied when stored, so the later change to it does not reach the
  // tree, and it gains no parent.
  auto node = MacPListBrowser::New(Variant(variants({Variant(inner), Variant(1)})));
  inner->VariantValue(Variant("changed"));
  EXPECT_EQ(node->Child(0)->StringValue(), "original");
  EXPECT_NE(node->Child(0), inner);
  EXPECT_EQ(inner->Parent(), nullptr);

  // Each read builds a new array, so the item added to the first one changes neither the node nor
  // the second one.
  auto first = node->VariantValue().ArrayValue(), second = node->VariantValue().ArrayValue();
  EXPECT_NE(first, second);
  first->Items.push_back(Variant("extra"));
  EXPECT_EQ(node->Count(), 2);
  EXPECT_EQ(second->Items.at(0).StringValue(), "original");
}

TEST(PListValuesTest, PropertyListTextIsCutThenParsed) {
  // This is the same document without its final newline, so the closing tag is the very last thing
  // in the text.
  const std::string bare = kDocument.substr(0, kDocument.size() - 1);
  // Text before the declaration and after the closing tag is dropped, so all four forms must give
  // the same tree.
  for (const std::string& text : {kDocument, "tool says hi\n" + kDocument + "and more", bare, "x" + bare}) {
    auto tree = MacPListBrowser::CreateFromPListString(text, false);
    expectSampleDocument(tree);
    // The helper's fatal assertion does not stop this loop, so a failed parse would otherwise be
    // followed by a null access.
    if (tree) {
      EXPECT_FALSE(tree->CaseSensitive());
    }
  }
  // Empty text, text without a document and a document that breaks off all give null instead of
  // raising.
  EXPECT_EQ(MacPListBrowser::CreateFromPListString("", false), nullptr);
  EXPECT_EQ(MacPListBrowser::CreateFromPListString("abc def", false), nullptr);
  EXPECT_EQ(MacPListBrowser::CreateFromPListString("<?xml version=\"1.0\"?><plist><dict>", false), nullptr);
  // The root may also be a single value; the node is then a leaf, with -1 as its count.
  auto single = MacPListBrowser::CreateFromPListString(
      "<?xml version=\"1.0\"?><plist version=\"1.0\"><string>alone</string></plist>", true);
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(single->Type(), Type::String);
  EXPECT_EQ(single->Count(), -1);
  auto sensitive = MacPListBrowser::CreateFromPListString(kDocument, true);
  EXPECT_TRUE(sensitive->CaseSensitive());
  EXPECT_FALSE(sensitive->HasKey("NAME"));
}

TEST(PListValuesTest, TreesRoundTripThroughBinaryAndXMLFiles) {
  auto tree = MacPListBrowser::CreateFromPListString(kDocument, false);
  const struct {
    bool binary;
    const char* start;
  } formats[] = {{true, "bplist00"}, {false, "<?xml"}};
  for (const auto& f : formats) {
    auto file = sandboxFile(f.binary ? "tree.bin" : "tree.xml", "");
    ASSERT_TRUE(tree->SaveToFile(file, f.binary));
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the file begins with the format's marker.
    EXPECT_EQ(testing_support::readFile(file->NativePath()).rfind(f.start, 0), 0u);
    // The reader is not told which format it gets and must recognise both.
    expectSampleDocument(MacPListBrowser::CreateFromPListFile(file, false));
  }
  EXPECT_FALSE(tree->SaveToFile(nullptr, true));
  EXPECT_EQ(MacPListBrowser::CreateFromPListFile(nullptr, false), nullptr);
  // The item lies below a plain file, so nothing can exist at that path.
  EXPECT_EQ(MacPListBrowser::CreateFromPListFile(sandboxFile("none", "")->Child("missing"), false), nullptr);
  EXPECT_EQ(MacPListBrowser::CreateFromPListFile(sandboxFile("junk", "abc def"), false), nullptr);
  EXPECT_NE(tree->XMLValue().find("<string>Gull</string>"), std::string::npos);
  EXPECT_EQ(tree->XMLValue(), tree->PListStringValue());
}

// A tree whose property-list form fails as told.
class FailingTree : public MacPListBrowser {
 public:
  // The object is built directly and not through New, so it has to call Constructor itself to
  // become an empty dictionary.
  explicit FailingTree(std::function<void()> fail) : fail_(std::move(fail)) { Constructor(Type::Dictionary, false); }
  std::shared_ptr<CoreFoundation::CFPropertyList> CFPropertyListValue() const override {
    fail_();
    return nullptr;
  }

 private:
  std::function<void()> fail_;
};

TEST(PListValuesTest, XMLTextIsEmptyOnTheFrameworksErrorsOnly) {
  // Only the framework's own exceptions turn into empty text. A standard library exception passes
  // through, so a programming error is not mistaken for a tree without text.
  EXPECT_EQ(FailingTree([] { throw TypeMismatchException("no property-list form"); }).PListStringValue(), "");
  EXPECT_THROW(FailingTree([] { throw std::logic_error("a fault"); }).PListStringValue(), std::logic_error);
}

TEST(PListValuesTest, FolderItemsAreStoredAsAliasData) {
  auto file = sandboxFile("target.txt", "x");
  auto node = MacPListBrowser::New(Variant(file));
  EXPECT_EQ(node->Type(), Type::Data);
  EXPECT_TRUE(node->IsFolderItem());
  // The node is of type Data, yet reading it gives a folder item again, resolved to the same path.
  EXPECT_EQ(node->VariantValue().As<FolderItem>()->NativePath(), file->NativePath());
  EXPECT_EQ(node->PrettyText(), "<folderitem>" + file->NativePath());
  // Such a node has no property-list form. The text reader turns that error into an empty string,
  // while the direct conversion and the save to a file let it out.
  EXPECT_EQ(node->XMLValue(), "");
  EXPECT_THROW(node->CFPropertyListValue(), TypeMismatchException);
  EXPECT_THROW(node->SaveToFile(sandboxFile("out", ""), false), TypeMismatchException);

  auto kept = MacPListBrowser::New(Variant("kept"));
  try {
    // An item that does not exist cannot become an alias record, and the failed assignment must
    // leave the old text in place.
    kept->VariantValue(Variant(file->Child("missing")));
    ADD_FAILURE() << "a missing item was stored";
  } catch (const RuntimeException& e) {
    EXPECT_EQ(e.Message(), "Could not convert this FolderItem to an alias record.");
  }
  EXPECT_EQ(kept->StringValue(), "kept");

  // Bytes that are no alias stay ordinary data, with a different label in the readable text and a
  // real XML form.
  auto bytes = MacPListBrowser::New(Variant(std::make_shared<MemoryBlock>(std::string("not an alias"))));
  EXPECT_FALSE(bytes->IsFolderItem());
  EXPECT_EQ(bytes->PrettyText(), "<data>not an alias");
  EXPECT_NE(bytes->XMLValue().find("<data>"), std::string::npos);
}

}  // namespace
