// Set operations on lists of MacPListBrowser nodes, and the text dump of a tree.
#include "sysinfo/MacPListBrowser.h"

#include "platform/framework/runtime/Date.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/runtime/TextFunctions.h"

// The set operations turn node lists into dictionary keys, which drops duplicates, and read the
// keys back as the result, so the order of a result is the order in which the dictionary lists its
// keys. The text dump is separate: it walks the tree once, collects lines in one shared list and
// joins them at the end.
MacPListBrowser::Nodes MacPListBrowser::Union(const Nodes& first, const Nodes& second) {
  Nodes result;
  if (first.empty() && second.empty()) return result;
  Dictionary table;
  pArraryToDictionary(first, table);
  pArraryToDictionary(second, table);
  pDictionaryToArray(table, result);
  return result;
}

MacPListBrowser::Nodes MacPListBrowser::Intersection(const Nodes& first, const Nodes& second) {
  Nodes result;
  if (first.empty() || second.empty()) return result;
  Dictionary inFirst, both;
  pArraryToDictionary(first, inFirst);
  // Walking the second list and storing hits as keys keeps a repeated node single: [A, B] with [B,
  // B, C] gives just B.
  for (const auto& node : second)
    if (inFirst.HasKey(Variant(node))) both.Value(Variant(node), Variant());
  pDictionaryToArray(both, result);
  return result;
}

MacPListBrowser::Nodes MacPListBrowser::Difference(const Nodes& first, const Nodes& second) {
  Dictionary inFirst, inSecond, either;
  pArraryToDictionary(first, inFirst);
  pArraryToDictionary(second, inSecond);
  // Nodes found only in the second list are stored first, then those found only in the first: [A,
  // B] against [B, C] stores C, then A.
  for (const auto& node : second)
    if (!inFirst.HasKey(Variant(node))) either.Value(Variant(node), Variant());
  for (const auto& node : first)
    if (!inSecond.HasKey(Variant(node))) either.Value(Variant(node), Variant());
  Nodes result;
  pDictionaryToArray(either, result);
  return result;
}

std::string MacPListBrowser::PrettyText() const {
  std::vector<std::string> lines;
  pPrettyText(lines, 0, nullptr);
  return Join(lines, "\n");
}

// The parent argument, not the Parent link, decides whether a key is printed. The start node gets
// null and shows no key, even when it sits inside a larger tree. A dictionary with a = 1 gives
// "<Dictionary>", then "| a: <num>1", then "-".
void MacPListBrowser::pPrettyText(std::vector<std::string>& lines, int level, const MacPListBrowser* parent) const {
  std::string indent;
  for (int i = 0; i < level; ++i) indent += "| ";
  std::string line = indent;
  if (parent && parent->IsDictionary()) {
    const std::string key = Key();
    if (!key.empty()) line += key + ": ";
  }
  if (zIsDictionary || zIsArray) {
    lines.push_back(line + (zIsDictionary ? "<Dictionary>" : "<Array>"));
    if (zIsDictionary) {
      for (const auto& key : ChildrenKeys()) Child(key)->pPrettyText(lines, level + 1, this);
    } else {
      for (const auto& element : children().Items) element.As<MacPListBrowser>()->pPrettyText(lines, level + 1, this);
    }
    // The closing line uses the bare indent, since line may already contain the key.
    lines.push_back(indent + "-");
    return;
  }
  if (zIsFolderItem) {
    line += "<folderitem>";
    if (auto item = VariantValue().As<FolderItem>()) line += item->NativePath();
  } else {
    switch (zValueType) {
      case ValueType::Boolean:
        line += "<bool>" + StringValue();
        break;
      case ValueType::Data:
        line += "<data>" + StringValue();
        break;
      case ValueType::Date:
        line += "<date>" + zValue.DateValue()->SQLDateTime();
        break;
      case ValueType::Number:
        line += "<num>" + StringValue();
        break;
      case ValueType::String:
        line += "<str>" + StringValue();
        break;
      default:
        line += "<unkown>";
    }
  }
  lines.push_back(line);
}
