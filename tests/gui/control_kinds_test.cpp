// The edit field, radio buttons, list and drop-down list of the dialog
// renderer, driven by a procedure that records what reaches it.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

#include "double_click.h"
#include "ui/qt/template_dialog.h"

namespace kw {
namespace {

// Control ids of the test template. kOk and kCancel are also the results that the procedure passes
// to Close, so dialog result() returns them.
constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kLabel = 10;
constexpr int kList = 170;
constexpr int kEdit = 200;
constexpr int kKeyLabel = 11;
constexpr int kLabelledEdit = 201;
constexpr int kFirstRadio = 300;
constexpr int kSecondRadio = 301;
constexpr int kDropDown = 180;
// A second group of radio buttons.
constexpr int kWhiteRadio = 302;
constexpr int kBlackRadio = 303;

// The table order matters: kKeyLabel comes right before kLabelledEdit, and its & key focuses that
// edit. The trailing true on kWhiteRadio is the only thing that sets its entry apart from the
// first two radio buttons, and the radio test expects White and Black to keep a choice separate
// from them.
DialogTemplate TestTemplate() {
  DialogTemplate dialog;
  dialog.name = "TEST";
  dialog.caption = "Test";
  dialog.width = 200;
  dialog.height = 150;
  dialog.controls = {
      {kLabel, ControlKind::Text, "Änderungsautor :", 6, 6, 80, 10},
      {kEdit, ControlKind::Edit, "", 6, 20, 80, 12},
      {kFirstRadio, ControlKind::RadioButton, "*.K2G", 100, 20, 40, 12},
      {kSecondRadio, ControlKind::RadioButton, "*.*", 150, 20, 30, 12},
      {kList, ControlKind::ListBox, "", 6, 38, 80, 60},
      {kKeyLabel, ControlKind::RightLabel, "&Zeichner:", 6, 112, 40, 10},
      {kLabelledEdit, ControlKind::Edit, "", 50, 110, 60, 12},
      {kOk, ControlKind::DefaultPushButton, "&OK", 150, 110, 40, 14},
      {kDropDown, ControlKind::DropDownList, "", 100, 40, 80, 12},
      {kWhiteRadio, ControlKind::RadioButton, "Weiß", 100, 60, 40, 10, true},
      {kBlackRadio, ControlKind::RadioButton, "Schwarz", 140, 60, 50, 10},
  };
  return dialog;
}

// Builds the rows "prefix 0" to "prefix count-1". For example, Rows("Neu", 3) gives "Neu 0", "Neu
// 1" and "Neu 2".
std::vector<std::string> Rows(const std::string& prefix, int count) {
  std::vector<std::string> rows;
  for (int i = 0; i < count; ++i) rows.push_back(prefix + " " + std::to_string(i));
  return rows;
}

struct Notification {
  ListNotification kind;
  std::string selected;  // SelectedText when it arrived
  bool operator==(const Notification&) const = default;
};

// Lets gtest print mismatching notifications, with the kind as its number.
std::ostream& operator<<(std::ostream& out, const Notification& n) {
  return out << static_cast<int>(n.kind) << " " << n.selected;
}

struct EditEvent {
  int control;
  EditNotification kind;
  std::string text;  // the field's text when it arrived
  bool operator==(const EditEvent&) const = default;
};

// Lets gtest print mismatching edit events.
std::ostream& operator<<(std::ostream& out, const EditEvent& e) {
  return out << e.control << (e.kind == EditNotification::FocusReceived ? " focus " : " text ") << e.text;
}

// Opens with 30 rows scrolled to row 10, the label disabled, the first radio
// button of each group checked, row 2 of the drop-down list selected and the
// edit field focused with its text selected.
class RecordingProcedure : public DialogProcedure {
 public:
  // Keeps the controls for Controls(). The text is set before SelectAllText so that the selection
  // covers it, and the focus is set last. Only the SetText and the opening focus reach EditNotify,
  // and none of these calls reaches Notify.
  void Initialise(DialogControls& controls) override {
    controls_ = &controls;
    controls.SetListEntries(kList, Rows("Zeile", 30));
    controls.SetTopRow(kList, 10);
    controls.SetEnabled(kLabel, false);
    controls.SetChecked(kFirstRadio, true);
    controls.SetChecked(kWhiteRadio, true);
    controls.SetListEntries(kDropDown, Rows("Format", 5));
    controls.SetSelectedIndex(kDropDown, 2);
    controls.SetText(kEdit, "Plan.k2g");
    controls.SelectAllText(kEdit);
    controls.SetFocus(kEdit);
  }
  // Records every command, radio clicks included. Only kOk closes the dialog.
  void Command(DialogControls& controls, int control) override {
    commands.push_back(control);
    if (control == kOk) controls.Close(kOk);
  }
  // Escape arrives here, and the dialog then ends with the result kCancel.
  void Cancel(DialogControls& controls) override { controls.Close(kCancel); }
  // The drop-down list is expected to report only selection changes and is recorded by index. List
  // notifications keep the selected text at the moment they arrive.
  void Notify(DialogControls& controls, int control, ListNotification notification) override {
    if (control == kDropDown) {
      EXPECT_EQ(notification, ListNotification::SelectionChanged);
      dropDownChoices.push_back(controls.SelectedIndex(kDropDown));
      return;
    }
    EXPECT_EQ(control, kList);
    notifications.push_back({notification, controls.SelectedText(kList)});
    // Replacing the rows from inside their own notification is what the refill test exercises.
    if (notification == refillOn) controls.SetListEntries(kList, Rows("Neu", 3));
  }
  // Reads the text when the event arrives, so each keystroke shows up as its own step.
  void EditNotify(DialogControls& controls, int control, EditNotification notification) override {
    editEvents.push_back({control, notification, controls.Text(control)});
  }

