/*
 * Declares the credits screen, whose labels and panels come from the QML form and whose taps come
 * in through invokable methods.
 */
#pragma once

#include <QString>

#include "controls/label.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// The credits: who made this build, and the fonts and libraries it is made with, under their licences.
class MoreScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(MoreScreenBase)
  Q_PROPERTY(kelvo::Label* creditsButton MEMBER CreditsButton REQUIRED)
  Q_PROPERTY(QQuickItem* creditsPanel MEMBER CreditsPanel REQUIRED)
  Q_PROPERTY(QQuickItem* teamPanel MEMBER TeamPanel REQUIRED)
  Q_PROPERTY(kelvo::Label* pellDescription MEMBER PellDescription REQUIRED)
  Q_PROPERTY(kelvo::Label* mirelDescription MEMBER MirelDescription REQUIRED)

 public:
  explicit MoreScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::More; }
  Q_INVOKABLE void PressedTolvane();
  // This and PressedMirel forward to PressedTolvane, so the three taps open the same site and a
  // change there reaches them all.
  Q_INVOKABLE void PressedPell() { PressedTolvane(); }
  Q_INVOKABLE void PressedMirel() { PressedTolvane(); }
  // Takes the id of the tapped link, not an address; AppLinks::LicencePage turns it into the page
  // to show.
  Q_INVOKABLE void OnHyperlinkClicked(const QString& linkId);

  Label* CreditsButton = nullptr;
  QQuickItem* CreditsPanel = nullptr;
  QQuickItem* TeamPanel = nullptr;
  Label* PellDescription = nullptr;
  Label* MirelDescription = nullptr;

 protected:
  void Init() override;
  void SetLocalization() override;
  void OnStart() override;
};

}  // namespace kelvo
