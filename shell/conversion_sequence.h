// The one sequence every conversion runs a file through: open the source,
// create the target, convert, finish the target, and tell the user of a
// failure with exactly one message. The target is whole or absent: it is
// written to a temporary file that takes the target's name only after a
// complete conversion. The programs differ only in the small policy below.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "formats/file_access.h"
#include "shell/alerts.h"
#include "shell/shell.h"

namespace kw {

// How a conversion step ended; each failure names the one message it shows.
enum class ConversionStatus {
  None,                   // everything written
  SourceFaulty,           // "ist fehlerhaft." for the source
  NoValidIdentification,  // "hat keine gültige Kennung." for the source
  WriteError,             // the policy's write-error message for the target
  TargetFaulty,           // "ist fehlerhaft." for the target
  Reported,               // the step has shown its own message already
};

struct SequencePolicy {
  // The message for a source that cannot be opened: kFileNotFound or kFileMissing.
  int missingSourceKind = kFileNotFound;
  // The message of a write error: kFileWriteError, or kFileFaulty naming the
  // target where a program words it so.
  int writeErrorKind = kFileWriteError;
  // What a target whose close failed counts as.
  ConversionStatus closeFailure = ConversionStatus::WriteError;
  // Whether the temporary target is removed before the failure's message is
  // shown (else after the box is answered).
  bool discardBeforeMessage = false;
  ReadPattern readPattern = ReadPattern::Blocks;
  // Bytes collected before each write to the target.
  std::size_t writeBufferSize = std::size_t{1} << 20;
};

using ConversionStep = std::function<ConversionStatus(BinaryFile& source, BinaryFile& target)>;

// Runs `step` between the opened source and the created target. A source
// that cannot be opened gives the policy's missing-source message, a target
// that cannot be created (or is the source itself) "ist nicht erstellbar.".
// True when the target was written completely and took its name.
bool RunConversionSequence(Shell& shell, const std::string& sourcePath, const std::string& targetPath,
                           const SequencePolicy& policy, const ConversionStep& step);

}  // namespace kw