  // Valid only after Initialise has run; before that the pointer is null.
  DialogControls& Controls() { return *controls_; }

  std::vector<int> commands;
  std::vector<Notification> notifications;
  std::vector<int> dropDownChoices;
  std::vector<EditEvent> editEvents;
  // Left empty, the list is never refilled.
  std::optional<ListNotification> refillOn;

 private:
  DialogControls* controls_ = nullptr;
};

class GuiControlKinds : public testing::Test {
 protected:
  // The dialog calls procedure_, which is declared before dialog_ and so is built before it and
  // destroyed after it.
  GuiControlKinds() : dialog_(TestTemplate(), procedure_, nullptr) {
    dialog_.show();
    // Waiting until the window is active makes focus checks and key events reach the dialog's
    // widgets.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog_));
  }

  template <typename Widget>
  Widget* Get(int control) {
    // qobject_cast gives null when the control has another widget kind. The EXPECT names the id.
    auto* widget = qobject_cast<Widget*>(dialog_.ControlWidget(control));
    EXPECT_NE(widget, nullptr) << control;
    return widget;
  }
  QListWidget* List() { return Get<QListWidget>(kList); }
  QComboBox* DropDown() { return Get<QComboBox>(kDropDown); }
  // The centre of a row in viewport coordinates, where the mouse events are sent.
  QPoint RowCentre(int row) { return List()->visualItemRect(List()->item(row)).center(); }
  // The row drawn at the top of the list.
  int VisibleTopRow() { return List()->indexAt(QPoint(0, 0)).row(); }

