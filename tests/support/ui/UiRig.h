#pragma once

#include <memory>

#include "ControllerRig.h"
#include "ScriptedFileDialogHook.h"
#include "WidgetApplication.h"
#include "ui/files/WakeHookExportPicker.h"

namespace tavigo::testing {

// A controller on fakes (see ControllerRig) for the interface's tests, with the offscreen
// QApplication running and every file dialog, the history export's included, answered by `files`.
// `dialogParent` is the window the export dialog is asked over.
class UiRig {
  public:
    UiRig() {
        widgetApplication();
        controller.services().exportPicker =
            std::make_unique<WakeHookExportPicker>(files, [this] { return dialogParent; });
        controller.picker = nullptr;
    }

    WakeStudioViewModel& make() { return controller.make(); }
    WakeStudioViewModel& vm() { return controller.vm(); }

    ControllerRig controller;
    ScriptedFileDialogHook files;
    QWidget* dialogParent{};
};

}  // namespace tavigo::testing
