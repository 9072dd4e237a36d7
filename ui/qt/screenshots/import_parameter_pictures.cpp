/*
 * Opens DXFK3G's parameter dialog over a main window and saves one picture for each of three
 * drop-down lists, each with its list open. The parameter procedure reads the settings block from
 * the shell's program state. The dialog is shown but never run, so nothing waits for the user.
 * Each list's popup is opened, saved together with the dialog, and closed again before the next
 * list.
 */
#include "ui/qt/screenshots/import_parameter_pictures.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <memory>

#include "CONVERT/DXFK3G/deliverable.h"
#include "CONVERT/DXFK3G/dxfk3g_state.h"
#include "CONVERT/DXFK3G/import_parameters_dialog.h"
#include "ui/qt/main_window.h"
#include "ui/qt/screenshots/picture.h"
#include "ui/qt/template_dialog.h"

namespace kw {

bool TakeImportParameterPictures(const QDir& folder) {
  MainWindow window(dxfk3g::ProgramDeliverable(), "", QDir::currentPath().toStdString());
  const SettingsBlock& settings = window.Shell().ProgramStateAs<dxfk3g::Dxfk3gState>().settings.block;
  dxfk3g::CONV2EDITPARAM1MANAGE procedure(window.Shell(), dxfk3g::kParameterCaption, settings);
  // The constructor already runs the procedure's Initialise, which fills the lists that the popups
  // then show.
  TemplateDialog dialog(dxfk3g::ImportParametersTemplate(), procedure, &window);
  dialog.show();
  bool saved = true;

  const std::pair<int, QString> lists[] = {{dxfk3g::param1::kFormat, QStringLiteral("param1-format.png")},
                                           {dxfk3g::param1::kOrientation, QStringLiteral("param1-orientation.png")},
                                           {dxfk3g::param1::kOrigin, QStringLiteral("param1-origin.png")}};
  for (const auto& [list, name] : lists) {
    auto* dropDown = qobject_cast<QComboBox*>(dialog.ControlWidget(list));
    dropDown->showPopup();
    // The save comes first in the expression so that every picture is still attempted after one
    // has failed.
    saved = SaveWithPopup(dialog, *dropDown->view()->window(), folder, name) && saved;
    dropDown->hidePopup();
  }
  return saved;
}

}  // namespace kw
