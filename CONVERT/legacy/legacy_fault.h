// What stops a legacy conversion; each names the one message it shows.
#pragma once

namespace kw::legacy {

enum class LegacyFault {
  None,
  SourceFaulty,           // "ist fehlerhaft." for the source
  NoValidIdentification,  // "hat keine gültige Kennung." for the source
  WriteError,             // the write error for the target
};

}  // namespace kw::legacy
