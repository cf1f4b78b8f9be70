#pragma once
// Inside of a WebRequest, shared by the handle and the client. Not for use
// outside engine/platform.

#include <curl/curl.h>

#include <vector>

#include "engine/platform/web_request.h"

namespace engine {

struct WebRequest::State {
  WebRequestOptions options;
  WebResult result;
  bool done = false;
  std::vector<Callback> callbacks;  // run (and emptied) when delivered

  // Transfer, alive while in flight.
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  bool tooLarge = false;
  std::size_t bodyBytes = 0;  // received so far, kept or not
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

}  // namespace engine
