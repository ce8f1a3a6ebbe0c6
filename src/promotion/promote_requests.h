#pragma once

#include <functional>
#include <string>

#include "engine/scene/routine.h"
#include "engine/scene/type.h"
#include "foundation/json/json_object.h"
#include "promotion/promote_models.h"

class Texture;

/// The plain transport of the promotion client. A request is a routine that its caller starts or awaits; the callback
/// runs only with a real reply, and every failure is logged instead. An empty address sends nothing. Only http and
/// https are fetched.
namespace YUVEX::CommonRequests {

/// The time a request may take, in real seconds.
constexpr double TIMEOUT_SECONDS = 5;
/// The most of a reply that is read; a longer one fails.
constexpr size_t MAX_REPLY_BYTES = 4 << 20;
/// A picture no wider counts as not delivered.
constexpr int MIN_IMAGE_WIDTH = 64;

/// Whether the address is an http or https one, the only kinds that are fetched.
bool IsWebAddress(std::string_view url);

/// POSTs `data` as JSON, with the header `signKey` when `signKeyValue` is not empty. `onReply` gets a reply that is not
/// empty; whatever it throws is logged with the reply.
Routine PostText(std::string url, std::string data, std::string signKey, std::string signKeyValue,
                 std::function<void(const std::string&)> onReply);

/// GETs `url`; `onReply` gets a reply that is not empty, and an empty one is logged. Whatever `onReply` throws is
/// logged.
Routine GetText(std::string url, std::function<void(const std::string&)> onReply);

/// POSTs `data` as JSON, unsigned, and waits for the reply on the caller's thread, which holds the frame for as long as
/// the request may take. `onReply` gets a reply that is not empty, as `PostText`'s does.
void SyncPostText(const std::string& url, const std::string& data,
                  const std::function<void(const std::string&)>& onReply);

/// The reply read into `T`: a `JSONObject`, or a described record.
template <class T>
Routine RequestInfo(std::string url, std::string data, std::string signKey, std::string signKeyValue,
                    std::function<void(const T&)> callback) {
    return PostText(std::move(url), std::move(data), std::move(signKey), std::move(signKeyValue),
                    [callback = std::move(callback)](const std::string& reply) {
                        if constexpr (std::is_same_v<T, JSONObject>) {
                            callback(JSONObject(reply));
                        } else {
                            T value;
                            OverwriteFromJson(reply, value);
                            callback(value);
                        }
                    });
}

/// The reply of a GET read into the described record `T`.
template <class T>
Routine RequestInfo(std::string url, std::function<void(const T&)> callback) {
    return GetText(std::move(url), [callback = std::move(callback)](const std::string& reply) {
        T value;
        OverwriteFromJson(reply, value);
        callback(value);
    });
}

/// The reply of a blocking POST read into the described record `T`.
template <class T>
void SyncRequestInfo(const std::string& url, const std::string& data, const std::function<void(const T&)>& callback) {
    SyncPostText(url, data, [&](const std::string& reply) {
        T value;
        OverwriteFromJson(reply, value);
        callback(value);
    });
}

/// GETs a picture; `callback` gets it only when it is wider than `MIN_IMAGE_WIDTH`.
Routine RequestImage(std::string url, std::function<void(std::shared_ptr<Texture>, const std::string&)> callback);

}  // namespace YUVEX::CommonRequests

/// The signed form of the promotion requests.
namespace MoreGame::Requests {

/// 32 lower-case hexadecimal digits of MD5 over the body followed directly by the key.
std::string GetSignValue(std::string_view appKey, std::string_view body);

/// A POST that carries the header "sign" when `appKey` is not empty.
template <class T>
Routine RequestInfo(std::string url, std::string data, std::function<void(const T&)> callback, std::string appKey);

/// Downloads each game's icon and then its banner, one picture after the other, and hands each picture that comes to
/// `callback`. Empty addresses are skipped.
Routine RequestAppImages(std::vector<MoreGameBaseItem> items,
                         std::function<void(std::shared_ptr<Texture>, const std::string&)> callback);

}  // namespace MoreGame::Requests
