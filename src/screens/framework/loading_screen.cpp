/*
 * Fades the overlay in and grows the spinner once the panel is shown; Remove stops both, fades out
 * and pops the panel at the end.
 */
#include "screens/framework/loading_screen.h"

#include "controls/animation_helper.h"
#include "controls/tq_tween.h"

namespace kelvo {

LoadingScreen::LoadingScreen(QQuickItem* parent) : BaseScreen(parent) {}

void LoadingScreen::DoPanelShowing() {
  Fader->setOpacity(0);
  Spinner->setScale(0);
}

void LoadingScreen::DoPanelShown() {
  const QPointer<QQuickItem> fader = Fader;
  const QPointer<QQuickItem> spinner = Spinner;
  TQTween::Tween(this, 0, kFadeTime).OnUpdate([fader](double p) {
    if (fader) fader->setOpacity(p);
  });
  // Starts 0.2 s into the 0.3 s fade and ends at 0.6 s, with the scale at 3.
  TQTween::Tween(this, kSpinnerDelay, kSpinnerTime).EaseFunc(TQTween::Ease::OutBack3).OnUpdate([spinner](double p) {
    if (spinner) spinner->setScale(kSpinnerScale * p);
  });
}

void LoadingScreen::Remove() {
  // The fade-in runs on the screen itself.
  TQTween::RemoveAll(this);
  AnimationHelper::FadeOut(Fader, kFadeTime, [this] { PopPanel(false); });
}

}  // namespace kelvo
