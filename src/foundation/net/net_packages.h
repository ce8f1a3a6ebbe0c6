#pragma once

#include <memory>

#include "engine/core/value.h"

namespace YUVEX {

/// A message to or from a server. What it looks like on the wire is the installed converter's business.
class INetPackage {
public:
    virtual ~INetPackage() = default;
    virtual std::string ToJson() const { return {}; }
    virtual void SerializeFromJson(const Value& /*data*/) {}
    /// Throws `DataError` on text that is not JSON.
    virtual void SerializeFromJson(const std::string& json) { SerializeFromJson(Value::FromJson(json)); }
};

/// The conversions throw `DataError` on a malformed text.
class StringConvertPackege : public INetPackage {
public:
    static std::string To_string(std::string_view text) { return std::string(text); }
    static double To_double(std::string_view text);
    static float To_float(std::string_view text) { return static_cast<float>(To_double(text)); }
    static bool To_bool(std::string_view text);
    static uint8_t To_byte(std::string_view text);
    static int64_t To_long(std::string_view text);
    static int To_int(std::string_view text);
};

class HttpPublicPackage : public StringConvertPackege {};

class HttpPackage : public StringConvertPackege {
public:
    /// What follows the base address.
    virtual std::string MessageAPI() const { return "Unknown"; }
};

class HttpRevPackage : public HttpPackage {};

class HttpSendPackage : public HttpPackage {
public:
    /// The package that the response is to fill.
    virtual std::shared_ptr<HttpRevPackage> RelevantRevPackage() const { return nullptr; }
};

class SocketPackage : public INetPackage {};

}  // namespace YUVEX
