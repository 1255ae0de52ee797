#pragma once

#include <QString>

// The Android side of TQNative. Only code below the core calls it directly.
namespace kelvo::TQNativeAndroid {

// Writes the message to the app log, behind the app's prefix. A null message is written as "null value".
void Log(const QString& message);

void CreateKLVONotificationChannel();
// True from Android 13 on, until the user has allowed notifications.
bool ShouldRequestNotificationPermission();
// Doesn't wait for the user's answer.
void RequestNotificationPermission();
// Takes down the app's notifications and its launcher badge.
void ClearNotificationBadge();

// In pixels.
int GetAndroidNavigationBarHeight();
QChar GetDecimalSeperator();

}  // namespace kelvo::TQNativeAndroid
