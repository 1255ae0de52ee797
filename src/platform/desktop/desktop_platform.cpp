#include "platform/desktop/desktop_platform.h"

#include <QStandardPaths>

#include "platform/desktop/console_log.h"
#include "platform/desktop/desktop_address_opener.h"
#include "platform/desktop/desktop_android.h"
#include "platform/desktop/desktop_audio_player.h"
#include "platform/desktop/desktop_camera_and_gallery.h"
#include "platform/desktop/desktop_http_client.h"
#include "platform/desktop/desktop_keyboard.h"
#include "platform/desktop/desktop_push_client.h"
#include "platform/desktop/desktop_web_socket_client.h"
#include "platform/desktop/keyring_credential_store.h"
#include "platform/desktop/system_clock.h"
#include "platform/preferences.h"

namespace kelvo {

DesktopPlatform::DesktopPlatform(Options options) : Platform(std::move(options)), m_frameDriver(*frameLoop) {
  log = std::make_shared<ConsoleLog>(this->options.verbose);
  preferences = std::make_shared<Preferences>(this->options.dataDir);
  credentials = std::make_shared<KeyringCredentialStore>(this->options.dataDir);
  android = std::make_shared<DesktopAndroid>(QLocale::system());
  push = std::make_shared<DesktopPushClient>();
  clock = std::make_shared<SystemClock>();
  http = std::make_shared<DesktopHttpClient>(this->options.caFile);
  webSockets = std::make_shared<DesktopWebSocketClient>(this->options.caFile);
  audio = std::make_shared<DesktopAudioPlayer>();
  camera =
      std::make_shared<DesktopCameraAndGallery>(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
  keyboard = std::make_shared<DesktopKeyboard>();
}

}  // namespace kelvo
