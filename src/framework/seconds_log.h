#pragma once

#include <string>

#include "base/date_time.h"

namespace olvane {

// A stopwatch that writes numbered split times to the development log.
class SecondsLog {
 public:
  explicit SecondsLog(std::string tag);

  void Start();
  void PrintSeconds();

 private:
  std::string tag;
  DateTime startTime;
  int count = 1;
};

}  // namespace olvane
