/*
 * Reads the envelope that the service's answers share, and the profile that a successful one may
 * carry.
 */
#include "model/responses.h"

namespace kelvo {

void EmptyResponse::Read(JsonReader& reader) {
  // `status` starts out as SUCCESS, so without this check an answer that lacks the key would pass
  // for a success.
  if (!reader.Has("status")) reader.Fail("status", "A key is missing");
  reader.Read("authtoken", authtoken);
  reader.Read("messagetext", messagetext);
  reader.Read("updatecount", updatecount);
  reader.Read("status", status);
}

void UserResponse::Read(JsonReader& reader) {
  EmptyResponse::Read(reader);
  if (status == StatusCode::SUCCESS) reader.ReadIfKeyed("data", data, "userpk");
}

}  // namespace kelvo
