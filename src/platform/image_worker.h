#pragma once

#include <QImage>
#include <QThreadPool>
#include <map>

#include "platform/callback.h"
#include "platform/single_instance.h"

namespace kelvo {

// Does the slow work on pictures away from the main thread.
class ImageWorker : public QObject, public SingleInstance<ImageWorker> {
 public:
  ImageWorker();
  // Waits for the work that has been handed in, so that no file is left unwritten.
  ~ImageWorker() override;

  // `work` may touch only what it has captured by value. `onDone` gets its result later, on the main thread.
  void Run(std::function<QImage()> work, Callback<const QImage&> onDone = {});
  bool IsIdle() const { return m_waiting.empty(); }

 private:
  QThreadPool m_threads;
  std::map<quint64, Callback<const QImage&>> m_waiting;
  quint64 m_lastId = 0;
};

}  // namespace kelvo
