#pragma once

#include "controls/lists/base_scroll_item.h"

namespace kelvo {

// A record for trying lists: a name with a line under it and one of a few accent colours.
struct SampleChildInfo : RowRecord<SampleChildInfo> {
  SampleChildInfo(QString title, QString note = {}, int accent = 0)
      : title(std::move(title)), note(std::move(note)), accent(accent) {}
  bool operator==(const SampleChildInfo& other) const {
    return title == other.title && note == other.note && accent == other.accent;
  }

  QString title;
  QString note;
  int accent;
};

RowDataPtr SampleChild(QString title, QString note = {}, int accent = 0);

// A row that shows a SampleChildInfo and counts how often it was drawn. Templates import KelvoTests to use it.
class SampleChildRow : public BaseScrollItem {
  Q_OBJECT
  Q_PROPERTY(QString title READ Title NOTIFY drawn)
  Q_PROPERTY(QString note READ Note NOTIFY drawn)
  Q_PROPERTY(int accent READ Accent NOTIFY drawn)

 public:
  using BaseScrollItem::BaseScrollItem;

  // Makes the type known to templates; once is enough.
  static void Register();

  QString Title() const;
  QString Note() const;
  int Accent() const;

  int draws = 0;
  int scrollNotices = 0;

 signals:
  void drawn();

 protected:
  void DoSetupContent() override;
  void DoScrollOffsetRange(double offset, double range) override;
};

}  // namespace kelvo