  RecordingProcedure procedure_;
  TemplateDialog dialog_;
};

TEST_F(GuiControlKinds, OpensAsInitialisedWithoutNotifying) {
  EXPECT_EQ(QApplication::focusWidget(), Get<QLineEdit>(kEdit));
  EXPECT_EQ(Get<QLineEdit>(kEdit)->selectedText(), "Plan.k2g");
  EXPECT_FALSE(Get<QLabel>(kLabel)->isEnabled());
  EXPECT_TRUE(Get<QRadioButton>(kFirstRadio)->isChecked());
  EXPECT_FALSE(Get<QRadioButton>(kSecondRadio)->isChecked());

  ASSERT_EQ(List()->count(), 30);
  EXPECT_EQ(List()->item(29)->text(), "Zeile 29");
  EXPECT_EQ(List()->item(29)->toolTip(), "Zeile 29");
  // SetTopRow only scrolls: no row is selected, so SelectedText is empty.
  EXPECT_TRUE(List()->selectedItems().isEmpty());
  EXPECT_EQ(procedure_.Controls().SelectedText(kList), "");
  EXPECT_EQ(VisibleTopRow(), 10);
  EXPECT_EQ(procedure_.Controls().TopRow(kList), 10);
  // Filling and scrolling the list while initialising sent no notification.
  EXPECT_TRUE(procedure_.notifications.empty());

  EXPECT_TRUE(Get<QRadioButton>(kWhiteRadio)->isChecked());
  ASSERT_EQ(DropDown()->count(), 5);
  EXPECT_EQ(DropDown()->currentText(), "Format 2");
  EXPECT_EQ(procedure_.Controls().SelectedIndex(kDropDown), 2);
  EXPECT_EQ(procedure_.Controls().SelectedText(kDropDown), "Format 2");
  // Selecting row 2 while initialising did not count as a choice.
  EXPECT_TRUE(procedure_.dropDownChoices.empty());
  // The text set while initialising, then the focus the dialog opened with.
  const std::vector<EditEvent> opening{{kEdit, EditNotification::TextChanged, "Plan.k2g"},
                                       {kEdit, EditNotification::FocusReceived, "Plan.k2g"}};
  EXPECT_EQ(procedure_.editEvents, opening);
}

TEST_F(GuiControlKinds, ClickKeyAndDoubleClickNotifyWithTheSelectedRow) {
  // The click gives SelectionChanged, but the arrow key gives SelectionMoved. The double click
  // gives two SelectionChanged before DoubleClicked, one for each press, and Return gives
  // EnterPressed.
  QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, RowCentre(11));
  QTest::keyClick(List(), Qt::Key_Down);
  test::DoubleClick(List()->viewport(), RowCentre(14));
  QTest::keyClick(List(), Qt::Key_Return);
  const std::vector<Notification> expected{
      {ListNotification::SelectionChanged, "Zeile 11"},
      {ListNotification::SelectionMoved, "Zeile 12"},
      {ListNotification::SelectionChanged, "Zeile 14"},
      {ListNotification::SelectionChanged, "Zeile 14"},  // the second click, on the selected row
      {ListNotification::DoubleClicked, "Zeile 14"},
      {ListNotification::EnterPressed, "Zeile 14"},
  };
  EXPECT_EQ(procedure_.notifications, expected);
  EXPECT_EQ(procedure_.Controls().SelectedText(kList), "Zeile 14");
  EXPECT_EQ(procedure_.Controls().SelectedIndex(kList), 14);
  // Enter in the list does not press the default button.
  EXPECT_TRUE(procedure_.commands.empty());
  EXPECT_TRUE(dialog_.isVisible());

  // The procedure selects a row, or none, without a notification.
  procedure_.Controls().SetSelectedIndex(kList, 3);
  EXPECT_EQ(procedure_.Controls().SelectedText(kList), "Zeile 3");
  procedure_.Controls().SetSelectedIndex(kList, -1);
  EXPECT_EQ(procedure_.Controls().SelectedIndex(kList), -1);
  // The procedure's own selecting added nothing to the notifications.
  EXPECT_EQ(procedure_.notifications.size(), expected.size());
}

// Rows refilled during a mouse gesture end that gesture: the second click of
// a double click acts on the new rows as a click, and nothing reaches the
// procedure from the rows that are gone.
TEST(GuiControlKindsRefill, ANotificationMayRefillItsOwnList) {
  using enum ListNotification;
  struct Case {
    ListNotification refillOn;
    bool doubleClick;
    std::vector<Notification> expected;
  };
  // A refill on SelectionChanged turns the second click of a double click into a click on "Neu 1",
  // with no DoubleClicked. A refill on DoubleClicked happens only after both clicks have landed on
  // the old rows.
  const Case cases[] = {
      {SelectionChanged, false, {{SelectionChanged, "Zeile 11"}}},
      {SelectionChanged, true, {{SelectionChanged, "Zeile 11"}, {SelectionChanged, "Neu 1"}}},
      {DoubleClicked, true, {{SelectionChanged, "Zeile 11"}, {SelectionChanged, "Zeile 11"}, {DoubleClicked, "Zeile 11"}}},
  };
  // Each case builds its own procedure and dialog, so no refill or selection carries over.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "refill on " << static_cast<int>(c.refillOn) << ", double click "
                                    << c.doubleClick);
    RecordingProcedure procedure;
    procedure.refillOn = c.refillOn;
    TemplateDialog dialog(TestTemplate(), procedure, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* list = qobject_cast<QListWidget*>(dialog.ControlWidget(kList));
    ASSERT_NE(list, nullptr);
    // Row 11 is drawn where row 1 of the three new rows will be.
    const QPoint row11 = list->visualItemRect(list->item(11)).center();
    if (c.doubleClick)
      test::DoubleClick(list->viewport(), row11);
    else
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row11);

