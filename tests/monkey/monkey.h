#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace kelvo {

// What stopped a run: the step at which it was seen and the actions that led up to it, oldest first.
struct MonkeyFind {
  int step = 0;
  QString what;
  QStringList trail;
};

// Drives the whole app, signed in to the sample family against the local service, with random input chosen by a
// seeded generator, while the service now and then spoils an answer. The same seed gives the same run.
class Monkey {
 public:
  explicit Monkey(quint64 seed);
  ~Monkey();

  // Takes up to `steps` actions and stops at the first thing that is wrong. `progress` hears of every step.
  std::optional<MonkeyFind> Run(int steps, const std::function<void(int step)>& progress = {});
  // The actions taken so far, oldest first; at most the last few dozen.
  QStringList Trail() const;
  // Prints each action as it is taken.
  void EchoActions(bool on);
  // What the run reached: requests and faults, the parent-only changes and the kinds of screen it saw.
  QStringList Summary() const;
  // What the window shows now.
  QImage Picture();

  // Every Qt message goes here while a monkey runs.
  static void Hear(QtMsgType type, const char* category, const QString& message);

 private:
  class Private;
  std::unique_ptr<Private> d;
};

}  // namespace kelvo
