#pragma once

#include <memory>

#include "platform/options.h"
#include "platform/single_instance.h"

namespace kelvo {

class AddressOpener;
class AudioPlayer;
class AndroidBridge;
class CameraAndGallery;
class Clock;
class CredentialStore;
class FrameLoop;
class HttpClient;
class ImageWorker;
class Log;
class OnScreenKeyboard;
class Preferences;
class PushClient;
class TextTable;
class WebSocketClient;
struct ScreenMetrics;

// Owns everything that the device supplies; each service is reached through its own Instance(). DesktopPlatform fills
// in the real ones and the tests their fakes. Members are destroyed from the bottom up.
struct Platform : SingleInstance<Platform> {
  explicit Platform(Options options);
  virtual ~Platform();

  Options options;
  std::shared_ptr<Log> log;
  std::shared_ptr<Clock> clock;
  std::shared_ptr<FrameLoop> frameLoop;
  std::shared_ptr<Preferences> preferences;
  std::shared_ptr<CredentialStore> credentials;
  std::shared_ptr<AndroidBridge> android;
  std::shared_ptr<PushClient> push;
  std::shared_ptr<TextTable> texts;
  std::shared_ptr<ScreenMetrics> screen;
  std::shared_ptr<HttpClient> http;
  std::shared_ptr<WebSocketClient> webSockets;
  std::shared_ptr<AudioPlayer> audio;
  std::shared_ptr<ImageWorker> images;
  std::shared_ptr<CameraAndGallery> camera;
  std::shared_ptr<AddressOpener> addresses;
  std::shared_ptr<OnScreenKeyboard> keyboard;
};

}  // namespace kelvo
