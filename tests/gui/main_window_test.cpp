// The main window as the user sees it: the logo, the status line at the
// bottom with its counter, and the menu of K2GK3G.
#include <QCoreApplication>
#include <QMenuBar>
#include <QScreen>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "CONVERT/K2GK3G/deliverable.h"
#include "shell/counter_text.h"
#include "shell/status_layout.h"
#include "ui/qt/logo_bitmap.h"
#include "ui/qt/main_window.h"

namespace kw {
namespace {

const QColor kGrey(192, 192, 192);

bool IsGrey(const QImage& image, int x, int y) { return image.pixelColor(x, y) == kGrey; }

// The columns of the non-grey pixels in a band of rows; empty when there are none.
struct Ink {
  int left = -1;
  int right = -1;  // inclusive
  bool Found() const { return left >= 0; }
};

Ink InkIn(const QImage& image, int top, int bottom, int fromX = 0) {
  Ink ink;
  for (int y = top; y < bottom; ++y)
    for (int x = fromX; x < image.width(); ++x)
      if (!IsGrey(image, x, y)) {
        if (!ink.Found() || x < ink.left) ink.left = x;
        if (x > ink.right) ink.right = x;
      }
  return ink;
}

// A K2GK3G main window, shown offscreen at a fixed size.
class GuiMainWindow : public testing::Test {
 protected:
  GuiMainWindow() : window_(k2gk3g::ProgramDeliverable(), "", "/tmp") {
    window_.resize(800, 600);
    window_.show();
    QCoreApplication::processEvents();
  }

