// Dialog controls kept in memory: used where a dialog procedure runs without
// a window (the command line, tests).
#pragma once

#include <map>
#include <optional>
#include <string>

#include "shell/dialog.h"

namespace kw {

class HeadlessControls : public DialogControls {
 public:
  void SetCaption(std::string_view caption) override { caption_ = std::string(caption); }
  void SetText(int control, std::string_view text) override { texts_[control] = std::string(text); }
  std::string Text(int control) const override {
    const auto found = texts_.find(control);
    return found == texts_.end() ? std::string() : found->second;
  }
  void SetDefaultButton(int control) override { defaultButton_ = control; }
  void SetFocus(int control) override { focus_ = control; }
  void Close(int result) override { result_ = result; }

  const std::string& Caption() const { return caption_; }
  int DefaultButton() const { return defaultButton_; }
  int Focus() const { return focus_; }
  std::optional<int> Result() const { return result_; }

 private:
  std::string caption_;
  std::map<int, std::string> texts_;
  int defaultButton_ = 0;
  int focus_ = 0;
  std::optional<int> result_;
};

}  // namespace kw
