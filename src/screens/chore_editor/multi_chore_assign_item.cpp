/*
 * Fills and drives the views of the assignment grid: the tick boxes, the names over the columns
 * and the rows that hold the boxes. A row view can show one record after another, so
 * DoSetupContent fills it from the current record and DoClear resets it. A tap runs from the
 * toggle through ToggleAction to the row, which writes the tick into its record and refills the
 * box from there. Ticks and the open state live in the record, not in the view, so they outlast a
 * view's reuse.
 */
#include "screens/chore_editor/multi_chore_assign_item.h"

#include "controls/more_extension_methods.h"
#include "controls/set_property.h"
#include "controls/templates.h"
#include "controls/tq_tween.h"
#include "controls/ui_set_extensions.h"
#include "core/allowances_manager.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {

// ---- A tick box ----

void MultiChoreColumnCheckBox::componentComplete() {
  ComponentExt::componentComplete();
  connect(CheckBox, &Toggle::onValueChanged, this, &MultiChoreColumnCheckBox::OnToggle);
}

void MultiChoreColumnCheckBox::setParams(int index, bool ticked, bool changed) {
  // The flag is down while the toggle is set, since a value change raised by the fill would reach
  // OnToggle and count as a parent's tap.
  m_allowToggleAction = false;
  m_index = index;
  UISetExtensions::Set(CheckBox, ticked);
  ChangeMark->setVisible(changed);
  m_allowToggleAction = true;
}

void MultiChoreColumnCheckBox::OnToggle(bool ticked) {
  if (m_allowToggleAction && ToggleAction) ToggleAction(m_index, ticked);
}

// ---- A child's name over a column ----

void MultiChoreChildNameColumnHeader::componentComplete() {
  ComponentExt::componentComplete();
  // The handler reads the key and the callback at the time of the click, so setAllowance can give
  // the header to another child without a new connection.
  connect(button, &Button::Clicked, this, [this] {
    if (m_OnClickBlock) m_OnClickBlock(m_allowancePk);
  });
  FitName();
}

void MultiChoreChildNameColumnHeader::OnRectDimensionsChange() {
  ComponentExt::OnRectDimensionsChange();
  FitName();
}

// The label lies on its side, so its width runs along the header's height.
void MultiChoreChildNameColumnHeader::FitName() {
  // The width can't go below zero on a low header: with a padding of 24, a height of 200 leaves
  // 152 and a height of 30 leaves 0.
  if (nameText) nameText->setWidth(std::max(0.0, height() - 2 * padding));
}

void MultiChoreChildNameColumnHeader::setAllowance(const Allowance& child, std::function<void(int)> onClick) {
  nameText->SetText(child.name);
  UISetExtensions::SetObjectTitle(button, child.name);
  m_allowancePk = child.allowancepk;
  m_OnClickBlock = std::move(onClick);
}

double MultiChoreChildNameColumnHeader::getPreferredHeightFromText() const {
  // The reverse of FitName: a header this tall leaves the label just its natural width. A name 100
  // wide with a padding of 24 asks for 148.
  return nameText->implicitWidth() + 2 * padding;
}

// ---- A chore group's row ----

MultiChoreAssignItem::MultiChoreAssignItem(QQuickItem* parent) : BaseScrollItem(parent) {}

void MultiChoreAssignItem::componentComplete() {
  BaseScrollItem::componentComplete();
  SetDetailsHeight(0);
}

MultiChoreAssignInfo* MultiChoreAssignItem::Info() const {
  // Casting the constness away is defined here because the screen creates its rows as non-const
  // objects. Callers test the result for null before they use it.
  return const_cast<MultiChoreAssignInfo*>(DataAs<MultiChoreAssignInfo>());
}

void MultiChoreAssignItem::SetStripWidth(double width) {
  SetProperty(this, m_stripWidth, width, &MultiChoreAssignItem::stripWidthChanged);
}

void MultiChoreAssignItem::SetDetailsHeight(double height) {
  SetProperty(this, m_detailsHeight, height, &MultiChoreAssignItem::detailsHeightChanged);
}

void MultiChoreAssignItem::DoClear() {
  if (m_editListener) disconnect(m_editListener);
  // Tweens end before the height goes to 0, so that one still running can't write over it.
  TQTween::RemoveAll(this);
  Thumb->Clear();
  Summary().Clear();
  KindMark->SetKind(Kind::None);
  SetPausedShown(false);
  SetDetailsHeight(0);
}

