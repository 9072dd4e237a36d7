// kw_screenshots OUTDIR: pictures of every built program, taken on the
// offscreen platform: OUTDIR/<PROGRAM>/main.png (the main window with the
// idle prompt and a counter), about.png and alertbox1.png..alertbox6.png.
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <array>
#include <iostream>

#include "CONVERT/deliverables.h"
#include "shell/about_box.h"
#include "shell/alerts.h"
#include "ui/qt/main_window.h"
#include "ui/qt/template_dialog.h"

namespace kw {

namespace {

constexpr int kLabelIgnore = 8;

// The offscreen platform draws no window frames. Windows with a caption get
// a plain caption bar and border painted around them, so that the picture
// shows the caption too.
QImage Picture(QWidget& window) {
  QCoreApplication::processEvents();
  const QImage content = window.grab().toImage();
  if (window.windowFlags().testFlag(Qt::FramelessWindowHint)) return content;

  QFont captionFont = window.font();
  captionFont.setBold(true);
  const int barHeight = QFontMetrics(captionFont).height() + 6;
  QImage framed(content.width() + 2, content.height() + barHeight + 2, QImage::Format_RGB32);
  framed.fill(Qt::black);
  QPainter painter(&framed);
  const QRect bar(1, 1, content.width(), barHeight);
  painter.fillRect(bar, QColor(0, 0, 128));
  painter.setPen(Qt::white);
  painter.setFont(captionFont);
  painter.drawText(bar, Qt::AlignCenter, window.windowTitle());
  painter.drawImage(1, barHeight + 1, content);
  return framed;
}

bool Save(QWidget& window, const QDir& folder, const QString& name) {
  const QString path = folder.filePath(name);
  if (Picture(window).save(path)) return true;
  std::cerr << "kw_screenshots: cannot write " << path.toStdString() << '\n';
  return false;
}

struct AlertExample {
  AlertFamily family;
  AlertRequest request;
};

AlertRequest WithLabels(AlertRequest request, std::array<int, 3> labels, int defaultButton) {
  request.labels = labels;
  request.defaultButton = defaultButton;
  return request;
}

// One example per box, ALERTBOX1..ALERTBOX6: the tall boxes with one, two
// and three buttons, then the short ones.
std::array<AlertExample, 6> AlertExamples(const ConverterProfile& profile) {
  const std::string source = "/home/anwender/PLAN." + profile.sourceTag;
  const std::string target = "/home/anwender/PLAN." + profile.targetTag;
  const AlertRequest writeError = MakeFileMessage(target, kFileWriteError)->request;
  const AlertRequest faultyOrMemory = MakeFileMessage(source, kFileFaultyOrMemory)->request;
  const AlertRequest notFound = MakeFileMessage(source, kFileNotFound)->request;
  return {{
      {AlertFamily::Tall, writeError},
      {AlertFamily::Tall, WithLabels(faultyOrMemory, {kLabelRetry, kLabelCancel, 0}, 1)},
      {AlertFamily::Tall, WithLabels(writeError, {kLabelRetry, kLabelIgnore, kLabelCancel}, 1)},
      {AlertFamily::Short, MakeFileMessage(source, kFileFaulty)->request},
      {AlertFamily::Short, {profile.prompts.continueQuestion, {kLabelYes, kLabelNo, 0}, 1}},
      {AlertFamily::Short, WithLabels(notFound, {kLabelRetry, kLabelIgnore, kLabelCancel}, 3)},
  }};
}

bool TakePictures(const Deliverable& deliverable, const QDir& folder) {
  const ConverterProfile& profile = *deliverable.profile;
  MainWindow window(profile, deliverable.convertFile, "", QDir::currentPath().toStdString());
  window.resize(800, 600);
  window.show();
  window.Shell().State().fileCount = 2;
  window.Shell().State().unitCount = 1024;
  window.Shell().DrawCounter();
  bool saved = Save(window, folder, QStringLiteral("main.png"));

  AboutBoxProcedure about(profile.AboutTitle());
  TemplateDialog aboutBox(AboutTemplate(), about, &window);
  aboutBox.show();
  saved = Save(aboutBox, folder, QStringLiteral("about.png")) && saved;

  for (const AlertExample& example : AlertExamples(profile)) {
    const DialogTemplate dialog = AlertTemplate(example.family, example.request.ButtonCount(), profile.dialogGeneration);
    AlertBoxProcedure procedure(example.request);
    TemplateDialog alert(dialog, procedure, &window);
    alert.show();
    saved = Save(alert, folder, QString::fromStdString(dialog.name).toLower() + QStringLiteral(".png")) && saved;
  }
  return saved;
}

}  // namespace

}  // namespace kw

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() != 2) {
    std::cerr << "usage: kw_screenshots OUTDIR\n";
    return 2;
  }
  bool saved = true;
  for (const kw::Deliverable& deliverable : kw::BuiltDeliverables()) {
    const QString name = QString::fromStdString(deliverable.profile->name);
    QDir folder(arguments.at(1));
    if (!folder.mkpath(name) || !folder.cd(name)) {
      std::cerr << "kw_screenshots: cannot create " << folder.filePath(name).toStdString() << '\n';
      saved = false;
      continue;
    }
    saved = kw::TakePictures(deliverable, folder) && saved;
  }
  return saved ? 0 : 1;
}
