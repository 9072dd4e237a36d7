// How the legacy converters (KVGK2G, MPGK2G, KVLK2L) finish a file: a
// missing source "ist nicht vorhanden.", a target whose close failed "ist
// fehlerhaft.", and the target gone before the failure's message shows.
#pragma once

#include "shell/conversion_sequence.h"

namespace kw::legacy {

inline constexpr SequencePolicy kLegacyPolicy{
    .missingSourceKind = kFileMissing,
    .writeErrorKind = kFileWriteError,
    .closeFailure = ConversionStatus::TargetFaulty,
    .discardBeforeMessage = true,
    .readPattern = ReadPattern::Records,
};

}  // namespace kw::legacy
