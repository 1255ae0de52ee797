#include "platform/image_worker.h"

namespace kelvo {

// Two threads keep a list's pictures coming and put a bound on the memory in use.
ImageWorker::ImageWorker() { m_threads.setMaxThreadCount(2); }

ImageWorker::~ImageWorker() { m_threads.waitForDone(); }

void ImageWorker::Run(std::function<QImage()> work, Callback<const QImage&> onDone) {
  const quint64 id = ++m_lastId;
  m_waiting.emplace(id, std::move(onDone));
  m_threads.start([this, id, work = std::move(work)] {
    const auto deliver = [this, id, picture = work()] { m_waiting.extract(id).mapped()(picture); };
    QMetaObject::invokeMethod(this, deliver, Qt::QueuedConnection);
  });
}

}  // namespace kelvo
