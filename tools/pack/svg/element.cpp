/*
 * Reads an SVG file through libxml2 into a tree of plain elements and follows `use` references
 * into other files. A document parses its file, copies the libxml2 tree, then indexes the copy by
 * id, loading the files that `use` elements name on the way. One library, held by the first
 * document, is handed down through this recursion and owns the files reached. Find then answers
 * from the indexes, with pointers into the trees, so a tree must not change or move once it is
 * indexed.
 */
#include "pack/svg/element.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <charconv>
#include <mutex>
#include <sstream>

namespace svg {
namespace {

std::string Text(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\n");
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

// Style declarations replace attributes of the same name, as they do in SVG. The old `style` is
// erased first, because the loop builds a new one from what must stay there. "fill: red;
// opacity:0.5" gives fill "red" and opacity "0.5"; the last declaration needs no semicolon.
void SpreadStyle(Element& element) {
    std::istringstream declarations(element.Get("style"));
    element.attributes.erase("style");
    for (std::string name, value; std::getline(declarations, name, ':') && std::getline(declarations, value, ';');) {
        name = Trimmed(name);
        // These two are understood only inside a style.
        if (name == "mix-blend-mode" || name == "isolation") {
            element.attributes["style"] += fmt::format("{}:{};", name, value);
        } else {
            element.attributes[name] = Trimmed(value);
        }
    }
}

Element Convert(const xmlNode& node, const Document& document) {
    Element element;
    element.document = &document;
    element.line = static_cast<int>(xmlGetLineNo(&node));
    if (node.type != XML_ELEMENT_NODE) {
        element.text = Text(node.content);
        return element;
    }
    element.tag = Text(node.name);
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
        // The local name is the key, so `xlink:href` and `href` both arrive as "href".
        element.attributes[Text(attribute->name)] = attribute->children ? Text(attribute->children->content) : "";
    }
    SpreadStyle(element);
    for (const xmlNode* child = node.children; child; child = child->next) {
        const bool isText = child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE;
        if (child->type == XML_ELEMENT_NODE || (isText && !xmlIsBlankNode(child))) {
            element.children.push_back(Convert(*child, document));
        }
    }
    return element;
}

}  // namespace

std::vector<float> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const char *at = text.data(), *end = at + text.size(); at < end;) {
        float number = 0;
        const auto parsed = std::from_chars(at, end, number);
        if (parsed.ec == std::errc()) numbers.push_back(number);
        // A failed parse leaves ptr at the start, so one character is skipped; otherwise reading
        // resumes right after the number. "1.5.5" thus gives 1.5 and 0.5, as path data allows.
        at = std::max(parsed.ptr, at + 1);
    }
    return numbers;
}

std::string Element::Get(std::string_view name, std::string_view fallback) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string(fallback) : found->second;
}

bool Element::HasClass(std::string_view name) const {
    // The padding makes only whole words match: "red" is found in "big red" but not in "redder".
    return fmt::format(" {} ", Get("class")).find(fmt::format(" {} ", name)) != std::string::npos;
}

std::vector<float> Element::Numbers(std::string_view name, size_t count) const {
    std::vector<float> numbers = ParseNumbers(Get(name));
    if (numbers.size() != count) Fail(fmt::format("{} needs {} number{}", name, count, count == 1 ? "" : "s"));
    return numbers;
}

std::string Element::Where() const {
    return fmt::format("{}:{}", document->File().string(), line);
}

void Element::Fail(std::string_view message) const {
    throw std::runtime_error(fmt::format("{}: {}", Where(), message));
}

Document::Document(std::filesystem::path file) : file(std::move(file)) {
    Parse(reached);
}

void Document::Parse(Library& library) {
    static std::once_flag prepared;
    std::call_once(prepared, xmlInitParser);
    if (!std::filesystem::exists(file)) throw std::runtime_error(fmt::format("{}: no such file", file.string()));
    constexpr int OPTIONS = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    const std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> xml(xmlReadFile(file.c_str(), nullptr, OPTIONS), xmlFreeDoc);
    if (!xml) {
        const xmlError* error = xmlGetLastError();
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), error ? error->line : 1,
                                             error ? Trimmed(error->message) : "not XML"));
    }
    // Index keeps the addresses of elements, so the tree must be in its final place first.
    root = Convert(*xmlDocGetRootElement(xml.get()), *this);
    Index(root, library);
}

void Document::Index(const Element& element, Library& library) {
    // The first wins, so a sheet's group may share its name with the definition that it uses.
    if (element.Has("id")) byId.emplace(element.Get("id"), &element);
    const std::string reference = element.Get("href");
    const std::string name = reference.substr(0, reference.find('#'));
    if (element.tag == "use" && !name.empty()) {
        // Normalised, so that "a/../b.svg" and "b.svg" share one entry.
        const std::filesystem::path path = (file.parent_path() / name).lexically_normal();
        if (!std::filesystem::exists(path)) element.Fail(fmt::format("unknown file \"{}\"", name));
        if (!library.contains(path)) {
            // The entry exists before its file is parsed, so files that refer to each other don't
            // recurse for ever. The first file has no entry, so a reference back to it loads it
            // once more.
            library[path].reset(new Document());
            library[path]->file = path;
            library[path]->Parse(library);
        }
        // Keyed by the spelling in the reference, which is what Find looks up.
        neighbours[name] = library[path].get();
    }
    for (const Element& child : element.children) Index(child, library);
}

const Element* Document::Find(std::string_view reference) const {
    const size_t hash = reference.find('#');
    if (hash == reference.npos) return nullptr;
    if (hash > 0) {
        const auto neighbour = neighbours.find(reference.substr(0, hash));
        // The rest keeps its '#', so the neighbour looks among its own ids.
        return neighbour == neighbours.end() ? nullptr : neighbour->second->Find(reference.substr(hash));
    }
    const auto found = byId.find(reference.substr(1));
    return found == byId.end() ? nullptr : found->second;
}

}  // namespace svg
