#pragma once

#include <QImage>
#include <QQmlEngine>

#include "controls/painted_item.h"

namespace kelvo {

// Shows one of the app's drawings or a decoded image, sharp at any size, with rounded corners if wanted.
class Picture : public PaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY contentChanged)
  Q_PROPERTY(bool empty READ IsEmpty NOTIFY contentChanged)
  // Whether the picture covers the whole item and loses its edges, rather than fitting inside it.
  Q_PROPERTY(bool crop MEMBER m_crop NOTIFY shapeChanged)
  Q_PROPERTY(double radius MEMBER m_radius NOTIFY shapeChanged)

 public:
  explicit Picture(QQuickItem* parent = nullptr);

  // An SVG under assets/, such as "pictures/coin.svg".
  QString Source() const { return m_source; }
  virtual void SetSource(const QString& source);
  QImage Image() const { return m_image; }
  virtual void SetImage(const QImage& image);
  void Clear() { SetSource({}); }
  bool IsEmpty() const { return m_source.isEmpty() && m_image.isNull(); }

  void paint(QPainter* painter) override;

 signals:
  void contentChanged();
  void shapeChanged();

 private:
  QImage Render(QSize pixels) const;

  QString m_source;
  QImage m_image;
  bool m_crop = false;
  double m_radius = 0;
};

}  // namespace kelvo
