#pragma once

#include <QQuickItem>
#include <memory>

#include "platform/frame_loop.h"
#include "robot/figure_player.h"

namespace kelvo {

// Shows the figure "robot", "mop" or "bucket", standing on the middle of the item's bottom edge. Each part is turned
// into a texture once and only moved after that. Frames run while the item is visible and a clip is playing.
class FigureItem : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString figure MEMBER m_figureName REQUIRED)
  // A figure with a leader runs no frames of its own: it moves just before the leader does, so the two stay in step.
  Q_PROPERTY(kelvo::FigureItem* leader MEMBER m_leader)

 public:
  // Layout units for each of a figure's strides.
  static constexpr double kUnitsPerStride = 65;

  explicit FigureItem(QQuickItem* parent = nullptr);

  // There is one from the moment the item is complete.
  FigurePlayer& Player() const { return *m_player; }

 signals:
  void Advancing(double seconds);

 protected:
  void componentComplete() override;
  QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

 private:
  bool WantsFrames() const;
  void Refresh();

  QString m_figureName;
  FigureItem* m_leader = nullptr;
  std::unique_ptr<FigurePlayer> m_player;
  Routine m_frames;
};

}  // namespace kelvo
