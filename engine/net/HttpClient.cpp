/*
 * Runs HTTP transfers on libcurl's multi interface without blocking the frame loop. Start
 * validates a request, builds a Transfer, hands its easy handle to the shared multi handle and
 * returns a task. Pump then drives curl, whose callbacks fill the Transfer, and passes ended ones
 * to Finish, which completes their tasks. All state sits in one ClientState without a lock, so
 * every call has to come from the same thread. A transfer leaves the map through Detach before it
 * is destroyed, whether it finished, was cancelled or was aborted.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/PlayerLoop.h"

namespace engine {

namespace {

// Everything one request needs until it ends. Curl keeps raw pointers to this object, its error
// buffer and its body, so it lives behind a unique_ptr and cannot be copied; its address must not
// change while curl holds the handle.
struct Transfer {
    std::uint64_t Id = 0;
    CURL* Easy = nullptr;
    curl_slist* HeaderList = nullptr;
    std::string RequestBody;
    std::size_t MaxBytes = 0;
    bool TooLarge = false;
    HttpResponse Response;
    char ErrorBuffer[CURL_ERROR_SIZE] = {};
    TaskCompletionSource<HttpResponse> Completion;
    CancellationTokenRegistration CancelRegistration;

    // Downloads stream into TempPath and are renamed to FinalPath once complete.
    std::FILE* File = nullptr;
    std::string TempPath;
    std::string FinalPath;
    bool StatusChecked = false;
    bool BodyToFile = false;
    int FileErrno = 0;

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The easy handle goes first because it refers to the header list. A handle that was added to
    // the multi handle must already have been detached. A temporary file that was not committed is
    // deleted here too, so dropping a Transfer is enough to clean up on every error path.
    ~Transfer() {
        if (Easy) curl_easy_cleanup(Easy);
        if (HeaderList) curl_slist_free_all(HeaderList);
        DiscardFile();
    }

    // May be called repeatedly: both members are cleared once handled. CommitFile empties TempPath
    // after its rename, which keeps this from touching a finished download.
    void DiscardFile() {
        if (File) {
            std::fclose(File);
            File = nullptr;
        }
        if (!TempPath.empty()) {
            std::remove(TempPath.c_str());
            TempPath.clear();
        }
    }
};

// Transfers owns the transfers still in flight. Ids only grow, so a late cancellation holding an
// old id finds nothing instead of hitting a newer transfer. PumpSystemId is 0 while no pump is
// installed.
struct ClientState {
    CURLM* Multi = nullptr;
    std::map<std::uint64_t, std::unique_ptr<Transfer>> Transfers;
    std::uint64_t NextId = 1;
    int PumpSystemId = 0;
};

ClientState& S() {
    static ClientState state;
    return state;
}

void GlobalInit() {
    static std::once_flag once;
    // If the initialisation throws, call_once leaves the flag unset, so the next request tries
    // again.
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw Exception("libcurl could not be initialised.");
    });
}

// Creates the multi handle on first use, and again after AbortAll has closed it.
CURLM* Multi() {
    auto& s = S();
    if (!s.Multi) {
        GlobalInit();
        s.Multi = curl_multi_init();
        if (!s.Multi) throw Exception("libcurl could not create a transfer set.");
    }
    return s.Multi;
}

void InstallPump() {
    auto& s = S();
    if (s.PumpSystemId == 0)
        s.PumpSystemId = PlayerLoop::AddSystem(PlayerLoopPhase::Input, "HttpClient.Pump", [] { HttpClient::Pump(); });
}

void UninstallPump() {
    auto& s = S();
    if (s.PumpSystemId != 0) {
        PlayerLoop::RemoveSystem(s.PumpSystemId);
        s.PumpSystemId = 0;
    }
}

// Takes a transfer out of the set; curl stops touching it at once.
std::unique_ptr<Transfer> Detach(std::uint64_t id) {
    auto& s = S();
    auto it = s.Transfers.find(id);
    if (it == s.Transfers.end()) return nullptr;
    auto transfer = std::move(it->second);
    s.Transfers.erase(it);
    // Removing the handle does not destroy it, so Finish can still read the status code from it.
    // It has to happen before curl_easy_cleanup runs in the destructor.
    if (s.Multi) curl_multi_remove_handle(s.Multi, transfer->Easy);
    return transfer;
}

// Rounds up so that a tiny timeout does not become 0, which curl takes as no limit for the whole
// transfer: 0.0004 s gives 0.4 ms and then 1. The negated test also sends NaN to 0. The cap of
// 2000000000 fits a 32-bit long.
long Milliseconds(double seconds) {
    if (!(seconds > 0)) return 0;
    double ms = std::ceil(seconds * 1000.0);
    return ms > 2e9 ? 2000000000L : static_cast<long>(ms);
}

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

bool HasHeader(const HttpRequest& request, std::string_view name) {
    for (const auto& [key, value] : request.Headers) {
        if (key.size() != name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < key.size() && same; ++i)
            same =
                std::tolower(static_cast<unsigned char>(key[i])) == std::tolower(static_cast<unsigned char>(name[i]));
        if (same) return true;
    }
    return false;
}

// Throws before any curl object exists; Start turns the exception into a failed task. Line breaks
// are refused because one inside a name or value would end the header line and begin another.
void Validate(const HttpRequest& request) {
    if (request.Url.empty()) throw ArgumentException("The request has no URL.", "Url");
    if (HasLineBreak(request.Url)) throw ArgumentException("The URL holds a line break.", "Url");
    if ((request.Method == HttpMethod::Get || request.Method == HttpMethod::Head) && !request.Body.empty())
        throw ArgumentException(std::string("A ") + HttpMethodName(request.Method) + " request cannot carry a body.",
                                "Body");
    if (HasLineBreak(request.ContentType))
        throw ArgumentException("The content type holds a line break.", "ContentType");
    for (const auto& [name, value] : request.Headers) {
        if (name.empty() || name.find_first_of(":\r\n \t") != std::string::npos)
            throw ArgumentException("Invalid header name '" + name + "'.", "Headers");
        if (HasLineBreak(value))
            throw ArgumentException("The value of header '" + name + "' holds a line break.", "Headers");
    }
}

// Curl calls this once per header line, and any return value other than the full length aborts the
// transfer. Lines that are not kept therefore still report their length.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t length = size * count;
    std::string_view line(data, length);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    // Each response in a chain (redirects, 100 Continue) starts with its status line; keep the last.
    if (line.starts_with("HTTP/")) {
        // After a redirect from 301 to 200, only the headers of the 200 remain.
        transfer->Response.Headers.Clear();
        return length;
    }
    // Only the first colon splits, so "X-Time: 10:30" keeps the value "10:30". The blank line that
    // ends the headers has no colon and is skipped.
    auto colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return length;
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    transfer->Response.Headers.Add(std::string(line.substr(0, colon)), std::string(value));
    return length;
}

// Receives the body in pieces. Returning 0 for a non-empty piece makes curl stop with
// CURLE_WRITE_ERROR, so the real reason is left in FileErrno or TooLarge for Finish and Classify.
// The choice between file and memory is made once, at the first piece, when the status is already
// known.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t length = size * count;
    if (!transfer->StatusChecked) {
        transfer->StatusChecked = true;
        long status = 0;
        curl_easy_getinfo(transfer->Easy, CURLINFO_RESPONSE_CODE, &status);
        // An error page is no download: keep it in memory for the caller to read.
        transfer->BodyToFile = transfer->File && status >= 200 && status < 300;
    }
    if (transfer->BodyToFile) {
        if (std::fwrite(data, 1, length, transfer->File) != length) {
            // A short write may leave errno at 0, and FileErrno must be non-zero for Finish to see
            // the failure.
            transfer->FileErrno = errno ? errno : EIO;
            return 0;
        }
        return length;
    }
    auto& body = transfer->Response.Body;
    // The limit applies to bytes held in memory: with a limit of 100 and 90 stored, a piece of 20
    // is refused whole and the 90 stay.
    if (transfer->MaxBytes > 0 && body.size() + length > transfer->MaxBytes) {
        transfer->TooLarge = true;
        return 0;
    }
    body.insert(body.end(), reinterpret_cast<const std::uint8_t*>(data),
                reinterpret_cast<const std::uint8_t*>(data) + length);
    return length;
}

HttpError Classify(CURLcode code, const Transfer& transfer) {
    switch (code) {
        case CURLE_OK: return HttpError::None;
        case CURLE_OPERATION_TIMEDOUT: return HttpError::Timeout;
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_SSL_CONNECT_ERROR: return HttpError::ConnectionFailed;
        case CURLE_FILESIZE_EXCEEDED: return HttpError::TooLarge;
        // OnBody causes this code both for a full disk and for an oversized body; the flag tells
        // them apart.
        case CURLE_WRITE_ERROR: return transfer.TooLarge ? HttpError::TooLarge : HttpError::Other;
        case CURLE_ABORTED_BY_CALLBACK: return HttpError::Canceled;
        default: return HttpError::Other;
    }
}

// Translates the request into curl options. RequestBody must already have been moved into the
// Transfer, because curl is given a pointer to it and DELETE decides by it whether a body is sent.
void Configure(Transfer& t, const HttpRequest& request) {
    CURL* e = t.Easy;
    curl_easy_setopt(e, CURLOPT_URL, request.Url.c_str());
    // Lets Pump get from a finished easy handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, static_cast<void*>(&t));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.ErrorBuffer);
    // Keeps curl from using signals for timeouts, which would affect the whole process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // URLs come from settings and links: never let one read a local file or talk another protocol.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, request.FollowRedirects ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(request.TimeoutSeconds));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.ConnectTimeoutSeconds));
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, static_cast<void*>(&t));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, static_cast<void*>(&t));
    if (request.MaxResponseBytes > 0)
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.MaxResponseBytes));

    bool sendsBody = false;
    switch (request.Method) {
        case HttpMethod::Get: curl_easy_setopt(e, CURLOPT_HTTPGET, 1L); break;
        case HttpMethod::Head: curl_easy_setopt(e, CURLOPT_NOBODY, 1L); break;
        case HttpMethod::Post: sendsBody = true; break;
        case HttpMethod::Put:
            sendsBody = true;
            curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT");
            break;
        case HttpMethod::Delete:
            sendsBody = !t.RequestBody.empty();
            curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "DELETE");
            break;
    }
    if (sendsBody) {
        // The body lives in the transfer, so curl may point at it instead of copying.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.RequestBody.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.RequestBody.data());
    }

    auto append = [&t](const std::string& line) {
        // On failure curl_slist_append returns null and leaves the old list intact, so HeaderList
        // changes only on success and the destructor can still free it.
        curl_slist* next = curl_slist_append(t.HeaderList, line.c_str());
        if (!next) throw Exception("Out of memory building request headers.");
        t.HeaderList = next;
    };
    // Without a type of our own, send none rather than curl's form type; and never wait for
    // "100 Continue" before sending the body.
    if (!request.ContentType.empty())
        append("Content-Type: " + request.ContentType);
    else if (sendsBody)
        append("Content-Type:");
    if (sendsBody && !HasHeader(request, "Expect")) append("Expect:");
    // Curl reads "Name:" as an order to drop that header, so an empty value is written as "Name;",
    // which sends the header with nothing after the colon.
    for (const auto& [name, value] : request.Headers) append(value.empty() ? name + ";" : name + ": " + value);
    if (t.HeaderList) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.HeaderList);
}

// Moves a finished download into place; throws IOException when the file cannot be completed.
void CommitFile(Transfer& t) {
    // Taking the pointer out of the Transfer prevents a second fclose in DiscardFile.
    std::FILE* file = std::exchange(t.File, nullptr);
    // The data is forced to disk before the rename, so FinalPath does not come to name a file
    // whose contents are still only in memory. The error number is saved before fclose can
    // overwrite it.
    bool ok = std::fflush(file) == 0 && ::fsync(fileno(file)) == 0;
    int error = ok ? 0 : errno;
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && std::rename(t.TempPath.c_str(), t.FinalPath.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) throw IOException("Could not write '" + t.FinalPath + "': " + std::strerror(error));
    // Reached only on success. After a failure TempPath stays set, and the handler in Finish
    // deletes the file.
    t.TempPath.clear();
}

// Turns an ended, already detached transfer into a completed task. Transport errors and HTTP error
// statuses become a normal result; only a file problem becomes an exception.
void Finish(std::unique_ptr<Transfer> transfer, CURLcode code) {
    Transfer& t = *transfer;
    // Disposed first, so that a later cancellation of the token no longer reaches this transfer.
    t.CancelRegistration.Dispose();
    // A cancellation that arrived while this transfer waited in the finished list already won.
    if (t.Completion.IsCompleted()) return;

    long status = 0;
    curl_easy_getinfo(t.Easy, CURLINFO_RESPONSE_CODE, &status);
    t.Response.StatusCode = static_cast<int>(status);
    t.Response.Error = Classify(code, t);
    if (code != CURLE_OK) {
        if (t.Response.Error == HttpError::TooLarge)
            t.Response.ErrorMessage = "The response is larger than " + std::to_string(t.MaxBytes) + " bytes.";
        else
            t.Response.ErrorMessage = t.ErrorBuffer[0] ? t.ErrorBuffer : curl_easy_strerror(code);
    }

    std::exception_ptr failure;
    if (t.File) {
        try {
            if (t.FileErrno != 0)
                throw IOException("Could not write '" + t.FinalPath + "': " + std::strerror(t.FileErrno));
            if (t.Response.IsSuccess()) {
                // A 2xx with no body bytes still creates the (empty) file.
                CommitFile(t);
            } else {
                t.DiscardFile();
            }
        } catch (...) {
            t.DiscardFile();
            failure = std::current_exception();
        }
    }

    // Continuations may run inside TrySetResult, so the completion is copied, the response moved
    // out and the transfer destroyed first. Its handle and file are gone by the time the caller's
    // code runs.
    auto completion = t.Completion;
    HttpResponse response = std::move(t.Response);
    transfer.reset();
    try {
        if (failure)
            completion.TrySetException(failure);
        else
            completion.TrySetResult(std::move(response));
    } catch (...) {
        // An exception escaping from the completion is reported here, so the remaining finished
        // transfers still complete.
        PublishUnobservedException(std::current_exception());
    }
}

// Runs from the token's callback. When Pump has already detached the transfer, Detach returns null
// and only the task is cancelled; Finish then sees a completed task and drops the result.
void CancelTransfer(std::uint64_t id, TaskCompletionSource<HttpResponse> completion) {
    auto transfer = Detach(id);
    transfer.reset();
    completion.TrySetCanceled();
    if (S().Transfers.empty()) UninstallPump();
}

// Shared by all the request methods; an empty downloadPath means the body goes to memory. Failures
// on the way, validation included, come back as a failed task instead of being thrown at the
// caller.
Task<HttpResponse> Start(HttpRequest request, CancellationToken token, std::string downloadPath) {
    if (token.IsCancellationRequested()) return FromCanceled<HttpResponse>();
    try {
        Validate(request);
        auto& s = S();
        CURLM* multi = Multi();
        auto transfer = std::make_unique<Transfer>();
        Transfer& t = *transfer;
        t.Id = s.NextId++;
        t.MaxBytes = request.MaxResponseBytes;
        t.RequestBody = std::move(request.Body);
        t.Easy = curl_easy_init();
        if (!t.Easy) throw Exception("libcurl could not create a transfer.");
        Configure(t, request);
        if (!downloadPath.empty()) {
            t.FinalPath = downloadPath;
            // Process id and transfer id keep parallel downloads to one path apart: process 4242
            // and transfer 7 write "data.bin.4242-7.part". The file is in the target's directory,
            // which keeps the rename within one file system.
            t.TempPath = downloadPath + "." + std::to_string(::getpid()) + "-" + std::to_string(t.Id) + ".part";
            t.File = std::fopen(t.TempPath.c_str(), "wb");
            if (!t.File) {
                int error = errno;
                // No file was opened, so the destructor must have nothing to remove.
                t.TempPath.clear();
                throw IOException("Could not create '" + downloadPath + "': " + std::strerror(error));
            }
        }
        if (CURLMcode added = curl_multi_add_handle(multi, t.Easy); added != CURLM_OK)
            throw Exception(std::string("libcurl could not start the transfer: ") + curl_multi_strerror(added));
        auto task = t.Completion.GetTask();
        std::uint64_t id = t.Id;
        s.Transfers.emplace(id, std::move(transfer));
        InstallPump();
        if (token.CanBeCanceled()) {
            // The callback holds the id and a copy of the completion, not the Transfer, which may
            // be gone by the time the token is cancelled.
            auto completion = s.Transfers[id]->Completion;
            s.Transfers[id]->CancelRegistration = token.Register([id, completion] { CancelTransfer(id, completion); });
        }
        return task;
    } catch (...) {
        return FromException<HttpResponse>(std::current_exception());
    }
}

// ClientState is a static and would otherwise carry transfers and connections over into the next
// application load.
ENGINE_ON_APPLICATION_LOAD("HttpClient", [] { HttpClient::AbortAll(); });

}  // namespace

Task<HttpResponse> HttpClient::SendAsync(HttpRequest request, CancellationToken token) {
    return Start(std::move(request), std::move(token), {});
}

Task<HttpResponse> HttpClient::GetAsync(std::string url, double timeoutSeconds, CancellationToken token) {
    HttpRequest request;
    request.Url = std::move(url);
    request.TimeoutSeconds = timeoutSeconds;
    return Start(std::move(request), std::move(token), {});
}

Task<HttpResponse> HttpClient::PostJsonAsync(std::string url, std::string json, double timeoutSeconds,
                                             CancellationToken token) {
    HttpRequest request;
    request.Method = HttpMethod::Post;
    request.Url = std::move(url);
    request.Body = std::move(json);
    request.ContentType = "application/json";
    request.TimeoutSeconds = timeoutSeconds;
    return Start(std::move(request), std::move(token), {});
}

Task<HttpResponse> HttpClient::DownloadToFileAsync(std::string url, std::string path, double timeoutSeconds,
                                                   CancellationToken token) {
    if (path.empty())
        return FromException<HttpResponse>(std::make_exception_ptr(ArgumentException("No file path.", "path")));
    HttpRequest request;
    request.Url = std::move(url);
    request.TimeoutSeconds = timeoutSeconds;
    return Start(std::move(request), std::move(token), std::move(path));
}

void HttpClient::Pump() {
    auto& s = S();
    if (!s.Multi) return;
    int running = 0;
    CURLMcode performed = curl_multi_perform(s.Multi, &running);
    // A curl error is logged only; transfers that have already ended are still collected below.
    if (performed != CURLM_OK) Log::Error(std::string("HTTP transfers stalled: ") + curl_multi_strerror(performed));

    // Collect first, complete after: a continuation may start or cancel transfers.
    std::vector<std::pair<std::unique_ptr<Transfer>, CURLcode>> finished;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(s.Multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* user = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &user);
        // Copied before Detach, because removing the handle from the multi handle invalidates the
        // message.
        CURLcode code = message->data.result;
        auto transfer = Detach(static_cast<Transfer*>(user)->Id);
        if (transfer) finished.emplace_back(std::move(transfer), code);
    }
    for (auto& [transfer, code] : finished) Finish(std::move(transfer), code);
    // Checked after all completions, since a continuation may have started a new transfer that
    // still needs the pump.
    if (s.Transfers.empty()) UninstallPump();
}

int HttpClient::ActiveTransferCount() { return static_cast<int>(S().Transfers.size()); }

void HttpClient::AbortAll() {
    auto& s = S();
    // Cancelled continuations may start new transfers; those go too.
    while (!s.Transfers.empty()) {
        // The map is emptied before any task is cancelled, so continuations see no half-aborted
        // transfers, and whatever they start is caught by the next round of the outer loop.
        std::vector<std::unique_ptr<Transfer>> aborted;
        while (!s.Transfers.empty()) aborted.push_back(Detach(s.Transfers.begin()->first));
        for (auto& transfer : aborted) {
            auto completion = transfer->Completion;
            transfer->CancelRegistration.Dispose();
            transfer.reset();
            completion.TrySetCanceled();
        }
    }
    UninstallPump();
    if (s.Multi) {
        // Every easy handle has been detached by now, as curl expects before the multi handle is
        // closed.
        curl_multi_cleanup(s.Multi);
        s.Multi = nullptr;
    }
}

}  // namespace engine