void MultiChoreAssignItem::DoSetupContent() {
  MultiChoreAssignInfo* info = Info();
  const ChoreAssignmentPtr first = info ? info->FirstAssignment() : nullptr;
  if (!first) return;
  // A view may be set up again without a clear in between; a second connection would open the menu
  // twice for one click.
  if (m_editListener) disconnect(m_editListener);
  TQTween::RemoveAll(this);
  // This has to come before Summary(), which copies the Description pointer: taken earlier, the
  // summary would hold null the first time the view opens a row.
  if (info->IsExpanded()) ShowDescription();
  const ChoreSummaryView summary = Summary();
  summary.Show(*first, info->Status(), info->Schedule(), info->IsExpanded());
  KindMark->SetKind(ChoreKindMark::Of(first.get()));
  // The panel is laid out after its texts are set and before OpenHeight measures it, or the height
  // could be that of the old texts.
  LayOutNow(DetailsPanel);
  SetDetailsHeight(info->IsExpanded() ? summary.OpenHeight(DetailsPanel) : 0);

  const std::vector<int>& keys = info->AllAllowancePKs();
  // The pool is fitted to the columns: with five boxes and three children, the last two go. Each
  // is detached at once, because deleteLater leaves it alive until control is back in the event
  // loop.
  while (m_listCheckBoxes.size() > keys.size()) {
    if (MultiChoreColumnCheckBox* box = m_listCheckBoxes.back()) {
      box->setParentItem(nullptr);
      box->deleteLater();
    }
    m_listCheckBoxes.pop_back();
  }
  while (m_listCheckBoxes.size() < keys.size())
    m_listCheckBoxes.emplace_back(Templates::Make<MultiChoreColumnCheckBox>(checkBoxTemplate, CheckBoxesParent));
  for (size_t i = 0; i < keys.size(); ++i) {
    MultiChoreColumnCheckBox* box = m_listCheckBoxes[i];
    box->ToggleAction = [this](int index, bool ticked) { OnToggleAction(index, ticked); };
    // A box's place in the pool is its column, and OnToggleAction uses the same number to find the
    // child's key.
    box->setParams(static_cast<int>(i), info->isAssignedTo(keys[i]), info->isAssignedChangedFor(keys[i]));
    const AllowancePtr child = AllowancesManager::Instance().GetAllowance(keys[i]);
    UISetExtensions::SetObjectTitle(box->CheckBox,
                                    Tr("MULTICHORE_ASSIGN_SCREEN_TICK_FOR", child ? child->name : QString()));
  }
  UpdateItemState();
  m_editListener = connect(EditButton, &Button::Clicked, this, &MultiChoreAssignItem::OnEditClick);
}

void MultiChoreAssignItem::ShowDescription() {
  const MultiChoreAssignInfo* info = Info();
  const ChoreAssignmentPtr first = info ? info->FirstAssignment() : nullptr;
  if (!first) return;
  if (!Description) {
    Description = Templates::Make<Label>(DescriptionTemplate, DetailsPanel);
    emit descriptionChanged();
  }
  Description->SetText(first->choredesc);
}

void MultiChoreAssignItem::SetPausedShown(bool shown) {
  // It goes after the name, in the column of the words.
  if (shown && !Paused) Paused = Templates::Make<QQuickItem>(PausedTemplate, Name->parentItem());
  SetProperty(this, m_pausedShown, shown, &MultiChoreAssignItem::pausedShownChanged);
}

void MultiChoreAssignItem::UpdateItemState() {
  const MultiChoreAssignInfo* info = Info();
  if (!info) return;
  // A row without ticks fades whole and can't be edited, and its paused mark stays hidden even if
  // the chore is paused. A paused row with ticks fades only its main part.
  if (info->hasAssignees()) {
    EditButton->setEnabled(true);
    MainFader->setOpacity(info->isPaused() ? 0.65 : 1);
    EditFader->setOpacity(1);
    SetPausedShown(info->isPaused());
  } else {
    EditButton->setEnabled(false);
    MainFader->setOpacity(0.65);
    EditFader->setOpacity(0.65);
    SetPausedShown(false);
  }
}

void MultiChoreAssignItem::OnToggleAction(int index, bool ticked) {
  MultiChoreAssignInfo* info = Info();
  if (!info || index < 0 || index >= static_cast<int>(m_listCheckBoxes.size()) ||
      index >= static_cast<int>(info->AllAllowancePKs().size()))
    return;
  const int pk = info->AllAllowancePKs()[index];
  // The grid may rebuild while it hears of the tick; this view then shows another record.
  QPointer<MultiChoreColumnCheckBox> box = m_listCheckBoxes[index];
  info->setAssignedFor(pk, ticked);
  // Refilling from the record also updates the change mark: a second tap that restores what the
  // service holds takes the mark away.
  if (box && Info() == info) box->setParams(index, info->isAssignedTo(pk), info->isAssignedChangedFor(pk));
}

void MultiChoreAssignItem::OnEditClick() {
  if (const MultiChoreAssignInfo* info = Info())
    info->editAssignment(MoreExtensionMethods::GetRTScreenRect(EditButton));
}

void MultiChoreAssignItem::OnPictureClick() {
  const MultiChoreAssignInfo* info = Info();
  if (info && info->FirstAssignment()) Summary().OpenPhoto(info->FirstAssignment()->image);
}

void MultiChoreAssignItem::OnExpandClicked() {
  MultiChoreAssignInfo* info = Info();
  if (!info) return;
  const bool opening = !info->IsExpanded();
  // The record changes before the unfolding starts, so a setup that comes in the middle draws the
  // row in its final state.
  info->SetIsExpanded(opening);
  if (opening) ShowDescription();
  Summary().UnfoldDetails(this, opening, DetailsPanel, m_detailsHeight,
                          [this](double height) { SetDetailsHeight(height); });
}

void MultiChoreAssignItem::SetHorizPos(double x) {
  if (x == m_horizOffset) return;
  CheckBoxesParent->setX(x);
  m_horizOffset = x;
}

MultiChoreColumnCheckBox* MultiChoreAssignItem::GetFirstVisibleCheckbox() const {
  // The strip's x is minus the distance scrolled. At -100, boxes at 0 and 50 are passed over and
  // the one at 100 is returned; a box cut by the left edge doesn't count.
  const double p = CheckBoxesParent->x();
  for (const QPointer<MultiChoreColumnCheckBox>& box : m_listCheckBoxes) {
    if (box && box->x() >= -p) return box;
  }
  return nullptr;
}

void MultiChoreAssignScrollList::UpdateItemState(int index) {
  if (auto* row = qobject_cast<MultiChoreAssignItem*>(GetViewItemForIndex(index))) row->UpdateItemState();
}

}  // namespace kelvo
