// kw_screenshots OUTDIR: pictures of every built program, taken on the
// offscreen platform: OUTDIR/<PROGRAM>/main.png (the main window with the
// idle prompt and a counter), main-restored.png (the window at the size it
// has when not maximised), main-smallest.png (made as small as it can be),
// about.png, alertbox1.png..alertbox6.png, filemessage2-longname.png (the
// question before a file with a 60-character name is overwritten), the
// file dialogs (see file_dialog_pictures.h), the parameter dialog param1.png
// of K3GDXF and DXFK3G, for VEKMPG resolution.png, and DXFK3G's parameter
// dialog with each drop-down list open (see import_parameter_pictures.h).
#include <QApplication>
#include <QDir>
#include <array>
#include <iostream>

#include "CONVERT/deliverables.h"
#include "shell/about_box.h"
#include "shell/alerts.h"
#include "shell/shell_variant.h"
#include "ui/qt/main_window.h"
#include "ui/qt/screenshots/file_dialog_pictures.h"
#include "ui/qt/screenshots/import_parameter_pictures.h"
#include "ui/qt/screenshots/picture.h"
#include "ui/qt/template_dialog.h"

namespace kw {

namespace {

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
  const MessageStyle style = profile.Variant().messageStyle;
  const AlertRequest writeError = MakeFileMessage(target, kFileWriteError, style)->request;
  const AlertRequest faultyOrMemory = MakeFileMessage(source, kFileFaultyOrMemory, style)->request;
  const AlertRequest notFound = MakeFileMessage(source, kFileNotFound, style)->request;
  return {{
      {AlertFamily::Tall, WithLabels(writeError, {kLabelCancel, 0, 0}, 1)},
      {AlertFamily::Tall, WithLabels(faultyOrMemory, {kLabelRetry, kLabelCancel, 0}, 1)},
      {AlertFamily::Tall, WithLabels(writeError, {kLabelRetry, kLabelIgnore, kLabelCancel}, 1)},
      {AlertFamily::Short, MakeFileMessage(source, kFileFaulty, style)->request},
      {AlertFamily::Short, {profile.prompts.continueQuestion, {kLabelYes, kLabelNo, 0}, 1}},
      {AlertFamily::Short, WithLabels(notFound, {kLabelRetry, kLabelIgnore, kLabelCancel}, 3)},
  }};
}

// The overwrite question for a file named with 60 characters.
bool SaveLongNameAlert(const ConverterProfile& profile, QWidget& parent, const QDir& folder) {
  const std::string name = "Zeichnung_Erdgeschoss_Variante_B_final_überarbeitet_2024." + profile.targetTag;
  const AlertRequest request =
      MakeFileMessage("/home/anwender/" + name, kFileExists, profile.Variant().messageStyle)->request;
  const AlertControls controls = profile.Variant().alertControls;
  const DialogTemplate dialog =
      AlertTemplate(AlertFamily::Short, request.ButtonCount(), profile.dialogGeneration, controls);
  AlertBoxProcedure procedure(request, controls);
  TemplateDialog alert(dialog, procedure, &parent);
  alert.show();
  return Save(alert, folder, QStringLiteral("filemessage2-longname.png"));
}

bool TakePictures(const Deliverable& deliverable, const QDir& folder) {
  const ConverterProfile& profile = *deliverable.profile;
  MainWindow window(deliverable, "", QDir::currentPath().toStdString());
  window.show();
  bool saved = Save(window, folder, QStringLiteral("main-restored.png"));
  window.resize(1, 1);
  saved = Save(window, folder, QStringLiteral("main-smallest.png")) && saved;
  window.resize(800, 600);
  window.Shell().State().fileCount = 2;
  window.Shell().State().unitCount = 1024;
  window.Shell().DrawCounter();
  saved = Save(window, folder, QStringLiteral("main.png")) && saved;

  AboutBoxProcedure about(profile.AboutTitle());
  TemplateDialog aboutBox(AboutTemplate(profile), about, &window);
  aboutBox.show();
  saved = Save(aboutBox, folder, QStringLiteral("about.png")) && saved;

  for (const AlertExample& example : AlertExamples(profile)) {
    const AlertControls controls = profile.Variant().alertControls;
    const DialogTemplate dialog =
        AlertTemplate(example.family, example.request.ButtonCount(), profile.dialogGeneration, controls);
    AlertBoxProcedure procedure(example.request, controls);
    TemplateDialog alert(dialog, procedure, &window);
    alert.show();
    saved = Save(alert, folder, QString::fromStdString(dialog.name).toLower() + QStringLiteral(".png")) && saved;
  }
  saved = SaveLongNameAlert(profile, window, folder) && saved;
  if (deliverable.parameterDialog != nullptr) {
    const ParameterDialog parameters = deliverable.parameterDialog(window.Shell());
    TemplateDialog parameterBox(parameters.dialog, *parameters.procedure, &window);
    parameterBox.show();
    saved = Save(parameterBox, folder, QString::fromStdString(parameters.dialog.name).toLower() + QStringLiteral(".png")) &&
            saved;
  }
  return TakeFileDialogPictures(window.Shell(), window, folder) && saved;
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
  for (const kw::Deliverable* deliverable : kw::BuiltDeliverables()) {
    const QString name = QString::fromStdString(deliverable->profile->name);
    QDir folder(arguments.at(1));
    if (!folder.mkpath(name) || !folder.cd(name)) {
      std::cerr << "kw_screenshots: cannot create " << folder.filePath(name).toStdString() << '\n';
      saved = false;
      continue;
    }
    saved = kw::TakePictures(*deliverable, folder) && saved;
  }
  QDir folder(arguments.at(1));
  if (folder.mkpath(QStringLiteral("DXFK3G")) && folder.cd(QStringLiteral("DXFK3G"))) {
    saved = kw::TakeImportParameterPictures(folder) && saved;
  } else {
    std::cerr << "kw_screenshots: cannot create " << folder.filePath(QStringLiteral("DXFK3G")).toStdString() << '\n';
    saved = false;
  }
  return saved ? 0 : 1;
}
