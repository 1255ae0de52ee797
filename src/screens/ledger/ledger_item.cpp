/*
 * Shows one ledger row in a view that is reused for other rows, either an event or the loader of
 * the next archive page. DoSetupContent fills the view from Info() and DoClear empties it; what
 * must outlast the view, such as being open or having asked for a page, is written back to the
 * LedgerInfo. Parts that few rows need are made from templates on first use, so their pointers can
 * be null until then. Tap connections belong to the current row and are dropped before new ones
 * are made.
 */
#include "screens/ledger/ledger_item.h"

#include <algorithm>

#include "controls/templates.h"
#include "controls/theme.h"
#include "controls/tq_tween.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "model/profile_locale.h"
#include "platform/text_table.h"

namespace kelvo {
LedgerItem::LedgerItem(QQuickItem* parent) : BaseScrollItem(parent) {}

LedgerItem::~LedgerItem() = default;

// These two connections last as long as the view, unlike the taps, which change with the row. The
// lock state can change while a row is in sight, so its controls are worked out again.
void LedgerItem::componentComplete() {
  BaseScrollItem::componentComplete();
  connect(&ProfileManager::Instance(), &ProfileManager::LockStateChanged, this, &LedgerItem::UpdateControls);
  connect(ExpandButton, &Button::Clicked, this, &LedgerItem::OnExpandClicked);
}

void LedgerItem::DoClear() {
  // A tween left running would go on changing the height when the view already holds another row.
  m_heightTween.Stop();
  disconnect(m_editTap);
  disconnect(m_backgroundTap);
  Content->setVisible(true);
  if (DataLoader) DataLoader->setVisible(false);
  for (Label* label : {Date, Year, Name, InfoLine2, InfoLine3, Amount, Balance, UnapprovedAmount, UnapprovedStatus})
    if (label) label->SetText({});
  m_infoLine3.clear();
  m_expandable = false;
  // -1 stands for no tick mark, 0 for a chore not done and 1 for one done.
  m_choreCheck = -1;
  emit shapeChanged();
}

void LedgerItem::DoSetupContent() {
  // Dropped before anything else, since setting up twice without a clear would leave two
  // connections and one tap would act twice.
  disconnect(m_editTap);
  disconnect(m_backgroundTap);
  const LedgerInfo* info = Info();
  if (!info || IsDestroyQueued()) return;
  if (info->IsDataLoader()) {
    Content->setVisible(false);
    // The loader is made once and then kept hidden for later use. Spinner and Retry are set here,
    // so RequestPage relies on this branch having run.
    if (!DataLoader) {
      DataLoader = Templates::Make<LedgerPageLoader>(LoaderTemplate, this);
      Spinner = DataLoader->Spinner;
      Retry = DataLoader->Retry;
    }
    DataLoader->setVisible(true);
    // An older tween would overwrite the scale set next. A row whose page is already on its way
    // shows the full spinner at once.
    TQTween::RemoveAll(Spinner);
    Spinner->setScale(info->DataWasRequested() ? 1 : 0);
    Retry->SetText(info->WaitsForScroll() ? Tr("LEDGER_SCREEN_RETRY_PAGE") : QString());
    Retry->setVisible(info->WaitsForScroll());
    // An archive row may have left the background at 0.85.
    BackgroundFader->setOpacity(1);
    // The background takes taps here only while the row waits after a failed page; otherwise
    // scrolling asks for it.
    BackgroundButton->setEnabled(info->WaitsForScroll());
    m_backgroundTap = connect(BackgroundButton, &Button::Clicked, this, &LedgerItem::OnRetryClicked);
    // Nothing of an event row may linger under the spinner.
    UnapprovedBlock->setVisible(false);
    EditColm->setVisible(false);
    m_expandable = false;
    m_choreCheck = -1;
    emit shapeChanged();
    return;
  }
  Content->setVisible(true);
  if (DataLoader) DataLoader->setVisible(false);
  UpdateEventText();
  UpdateControls();
  const BaseEventPtr& event = info->EventItem();
  const bool adjusted = info->HasAdjustment();
  // Amount and balance are blank together: a row that changed nothing shows no balance either.
  Amount->SetText(adjusted ? ProfileLocale::AsCurrencyNoSymbol(info->AdjustmentDV(), false) : QString());
  Balance->SetText(adjusted ? ProfileLocale::AsCurrencyNoSymbol(info->BalanceDV(), false) : QString());
  if (adjusted) {
    Balance->SetColor(info->BalanceDV() < 0 ? Theme::Neg_Balance_Light : Theme::Pos_Balance_Light);
    // The amount stands on the light card, so it takes the dark side of the same sign rule: money out reads at once.
    Amount->SetColor(info->AdjustmentDV() < 0 ? Theme::Neg_Balance_Dark : Theme::Pos_Balance_Dark);
  }
  // A possible amount is shown only when there is no real one, so a row never has both.
  const bool possible = !adjusted && event && event->HasPossibleAdjustment();
  UnapprovedBlock->setVisible(possible);
  ShowUnapproved(possible ? event.get() : nullptr);
  info->IsExpanded() ? Expander->Expand(false) : Expander->Collapse(false);
  emit shapeChanged();
}

// Every field of the block is written, so that a reused view never shows what its last row said.
void LedgerItem::ShowUnapproved(const BaseEvent* event) {
  // Nothing to show and no labels to empty, so the template isn't built for rows that don't need
  // it.
  if (!event && !UnapprovedAmount) return;
  if (!UnapprovedAmount) {
    const auto* lines = Templates::Make<LedgerUnapprovedLines>(UnapprovedTemplate, UnapprovedBlock);
    UnapprovedAmount = lines->Amount;
    UnapprovedStatus = lines->Status;
  }
  UnapprovedAmount->SetText(event ? ProfileLocale::AsCurrencyNoSymbol(event->GetPossibleAdjustment(), false)
                                  : QString());
  QString status;
  // Ignored is tested first, so an event that is both ignored and unapproved reads as ignored. The
  // last case is left for an approved event whose amount is still zero.
  if (event && event->IsIgnored()) {
    status = Tr("LEDGER_ADJUSTMENT_IGNORED");
  } else if (event && !event->IsApproved()) {
    status = Tr("LEDGER_ADJUSTMENT_NOT_APPROVED");
  } else if (event) {
    status = Tr("LEDGER_ADJUSTMENT_NO_EFFECT");
  }
  UnapprovedStatus->SetText(status);
}

void LedgerItem::UpdateEventText() {
  const LedgerInfo* info = Info();
  const BaseEventPtr& event = info->EventItem();
  const std::optional<TQDate> date = event ? event->GetAdjustmentDate() : std::nullopt;
  Date->SetText(date ? date->ToShortMonthDayString() : QString());
  Year->SetText(date ? QString::number(date->Year()) : QString());
  const QStringList lines = info->GetDisplayTextLines();
  // value() gives an empty string for a line that isn't there, so short lists need no check.
  Name->SetText(lines.value(0));
  InfoLine2->SetText(lines.value(1));
  // Kept apart from the label, which may not exist before a row is opened.
  m_infoLine3 = lines.value(2);
  ShowInfoLine3();
  const ChoreEvent* chore = info->AsChoreEvent();
  // The mark goes with the second line, so a chore with a single line gets none.
  m_choreCheck = chore && lines.size() >= 2 ? (chore->done != 0 ? 1 : 0) : -1;
  Name->setVisible(!Name->Text().isEmpty());
  InfoLine2->setVisible(!InfoLine2->Text().isEmpty());
  // A first answer from the text alone; DidLayoutForContent corrects it once it is known whether
  // the upper lines were cut.
  m_expandable = !m_infoLine3.isEmpty();
}

// The label is made when an open row first has a third line. From then on it is written even with
// an empty text, or a reused view would keep the old one.
void LedgerItem::ShowInfoLine3() {
  if (!InfoLine3 && Expanded() && !m_infoLine3.isEmpty()) {
    // It goes under the other lines, in their column.
    InfoLine3 = Templates::Make<Label>(InfoLine3Template, Name->parentItem());
    emit infoLine3Changed();
  }
  if (InfoLine3) InfoLine3->SetText(m_infoLine3);
}

// Folded, a row shows its dots also when its first or second line is cut short.
void LedgerItem::DidLayoutForContent() {
  const LedgerInfo* info = Info();
  if (!info || info->IsDataLoader()) return;
  // An open row counts as expandable whatever its text, so that it can be folded again.
  bool more = !m_infoLine3.isEmpty() || info->IsExpanded();
  for (Label* label : {Name, InfoLine2}) {
    if (label->IsTruncated()) more = true;
  }
  // Signals only a real change, so repeated layouts with the same result stay quiet.
  if (more != m_expandable) {
    m_expandable = more;
    emit shapeChanged();
  }
}

// Measures `data`, which need not be the row this view holds, so Info() must not be used here. The
// labels serve as rulers for font and width.
double LedgerItem::GetItemHeightForData(const RowData* data) const {
  const auto* info = dynamic_cast<const LedgerInfo*>(data);
  if (!info || info->IsDataLoader()) return Theme::RowHeight;
  // This view stands empty and folded, as tall as a row whose lines each take one; only longer lines make a row
  // taller. The lines go down the middle column, with the row's padding above and below.
  const QStringList lines = info->GetDisplayTextLines();
  const bool open = info->IsExpanded();
  // 0 lifts the line limit for an open row.
  const int most = open ? 0 : kFoldedLines;
  double text = 0;
  if (!lines.value(0).isEmpty()) text += Name->WrappedHeight(lines[0], Name->width(), most);
  if (!lines.value(1).isEmpty()) {
    const bool ticked = info->AsChoreEvent() != nullptr;
    // The tick mark takes its width from the second line: with a 200 wide column, a mark of 16 and
    // a gap of 4, the text wraps at 180. The mark's height is also the least that line can take.
    const double width = Name->width() - (ticked ? ChoreMark->implicitWidth() + Theme::SpaceTiny : 0);
    text += std::max(InfoLine2->WrappedHeight(lines[1], width, most), ticked ? ChoreMark->implicitHeight() : 0.0);
  }
  // The third line is set as the second is, which measures it too: an empty view may not have made its own yet.
  if (open && !lines.value(2).isEmpty()) text += InfoLine2->WrappedHeight(lines[2], Name->width(), 0);
  // With a base height of 60 and padding of 8, text of 40 needs 56 and the row stays at 60, while
  // text of 70 makes it 86.
  return std::max(Height(), text + 2 * Content->y());
}

// Archive rows are ruled out whatever their event would offer.
bool LedgerItem::ShowsControls() const {
  const LedgerInfo* info = Info();
  return info && info->IsLiveData() && info->GetMenuOptions().show() &&
         LocalDataKeeper::Instance().ShowParentalControls();
}

void LedgerItem::UpdateControls() {
  const LedgerInfo* info = Info();
  if (!info) return;
  BackgroundFader->setOpacity(info->IsLiveData() ? 1 : 0.85);
  disconnect(m_editTap);
  disconnect(m_backgroundTap);
  if (info->IsDataLoader()) return;
  const bool controls = ShowsControls();
  EditColm->setVisible(controls);
  // An event row is tapped either on its edit button or on its background, and the background is
  // disabled while the button is there.
  if (controls) {
    m_editTap = connect(EditButton, &Button::Clicked, this, &LedgerItem::OnEditClick);
  } else {
    m_backgroundTap = connect(BackgroundButton, &Button::Clicked, this, &LedgerItem::OnBackGroundClicked);
  }
  BackgroundButton->setEnabled(!controls);
}

void LedgerItem::OnPositionUpdated(double top, double bottom, double, double contentBottom) {
  const LedgerInfo* info = Info();
  // Equal edges would make the division below one by zero.
  if (!info || !info->IsDataLoader() || top == bottom) return;
  // The share of the row above the content's lower edge, with y growing upwards. For a top of 100,
  // a bottom of 60 and an edge at 80 it is 20 / 40 = 0.5, just enough to ask; an edge at 90 gives
  // 0.25.
  const double inSight = std::clamp((top - contentBottom) / (top - bottom), 0.0, 1.0);
  if (inSight < 0.5 || !info->CanRequestPage()) return;
  RequestPage();
}

// Callers must have checked that the view holds a loader row, as Info() is used unchecked.
void LedgerItem::RequestPage() {
  const LedgerInfo* info = Info();
  // Set before the callback runs, so further position updates find CanRequestPage false and don't
  // ask twice.
  info->SetDataWasRequested(true);
  Retry->setVisible(false);
  TQTween::RemoveAll(Spinner);
  TQTween::Tween(Spinner, 0.1, 0.4).EaseFunc(TQTween::Ease::OutBack).OnUpdate([spinner = Spinner](double p) {
    spinner->setScale(p);
  });
  // Comes last, when the flag and the spinner already show the request, whatever the callback does
  // to the list.
  info->loadHistory();
}

void LedgerItem::OnRetryClicked() {
  const LedgerInfo* info = Info();
  if (!info || !info->IsDataLoader() || !info->WaitsForScroll()) return;
  // The tap stands in for the scroll the row was waiting for.
  info->SetWaitsForScroll(false);
  BackgroundButton->setEnabled(false);
  RequestPage();
}

void LedgerItem::OnExpandClicked() {
  const LedgerInfo* info = Info();
  if (!info || info->IsDataLoader()) return;
  // The height before the change is where the tween starts, so it is read before the state flips.
  const double from = height();
  const bool opening = !info->IsExpanded();
  // Must come before ShowInfoLine3, which makes its label for an open row only.
  info->SetIsExpanded(opening);
  ShowInfoLine3();
  opening ? Expander->Expand(true) : Expander->Collapse(true);
  emit shapeChanged();
  m_heightTween.Run(from, opening);
}

void LedgerItem::OnBackGroundClicked() {
  // There is no button to point at, so the rectangle is empty; OnEditClick passes its button's in
  // scene coordinates.
  if (const LedgerInfo* info = Info()) info->PopupMenu(QRectF());
}

void LedgerItem::OnEditClick() {
  if (const LedgerInfo* info = Info()) info->PopupMenu(EditButton->mapRectToScene(EditButton->boundingRect()));
}

}  // namespace kelvo
