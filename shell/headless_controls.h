// Dialog controls kept in memory: used where a dialog procedure runs without
// a window (the command line, tests).
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "shell/dialog.h"

namespace kw {

class HeadlessControls : public DialogControls {
 public:
  void SetCaption(std::string_view caption) override { caption_ = std::string(caption); }
  void SetText(int control, std::string_view text) override { texts_[control] = std::string(text); }
  std::string Text(int control) const override { return Find(texts_, control).value_or(std::string()); }
  void SetDefaultButton(int control) override { defaultButton_ = control; }
  void SetFocus(int control) override { focus_ = control; }
  void SetEnabled(int control, bool enabled) override {
    if (enabled)
      disabled_.erase(control);
    else
      disabled_.insert(control);
  }
  void SetChecked(int control, bool checked) override { checked_[control] = checked; }
  void SelectAllText(int control) override { allSelected_ = control; }
  void SetListEntries(int control, const std::vector<std::string>& rows) override {
    lists_[control] = {rows, -1, 0};
  }
  std::string SelectedText(int control) const override {
    const std::optional<List> list = Find(lists_, control);
    if (!list || list->selected < 0) return {};
    return list->rows[static_cast<std::size_t>(list->selected)];
  }
  int TopRow(int control) const override {
    const std::optional<List> list = Find(lists_, control);
    return list ? list->top : 0;
  }
  void SetTopRow(int control, int row) override { lists_[control].top = row; }
  void Close(int result) override { result_ = result; }

  // What a user does: selects a row by its text (false when there is none).
  bool SelectRow(int control, const std::string& text) {
    List& list = lists_[control];
    for (std::size_t row = 0; row < list.rows.size(); ++row)
      if (list.rows[row] == text) {
        list.selected = static_cast<int>(row);
        return true;
      }
    return false;
  }

  const std::string& Caption() const { return caption_; }
  int DefaultButton() const { return defaultButton_; }
  int Focus() const { return focus_; }
  int AllTextSelected() const { return allSelected_; }
  bool IsEnabled(int control) const { return disabled_.count(control) == 0; }
  bool IsChecked(int control) const { return Find(checked_, control).value_or(false); }
  std::vector<std::string> Rows(int control) const {
    const std::optional<List> list = Find(lists_, control);
    return list ? list->rows : std::vector<std::string>{};
  }
  std::optional<int> Result() const { return result_; }

 private:
  struct List {
    std::vector<std::string> rows;
    int selected = -1;
    int top = 0;
  };

  template <typename Value>
  static std::optional<Value> Find(const std::map<int, Value>& values, int control) {
    const auto found = values.find(control);
    if (found == values.end()) return std::nullopt;
    return found->second;
  }

  std::string caption_;
  std::map<int, std::string> texts_;
  std::map<int, bool> checked_;
  std::map<int, List> lists_;
  std::set<int> disabled_;
  int defaultButton_ = 0;
  int focus_ = 0;
  int allSelected_ = 0;
  std::optional<int> result_;
};

}  // namespace kw
