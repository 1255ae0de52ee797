/*
 * Runs the life of a small dialog: fade in, wait for an answer, block input, fade out, deliver.
 * Init lays one blocker under the box and one under the whole dialog, and FinishShowing turns taps
 * on the latter into Cancel once the dialog is fully shown. OK and Cancel both end in Close, where
 * m_closing lets only the first accepted answer through.
 */
#include "screens/framework/result_dialog.h"

#include <QQuickWindow>

#include "controls/tq_tween.h"
#include "platform/log.h"
#include "platform/text_table.h"

namespace kelvo {
namespace {

// A blocker under everything else in `item`, as large as it is.
InputBlocker* BlockerBelow(QQuickItem* item) {
  auto* blocker = new InputBlocker(item);
  blocker->setZ(-1);
  const auto fit = [item, blocker] { blocker->setSize(item->size()); };
  QObject::connect(item, &QQuickItem::widthChanged, blocker, fit);
  QObject::connect(item, &QQuickItem::heightChanged, blocker, fit);
  fit();
  return blocker;
}

}  // namespace

void BlockInput(QQuickItem* dialog) {
  InputBlocker::Over(dialog);
  QQuickItem* focused = dialog->window() ? dialog->window()->activeFocusItem() : nullptr;
  // Focus held by an item outside the dialog is left where it is.
  if (focused && dialog->isAncestorOf(focused)) focused->setFocus(false);
}

BaseFadeInFadeOutResultDialog::BaseFadeInFadeOutResultDialog(QQuickItem* parent) : BaseScreen(parent) {}

// Wired before the first showing, which may come before the first frame.
void BaseFadeInFadeOutResultDialog::Init() {
  if (OKButton) connect(OKButton, &Button::Clicked, this, [this] { OK(); });
  if (CancelButton) connect(CancelButton, &Button::Clicked, this, [this] { Cancel(); });
  if (!DialogPanel) {
    Log::Error("Set the DialogPanel member to the main dialog panel that will be faded in and out");
    return;
  }
  // Taps on the box that miss its controls stop there; those beside it reach the background.
  BlockerBelow(DialogPanel);
  m_background = BlockerBelow(this);
  setOpacity(0);
}

void BaseFadeInFadeOutResultDialog::SetLocalization() {
  if (OKButton) OKButton->SetText(Tr("COMMON_OK"));
  if (CancelButton) CancelButton->SetText(Tr("COMMON_CANCEL"));
}

void BaseFadeInFadeOutResultDialog::DoPanelShowing() {
  if (m_NeedToFadeInDialog && DialogPanel) setOpacity(0);
}

void BaseFadeInFadeOutResultDialog::DoPanelShown() {
  // Only the first showing fades in; a later one, or a dialog without a panel, goes straight to
  // FinishShowing.
  if (!std::exchange(m_NeedToFadeInDialog, false) || !DialogPanel) return FinishShowing();
  TQTween::Tween(this, 0, kFadeTime)
      .OnUpdate([this](double p) {
        if (!m_closing) setOpacity(p);
      })
      .OnComplete([this] {
        if (m_closing) return;
        setOpacity(1);
        FinishShowing();
      });
}

void BaseFadeInFadeOutResultDialog::FinishShowing() {
  if (!m_background || m_closing || !EnableBackgroundTapCancel()) return;
  // Dropping the old connection first keeps repeated showings from stacking several, each of which
  // would call Cancel on one tap.
  disconnect(m_background, &InputBlocker::Tapped, this, nullptr);
  connect(m_background, &InputBlocker::Tapped, this, [this] { Cancel(); });
}

void BaseFadeInFadeOutResultDialog::Close(bool withResult) {
  if (m_closing) return;
  // A refusal returns before m_closing is set, so the dialog stays open and OK can be tried again.
  if (withResult && !CanInvokeResultBlock()) return;
  m_closing = true;
  if (m_background) disconnect(m_background, &InputBlocker::Tapped, this, nullptr);
  BlockInput(this);
  const auto finish = [this, withResult] {
    if (withResult) InvokeResultBlock();
    PopPanel(false);
  };
  if (!DialogPanel) {
    // With no panel to fade, the result still waits as long as the fade would take.
    FrameLoop::Instance().After(kFadeTime, this, finish);
    return;
  }
  TQTween::RemoveAll(this);
  // Closing may cut the fade-in short, so it starts from the opacity reached: from 0.6, halfway
  // through gives 0.3.
  const double from = opacity();
  TQTween::Tween(this, 0, kFadeTime)
      .OnUpdate([this, from](double p) { setOpacity(from * (1 - p)); })
      .OnComplete([this, finish] {
        setOpacity(0);
        finish();
      });
}

}  // namespace kelvo
