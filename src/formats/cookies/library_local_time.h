#pragma once
// The C library's local-time reading of a time, as the cookies.txt import
// shifts an expiry: the time broken down as UTC and composed again as if it
// were local time (mktime). glibc's mktime reads the zone file's status on
// every call when TZ is unset, which made it most of an import's cost; so a
// UTC hour that lies wholly in one offset of the zone is composed once and
// its seconds added, which is the library's own answer there.
#include <array>
#include <cstdint>
#include <optional>

namespace kemx {

// The library's zone must not change while one is in use (an import).
class LibraryLocalTime {
 public:
  int64_t Of(uint32_t time);

 private:
  struct Hour {
    uint32_t number = 0;
    bool known = false;
    bool regular = false;  // one offset all around it: its seconds follow its start
    int64_t start = 0;     // the start composed
  };

  Hour Probe(uint32_t hour);
  int64_t Compose(int64_t time);

  std::array<Hour, 1024> hours_{};  // by hour number, the latest one of each slot
  std::optional<int64_t> previous_;      // the time asked before
  std::optional<int64_t> lastComposed_;  // the time the library composed last
};

}  // namespace kemx
