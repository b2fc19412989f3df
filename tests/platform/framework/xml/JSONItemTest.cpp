/*
 * Checks JSONItem, an ordered object or array that is read from text, changed through names or
 * appending, and written back. Values come out as JSONValue, whose accessors raise when the kind
 * does not fit, while Child hands out nested items as shared objects. Reading enforces a nesting
 * limit and keeps the item unchanged on failure. Edits refuse cycles, since an item may be held by
 * several others.
 */
#include "platform/framework/xml/JSONItem.h"

#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/TextEncoding.h"

#include <gtest/gtest.h>

namespace {

TEST(JSONItem, KeepsMemberOrderThroughReadingChangingAndWriting) {
  JSONItem item(R"({"zeta":1,"alpha":[true,null],"mid":{"y":"Y","b":2.5}})");
  EXPECT_EQ(item.Names(), (std::vector<std::string>{"zeta", "alpha", "mid"}));
  // Setting an existing name changes the value in place, so "zeta" stays first although its kind
  // changes; a new name goes to the end.
  item.SetValue("zeta", "replaced");
  item.SetValue("new", 7);
  EXPECT_EQ(item.ToString(), R"({"zeta":"replaced","alpha":[true,null],"mid":{"y":"Y","b":2.5},"new":7})");
  item.SetCompact(false);
  // The indented text is read into a fresh item, which writes compactly by default, so equality
  // shows that the layout changes neither content nor order.
  EXPECT_EQ(JSONItem(item.ToString()).ToString(), R"({"zeta":"replaced","alpha":[true,null],"mid":{"y":"Y","b":2.5},"new":7})");
  EXPECT_NE(item.ToString().find("\n  \"alpha\": [\n    true"), std::string::npos);
}

TEST(JSONItem, ReadsEachKindOfValue) {
  JSONItem item(R"({"t":true,"i":-42,"big":18446744073709551615,"r":2.75,"s":"\u00e9\n","n":null,"o":{},"a":[1]})");
  EXPECT_TRUE(item.Value("t").BooleanValue());
  EXPECT_EQ(item.Value("i").IntegerValue(), -42);
  EXPECT_EQ(item.Value("i").DoubleValue(), -42.0);
  // This is 2^64 - 1, beyond a signed 64-bit integer, so the value is kept as a Double.
  EXPECT_EQ(item.Value("big").Type(), JSONValue::Kind::Double);
  // A real number loses its fraction when read as an integer: 2.75 gives 2.
  EXPECT_EQ(item.Value("r").IntegerValue(), 2);
  EXPECT_EQ(item.Value("s").StringValue(), "\xC3\xA9\n");
  EXPECT_TRUE(item.Value("n").IsNull());
  EXPECT_FALSE(item.Child("o")->IsArray());
  EXPECT_TRUE(item.Child("a")->IsArray());
  EXPECT_EQ(item.Child("a")->ValueAt(0).IntegerValue(), 1);
  // Lookup gives the fallback for a missing name where Value raises. Names match exactly, so "T"
  // is not "t".
  EXPECT_EQ(item.Lookup("missing", "fallback").StringValue(), "fallback");
  EXPECT_EQ(item.Lookup("i", 0).IntegerValue(), -42);
  EXPECT_TRUE(item.HasName("t"));
  EXPECT_FALSE(item.HasName("T"));

  EXPECT_THROW(item.Value("T"), KeyNotFoundException);
  EXPECT_THROW(item.Value("s").IntegerValue(), TypeMismatchException);
  EXPECT_THROW(item.Value("t").StringValue(), TypeMismatchException);
  EXPECT_THROW(item.Child("s"), TypeMismatchException);
  // Positions belong to arrays and names to objects; using the wrong one is a type mismatch, while
  // a position past the end of an array is out of bounds.
  EXPECT_THROW(item.ValueAt(0), TypeMismatchException);
  EXPECT_THROW(item.Child("a")->ValueAt(1), OutOfBoundsException);
  EXPECT_THROW(item.Child("a")->Value("x"), TypeMismatchException);
}

TEST(JSONItem, RefusesTextThatIsNotAnObjectOrArray) {
  const std::string deep = std::string(600, '[') + std::string(600, ']');
  const char* cases[] = {"{\"a\":", "{'a':1}", "5", "\"text\"", "[1,]", "{} {}"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_THROW(JSONItem{text}, JSONException);
  }
  EXPECT_THROW(JSONItem{deep}, JSONException);
  // The message quotes the text where parsing stopped, and stays valid UTF-8 when that cuts a character.
  for (const char* text : {"{\"a\" 1}", "\xE8", "{\xC3\xA9}", "[\"\xF0\x9F\x98"}) {
    try {
      JSONItem{text};
      ADD_FAILURE() << "no exception for " << text;
    } catch (const JSONException& e) {
      EXPECT_NE(e.Message().find("parse error"), std::string::npos) << e.Message();
      // Decoding replaces invalid bytes, so a message that comes back unchanged was valid UTF-8.
      EXPECT_EQ(TextEncoding::UTF8.Decode(e.Message()), e.Message());
    }
  }
}

TEST(JSONItem, ContainersNestUpTo513DeepAndARepeatedNameKeepsItsPlace) {
  // A plain value counts as one more level: 513 empty arrays pass, but 1 fits inside at most 512
  // of them. An object as level 513 is refused once it has a member, whose value would be level
  // 514.
  auto nested = [](int depth, const std::string& inner) { return std::string(depth, '[') + inner + std::string(depth, ']'); };
  EXPECT_NO_THROW(JSONItem{nested(513, "")});
  EXPECT_NO_THROW(JSONItem{nested(512, "1")});
  EXPECT_THROW(JSONItem{nested(514, "")}, JSONException);
  EXPECT_THROW(JSONItem{nested(513, "1")}, JSONException);
  EXPECT_THROW(JSONItem{std::string(512, '[') + "{\"a\":1}" + std::string(512, ']')}, JSONException);

  JSONItem repeated(R"({"a":1,"b":{"c":[2]},"a":"again"})");
  EXPECT_EQ(repeated.Names(), (std::vector<std::string>{"a", "b"}));
  // The last value wins but stays at the first one's place, so "a" is still written before "b".
  EXPECT_EQ(repeated.Value("a").StringValue(), "again");
  EXPECT_EQ(repeated.ToString(), R"({"a":"again","b":{"c":[2]}})");
  // A name repeats within its own object only, whatever the objects around it hold.
  EXPECT_EQ(JSONItem(R"({"a":{"a":1,"b":[{"a":2,"a":{}}],"a":3},"b":4,"c":{"b":5}})").ToString(),
            R"({"a":{"a":3,"b":[{"a":{}}]},"b":4,"c":{"b":5}})");
  // Also in objects of many members, one inside another.
  std::string members, expected;
  // The expected text puts the later values of m3 and m30 at their first positions. With 40
  // members, repeated names must be found in a large object as well as in a small one.
  for (int i = 0; i < 40; ++i) {
    members += "\"m" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    expected += "\"m" + std::to_string(i) + "\":" + (i == 3 ? "\"last\"" : i == 30 ? "\"late\"" : std::to_string(i)) + ",";
  }
  JSONItem large("{" + members + R"("m3":"again","m30":"late","inner":{)" + members + R"("m0":"x"},"m3":"last"})");
  // The inner object repeats m0 alone, so its first member becomes "x" and the rest follow as they
  // were; the substring drops the original m0 and the trailing comma.
  EXPECT_EQ(large.ToString(), "{" + expected + R"("inner":{")" + "m0\":\"x\"," + members.substr(members.find(",") + 1, members.size() - members.find(",") - 2) + "}}");
  // A failed load leaves the item as it was.
  EXPECT_THROW(repeated.Load(R"({"x":[1,)"), JSONException);
  EXPECT_EQ(repeated.ToString(), R"({"a":"again","b":{"c":[2]}})");
}

