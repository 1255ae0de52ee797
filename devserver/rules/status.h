/*
 * Names the numbers by which an answer tells success, which is zero, from the kinds of refusal,
 * which are negative. Each value is written out, so adding or reordering names doesn't change what
 * is sent.
 */
#pragma once

namespace kelvo::devserver {

// The `status` of an answer.
enum class Status {
  Ok = 0,
  EmailInUse = -4,
  BadPasscode = -5,
  BadEmailOrPassword = -6,
  BadPassword = -7,
  NoSuchUser = -100,
  MissingCredentials = -101,
  WrongCredentials = -102,
  BadField = -104,
  MissingUsername = -105,
  NoSuchEmailToReset = -107,
  NotAllowed = -108,
  BadTransfer = -111,
  NoSuchAccount = -113,
  BadSpeech = -114,
  WrongDeleteCode = -115,
  NoSuchChild = -200,
  ChildNameTaken = -201,
  NoSuchEntry = -300,
  NoSuchDefinition = -400,
  NoSuchAssignment = -401,
  NoSuchInstance = -402,
  BadDate = -405,
  AlreadyGrabbed = -406,
  NotUpForGrabsNow = -407,
  NoDevices = -509,
};

}  // namespace kelvo::devserver