    EXPECT_EQ(procedure.notifications, c.expected);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), "Neu 0");
    // After a refill no row is selected and the list is back at the top.
    EXPECT_EQ(procedure.Controls().SelectedText(kList), "");
    EXPECT_EQ(procedure.Controls().TopRow(kList), 0);

    // The new rows take clicks as the old ones did.
    procedure.refillOn.reset();
    // With refilling off, the same point now hits "Neu 1" and the list stays as it is.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row11);
    EXPECT_EQ(procedure.notifications.back(), (Notification{SelectionChanged, "Neu 1"}));
  }
}

TEST_F(GuiControlKinds, TopRowFollowsScrollingAndRefilling) {
  DialogControls& controls = procedure_.Controls();
  // Each top row set by the procedure is both reported back and drawn at the top.
  for (int row : {5, 0, 16}) {
    controls.SetTopRow(kList, row);
    EXPECT_EQ(controls.TopRow(kList), row);
    EXPECT_EQ(VisibleTopRow(), row);
  }
  // Near the end the list scrolls as far as it can: the last row stays at the bottom.
  controls.SetTopRow(kList, 29);
  EXPECT_EQ(controls.TopRow(kList), VisibleTopRow());
  // 30 rows cannot put row 29 at the top, so the list stops where the last row is at the bottom.
  EXPECT_LT(controls.TopRow(kList), 29);
  EXPECT_TRUE(List()->viewport()->rect().contains(List()->visualItemRect(List()->item(29))));

  // The user scrolling with the bar is read back as the top row; the test relies on the bar
  // counting in rows.
  List()->verticalScrollBar()->setValue(7);
  EXPECT_EQ(controls.TopRow(kList), 7);
  // New entries start at the top again.
  controls.SetListEntries(kList, Rows("Neu", 30));
  EXPECT_EQ(controls.TopRow(kList), 0);
}

// A click checks the button and sends its id as a command.
TEST_F(GuiControlKinds, RadioClickReachesCommandAndEachGroupKeepsItsOwnChoice) {
  QTest::mouseClick(Get<QRadioButton>(kSecondRadio), Qt::LeftButton);
  EXPECT_EQ(procedure_.commands, std::vector<int>{kSecondRadio});
  EXPECT_TRUE(Get<QRadioButton>(kSecondRadio)->isChecked());
  EXPECT_FALSE(Get<QRadioButton>(kFirstRadio)->isChecked());
  EXPECT_TRUE(Get<QRadioButton>(kWhiteRadio)->isChecked());

  QTest::mouseClick(Get<QRadioButton>(kBlackRadio), Qt::LeftButton);
  EXPECT_TRUE(Get<QRadioButton>(kBlackRadio)->isChecked());
  EXPECT_FALSE(Get<QRadioButton>(kWhiteRadio)->isChecked());
  EXPECT_TRUE(Get<QRadioButton>(kSecondRadio)->isChecked());

  // Checking from the procedure moves the choice within its group but sends no command.
  procedure_.Controls().SetChecked(kFirstRadio, true);
  EXPECT_FALSE(Get<QRadioButton>(kSecondRadio)->isChecked());
  EXPECT_TRUE(Get<QRadioButton>(kBlackRadio)->isChecked());
  // An arrow key moves the choice within its group only.
  QTest::keyClick(Get<QRadioButton>(kBlackRadio), Qt::Key_Left);
  EXPECT_TRUE(Get<QRadioButton>(kWhiteRadio)->isChecked());
  EXPECT_TRUE(Get<QRadioButton>(kFirstRadio)->isChecked());
  // The arrow key moved the choice to White and sent a command for it; the SetChecked call added
  // none.
  EXPECT_EQ(procedure_.commands, (std::vector<int>{kSecondRadio, kBlackRadio, kWhiteRadio}));
}

