#pragma once

#include <QFont>
#include <QMetaProperty>
#include <QPointer>
#include <optional>

#include "controls/label.h"
#include "controls/shrink_group.h"
#include "controls/theme.h"

namespace kelvo {

// The app's label: its text in the app's font at one of the theme's sizes, on lines as tall as that font makes them,
// shrinking to fit its room where it may, alone or as one of a group. The template holds the text item that draws the
// glyphs; this works out and gives it its font, lines, place and text, and takes its size from it.
class TextLabel : public Label {
  Q_OBJECT
  QML_NAMED_ELEMENT(TextLabelBase)
  Q_PROPERTY(int size READ Size WRITE SetSize NOTIFY sizeChanged)
  Q_PROPERTY(bool bold READ Bold WRITE SetBold NOTIFY boldChanged)
  Q_PROPERTY(bool centered MEMBER m_centered NOTIFY centeredChanged)
  // One line that is too long ends in an ellipsis, unless it may wrap (`wrap`) or shrink.
  Q_PROPERTY(bool shrink READ Shrink WRITE SetShrink NOTIFY shrinkChanged)
  // Labels of one row that shrink share a group, and take one size: the smallest at which each of them fits.
  Q_PROPERTY(kelvo::ShrinkGroup* shrinkGroup READ Group WRITE SetGroup NOTIFY shrinkGroupChanged)
  // The width its text may take in a group: a label as wide as its text shrinks with its text, so it says its room.
  // Its own width until it is given one.
  Q_PROPERTY(double room READ Room WRITE SetRoom NOTIFY roomChanged)
  // The size at which this label's text fits its width on one line, at least half its size.
  Q_PROPERTY(int ownFit READ OwnFit NOTIFY fitChanged)
  // What it offers its group; 0 while it has nothing to say to it.
  Q_PROPERTY(int fitSize READ FitSize NOTIFY fitChanged)
  // How far the glyphs are lifted: a face that stands in for a missing glyph may rise higher than ours and push the
  // line down.
  Q_PROPERTY(double lift READ Lift NOTIFY liftChanged)

 public:
  explicit TextLabel(QQuickItem* parent = nullptr);
  ~TextLabel() override;

  int Size() const { return m_size; }
  void SetSize(int size);
  bool Bold() const { return m_bold; }
  void SetBold(bool bold);
  bool Shrink() const { return m_shrink; }
  void SetShrink(bool shrink);
  ShrinkGroup* Group() const { return m_group; }
  void SetGroup(ShrinkGroup* group);
  // Kept apart from the width property: a binding of the label's width may well read its room.
  double Room() const { return m_room.value_or(m_width); }
  void SetRoom(double room);
  int OwnFit() const { return m_ownFit; }
  int FitSize() const { return m_fitSize; }
  double Lift() const { return m_lift; }

 signals:
  void sizeChanged();
  void boldChanged();
  void centeredChanged();
  void shrinkChanged();
  void shrinkGroupChanged();
  void roomChanged();
  void fitChanged();
  void liftChanged();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void componentComplete() override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  // Works out the sizes and the font from what the label is told, and gives the text item what changed.
  void Refit();
  // Places the text item and takes the label's own size from it, once it has laid its text out.
  void Follow();
  void GiveText();
  void GiveKind();
  void GiveColor();
  // Writes `value` to the text item's property, once it is made.
  void Give(const QMetaProperty& property, const QVariant& value);

  QPointer<QQuickItem> m_glyphs;
  QPointer<ShrinkGroup> m_group;
  std::optional<double> m_room;
  double m_width = 0;
  QFont m_font;
  double m_lineHeight = 0;
  double m_ascent = 0;
  double m_fullHeight = 0;
  double m_natural = 0;
  double m_lift = 0;
  int m_size = Theme::BodySize;
  int m_ownFit = Theme::BodySize;
  int m_fitSize = 0;
  bool m_bold = false;
  bool m_centered = false;
  bool m_shrink = false;
};

}  // namespace kelvo
