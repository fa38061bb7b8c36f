#pragma once
// The main window's controls as the tests reach them: by the object names the
// window gives them, as any tool that drives the program from outside would.

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QtGlobal>
#include <array>

#include "app/BannerPanel.h"
#include "app/CrosswordView.h"
#include "app/GameStatusBar.h"
#include "app/Main.h"
#include "app/WordColumn.h"
#include "app/WordList.h"
#include "game/dialogs/SetWord.h"
#include "platform/ElidedLabel.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"

namespace wf::test::controls {

// The window's child named `name`; a missing one ends the test run.
template <class T>
T* Named(const TfmMain& window, const char* name) {
  QObject* found = window.findChild<QObject*>(QLatin1String(name));
  if (!found) qFatal("the main window has no control %s", name);
  return static_cast<T*>(found);
}

#define WF_MAIN_CONTROL(type, name) \
  inline type* name(const TfmMain& window) { return Named<type>(window, #name); }
WF_MAIN_CONTROL(BannerPanel, pnReklama)
WF_MAIN_CONTROL(Panel, pnGameArea)
WF_MAIN_CONTROL(WordColumn, pnWords)
WF_MAIN_CONTROL(WordList, lbWords)
WF_MAIN_CONTROL(Panel, pnOpr)
WF_MAIN_CONTROL(Panel, pnOprInfo)
WF_MAIN_CONTROL(PaintBox, pbOprInfo)
WF_MAIN_CONTROL(CrosswordView, pnCrossword)
WF_MAIN_CONTROL(PaintBox, pbShow)
WF_MAIN_CONTROL(QScrollBar, sbHor)
WF_MAIN_CONTROL(QScrollBar, sbVer)
WF_MAIN_CONTROL(GameStatusBar, StatusBar)
WF_MAIN_CONTROL(QLabel, TimeLeftPanel)
WF_MAIN_CONTROL(ElidedLabel, TurnPanel)
WF_MAIN_CONTROL(QTimer, Timer)
WF_MAIN_CONTROL(QTimer, AutoSaveTimer)
WF_MAIN_CONTROL(TfmSetWord, fmSetWord)
WF_MAIN_CONTROL(QMenu, miFile)
WF_MAIN_CONTROL(QAction, miNewCrossword)
WF_MAIN_CONTROL(QAction, miNewScanword)
WF_MAIN_CONTROL(QAction, miTwoPlayerGame)
WF_MAIN_CONTROL(QAction, miChangePlayer)
WF_MAIN_CONTROL(QAction, miSaveCrossword)
WF_MAIN_CONTROL(QAction, miOpenCrossword)
WF_MAIN_CONTROL(QAction, miCloseGame)
WF_MAIN_CONTROL(QAction, miExit)
WF_MAIN_CONTROL(QMenu, miScale)
WF_MAIN_CONTROL(QAction, miScalePlus)
WF_MAIN_CONTROL(QAction, miScaleMinus)
WF_MAIN_CONTROL(QAction, miScaleNormal)
WF_MAIN_CONTROL(QMenu, miRaznoe)
WF_MAIN_CONTROL(QAction, miTimerGame)
WF_MAIN_CONTROL(QAction, miJPGExport)
WF_MAIN_CONTROL(QAction, miAbout)
WF_MAIN_CONTROL(QAction, miKeys)
#undef WF_MAIN_CONTROL

// The status bar's four text panels, left to right.
inline std::array<ElidedLabel*, 4> StatusPanels(const TfmMain& window) {
  return {Named<ElidedLabel>(window, "StatusPanels0"), Named<ElidedLabel>(window, "StatusPanels1"),
          Named<ElidedLabel>(window, "StatusPanels2"), Named<ElidedLabel>(window, "StatusPanels3")};
}

}  // namespace wf::test::controls