// The user's choice notifies, also of the row already selected; the
// procedure's filling and selecting do not.
TEST_F(GuiControlKinds, DropDownListNotifiesTheUsersChoiceOnly) {
  DialogControls& controls = procedure_.Controls();
  // Down on the closed list moves the choice from row 2 to row 3 and notifies.
  QTest::keyClick(DropDown(), Qt::Key_Down);
  EXPECT_EQ(procedure_.dropDownChoices, std::vector<int>{3});

  DropDown()->showPopup();
  QAbstractItemView* rows = DropDown()->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(rows->window()));
  // Clicks row 1 in the opened popup.
  QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(rows->model()->index(1, 0)).center());
  EXPECT_EQ(procedure_.dropDownChoices, (std::vector<int>{3, 1}));
  EXPECT_EQ(controls.SelectedText(kDropDown), "Format 1");

  DropDown()->showPopup();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(rows->window()));
  // Choosing row 1 again, which is already selected, still notifies.
  QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(rows->model()->index(1, 0)).center());
  EXPECT_EQ(procedure_.dropDownChoices, (std::vector<int>{3, 1, 1}));

  controls.SetSelectedIndex(kDropDown, 4);
  EXPECT_EQ(DropDown()->currentText(), "Format 4");
  // An index past the last row leaves no row selected.
  controls.SetSelectedIndex(kDropDown, 5);  // a row the list lacks
  EXPECT_EQ(controls.SelectedIndex(kDropDown), -1);
  EXPECT_EQ(controls.SelectedText(kDropDown), "");
  // New entries leave no row selected.
  controls.SetListEntries(kDropDown, Rows("Neu", 2));
  EXPECT_EQ(controls.SelectedIndex(kDropDown), -1);
  EXPECT_EQ(DropDown()->count(), 2);
  // None of the procedure's calls added a choice.
  EXPECT_EQ(procedure_.dropDownChoices, (std::vector<int>{3, 1, 1}));
}

// Focus by click and by the procedure, typing, and every text the
// procedure sets, the same text as before too.
TEST_F(GuiControlKinds, EditFieldsNotifyFocusAndEveryTextChange) {
  DialogControls& controls = procedure_.Controls();
  // Drops the events from opening so that only this test's steps are compared.
  procedure_.editEvents.clear();
  QTest::mouseClick(Get<QLineEdit>(kLabelledEdit), Qt::LeftButton);
  QTest::keyClicks(Get<QLineEdit>(kLabelledEdit), "ab");
  // Setting the same text the user typed still gives TextChanged, as does the SetText on kEdit
  // after its focus event.
  controls.SetText(kLabelledEdit, "ab");
  controls.SetFocus(kEdit);
  controls.SetText(kEdit, "Plan.k2g");
  using enum EditNotification;
  const std::vector<EditEvent> expected{
      {kLabelledEdit, FocusReceived, ""}, {kLabelledEdit, TextChanged, "a"}, {kLabelledEdit, TextChanged, "ab"},
      {kLabelledEdit, TextChanged, "ab"}, {kEdit, FocusReceived, "Plan.k2g"}, {kEdit, TextChanged, "Plan.k2g"},
  };
  EXPECT_EQ(procedure_.editEvents, expected);
}

TEST_F(GuiControlKinds, EnterInTheEditFieldPressesTheDefaultButtonAndEscapeCancels) {
  // kEdit opens focused with its text selected, so typing replaces "Plan.k2g".
  QTest::keyClicks(Get<QLineEdit>(kEdit), "Neuer Plan");
  EXPECT_EQ(procedure_.Controls().Text(kEdit), "Neuer Plan");
  // Unlike Enter in the list, Enter here sends Command(kOk), and the procedure closes the dialog
  // with kOk.
  QTest::keyClick(Get<QLineEdit>(kEdit), Qt::Key_Return);
  EXPECT_EQ(procedure_.commands, std::vector<int>{kOk});
  EXPECT_FALSE(dialog_.isVisible());
  EXPECT_EQ(dialog_.result(), kOk);

  // Shown again, the dialog now ends through Cancel with kCancel.
  dialog_.show();
  QTest::keyClick(Get<QLineEdit>(kEdit), Qt::Key_Escape);
  EXPECT_FALSE(dialog_.isVisible());
  EXPECT_EQ(dialog_.result(), kCancel);
}

// The key a label marks puts the focus on the control after it in the table.
TEST_F(GuiControlKinds, LabelKeyFocusesTheControlItNames) {
  // The label's buddy is the control that follows it in the table.
  EXPECT_EQ(Get<QLabel>(kKeyLabel)->buddy(), Get<QLineEdit>(kLabelledEdit));
  // Alt+Z matches the & before the Z in "&Zeichner:".
  QTest::keyClick(&dialog_, Qt::Key_Z, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), Get<QLineEdit>(kLabelledEdit));
  // The label key only moves the focus; it sends no command.
  EXPECT_TRUE(procedure_.commands.empty());
}

}  // namespace
}  // namespace kw
