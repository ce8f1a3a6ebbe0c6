#pragma once

#include "support/engine_test.h"

/// A content folder of the test's own, to write sources into.
class ContentFolder : public EngineTest {
protected:
    Path Write(const std::string& name, std::string_view source) const {
        files::Write(content / name, source);
        return content / name;
    }

    /// The message of what `step` throws.
    static std::string FaultOf(const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no fault";
    }

    Path content = folder.path / "content";
};