  // What is on the window's backing store now: only what has been painted,
  // with no event processed in between.
  QImage PaintedClient() {
    const ClientArea& client = window_.Client();
    const QPoint origin = client.mapTo(&window_, QPoint(0, 0));
    return window_.screen()
        ->grabWindow(window_.winId(), origin.x(), origin.y(), client.width(), client.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }

  int LineHeight() const { return window_.fontMetrics().size(0, kLineMeasureText).height(); }
  int CounterWidth() const { return window_.fontMetrics().size(0, kCounterMeasureText).width(); }

  void ShowCounter(std::int32_t units, std::int16_t files) {
    window_.Shell().State().unitCount = units;
    window_.Shell().State().fileCount = files;
    window_.Shell().DrawCounter();
  }

  MainWindow window_;
};

// A white pixel of the lettering and a black one of its shadow, found in the
// bitmap: the letters at (16, 8), the shadow 3 pixels right and down.
void ExpectLogoAtTopLeft(const QImage& client) {
  const QImage logo = LogoBitmap();
  const auto ink = [&](int x, int y) { return logo.valid(x, y) && logo.pixelIndex(x, y) == kLogoInk; };
  bool white = false;
  bool black = false;
  for (int y = 0; y < logo.height() && !(white && black); ++y)
    for (int x = 0; x < logo.width(); ++x) {
      if (!white && ink(x, y)) {
        EXPECT_EQ(client.pixelColor(x + 16, y + 8), QColor(Qt::white)) << x << "," << y;
        white = true;
      }
      // Screen point (x + 19, y + 11) is shadow, unless a letter covers it.
      if (!black && ink(x, y) && !ink(x + 3, y + 3)) {
        EXPECT_EQ(client.pixelColor(x + 19, y + 11), QColor(Qt::black)) << x << "," << y;
        black = true;
      }
    }
  EXPECT_TRUE(white && black) << "the logo bitmap has no lettering";
}

// Three text heights at the bottom under a black line across the width,
// grey around the status text, which starts 20 pixels in.
void ExpectStatusLineAtBottom(const QImage& client, int lineHeight) {
  const int top = client.height() - 3 * lineHeight;
  for (int x = 0; x < client.width(); ++x) {
    ASSERT_EQ(client.pixelColor(x, top - 1), QColor(Qt::black)) << "separator at x " << x;
    ASSERT_TRUE(IsGrey(client, x, top - 2)) << "above the separator at x " << x;
  }
  EXPECT_FALSE(InkIn(client, top, top + lineHeight).Found()) << "above the status text";
  EXPECT_FALSE(InkIn(client, top + 2 * lineHeight + 1, client.height()).Found()) << "below the status text";
  const Ink text = InkIn(client, top + lineHeight, top + 2 * lineHeight);
  ASSERT_TRUE(text.Found());
  EXPECT_GE(text.left, 20);
  EXPECT_LE(text.left, 22);
}

TEST_F(GuiMainWindow, DrawsLogoAndStatusLineAndKeepsThemPlacedOnResize) {
  const QImage before = PaintedClient();
  ExpectLogoAtTopLeft(before);
  ExpectStatusLineAtBottom(before, LineHeight());

  window_.resize(640, 420);
  QCoreApplication::processEvents();
  const QImage after = PaintedClient();
  ASSERT_LT(after.height(), before.height());
  ExpectLogoAtTopLeft(after);
  ExpectStatusLineAtBottom(after, LineHeight());
}

TEST_F(GuiMainWindow, StatusTextIsPaintedAtOnce) {
  const QString text = QString::fromUtf8("Konvertiere \"PLAN.K2G\" in \"PLAN.K3G\".");
  window_.Shell().SetStatusText(text.toStdString());
  const QImage client = PaintedClient();
  const int top = client.height() - 2 * LineHeight();
  const Ink painted = InkIn(client, top, top + LineHeight());
  ASSERT_TRUE(painted.Found());
  EXPECT_NEAR(painted.right - painted.left + 1, window_.fontMetrics().horizontalAdvance(text), 3);
}

TEST_F(GuiMainWindow, CounterColumnEndsTwentyPixelsFromTheRightEdge) {
  ShowCounter(9'999'999, 999);
  ASSERT_EQ(window_.Shell().CounterText(), kCounterMeasureText);
  const QImage client = PaintedClient();
  const int top = client.height() - 2 * LineHeight();
  const Ink counter = InkIn(client, top, top + LineHeight(), client.width() - 20 - CounterWidth());
  ASSERT_TRUE(counter.Found());
  EXPECT_GE(counter.left, client.width() - 20 - CounterWidth());
  EXPECT_LT(counter.right, client.width() - 20);
  EXPECT_GE(counter.right, client.width() - 20 - 3);
}

TEST_F(GuiMainWindow, CounterIsPaintedAtOnceAndOnlyAboveZero) {
  struct Case {
    std::int32_t units;
    std::int16_t files;
    bool shown;
  };
  const Case cases[] = {
      {0, 0, false}, {-5, 0, false}, {999, 0, true}, {1'000, 0, true}, {1'234'567, 0, true},
      {45, 2, true}, {0, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.units << " units, " << c.files << " files");
    ShowCounter(c.units, c.files);
    const QImage client = PaintedClient();
    const int top = client.height() - 3 * LineHeight();
    const Ink counter = InkIn(client, top, client.height(), client.width() - 20 - CounterWidth());
    EXPECT_EQ(counter.Found(), c.shown);
    EXPECT_EQ(window_.Shell().CounterText().empty(), !c.shown);
    if (!counter.Found()) continue;
    // The painted text is as wide as the shell's counter text.
    const int textWidth = window_.fontMetrics().horizontalAdvance(QString::fromStdString(window_.Shell().CounterText()));
    EXPECT_NEAR(counter.right - counter.left + 1, textWidth, 3);
  }
}

TEST(GuiMainWindowMenu, LayoutCHasOneFileMenuWithF2AndF3) {
  MainWindow window(k2gk3g::ProgramDeliverable(), "", "/tmp");
  const QList<QAction*> menus = window.menuBar()->actions();
  ASSERT_EQ(menus.size(), 1);
  EXPECT_EQ(menus[0]->text(), "&Datei");
  ASSERT_NE(menus[0]->menu(), nullptr);

  struct Item {
    const char* text;  // nullptr for a separator
    const char* shortcut;
  };
  const Item expected[] = {
      {"&Datei konvertieren...", "F2"}, {"&Ordner konvertieren...", "F3"}, {nullptr, ""},
      {"Infos übe&r Konverter...", ""}, {nullptr, ""},                      {"&Beenden", ""},
  };
  const QList<QAction*> items = menus[0]->menu()->actions();
  ASSERT_EQ(items.size(), static_cast<qsizetype>(std::size(expected)));
  for (qsizetype i = 0; i < items.size(); ++i) {
    const Item& item = expected[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(items[i]->isSeparator(), item.text == nullptr);
    if (item.text != nullptr) {
      EXPECT_EQ(items[i]->text(), QString::fromUtf8(item.text));
    }
    EXPECT_EQ(items[i]->shortcut(), QKeySequence(QString::fromLatin1(item.shortcut)));
    EXPECT_FALSE(items[i]->isCheckable());
  }
}

// Restored from maximised, the window is 640 x 400 at least; it cannot be
// made smaller than what shows the whole logo above the status line and
// every status text that names no file whole, left of the widest counter.
TEST(GuiMainWindowSize, RestoredAtAUsableSizeAndNeverSmallerThanLogoAndStatusTexts) {
  for (const char* name : {"K2GK3G", "KVGK2G", "K3LTXT", "DXFK3G"}) {
    SCOPED_TRACE(name);
    Deliverable program;
    program.profile = FindProfile(name);
    MainWindow window(program, "", "/tmp");
    window.showMaximized();
    QCoreApplication::processEvents();
    window.showNormal();
    QCoreApplication::processEvents();
    EXPECT_GE(window.width(), 640);
    EXPECT_GE(window.height(), 400);

    window.resize(1, 1);
    QCoreApplication::processEvents();
    EXPECT_GT(window.width(), 1);
    const ClientArea& client = window.Client();
    const StatusLayout layout = client.Layout();
    EXPECT_GE(client.width(), kLogoShadowOrigin.x + kLogoWidth);
    EXPECT_GT(layout.separatorY, kLogoShadowOrigin.y + kLogoHeight);
    const Prompts& prompts = program.profile->prompts;
    for (const std::string& text : {prompts.idle, prompts.sourceFile, prompts.targetFile, prompts.sourceFolder,
                                    prompts.targetFolder, prompts.folderDoneFormat}) {
      SCOPED_TRACE(text);
      EXPECT_LT(layout.messageOrigin.x + client.fontMetrics().horizontalAdvance(QString::fromStdString(text)),
                layout.counterOrigin.x);
    }
  }
}

// A program with start and close hooks (the DXF programs): the start runs
// once the window exists, the close gets the check of "&Einstellungen
// merken", which is on at every start.
std::vector<std::string> hookCalls;

TEST(GuiMainWindowHooks, StartAtCreationCloseWithTheRememberCheck) {
  Deliverable program;
  program.profile = FindProfile("K3GDXF");
  program.start = [](kw::Shell&) { hookCalls.push_back("start"); };
  program.close = [](kw::Shell&, bool remember) { hookCalls.push_back(remember ? "close remember" : "close"); };
  for (const bool uncheck : {false, true}) {
    hookCalls.clear();
    MainWindow window(program, "", "/tmp");
    EXPECT_EQ(hookCalls, std::vector<std::string>{"start"});
    QAction* remember = nullptr;
    for (QAction* item : window.menuBar()->actions()[0]->menu()->actions())
      if (item->text() == "&Einstellungen merken") remember = item;
    ASSERT_NE(remember, nullptr);
    EXPECT_TRUE(remember->isChecked());
    if (uncheck) remember->trigger();
    window.show();
    window.close();
    EXPECT_EQ(hookCalls, (std::vector<std::string>{"start", uncheck ? "close" : "close remember"}));
  }
}

}  // namespace
}  // namespace kw
