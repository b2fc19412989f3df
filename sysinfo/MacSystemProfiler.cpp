// The instance side of MacSystemProfiler: one run of the profiler tool and the answers on its tree.
#include "sysinfo/MacSystemProfiler.h"

#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "sysinfo/PropertyListText.h"

namespace {

// One run of the profiler tool is parsed into a property-list tree when the object is made, and
// its sections are indexed by data type. The later questions read that tree and hand out clones or
// converted values, so callers cannot alter it. Only the text report starts the tool again, with
// the same detail level, and it is kept after that. A detail level other than Mini and Basic
// counts as full.
std::string detailLevelText(MacSystemProfiler::DetailLevel level) {
  if (level == MacSystemProfiler::DetailLevel::Mini) return "mini";
  if (level == MacSystemProfiler::DetailLevel::Basic) return "basic";
  return "full";
}

}  // namespace

MacSystemProfiler::MacSystemProfiler(DetailLevel detailLevel, const std::vector<std::string>& dataTypes) {
  ConstructorShared();
  // Kept in a field because AsText passes the same level later.
  zDetailLevelString = detailLevelText(detailLevel);
  std::vector<std::string> names;
  for (const auto& name : dataTypes) {
    // Blank names become empty and are left out of the command.
    const std::string fixed = pFixDataType(name);
    if (!fixed.empty()) names.push_back(checkedDataType(fixed));
  }
  zXMLProfile = sysinfo::CutPropertyListText(pExecute({"-xml -detailLevel", zDetailLevelString, Join(names, " ")}));
  zProfile = MacPListBrowser::CreateFromPListString(zXMLProfile, false);
  if (!zProfile) throw NilObjectException("The profiler's output holds no property list");
  zSections = std::make_shared<Dictionary>();
  // A root that is a leaf has Count -1, so the loop does not run and no section is recorded.
  const std::int64_t count = zProfile->Count();
  for (std::int64_t j = 0; j < count; ++j) {
    auto section = zProfile->Child(j);
    const std::string name = section->Child("_dataType")->StringValue();
    // The index shares the node with the tree, which is why the public methods clone before
    // returning it.
    zSections->Value(name, Variant(section));
    zDataTypes.push_back(name);
  }
}

MacSystemProfiler::MacSystemProfiler(const std::vector<std::string>& dataTypes)
    : MacSystemProfiler(DetailLevel::Basic, dataTypes) {}

// Completes a short name: " Power " is trimmed, then becomes "SPPower" and "SPPowerDataType". Both
// tests ignore case, so a full name in other letters stays as typed.
std::string MacSystemProfiler::pFixDataType(const std::string& dataType) const {
  std::string name = Trim(dataType);
  if (name.empty()) return name;
  if (StrComp(Left(name, 2), "SP", 1) != 0) name = "SP" + name;
  if (StrComp(Right(name, 8), "DataType", 1) != 0) name += "DataType";
  return name;
}

std::string MacSystemProfiler::DataTypesAsString() const { return Join(zDataTypes, " "); }

std::shared_ptr<MacPListBrowser> MacSystemProfiler::sectionNode(const std::string& dataType) const {
  std::string name = pFixDataType(dataType);
  // A blank type is enough when the run produced a single section.
  if (name.empty() && zDataTypes.size() == 1) name = zDataTypes.front();
  return zSections->Value(name).As<MacPListBrowser>();
}

std::shared_ptr<MacPListBrowser> MacSystemProfiler::Section(const std::string& dataType) const {
  return sectionNode(dataType)->Clone();
}

MacPListBrowser::Nodes MacSystemProfiler::Items(const std::string& dataType) const {
  auto items = sectionNode(dataType)->Child("_items");
  MacPListBrowser::Nodes copies;
  // Each item is cloned by itself, so the copies do not hang in a shared array.
  for (std::int64_t i = 0; i < items->Count(); ++i) copies.push_back(items->Child(i)->Clone());
  return copies;
}

std::int64_t MacSystemProfiler::ItemCount(const std::string& dataType) const {
  return sectionNode(dataType)->Child("_items")->Count();
}

std::shared_ptr<MacPListBrowser> MacSystemProfiler::Item(const std::string& dataType, std::int64_t index) const {
  return sectionNode(dataType)->Child("_items")->Child(index)->Clone();
}

std::shared_ptr<MacPListBrowser> MacSystemProfiler::Profile() const { return zProfile->Clone(); }

// Looks through the sections one after another and returns the first value found. With an item
// name and a name field, the search is narrowed to the item whose field holds that name.
Variant MacSystemProfiler::Value(const std::string& key, const std::string& dataType, const std::string& itemName,
                                 const std::string& nameKey) const {
  const std::string wanted = Trim(key);
  if (wanted.empty()) return {};
  const std::string name = Trim(itemName), nameField = Trim(nameKey), type = pFixDataType(dataType);
  // A blank type means all sections, in the order the dictionary gives them.
  std::vector<Variant> sections = type.empty() ? zSections->Values() : std::vector<Variant>{zSections->Value(type)};
  using Match = MacPListBrowser::MatchType;
  for (const auto& entry : sections) {
    auto items = entry.As<MacPListBrowser>()->Child("_items");
    MacPListBrowser::Nodes candidates;
    // Narrowing needs both texts. With either one blank, the key is sought anywhere below the
    // items.
    if (name.empty() || nameField.empty()) {
      candidates = items->FindByKey(wanted, Match::Exact, true);
    } else {
      auto named = items->FindByKeyAndValue(nameField, name, Match::Exact, MacPListBrowser::CaseSensitivity::Insensitive,
                                            true, true);
      // The hit is the name field itself, so its parent is the item to search. Just the first hit
      // of a section is used; if the key is missing there, the next section is tried.
      if (!named.empty())
        if (auto item = named.front()->Parent()) candidates = item->FindByKey(wanted, Match::Exact, true);
    }
    if (!candidates.empty()) return candidates.front()->VariantValue();
  }
  return {};
}

std::string MacSystemProfiler::AsText() {
  // An empty report is not remembered, so the tool runs again on the next call. It is asked for
  // the types found in the parsed output, not those first requested.
  if (zTextProfile.empty()) zTextProfile = pExecute({"-detailLevel", zDetailLevelString, DataTypesAsString()});
  return zTextProfile;
}
