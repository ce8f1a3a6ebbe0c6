#pragma once

#include <optional>
#include <string>

namespace host {

/// What `Ask` answers.
std::optional<std::string> AnswerTo(int action, std::string_view param);
/// "chinese" or "english".
const char* DeviceLanguage();

}  // namespace host
