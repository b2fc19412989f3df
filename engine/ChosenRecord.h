// The record of the downloads a run has chosen and not yet seen through, in the support folder's
// "Unfinished Downloads": a run killed meanwhile leaves it, and the next start fetches those items
// again. A run appends to one file of its own, a line per download synced before the history that
// lists the item is saved (one sync for the pages of a pass), so that choosing makes no file per
// page; the files of earlier runs are read the same way.
#pragma once

#include "platform/framework/runtime/Variant.h"

#include <filesystem>
#include <string>
#include <vector>

namespace ChosenRecord {

struct Entry {
  std::filesystem::path target;
  std::string feedURL;
  Variant key;
};

// Appends the entries; false when they could not be recorded. They are synced at once, or with
// `later` at the next Sync, which is to come before any history that lists their items is saved.
bool Append(const std::vector<Entry>& entries, bool later = false);
// Syncs the entries appended for later; false when they could not be.
bool Sync();
// Empties the record: the run's own file is cut to nothing and kept open for the next choices
// (`closing`: closed and deleted), the files of earlier runs go.
void Clear(bool closing);
// The entries of every file of the record, in the order each file has them; a line a killed run
// left unfinished is skipped (the history that lists its item was not saved yet).
std::vector<Entry> Read();

}  // namespace ChosenRecord
