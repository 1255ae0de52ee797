#pragma once

#include <QString>
#include <vector>

namespace kelvo {

class JsonReader;

// A voice that the service can speak with.
struct PollyVoice {
  // The device's country, whose voices come first.
  static QString country();

  void Read(JsonReader& reader);

  bool HasNeural() const { return neural == 1; }
  bool IsMale() const;
  // By country, sex, neural voices first, and name. Any voice comes after none.
  int CompareTo(const PollyVoice* other) const;
  bool operator<(const PollyVoice& other) const { return CompareTo(&other) < 0; }

  QString sex;
  QString ID;
  // The label of its language.
  QString lname;
  QString name;
  int neural = 0;
  QString lang;
  QString ctry;
};

// The document in a profile's `pollyvoicejson`.
struct PollyVoices {
  void Read(JsonReader& reader);

  std::vector<PollyVoice> voices;
};

}  // namespace kelvo
