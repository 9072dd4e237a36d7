#include "ui/qt/screenshots/import_parameter_pictures.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <memory>

#include "CONVERT/DXFK3G/dxfk3g_state.h"
#include "CONVERT/DXFK3G/import_parameters_dialog.h"
#include "ui/qt/main_window.h"
#include "ui/qt/screenshots/picture.h"
#include "ui/qt/template_dialog.h"

namespace kw {

namespace {

// DXFK3G with its settings and nothing it could convert.
Deliverable ParametersOnly() {
  Deliverable deliverable;
  deliverable.profile = FindProfile("DXFK3G");
  deliverable.convertFile = [](Shell&, const std::string&, const std::string&) { return false; };
  deliverable.makeState = []() -> std::unique_ptr<ProgramState> { return std::make_unique<dxfk3g::Dxfk3gState>(); };
  return deliverable;
}

}  // namespace

bool TakeImportParameterPictures(const QDir& folder) {
  MainWindow window(ParametersOnly(), "", QDir::currentPath().toStdString());
  const SettingsBlock& settings = window.Shell().ProgramStateAs<dxfk3g::Dxfk3gState>().settings.block;
  dxfk3g::CONV2EDITPARAM1MANAGE procedure(window.Shell(), dxfk3g::kParameterCaption, settings);
  TemplateDialog dialog(dxfk3g::ImportParametersTemplate(), procedure, &window);
  dialog.show();
  bool saved = Save(dialog, folder, QStringLiteral("param1.png"));

  const std::pair<int, QString> lists[] = {{dxfk3g::param1::kFormat, QStringLiteral("param1-format.png")},
                                           {dxfk3g::param1::kOrientation, QStringLiteral("param1-orientation.png")},
                                           {dxfk3g::param1::kOrigin, QStringLiteral("param1-origin.png")}};
  for (const auto& [list, name] : lists) {
    auto* dropDown = qobject_cast<QComboBox*>(dialog.ControlWidget(list));
    dropDown->showPopup();
    saved = SaveWithPopup(dialog, *dropDown->view()->window(), folder, name) && saved;
    dropDown->hidePopup();
  }
  return saved;
}

}  // namespace kw
