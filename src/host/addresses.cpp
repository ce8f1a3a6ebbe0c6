/*
 * Sorts addresses by their scheme and shows each outcome on a host screen. Links from OpenAddress
 * and ComposeMail meet in OfferLink, where the system is called only after the player accepts.
 */
#include "host/addresses.h"

#include "engine/core/logs.h"
#include "engine/core/text.h"
#include "engine/platform/desktop.h"
#include "host/screens/host_screen.h"
#include "host/words.h"

namespace host {
namespace {

/// Blanks, controls and look-alike letters could make the prompt show another address than the one that opens.
std::string Escape(std::string_view text, bool (*isPlain)(unsigned char)) {
    std::string escaped;
    for (const unsigned char byte : text) {
        // Works on bytes, so a letter outside ASCII becomes several escapes: é in UTF-8 turns into
        // %C3%A9.
        escaped += isPlain(byte) ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

bool IsVisibleAscii(unsigned char byte) {
    return byte > ' ' && byte <= '~';
}

bool IsPlainInMail(unsigned char byte) {
    // Signs such as &, ? and % are escaped here, so text in a field cannot end it or start
    // another.
    return IsVisibleAscii(byte) && (std::isalnum(byte) || std::string_view("@-._~").find(byte) != std::string::npos);
}

void ShowNotice(std::string_view key) {
    // The key must have words, or value() throws.
    const Words words = WordsFor(key).value();
    HostScreen::Open("message").Write(words.title, words.body);
}

void OfferLink(const std::string& link) {
    // The link is captured by copy because the callback outlives this call.
    HostScreen::Open("link").Write(WordsFor("link").value().title, link).onClosed = [link](bool accepted) {
        if (accepted && !desktop::OpenLink(link)) ShowNotice("linkFailed");
    };
}

}  // namespace

void OpenAddress(std::string_view address) {
    // An about: address without a page falls through to the warning at the end.
    if (const std::optional<Words> page = address.starts_with("about:") ? WordsFor(address) : std::nullopt) {
        HostScreen::Open("page").Write(page->title, page->body);
    } else if (address.starts_with("http://") || address.starts_with("https://") || address.starts_with("mailto:")) {
        OfferLink(Escape(address, IsVisibleAscii));
    } else if (address.starts_with("market:")) {
        ShowNoStoreNotice();
    } else {
        logs::Warning("The host does not open this address: {}", address);
    }
}

void ComposeMail(std::string_view fields) {
    std::vector<std::string> parts = text::Split(fields, "|");
    // Pads missing parts with empty ones, so the three indexes below are valid.
    parts.resize(3);
    std::string link = "mailto:" + Escape(parts[0], IsPlainInMail);
    // A body alone still writes an empty subject, so that "&body=" follows a "?": "me||hi" becomes
    // "mailto:me?subject=&body=hi".
    if (!parts[1].empty() || !parts[2].empty()) link += "?subject=" + Escape(parts[1], IsPlainInMail);
    if (!parts[2].empty()) link += "&body=" + Escape(parts[2], IsPlainInMail);
    OfferLink(link);
}

void ShowNoStoreNotice() {
    ShowNotice("noStore");
}

}  // namespace host
