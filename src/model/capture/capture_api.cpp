/*
 * Posts the rare slime request and hands both callbacks to Post.
 */
#include "model/capture/capture_api.h"

namespace olvane {

Request CaptureApi::AppearRare(OnSuccess ok, OnError fail) { return Post("capture/appear_rare", {}, ok, fail); }

}  // namespace olvane
