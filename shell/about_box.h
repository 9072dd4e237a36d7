// The about box ABOUTBOX: the window title with the version as caption, the
// program icon and "&OK".
#pragma once

#include <string>

#include "shell/dialog.h"

namespace kw {

inline constexpr int kAboutOk = 1;

struct ConverterProfile;

// ABOUTBOX; the older shell calls it ABOUT.
DialogTemplate AboutTemplate(const ConverterProfile& profile);

class AboutBoxProcedure : public DialogProcedure {
 public:
  explicit AboutBoxProcedure(std::string aboutTitle) : aboutTitle_(std::move(aboutTitle)) {}
  void Initialise(DialogControls& controls) override;
  void Command(DialogControls& controls, int control) override;
  void Cancel(DialogControls& controls) override;

 private:
  std::string aboutTitle_;
};

}  // namespace kw
