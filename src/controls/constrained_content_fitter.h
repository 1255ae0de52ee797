#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

namespace kelvo {

// Sizes its target, on each axis that it fits, to the size the target asks for, or to no more than a maximum:
// `ConstrainedContentFitter { target: box; horizontalFit: ConstrainedContentFitter.PreferredSizeWithMax }`.
// An axis left unconstrained is not touched.
class ConstrainedContentFitter : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* target READ Target WRITE SetTarget NOTIFY settingsChanged)
  Q_PROPERTY(FitMode horizontalFit READ HorizontalFit WRITE SetHorizontalFit NOTIFY settingsChanged)
  Q_PROPERTY(double horizontalMaxSize READ HorizontalMaxSize WRITE SetHorizontalMaxSize NOTIFY settingsChanged)
  Q_PROPERTY(FitMode verticalFit READ VerticalFit WRITE SetVerticalFit NOTIFY settingsChanged)
  Q_PROPERTY(double verticalMaxSize READ VerticalMaxSize WRITE SetVerticalMaxSize NOTIFY settingsChanged)

 public:
  // MinSize takes the target's Layout.minimumWidth or minimumHeight, PreferredSize its implicit size.
  enum class FitMode { Unconstrained, MinSize, PreferredSize, PreferredSizeWithMax };
  Q_ENUM(FitMode)

  using QObject::QObject;

  QQuickItem* Target() const { return m_target; }
  void SetTarget(QQuickItem* target);
  FitMode HorizontalFit() const { return m_horizontalFit; }
  void SetHorizontalFit(FitMode fit);
  double HorizontalMaxSize() const { return m_horizontalMaxSize; }
  void SetHorizontalMaxSize(double size);
  FitMode VerticalFit() const { return m_verticalFit; }
  void SetVerticalFit(FitMode fit);
  double VerticalMaxSize() const { return m_verticalMaxSize; }
  void SetVerticalMaxSize(double size);

 signals:
  void settingsChanged();

 private:
  // The width first, since a text's height follows from it.
  void Fit();
  double SizeFor(Qt::Orientation axis) const;

  QPointer<QQuickItem> m_target;
  FitMode m_horizontalFit = FitMode::Unconstrained;
  double m_horizontalMaxSize = 200;
  FitMode m_verticalFit = FitMode::Unconstrained;
  double m_verticalMaxSize = 200;
};

}  // namespace kelvo
