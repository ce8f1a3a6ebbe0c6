/*
 * Turns the compiler's spellings into readable names: demangled type names, and enumerator names
 * cut out of a template function's signature.
 */
#include "engine/core/names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/text.h"

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

// The compiler lists the values as "= {State::Idle, State::Busy, (State)2, ...}]".
std::vector<std::string> detail::EnumNamesIn(std::string_view signature) {
    signature.remove_prefix(signature.find("= ") + 3);
    signature.remove_suffix(2);
    std::vector<std::string> names;
    for (const std::string& value : text::Split(signature, ", ")) {
        // "State::Idle" leaves "Idle", while "(State)2" leaves "2", whose being a number marks a
        // gap. Gaps stay as empty strings so that position equals value.
        const std::string name = value.substr(value.find_last_of(":)") + 1);
        names.push_back(text::ToInt(name) ? "" : name);
    }
    while (!names.empty() && names.back().empty()) names.pop_back();
    return names;
}
