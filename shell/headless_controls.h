// Dialog controls kept in memory: used where a dialog procedure runs without
// a window (the command line, tests).
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "shell/dialog.h"

namespace kw {

class HeadlessControls : public DialogControls {
 public:
  // Controls that only keep what is set: they know no control table, tell
  // no procedure anything and check radio buttons one by one.
  HeadlessControls() = default;

  // The controls of `dialog`, run by `procedure`, as a window shows them:
  // radio buttons exclusive within their groups, edit fields that notify
  // their focus and every text set into them, and the user's actions below
  // told to the procedure.
  HeadlessControls(const DialogTemplate& dialog, DialogProcedure& procedure) : procedure_(&procedure) {
    for (const ControlSpec& control : dialog.controls)
      if (control.id != 0) kinds_[control.id] = control.kind;
    radioGroups_ = RadioGroups(dialog);
  }

  void SetCaption(std::string_view caption) override { caption_ = std::string(caption); }
  void SetText(int control, std::string_view text) override {
    texts_[control] = std::string(text);
    TellEdit(control, EditNotification::TextChanged);
  }
  std::string Text(int control) const override { return Find(texts_, control).value_or(std::string()); }
  void SetDefaultButton(int control) override { defaultButton_ = control; }
  void SetFocus(int control) override {
    if (focus_ == control) return;
    focus_ = control;
    TellEdit(control, EditNotification::FocusReceived);
  }
  void SetEnabled(int control, bool enabled) override {
    if (enabled)
      disabled_.erase(control);
    else
      disabled_.insert(control);
  }
  void SetChecked(int control, bool checked) override {
    if (checked)
      for (const std::vector<int>& group : radioGroups_)
        if (std::find(group.begin(), group.end(), control) != group.end())
          for (int other : group) checked_[other] = false;
    checked_[control] = checked;
  }
  void SelectAllText(int control) override { allSelected_ = control; }
  void SetListEntries(int control, const std::vector<std::string>& rows) override {
    lists_[control] = {rows, -1, 0};
  }
  std::string SelectedText(int control) const override {
    const std::optional<List> list = Find(lists_, control);
    if (!list || list->selected < 0) return {};
    return list->rows[static_cast<std::size_t>(list->selected)];
  }
  void SetSelectedIndex(int control, int row) override {
    List& list = lists_[control];
    list.selected = row >= 0 && static_cast<std::size_t>(row) < list.rows.size() ? row : -1;
  }
  int SelectedIndex(int control) const override {
    const std::optional<List> list = Find(lists_, control);
    return list ? list->selected : -1;
  }
  int TopRow(int control) const override {
    const std::optional<List> list = Find(lists_, control);
    return list ? list->top : 0;
  }
  void SetTopRow(int control, int row) override { lists_[control].top = row; }
  void Close(int result) override { result_ = result; }

  // What a user does: clicks a row given by its text (false when there is
  // none), which the procedure is told as SelectionChanged.
  bool SelectRow(int control, const std::string& text) {
    const std::optional<int> row = RowOf(control, text);
    if (row) Select(control, *row, ListNotification::SelectionChanged);
    return row.has_value();
  }
  // What a user does: moves the selection with the keyboard to a row given
  // by its text, told as SelectionMoved.
  bool MoveSelection(int control, const std::string& text) {
    const std::optional<int> row = RowOf(control, text);
    if (row) Select(control, *row, ListNotification::SelectionMoved);
    return row.has_value();
  }
  // What a user does: presses Enter in a list.
  void PressEnter(int control) {
    if (procedure_ != nullptr) procedure_->Notify(*this, control, ListNotification::EnterPressed);
  }
  // What a user does: double-clicks a row given by its text. The first
  // click selects it; the second clicks whatever row the list now shows at
  // that place (the procedure may have filled it anew); then the double
  // click is told.
  bool DoubleClick(int control, const std::string& text) {
    const std::optional<int> row = RowOf(control, text);
    if (!row) return false;
    Select(control, *row, ListNotification::SelectionChanged);
    if (static_cast<std::size_t>(*row) < lists_[control].rows.size())
      Select(control, *row, ListNotification::SelectionChanged);
    if (procedure_ != nullptr) procedure_->Notify(*this, control, ListNotification::DoubleClicked);
    return true;
  }
  // What a user does: clicks into a control, which takes the focus.
  void ClickInto(int control) { SetFocus(control); }
  // What a user does: clicks into an edit field and types its new text.
  void Type(int control, std::string_view text) {
    ClickInto(control);
    SetText(control, text);
  }
  // What a user does: clicks a button. A radio button is checked first, as
  // a window does before its procedure hears of the click.
  void Click(int control) {
    if (KindOf(control) == ControlKind::RadioButton) SetChecked(control, true);
    if (procedure_ != nullptr) procedure_->Command(*this, control);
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

  std::optional<ControlKind> KindOf(int control) const { return Find(kinds_, control); }

  std::optional<int> RowOf(int control, const std::string& text) const {
    const std::vector<std::string> rows = Rows(control);
    const auto found = std::find(rows.begin(), rows.end(), text);
    if (found == rows.end()) return std::nullopt;
    return static_cast<int>(found - rows.begin());
  }
  void Select(int control, int row, ListNotification notification) {
    lists_[control].selected = row;
    if (procedure_ != nullptr) procedure_->Notify(*this, control, notification);
  }

  void TellEdit(int control, EditNotification notification) {
    if (procedure_ != nullptr && KindOf(control) == ControlKind::Edit)
      procedure_->EditNotify(*this, control, notification);
  }

  DialogProcedure* procedure_ = nullptr;
  std::map<int, ControlKind> kinds_;
  std::vector<std::vector<int>> radioGroups_;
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
