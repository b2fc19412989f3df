/*
 * Checks the update records and their archive records: reading from JSON, validity with its
 * reasons, writing back, access by property name and cloning. An UpdateInformation keeps its
 * archives in a dictionary under keys such as "LinuxBinary64bit", and its own validity includes
 * theirs. IsValid stores the reason that InvalidReason returns, so the tests call it first.
 * Reading JSON and access by name treat names differently, the first exactly and the second
 * without regard to case, and both are pinned here.
 */
#include "platform/framework/runtime/Dictionary.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/xml/JSONItem.h"
#include "platform/framework/gui/Picture.h"
#include "update/BinaryInformation.h"
#include "update/TideException.h"
#include "update/UpdateInformation.h"
#include "tests/support/UserLocales.h"

#include <gtest/gtest.h>

namespace {

using Tide::BinaryInformation;
using Tide::UpdateInformation;

JSONItem json(const std::string& text) { return JSONItem(text); }

// The call of IsValid is needed and not just a check: it is what sets the reason. Before it,
// InvalidReason would give the result of an earlier call, or "" if there was none.
std::string reasonOf(Tide::Information& record) {
  EXPECT_FALSE(record.IsValid());
  return record.InvalidReason();
}

TEST(BinaryInformation, ReasonsComeInTheirOrder) {
  struct Case {
    const char* data;
    bool required;
    const char* reason;  // "" for a valid record
  };
  // Hash is checked before URL and URL before the executable name, and the first gap is the one
  // reported. Blanks alone count as missing. A nested object is not taken as a URL, so that field
  // stays empty. In the last case the data itself turns the requirement on, although the
  // constructor was given false.
  const Case cases[] = {
      {R"({})", false, "Missing Hash"},
      {R"({"Hash":"  ","URL":"https://x/a.zip"})", false, "Missing Hash"},
      {R"({"Hash":"ab","URL":" "})", false, "Missing URL"},
      {R"({"Hash":"ab","URL":{"nested":1}})", false, "Missing URL"},
      {R"({"Hash":"ab","URL":"https://x/a.zip"})", false, ""},
      {R"({"Hash":"ab","URL":"https://x/a.zip"})", true, "Missing Executable Name"},
      {R"({"Hash":"ab","URL":"https://x/a.zip","ExecutableName":"Gullrake"})", true, ""},
      {R"({"Hash":"ab","URL":"https://x/a.zip","IsExecutableNameRequired":true})", false, "Missing Executable Name"},
  };
  for (const auto& c : cases) {
    BinaryInformation record(c.required, json(c.data));
    // Comes before the comparison of the reason, which it brings up to date.
    EXPECT_EQ(record.IsValid(), std::string(c.reason).empty()) << c.data;
    EXPECT_EQ(record.InvalidReason(), c.reason) << c.data;
  }
}

TEST(BinaryInformation, ALaterValidReadingClearsTheReason) {
  BinaryInformation record(false);
  // Nothing has been checked yet, so there is no reason, although the record is not valid.
  EXPECT_EQ(record.InvalidReason(), "");
  EXPECT_EQ(reasonOf(record), "Missing Hash");
  record.Hash = "ab";
  record.URL = "https://x/a.zip";
  EXPECT_TRUE(record.IsValid());
  // A successful check empties the reason, so an old "Missing Hash" does not stay behind.
  EXPECT_EQ(record.InvalidReason(), "");
}

TEST(BinaryInformation, FileNameIsAPlainNameFromTheAddress) {
  // The name is decoded and reduced to a plain file name. "..%2F..%2F.bashrc" decodes to
  // "../../.bashrc", whose last part loses its leading dot. A decoded backslash separates like a
  // slash, control characters are dropped, and ".." leaves nothing. A query stays part of the
  // name.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"https://x/dir/", ""},
      {"https://x/Gullrake%201.2.zip", "Gullrake 1.2.zip"},
      {"Gull%41rake.zip", "GullArake.zip"},  // no "/": the whole address
      {"https://x/a.zip?s=1", "a.zip?s=1"},
      {"https://x/..%2F..%2F.bashrc", "bashrc"},
      {"https://x/..", ""},
      {"https://x/a%5C..%5Cevil.zip", "evil.zip"},
      {"https://x/%0Aname%00.zip", "name.zip"},
  };
  for (const auto& [url, name] : cases) {
    BinaryInformation record(false);
    record.URL = url;
    EXPECT_EQ(record.FileName(), name) << url;
  }
}

TEST(BinaryInformation, ToJSONWritesTheWireForm) {
  BinaryInformation record(true, json(R"({"Hash":"ab","URL":"https://x/a.zip"})"));
  const auto wire = record.ToJSON();
  // An empty executable name is left out even when it is required, and so is the requirement
  // itself, so a reader of this form has to know it from elsewhere.
  EXPECT_EQ(wire->Names(), (std::vector<std::string>{"Hash", "URL"}));
  record.ExecutableName = " ";
  // Only a truly empty name is left out. A single blank is written as it stands.
  EXPECT_EQ(record.ToJSON()->Value("ExecutableName").StringValue(), " ");
  const auto plain = record.ConvertToJSON();  // public, writable, text: FileName and the flag are left out
  // This form differs from the wire form in its order as well: URL comes before Hash.
  EXPECT_EQ(plain->Names(), (std::vector<std::string>{"URL", "Hash", "ExecutableName"}));
}

TEST(UpdateInformation, ValidityTable) {
  struct Case {
    const char* version;
    bool valid;
  };
  const Case cases[] = {{"1", true},         {"1.2", true},     {"1.2.3", true},      {"1.2d4", true},
                        {"1.2a4", true},     {"1.2b4", true},   {"1.2.4b4", true},    {"1.3.4 (232)", true},
                        {"1.2B4", true},     {"1.2.3.4", false}, {"1.2b", false},     {"1.2 b4", false},
                        {"1.2 (a)", false},  {"1.2 ", false},   {"1.2\n", false},     {"", false}};
  for (const auto& c : cases) {
    UpdateInformation record;
    record.Version = c.version;
    // Without a name the valid versions would fail too, with "Missing app name".
    record.AppName = "Gullrake";
    EXPECT_EQ(record.IsValid(), c.valid) << '"' << c.version << '"';
    if (!c.valid) {
      EXPECT_EQ(record.InvalidReason(),
                "Version must be in one of these forms: 1, 1.2, 1.2.3, 1.2d4, 1.2a4, 1.2b4, 1.2.4b4, 1.3.4 (232), etc.");
    }
  }
}

TEST(UpdateInformation, ReasonsTakeTheirOrder) {
  // Both fields are bad here, and the version is reported first.
  UpdateInformation badVersion(json(R"({"Version":"x","AppName":" "})"));
  EXPECT_EQ(reasonOf(badVersion).rfind("Version must be", 0), 0u);
  UpdateInformation noName(json(R"({"Version":"1.0","AppName":"  "})"));
  EXPECT_EQ(reasonOf(noName), "Missing app name");
  // Both archives lack a hash, and the Mac one is reported. The record puts the archive's name
  // before the archive's own reason.
  UpdateInformation twoBad(json(R"({"Version":"1.0","AppName":"G","MacBinary":{},"WindowsBinary":{}})"));
  EXPECT_EQ(reasonOf(twoBad), "Mac Binary information is not valid: Missing Hash");
  // The 64-bit archive is reported under the same "Windows Binary" name as the 32-bit one, so the
  // message does not tell which of the two is meant.
  UpdateInformation wideWindows(json(R"({"Version":"1.0","AppName":"G","WindowsBinary64bit":{"Hash":"a","URL":"u"}})"));
  EXPECT_EQ(reasonOf(wideWindows), "Windows Binary information is not valid: Missing Executable Name");
  UpdateInformation linux(json(R"({"Version":"1.0","AppName":"G","LinuxBinary":{"Hash":"a","URL":"u"}})"));
  EXPECT_EQ(reasonOf(linux), "Linux Binary information is not valid: Missing Executable Name");
  // The same two fields are enough for the Mac, where no executable name is required.
  UpdateInformation mac(json(R"({"Version":"1.0","AppName":"G","MacBinary":{"Hash":"a","URL":"u"}})"));
  EXPECT_TRUE(mac.IsValid());
}

TEST(UpdateInformation, DefaultsOfARecordWithOnlyAVersion) {
  // The constructor does not check validity: this record has no app name and can still be read.
  UpdateInformation record(json(R"({"Version":"1.2"})"));
  EXPECT_EQ(record.AppName, "");
  EXPECT_EQ(record.ImageScale, 1);
  EXPECT_TRUE(record.UseTransparency);
  EXPECT_FALSE(record.RequiresPayment);
  EXPECT_EQ(record.DisplayReleaseNotes(), "");
  EXPECT_EQ(record.Binaries()->Count(), 0);
  // A missing archive is a null pointer, so callers have to test it before use.
  EXPECT_FALSE(record.PlatformBinaryAny() || record.PlatformBinary32bit() || record.PlatformBinary64bit() ||
               record.PlatformBinarySameBitness());
}

TEST(UpdateInformation, ArchiveKeysMustHoldObjects) {
  // A wrong type under an archive key throws while the record is being built. A plain property
  // given a nested value is skipped instead and keeps its default.
  EXPECT_THROW(UpdateInformation(json(R"({"Version":"1.2","MacBinary":"https://x/a.zip"})")), TypeMismatchException);
  EXPECT_THROW(UpdateInformation(json(R"({"Version":"1.2","LinuxBinary64bit":[1]})")), TypeMismatchException);
}

TEST(UpdateInformation, ThisSystemsArchivesAreTheLinuxOnes) {
  UpdateInformation record(json(R"({"Version":"1.2","MacBinary":{"URL":"m"},"LinuxBinary64bit":{"URL":"l64"}})"));
  // These expectations are those of a 64-bit build, where the same bitness means the 64-bit
  // archive.
  ASSERT_TRUE(record.PlatformBinarySameBitness());
  EXPECT_EQ(record.PlatformBinarySameBitness()->URL, "l64");
  EXPECT_EQ(record.PlatformBinaryAny()->URL, "l64");
  // The 32-bit lookup does not fall back to the 64-bit archive, and the Mac archive is not offered
  // in its place.
  EXPECT_FALSE(record.PlatformBinary32bit());
  UpdateInformation narrow(json(R"({"Version":"1.2","LinuxBinary":{"URL":"l32"}})"));
  EXPECT_FALSE(narrow.PlatformBinarySameBitness());
  // PlatformBinaryAny does fall back: with only the 32-bit archive present it returns that one,
  // while the lookup by the same bitness gives nothing.
  ASSERT_TRUE(narrow.PlatformBinaryAny());
  EXPECT_EQ(narrow.PlatformBinaryAny()->URL, "l32");
}

TEST(UpdateInformation, StageCodeByTheFirstStageLetter) {
  // d gives 0, a gives 1, b gives 2 and no stage letter gives 3, so a release ranks above its test
  // stages. In "x.ba1" the b comes first and decides. That text is no valid version, which shows
  // that the code is found without a validity check.
  const std::pair<const char*, int> cases[] = {{"1.2", 3}, {"1.3.4 (232)", 3}, {"1.2d4", 0}, {"1.2a4", 1},
                                                {"1.2b4", 2}, {"1.2.4b4", 2},     {"1.2D4", 0}, {"x.ba1", 2}};
  for (const auto& [version, stage] : cases) {
    UpdateInformation record;
    record.Version = version;
    EXPECT_EQ(record.StageCode(), stage) << version;
  }
}

TEST(UpdateInformation, ConvertToJSONWritesTheEightFieldsAndTheArchives) {
  UpdateInformation empty;
  const auto written = empty.ConvertToJSON();
  // All eight fields are written even when they are empty or at their defaults. Archives add one
  // key each, which makes the nine counted below for a record with a single archive.
  EXPECT_EQ(written->Count(), 8);
  for (const char* key : {"AppName", "Version", "MinimumRequiredVersion", "ReleaseNotes", "ImageURL"})
    EXPECT_EQ(written->Value(key).StringValue(), "") << key;
  EXPECT_EQ(written->Value("ImageScale").IntegerValue(), 1);
  EXPECT_TRUE(written->Value("UseTransparency").BooleanValue());
  EXPECT_FALSE(written->Value("RequiresPayment").BooleanValue());

  UpdateInformation record(json(R"({"Version":"1.2","LinuxBinary64bit":{"URL":"u","Hash":"h","ExecutableName":"G"}})"));
  // Reads the written form back, so the names written must be the ones the reader looks for.
  const auto round = UpdateInformation(*record.ToJSON());
  EXPECT_EQ(round.Version, "1.2");
  ASSERT_EQ(record.ToJSON()->Count(), 9);
  EXPECT_EQ(record.ToJSON()->Child("LinuxBinary64bit")->Value("ExecutableName").StringValue(), "G");
}

TEST(UpdateInformation, FetchAndRemoveArchives) {
  UpdateInformation record;
  // The first fetch creates the archive and stores it under this key. The second returns the same
  // object, so values set through the pointer belong to the record.
  const auto windows = record.FetchBinary("WindowsBinary");
  windows->Hash = "h";
  windows->URL = "u";
  // The key decides the requirement: the Windows archive is incomplete with a hash and a URL,
  // while the Mac one below is valid with the same two.
  EXPECT_FALSE(windows->IsValid());  // an executable name is required
  EXPECT_EQ(record.FetchBinary("WindowsBinary"), windows);
  const auto mac = record.FetchBinary("MacBinary");
  mac->Hash = "h";
  mac->URL = "u";
  EXPECT_TRUE(mac->IsValid());
  // This archive was never fetched; removing what is not there does nothing. After the Windows one
  // is removed too, only the Mac archive is left.
  record.RemoveBinary("LinuxBinary");
  record.RemoveBinary("WindowsBinary");
  EXPECT_EQ(record.Binaries()->Count(), 1);
}

TEST(UpdateInformation, AccessByName) {
  UpdateInformation record;
  // The type of the property decides the conversion. "YeS" becomes true for a boolean, "yes" stays
  // text for AppName, and "3" becomes a number for ImageScale.
  record.SetByName("RequiresPayment", Variant("YeS"));
  EXPECT_TRUE(record.RequiresPayment);
  record.SetByName("appname", Variant("yes"));
  EXPECT_EQ(record.AppName, "yes");
  record.SetByName("ImageScale", Variant("3"));
  EXPECT_EQ(record.GetByName("ImageScale").IntegerValue(), 3);
  EXPECT_THROW(record.GetByName("NoSuchProperty"), KeyNotFoundException);
  // StageCode is worked out from the version and cannot be set. This is a different exception from
  // the one for an unknown name.
  EXPECT_THROW(record.SetByName("StageCode", Variant(1)), UnsupportedOperationException);
}

// Names match without regard to case in every locale, also where i and I are not each other's case
// (Turkish). The C library's strcasecmp follows LC_CTYPE; AddressSanitizer's stand-in for it knows
// ASCII alone, so a build without sanitizers shows that.
TEST(UpdateInformation, NamesMatchWithoutCaseInEveryLocale) {
  // Skipped, not failed, when the locales are not built on this machine, since the loop would not
  // test what it is meant to.
  if (const auto missing = testing_support::UnbuiltLocales()) GTEST_SKIP() << *missing;
  for (const std::string& locale : testing_support::UserLocales()) {
    const testing_support::ScopedLocale in(locale);
    UpdateInformation record;
    // The name contains an I, the letter whose case mapping differs in Turkish. It is written in
    // capitals here and read in small letters below, so both directions are tried.
    record.SetByName("IMAGESCALE", Variant("3"));
    EXPECT_EQ(record.GetByName("imagescale").IntegerValue(), 3);
    record.SetByName("requirespayment", Variant("YES"));
    EXPECT_TRUE(record.RequiresPayment);
    // The whole name has to match: a name one letter short is unknown.
    EXPECT_THROW(record.GetByName("ImageScal"), KeyNotFoundException);
  }
}

TEST(JSONToProperties, MatchesNamesExactlyAndSkipsNestedValues) {
  // "version" is ignored here, although SetByName would accept it, so "9.9" does not replace
  // "1.2". The object under AppName is skipped without an error.
  UpdateInformation record(json(R"({"version":"9.9","AppName":{"x":1},"Version":"1.2","mReleaseNotes":"private"})"));
  EXPECT_EQ(record.Version, "1.2");
  EXPECT_EQ(record.AppName, "");
  EXPECT_EQ(record.ReleaseNotes(), "private");  // a private writable property is set too
}

TEST(Information, CloneCopiesRecordsDeeply) {
  UpdateInformation record(json(R"({"Version":"1.2","AppName":"G","ReleaseNotes":"<p>notes</p>",
      "MacBinary":{"URL":"m","Hash":"h"},"LinuxBinary64bit":{"URL":"l","Hash":"h","ExecutableName":"G"}})"));
  // A record inside the dictionary, put there to show that the copy goes down through the values
  // and not only through the record's own fields.
  record.Binaries()->Value("Nested", Variant(std::make_shared<UpdateInformation>(json(R"({"Version":"3"})"))));
  // The cast picks the constructor that takes an Information, which is the cloning one under test.
  UpdateInformation copy(static_cast<Tide::Information&>(record));
  EXPECT_EQ(copy.Version, "1.2");
  EXPECT_EQ(copy.ReleaseNotes(), "<p>notes</p>");
  // Different dictionaries, so adding or removing an archive in the copy leaves the source alone.
  // The archives and the nested record are compared by pointer below for the same reason.
  ASSERT_NE(copy.Binaries(), record.Binaries());
  const auto linux = copy.PlatformBinary64bit();
  ASSERT_TRUE(linux);
  EXPECT_NE(linux, record.PlatformBinary64bit());
  EXPECT_EQ(linux->ExecutableName, "G");
  EXPECT_TRUE(copy.Binaries()->Value("MacBinary").As<BinaryInformation>());
  const auto nested = copy.Binaries()->Value("Nested").As<UpdateInformation>();
  ASSERT_TRUE(nested);
  EXPECT_NE(nested, record.Binaries()->Value("Nested").As<UpdateInformation>());
  EXPECT_EQ(nested->Version, "3");
}

TEST(Information, CloneRefusesWhatItCannotCopy) {
  BinaryInformation archive(false);
  try {
    // The parameter accepts every kind of record, so the mismatch is found only at run time and
    // reported by an exception.
    UpdateInformation copy(static_cast<Tide::Information&>(archive));
    ADD_FAILURE() << "copied from another class";
  } catch (const Tide::TideException& error) {
    EXPECT_EQ(error.Message(), "Must clone from like types");
  }
  UpdateInformation outer;
  auto inner = std::make_shared<UpdateInformation>();
  inner->Binaries()->Value("Socketed", Variant(std::make_shared<Dictionary>()));
  inner->ReleaseNotes("https://127.0.0.1:1/notes\n<p>x</p>");  // makes the notes socket
  // The record with the socket is placed one level down, so the refusal has to come up through the
  // copying of the outer dictionary.
  outer.Binaries()->Value("Inner", Variant(inner));
  try {
    UpdateInformation copy(static_cast<Tide::Information&>(outer));
    ADD_FAILURE() << "copied a socket";
  } catch (const Tide::TideException& error) {
    // The message names the properties from the inside out: the socket that could not be copied,
    // then the dictionary of the outer record through which it was reached.
    EXPECT_EQ(error.Message(), "Can't clone property (ReleaseNotesSocket) (mBinaries)");
  }
}

}  // namespace
