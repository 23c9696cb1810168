#pragma once

#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

// HTTP over libcurl's multi interface, on the main thread only. Transfers advance in Pump(), which
// an Input-phase system calls once per frame while any transfer is in flight (the system is added
// when the first transfer starts and removed when the last ends); tasks complete inside Pump().
//
// - Transport failures (time-out, refused connection, too large a body) and HTTP error statuses
//   arrive in the response; the task does not fail for them.
// - Cancelling the token ends the task as cancelled at once, inside Cancel(), and drops the
//   transfer: nothing is delivered afterwards.
// - An engine reset cancels every transfer in flight and closes all connections.
// - Only http and https URLs are followed, redirects included.
class HttpClient {
public:
    static Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token = {});
    static Task<HttpResponse> GetAsync(std::string url, double timeoutSeconds = 30.0, CancellationToken token = {});
    // POSTs `json` as application/json.
    static Task<HttpResponse> PostJsonAsync(std::string url, std::string json, double timeoutSeconds = 30.0,
                                            CancellationToken token = {});

    // Streams the body into a temporary file beside `path` and renames it into place only when a
    // complete 2xx body has arrived; otherwise no file is left and whatever was at `path` stays.
    // The response carries no body on success (an error status keeps its body for diagnosis).
    // A file that cannot be written or renamed fails the task with IOException.
    static Task<HttpResponse> DownloadToFileAsync(std::string url, std::string path, double timeoutSeconds = 30.0,
                                                  CancellationToken token = {});

    // Advances every transfer and completes those that ended. Safe to call at any time on the main
    // thread; the frame loop calls it for you.
    static void Pump();
    static int ActiveTransferCount();
    // Cancels every transfer in flight and closes the connection cache.
    static void AbortAll();
};

}  // namespace engine
