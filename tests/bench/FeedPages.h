// Feed pages for the benchmarks: RSS and JSON pages of a numbered feed, with items whose links
// lead to small torrent files under `base`/d/<feed>/<item>.torrent, published `ageDays` days ago
// and a minute apart, newest first; their ages are counted from `now` when it is given.
#pragma once

#include <ctime>
#include <string>

namespace bench {

std::string RSSPage(const std::string& base, int feed, int items, int ageDays, std::time_t now = 0);
std::string JSONPage(const std::string& base, int feed, int items, int ageDays);
// A lean RSS page of undated items (a title, a link and a guid each), all of which a first check
// fetches.
std::string UndatedRSSPage(const std::string& base, int feed, int items);

}  // namespace bench
