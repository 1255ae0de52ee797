#pragma once

#include <QString>

#include "platform/tq_native_android.h"

// The phone's own services: the app log, notifications and badges, and a few facts about the device.
namespace kelvo::TQNative {

using TQNativeAndroid::ClearNotificationBadge;
using TQNativeAndroid::CreateKLVONotificationChannel;
using TQNativeAndroid::GetAndroidNavigationBarHeight;
using TQNativeAndroid::GetDecimalSeperator;
using TQNativeAndroid::Log;
using TQNativeAndroid::RequestNotificationPermission;
using TQNativeAndroid::ShouldRequestNotificationPermission;

// Logs the message, unless it is empty, and then the call stack, each frame indented further.
void LogWithStackTrace(const QString& message);

}  // namespace kelvo::TQNative
