#include "common/Helpers.h"
#include "platform/framework/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(HelpersStack, MethodSymbolsBecomeDeclarations) {
  const struct {
    const char* frame;
    const char* declaration;
  } cases[] = {
      {"Helpers.Log%%si8", "Sub Helpers.Log(String, Int64)"},
      {"Helpers.CleanStack%A1s%o<RuntimeException>", "Function Helpers.CleanStack(RuntimeException) As String()"},
      {"Globals.DownloadFile%o<FolderItem>%so<FolderItem>s&o<HTTPSocket>",
       "Function Globals.DownloadFile(String, FolderItem, String, ByRef HTTPSocket) As FolderItem"},
      {"StringExtension.$EndsWith%b%ss", "Function StringExtension.EndsWith(Extends String, String) As Boolean"},
      {"QelSmartPreferences.!AppSupportFolder%o<FolderItem>%sb",
       "Shared Function QelSmartPreferences.AppSupportFolder(String, Boolean) As FolderItem"},
      {"Listbox.*AddRow%%o<Listbox>A1s", "Sub Listbox.AddRow(ParamArray String())"},
      {"QelSmartPreferences.=Value%%o<QelSmartPreferences>sv", "Sub QelSmartPreferences.Value(Assigns String)"},
      // the owner stays when the text before the first point is not the first parameter
      {"Outer.Inner.Run%%o<Inner>", "Sub Outer.Inner.Run(Inner)"},
      {"window1.Open%%o<Window1>", "Sub window1.Open()"},
      {"Store.Read%v%o<Store>", "Sub Store.Read()"},
      {"Window1.#!Paint%%o<Window1>", "Event Sub Window1.!Paint()"},
      {"Window1.#CancelClose%b%o<Window1>", "Event Function Window1.CancelClose() As Boolean"},
      {"Grid.*=Cell%%o<Grid>i4", "Sub Grid.Cell(ParamArray Assigns Int32)"},
      {"M.Matrix%A2f8%", "Function M.Matrix() As Double(,)"},
  };
  for (const auto& c : cases) EXPECT_EQ(Helpers::CleanMangledFunction(c.frame), c.declaration) << c.frame;
}

TEST(HelpersStack, StartUpFramesAndNonSymbolsAreDropped) {
  for (const char* frame : {"_Main", "_NewAppInstance", "% main", "_main", "RuntimeRaiseException", "a%b",
                            "./Gullrake(+0x1f2e) [0x55d0c0a01f2e]", "/lib/libc.so.6(__libc_start_main+0x85) [0x7f0]",
                            "./Gullrake(main+0x10) [0x55d0c0a00010]", "/lib/libc.so.6 [0x7f0]"})
    EXPECT_EQ(Helpers::CleanMangledFunction(frame), "") << frame;
}

TEST(HelpersStack, BacktraceLinesShowTheDemangledSymbol) {
  EXPECT_EQ(Helpers::CleanMangledFunction("/opt/Gullrake(_ZN7Helpers3LogERKNSt7__cxx1112basic_stringIcSt11char_"
                                          "traitsIcESaIcEEEi+0x4c) [0x55d0c0a01f2e]"),
            "Helpers::Log(std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> > const&, int)");
  EXPECT_EQ(Helpers::CleanMangledFunction("/lib/libfoo.so(foo_open+0x10) [0x7f00]"), "foo_open");
}

void thrower() { throw NilObjectException("gone"); }

TEST(HelpersStack, CleanStackOfARecordedError) {
  EXPECT_TRUE(Helpers::CleanStack(nullptr).empty());
  try {
    thrower();
  } catch (const RuntimeException& error) {
    auto stack = Helpers::CleanStack(&error);
    ASSERT_FALSE(error.Stack().empty());
    for (const auto& line : stack) {
      EXPECT_EQ(line.find(" [0x"), std::string::npos) << line;
      EXPECT_NE(line, "main");
    }
  }
}

TEST(HelpersStack, ParseParamsReadsTypeCodes) {
  const struct {
    const char* codes;
    std::vector<std::string> types;
  } cases[] = {
      {"i1i2i4i8u4", {"Int8", "Int16", "Int32", "Int64", "UInt32"}},
      {"bscf4f8f2", {"Boolean", "String", "Color", "Single", "Double"}},
      {"A1sA3i4", {"String()", "Int32(,,)"}},
      {"&sA1&b", {"ByRef String", "ByRef Boolean()"}},
      {"&A1s", {"ByRef String()"}},
      {"vyxpo<Dictionary>", {"Dictionary"}},
      {"", {}},
      {"&v", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Helpers::ParseParams(c.codes), c.types) << c.codes;
}

TEST(HelpersStack, TypeOfExceptionNamesTheKind) {
  const struct {
    std::shared_ptr<RuntimeException> error;
    const char* name;
  } cases[] = {
      {std::make_shared<IllegalCastException>(), "Illegal Cast Exception"},
      {std::make_shared<KeyNotFoundException>(), "Key Not Found Exception"},
      {std::make_shared<OutOfBoundsException>(), "Out Of Bounds Exception"},
      {std::make_shared<RegExException>(), "RegEx Exception"},
      {std::make_shared<UnsupportedFormatException>(), "Unsupported Format Exception"},
      {std::make_shared<EndException>(), "End Exception"},
      {std::make_shared<NilObjectException>(), "Nil Object Exception"},
      {std::make_shared<IOException>(), ""},
      {std::make_shared<XmlException>(), ""},
      {std::make_shared<RuntimeException>(), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Helpers::TypeOfException(*c.error), c.name) << c.name;
}
}  // namespace