TEST(JSONItem, BlankTextIsAnEmptyObjectAndArraysGrowByAppending) {
  JSONItem blank(" \n\t");
  EXPECT_FALSE(blank.IsArray());
  EXPECT_EQ(blank.Count(), 0);
  EXPECT_EQ(blank.ToString(), "{}");

  JSONItem list("[]");
  list.Append("a");
  list.Append(1.5);
  list.Append(JSONValue());
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.ToString(), R"(["a",1.5,null])");
  // Append needs an array and SetValue by name needs an object; neither turns the item into the
  // other kind.
  EXPECT_THROW(blank.Append(1), TypeMismatchException);
  EXPECT_THROW(list.SetValue("a", 1), TypeMismatchException);
}

TEST(JSONItem, NestedItemsAreSharedAndCannotContainThemselves) {
  auto inner = std::make_shared<JSONItem>();
  JSONItem outer;
  outer.SetValue("inner", inner);
  // The outer item holds the inner one itself, not a copy: a change made after inserting shows
  // when the outer is written, and Child returns the same pointer.
  inner->SetValue("late", true);
  EXPECT_EQ(outer.ToString(), R"({"inner":{"late":true}})");
  EXPECT_EQ(outer.Child("inner"), inner);

  auto parent = std::make_shared<JSONItem>();
  inner->SetValue("parent", parent);
  // The inner item already contains the parent, so this would close a loop, and writing such a
  // structure would never end. The check therefore has to look through nested items, not just for
  // the item itself.
  EXPECT_THROW(parent->SetValue("loop", inner), InvalidArgumentException);
  auto list = std::make_shared<JSONItem>("[]");
  EXPECT_THROW(list->Append(list), InvalidArgumentException);
  // The refused append must leave nothing behind.
  EXPECT_EQ(list->Count(), 0);
}

}  // namespace
