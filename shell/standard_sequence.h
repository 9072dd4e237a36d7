// The sequence most converters run one file through: open the source, create
// the target, convert, report the failure by its status, close both, and
// delete the target unless it was written completely.
#pragma once

#include <functional>
#include <string>

#include "formats/file_access.h"
#include "shell/shell.h"

namespace kw {

// How a conversion step ended.
enum class ConversionStatus {
  None = 0,          // everything written
  SourceFaulty = 1,  // reported as "ist fehlerhaft." for the source
  WriteError = 2,    // reported as a write error for the target
  Reported = 3,      // the step has shown its own message already
};

using ConversionStep = std::function<ConversionStatus(BinaryFile& source, BinaryFile& target)>;

// Runs `step` between the opened source and the created target. A source
// that cannot be opened gives "wurde nicht gefunden.", a target that cannot be
// created (or is the source itself) "ist nicht erstellbar."; nothing is left
// behind by a failure.
bool RunStandardSequence(Shell& shell, const std::string& sourcePath, const std::string& targetPath,
                         const ConversionStep& step, ReadPattern pattern = ReadPattern::Blocks);

}  // namespace kw
