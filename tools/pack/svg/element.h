#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace svg {

class Document;

/// An XML element, or a run of text when it has no tag. Declarations of a `style` attribute appear as attributes.
struct Element {
    using Attributes = std::map<std::string, std::string, std::less<>>;

    /// The attribute's value, or the fallback.
    std::string Get(std::string_view name, std::string_view fallback = "") const;
    bool Has(std::string_view name) const { return attributes.contains(name); }
    bool HasClass(std::string_view name) const;
    /// The `count` numbers of an attribute; fails if it holds more or fewer.
    std::vector<float> Numbers(std::string_view name, size_t count) const;
    /// "file:line".
    std::string Where() const;
    /// Throws "file:line: message".
    [[noreturn]] void Fail(std::string_view message) const;

    std::string tag;
    std::string text;
    Attributes attributes;
    std::vector<Element> children;
    const Document* document = nullptr;
    int line = 0;
};

/// A parsed SVG file, with the other files that it refers to.
class Document {
public:
    explicit Document(std::filesystem::path file);
    Document(const Document&) = delete;

    const std::filesystem::path& File() const { return file; }
    const Element& Root() const { return root; }
    /// The element that "#id" or "other.svg#id" names, or null.
    const Element* Find(std::string_view reference) const;

private:
    using Library = std::map<std::filesystem::path, std::unique_ptr<Document>>;

    Document() = default;
    void Parse(Library& library);
    void Index(const Element& element, Library& library);

    std::filesystem::path file;
    Element root;
    std::map<std::string, const Element*, std::less<>> byId;
    std::map<std::string, const Document*, std::less<>> neighbours;
    /// Owns every file reached from the first one, which may refer to each other.
    Library reached;
};

/// The numbers of a text such as "10,20 -5.5".
std::vector<float> ParseNumbers(std::string_view text);

}  // namespace svg
